#pragma once
// One graphics item that paints the whole grid of the synchronous display:
// for every shown layer a cell with the layer's name on an 18-pixel strip
// above a range_x x range_y region of the layer around the cursor, at one
// screen pixel per image pixel, with a red crosshair on the cursor pixel.
// Parts of the region outside the layer stay black; a cell whose region
// misses the layer entirely stays empty.
//
// A repaint crops every shown layer afresh, so its work is bounded by the
// cells' pixels, never the layers' size. GUI thread only.
#include "layers/core/TurnedImage.h"

#include <QGraphicsItem>
#include <QHash>
#include <QPointF>
#include <QStringList>
#include <opencv2/core/mat.hpp>
#include <utility>
#include <vector>

class MultiRenderItem : public QGraphicsItem {
public:
    static constexpr int NAME_STRIP = 18;
    static constexpr int NAME_CHARS = 10;
    static constexpr int CROSS_ARM = 10;

    // (layer name, 8-bit BGR layer image) in layer order. The images are
    // shared, not copied; layers are replaced, never changed in place. A
    // layer with a pending turn has only the cell's region turned.
    using Layers = std::vector<std::pair<QString, plyscope::TurnedImage>>;
    explicit MultiRenderItem(Layers image_layers);

    void set_layers(const QStringList& names);
    // The layer named `name` shows `image` from now on (the choice of
    // layers shown stays); nothing for an unknown name.
    void set_image(const QString& name, const plyscope::TurnedImage& image);
    void set_cursor(double x, double y);
    void set_layout(int range_x, int range_y, int inline_);

    int columns() const;
    int rows() const;
    // Top-left of cell k's image area (below its name strip).
    QPoint cell_origin(int k) const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    Layers image_layers;
    QStringList layer_names;
    int range_x = 200;
    int range_y = 200;
    int inline_ = 3; // cells per grid row
    QPointF cursor_pos;

private:
    // The scene fits the grid and every view resizes its window to it.
    void update_scene_rect();

    QHash<QString, int> m_index; // name -> position in image_layers
    cv::Mat m_cell;              // one cell's pixels converted for drawing, reused
};
