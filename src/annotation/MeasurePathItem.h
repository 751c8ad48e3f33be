#pragma once
// A freehand path: a plain path item with point access. Never filled and
// never labelled.
#include "AnnotationItem.h"

#include <QGraphicsPathItem>
#include <QList>

class MeasurePathItem : public QGraphicsPathItem, public AnnotationData {
public:
    static constexpr double HANDLE_SIZE = 6;

    explicit MeasurePathItem(const QPainterPath& path = {}) : QGraphicsPathItem(path) {}

    // The points of all path elements, in order (item coordinates).
    QList<QPointF> get_points() const;
    // A path from the first point by straight segments through the rest; an
    // empty list leaves the path unchanged.
    void set_points(const QList<QPointF>& points);

    int type() const override { return kPathItemType; }

    // Hit near the stroke only: a path is never filled.
    QPainterPath shape() const override;

protected:
    // Tells the canvas cell of changes it would not hear of.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
};
