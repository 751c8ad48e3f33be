#pragma once
// The items of the overlay alignment: a marker (an X of constant screen
// size that the user drags) and a line joining two markers. GUI thread only.
#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <functional>

class OverlayMarker : public QGraphicsItem {
public:
    static constexpr double SIZE = 8; // half the X's width, in screen pixels

    OverlayMarker(const QPointF& pos, const QColor& color, std::function<void()> moved = {});

    QRectF boundingRect() const override;
    // The X's strokes, a little widened: a press beside them is no hit.
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    QColor color;
    std::function<void()> moved; // called whenever the position changed

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
};

class OverlayLine : public QGraphicsLineItem {
public:
    OverlayLine(OverlayMarker* from, OverlayMarker* to, const QColor& color);
    // Follows the two markers.
    void update_position();

    OverlayMarker* from;
    OverlayMarker* to;
};
