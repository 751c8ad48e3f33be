/*
 * Draws the draggable X markers and the lines that join them. Moving a marker reaches itemChange,
 * which runs the callback given at construction. Lines do not watch their markers: update_position
 * has to be called after a move, and only while both markers still exist.
 */
#include "OverlayItems.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>

OverlayMarker::OverlayMarker(const QPointF& pos, const QColor& c, std::function<void()> callback)
    : color(c), moved(std::move(callback)) {
    setFlag(ItemIsMovable);
    setFlag(ItemIsSelectable);
    setFlag(ItemSendsGeometryChanges);
    // Drawn in screen pixels: the X keeps its size at every zoom.
    setFlag(ItemIgnoresTransformations);
    setCacheMode(NoCache);
    setZValue(9999);
    // ItemSendsGeometryChanges is already set, so a position other than (0, 0) runs moved from
    // inside this constructor, before the creator has the marker's pointer.
    setPos(pos);
}

QRectF OverlayMarker::boundingRect() const {
    // The margin holds the pen's width and shape's wider stroke: 8 + 4 gives a square from -12 to
    // 12.
    const double s = SIZE + 4;
    return QRectF(-s, -s, 2 * s, 2 * s);
}

namespace {

QPainterPath cross(double s) {
    QPainterPath path;
    path.moveTo(-s, -s);
    path.lineTo(s, s);
    path.moveTo(-s, s);
    path.lineTo(s, -s);
    return path;
}

} // namespace

QPainterPath OverlayMarker::shape() const {
    QPainterPathStroker stroker;
    stroker.setWidth(6);
    return stroker.createStroke(cross(SIZE));
}

void OverlayMarker::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    QPen pen(color, 2);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->drawPath(cross(SIZE));
}

QVariant OverlayMarker::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemPositionHasChanged && moved)
        moved();
    return QGraphicsItem::itemChange(change, value);
}

OverlayLine::OverlayLine(OverlayMarker* a, OverlayMarker* b, const QColor& color) : from(a), to(b) {
    QPen pen(color, 2);
    pen.setCosmetic(true);
    setPen(pen);
    setZValue(9998);
    update_position();
}

void OverlayLine::update_position() {
    setLine(QLineF(from->pos(), to->pos()));
}
