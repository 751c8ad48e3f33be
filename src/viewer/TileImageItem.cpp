#include "TileImageItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <opencv2/imgproc.hpp>

namespace {

// Layers are 8-bit BGR by contract; anything else is converted once here so
// that the shared QImage can never read past the data.
cv::Mat asBgr8(const cv::Mat& m) {
    if (m.empty() || m.type() == CV_8UC3)
        return m;
    cv::Mat eight = m;
    if (m.depth() != CV_8U)
        m.convertTo(eight, CV_8U, m.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
    cv::Mat out;
    if (eight.channels() == 1)
        cv::cvtColor(eight, out, cv::COLOR_GRAY2BGR);
    else if (eight.channels() == 4)
        cv::cvtColor(eight, out, cv::COLOR_BGRA2BGR);
    else
        out = eight;
    return out;
}

} // namespace

TileImageItem::TileImageItem(const cv::Mat& image, const cv::Mat& blur) {
    adopt(image, blur);
}

void TileImageItem::set_image(const cv::Mat& image, const cv::Mat& blur) {
    prepareGeometryChange();
    adopt(image, blur);
    update();
}

void TileImageItem::adopt(const cv::Mat& image, const cv::Mat& blur) {
    img = asBgr8(image);
    img_blur = blur;
    h = img.rows;
    w = img.cols;
    if (img.empty())
        qimg = QImage();
    else
        qimg = QImage(img.data, w, h, static_cast<qsizetype>(img.step), QImage::Format_BGR888);
}

QRectF TileImageItem::boundingRect() const {
    return QRectF(0, 0, w, h);
}

QPainterPath TileImageItem::shape() const {
    QPainterPath p;
    p.addRect(boundingRect());
    return p;
}

bool TileImageItem::contains(const QPointF& point) const {
    return boundingRect().contains(point);
}

void TileImageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    if (qimg.isNull())
        return;
    QRectF exposed = option ? option->exposedRect : boundingRect();
    // Only the part the painter can actually reach is worth sampling.
    if (painter->hasClipping())
        exposed &= painter->clipBoundingRect();
    const QRect part = exposed.toAlignedRect() & QRect(0, 0, w, h);
    if (part.isEmpty())
        return;
    painter->drawImage(QRectF(part), qimg, QRectF(part));
}
