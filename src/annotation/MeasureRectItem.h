/*
 * A rectangle annotation item that accepts hover events as soon as it exists.
 */
#pragma once
#include "AnnotationMixin.h"

class MeasureRectItem : public AnnotationMixin<QGraphicsRectItem> {
public:
    explicit MeasureRectItem(const QRectF& rect = {}) : AnnotationMixin(rect) {
        setAcceptHoverEvents(true);
    }
};
