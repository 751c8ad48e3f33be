/*
 * Styles annotation items from the manager's current settings, builds them from records and keeps
 * their measurement labels in step with the shapes. A record read from the item decides, property
 * by property, whether the item's own value stays or the current setting replaces it;
 * apply_style() and update_measurement_label() share that choice for labels through
 * resolve_label_style(). The pens, brush, anchor and calibration are state shared by these
 * methods, and add_item() overwrites part of it. Taking an item out leaves a note in label_parked,
 * which restore_item() reads and clears to bring a shown label back.
 */
#include "AnnotationManager.h"

#include "DiameterCircleItem.h"
#include "ItemRecord.h"
#include "MeasureEllipseItem.h"
#include "MeasureLineItem.h"
#include "MeasurePathItem.h"
#include "MeasurePolygonItem.h"
#include "MeasureRectItem.h"
#include "MeasurementText.h"
#include "viewer/CanvasScene.h"
#include "viewer/ImageViewer.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <algorithm>
#include <cmath>

namespace {

// The item's own value wins unless the current setting is asked for or the record has none. With
// own 3 and current 5 the result is 3, or 5 when `takeCurrent` is set or `own` is empty.
template <class T> T pick(const std::optional<T>& own, bool takeCurrent, const T& current) {
    return (takeCurrent || !own) ? current : *own;
}

} // namespace

AnnotationManager::LabelStyle
AnnotationManager::resolve_label_style(const ItemInfo& info, const QString& attr_name) const {
    // "FontSize" takes the size from text_pen and leaves colours and anchor to the record. A name
    // that matches none of the four, such as the "All" that restore_item() passes, keeps whatever
    // the record holds.
    const bool fresh = attr_name.isEmpty();
    const auto takes = [&](const char* name) { return fresh || attr_name == QLatin1String(name); };
    return {pick(info.text_color, takes("bgr_text"), text_pen.color()),
            pick(info.text_bg_color, takes("bgr_text_bg"), text_bgcolor),
            pick(info.text_width, takes("FontSize"), text_pen.width()),
            pick(info.pos, takes("Position"), anchor_text)};
}

AnnotationManager::AnnotationManager(ImageViewer* v, AnnotationTreeView* t, const InitArg& arg,
                                     QObject* parent)
    : QObject(parent), viewer(v), tree(t), initarg(arg), pen(shape_pen(Qt::red, 2)),
      text_pen(Qt::black, 10), text_bgcolor(255, 255, 0), brush(QColor(0, 0, 0, 0)) {}

double AnnotationManager::view_scale() const {
    // m11 is the horizontal scale alone. Without a view the result is 1.0, so get_anchor_pos() can
    // still divide by it.
    return viewer && viewer->view ? viewer->view->transform().m11() : 1.0;
}

QGraphicsScene* AnnotationManager::scene() const {
    return viewer ? viewer->scene : nullptr;
}

// --- the item record ---------------------------------------------------------

ItemInfo AnnotationManager::get_item_info(const QGraphicsItem* item) const {
    return record_of(item, view_scale());
}

ItemStyle AnnotationManager::current_style() const {
    // Passed by position: the order here has to follow ItemStyle's own.
    return {pen.color(),  pen.width(),      brush.color(), text_pen.color(),
            text_bgcolor, text_pen.width(), anchor_text,   area_type,
            SyncLayer,    PixelCalibration, unit,          itemcount};
}

std::pair<QGraphicsItem*, MeasurementText*> AnnotationManager::add_item(const ItemInfo& info,
                                                                        QString* error) {
    // The record's style becomes the current one; the caller restores the
    // panels' afterwards.
    const ItemStyle style = record_style(info, current_style());
    // The settings change before the build is tried, so the caller has to restore them after a
    // failed build too.
    area_type = style.show_label;
    SyncLayer = style.group;
    pen.setColor(style.line_color);
    set_thickness(style.line_width);
    text_pen.setColor(style.text_color);
    text_bgcolor = style.text_bg_color;
    text_pen.setWidth(style.font_size);
    anchor_text = style.anchor;
    // A record without a brush leaves the current fill alone; one with a fully transparent brush
    // switches the fill off.
    if (info.brush) {
        if (style.fill.alpha() == 0)
            set_fill();
        else
            set_fill(style.fill);
    }

    std::unique_ptr<QGraphicsItem> built = build_item(info, style, error);
    if (!built)
        return {nullptr, nullptr};
    // From here the caller holds the item through a plain pointer, as it is in no scene yet.
    QGraphicsItem* item = built.release();
    MeasurementText* label = nullptr;
    // Text records skip both the flags and the label here. The label of a shape is made with
    // controller type 1, which leaves adding it to the scene to the caller.
    if (info.type != QLatin1String("Text")) {
        make_selectable(item, 1);
        if (takes_label(item))
            label = update_measurement_label(item, 1);
    }
    // Counted only after a successful build; a record that gave nothing uses up no number.
    ++itemcount;
    return {item, label};
}

void AnnotationManager::apply_style(QGraphicsItem* item, int texttype, const QString& attr_name) {
    AnnotationData* data = annotation_data(item);
    if (!data)
        return;
    // Read before anything is changed, so that the choices below compare with the item's old look.
    const ItemInfo info = get_item_info(item);
    const bool fresh = attr_name.isEmpty();
    const auto takes = [&](const char* name) { return fresh || attr_name == QLatin1String(name); };

    const LabelStyle style = resolve_label_style(info, attr_name);
    const int width = pick(info.width, takes("LineWeight"), pen.width());
    const QColor lineColor = pick(info.color, takes("bgr") || takes("bgr-Fill"), pen.color());
    // "bgr" recolours the line and leaves a recorded fill as it is, while "bgr-Fill" changes both.
    // When the fill is taken, the current brush only says whether there is one.
    const bool fillTakes = takes("Fill") || takes("bgr-Fill") || !info.brush;
    // A fill always uses the line colour.
    const QColor fillColor = fillTakes ? (fill_on() ? lineColor : QColor(0, 0, 0, 0)) : *info.brush;
    const QString group = pick(info.SyncLayer_type, takes("SyncLayers"), SyncLayer);

    const QPen newPen = shape_pen(lineColor, width);
    const QBrush newBrush = shape_brush(fillColor);
    data->SyncLayer = group;

    // A free label has no pen, fill or calibration to set. With `texttype` 0 its wording is
    // replaced by the manager's `text`, so a caller that only restyles it must pass another value.
    if (auto* text = dynamic_cast<MeasurementText*>(item)) {
        text->update_style(style.font_size, style.text_color, style.bg_color);
        if (texttype == 0)
            text->setPlainText(this->text);
        return;
    }

    // Calibration and unit are taken whatever `attr_name` says: any restyling moves the shape to
    // the current calibration.
    data->PixelCalibration = PixelCalibration;
    data->unit = unit;
    // The particular classes are tested before the general Qt ones, so that a diameter circle gets
    // only its pen and a freehand path stays unfilled even when the fill is on.
    if (auto* diameter = dynamic_cast<DiameterCircleItem*>(item)) {
        diameter->setPen(QPen(newPen));
    } else if (auto* path = dynamic_cast<MeasurePathItem*>(item)) {
        path->setPen(newPen);
        path->setBrush(QBrush(QColor(0, 0, 0, 0), Qt::SolidPattern));
    } else if (auto* line = dynamic_cast<QGraphicsLineItem*>(item)) {
        line->setPen(newPen);
    } else if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item)) {
        shape->setPen(newPen);
        shape->setBrush(newBrush);
    }

    if (MeasurementText* label = data->measure_label.data()) {
        label->setPos(get_anchor_pos(info, label, style.anchor));
        label->update_style(style.font_size, style.text_color, style.bg_color, style.anchor);
    }
    CanvasScene::shape_changed(item);
}

void AnnotationManager::make_selectable(QGraphicsItem* item, int itemtype) {
    // setFlags() replaces the whole set, so `itemtype` 0 also takes away selecting and moving;
    // set_mode() gives them back when the select or overlay tool is chosen.
    // ItemSendsGeometryChanges is what makes Qt report position changes to the item.
    QGraphicsItem::GraphicsItemFlags flags = QGraphicsItem::ItemSendsGeometryChanges;
    if (itemtype == 1)
        flags |= QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable;
    item->setFlags(flags);
    item->setZValue(100);
    if (AnnotationData* data = annotation_data(item))
        data->manager = this;
}

// --- measurement labels -----------------------------------------------------

MeasurementText* AnnotationManager::update_measurement_label(QGraphicsItem* item,
                                                             int controller_type, int itemtype,
                                                             const QString& attr_name) {
    // Called wherever a shape was reshaped or moved: its cell hears of it.
    CanvasScene::shape_changed(item);
    AnnotationData* data = annotation_data(item);
    if (!data || dynamic_cast<MeasurementText*>(item))
        return nullptr;
    // The label object lives as long as its shape and is refreshed in place:
    // it keeps the style nobody asked to change, its visibility in the tree,
    // and whoever holds a pointer to it (an export, a command) stays valid.
    MeasurementText* label = data->measure_label.data();
    // Shown means being in a scene here, not isVisible(): a label of a hidden shape still counts.
    const bool wasShown = label && label->scene();
    if (itemtype != 0 && !wasShown)
        return nullptr; // only a shown label is refreshed: no record needed
    const ItemInfo info = get_item_info(item);
    // Takes the label out of its scene but keeps the object, so that its style is still there when
    // it is shown again.
    const auto hide = [label]() -> MeasurementText* {
        if (label && label->scene())
            label->scene()->removeItem(label);
        return nullptr;
    };

    // Only a new item or a change of "Area" follows the current setting. Restyling with "bgr"
    // leaves a label that the record calls hidden out of the scene, and a missing value counts as
    // hidden. Calibration and levelling lines get no label.
    if (itemtype == 0) {
        const bool show = (attr_name.isEmpty() || attr_name == QLatin1String("Area"))
                              ? area_type
                              : info.area_type.value_or(false);
        if (!show || mode == MODE_CALIBRATION || mode == MODE_ROTATE)
            return hide();
    }

    std::optional<QString> text = measurement_text(info, unit);
    if (!text)
        return hide();
    if (const auto* line = dynamic_cast<const QGraphicsLineItem*>(item);
        line && data->edge_snap() && info.length) {
        // The snap was stored in scene coordinates, so moving the item breaks the match just as
        // reshaping it does. An uncertainty of 0.5 pixels at 0.2 units per pixel is told as 0.1
        // units.
        const QLineF now(line->mapToScene(line->line().p1()), line->mapToScene(line->line().p2()));
        if (now == data->edge_snap()->line)
            text = edge_width_text(*info.length,
                                   data->edge_snap()->sigma_px * data->PixelCalibration, unit);
        else
            data->set_edge_snap(std::nullopt); // moved or reshaped: a plain length again
    }

    const LabelStyle style = resolve_label_style(info, attr_name);
    if (!label) {
        label = new MeasurementText(*text, style.text_color, style.bg_color, style.font_size,
                                    style.anchor);
        // The shape's data takes over the label here, which ties its lifetime to the shape.
        data->set_measure_label(label);
    } else {
        if (label->toPlainText() != *text)
            label->setPlainText(*text);
        label->update_style(style.font_size, style.text_color, style.bg_color, style.anchor);
    }
    label->setVisible(item->isVisible());
    // Comes after the text and style updates, because the anchor position depends on the size of
    // the label's box.
    label->setPos(get_anchor_pos(info, label, style.anchor));
    if (controller_type == 0 && scene() && label->scene() != scene())
        scene()->addItem(label);
    return label;
}

void AnnotationManager::restore_item(QGraphicsItem* item, bool as_new) {
    AnnotationData* data = annotation_data(item);
    if (!data)
        return;
    // Measured in the calibration of now, not the one it was removed in.
    if (!dynamic_cast<MeasurementText*>(item)) {
        data->PixelCalibration = PixelCalibration;
        data->unit = unit;
    }
    // An item already in a scene is not added twice; only its calibration and label are refreshed.
    if (!item->scene())
        CanvasScene::add_annotation_to(scene(), item);
    if (!takes_label(item))
        return;
    if (as_new) {
        update_measurement_label(item);
        return;
    }
    if (!data->measure_label)
        return; // it had no label when it left
    // A label that was shown when its shape left comes back as it was.
    if (data->label_parked && scene() && !data->measure_label->scene())
        scene()->addItem(data->measure_label.data());
    // Cleared even if nothing was put back, so that the next removal decides afresh.
    data->label_parked = false;
    // Type 1 refreshes only a label that is in a scene, so one that was hidden stays hidden. "All"
    // names no property, hence the recorded style is kept while the text is measured in the
    // calibration set above.
    update_measurement_label(item, 0, 1, QStringLiteral("All"));
}

bool AnnotationManager::takes_label(const QGraphicsItem* item) {
    return !dynamic_cast<const MeasurePathItem*>(item) &&
           !dynamic_cast<const MeasurementText*>(item);
}

QPointF AnnotationManager::get_anchor_pos(const ItemInfo& info, const MeasurementText* label,
                                          const QString& anchor) const {
    // The label's box is converted to scene units: 80 wide at a view scale of 2 becomes 40.
    // Without a label the box has no size.
    const double s = view_scale();
    const QRectF r = label ? label->boundingRect() : QRectF();
    return anchor_position(info, r.width() / s, r.height() / s, anchor);
}

void AnnotationManager::deleteitem(QGraphicsItem* item) {
    if (!item)
        return;
    // An item comes back unselected: a selection that reappeared while an
    // undo runs would push a style step and cut off the redo history.
    item->setSelected(false);
    // Only a label that is in a scene is parked. One the user had hidden leaves the flag unset,
    // and restore_item() then does not show it.
    if (AnnotationData* data = annotation_data(item)) {
        if (MeasurementText* label = data->measure_label.data(); label && label->scene()) {
            label->scene()->removeItem(label);
            data->label_parked = true;
        }
    }
    if (item->scene())
        item->scene()->removeItem(item);
}

void AnnotationManager::deleteitems(const QList<QGraphicsItem*>& items) {
    // Newest first: an item joins the scene before its label, and
    // deleteitem() takes the label out before the item.
    const QList<QGraphicsItem*> newestFirst = in_creation_order(items, true);
    CanvasScene::take_out_all(scene(), newestFirst,
                              [this](QGraphicsItem* item) { deleteitem(item); });
}

// --- style setters ----------------------------------------------------------

void AnnotationManager::set_color(const QColor& color) {
    pen.setColor(color);
}

void AnnotationManager::set_thickness(int width) {
    pen.setWidth(width);
}

void AnnotationManager::set_text_color(const QColor& color) {
    text_pen.setColor(color);
}

void AnnotationManager::set_text_bg_color(const QColor& color) {
    text_bgcolor = color;
}

void AnnotationManager::set_text_thickness(int size) {
    // The pen's width stands for the font size; resolve_label_style() reads it from there.
    text_pen.setWidth(size);
}

void AnnotationManager::set_fill(const QColor& color) {
    // fill_on() looks at the alpha alone, so a fully transparent colour given here means no fill.
    brush = QBrush(color, Qt::SolidPattern);
}

void AnnotationManager::set_fill() {
    brush = QBrush(QColor(0, 0, 0, 0), Qt::SolidPattern);
}
