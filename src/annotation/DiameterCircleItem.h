#pragma once
// An ellipse (a circle with Shift) with one diameter across it; measures the
// diameter's length. Corners resize the ellipse, the diameter's two ends turn
// it. Pressing a handle acts at once without selecting the item.
#include "AnnotationItem.h"
#include "viewer/PenHolder.h"

#include <QGraphicsItem>
#include <QList>
#include <QPen>

class DiameterCircleItem : public QGraphicsItem, public AnnotationData, public PenHolder {
public:
    static constexpr double HANDLE_SIZE = 6;

    explicit DiameterCircleItem(const QRectF& rect = {}, double angle = 0.0);

    void setRect(const QRectF& rect);
    void setPen(const QPen& pen);
    QPointF center() const { return rect.center(); }
    // The diameter's ends p1, p2 (item coordinates).
    std::pair<QPointF, QPointF> diameter_points() const;
    // Points the diameter at the ellipse point matching `point` once the
    // ellipse is scaled to a unit circle. Nothing happens on a flat ellipse.
    void update_angle_from_pos(const QPointF& point);

    // Corners tl, tr, br, bl of the rectangle, then p1 and p2.
    QList<QPointF> get_points() const;
    void set_points(const QList<QPointF>& points);

    int type() const override { return kDiameterItemType; }
    QRectF boundingRect() const override;
    // Hit near the dashed outline, along the diameter and on the handles.
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    QPen holderPen() const override { return Pen; }
    void setHolderPen(const QPen& pen) override { setPen(pen); }

    // The handle at `pos`: diameter ends first ("p1", "p2"), then the corners
    // ("tl", "tr", "bl", "br"); null when none.
    const char* handle_at(const QPointF& pos, bool* diameter = nullptr) const;

    QRectF rect;
    double angle = 0.0;
    QPen Pen;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void geometry_changed();
    double scale() const;

    bool m_turning = false;
    QPointF m_pressPoint;
    const char* m_resizeHandle = nullptr;
    QRectF m_pressRect;
};
