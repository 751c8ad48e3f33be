/*
 * Draws, hit-tests and edits an ellipse held as a rectangle and an angle, from which both diameter
 * ends are worked out whenever they are needed. Mouse drags and their undo steps go through
 * setRect() or update_angle_from_pos(), which refresh the measurement label by way of
 * geometry_changed(). A press on a selected item chooses between turning, resizing and the base
 * class's handling; moves then apply the change live, and the release records the whole drag as
 * one undo step. Handle sizes are divided by the view scale, so bounds, hit tests and painting
 * have to keep to the same size rule.
 */
#include "DiameterCircleItem.h"

#include "AnnotationManager.h"
#include "AnnotationMixin.h"
#include "ItemCommand.h"
#include "viewer/CanvasScene.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>
#include <cmath>

DiameterCircleItem::DiameterCircleItem(const QRectF& r, double a)
    : rect(r), angle(a), Pen(Qt::red, 2) {
    setAcceptHoverEvents(true);
}

// Falls back to 1.0 without a view scale, so that hit tests still get a finite handle size;
// paint() asks view_scale() itself and draws nothing in that case.
double DiameterCircleItem::scale() const {
    return view_scale(this).value_or(1.0);
}

void DiameterCircleItem::geometry_changed() {
    prepareGeometryChange();
    update();
    if (manager)
        manager->update_measurement_label(this, 0, 1, QStringLiteral("All"));
}

void DiameterCircleItem::setRect(const QRectF& r) {
    rect = r;
    geometry_changed();
}

// The width also sets the handle size once it exceeds HANDLE_SIZE: a pen of width 10 gives handles
// of 10 instead of 6.
void DiameterCircleItem::setPen(const QPen& pen) {
    prepareGeometryChange(); // the margin follows the width
    Pen = pen;
    update();
    CanvasScene::shape_changed(this);
    if (manager)
        manager->update_measurement_label(this, 0, 1, QStringLiteral("All"));
}

// The angle is the ellipse's parameter, which matches the visible direction on a circle but in
// general not on an ellipse. For a 200 by 100 rectangle at the origin and an angle of pi/4, d is
// (70.7, 35.4), so the ends are (170.7, 85.4) and (29.3, 14.6).
std::pair<QPointF, QPointF> DiameterCircleItem::diameter_points() const {
    const QPointF c = rect.center();
    const double a = rect.width() / 2;
    const double b = rect.height() / 2;
    const QPointF d(a * std::cos(angle), b * std::sin(angle));
    return {c + d, c - d};
}

void DiameterCircleItem::update_angle_from_pos(const QPointF& point) {
    const double a = rect.width() / 2;
    const double b = rect.height() / 2;
    if (a == 0 || b == 0)
        return;
    const QPointF d = point - rect.center();
    // Dividing by the half axes undoes the stretch of diameter_points(). In a 200 by 100 rectangle
    // at the origin, the point (200, 100) gives atan2(1, 1) = pi/4, so p1 lands on the outline at
    // (170.7, 85.4), not at the point itself.
    angle = std::atan2(d.y() / b, d.x() / a);
    geometry_changed();
}

QList<QPointF> DiameterCircleItem::get_points() const {
    const auto [p1, p2] = diameter_points();
    return {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft(), p1, p2};
}

// Expects the order of get_points(). p2 is not read, being p1 mirrored through the centre, and a
// list of four points keeps the old angle. The rectangle has to be set first, because the angle is
// measured from its centre and half axes.
void DiameterCircleItem::set_points(const QList<QPointF>& points) {
    if (points.size() < 4)
        return;
    rect = QPolygonF(points.mid(0, 4)).boundingRect();
    if (points.size() >= 5)
        update_angle_from_pos(points[4]);
    else
        geometry_changed();
}

QRectF DiameterCircleItem::boundingRect() const {
    const auto s = bounds_scale(this);
    if (!s)
        return {};
    // With pen width 2 at scale 2 the margin is 6 / 2 = 3 units, twice the 1.5 units a handle
    // reaches beyond its corner.
    const double m = std::max<double>(Pen.width(), HANDLE_SIZE) / *s;
    return rect.adjusted(-m, -m, m, m);
}

QPainterPath DiameterCircleItem::shape() const {
    const double h = std::max<double>(Pen.width(), HANDLE_SIZE) / scale();
    QPainterPath outline;
    outline.addEllipse(rect);
    const auto [p1, p2] = diameter_points();
    outline.moveTo(p1);
    outline.lineTo(p2);
    // The corners can be dragged whether or not the item is selected.
    QPainterPath corners;
    for (const QPointF& c :
         {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        corners.addRect(QRectF(c.x() - h / 2, c.y() - h / 2, h, h));
    return outline_hit_area(outline, h).united(corners);
}

// Writes `diameter` only on a hit, so the caller sets it beforehand. The names are string
// literals, which lets mousePressEvent() keep the returned pointer for the length of a drag.
const char* DiameterCircleItem::handle_at(const QPointF& pos, bool* diameter) const {
    const double h = std::max<double>(Pen.width(), HANDLE_SIZE) / scale();
    const auto [p1, p2] = diameter_points();
    const std::pair<const char*, QPointF> handles[] = {
        {"p1", p1},
        {"p2", p2},
        {"tl", rect.topLeft()},
        {"tr", rect.topRight()},
        {"bl", rect.bottomLeft()},
        {"br", rect.bottomRight()},
    };
    for (size_t i = 0; i < std::size(handles); ++i) {
        const QPointF c = handles[i].second;
        if (std::abs(pos.x() - c.x()) <= h / 2 && std::abs(pos.y() - c.y()) <= h / 2) {
            // Relies on the two diameter ends standing first in the table.
            if (diameter)
                *diameter = i < 2;
            return handles[i].first;
        }
    }
    return nullptr;
}

void DiameterCircleItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                               QWidget*) {
    const auto s = view_scale(this);
    if (!s || (option && option->exposedRect.isEmpty()))
        return;
    const double hp = std::max<double>(Pen.width(), HANDLE_SIZE);
    const int thin = static_cast<int>(hp / 4);

    QPen outline(Qt::black, thin, Qt::DashLine);
    outline.setCosmetic(true);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(rect);

    const auto [p1, p2] = diameter_points();
    painter->setPen(Pen);
    painter->drawLine(p1, p2);

    if (isSelected()) {
        const double r = hp / *s / 2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 120, 215));
        for (const QPointF& c :
             {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
            painter->drawEllipse(c, r, r);
        // Drawn after the corners, so that where handles overlap the one on top is the one
        // handle_at() finds first.
        QPen ring(Qt::black, thin);
        ring.setCosmetic(true);
        painter->setPen(ring);
        painter->setBrush(QColor(255, 215, 0));
        for (const QPointF& c : {p1, p2})
            painter->drawEllipse(c, r, r);
    }
}

QVariant DiameterCircleItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemPositionHasChanged && manager)
        manager->update_measurement_label(this, 0, 1, QStringLiteral("All"));
    // scene() is null once the item has been taken out, so this repaints only on entering a scene.
    if (change == ItemSceneHasChanged && scene())
        scene()->update();
    if (change == ItemSelectedHasChanged || change == ItemVisibleHasChanged)
        CanvasScene::shape_look_changed(this);
    if (change == ItemPositionHasChanged || change == ItemTransformHasChanged)
        CanvasScene::shape_changed(this);
    return QGraphicsItem::itemChange(change, value);
}

void DiameterCircleItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    setCursor(handle_at(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QGraphicsItem::hoverMoveEvent(event);
}

void DiameterCircleItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event) {
    setCursor(Qt::ArrowCursor);
    QGraphicsItem::hoverLeaveEvent(event);
}

void DiameterCircleItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Handles belong to a circle being edited: a press that merely lands
    // near the end of another circle (while drawing, or on a new circle
    // that sits under the drawing press) must not turn it.
    if (!isSelected() || !flags().testFlag(ItemIsSelectable)) {
        QGraphicsItem::mousePressEvent(event);
        return;
    }
    bool diameter = false;
    const char* handle = handle_at(event->pos(), &diameter);
    if (handle && diameter) {
        m_turning = true;
        // Kept as the undo step's old value: undo passes this point, not a stored angle, to
        // update_angle_from_pos().
        m_pressPoint = event->pos();
        event->accept();
        return;
    }
    if (handle) {
        m_resizeHandle = handle;
        m_pressRect = rect;
        // Accepting without calling the base class keeps this item the mouse grabber while leaving
        // selection and position alone.
        event->accept();
        return;
    }
    QGraphicsItem::mousePressEvent(event);
}

void DiameterCircleItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (m_turning) {
        update_angle_from_pos(event->pos());
        return;
    }
    if (m_resizeHandle) {
        QRectF r = move_corner(rect, m_resizeHandle, event->pos());
        // Shift makes the rectangle square and the ellipse a circle: 80 by 50 becomes 50 by 50,
        // with the opposite corner fixed.
        if (event->modifiers().testFlag(Qt::ShiftModifier))
            r = square_keeping_opposite(r, m_resizeHandle);
        setRect(r);
        return;
    }
    QGraphicsItem::mouseMoveEvent(event);
}

void DiameterCircleItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    // Without a manager or stack the drag still takes effect but leaves no undo step; neither does
    // a press released without a change.
    QUndoStack* stack = manager ? manager->undo_stack : nullptr;
    if (stack && m_turning && event->pos() != m_pressPoint) {
        stack->push(new PropertyChangeCommand(
            this, QStringLiteral("diameter"), m_pressPoint, event->pos(),
            [](QGraphicsItem* i, const QVariant& v) {
                static_cast<DiameterCircleItem*>(i)->update_angle_from_pos(v.toPointF());
            },
            QStringLiteral("angle")));
    } else if (stack && m_resizeHandle && rect.normalized() != m_pressRect.normalized()) {
        // push() runs redo() at once, which sets the rectangle it already has.
        // PropertyChangeCommand::relabel() compares the step's text with "Resize", so the two
        // strings must stay equal.
        stack->push(new PropertyChangeCommand(
            this, QStringLiteral("rect"), m_pressRect, rect,
            [](QGraphicsItem* i, const QVariant& v) {
                static_cast<DiameterCircleItem*>(i)->setRect(v.toRectF());
            },
            QStringLiteral("Resize")));
    }
    m_turning = false;
    m_resizeHandle = nullptr;
    QGraphicsItem::mouseReleaseEvent(event);
}
