// The drawing tools of the annotation manager: what a press, move and release
// on the canvas do in each mode.
#include "AnnotationManager.h"

#include "DiameterCircleItem.h"
#include "ItemCommand.h"
#include "MaskItem.h"
#include "MeasureEllipseItem.h"
#include "MeasureLineItem.h"
#include "MeasurePathItem.h"
#include "MeasurePolygonItem.h"
#include "MeasureRectItem.h"
#include "MeasurementText.h"
#include "PointMarkerItem.h"
#include "RotateDialog.h"
#include "UnitDialog.h"
#include "annotation/core/EdgeWidth.h"
#include "common/I18n.h"
#include "common/UserPreferences.h"
#include "dialogs/BusyWork.h"
#include "dialogs/Dialogs.h"
#include "viewer/CanvasScene.h"
#include "viewer/ImageViewer.h"
#include "viewer/OverlayItems.h"
#include "viewer/TileImageItem.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QUndoStack>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

// snap_to_edges on a layer as shown. Through a pending turn only the part
// around the line is turned; the search reaches far less than the margin.
std::optional<EdgeWidth> snapOnLayer(const plyscope::TurnedImage& layer, QPointF a, QPointF b) {
    // With no turn pending the stored image already has the coordinates of the line, so no cut-out
    // or shifting is needed.
    if (!layer.pending())
        return snap_to_edges(layer.stored(), a, b);
    constexpr int kMargin = 64;
    const QRectF span = QRectF(a, b).normalized();
    // The last + 1 makes up for rounding the corner down. A line from x = 100.5 to 180.2 has floor
    // 100 and a width rounded up to 80; without the extra column the box, margins aside, would end
    // at 180 and miss the line's end. With margins it covers columns 36 to 244.
    const cv::Rect box(cvFloor(span.left()) - kMargin, cvFloor(span.top()) - kMargin,
                       cvCeil(span.width()) + 2 * kMargin + 1,
                       cvCeil(span.height()) + 2 * kMargin + 1);
    const cv::Rect part = box & cv::Rect(cv::Point(), layer.size());
    // A line lying wholly off the layer, margin included, is answered like one that found no
    // edges.
    if (part.empty())
        return std::nullopt;
    // The cut-out counts from its own corner, so the ends are shifted in and the result shifted
    // back: with part.x = 36, x = 100.5 is searched as 64.5.
    const QPointF offset(part.x, part.y);
    std::optional<EdgeWidth> snapped = snap_to_edges(layer.region(part), a - offset, b - offset);
    if (snapped) {
        snapped->a += offset;
        snapped->b += offset;
    }
    return snapped;
}

// These tools share the same dragging in mouse_move(); finish_line() is where they part.
bool isLineMode(int mode) {
    return mode == AnnotationManager::MODE_LINE || mode == AnnotationManager::MODE_CALIBRATION ||
           mode == AnnotationManager::MODE_ROTATE;
}

} // namespace

QPointF AnnotationManager::scenePos(QMouseEvent* event) const {
    // The position is rounded to a whole view pixel before mapping, so the precision of a press
    // depends on the zoom: at scale 0.5 one step is two scene units.
    return viewer->view->mapToScene(event->position().toPoint());
}

void AnnotationManager::discard(QGraphicsItem* item) {
    if (!item)
        return;
    // Taken off the canvas first, label included, whether or not it is destroyed next.
    deleteitem(item);
    // An item some command still refers to must survive, as undo or redo may need it; the last
    // ItemRef destroys it. Anything else is deleted here, so callers have to drop their pointer
    // after the call.
    auto* counted = dynamic_cast<CommandReferenced*>(item);
    if (!counted || counted->command_refs == 0)
        delete item;
}

void AnnotationManager::remove_markers() {
    for (PointMarkerItem* marker : std::as_const(point_list))
        discard(marker);
    // The markers may be destroyed by now, so the list must not keep their pointers.
    point_list.clear();
}

PointMarkerItem* AnnotationManager::add_point_marker(const QPointF& pos) {
    auto* marker = new PointMarkerItem(pos);
    // Without a scene the marker is still returned; remove_markers() disposes of it once the
    // caller has put it in point_list.
    if (scene())
        scene()->addItem(marker);
    return marker;
}

QGraphicsItem* AnnotationManager::push_new(QGraphicsItem* item, const QString& prefix) {
    // The name uses the counter before it goes up: at 4 a rectangle becomes "RECT 4" and the next
    // new item gets 5.
    if (AnnotationData* data = annotation_data(item))
        data->name = prefix + QString::number(itemcount);
    // Style and flags come before the push, because QUndoStack::push() runs the command's redo()
    // at once. The flags set here leave the item neither selectable nor movable while its drawing
    // tool is on.
    apply_style(item);
    make_selectable(item);
    if (undo_stack)
        undo_stack->push(new AddItemCommand(this, item));
    else
        CanvasScene::add_annotation_to(scene(), item);
    ++itemcount;
    return item;
}

void AnnotationManager::set_mode(int new_mode) {
    mode = new_mode;
    points.clear();
    // Only forgotten, not discarded: a shape dragged with this pointer already has its own step
    // from push_new() and stays on the canvas.
    temp_item = nullptr;
    if (scene())
        scene()->clearSelection();

    const bool interactive = mode == MODE_NONE || mode == MODE_OVERLAY;
    if (scene()) {
        for (QGraphicsItem* item : scene()->items()) {
            // Whatever has no annotation fields, such as layer images, masks and markers, keeps
            // its flags.
            if (item == viewer->pixmap_item || !annotation_data(item))
                continue;
            item->setFlag(QGraphicsItem::ItemIsSelectable, interactive);
            item->setFlag(QGraphicsItem::ItemIsMovable, interactive);
        }
    }

    remove_markers();
    if (preview_item) {
        // The pointer is cleared straight after, since discard() may have destroyed the item.
        discard(preview_item);
        preview_item = nullptr;
    }
    text.clear();

    viewer->view->viewport()->setCursor(mode == MODE_NONE ? Qt::ArrowCursor : Qt::CrossCursor);

    // Entering the overlay mode shows the blend of two layers; leaving it
    // drops the markers and shows the layer and its items again.
    if (mode == MODE_OVERLAY) {
        viewer->mode = ImageViewer::MODE_OVERLAY;
        viewer->save_overlay_state();
        viewer->update_overlay_display();
    } else {
        // This branch runs on each switch to a tool other than overlay, even if overlay mode was
        // not on before.
        viewer->mode = mode == MODE_NONE ? ImageViewer::MODE_NORMAL : ImageViewer::MODE_MEASURE;
        clean_overlay_item();
        viewer->restore_overlay_state();
    }
}

void AnnotationManager::place_overlay_marker(const QPointF& pos) {
    OverlayState& state = viewer->overlay;
    // A fifth press changes nothing; the four markers stay until they are cleaned up.
    if (state.points.size() >= 4 || !scene())
        return;
    // Places alternate: the first and third marker are reference points, the second and fourth the
    // corrections belonging to them.
    const bool reference = state.points.size() % 2 == 0;
    auto* marker = new OverlayMarker(pos, reference ? QColor(0, 255, 0) : QColor(255, 0, 0));
    // The callback holds a bare `this`, so a marker must not outlive the manager while it can
    // still be dragged.
    marker->moved = [this] { marker_overlay_moved(); };
    scene()->addItem(marker);
    state.points.append(marker);
    state.estimate.reset(); // the markers rule again
    update_overlay_lines();
}

void AnnotationManager::update_overlay_lines() {
    OverlayState& state = viewer->overlay;
    // The list is emptied before its lines are deleted, so it does not hold a dangling pointer in
    // the meantime.
    qDeleteAll(std::exchange(state.lines, {})); // each leaves the scene as it goes
    if (!scene())
        return;
    const auto join = [&](int a, int b, const QColor& colour) {
        auto* line = new OverlayLine(state.points[a], state.points[b], colour);
        scene()->addItem(line);
        state.lines.append(line);
    };
    // Indices count from 0, so join(0, 2) links markers 1 and 3. Three markers give one line, four
    // give two.
    if (state.points.size() >= 3)
        join(0, 2, QColor(0, 255, 0));
    if (state.points.size() >= 4)
        join(1, 3, QColor(255, 0, 0));
}

void AnnotationManager::marker_overlay_moved() {
    viewer->overlay.estimate.reset(); // the markers rule again
    // The lines keep referring to the same markers, so new positions are enough and nothing is
    // rebuilt.
    for (OverlayLine* line : std::as_const(viewer->overlay.lines))
        line->update_position();
}

void AnnotationManager::clean_overlay_item() {
    viewer->remove_overlay_items();
}

QPointF AnnotationManager::snapped_end(const QPointF& pos, bool shift) const {
    // Without Shift, or before a start point is set, the end stays where the pointer is.
    if (!shift || !start_pos)
        return pos;
    const QPointF d = pos - *start_pos;
    const double length = std::hypot(d.x(), d.y());
    const double a = std::atan2(d.y(), d.x()) * 180.0 / std::numbers::pi;
    // Halves go to the even multiple of 45 degrees.
    const double snapped = std::nearbyint(a / 45.0) * 45.0 * std::numbers::pi / 180.0;
    // Only the direction is snapped, the length is kept. From (0, 0) to (3, 4) the length is 5 and
    // the angle about 53 degrees, which rounds to 45, so the end becomes about (3.54, 3.54).
    return *start_pos + length * QPointF(std::cos(snapped), std::sin(snapped));
}

QRectF AnnotationManager::dragged_rect(const QPointF& pos, bool shift) const {
    // With no start point the rectangle begins and ends at `pos` and so has no size.
    const QPointF start = start_pos.value_or(pos);
    // The square needs both the tool and the kind of item being dragged to agree; otherwise Shift
    // is ignored.
    const bool square =
        shift && ((mode == MODE_RECT && dynamic_cast<MeasureRectItem*>(temp_item)) ||
                  ((mode == MODE_CIRCLE || mode == MODE_DIAMETER) &&
                   (dynamic_cast<MeasureEllipseItem*>(temp_item) ||
                    dynamic_cast<DiameterCircleItem*>(temp_item))));
    if (!square)
        return QRectF(start, pos).normalized();
    const double dx = pos.x() - start.x();
    const double dy = pos.y() - start.y();
    // The longer side rules and the start stays a corner. From (10, 10) to (4, 30) the differences
    // are -6 and 20, so the side is 20 and the square spans x from -10 to 10 and y from 10 to 30.
    const double side = std::max(std::abs(dx), std::abs(dy));
    return QRectF(start.x(), start.y(), dx < 0 ? -side : side, dy < 0 ? -side : side).normalized();
}

QRectF AnnotationManager::compute_circle(const QPointF& a, const QPointF& b, const QPointF& c) {
    const double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y(), x3 = c.x(), y3 = c.y();
    // The centre is equally far from all three points, which gives two linear equations, solved
    // here by determinants. For (0, 0), (2, 0) and (0, 2), bc is -2, cd is 0 and det is 4, so the
    // centre is (1, 1) and the radius about 1.41.
    const double t = x2 * x2 + y2 * y2;
    const double bc = (x1 * x1 + y1 * y1 - t) / 2;
    const double cd = (t - x3 * x3 - y3 * y3) / 2;
    const double det = (x1 - x2) * (y2 - y3) - (x2 - x3) * (y1 - y2);
    // The determinant is twice the signed area of the triangle. It also vanishes when two points
    // coincide, and dividing by it would then give no usable centre.
    if (std::abs(det) < 1e-6)
        return QRectF(0, 0, 0, 0);
    const double cx = (bc * (y2 - y3) - cd * (y1 - y2)) / det;
    const double cy = ((x1 - x2) * cd - (x2 - x3) * bc) / det;
    const double r = std::hypot(x1 - cx, y1 - cy);
    return QRectF(cx - r, cy - r, 2 * r, 2 * r);
}

void AnnotationManager::mouse_press(QMouseEvent* event) {
    const QPointF pos = scenePos(event);
    // Set anew on each press, so that the view draws its selection band only with the select tool
    // and not while a shape is being drawn.
    viewer->view->setDragMode(mode == MODE_NONE ? QGraphicsView::RubberBandDrag
                                                : QGraphicsView::NoDrag);
    // Comes before the button check, so that any press starts a fresh record, and before the view
    // handles the press, while the items are still where they were. mouse_release() likewise ends
    // the move for any button.
    if (mode == MODE_NONE)
        begin_move(event);
    if (event->button() != Qt::LeftButton)
        return;

    switch (mode) {
    case MODE_LINE:
        start_pos = pos;
        // The line joins the history at the press, with no length yet; mouse_move() then reshapes
        // this same object, so the whole drag is a single undo step.
        preview_item = push_new(new MeasureLineItem(QLineF(pos, pos), QStringLiteral("line")),
                                QStringLiteral("LINE "));
        break;
    case MODE_CALIBRATION:
    case MODE_ROTATE: {
        start_pos = pos;
        // These lines are only a measuring aid: they bypass push_new(), so they get no undo step,
        // name or number, and finish_line() discards them.
        auto* line = new MeasureLineItem(QLineF(pos, pos));
        apply_style(line);
        make_selectable(line);
        if (scene())
            scene()->addItem(line);
        preview_item = line;
        break;
    }
    case MODE_RECT:
        start_pos = pos;
        // Starts with no size and is held in temp_item, through which set_temp_rect() resizes it
        // until the release.
        temp_item =
            push_new(new MeasureRectItem(QRectF(pos, QSizeF(0, 0))), QStringLiteral("RECT "));
        break;
    case MODE_CIRCLE:
        start_pos = pos;
        temp_item =
            push_new(new MeasureEllipseItem(QRectF(pos, QSizeF(0, 0))), QStringLiteral("CIRCLE "));
        break;
    case MODE_DIAMETER:
        start_pos = pos;
        temp_item = push_new(new DiameterCircleItem(QRectF(pos, QSizeF(0, 0))),
                             QStringLiteral("DIAMETER "));
        break;
    case MODE_FREEHAND: {
        auto* path = new MeasurePathItem();
        // The path starts with the pressed point and grows by one point per mouse move.
        path->set_points({pos});
        preview_item = push_new(path, QStringLiteral("FREEHAND "));
        break;
    }
    case MODE_LABEL: {
        bool ok = false;
        const QString entered = dialogs().getText(viewer->view->window(), QStringLiteral("Label"),
                                                  QStringLiteral("Text"), QString(), &ok);
        // `ok` tells a cancelled dialog from an empty text. Cancelling leaves the counter and the
        // history untouched.
        if (!ok)
            break;
        auto* label = new MeasurementText(entered, text_pen.color(), text_bgcolor, text_pen.width(),
                                          anchor_text);
        label->is_free_label = true;
        label->setPos(pos);
        label->name = QStringLiteral("LABEL ") + QString::number(itemcount);
        if (undo_stack)
            undo_stack->push(new AddItemCommand(this, label));
        label->SyncLayer = SyncLayer;
        ++itemcount;
        break;
    }
    case MODE_POLYGON:
        points.append(pos);
        point_list.append(add_point_marker(pos));
        // From the second point on the preview is built anew on each press and the previous one
        // discarded; discard() accepts the null pointer of the first time. The preview is not in
        // the history, finish_polygon() pushes a separate item.
        if (points.size() >= 2) {
            discard(preview_item);
            auto* polygon = new MeasurePolygonItem(QPolygonF(points));
            apply_style(polygon);
            if (scene())
                scene()->addItem(polygon);
            // Set by hand because make_selectable(), which otherwise does it, is not called for a
            // preview.
            polygon->manager = this;
            update_measurement_label(polygon);
            preview_item = polygon;
        }
        break;
    case MODE_3POINT_CIRCLE:
        points.append(pos);
        // The third press gets no marker: that point follows the pointer until the button is
        // released.
        if (points.size() < 3)
            point_list.append(add_point_marker(pos));
        break;
    case MODE_MASK:
        fill_at(pos);
        break;
    case MODE_OVERLAY:
        // Until all four markers are placed every press places the next one
        // (a correction point may sit right beside its reference point);
        // after that a press on a marker drags it.
        place_overlay_marker(pos);
        break;
    default:
        break;
    }
}

void AnnotationManager::mouse_move(QMouseEvent* event) {
    const QPointF pos = scenePos(event);
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);

    if (mode == MODE_3POINT_CIRCLE && points.size() == 3) {
        // While the button is held, the third point is replaced rather than added, so the list
        // stays at three. The circle is pushed on the first move and only reshaped on later ones,
        // which keeps it to one undo step.
        points[2] = pos;
        const QRectF circle = compute_circle(points[0], points[1], points[2]);
        if (!preview_item)
            preview_item = push_new(new MeasureEllipseItem(circle), QStringLiteral("CIRCLE "));
        else if (auto* ellipse = dynamic_cast<MeasureEllipseItem*>(preview_item))
            ellipse->setRect(circle);
        update_measurement_label(preview_item);
        return;
    }
    if (mode == MODE_FREEHAND) {
        if (auto* path = dynamic_cast<MeasurePathItem*>(preview_item)) {
            // A local list that hides the member `points`: the path's points are copied out,
            // extended and set again, and the polygon and circle tools' list is not touched.
            QList<QPointF> points = path->get_points();
            points.append(pos);
            path->set_points(points);
        }
    }
    if (isLineMode(mode)) {
        // Without a line in progress or a start point, as when the pointer merely hovers, nothing
        // happens.
        if (auto* line = dynamic_cast<MeasureLineItem*>(preview_item); line && start_pos) {
            line->setLine(QLineF(*start_pos, snapped_end(pos, shift)));
            update_measurement_label(line);
        }
    }
    // Set only by the rectangle, circle and diameter tools, so no check of the mode is needed.
    if (temp_item)
        set_temp_rect(dragged_rect(pos, shift));
}

void AnnotationManager::set_temp_rect(const QRectF& r) {
    // The caller makes sure that temp_item is set. Each class is tried by itself, and the label is
    // then measured again from the new shape.
    if (auto* rect = dynamic_cast<MeasureRectItem*>(temp_item))
        rect->setRect(r);
    else if (auto* ellipse = dynamic_cast<MeasureEllipseItem*>(temp_item))
        ellipse->setRect(r);
    else if (auto* diameter = dynamic_cast<DiameterCircleItem*>(temp_item))
        diameter->setRect(r);
    update_measurement_label(temp_item);
}

void AnnotationManager::finish_line(const QPointF& end) {
    auto* line = dynamic_cast<MeasureLineItem*>(preview_item);
    if (!line || !start_pos)
        return;
    const QPointF d = end - *start_pos;
    if (mode == MODE_CALIBRATION) {
        // The bar counts in whole pixels: one of 199.6 is taken as 200, and a given length of 50
        // then makes 0.25 units per pixel. A bar that rounds to 0 is refused below, as it would be
        // divided by.
        const double bar = std::nearbyint(std::hypot(d.x(), d.y()));
        UnitDialog dialog(initarg, viewer->view->window());
        bool accepted = false;
        if (dialogs().execDialog(&dialog) == QDialog::Accepted && bar > 0) {
            const auto [chosenUnit, length] = dialog.get_values();
            unit = chosenUnit;
            PixelCalibration = length / bar;
            accepted = true;
            user_preferences::set_last_unit(unit);
        }
        discard(line);
        // Cleared before the signal, because a listener that switches tools ends up in set_mode(),
        // which would discard the line a second time.
        preview_item = nullptr;
        // Told last: the window switches tools, which resets what is drawn.
        if (accepted)
            emit calibrated(PixelCalibration, unit);
    } else if (mode == MODE_ROTATE) {
        RotateDialog dialog(initarg, d.x(), d.y(), viewer->view->window());
        const bool accepted = dialogs().execDialog(&dialog) == QDialog::Accepted;
        // Cancelling keeps the angle accepted last.
        if (accepted)
            Rotate_angle_deg = dialog.Rotateangle;
        discard(line);
        preview_item = nullptr;
        if (accepted)
            emit levelled(Rotate_angle_deg);
    } else {
        line->setLine(QLineF(*start_pos, end));
        if (snap_to_edges && viewer->pixmap_item) {
            // The search and the stored snap use scene coordinates, while setLine() takes the
            // item's own; hence the mapping out and back.
            const QLineF drawn(line->mapToScene(line->line().p1()),
                               line->mapToScene(line->line().p2()));
            if (const std::optional<EdgeWidth> snapped =
                    snapOnLayer(viewer->pixmap_item->img, drawn.p1(), drawn.p2())) {
                line->setLine(
                    QLineF(line->mapFromScene(snapped->a), line->mapFromScene(snapped->b)));
                // Has to be stored before the label is refreshed below: update_measurement_label()
                // compares the line with it to decide whether the uncertainty is told.
                if (AnnotationData* data = annotation_data(line))
                    data->set_edge_snap(
                        AnnotationData::EdgeSnap{QLineF(snapped->a, snapped->b), snapped->sigma});
            } else {
                emit edgesNotFound();
            }
        }
        update_measurement_label(line);
        // The pointer is let go but the line stays, as it already has its undo step from the
        // press.
        preview_item = nullptr;
    }
}

void AnnotationManager::mouse_release(QMouseEvent* event) {
    // A calibration or levelling told below may switch tools: this release
    // still belongs to the tool it was made in.
    const int released_in = mode;
    const QPointF pos = scenePos(event);
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);

    if (event->button() == Qt::LeftButton) {
        // The shape takes the release position, which may differ from that of the last move,
        // before the pointer to it is dropped.
        if (temp_item)
            set_temp_rect(dragged_rect(pos, shift));
        temp_item = nullptr;

        if (mode == MODE_3POINT_CIRCLE && points.size() == 3) {
            const QRectF circle = compute_circle(points[0], points[1], points[2]);
            // A preview exists if the pointer moved after the third press. A click without any
            // move has none, and the circle is pushed only now.
            if (auto* ellipse = dynamic_cast<MeasureEllipseItem*>(preview_item))
                ellipse->setRect(circle);
            else
                preview_item = push_new(new MeasureEllipseItem(circle), QStringLiteral("CIRCLE "));
            update_measurement_label(preview_item);
            points.clear();
            remove_markers();
            preview_item = nullptr;
        } else if (mode == MODE_FREEHAND) {
            preview_item = nullptr;
        } else if (isLineMode(mode)) {
            finish_line(snapped_end(pos, shift));
        }
    }

    // Example: a listener to `calibrated` switches to the select tool during finish_line(). `mode`
    // is then MODE_NONE although this release ended a calibration, so the mode saved at the start
    // is tested instead.
    if (released_in == MODE_NONE)
        end_move();
}

void AnnotationManager::begin_move(QMouseEvent* event) {
    // Drops what an earlier press may have left, such as one whose release did not arrive here.
    move_record.clear();
    if (!scene())
        return;
    // The item the press reaches, found as the view finds it: labels and
    // other items that take no press let it through to the shape below.
    QGraphicsItem* top = nullptr;
    // The view lists the items under the point topmost first, so the first one that fits is the
    // one the press reaches.
    for (QGraphicsItem* item : viewer->view->items(event->position().toPoint()))
        if (item->isVisible() && (item->acceptedMouseButtons() & Qt::LeftButton) &&
            (item->flags() & (QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable))) {
            top = item;
            break;
        }
    if (!top)
        return;
    // Pressing a selected item drags the whole selection, pressing an unselected one drags that
    // item alone.
    const QList<QGraphicsItem*> moving =
        top->isSelected() ? scene()->selectedItems() : QList<QGraphicsItem*>{top};
    for (QGraphicsItem* item : moving)
        if (item->flags().testFlag(QGraphicsItem::ItemIsSelectable))
            move_record.insert(item, item->pos());
}

void AnnotationManager::end_move() {
    for (auto it = move_record.cbegin(); it != move_record.cend(); ++it) {
        QGraphicsItem* item = it.key();
        // A plain click moves nothing and so leaves no step in the history.
        if (item->pos() == it.value() || !undo_stack)
            continue;
        // One step per moved item. The push runs redo() at once, which sets the position the item
        // already has.
        undo_stack->push(new PropertyChangeCommand(
            item, QStringLiteral("pos"), it.value(), item->pos(),
            [](QGraphicsItem* i, const QVariant& v) { i->setPos(v.toPointF()); },
            QStringLiteral("Move")));
    }
    move_record.clear();
}

void AnnotationManager::finish_polygon() {
    // Too few points leave everything as it is, so drawing can go on.
    if (points.size() < 3)
        return;
    // The final polygon copies the points, so it has to be made before they are cleared. It is a
    // new item with a name and an undo step; the preview is dropped below.
    push_new(new MeasurePolygonItem(QPolygonF(points)), QStringLiteral("POLYGON "));
    points.clear();
    discard(preview_item);
    preview_item = nullptr;
    remove_markers();
}

void AnnotationManager::cancel_drawing() {
    QGraphicsItem* drawn = temp_item ? temp_item : preview_item;
    const AddItemCommand* step = nullptr;
    if (drawn && undo_stack && undo_stack->index() > 0) {
        // index() counts the steps in effect, so the one before it is what undo() would take back.
        // It is used only if it added this very shape; otherwise undoing would revert some
        // unrelated edit.
        step = dynamic_cast<const AddItemCommand*>(undo_stack->command(undo_stack->index() - 1));
        if (step && step->item() != drawn)
            step = nullptr;
    }
    if (step) {
        // The stack hands out its steps as const; this one is ours to withdraw.
        const_cast<AddItemCommand*>(step)->withdraw_on_undo();
        // The step has to be marked for withdrawal before this call. Afterwards both `step` and
        // `drawn` may be gone and must not be used.
        undo_stack->undo();
        // Gives the number back: after a cancelled "RECT 4" the next new item is numbered 4 again.
        --itemcount;
    } else if (drawn) {
        discard(drawn); // a polygon preview or a calibration or levelling line
    }
    temp_item = nullptr;
    preview_item = nullptr;
    start_pos.reset();
    points.clear();
    remove_markers();
}

void AnnotationManager::fill_at(const QPointF& pos) {
    if (!viewer->pixmap_item)
        return;
    // The mask is made on the first fill and tied to the mask layer active at that time; later
    // fills add to the same item.
    if (!mask_item) {
        mask_item = new MaskItem(viewer->shown_blur(), viewer->mask_item);
        mask_item->layout_name = MaskLayer;
        mask_item->base_img_name = MaskLayer_img;
        if (scene())
            scene()->addItem(mask_item);
    }
    mask_item->threshold = mask_Threshold;

    const int x = static_cast<int>(pos.x()), y = static_cast<int>(pos.y());
    // The limits are those of the mask item, which is why it has to exist before this test.
    if (x < 0 || y < 0 || x >= mask_item->w || y >= mask_item->h)
        return; // outside the image: nothing recorded
    QWidget* viewport = viewer->view->viewport();
    viewport->setCursor(Qt::WaitCursor);
    const QColor c = pen.color();
    // The region of a large layer may take seconds to grow: beside the window.
    MaskItem::Fill fill;
    run_beside(viewport->window(), i18n::t(QStringLiteral("FillingRegion")), [&] {
        // The pen's colour is handed over blue first, the usual channel order of OpenCV images.
        fill = mask_item->grow(x, y, cv::Vec3b(uchar(c.blue()), uchar(c.green()), uchar(c.red())));
    });
    // Recorded only after the growing has ended, and before the push below, which moves `fill`
    // away; it must not be read after that.
    mask_item->record(fill);
    viewport->setCursor(Qt::CrossCursor);
    if (undo_stack)
        undo_stack->push(new MaskRoiCommand(mask_item, std::move(fill), mask_files));

    // Read after the fill was recorded and pushed, so that the viewer and the layer's entry in
    // mask_list both hold the new region.
    viewer->mask_item = mask_item->get_final_mask();
    if (mask_layout_index >= 0 && mask_layout_index < viewer->layerCount())
        viewer->mask_list[static_cast<size_t>(mask_layout_index)] = mask_item->get_final_mask();
    mask_item->setVisible(mask_visible);
    if (mask_top)
        mask_item->setZValue(1000);
}

void AnnotationManager::update_mask_layout(QGraphicsItem* item) {
    auto* mask = dynamic_cast<MaskItem*>(item);
    if (!mask)
        return;
    // Items from make_selectable() lie at 100, so a mask is either above them all at 1000 or below
    // them at -500.
    mask->setZValue(mask_top ? 1000 : -500);
    // The mask of the active layer becomes the one fill_at() works on. Masks of other layers are
    // hidden whatever mask_visible says.
    if (mask->layout_name == MaskLayer)
        mask_item = mask;
    mask->setVisible(mask->layout_name == MaskLayer && mask_visible);
}
