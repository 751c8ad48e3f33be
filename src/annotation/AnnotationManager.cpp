#include "AnnotationManager.h"

#include "DiameterCircleItem.h"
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

QPen cosmeticPen(const QColor& color, int width) {
    QPen p(color, width);
    p.setCosmetic(true);
    return p;
}

// Items of one style share one pen and one brush (the toolkit's values share
// their data when copied): a hundred thousand vias then hold one of each
// instead of a copy apiece.
template <class T> T shared_style(const T& value) {
    static T last; // GUI thread only, as all items
    if (!(last == value))
        last = value;
    return last;
}

template <class T> T pick(const std::optional<T>& own, bool takeCurrent, const T& current) {
    return (takeCurrent || !own) ? current : *own;
}

bool oneOf(const QString& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

QString missingField(const ItemInfo& info) {
    const bool needsCorners = oneOf(info.type, {"Rectangle", "Ellipse", "Line"});
    if ((needsCorners || info.type == QLatin1String("Text")) && (!info.x || !info.y))
        return QStringLiteral("x, y");
    if (needsCorners && (!info.x_end || !info.y_end))
        return QStringLiteral("x_end, y_end");
    if (oneOf(info.type, {"Polygon", "Path", "Diameter"}) && !info.pointlist)
        return QStringLiteral("pointlist");
    if (info.type == QLatin1String("Diameter") && (info.pointlist->size() < 2 || !info.angle))
        return QStringLiteral("angle or the two corners");
    if (info.type == QLatin1String("Text") && !info.text_item)
        return QStringLiteral("text_item");
    return {};
}

} // namespace

AnnotationManager::LabelStyle
AnnotationManager::resolve_label_style(const ItemInfo& info, const QString& attr_name) const {
    const bool fresh = attr_name.isEmpty();
    const auto takes = [&](const char* name) { return fresh || attr_name == QLatin1String(name); };
    return {pick(info.text_color, takes("bgr_text"), text_pen.color()),
            pick(info.text_bg_color, takes("bgr_text_bg"), text_bgcolor),
            pick(info.text_width, takes("FontSize"), text_pen.width()),
            pick(info.pos, takes("Position"), anchor_text)};
}

AnnotationManager::AnnotationManager(ImageViewer* v, AnnotationTreeView* t, const InitArg& arg,
                                     QObject* parent)
    : QObject(parent), viewer(v), tree(t), initarg(arg), pen(cosmeticPen(Qt::red, 2)),
      text_pen(Qt::black, 10), text_bgcolor(255, 255, 0), brush(QColor(0, 0, 0, 0)) {}

double AnnotationManager::view_scale() const {
    return viewer && viewer->view ? viewer->view->transform().m11() : 1.0;
}

QGraphicsScene* AnnotationManager::scene() const {
    return viewer ? viewer->scene : nullptr;
}

// --- the item record ---------------------------------------------------------

ItemInfo AnnotationManager::get_item_info(const QGraphicsItem* item) const {
    ItemInfo info;
    const AnnotationData* data = annotation_data(item);
    if (!data)
        return info;
    const double s = view_scale();
    const double cal = data->PixelCalibration;
    double m = 5;

    auto corners = [&](const QRectF& r) {
        const QPointF tl = item->mapToScene(r.topLeft());
        const QPointF br = item->mapToScene(r.bottomRight());
        info.x = tl.x();
        info.y = tl.y();
        info.x_end = br.x();
        info.y_end = br.y();
    };
    auto penFields = [&](const QPen& p) {
        info.color = p.color();
        info.width = p.width();
    };

    if (auto* rect = dynamic_cast<const MeasureRectItem*>(item)) {
        info.type = QStringLiteral("Rectangle");
        const QRectF r = rect->rect();
        corners(r);
        penFields(rect->pen());
        info.brush = rect->brush().color();
        m = std::max(6, rect->pen().width());
    } else if (auto* ellipse = dynamic_cast<const MeasureEllipseItem*>(item)) {
        info.type = QStringLiteral("Ellipse");
        const QRectF r = ellipse->rect();
        corners(r);
        penFields(ellipse->pen());
        info.brush = ellipse->brush().color();
        m = std::max(6, ellipse->pen().width());
    } else if (auto* line = dynamic_cast<const MeasureLineItem*>(item)) {
        info.type = QStringLiteral("Line");
        const QLineF l = line->line();
        const QPointF p1 = item->mapToScene(l.p1());
        const QPointF p2 = item->mapToScene(l.p2());
        info.x = p1.x();
        info.y = p1.y();
        info.x_end = p2.x();
        info.y_end = p2.y();
        penFields(line->pen());
        m = std::max(6.0, 2.5 * line->pen().width());
    } else if (auto* polygon = dynamic_cast<const MeasurePolygonItem*>(item)) {
        info.type = QStringLiteral("Polygon");
        const QPolygonF scenePolygon = item->mapToScene(polygon->polygon());
        info.pointlist = QList<QPointF>(scenePolygon.begin(), scenePolygon.end());
        const QRectF bounds = scenePolygon.boundingRect();
        info.x = bounds.left();
        info.y = bounds.top();
        info.x_end = bounds.right();
        info.y_end = bounds.bottom();
        penFields(polygon->pen());
        info.brush = polygon->brush().color();
        m = std::max(6, polygon->pen().width());
    } else if (auto* text = dynamic_cast<const MeasurementText*>(item)) {
        info.type = QStringLiteral("Text");
        info.x = text->pos().x();
        info.y = text->pos().y();
        info.text_color = text->defaultTextColor();
        info.text_width = text->font_size();
        info.text_item = text->toPlainText();
        info.text_bg_color = text->bg_color;
        m = 5;
    } else if (auto* path = dynamic_cast<const MeasurePathItem*>(item)) {
        info.type = QStringLiteral("Path");
        QList<QPointF> points;
        for (const QPointF& p : path->get_points())
            points.append(item->mapToScene(p));
        info.pointlist = points;
        penFields(path->pen());
        m = std::max(6, path->pen().width());
    } else if (auto* diameter = dynamic_cast<const DiameterCircleItem*>(item)) {
        info.type = QStringLiteral("Diameter");
        info.pointlist = QList<QPointF>{item->mapToScene(diameter->rect.topLeft()),
                                        item->mapToScene(diameter->rect.bottomRight())};
        info.angle = diameter->angle;
        const auto [p1, p2] = diameter->diameter_points();
        penFields(diameter->Pen);
        m = std::max(6, diameter->Pen.width());
        // L is the end further left (on equal x, the upper one), decided on
        // the half diameter p1 - centre rather than on the ends in the scene:
        // a vertical diameter's ends differ in x only by rounding (cos(-pi/2)
        // is 6e-17), which a moved item and its rebuilt copy round apart.
        const QPointF half = (p1 - p2) / 2;
        const double flat = 1e-9 * std::max(std::abs(half.x()), std::abs(half.y()));
        const bool p1Left = std::abs(half.x()) > flat ? half.x() < 0 : half.y() < 0;
        const QPointF L = item->mapToScene(p1Left ? p1 : p2);
        const QPointF R = item->mapToScene(p1Left ? p2 : p1);
        info.x = L.x();
        info.y = R.y();
        info.x_end = R.x();
        info.y_end = L.y();
    } else {
        return info;
    }

    // Measured from the record's own scene geometry, as the summary measures
    // it. A path is measured there too, but never labelled.
    const ShapeMeasures measured = record_measures(info, cal);
    if (measured.area)
        info.area = measured.area;
    else if (info.type != QLatin1String("Path"))
        info.length = measured.length;

    const bool isText = info.type == QLatin1String("Text");
    if (!isText && data->measure_label) {
        const MeasurementText* label = data->measure_label.data();
        info.text_color = label->defaultTextColor();
        info.text_bg_color = label->bg_color;
        info.text_width = label->font_size();
        if (label->anchor_pos)
            info.pos = label->anchor_pos;
    }
    info.area_type = !isText && data->label_shown();
    info.SyncLayer_type = data->SyncLayer;
    info.ai_source = data->ai_source;
    info.ai_image = data->ai_image;
    if (!data->name.isEmpty())
        info.name = data->name;
    info.PixelCalibration = isText ? 1.0 : cal;
    info.unit = isText ? QString() : data->unit;
    info.margin = m / s;
    return info;
}

std::pair<QGraphicsItem*, MeasurementText*> AnnotationManager::add_item(const ItemInfo& info,
                                                                        QString* error) {
    area_type = false;
    SyncLayer.clear();
    if (info.color)
        pen.setColor(*info.color);
    if (info.text_color)
        text_pen.setColor(*info.text_color);
    if (info.text_bg_color)
        text_bgcolor = *info.text_bg_color;
    if (info.brush) {
        if (info.brush->alpha() == 0)
            set_fill();
        else
            set_fill(*info.brush);
    }
    if (info.width)
        set_thickness(*info.width);
    if (info.text_width)
        text_pen.setWidth(*info.text_width);
    if (info.pos)
        anchor_text = *info.pos;
    if (info.area_type)
        area_type = *info.area_type;
    if (info.SyncLayer_type)
        SyncLayer = *info.SyncLayer_type;

    static const QStringList known = {"Rectangle", "Ellipse", "Line",    "Polygon",
                                      "Text",      "Path",    "Diameter"};
    if (!known.contains(info.type))
        return {nullptr, nullptr};
    if (const QString missing = missingField(info); !missing.isEmpty()) {
        if (error)
            *error = QStringLiteral("A \"%1\" record lacks %2.").arg(info.type, missing);
        return {nullptr, nullptr};
    }

    const QString counter = QString::number(itemcount);
    QGraphicsItem* item = nullptr;
    AnnotationData* data = nullptr;
    const QRectF corners =
        info.x && info.x_end ? QRectF(QPointF(*info.x, *info.y), QPointF(*info.x_end, *info.y_end))
                             : QRectF();
    if (info.type == QLatin1String("Rectangle")) {
        auto* r = new MeasureRectItem(corners);
        item = r;
        data = r;
        r->name = QStringLiteral("RECT ") + counter;
    } else if (info.type == QLatin1String("Ellipse")) {
        auto* e = new MeasureEllipseItem(corners);
        item = e;
        data = e;
        e->name = QStringLiteral("CIRCLE ") + counter;
    } else if (info.type == QLatin1String("Line")) {
        auto* l = new MeasureLineItem(QLineF(*info.x, *info.y, *info.x_end, *info.y_end),
                                      QStringLiteral("line"));
        item = l;
        data = l;
        l->name = QStringLiteral("LINE ") + counter;
    } else if (info.type == QLatin1String("Polygon")) {
        auto* p = new MeasurePolygonItem(QPolygonF(*info.pointlist));
        item = p;
        data = p;
        p->name = QStringLiteral("POLYGON ") + counter;
    } else if (info.type == QLatin1String("Text")) {
        auto* t = new MeasurementText(*info.text_item, text_pen.color(), text_bgcolor,
                                      text_pen.width(), anchor_text);
        t->is_free_label = true;
        t->setPos(*info.x, *info.y);
        t->setFlag(QGraphicsItem::ItemIsSelectable, true);
        t->setFlag(QGraphicsItem::ItemIsMovable, true);
        item = t;
        data = t;
        t->name = QStringLiteral("LABEL ") + counter;
    } else if (info.type == QLatin1String("Path")) {
        auto* p = new MeasurePathItem();
        p->set_points(*info.pointlist);
        item = p;
        data = p;
        p->name = QStringLiteral("FREEHAND ") + counter;
    } else { // Diameter
        const QList<QPointF>& pts = *info.pointlist;
        auto* d = new DiameterCircleItem(QRectF(pts[0], pts[1]), *info.angle);
        item = d;
        data = d;
        d->name = QStringLiteral("DIAMETER ") + counter;
    }

    data->SyncLayer = SyncLayer;
    data->ai_source = info.ai_source;
    data->ai_image = info.ai_image;
    if (info.name)
        data->name = *info.name;

    MeasurementText* label = nullptr;
    if (info.type != QLatin1String("Text")) {
        apply_style(item);
        make_selectable(item, 1);
        if (info.type != QLatin1String("Path"))
            label = update_measurement_label(item, 1);
    }
    ++itemcount;
    return {item, label};
}

void AnnotationManager::apply_style(QGraphicsItem* item, int texttype, const QString& attr_name) {
    AnnotationData* data = annotation_data(item);
    if (!data)
        return;
    const ItemInfo info = get_item_info(item);
    const bool fresh = attr_name.isEmpty();
    const auto takes = [&](const char* name) { return fresh || attr_name == QLatin1String(name); };

    const LabelStyle style = resolve_label_style(info, attr_name);
    const int width = pick(info.width, takes("LineWeight"), pen.width());
    const QColor lineColor = pick(info.color, takes("bgr") || takes("bgr-Fill"), pen.color());
    const bool fillTakes = takes("Fill") || takes("bgr-Fill") || !info.brush;
    // A fill always uses the line colour.
    const QColor fillColor = fillTakes ? (fill_on() ? lineColor : QColor(0, 0, 0, 0)) : *info.brush;
    const QString group = pick(info.SyncLayer_type, takes("SyncLayers"), SyncLayer);

    const QPen newPen = shared_style(cosmeticPen(lineColor, width));
    const QBrush newBrush = shared_style(QBrush(fillColor, Qt::SolidPattern));
    data->SyncLayer = group;

    if (auto* text = dynamic_cast<MeasurementText*>(item)) {
        text->update_style(style.font_size, style.text_color, style.bg_color);
        if (texttype == 0)
            text->setPlainText(this->text);
        return;
    }

    data->PixelCalibration = PixelCalibration;
    data->unit = unit;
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
}

void AnnotationManager::make_selectable(QGraphicsItem* item, int itemtype) {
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
    AnnotationData* data = annotation_data(item);
    if (!data || dynamic_cast<MeasurementText*>(item))
        return nullptr;
    const ItemInfo info = get_item_info(item);

    // The label object lives as long as its shape and is refreshed in place:
    // it keeps the style nobody asked to change, its visibility in the tree,
    // and whoever holds a pointer to it (an export, a command) stays valid.
    MeasurementText* label = data->measure_label.data();
    const bool wasShown = label && label->scene();
    const auto hide = [label]() -> MeasurementText* {
        if (label && label->scene())
            label->scene()->removeItem(label);
        return nullptr;
    };

    if (itemtype == 0) {
        const bool show = (attr_name.isEmpty() || attr_name == QLatin1String("Area"))
                              ? area_type
                              : info.area_type.value_or(false);
        if (!show || mode == MODE_CALIBRATION || mode == MODE_ROTATE)
            return hide();
    } else if (!wasShown) {
        return nullptr;
    }

    std::optional<QString> text = measurement_text(info, unit);
    if (!text)
        return hide();
    if (const auto* line = dynamic_cast<const QGraphicsLineItem*>(item);
        line && data->edge_snap && info.length) {
        const QLineF now(line->mapToScene(line->line().p1()), line->mapToScene(line->line().p2()));
        if (now == data->edge_snap->line)
            text = edge_width_text(*info.length, data->edge_snap->sigma_px * data->PixelCalibration,
                                   unit);
        else
            data->edge_snap.reset(); // moved or reshaped: a plain length again
    }

    const LabelStyle style = resolve_label_style(info, attr_name);
    if (!label) {
        label = new MeasurementText(*text, style.text_color, style.bg_color, style.font_size,
                                    style.anchor);
        data->set_measure_label(label);
    } else {
        if (label->toPlainText() != *text)
            label->setPlainText(*text);
        label->update_style(style.font_size, style.text_color, style.bg_color, style.anchor);
    }
    label->setVisible(item->isVisible());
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
    if (!item->scene() && scene())
        scene()->addItem(item);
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
    data->label_parked = false;
    update_measurement_label(item, 0, 1, QStringLiteral("All"));
}

bool AnnotationManager::takes_label(const QGraphicsItem* item) {
    return !dynamic_cast<const MeasurePathItem*>(item) &&
           !dynamic_cast<const MeasurementText*>(item);
}

QPointF AnnotationManager::get_anchor_pos(const ItemInfo& info, const MeasurementText* label,
                                          const QString& anchor) const {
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
    QList<QGraphicsItem*> newestFirst(items);
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [](const QGraphicsItem* a, const QGraphicsItem* b) {
                         const AnnotationData* da = annotation_data(a);
                         const AnnotationData* db = annotation_data(b);
                         return (da ? da->creation_order : 0) > (db ? db->creation_order : 0);
                     });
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
    text_pen.setWidth(size);
}

void AnnotationManager::set_fill(const QColor& color) {
    brush = QBrush(color, Qt::SolidPattern);
}

void AnnotationManager::set_fill() {
    brush = QBrush(QColor(0, 0, 0, 0), Qt::SolidPattern);
}
