/*
 * Converts annotation items to ItemInfo records and back. Reading maps an item's geometry into
 * scene coordinates, then measures the record itself, so the type and points must be filled in
 * before the measures are taken. Building runs the other way: the record is checked for required
 * fields, its style is laid over a base style, and the scene points become the new item's
 * geometry. Pens and brushes pass through a one-value cache, so a run of equally styled items
 * shares its pen and brush data.
 */
#include "ItemRecord.h"

#include "DiameterCircleItem.h"
#include "MeasureEllipseItem.h"
#include "MeasureLineItem.h"
#include "MeasurePathItem.h"
#include "MeasurePolygonItem.h"
#include "MeasureRectItem.h"
#include "MeasurementText.h"

#include <algorithm>
#include <cmath>

namespace {

bool oneOf(const QString& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

// Names the first group of fields that the record's type needs but lacks; an empty result means
// the record is complete. A Line with x and y but no y_end yields "x_end, y_end".
QString missingField(const ItemInfo& info) {
    const bool needsCorners = oneOf(info.type, {"Rectangle", "Ellipse", "Line"});
    if ((needsCorners || info.type == QLatin1String("Text")) && (!info.x || !info.y))
        return QStringLiteral("x, y");
    if (needsCorners && (!info.x_end || !info.y_end))
        return QStringLiteral("x_end, y_end");
    if (oneOf(info.type, {"Polygon", "Path", "Diameter"}) && !info.pointlist)
        return QStringLiteral("pointlist");
    // Reads the point list without testing it, which relies on the check above having already
    // returned for a Diameter that has none. Two points are needed because they are the opposite
    // corners of the circle's rectangle.
    if (info.type == QLatin1String("Diameter") && (info.pointlist->size() < 2 || !info.angle))
        return QStringLiteral("angle or the two corners");
    if (info.type == QLatin1String("Text") && !info.text_item)
        return QStringLiteral("text_item");
    return {};
}

} // namespace

// Each branch fills in type, geometry and style for one kind of item; the shared tail adds
// measures, label, group and margin. An item without annotation data gives back a default record.
// The scale is a divisor at the end, so it must not be zero.
ItemInfo record_of(const QGraphicsItem* item, double scale) {
    ItemInfo info;
    const AnnotationData* data = annotation_data(item);
    if (!data)
        return info;
    const double cal = data->PixelCalibration;
    // Margin before the division by scale. Shapes replace it with their pen width, but at least 6;
    // a line takes 2.5 times its width, so width 2 gives 6 and width 10 gives 25.
    double m = 5;

    // Maps the two corners separately, which folds the item's position in: a rectangle starting at
    // (0, 0) in an item moved to (10, 5) is recorded with x 10 and y 5.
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
        // The points are what build_item rebuilds the polygon from; the bounding box goes into x
        // to y_end in addition.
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
        // A text is recorded by its position, which build_item hands back to setPos, and not by
        // corners.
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
        // A path fills in only the point list and leaves x to y_end unset.
        for (const QPointF& p : path->get_points())
            points.append(item->mapToScene(p));
        info.pointlist = points;
        penFields(path->pen());
        m = std::max(6, path->pen().width());
    } else if (auto* diameter = dynamic_cast<const DiameterCircleItem*>(item)) {
        info.type = QStringLiteral("Diameter");
        // Stores the corners of the surrounding rectangle, not the ends of the diameter; together
        // with the angle they are enough to rebuild the item.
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
        // The tolerance grows with the size of the circle. For a vertical diameter with half
        // (6e-15, -100) it is 1e-7, so x counts as equal and the negative y makes p1 the upper
        // end, L.
        const double flat = 1e-9 * std::max(std::abs(half.x()), std::abs(half.y()));
        const bool p1Left = std::abs(half.x()) > flat ? half.x() < 0 : half.y() < 0;
        const QPointF L = item->mapToScene(p1Left ? p1 : p2);
        const QPointF R = item->mapToScene(p1Left ? p2 : p1);
        // The y values are taken crosswise: x pairs with the right end's y and x_end with the left
        // end's. With L (0, 10) and R (20, 0) the record runs from (0, 0) to (20, 10); with L (0,
        // 0) and R (20, 10) it runs from (0, 10) to (20, 0).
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
    // An area takes precedence over a length, so a record gets at most one of the two here.
    if (measured.area)
        info.area = measured.area;
    else if (info.type != QLatin1String("Path"))
        info.length = measured.length;

    // A text has already recorded its own colours and font size above. For a shape they come from
    // its measurement label; without one they stay unset, and record_style then keeps the base
    // values.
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
    info.ai_source = data->ai_source();
    info.ai_image = data->ai_image();
    // An empty name is left out of the record, so that build_item keeps the name it generates
    // instead of overwriting it with nothing.
    if (!data->name.isEmpty())
        info.name = data->name;
    info.PixelCalibration = isText ? 1.0 : cal;
    info.unit = isText ? QString() : data->unit;
    // Turns the margin into scene units: 6 becomes 3 at scale 2 and 12 at scale 0.5.
    info.margin = m / scale;
    return info;
}

// Works on its own copy of the base style and overrides just what the record carries. Label
// visibility and group are the exception: they are replaced even when the record lacks them, by
// false and an empty group. Calibration, unit and number stay those of the base.
ItemStyle record_style(const ItemInfo& record, ItemStyle style) {
    style.show_label = record.area_type.value_or(false);
    style.group = record.SyncLayer_type.value_or(QString());
    if (record.color)
        style.line_color = *record.color;
    if (record.text_color)
        style.text_color = *record.text_color;
    if (record.text_bg_color)
        style.text_bg_color = *record.text_bg_color;
    // Every fully transparent colour becomes the same transparent black. For build_item only the
    // alpha matters, zero or not, since it paints a visible fill in the line colour.
    if (record.brush)
        style.fill = record.brush->alpha() == 0 ? QColor(0, 0, 0, 0) : *record.brush;
    if (record.width)
        style.line_width = *record.width;
    if (record.text_width)
        style.font_size = *record.text_width;
    if (record.pos)
        style.anchor = *record.pos;
    return style;
}

namespace {
// Keeps the last value separately for each type T. Qt's pens and brushes share their data between
// copies, so consecutive equal values end up on one allocation; a different value simply replaces
// the cached one. Changing a returned copy detaches it and leaves the cache as it was.
template <class T> T shared_value(const T& value) {
    static T last; // GUI thread only, as all items
    if (!(last == value))
        last = value;
    return last;
}
} // namespace

// A cosmetic pen keeps its width on screen at any zoom. The flag is set before the pen is shared,
// as setting it on the returned copy would detach that copy again.
QPen shape_pen(const QColor& color, int width) {
    QPen p(color, width);
    p.setCosmetic(true);
    return shared_value(p);
}

QBrush shape_brush(const QColor& color) {
    return shared_value(QBrush(color, Qt::SolidPattern));
}

// Returns an item owned by the caller and not yet in a scene, or null. An unknown type gives null
// without touching the error text; an incomplete record also fills it in when error is given.
// Label visibility is not applied here, and the anchor reaches only text items.
std::unique_ptr<QGraphicsItem> build_item(const ItemInfo& record, const ItemStyle& base,
                                          QString* error) {
    static const QStringList known = {"Rectangle", "Ellipse", "Line",    "Polygon",
                                      "Text",      "Path",    "Diameter"};
    if (!known.contains(record.type))
        return nullptr;
    // Has to stay ahead of the branches below, which dereference the optional fields of their type
    // without testing them again.
    if (const QString missing = missingField(record); !missing.isEmpty()) {
        if (error)
            *error = QStringLiteral("A \"%1\" record lacks %2.").arg(record.type, missing);
        return nullptr;
    }
    const ItemStyle style = record_style(record, base);
    const QString counter = QString::number(style.number);
    const QRectF corners = record.x && record.x_end ? QRectF(QPointF(*record.x, *record.y),
                                                             QPointF(*record.x_end, *record.y_end))
                                                    : QRectF();
    const QPen pen = shape_pen(style.line_color, style.line_width);
    // A fill always uses the line colour.
    const QBrush fill =
        shape_brush(style.fill.alpha() != 0 ? style.line_color : QColor(0, 0, 0, 0));

    std::unique_ptr<QGraphicsItem> item;
    AnnotationData* data = nullptr;
    // Takes ownership of the new shape at once and keeps a second, non-owning pointer to its
    // annotation data, which is reachable only while the concrete type is known. The default name
    // joins prefix and number: "RECT " and 7 give "RECT 7". The typed pointer is returned for the
    // setters that follow.
    const auto made = [&](auto* shape, const char* prefix) {
        item.reset(shape);
        data = shape;
        shape->name = QLatin1String(prefix) + counter;
        return shape;
    };
    if (record.type == QLatin1String("Rectangle")) {
        auto* r = made(new MeasureRectItem(corners), "RECT ");
        r->setPen(pen);
        r->setBrush(fill);
    } else if (record.type == QLatin1String("Ellipse")) {
        auto* e = made(new MeasureEllipseItem(corners), "CIRCLE ");
        e->setPen(pen);
        e->setBrush(fill);
    } else if (record.type == QLatin1String("Line")) {
        auto* l =
            made(new MeasureLineItem(QLineF(*record.x, *record.y, *record.x_end, *record.y_end),
                                     QStringLiteral("line")),
                 "LINE ");
        l->setPen(pen);
    } else if (record.type == QLatin1String("Polygon")) {
        auto* p = made(new MeasurePolygonItem(QPolygonF(*record.pointlist)), "POLYGON ");
        p->setPen(pen);
        p->setBrush(fill);
    } else if (record.type == QLatin1String("Text")) {
        auto* t = made(new MeasurementText(*record.text_item, style.text_color, style.text_bg_color,
                                           style.font_size, style.anchor),
                       "LABEL ");
        t->is_free_label = true;
        t->setPos(*record.x, *record.y);
        t->setFlag(QGraphicsItem::ItemIsSelectable, true);
        t->setFlag(QGraphicsItem::ItemIsMovable, true);
    } else if (record.type == QLatin1String("Path")) {
        auto* p = made(new MeasurePathItem(), "FREEHAND ");
        p->set_points(*record.pointlist);
        p->setPen(pen);
        // Freehand paths are never filled.
        p->setBrush(QBrush(QColor(0, 0, 0, 0), Qt::SolidPattern));
    } else { // Diameter
        const QList<QPointF>& pts = *record.pointlist;
        // Only the first two points are used, as opposite corners; record_of writes them in this
        // order.
        auto* d = made(new DiameterCircleItem(QRectF(pts[0], pts[1]), *record.angle), "DIAMETER ");
        d->setPen(QPen(pen));
    }

    data->SyncLayer = style.group;
    data->set_ai_source(record.ai_source);
    data->set_ai_image(record.ai_image);
    // Replaces the generated name, so this has to come after the shape was made.
    if (record.name)
        data->name = *record.name;
    // Calibration and unit come from the base style, not from the record's own fields. A text
    // measures nothing and is skipped, matching the 1.0 and empty unit that record_of writes for
    // it.
    if (record.type != QLatin1String("Text")) {
        data->PixelCalibration = style.PixelCalibration;
        data->unit = style.unit;
    }
    return item;
}
