#pragma once
// The canvas item that shows one layer image. It draws straight from a
// QImage that shares the layer's cv::Mat memory (no pixmap, no copy), so
// switching layers of large images is immediate; zoomed out, from the
// layer's reduced levels (made on first need when the loader has not made
// them). The item holds the Mat, so the shared memory lives as long as the
// item shows it. A layer with a pending turn or levelling is drawn from its
// stored pixels through it, so a turn or a levelling shows at once.
#include "layers/core/LayerLevels.h"
#include "layers/core/TurnedImage.h"

#include <QGraphicsPixmapItem>
#include <QImage>
#include <QTransform>
#include <functional>
#include <memory>
#include <opencv2/core/mat.hpp>

class QPainter;
class QStyleOptionGraphicsItem;

// Draws what `option` exposes of `image` (item pixels = image pixels) and
// the painter's device shows, in `format`: from the full image at scales above one half, else from the
// level of `levels` that is the smallest still at least as large as the
// scale asks, so a view of the whole of a large image reads a small level.
// Without levels, always from the full image. With a `turn`, `image` (and
// its levels) are stored pixels and item pixels are those shown through it.
void draw_layer_part(QPainter* painter, const QStyleOptionGraphicsItem* option,
                     const cv::Mat& image, const plyscope::Levels* levels, QImage::Format format,
                     plyscope::QuarterTurn turn = {});

// draw_layer_part through any map of `image`'s pixel corners to the pixels
// of an item of `shown` size, smoothed: what the map leaves uncovered of
// the exposed part is black.
void draw_layer_through(QPainter* painter, const QStyleOptionGraphicsItem* option,
                        const cv::Mat& image, const plyscope::Levels* levels, QImage::Format format,
                        const QTransform& to_shown, QSize shown);

// draw_layer_part for an image of `stored` size whose full-resolution pixels
// are made when drawn: `full(painter, part)` draws the pixels of `part` (a
// rectangle of stored pixels within the image; the painter maps stored
// pixels). Only the part that lies on the painter's device is asked for.
using DrawFull = std::function<void(QPainter* painter, const QRect& part)>;
void draw_layer_part(QPainter* painter, const QStyleOptionGraphicsItem* option, cv::Size stored,
                     const DrawFull& full, const plyscope::Levels* levels, QImage::Format format,
                     plyscope::QuarterTurn turn = {});

// The painter's map of stored pixels of an image of `stored` size to the
// pixels shown through `turn`.
QTransform turn_transform(plyscope::QuarterTurn turn, cv::Size stored);

class TileImageItem : public QGraphicsPixmapItem {
public:
    // `img` is the 8-bit BGR layer image, `img_blur` its blurred copy (kept
    // for fills and the overlay, never painted), each with its pending turn.
    TileImageItem(const plyscope::TurnedImage& img, const plyscope::TurnedImage& img_blur);

    // Switches the item to another layer: announces the geometry change,
    // replaces image, size and shared QImage, and schedules a repaint.
    void set_image(const plyscope::TurnedImage& img, const plyscope::TurnedImage& img_blur);

    // Shows `coarse`, a reduced image of a layer of `full` pixels, stretched
    // over the layer's area, so that item coordinates stay those of the full
    // layer. img is then the coarse image, img_blur and qimg are empty, w and
    // h are the full size; until the next set_image, is_coarse() is true.
    void set_coarse(const cv::Mat& coarse, cv::Size full);
    bool is_coarse() const { return m_coarse; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    plyscope::TurnedImage img;
    plyscope::TurnedImage img_blur;
    int h = 0; // as shown
    int w = 0;
    QImage qimg; // Format_BGR888, shares img's stored pixels

private:
    void adopt(const plyscope::TurnedImage& image, const plyscope::TurnedImage& blur);
    void drawCoarse(QPainter* painter, const QStyleOptionGraphicsItem* option);

    std::shared_ptr<const plyscope::Levels> m_levels;
    bool m_coarse = false;
};
