/*
 * A polygon annotation item that accepts hover events as soon as it exists.
 */
#pragma once
#include "AnnotationMixin.h"

class MeasurePolygonItem : public AnnotationMixin<QGraphicsPolygonItem> {
public:
    explicit MeasurePolygonItem(const QPolygonF& polygon = {}) : AnnotationMixin(polygon) {
        setAcceptHoverEvents(true);
    }
};
