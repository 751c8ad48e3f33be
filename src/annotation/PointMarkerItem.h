#pragma once
// A yellow dot at a clicked point (polygon vertices, three-point circle),
// 6 screen pixels across at any zoom. Not an annotation item.
#include <QGraphicsEllipseItem>

class PointMarkerItem : public QGraphicsEllipseItem {
public:
    static constexpr double BASE_SIZE = 6;

    explicit PointMarkerItem(const QPointF& scenePos);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;
};
