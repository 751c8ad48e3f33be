/*
 * Reads an annotation's defining points in scene coordinates and writes scene points back as its
 * geometry. Text items are handled first in both directions; other items go through a chain of
 * casts that hands the concrete type to one generic lambda.
 */
#include "ItemPoints.h"

#include "AnnotationMixin.h"
#include "DiameterCircleItem.h"
#include "MeasurePathItem.h"
#include "MeasurementText.h"

namespace {

// Calls f on the item as its concrete annotation type; false when none.
template <class F> bool visit(QGraphicsItem* item, F&& f) {
    if (auto* i = dynamic_cast<AnnotationMixin<QGraphicsRectItem>*>(item))
        return f(i), true;
    if (auto* i = dynamic_cast<AnnotationMixin<QGraphicsEllipseItem>*>(item))
        return f(i), true;
    if (auto* i = dynamic_cast<AnnotationMixin<QGraphicsLineItem>*>(item))
        return f(i), true;
    if (auto* i = dynamic_cast<AnnotationMixin<QGraphicsPolygonItem>*>(item))
        return f(i), true;
    if (auto* i = dynamic_cast<DiameterCircleItem*>(item))
        return f(i), true;
    if (auto* i = dynamic_cast<MeasurePathItem*>(item))
        return f(i), true;
    return false;
}

} // namespace

QList<QPointF> scene_points(const QGraphicsItem* constItem) {
    auto* item = const_cast<QGraphicsItem*>(constItem);
    // A free label's points are returned as they are, without mapping; any other text gives an
    // empty list.
    if (auto* text = dynamic_cast<MeasurementText*>(item))
        return text->is_free_label ? text->get_points() : QList<QPointF>{};
    QList<QPointF> points;
    visit(item, [&](auto* shape) {
        for (const QPointF& p : shape->get_points())
            points.append(shape->mapToScene(p));
    });
    return points;
}

void set_scene_points(QGraphicsItem* item, const QList<QPointF>& points) {
    if (auto* text = dynamic_cast<MeasurementText*>(item)) {
        if (text->is_free_label)
            text->set_points(points);
        return;
    }
    visit(item, [&](auto* shape) {
        // At the origin, an unrotated top-level item has equal item and scene coordinates:
        // position (10, 5) with point (2, 3) reads as (12, 8) and is stored as that.
        shape->setPos(0, 0);
        shape->set_points(points);
    });
}
