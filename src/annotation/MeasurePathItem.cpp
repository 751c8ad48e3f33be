/*
 * Turns a freehand path into a flat list of points and back, and reports changes to CanvasScene:
 * selection and visibility as a change of look, geometry, position and transform as a change of
 * shape.
 */
#include "MeasurePathItem.h"

#include "viewer/CanvasScene.h"

#include <QPen>
#include <algorithm>

QList<QPointF> MeasurePathItem::get_points() const {
    const QPainterPath p = path();
    QList<QPointF> points;
    points.reserve(p.elementCount());
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        points.append(QPointF(e.x, e.y));
    }
    return points;
}

void MeasurePathItem::set_points(const QList<QPointF>& points) {
    if (points.isEmpty())
        return;
    QPainterPath p(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        p.lineTo(points[i]);
    setPath(p);
    // setPath raises no itemChange, so the new geometry is reported here.
    CanvasScene::shape_changed(this);
}

QVariant MeasurePathItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemSelectedHasChanged || change == ItemVisibleHasChanged)
        CanvasScene::shape_look_changed(this);
    if (change == ItemPositionHasChanged || change == ItemTransformHasChanged)
        CanvasScene::shape_changed(this);
    return QGraphicsPathItem::itemChange(change, value);
}

QPainterPath MeasurePathItem::shape() const {
    // Dividing by the view scale turns screen pixels into item units: pen 2 at scale 3 gives 6 / 3
    // = 2.
    const double reach =
        std::max<double>(pen().width(), HANDLE_SIZE) / view_scale(this).value_or(1.0);
    return outline_hit_area(path(), reach);
}
