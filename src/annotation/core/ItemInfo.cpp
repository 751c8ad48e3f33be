/*
 * Pure computations on item records: sizes, the calibration that a set of records shares, tick
 * steps, label places and label texts. record_measures fills in absent coordinates and hands them
 * to shape_measures, which works in pixels and applies the calibration last, squared for areas and
 * once for lengths. CalibrationTally gathers distinct calibrations through add and judges them in
 * result. The text functions do not calibrate: they round the values given and append the unit.
 */
#include "ItemInfo.h"

#include "common/RealFormat.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

const QStringList& anchor_names() {
    static const QStringList names = {QStringLiteral("default"),    QStringLiteral("LeftTop"),
                                      QStringLiteral("Left"),       QStringLiteral("LeftDown"),
                                      QStringLiteral("CenterTop"),  QStringLiteral("Center"),
                                      QStringLiteral("CenterDown"), QStringLiteral("RightTop"),
                                      QStringLiteral("Right"),      QStringLiteral("RightDown")};
    return names;
}

// The modulo joins the last vertex back to the first, and the absolute value makes the winding
// direction irrelevant. The corners (0, 0), (4, 0), (4, 3) sum to 12 and give 6; fewer than three
// points give 0.
std::pair<double, QList<QPointF>> polygon_area(const QList<QPointF>& polygon) {
    const qsizetype n = polygon.size();
    double sum = 0.0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % n];
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return {std::abs(sum) / 2.0, polygon};
}

namespace {

double polyline_length(const QList<QPointF>& points, bool closed) {
    double sum = 0.0;
    const qsizetype n = points.size();
    for (qsizetype i = 0; i + 1 < n; ++i)
        sum += std::hypot(points[i + 1].x() - points[i].x(), points[i + 1].y() - points[i].y());
    // With two points the closing side would count the same segment twice.
    if (closed && n > 2)
        sum += std::hypot(points[0].x() - points[n - 1].x(), points[0].y() - points[n - 1].y());
    return sum;
}

} // namespace

ShapeMeasures shape_measures(const QString& type, const QPointF& start, const QPointF& end,
                             const QList<QPointF>& points, double cal) {
    const double w = std::abs(end.x() - start.x());
    const double h = std::abs(end.y() - start.y());
    ShapeMeasures m;
    if (type == QLatin1String("Rectangle")) {
        m.area = w * h * cal * cal;
        m.perimeter = 2 * (w + h) * cal;
    } else if (type == QLatin1String("Ellipse")) {
        m.area = std::numbers::pi * (w / 2) * (h / 2) * cal * cal;
        // For a circle with w = h = 10 this is 30 - 20 = 10, so the perimeter is pi times the
        // diameter.
        const double half = 3 * (w + h) / 2 - std::sqrt((3 * w + h) * (w + 3 * h) / 4);
        m.perimeter = std::numbers::pi * half * cal;
    } else if (type == QLatin1String("Polygon")) {
        m.area = polygon_area(points).first * cal * cal;
        m.perimeter = polyline_length(points, true) * cal;
    } else if (type == QLatin1String("Line") || type == QLatin1String("Diameter")) {
        m.length = std::hypot(w, h) * cal;
    } else if (type == QLatin1String("Path")) {
        m.length = polyline_length(points, false) * cal;
    }
    return m;
}

// An absent end falls back to the start, so such a rectangle or line measures 0.
ShapeMeasures record_measures(const ItemInfo& info, double cal) {
    const QPointF start(info.x.value_or(0.0), info.y.value_or(0.0));
    const QPointF end(info.x_end.value_or(start.x()), info.y_end.value_or(start.y()));
    return shape_measures(info.type, start, end, info.pointlist.value_or(QList<QPointF>{}), cal);
}

void CalibrationTally::add(const ItemInfo& r) {
    if (r.type == QLatin1String("Text") || r.type == QLatin1String("Unknown"))
        return;
    const QString unit = r.unit.value_or(QString());
    // An uncalibrated shape is measured in pixels, whatever it stored.
    const std::pair<double, QString> c{unit.isEmpty() ? 1.0 : r.PixelCalibration.value_or(1.0),
                                       unit};
    // The comparison is exact on both value and unit: calibrations that differ in the last bit
    // count as two.
    if (std::find(seen.begin(), seen.end(), c) == seen.end())
        seen.push_back(c);
}

RecordsCalibration CalibrationTally::result() const {
    RecordsCalibration out;
    // A single kind without a unit means pixels only, so cal and unit both stay empty.
    if (seen.size() == 1 && !seen.front().second.isEmpty()) {
        out.cal = seen.front().first;
        out.unit = seen.front().second;
    } else if (seen.size() > 1) {
        for (const auto& [cal, unit] : seen)
            out.differing << QString::fromStdString(plyscope::format_real(cal))
                                     .remove(QRegularExpression(QStringLiteral("\\.0$"))) +
                                 QLatin1Char(' ') + (unit.isEmpty() ? QStringLiteral("px") : unit);
    }
    return out;
}

double calc_tick(double length, int target_ticks) {
    const double raw = length / target_ticks;
    // Dividing by the power of ten at or below raw leaves f from 1 up to 10, which is then raised
    // to 1, 2, 5 or 10. Length 37 with 5 ticks gives raw 7.4 and a step of 10; length 60 gives raw
    // 12, f = 1.2 and a step of 20. The logarithm needs a length above 0.
    const double e = std::floor(std::log10(raw));
    const double magnitude = std::pow(10.0, e);
    const double f = raw / magnitude;
    const double nice = f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10;
    return nice * magnitude;
}

QPointF anchor_position(const ItemInfo& info, double w, double h, const QString& anchor) {
    const double M = info.margin.value_or(0.0);
    const double X = info.x.value_or(0.0);
    const double Y = info.y.value_or(0.0);
    const double XE = info.x_end.value_or(X);
    const double YE = info.y_end.value_or(Y);

    // The result is the label's top-left corner, so left and top also subtract the label's own
    // size, while the middle values centre it: X = 10, XE = 50 and w = 20 give centreX = 20. These
    // sides take the end to lie right of and below the start; the line case below compares X and
    // XE itself.
    const double left = X - w - M - 5;
    const double right = XE + M + 5;
    const double centreX = (X + XE - w) / 2;
    const double top = Y - h - M - 5;
    const double bottom = YE + M + 5;
    const double middleY = (Y + YE - h) / 2;

    if (anchor == QLatin1String("default") && info.type == QLatin1String("Line")) {
        // Above and to the right of the end that lies further right.
        if (X < XE)
            return {XE + M + 5, YE - h - M - 5};
        if (X > XE)
            return {X + M + 5, Y - h - M - 5};
        // A vertical line has no right end, so the upper of its two ends is taken.
        return {X + M + 5, std::min(Y, YE) - h - M - 5};
    }
    if (anchor == QLatin1String("LeftTop"))
        return {left, top};
    if (anchor == QLatin1String("Left"))
        return {left, middleY};
    if (anchor == QLatin1String("LeftDown"))
        return {left, bottom};
    if (anchor == QLatin1String("CenterTop"))
        return {centreX, top};
    if (anchor == QLatin1String("Center"))
        return {centreX, middleY};
    if (anchor == QLatin1String("CenterDown"))
        return {centreX, bottom};
    if (anchor == QLatin1String("Right"))
        return {right, middleY};
    if (anchor == QLatin1String("RightDown"))
        return {right, bottom};
    // "default", "RightTop" and any other name
    return {right, top};
}

QString edge_width_text(double width, double uncertainty, const QString& unit) {
    QString text = QStringLiteral("Width: ") +
                   QString::number(plyscope::round_decimal(width, 2), 'f', 2) +
                   QStringLiteral(" \u00B1 ") +
                   QString::number(plyscope::round_decimal(uncertainty, 2), 'f', 2);
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

// An area wins over a length when a record holds both. The value is rounded before it is
// formatted, so formatting only pads it to two decimals; without a unit the number stands alone,
// with no squared sign.
std::optional<QString> measurement_text(const ItemInfo& info, const QString& unit) {
    if (info.area) {
        QString text = QStringLiteral("Area: ") +
                       QString::number(plyscope::round_decimal(*info.area, 2), 'f', 2);
        if (!unit.isEmpty())
            text += QLatin1Char(' ') + unit + QChar(0x00B2);
        return text;
    }
    if (info.length) {
        QString text = QStringLiteral("Length: ") +
                       QString::number(plyscope::round_decimal(*info.length, 2), 'f', 2);
        if (!unit.isEmpty())
            text += QLatin1Char(' ') + unit;
        return text;
    }
    return std::nullopt;
}
