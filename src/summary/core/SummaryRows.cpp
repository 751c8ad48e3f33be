/*
 * Turns measured shapes into the texts and pictures of summary rows, and adds rows up into group
 * totals. An item record becomes a plain entry, the entry is measured at its own calibration, and
 * the numbers are formatted and joined with a picture cut from the layer. Group totals are then
 * summed from the formatted texts, so they agree with the cells as shown. The functions share no
 * changing state; the overloads that take a whole image only wrap it in a cutter and hand over to
 * the others.
 */
#include "SummaryRows.h"

#include "common/RealFormat.h"

#include <QColor>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace plyscope::summary {

namespace {

// The largest coordinate OpenCV's drawing takes (it shifts them by 16 bits).
constexpr int kDrawLimit = 32767;

// Half to even, as every rounding of the picture geometry.
int roundEven(double v) {
    // nearbyint follows the current rounding mode, whose default takes 2.5 to 2 and 3.5 to 4.
    return static_cast<int>(std::nearbyint(v));
}

// The 8-bit BGR form of a layer image (layers are BGR already; others are
// converted rather than refused).
cv::Mat asBgr(const cv::Mat& image) {
    // No pixels are copied here: the result shares them with the argument, so nothing may be drawn
    // on it.
    if (image.empty() || image.type() == CV_8UC3)
        return image;
    cv::Mat bgr;
    // Other depths give an empty image, which row_picture treats as no picture at all.
    if (image.depth() != CV_8U)
        return {};
    if (image.channels() == 1)
        cv::cvtColor(image, bgr, cv::COLOR_GRAY2BGR);
    else if (image.channels() == 4)
        cv::cvtColor(image, bgr, cv::COLOR_BGRA2BGR);
    // Still empty for a channel count other than 1, 3 or 4.
    return bgr;
}

double textValue(const QString& text) {
    return text.isEmpty() ? 0.0 : text.toDouble();
}

} // namespace

// "Unit" occurs twice, so columns must be told apart by position and not by text.
const QStringList& summary_headers() {
    static const QStringList headers = {"Measurement Index", "Shape", "Area", "Unit",
                                        "Perimeter",         "Unit",  "View", "Group"};
    return headers;
}

QString number_text(double value, bool whole) {
    // Below 2^53 (about 9.007e15) a double holds whole numbers exactly and the cast cannot
    // overflow. The cast drops decimals, so the caller must know that the value is whole.
    if (whole && std::abs(value) < 9.0e15)
        return QString::number(static_cast<qint64>(value));
    return QString::fromStdString(format_real(round_decimal(value, 2)));
}

MeasurementEntry measurement_entry(const ItemInfo& info) {
    MeasurementEntry e;
    e.type = info.type;
    e.x = info.x.value_or(0.0);
    e.y = info.y.value_or(0.0);
    // A record without an end falls back to its start, so x and y must be set first.
    e.x_end = info.x_end.value_or(e.x);
    e.y_end = info.y_end.value_or(e.y);
    e.points = info.pointlist.value_or(QList<QPointF>{});
    e.calibration = info.PixelCalibration.value_or(1.0);
    const QColor c = info.color.value_or(QColor(Qt::black));
    e.blue = c.blue();
    e.green = c.green();
    e.red = c.red();
    e.width = info.width.value_or(1);
    e.group = info.SyncLayer_type.value_or(QString());
    return e;
}

bool is_summary_type(const QString& type) {
    static const QStringList types = {"Rectangle", "Ellipse", "Line",
                                      "Polygon",   "Path",    "Diameter"};
    return types.contains(type);
}

std::optional<RowValues> row_values(const MeasurementEntry& e) {
    // This test decides for compute_row and is_zero_size too, since both go through row_values.
    if (!is_summary_type(e.type))
        return std::nullopt;
    // Path and diameter lengths never reach a label; the rest are the
    // label's own numbers.
    const ShapeMeasures m = shape_measures(e.type, QPointF(e.x, e.y), QPointF(e.x_end, e.y_end),
                                           e.points, e.calibration);
    if (m.area)
        return RowValues{m.area, m.perimeter.value_or(0.0)};
    // Without an area, the perimeter field carries the length.
    return RowValues{std::nullopt, m.length.value_or(0.0)};
}

// Tests the unrounded number: an area of 0.001 prints as "0.0" but is not zero size. A type the
// summary does not measure gives false.
bool is_zero_size(const MeasurementEntry& entry) {
    const std::optional<RowValues> v = row_values(entry);
    if (!v)
        return false;
    return v->area ? *v->area == 0 : v->perimeter == 0;
}

namespace {

// The pixel box of an entry's picture: the corners of a rectangle or
// ellipse, the bounds of a polygon's vertices or of a diameter circle's box;
// truncated toward zero. Nothing for lines and paths.
std::optional<std::pair<cv::Point2d, cv::Point2d>> pictureBox(const MeasurementEntry& e) {
    if (e.type == QLatin1String("Rectangle") || e.type == QLatin1String("Ellipse"))
        return std::pair{cv::Point2d(e.x, e.y), cv::Point2d(e.x_end, e.y_end)};
    if ((e.type == QLatin1String("Polygon") || e.type == QLatin1String("Diameter")) &&
        !e.points.isEmpty()) {
        // The bounding rectangle has its corners in order, whichever way the points run.
        const QRectF r = QPolygonF(e.points).boundingRect();
        return std::pair{cv::Point2d(r.left(), r.top()), cv::Point2d(r.right(), r.bottom())};
    }
    return std::nullopt;
}

// A coordinate as a whole pixel that OpenCV can take.
int pixel(double v) {
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // At 1e9 the difference of two such values still fits an int.
    return static_cast<int>(std::clamp(std::trunc(v), -1.0e9, 1.0e9));
}

} // namespace

QImage row_picture(const MeasurementEntry& e, const cv::Mat& image) {
    const cv::Mat bgr = asBgr(image);
    if (bgr.empty())
        return {};
    // bgr(r) is only a view of the layer; the clone keeps the outline from being drawn into the
    // layer itself.
    return row_picture(e, bgr.size(), [&](const cv::Rect& r) { return bgr(r).clone(); });
}

QImage row_picture(const MeasurementEntry& e, cv::Size layer, const PixelCutter& cut) {
    const auto box = pictureBox(e);
    if (layer.empty() || !box)
        return {};
    // A box from (-10.5, 20) to (50, 60) on a layer 40 wide and 100 high gives bx = -10 and bx1 =
    // 50, clamped to x0 = 0 and x1 = 40: the crop is 40 by 40 at (0, 20).
    const int bx = pixel(box->first.x), by = pixel(box->first.y);
    const int bx1 = pixel(box->second.x), by1 = pixel(box->second.y);
    // Only the part of the box inside the image is cut.
    const int x0 = std::clamp(bx, 0, layer.width);
    const int y0 = std::clamp(by, 0, layer.height);
    const int x1 = std::clamp(bx1, 0, layer.width);
    const int y1 = std::clamp(by1, 0, layer.height);
    // Also reached when the end corner is not to the right of and below the start.
    if (x1 <= x0 || y1 <= y0)
        return {};
    // The outline is drawn straight on this result, so the cutter must return pixels of its own.
    cv::Mat crop = cut(cv::Rect(x0, y0, x1 - x0, y1 - y0));
    if (crop.empty() || crop.type() != CV_8UC3)
        return {};
    const cv::Scalar colour(e.blue, e.green, e.red);
    // OpenCV refuses a thickness above 32767, and a negative one would fill an ellipse.
    const int thickness = std::clamp(e.width, 1, 32767);
    // OpenCV draws in 16-bit coordinates: farther points are held at that
    // edge, far outside the crop.
    const auto drawable = [](double v) {
        return roundEven(std::clamp(v, -double(kDrawLimit), double(kDrawLimit)));
    };
    if (e.type == QLatin1String("Ellipse") || e.type == QLatin1String("Diameter")) {
        // In the example above ex is 60, so the centre lies at 30 - (0 + 10) = 20 in the crop,
        // with a half axis of 30: the part left of the layer is missing, but the curve keeps its
        // place.
        const double ex = double(bx1) - double(bx);
        const double ey = double(by1) - double(by);
        // The outline belongs to the whole box; a cut-off box shifts it.
        const cv::Point centre(drawable(std::nearbyint(ex / 2) - (x0 - double(bx))),
                               drawable(std::nearbyint(ey / 2) - (y0 - double(by))));
        const cv::Size axes(drawable(std::abs(ex) / 2), drawable(std::abs(ey) / 2));
        // An ellipse passes a pen width of 0 on, while the other shapes are raised to 1.
        cv::ellipse(crop, centre, axes, 0, 0, 360, colour,
                    e.type == QLatin1String("Ellipse") ? std::clamp(e.width, 0, 32767) : thickness);
        if (e.type == QLatin1String("Diameter"))
            cv::line(crop, cv::Point(drawable(e.x - x0), drawable(e.y_end - y0)),
                     cv::Point(drawable(e.x_end - x0), drawable(e.y - y0)), colour, thickness);
    } else if (e.type == QLatin1String("Polygon")) {
        std::vector<cv::Point> outline;
        for (const QPointF& p : e.points)
            outline.emplace_back(drawable(p.x() - x0), drawable(p.y() - y0));
        // The flag true closes the outline from the last vertex to the first.
        cv::polylines(crop, outline, true, colour, thickness);
    }
    // A rectangle gets here with nothing drawn, as its crop is the shape.
    cv::Mat rgb;
    cv::cvtColor(crop, rgb, cv::COLOR_BGR2RGB);
    // This QImage only borrows the pixels of rgb, which are freed on return; the copy owns its
    // own.
    return QImage(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step),
                  QImage::Format_RGB888)
        .copy();
}

std::optional<SummaryRow> compute_row(int index, const MeasurementEntry& entry,
                                      const PixelSize& pixel_size, const QString& unit,
                                      const cv::Mat& image) {
    const cv::Mat bgr = asBgr(image);
    // Without a usable image the size is 0 by 0, so the cutter is not called and the row keeps its
    // numbers with a null picture.
    return compute_row(index, entry, pixel_size, unit, bgr.size(),
                       [&](const cv::Rect& r) { return bgr(r).clone(); });
}

std::optional<SummaryRow> compute_row(int index, const MeasurementEntry& entry,
                                      const PixelSize& pixel_size, const QString& unit,
                                      cv::Size layer, const PixelCutter& cut) {
    const std::optional<RowValues> v = row_values(entry);
    if (!v)
        return std::nullopt;
    SummaryRow row;
    row.index = index;
    row.shape = entry.type;
    row.length_unit = unit;
    row.group = entry.group;
    // Uncalibrated rectangles on whole pixels measure whole numbers.
    const auto isWhole = [](double x) { return x == std::floor(x); };
    // Both numbers must be whole, so that the two cells agree in form: 30 by 40 gives "1200" and
    // "140".
    const bool whole = pixel_size.integral && entry.type == QLatin1String("Rectangle") &&
                       isWhole(v->perimeter) && (!v->area || isWhole(*v->area));
    row.perimeter = number_text(v->perimeter, whole);
    if (v->area) {
        row.area = number_text(*v->area, whole);
        row.area_unit = unit.isEmpty() ? QString() : unit + QStringLiteral("²");
    }
    row.picture = row_picture(entry, layer, cut);
    return row;
}

QString length_unit(const QList<SummaryRow>& rows) {
    return rows.isEmpty() ? QString() : rows.first().length_unit;
}

QString area_unit(const QList<SummaryRow>& rows) {
    const QString unit = length_unit(rows);
    return unit.isEmpty() ? QString() : unit + QStringLiteral("²");
}

std::vector<GroupTotals> group_summary(const QList<SummaryRow>& rows) {
    std::vector<GroupTotals> groups;
    for (const SummaryRow& row : rows) {
        // Names are compared exactly, and an empty name forms a group like any other.
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const GroupTotals& g) { return g.group == row.group; });
        // The insertion may move the vector's storage, so the iterator it returns is the one used
        // below.
        if (it == groups.end())
            it = groups.insert(groups.end(), GroupTotals{row.group});
        it->area += textValue(row.area);
        it->perimeter += textValue(row.perimeter);
        ++it->count;
    }
    // Removes the binary residue of adding decimals: 0.1 + 0.2 becomes 0.3 again.
    for (GroupTotals& g : groups) {
        g.area = round_decimal(g.area, 2);
        g.perimeter = round_decimal(g.perimeter, 2);
    }
    return groups;
}

} // namespace plyscope::summary
