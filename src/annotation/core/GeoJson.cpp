/*
 * Converts measurement records to one GeoJSON text. geojson_of asks geometryOf for each record's
 * shape; a record without one is counted as skipped, and the others get their properties from
 * propertiesOf. Coordinates pass through unscaled, while area and length are copied as stored
 * rather than computed again.
 */
#include "GeoJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// A closed ellipse ring therefore holds 65 positions, since ring repeats the first.
constexpr int kCurveVertices = 64;

QJsonArray point(double x, double y) {
    return QJsonArray{x, y};
}

// A closed ring: the first vertex repeated at the end.
QJsonArray ring(const QList<QPointF>& vertices) {
    QJsonArray out;
    for (const QPointF& p : vertices)
        out.append(point(p.x(), p.y()));
    // The check also protects front(), which must not be called on an empty list.
    if (!vertices.isEmpty())
        out.append(point(vertices.front().x(), vertices.front().y()));
    return out;
}

// The two points are opposite corners of the bounding box, in either order, because the radii use
// absolute differences. Corners (0, 0) and (4, 2) give centre (2, 1), radii 2 and 1, and a first
// vertex at (4, 1).
QList<QPointF> ellipseVertices(double x1, double y1, double x2, double y2) {
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const double rx = std::abs(x2 - x1) / 2, ry = std::abs(y2 - y1) / 2;
    QList<QPointF> out;
    for (int i = 0; i < kCurveVertices; ++i) {
        const double t = 2 * std::numbers::pi * i / kCurveVertices;
        out.append({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return out;
}

QJsonObject geometry(const char* type, const QJsonValue& coordinates) {
    return {{"type", QLatin1String(type)}, {"coordinates", coordinates}};
}

// The geometry of a record, or nothing when its type has none or it lacks
// the fields its type needs.
std::optional<QJsonObject> geometryOf(const ItemInfo& r) {
    // This tests whether the fields are present, not their values, so a coordinate of 0 counts.
    const bool corners = r.x && r.y && r.x_end && r.y_end;
    const QString& t = r.type;
    if (t == QLatin1String("Rectangle") && corners)
        return geometry(
            "Polygon",
            QJsonArray{
                ring({{*r.x, *r.y}, {*r.x_end, *r.y}, {*r.x_end, *r.y_end}, {*r.x, *r.y_end}})});
    if (t == QLatin1String("Ellipse") && corners)
        return geometry("Polygon",
                        QJsonArray{ring(ellipseVertices(*r.x, *r.y, *r.x_end, *r.y_end))});
    // The two listed points serve as bounding box corners here, not as the ends of a diameter.
    if (t == QLatin1String("Diameter") && r.pointlist && r.pointlist->size() == 2) {
        const QPointF a = r.pointlist->at(0), b = r.pointlist->at(1);
        return geometry("Polygon", QJsonArray{ring(ellipseVertices(a.x(), a.y(), b.x(), b.y()))});
    }
    if (t == QLatin1String("Line") && corners)
        return geometry("LineString", QJsonArray{point(*r.x, *r.y), point(*r.x_end, *r.y_end)});
    // Three vertices become four positions once the ring is closed, the fewest GeoJSON allows for
    // a polygon.
    if (t == QLatin1String("Polygon") && r.pointlist && r.pointlist->size() >= 3)
        return geometry("Polygon", QJsonArray{ring(*r.pointlist)});
    if (t == QLatin1String("Path") && r.pointlist && r.pointlist->size() >= 2) {
        QJsonArray line;
        for (const QPointF& p : *r.pointlist)
            line.append(point(p.x(), p.y()));
        return geometry("LineString", line);
    }
    if (t == QLatin1String("Text") && r.x && r.y)
        return geometry("Point", point(*r.x, *r.y));
    return std::nullopt;
}

// Absent optional fields leave out their key, except the group, which is always written and may be
// an empty string.
QJsonObject propertiesOf(const ItemInfo& r) {
    QJsonObject p{{"type", r.type}};
    if (r.name)
        p["name"] = *r.name;
    p["group"] = r.SyncLayer_type.value_or(QString());
    if (r.color)
        p["color"] = r.color->name(QColor::HexRgb);
    if (r.text_item)
        p["text"] = *r.text_item;
    if (r.area)
        p["area"] = *r.area;
    if (r.length)
        p["length"] = *r.length;
    // A measured value is readable only with its scale, so both keys accompany it; without a
    // calibration they are 1.0 and an empty unit.
    if (r.area || r.length) {
        p["pixel_size"] = r.PixelCalibration.value_or(1.0);
        p["unit"] = r.unit.value_or(QString());
    }
    if (r.ai_source)
        p["ai_source"] = *r.ai_source;
    return p;
}

} // namespace

// Each record raises exactly one of the two counters, so features plus skipped equals the number
// of records.
GeoJsonExport geojson_of(const std::vector<ItemInfo>& records) {
    GeoJsonExport out;
    QJsonArray features;
    for (const ItemInfo& r : records) {
        const std::optional<QJsonObject> g = geometryOf(r);
        if (!g) {
            ++out.skipped;
            continue;
        }
        features.append(
            QJsonObject{{"type", "Feature"}, {"geometry", *g}, {"properties", propertiesOf(r)}});
        ++out.features;
    }
    out.text = QJsonDocument(QJsonObject{{"type", "FeatureCollection"}, {"features", features}})
                   .toJson(QJsonDocument::Compact);
    return out;
}
