#pragma once
// The canvas: owns the graphics scene shown in the main window's view, holds
// the layer set of the open project and shows one layer at a time through a
// single TileImageItem. Zooms at the cursor, pans with the right button,
// scrolls on request and renders the scene into an image file for export.
// GUI thread only.
#include "CanvasScene.h"
#include "layers/core/TurnedImage.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <functional>
#include <memory>
#include <opencv2/core/mat.hpp>
#include <opencv2/core/matx.hpp>
#include <optional>
#include <vector>

class OverlayLine;
class OverlayMarker;
class QGraphicsItem;
class QGraphicsView;
class QMouseEvent;
class QWheelEvent;
class TileImageItem;

// The overlay alignment's working state: a reference layer, a target layer
// fitted into the reference's size, the markers placed on them and the blend.
struct OverlayState {
    cv::Mat ref;                  // the reference layer's image
    cv::Mat target;               // the target layer's image fitted into ref's size
    cv::Mat mask;                 // the target's fill mask fitted the same way; empty = none
    cv::Mat preview;              // the aligned target while "Preview" is on; empty = off
    QList<OverlayMarker*> points; // in click order: ref 1, corr 1, ref 2, corr 2
    QList<OverlayLine*> lines;
    double alpha = 0.4; // weight of the target in the blend
    int img_index = 0;  // layer shown when overlay mode began
    int target_img_index = 0;
    bool run_type = false; // "Adjust" was applied
    // Target layer pixel -> fitted target pixel, and, once "Adjust" was
    // applied, -> pixel of the adjusted layer (fill seeds follow it).
    cv::Matx23d fit = cv::Matx23d::eye();
    cv::Matx23d adjusted = cv::Matx23d::eye();
    cv::Rect target_area; // where the fitted target has picture (not the black bars)
    // The automatic alignment's transform (fitted target pixel -> reference
    // pixel): "Preview" and "Adjust" use it instead of the markers until a
    // marker is placed, moved or removed.
    std::optional<cv::Matx23d> estimate;
};

class ImageViewer {
public:
    enum Mode { MODE_NORMAL = 0, MODE_OVERLAY = 1, MODE_MEASURE = 2 };

    explicit ImageViewer(QGraphicsView* view);
    // Stops the making of levelled pixels beside it and waits for it.
    ~ImageViewer();
    ImageViewer(const ImageViewer&) = delete;
    ImageViewer& operator=(const ImageViewer&) = delete;

    // Adopts a new layer set (four lists of equal length, in project order),
    // shows layer 0 at zoom 1. Lists of unequal length are refused (false).
    bool load_data(const QStringList& file_list, const std::vector<cv::Mat>& mask_list,
                   const std::vector<cv::Mat>& img_list, const std::vector<cv::Mat>& imgBlur_list);

    // Shows layer `index`; an index outside the layer set changes nothing.
    // A coarse image shown (show_coarse) is ended first.
    void chang_image(int index);

    // While a project loads: shows `coarse`, a reduced image of a layer of
    // `full` pixels, stretched over the layer's area at zoom 1, and hides
    // every other item of the scene. The layer set does not change, and
    // hasImage() is false until the coarse image goes (end_coarse,
    // chang_image, load_data): a coarse image can be panned and zoomed, but
    // nothing is drawn, filled, turned, aligned or saved on it.
    void show_coarse(const cv::Mat& coarse, cv::Size full);
    // Shows again what show_coarse hid (the items, the layer shown before or
    // none, its zoom). Nothing while no coarse image is shown.
    void end_coarse();
    bool is_coarse() const { return m_coarse.has_value(); }

    // The smallest zoom the wheel may reach: the scale at which the whole
    // layer just fits the viewport (1.0 while nothing is shown).
    double calculate_min_zoom() const;
    void wheel_zoom(QWheelEvent* event);
    void mouse_press(QMouseEvent* event);
    void mouse_move(QMouseEvent* event);
    void mouse_release(QMouseEvent* event);
    void img_move(int dx, int dy);
    void reset_zoom();
    void update_alignment();

    // Renders the scene over the shown layer's area at scale 1 into
    // `file_path` (format by extension), with screen-sized pens and label
    // fonts converted so they keep their on-screen proportion to the image.
    // The file is replaced only when the whole image was written. Answers
    // false with `error` set on failure.
    bool save_image(const QString& file_path, QString* error = nullptr);

    // --- overlay mode --------------------------------------------------------
    // Hides every item but the layer image and remembers them (once per
    // overlay session).
    void save_overlay_state();
    // Shows layer overlay.img_index again with the remembered items and ends
    // the session's images; nothing without a saved state.
    void restore_overlay_state();
    // Removes the overlay markers and their lines from the scene and the state.
    void remove_overlay_items();
    // In overlay mode: shows the blend of ref and the target (or preview).
    void update_overlay_display();
    struct Fitted {
        cv::Mat image; // W x H, the image scaled to fit and centred on black
        double scale = 0;
        int x = 0;
        int y = 0;
    };
    // Fits `img` into a black canvas of `size` (W x H) keeping its aspect
    // ratio, scaled up or down, centred.
    static Fitted pad_to_same_size(const cv::Mat& img, cv::Size size);
    // Where pad_to_same_size puts an image of `img` size (no image made).
    static Fitted fit_place(cv::Size img, cv::Size size);
    // The map of pixel centres of an image of `source` size to the image
    // pad_to_same_size makes of it (as the resize scales them, plus the margin).
    static cv::Matx23d fit_transform(const Fitted& fitted, cv::Size source);

    // The pixels of layer `index` as shown (its image, blurred copy), made
    // now (through run_making) when a turn or a levelling is pending: the
    // list keeps them, so a layer is turned once, and an item that showed
    // the stored pixels shows the new ones. Empty for an index outside the
    // layer set.
    const cv::Mat& layer_image(int index);
    const cv::Mat& layer_blur(int index);
    // The fill mask of layer `index` as shown, turned when a turn is pending
    // but not kept: the list's mask stays the one the fill item writes into.
    // A pending levelling is made (and kept) first.
    cv::Mat layer_mask(int index);
    // Every layer image as shown (layer_image of each).
    std::vector<cv::Mat> layer_images();
    // Turns layer `index` (image, blurred copy and mask) by `turn` without
    // touching a pixel; the layer is shown again when it is shown.
    void turn_layer(int index, plyscope::QuarterTurn turn);
    // Levels layer `index` by `levelling` (found for its image as shown)
    // without touching a pixel: the image and the mask are levelled, the
    // blurred copy becomes the blur of the levelled image. A levelling
    // already pending is made first. Shown again when it is shown.
    //
    // The levelled pixels are then made on a thread of their own and taken
    // into the lists (GUI thread, from the event loop) when done, unless the
    // layer was replaced or levelled again meanwhile; a turn in between
    // stays pending on them. A new layer set stops the making.
    void level_layer(int index, const plyscope::Levelling& levelling);
    // Makes the pixels of a pending levelling of layer `index` (all three
    // lists at once), or waits for their making under way, through
    // run_making, and keeps them. Nothing when none is pending. What the
    // making threw is thrown here.
    void make_levelled(int index);
    // The blurred copy of the layer shown, as the canvas item holds it,
    // with a pending levelling made first: what fills grow over.
    const plyscope::TurnedImage& shown_blur();
    // Long work on the pixels of layer `index` (making a levelling): `work`
    // reports the share done, 0 to 1, from whichever thread runs it. Set by
    // the window to run it beside itself with progress; run here when unset.
    using Making = std::function<void(const std::function<void(double)>& progress)>;
    std::function<void(int index, const Making& work)> run_making;
    // Told (GUI thread) after layer_image or layer_blur made the turned
    // pixels of layer `index`, so that holders of its untouched pixels (other
    // windows) take the turned ones and the untouched ones can go.
    std::function<void(int index)> layer_made;

    int layerCount() const { return static_cast<int>(img_list.size()); }
    // Whether a layer of the layer set is shown (a coarse image is none).
    bool hasImage() const { return pixmap_item != nullptr && !m_coarse; }

    QGraphicsView* view = nullptr;
    CanvasScene* scene = nullptr;
    TileImageItem* pixmap_item = nullptr;
    QPointF scene_pos;
    std::optional<QPointF> image_pos;
    plyscope::TurnedImage mask_item; // the shown layer's fill-mask image; empty = none
    double zoom = 1.0;
    const double zoom_step = 1.25;
    bool panning = false;
    QPoint pan_start;
    QStringList file_list;
    // Each entry with its pending turn: read the pixels as shown through
    // layer_image, layer_blur and layer_mask, or a region of them.
    std::vector<plyscope::TurnedImage> img_list;
    std::vector<plyscope::TurnedImage> imgBlur_list;
    std::vector<plyscope::TurnedImage> mask_list;
    int mode = MODE_NORMAL;
    OverlayState overlay;

private:
    // Items hidden while the overlay session runs; none = no session saved.
    std::optional<QList<QGraphicsItem*>> m_overlayHidden;
    // What a coarse image hid, to be shown again; none = no coarse image.
    struct BeforeCoarse {
        QList<QGraphicsItem*> hidden;
        bool hadLayer = false;
        plyscope::TurnedImage img, blur;
        QTransform transform;
        double zoom = 1.0;
        QRectF sceneRect;
    };
    std::optional<BeforeCoarse> m_coarse;

    void updatePositions(const QPoint& viewPos);
    const cv::Mat& materialised(std::vector<plyscope::TurnedImage>& list, int index);
    // The making of the levelled pixels of one layer on a thread of its own.
    struct LevelMaking;
    std::shared_ptr<LevelMaking> startMaking(int index);
    std::shared_ptr<LevelMaking> makingOf(int index) const;
    // Takes what `making` made into the lists (once it is done).
    void adopt(const std::shared_ptr<LevelMaking>& making);
    void stopMaking();
    std::vector<std::shared_ptr<LevelMaking>> m_makings;
    // Lets the thread's call back know the viewer is still there.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    // The pixels of `entry` (of layer `index`) as shown, made through run_making.
    cv::Mat making(int index, const plyscope::TurnedImage& entry);

    int m_shown = -1;
};
