#pragma once
#include "AnnotationMixin.h"

// A measuring line (kind "line": end ticks and scale ticks in calibrated
// units) or a plain line with cross bars (calibration and levelling).
class MeasureLineItem : public AnnotationMixin<QGraphicsLineItem> {
public:
    explicit MeasureLineItem(const QLineF& line = {}, const QString& kind = {})
        : AnnotationMixin(line) {
        item_type = kind;
        setAcceptHoverEvents(true);
    }
};
