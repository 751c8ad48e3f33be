#pragma once
// The stitch workspace: the tiles side by side as the layout rules place
// them, with their overlap strips (or, in manual mode, movable tiles with
// scale and rotate handles), and afterwards the panorama. It holds no
// stitching logic; it hands the crops, strips and hand placements to the
// stitching worker. GUI thread only; the tile images are shared with their
// owner and only read.
#include "stitch/TileManager.h"
#include "stitch/core/StitchModel.h"
#include "stitch/core/TileExtraction.h"

#include <QGraphicsScene>
#include <QObject>
#include <optional>

class QGraphicsView;
class ImageTileItem;

class StitchScene : public QGraphicsScene {
    Q_OBJECT
public:
    StitchScene(plyscope::stitch::StitchModel* model, TileManager* tiles,
                QObject* parent = nullptr);

    // Destroys every item and builds the tiles (or the panorama) and strips
    // anew from the model; strip adjustments are discarded.
    void rebuild();

    // The tile items of the current scene, in the order they were added.
    const std::vector<ImageTileItem*>& tile_items() const { return m_tileItems; }

    // The links of the last automatic run, drawn over the tiles (not in
    // manual mode) from the centre of tile i to that of tile j (indices of
    // the visible tiles), coloured by confidence.
    struct LinkMark {
        int i = 0;
        int j = 0;
        double confidence = 0; // 0 ... 1
        bool used = false;     // false: no link (or dropped), drawn dashed grey
        QString tip;           // shown on hover
    };
    std::vector<LinkMark> links;
    // The line items of the links in the current scene.
    const std::vector<QGraphicsItem*>& link_items() const { return m_linkItems; }

    double rect_rate = 0.1;

private:
    plyscope::stitch::StitchModel* m_model;
    TileManager* m_tiles;
    std::vector<ImageTileItem*> m_tileItems;
    std::vector<QGraphicsItem*> m_linkItems;
};

class StitchWorkspace : public QObject {
    Q_OBJECT
public:
    // Takes over `view`'s scene, wheel and right-button handling.
    explicit StitchWorkspace(QGraphicsView* view, QObject* parent = nullptr);

    void load_images(const std::vector<cv::Mat>& images, const QStringList& names);
    // Replaces the panorama; when the result view is on, shows the new one
    // at once and fits the view to it.
    void add_finish_img(const cv::Mat& image, const QString& name);
    void set_layout(const QString& mode, int cols = 3);
    void set_rate(double rate);
    void set_visable(int index, int cols, bool status);
    void set_manual_mode(bool enable, int cols);
    void reorder_by_name(const QStringList& names, int cols);
    // Both fit the view to a rectangle, and keep it fitted when the view
    // changes size (laid out at open, the window resized, a bar shown or
    // hidden beside it) until the user zooms, pans or scrolls.
    void focus(int index);
    void allview();

    // Shows the links of a run over the tiles until the tiles' arrangement
    // changes (layout, columns, hiding, order, manual mode), which clears them.
    void set_links(std::vector<StitchScene::LinkMark> links);

    // The material of a run: one crop, strip list and hand placement per
    // visible tile. Throws plyscope::stitch::StitchError when a tile cannot
    // be cut (borders and strips leave nothing).
    plyscope::stitch::StitchInput get_images_rectitem() const;

    QGraphicsView* widget() const { return m_view; }
    plyscope::stitch::StitchModel& model() { return m_model; }
    StitchScene* scene() const { return m_scene; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLayout(int cols);
    bool tilesShown() const { return m_model.typechang == 0; }
    void fit(const QRectF& rect);

    QGraphicsView* m_view;
    plyscope::stitch::StitchModel m_model;
    TileManager m_tiles;
    StitchScene* m_scene;
    bool m_panning = false;
    QPoint m_lastPan;
    std::optional<QRectF> m_fitted; // what the view is kept fitted to
    QSize m_fittedViewSize;         // the view's size at the last fit
};
