/*
 * An ellipse annotation item that accepts hover events as soon as it exists.
 */
#pragma once
#include "AnnotationMixin.h"

class MeasureEllipseItem : public AnnotationMixin<QGraphicsEllipseItem> {
public:
    explicit MeasureEllipseItem(const QRectF& rect = {}) : AnnotationMixin(rect) {
        setAcceptHoverEvents(true);
    }
};
