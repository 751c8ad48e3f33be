#include "TileImageItem.h"

#include "layers/core/ResidencyBudget.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace {

// Layers are 8-bit BGR by contract; anything else is converted once here so
// that the shared QImage can never read past the data.
cv::Mat asBgr8(const cv::Mat& m) {
    if (m.empty() || m.type() == CV_8UC3)
        return m;
    cv::Mat eight = m;
    // The 16-bit range maps exactly onto 8 bits, as 65535 / 257 = 255. Other depths keep their
    // values, rounded and clamped to 0..255.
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

QTransform turn_transform(plyscope::QuarterTurn turn, cv::Size stored) {
    const cv::Matx23d m = turn.to_shown(stored);
    return QTransform(m(0, 0), m(1, 0), m(0, 1), m(1, 1), m(0, 2), m(1, 2));
}

namespace {

// draw_layer_part on `part`, a rectangle of the image's own pixels.
void drawPart(QPainter* painter, const QRect& part, const DrawFull& full,
              const plyscope::Levels* levels, QImage::Format format) {
    // Level k is 1/2^k of the image: the deepest one at least as large as
    // the drawing scale.
    const QTransform& t = painter->worldTransform();
    const double scale = std::hypot(t.m11(), t.m12());
    int k = 0;
    if (levels)
        while (k < static_cast<int>(levels->size()) && scale > 0 &&
               std::ldexp(1.0, -(k + 1)) >= scale)
            ++k;
    if (k == 0) {
        full(painter, part);
        return;
    }
    const cv::Mat& level = (*levels)[static_cast<size_t>(k - 1)];
    const int f = 1 << k;
    const QRect from = QRect(QPoint(part.left() / f, part.top() / f),
                             QPoint(part.right() / f, part.bottom() / f)) &
                       QRect(0, 0, level.cols, level.rows);
    if (from.isEmpty())
        return;
    plyscope::layers::ResidencyBudget::instance().touch(level, from.top(), from.bottom() + 1);
    const QImage reduced(level.data, level.cols, level.rows, static_cast<qsizetype>(level.step),
                         format);
    painter->drawImage(QRectF(from.x() * f, from.y() * f, from.width() * f, from.height() * f),
                       reduced, QRectF(from));
}

// Full detail drawn straight from `image`'s memory: nothing is copied.
DrawFull drawnFrom(const cv::Mat& image, QImage::Format format) {
    return [&image, format](QPainter* p, const QRect& part) {
        plyscope::layers::ResidencyBudget::instance().touch(image, part.top(), part.bottom() + 1);
        const QImage whole(image.data, image.cols, image.rows, static_cast<qsizetype>(image.step),
                           format);
        p->drawImage(QRectF(part), whole, QRectF(part));
    };
}

// What of `whole` (item pixels) the painter draws: the exposed part, within
// the painter's clip and its device. The view exposes a whole item that has
// no extended style option, and only what lies on the device is read (and
// counted by the residency budget) or made when drawn.
QRectF drawnPart(QPainter* painter, const QStyleOptionGraphicsItem* option, const QRectF& whole) {
    QRectF exposed = option ? option->exposedRect & whole : whole;
    if (painter->hasClipping())
        exposed &= painter->clipBoundingRect();
    if (const QPaintDevice* device = painter->device();
        device && painter->worldTransform().isInvertible())
        exposed &= painter->worldTransform().inverted().mapRect(
            QRectF(0, 0, device->width(), device->height()));
    return exposed;
}

void drawLayer(QPainter* painter, const QStyleOptionGraphicsItem* option, cv::Size stored,
               const DrawFull& full, const plyscope::Levels* levels, QImage::Format format,
               plyscope::QuarterTurn turn) {
    if (stored.empty())
        return;
    const cv::Size shown = turn.shown_size(stored);
    const QRect whole(0, 0, shown.width, shown.height);
    const QRect part = drawnPart(painter, option, QRectF(whole)).toAlignedRect() & whole;
    if (part.isEmpty())
        return;
    if (turn.identity()) {
        drawPart(painter, part, full, levels, format);
        return;
    }
    const cv::Rect r =
        turn.stored_rect(cv::Rect(part.x(), part.y(), part.width(), part.height()), stored);
    painter->save();
    painter->setTransform(turn_transform(turn, stored), true);
    drawPart(painter, QRect(r.x, r.y, r.width, r.height), full, levels, format);
    painter->restore();
}

} // namespace

void draw_layer_part(QPainter* painter, const QStyleOptionGraphicsItem* option, cv::Size stored,
                     const DrawFull& full, const plyscope::Levels* levels, QImage::Format format,
                     plyscope::QuarterTurn turn) {
    drawLayer(painter, option, stored, full, levels, format, turn);
}

void draw_layer_part(QPainter* painter, const QStyleOptionGraphicsItem* option,
                     const cv::Mat& image, const plyscope::Levels* levels, QImage::Format format,
                     plyscope::QuarterTurn turn) {
    if (image.empty())
        return;
    drawLayer(painter, option, image.size(), drawnFrom(image, format), levels, format, turn);
}

void draw_layer_through(QPainter* painter, const QStyleOptionGraphicsItem* option,
                        const cv::Mat& image, const plyscope::Levels* levels, QImage::Format format,
                        const QTransform& to_shown, QSize shown) {
    if (image.empty() || shown.isEmpty())
        return;
    const QRectF part = drawnPart(painter, option, QRectF(QPointF(), QSizeF(shown)));
    bool invertible = false;
    const QTransform to_stored = to_shown.inverted(&invertible);
    if (part.isEmpty() || !invertible)
        return;
    painter->fillRect(part, Qt::black);
    // The stored pixels under the part, and one more around for the smoothing.
    const QRect stored = to_stored.mapRect(part).toAlignedRect().adjusted(-1, -1, 1, 1) &
                         QRect(0, 0, image.cols, image.rows);
    if (stored.isEmpty())
        return;
    painter->save();
    painter->setClipRect(part, Qt::IntersectClip);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setTransform(to_shown, true);
    drawPart(painter, stored, drawnFrom(image, format), levels, format);
    painter->restore();
}

TileImageItem::TileImageItem(const plyscope::TurnedImage& image,
                             const plyscope::TurnedImage& blur) {
    adopt(image, blur);
}

void TileImageItem::set_image(const plyscope::TurnedImage& image,
                              const plyscope::TurnedImage& blur) {
    prepareGeometryChange();
    adopt(image, blur);
    update();
}

void TileImageItem::set_coarse(const cv::Mat& coarse, cv::Size full) {
    prepareGeometryChange();
    img = asBgr8(coarse);
    img_blur = plyscope::TurnedImage();
    w = full.width;
    h = full.height;
    m_levels.reset();
    qimg = QImage();
    m_coarse = true;
    update();
}

void TileImageItem::adopt(const plyscope::TurnedImage& image, const plyscope::TurnedImage& blur) {
    m_coarse = false;
    img = image.with_stored(asBgr8(image.stored()));
    img_blur = blur;
    h = img.size().height;
    w = img.size().width;
    const cv::Mat& stored = img.stored();
    m_levels = plyscope::registered_levels(stored);
    if (stored.empty())
        qimg = QImage();
    else
        qimg = QImage(stored.data, stored.cols, stored.rows, static_cast<qsizetype>(stored.step),
                      QImage::Format_BGR888);
}

// The base class measures its pixmap, which this class does not set, so the bounds, the shape and
// the hit test are answered from w and h instead.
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
    if (m_coarse) {
        drawCoarse(painter, option);
        return;
    }
    if (qimg.isNull())
        return;
    if (!m_levels && plyscope::wants_levels(img.stored().size()) &&
        std::hypot(painter->worldTransform().m11(), painter->worldTransform().m12()) <= 0.5)
        m_levels = plyscope::levels_of(img.stored());
    if (img.levelled()) {
        const cv::Matx23d m = img.corners_to_shown();
        draw_layer_through(painter, option, img.stored(), m_levels.get(), QImage::Format_BGR888,
                           QTransform(m(0, 0), m(1, 0), m(0, 1), m(1, 1), m(0, 2), m(1, 2)),
                           QSize(w, h));
        return;
    }
    draw_layer_part(painter, option, img.stored(), m_levels.get(), QImage::Format_BGR888,
                    img.turn());
}

void TileImageItem::drawCoarse(QPainter* painter, const QStyleOptionGraphicsItem* option) {
    const cv::Mat& pixels = img.stored();
    if (pixels.empty() || w <= 0 || h <= 0)
        return;
    QRectF exposed = option ? option->exposedRect : boundingRect();
    if (painter->hasClipping())
        exposed &= painter->clipBoundingRect();
    exposed &= boundingRect();
    if (exposed.isEmpty())
        return;
    // The coarse pixels under the exposed part, drawn over the layer pixels
    // they stand for.
    const double sx = static_cast<double>(pixels.cols) / w,
                 sy = static_cast<double>(pixels.rows) / h;
    const QRect from =
        QRectF(exposed.x() * sx, exposed.y() * sy, exposed.width() * sx, exposed.height() * sy)
            .toAlignedRect() &
        QRect(0, 0, pixels.cols, pixels.rows);
    if (from.isEmpty())
        return;
    const QImage coarse(pixels.data, pixels.cols, pixels.rows, static_cast<qsizetype>(pixels.step),
                        QImage::Format_BGR888);
    const QTransform& t = painter->worldTransform();
    painter->save();
    // Magnified, a coarse pixel is smoothed rather than shown as a block.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, std::hypot(t.m11(), t.m12()) > sx);
    painter->drawImage(QRectF(from.x() / sx, from.y() / sy, from.width() / sx, from.height() / sy),
                       coarse, QRectF(from));
    painter->restore();
}
