/*
 * Gives rectangle, ellipse, line and polygon graphics items shared drawing, hit testing, corner or
 * end handles, mouse resizing and undo. A press stores the starting geometry and the handle under
 * the cursor in m_press; moves then go to resizeTo when a handle was hit, or to the Qt base class
 * otherwise, and the release pushes one undo command before m_press is cleared. Painting, hit
 * areas and handle positions divide pixel sizes by the view scale, so the handles keep their size
 * on screen while zooming. Changes to points, size or position also update the measurement label
 * through the manager.
 */
#include "AnnotationMixin.h"

#include "AnnotationManager.h"
#include "ItemCommand.h"
#include "annotation/core/ItemInfo.h"
#include "viewer/CanvasScene.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// A null handle matches no name, so callers may pass the result of handle_at unchecked. The text
// is compared, not the pointer.
bool named(const char* handle, const char* name) {
    return handle && std::strcmp(handle, name) == 0;
}

} // namespace

// Moves one corner to pos while the opposite one stays put. An unknown or null handle leaves the
// corners as they were.
QRectF move_corner(const QRectF& r, const char* handle, const QPointF& pos) {
    QRectF out = r;
    if (named(handle, "tl"))
        out.setTopLeft(pos);
    else if (named(handle, "tr"))
        out.setTopRight(pos);
    else if (named(handle, "bl"))
        out.setBottomLeft(pos);
    else if (named(handle, "br"))
        out.setBottomRight(pos);
    // Dragging a corner past its opposite gives a negative width or height; normalizing swaps the
    // edges so that callers get a size they can use. With (0,0) 10x10 and "br" moved to (-4,6),
    // the result starts at (-4,0) and is 4x6.
    return out.normalized();
}

// Shrinks r to a square with the shorter side, anchored at the corner opposite the handle. For r
// at (10,10) sized 30x20 and "tl", the side is 20 and the bottom right (40,30) stays, so the
// square starts at (20,10). The handle must be one of the four corner names, since no other name
// positions the square.
QRectF square_keeping_opposite(const QRectF& r, const char* handle) {
    const double side = std::min(r.width(), r.height());
    QRectF out(0, 0, side, side);
    if (named(handle, "br"))
        out.moveTopLeft(r.topLeft());
    else if (named(handle, "tr"))
        out.moveBottomLeft(r.bottomLeft());
    else if (named(handle, "tl"))
        out.moveBottomRight(r.bottomRight());
    else if (named(handle, "bl"))
        out.moveTopRight(r.topRight());
    return out;
}

template <class Base> int AnnotationMixin<Base>::type() const {
    if constexpr (std::is_same_v<Base, QGraphicsRectItem>)
        return kRectItemType;
    else if constexpr (std::is_same_v<Base, QGraphicsEllipseItem>)
        return kEllipseItemType;
    else if constexpr (IsLine)
        return kLineItemType;
    else
        return kPolygonItemType;
}

// Hides QGraphicsItem::scale(): within this class scale() means the zoom of the view, not the
// item's own scale factor. Falls back to 1.0 when no view scale is available, so callers can
// divide by it.
template <class Base> double AnnotationMixin<Base>::scale() const {
    return view_scale(this).value_or(1.0);
}

// The rectangle on which corner handles sit and from which boundingRect grows. A line's is
// normalized because its end points may come in any order; a horizontal or vertical line gives
// zero height or width.
template <class Base> QRectF AnnotationMixin<Base>::handleArea() const {
    if constexpr (std::is_same_v<Base, QGraphicsPolygonItem>)
        return this->polygon().boundingRect();
    else if constexpr (IsLine)
        return QRectF(this->line().p1(), this->line().p2()).normalized();
    else
        return this->rect();
}

template <class Base>
QList<typename AnnotationMixin<Base>::Handle> AnnotationMixin<Base>::handles() const {
    if constexpr (IsLine) {
        return {{"p1", this->line().p1()}, {"p2", this->line().p2()}};
    } else {
        const double w = this->pen().width();
        // Insets each handle centre by half the handle's side, so that its square touches the
        // corner from inside. If the larger of pen width and HANDLE_SIZE is 12 and the scale is 2,
        // the inset is 3 and the square in handle_at is 6 wide.
        const double m = std::max(w / 2, HANDLE_SIZE / 2) / scale();
        const QRectF r = handleArea();
        return {{"tl", r.topLeft() + QPointF(m, m)},
                {"tr", r.topRight() + QPointF(-m, m)},
                {"bl", r.bottomLeft() + QPointF(m, -m)},
                {"br", r.bottomRight() + QPointF(-m, -m)}};
    }
}

// Tests squares centred on the handles, in item coordinates. Where squares overlap on a very small
// shape, the first in the order of handles() wins. Returns null when pos is on no handle, which
// the mouse code takes as a plain move.
template <class Base> const char* AnnotationMixin<Base>::handle_at(const QPointF& pos) const {
    const double h = std::max<double>(this->pen().width(), HANDLE_SIZE) / scale();
    for (const Handle& handle : handles()) {
        const QRectF square(handle.pos.x() - h / 2, handle.pos.y() - h / 2, h, h);
        // Edges included.
        if (pos.x() >= square.left() && pos.x() <= square.right() && pos.y() >= square.top() &&
            pos.y() <= square.bottom())
            return handle.name;
    }
    return nullptr;
}

template <class Base> QList<QPointF> AnnotationMixin<Base>::get_points() const {
    if constexpr (IsLine) {
        return {this->line().p1(), this->line().p2()};
    } else if constexpr (std::is_same_v<Base, QGraphicsPolygonItem>) {
        return this->polygon(); // a QPolygonF is a list of its points
    } else {
        const QRectF r = this->rect();
        return {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    }
}

// Counterpart of get_points. Rectangles and ellipses take the bounding box of the points, so their
// order does not matter. Too few points for a line, or none for a rectangle or ellipse, leave both
// the shape and its label unchanged.
template <class Base> void AnnotationMixin<Base>::set_points(const QList<QPointF>& points) {
    if constexpr (IsLine) {
        if (points.size() < 2)
            return;
        this->setLine(QLineF(points[0], points[1]));
    } else if constexpr (std::is_same_v<Base, QGraphicsPolygonItem>) {
        this->setPolygon(QPolygonF(points));
    } else {
        if (points.isEmpty())
            return;
        this->setRect(QPolygonF(points).boundingRect());
    }
    refresh_label();
}

template <class Base> void AnnotationMixin<Base>::refresh_label() {
    if (manager)
        manager->update_measurement_label(this, 0, 1, QStringLiteral("All"));
}

// Must enclose what paint() draws, handles and ticks included, or Qt leaves traces behind when the
// item moves. Margins are worked out in pixels first and then divided by the scale, with 2 units
// added.
template <class Base> QRectF AnnotationMixin<Base>::boundingRect() const {
    const auto s = bounds_scale(this);
    if (!s)
        return {};
    const double wf = this->pen().widthF();
    const double w = this->pen().width();
    double M0 = std::max(HANDLE_SIZE, wf);
    double My0 = M0;
    if constexpr (IsLine) {
        const bool measuring = item_type == QLatin1String("line");
        // The same tick unit as half in paint(). End ticks of a measuring line reach 4 units from
        // the line, so 5 units plus the pen width are reserved on that side. Change both places
        // together.
        const double t =
            measuring ? std::max(2.0, w / 2) * HANDLE_SIZE / 2 : (w / 2) * HANDLE_SIZE / 2;
        M0 = std::max(M0, t + wf);
        My0 = measuring ? std::max(M0, 5 * t + wf) : std::max(M0, t + wf);
    }
    const double M = std::max(2.0, M0 / *s + 2);
    const double My = std::max(2.0, My0 / *s + 2);
    const QRectF R = handleArea();
    if constexpr (!IsLine) {
        return R.adjusted(-M, -M, M, M);
    } else {
        // The ticks stand on one side of the line; that side gets the room.
        const QLineF l = this->line();
        // Angle in degrees from p2 towards p1, with y counted upwards. For a line from (0,0) to
        // (10,0) it is 180 in size, so the top gets the larger margin, matching paint(), where the
        // ticks then point to smaller y. Slanted lines get room on two sides.
        const double a = l.length() == 0 ? 0.0
                                         : std::atan2(-(l.y1() - l.y2()), l.x1() - l.x2()) * 180.0 /
                                               std::numbers::pi;
        double left = M, top = M, right = M, bottom = M;
        if (a > -10 && a < 10) {
            bottom = My;
        } else if (a >= 10 && a <= 80) {
            right = My;
            bottom = My;
        } else if (a > 80 && a < 100) {
            right = My;
        } else if (a >= 100 && a <= 170) {
            top = My;
            right = My;
        } else if (a > 170 || a < -170) {
            top = My;
        } else if (a >= -170 && a <= -100) {
            left = My;
            top = My;
        } else if (a > -100 && a < -80) {
            left = My;
        } else {
            left = My;
            bottom = My;
        }
        return R.adjusted(-left, -top, right, bottom);
    }
}

template <class Base> QPainterPath AnnotationMixin<Base>::shape() const {
    // Filled shapes are hit on their area, unfilled ones and lines only near
    // their outline (within the handle size), so that a press inside an
    // outline reaches what lies inside it.
    const double h = std::max<double>(this->pen().width(), HANDLE_SIZE) / scale();
    QPainterPath path;
    if constexpr (IsLine) {
        path.moveTo(this->line().p1());
        path.lineTo(this->line().p2());
        return outline_hit_area(path, h);
    } else {
        if constexpr (std::is_same_v<Base, QGraphicsEllipseItem>)
            path.addEllipse(this->rect());
        else if constexpr (std::is_same_v<Base, QGraphicsPolygonItem>)
            path.addPolygon(this->polygon()), path.closeSubpath();
        else
            path.addRect(this->rect());
        // A brush with zero alpha counts as unfilled, so an invisible fill does not catch presses.
        const QBrush b = this->brush();
        const bool filled = b.style() != Qt::NoBrush && b.color().alpha() != 0;
        if (!filled)
            path = outline_hit_area(path, h);
        // The corner handles of ellipses and polygons lie off the outline.
        if (this->isSelected()) {
            QPainterPath squares;
            // Same side length as in handle_at, so a press on a handle reaches this item even when
            // the shape is unfilled.
            for (const Handle& handle : handles())
                squares.addRect(QRectF(handle.pos.x() - h / 2, handle.pos.y() - h / 2, h, h));
            // United, not added: overlapping parts must not cancel out.
            path = path.united(squares);
        }
        return path;
    }
}

template <class Base>
bool AnnotationMixin<Base>::collidesWithPath(const QPainterPath& path,
                                             Qt::ItemSelectionMode mode) const {
    // A selection path around the whole handle area is a hit without building shape(). Partial
    // overlaps and the other selection modes are left to Qt's own test.
    if (mode == Qt::IntersectsItemShape && path.contains(handleArea()))
        return true;
    return Base::collidesWithPath(path, mode);
}

template <class Base>
void AnnotationMixin<Base>::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                  QWidget* widget) {
    const auto s = view_scale(this);
    if (!s || (option && option->exposedRect.isEmpty()))
        return;
    Base::paint(painter, option, widget);

    const double w = this->pen().width();
    if constexpr (IsLine) {
        const QLineF l = this->line();
        const QPointF d = l.p2() - l.p1();
        const double L = std::hypot(d.x(), d.y());
        // A line of zero length has no direction, and dividing by L below would fail, so it gets
        // no ticks.
        if (L > 0) {
            const bool measuring = item_type == QLatin1String("line");
            // Measuring lines have a minimum tick size for thin pens: with pen width 2 the unit is
            // HANDLE_SIZE, while other lines get half of that.
            double half =
                measuring ? std::max(2.0, w / 2) * HANDLE_SIZE / 2 : (w / 2) * HANDLE_SIZE / 2;
            if (this->pen().isCosmetic())
                half /= *s;
            // Unit normal of the line. For a line running right it is (0,1), so subtracting o
            // draws upwards on screen.
            const QPointF n(-d.y() / L, d.x() / L);
            const QPointF o = n * half;
            painter->setPen(this->pen());
            if (measuring) {
                for (const QPointF& p : {l.p1(), l.p2()})
                    painter->drawLine(p - 4 * o, p);
                const double A = L * PixelCalibration;
                const double step = calc_tick(A);
                // A step of zero or less would keep k * step below A and the loop would not end.
                if (step > 0 && std::isfinite(step)) {
                    // Starts at 1 and stops before A because the end ticks are already drawn. With
                    // A = 50 and step = 20, the inner ticks stand at 40% and 80% of the line.
                    for (int k = 1; k * step < A; ++k) {
                        const QPointF q = l.p1() + d * (k * step / A);
                        painter->drawLine(q - 3 * o, q);
                    }
                }
            } else {
                for (const QPointF& p : {l.p1(), l.p2()})
                    painter->drawLine(p - o, p + o);
            }
        }
    }

    if (this->isSelected()) {
        // Half the side used in handle_at, so the drawn circle just fits inside the square that
        // reacts to the mouse.
        const double r = std::max<double>(w, HANDLE_SIZE) / *s / 2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 120, 215));
        for (const Handle& handle : handles())
            painter->drawEllipse(handle.pos, r, r);
    }
}

template <class Base> void AnnotationMixin<Base>::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    this->setCursor(handle_at(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Base::hoverMoveEvent(event);
}

template <class Base> void AnnotationMixin<Base>::hoverLeaveEvent(QGraphicsSceneHoverEvent* event) {
    this->setCursor(Qt::ArrowCursor);
    Base::hoverLeaveEvent(event);
}

// Keeps the geometry from before the drag. It is the old value for undo, and for lines and
// polygons also the base from which resizeTo computes each step.
template <class Base> void AnnotationMixin<Base>::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    m_press = std::make_unique<Press>();
    m_press->handle = handle_at(event->pos());
    if constexpr (IsLine) {
        m_press->line = this->line();
    } else if constexpr (std::is_same_v<Base, QGraphicsPolygonItem>) {
        m_press->polygon = this->polygon();
        m_press->rect = m_press->polygon.boundingRect();
    } else {
        m_press->rect = this->rect();
    }
    Base::mousePressEvent(event);
}

// Applies one drag step in item coordinates. Needs m_press to be set. Shift snaps a line to 45
// degree directions and makes other shapes' boxes square.
template <class Base>
void AnnotationMixin<Base>::resizeTo(const char* handle, const QPointF& pos, bool shift) {
    if constexpr (IsLine) {
        const bool movesStart = named(handle, "p1");
        const QPointF fixed = movesStart ? m_press->line.p2() : m_press->line.p1();
        QPointF moved = pos;
        if (shift) {
            const QPointF v = pos - fixed;
            const double len = std::hypot(v.x(), v.y());
            const double a = std::atan2(-v.y(), v.x()) * 180.0 / std::numbers::pi;
            // Rounds the direction to a multiple of 45 degrees and keeps the length. With pos at
            // (10,-8) from the fixed end, the angle is about 38.7 and becomes 45, so the end lands
            // near (9.06,-9.06).
            const double snapped = std::nearbyint(a / 45.0) * 45.0 * std::numbers::pi / 180.0;
            moved = fixed + len * QPointF(std::cos(snapped), -std::sin(snapped));
        }
        this->setLine(movesStart ? QLineF(moved, fixed) : QLineF(fixed, moved));
    } else if constexpr (std::is_same_v<Base, QGraphicsPolygonItem>) {
        QRectF r = move_corner(m_press->rect, handle, pos);
        if (shift)
            r = square_keeping_opposite(r, handle);
        const QRectF& B = m_press->rect;
        // A polygon with no width or height cannot be scaled by ratio, since the division below
        // would be by zero; it stays as it is.
        if (B.width() == 0 || B.height() == 0)
            return;
        QPolygonF p;
        // Maps the vertices as they were at the press, not the current ones, from the old box to
        // the new one. Rounding does not build up, and a polygon squeezed flat during the drag can
        // open again.
        for (const QPointF& v : m_press->polygon)
            p << QPointF(r.left() + (v.x() - B.left()) * r.width() / B.width(),
                         r.top() + (v.y() - B.top()) * r.height() / B.height());
        this->setPolygon(p);
    } else {
        QRectF r = move_corner(this->rect(), handle, pos);
        if (shift)
            r = square_keeping_opposite(r, handle);
        this->setRect(r);
    }
}

template <class Base> void AnnotationMixin<Base>::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    // Without a grabbed handle Qt moves the item. With one, the base class is not called,
    // otherwise the item would move while being resized.
    if (!m_press || !m_press->handle) {
        Base::mouseMoveEvent(event);
        return;
    }
    resizeTo(m_press->handle, event->pos(), event->modifiers().testFlag(Qt::ShiftModifier));
    refresh_label();
    event->accept();
}

// Records the finished resize. Needs m_press, and does nothing without a manager and undo stack.
// Unchanged geometry pushes nothing, so a mere click on a handle leaves no undo step. The stack
// takes ownership of the command and runs its redo at once.
template <class Base> void AnnotationMixin<Base>::pushResize() {
    if (!manager || !manager->undo_stack)
        return;
    using Self = AnnotationMixin<Base>;
    if constexpr (IsLine) {
        if (this->line() == m_press->line)
            return;
        manager->undo_stack->push(new PropertyChangeCommand(
            this, QStringLiteral("line"), m_press->line, this->line(),
            [](QGraphicsItem* i, const QVariant& v) {
                static_cast<Self*>(i)->setLine(v.toLineF());
            },
            QStringLiteral("Resize")));
    } else if constexpr (std::is_same_v<Base, QGraphicsPolygonItem>) {
        if (this->polygon() == m_press->polygon)
            return;
        manager->undo_stack->push(new PropertyChangeCommand(
            this, QStringLiteral("polygon"), QVariant::fromValue(m_press->polygon),
            QVariant::fromValue(this->polygon()),
            [](QGraphicsItem* i, const QVariant& v) {
                static_cast<Self*>(i)->setPolygon(v.value<QPolygonF>());
            },
            QStringLiteral("Resize")));
    } else {
        if (this->rect() == m_press->rect)
            return;
        manager->undo_stack->push(new PropertyChangeCommand(
            this, QStringLiteral("rect"), m_press->rect, this->rect(),
            [](QGraphicsItem* i, const QVariant& v) {
                static_cast<Self*>(i)->setRect(v.toRectF());
            },
            QStringLiteral("Resize")));
    }
}

template <class Base>
void AnnotationMixin<Base>::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    // Must come before the reset, because pushResize reads the old geometry from m_press.
    if (m_press && m_press->handle)
        pushResize();
    m_press.reset();
    Base::mouseReleaseEvent(event);
}

// Passes on changes after they have taken effect. Selection and visibility affect only the look,
// while position and transform count as a shape change; a new position also refreshes the label.
// Qt reports position and transform here only for items with the ItemSendsGeometryChanges flag.
template <class Base>
QVariant AnnotationMixin<Base>::itemChange(QGraphicsItem::GraphicsItemChange change,
                                           const QVariant& value) {
    if (change == QGraphicsItem::ItemPositionHasChanged)
        refresh_label();
    if (change == QGraphicsItem::ItemSelectedHasChanged ||
        change == QGraphicsItem::ItemVisibleHasChanged)
        CanvasScene::shape_look_changed(this);
    if (change == QGraphicsItem::ItemPositionHasChanged ||
        change == QGraphicsItem::ItemTransformHasChanged)
        CanvasScene::shape_changed(this);
    return Base::itemChange(change, value);
}

// The member templates are defined in this source file, so other sources can link only against the
// bases instantiated here. A further base needs its own line, and its own branch in type(), which
// otherwise reports a polygon.
template class AnnotationMixin<QGraphicsRectItem>;
template class AnnotationMixin<QGraphicsEllipseItem>;
template class AnnotationMixin<QGraphicsLineItem>;
template class AnnotationMixin<QGraphicsPolygonItem>;
