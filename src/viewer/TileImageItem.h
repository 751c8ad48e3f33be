#pragma once
// The canvas item that shows one layer image. It draws straight from a
// QImage that shares the layer's cv::Mat memory (no pixmap, no copy), so
// switching layers of large images is immediate. The item holds the Mat, so
// the shared memory lives as long as the item shows it.
#include <QGraphicsPixmapItem>
#include <QImage>
#include <opencv2/core/mat.hpp>

class TileImageItem : public QGraphicsPixmapItem {
public:
    // `img` is the 8-bit BGR layer image, `img_blur` its blurred copy (kept
    // for fills and the overlay, never painted).
    TileImageItem(const cv::Mat& img, const cv::Mat& img_blur);

    // Switches the item to another layer: announces the geometry change,
    // replaces image, size and shared QImage, and schedules a repaint.
    void set_image(const cv::Mat& img, const cv::Mat& img_blur);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    cv::Mat img;
    cv::Mat img_blur;
    int h = 0;
    int w = 0;
    QImage qimg; // w x h, Format_BGR888, shares img's pixels

private:
    void adopt(const cv::Mat& image, const cv::Mat& blur);
};
