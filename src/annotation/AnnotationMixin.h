#pragma once
// Behaviour shared by the rectangle, ellipse, line and polygon shapes:
// a hit area on the filled area or near the outline of an unfilled shape,
// resize handles of constant screen size, a bounding rectangle with room for
// handles and tick marks, drag-resizing with a Shift constraint, a "Resize"
// undo step per drag, end marks and scale ticks for measuring lines, and
// refreshing the measurement label when geometry or position change.
//
// Instantiated for QGraphicsRectItem, QGraphicsEllipseItem, QGraphicsLineItem
// and QGraphicsPolygonItem only (see AnnotationMixin.cpp). GUI thread only.
#include "AnnotationItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QList>
#include <QPointF>
#include <memory>
#include <type_traits>

template <class Base> class AnnotationMixin : public Base, public AnnotationData {
public:
    static constexpr double HANDLE_SIZE = 6;
    static constexpr bool IsLine = std::is_same_v<Base, QGraphicsLineItem>;

    using Base::Base;

    // Measuring-line kind: "line" draws end ticks and scale ticks; empty
    // draws the short cross bars of calibration and levelling lines.
    QString item_type;

    struct Handle {
        const char* name;
        QPointF pos;
    };
    // Handles in hit-test order: p1, p2 for lines; tl, tr, bl, br otherwise.
    QList<Handle> handles() const;
    // The first handle whose square contains `pos` (item coordinates), or null.
    const char* handle_at(const QPointF& pos) const;

    // Points in item coordinates: a line's two ends; a rectangle's or
    // ellipse's corners tl, tr, br, bl; a polygon's vertices.
    QList<QPointF> get_points() const;
    // Writes points back (a rectangle or ellipse takes their bounding box),
    // then refreshes the label.
    void set_points(const QList<QPointF>& points);

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    // A selection area that holds the whole outline meets the item whatever
    // its hit area: answered without making that area (a rubber band over a
    // hundred thousand vias would make each one's outline stroke).
    bool collidesWithPath(const QPainterPath& path,
                          Qt::ItemSelectionMode mode = Qt::IntersectsItemShape) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    // Rebuilds a shown measurement label at its new place and value.
    void refresh_label();

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(QGraphicsItem::GraphicsItemChange change, const QVariant& value) override;

private:
    double scale() const;
    QRectF handleArea() const; // R: the rectangle, or the polygon's bounds
    // Both only while a press is held (m_press set).
    void resizeTo(const char* handle, const QPointF& pos, bool shift);
    void pushResize();

    // What a press on the item found: the handle it grabbed (null: the
    // item is moved, not resized) and the geometry at the press. Made at
    // the press and gone at the release, so that a million items at rest
    // carry a pointer instead.
    struct Press {
        const char* handle = nullptr;
        QRectF rect;
        QLineF line;
        QPolygonF polygon;
    };
    std::unique_ptr<Press> m_press;
};

extern template class AnnotationMixin<QGraphicsRectItem>;
extern template class AnnotationMixin<QGraphicsEllipseItem>;
extern template class AnnotationMixin<QGraphicsLineItem>;
extern template class AnnotationMixin<QGraphicsPolygonItem>;

// Shift rule of corner resizing: r becomes a square of side min(w, h) that
// keeps the corner opposite to `handle` (tl, tr, bl, br).
QRectF square_keeping_opposite(const QRectF& r, const char* handle);
// Moves the corner named by `handle` of `r` to `pos` and normalises.
QRectF move_corner(const QRectF& r, const char* handle, const QPointF& pos);
