/*
 * Draws a dot whose radius is divided by the view's scale, so zooming does not change its screen
 * size.
 */
#include "PointMarkerItem.h"

#include "AnnotationItem.h"

#include <QPainter>
#include <QPen>

PointMarkerItem::PointMarkerItem(const QPointF& scenePos) : QGraphicsEllipseItem(-1, -1, 2, 2) {
    setPos(scenePos);
    setBrush(Qt::yellow);
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    setPen(pen);
}

QRectF PointMarkerItem::boundingRect() const {
    // One extra pixel leaves room for the outline: at scale 2 the bounds reach 2 units, the dot
    // 1.5.
    const double r = (BASE_SIZE / 2 + 1) / bounds_scale(this).value_or(1.0);
    return QRectF(-r, -r, 2 * r, 2 * r);
}

void PointMarkerItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const double r = BASE_SIZE / 2 / view_scale(this).value_or(1.0);
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawEllipse(QPointF(0, 0), r, r);
}
