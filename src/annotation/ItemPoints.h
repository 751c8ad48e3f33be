#pragma once
// The defining points of any annotation item in scene coordinates, for
// operations that move items together with the layer under them (turning
// the layers). Items keep their geometry in item coordinates plus a
// position (a dragged item only changes its position); these two fold the
// position in and out.
#include <QList>
#include <QPointF>

class QGraphicsItem;

// The item's points (see the items' get_points) mapped to the scene; empty
// for an item that is no annotation item.
QList<QPointF> scene_points(const QGraphicsItem* item);
// Gives the item exactly these scene points: the position returns to the
// origin and the points become the geometry (a free text label moves).
void set_scene_points(QGraphicsItem* item, const QList<QPointF>& points);
