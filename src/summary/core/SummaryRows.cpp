#include "SummaryRows.h"

#include "common/RealFormat.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <opencv2/imgproc.hpp>

namespace plyscope::summary {

namespace {

// The largest coordinate OpenCV's drawing takes (it shifts them by 16 bits).
constexpr int kDrawLimit = 32767;

// Half to even, as every rounding of the picture geometry.
int roundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// The 8-bit BGR form of a layer image (layers are BGR already; others are
// converted rather than refused).
cv::Mat asBgr(const cv::Mat& image) {
    if (image.empty() || image.type() == CV_8UC3)
        return image;
    cv::Mat bgr;
    if (image.depth() != CV_8U)
        return {};
    if (image.channels() == 1)
        cv::cvtColor(image, bgr, cv::COLOR_GRAY2BGR);
    else if (image.channels() == 4)
        cv::cvtColor(image, bgr, cv::COLOR_BGRA2BGR);
    return bgr;
}

double textValue(const QString& text) {
    return text.isEmpty() ? 0.0 : text.toDouble();
}

} // namespace

const QStringList& summary_headers() {
    static const QStringList headers = {"Measurement Index", "Shape", "Area", "Unit",
                                        "Perimeter",         "Unit",  "View", "Group"};
    return headers;
}

QString number_text(double value, bool whole) {
    if (whole && std::abs(value) < 9.0e15)
        return QString::number(static_cast<qint64>(value));
    return QString::fromStdString(format_real(round_decimal(value, 2)));
}

std::optional<RowValues> row_values(const MeasurementEntry& e, double s) {
    // In reals: the difference of two ints may not fit an int.
    const double w = std::abs(double(e.x_end) - double(e.x));
    const double h = std::abs(double(e.y_end) - double(e.y));
    constexpr double pi = std::numbers::pi;
    if (e.type == QLatin1String("Ellipse")) {
        const double half = 3 * (w + h) / 2 - std::sqrt((3 * w + h) * (w + 3 * h) / 4);
        return RowValues{w * h / 4 * pi * (s * s), pi * half * s};
    }
    if (e.type == QLatin1String("Rectangle"))
        return RowValues{w * h * (s * s), 2 * (w + h) * s};
    if (e.type == QLatin1String("Line"))
        return RowValues{std::nullopt, std::sqrt(w * w + h * h) * s};
    return std::nullopt;
}

bool is_zero_size(const MeasurementEntry& entry, double scale) {
    const std::optional<RowValues> v = row_values(entry, scale);
    if (!v)
        return false;
    return v->area ? *v->area == 0 : v->perimeter == 0;
}

QImage row_picture(const MeasurementEntry& e, const cv::Mat& image) {
    const cv::Mat bgr = asBgr(image);
    if (bgr.empty())
        return {};
    // Only the part of the box inside the image is cut.
    const int x0 = std::clamp(e.x, 0, bgr.cols);
    const int y0 = std::clamp(e.y, 0, bgr.rows);
    const int x1 = std::clamp(e.x_end, 0, bgr.cols);
    const int y1 = std::clamp(e.y_end, 0, bgr.rows);
    if (x1 <= x0 || y1 <= y0)
        return {};
    cv::Mat crop = bgr(cv::Rect(x0, y0, x1 - x0, y1 - y0)).clone();
    if (e.type == QLatin1String("Ellipse")) {
        const double ex = double(e.x_end) - double(e.x);
        const double ey = double(e.y_end) - double(e.y);
        // The outline belongs to the whole box; a cut-off box shifts it.
        // OpenCV draws in 16-bit coordinates: farther points are held at
        // that edge, far outside the crop.
        const auto drawable = [](double v) {
            return roundEven(std::clamp(v, -double(kDrawLimit), double(kDrawLimit)));
        };
        const cv::Point centre(drawable(std::nearbyint(ex / 2) - (x0 - double(e.x))),
                               drawable(std::nearbyint(ey / 2) - (y0 - double(e.y))));
        const cv::Size axes(drawable(std::abs(ex) / 2), drawable(std::abs(ey) / 2));
        cv::ellipse(crop, centre, axes, 0, 0, 360, cv::Scalar(e.blue, e.green, e.red),
                    std::clamp(e.width, 0, 32767));
    }
    cv::Mat rgb;
    cv::cvtColor(crop, rgb, cv::COLOR_BGR2RGB);
    return QImage(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step),
                  QImage::Format_RGB888)
        .copy();
}

std::optional<SummaryRow> compute_row(int index, const MeasurementEntry& entry,
                                      const PixelSize& pixel_size, const QString& unit,
                                      const cv::Mat& image) {
    const std::optional<RowValues> v = row_values(entry, pixel_size.value);
    if (!v)
        return std::nullopt;
    SummaryRow row;
    row.index = index;
    row.shape = entry.type;
    row.length_unit = unit;
    row.group = entry.group;
    const bool whole = pixel_size.integral && entry.type == QLatin1String("Rectangle");
    row.perimeter = number_text(v->perimeter, whole);
    if (v->area) {
        row.area = number_text(*v->area, whole);
        row.area_unit = unit.isEmpty() ? QString() : unit + QStringLiteral("²");
        row.picture = row_picture(entry, image);
    }
    return row;
}

std::vector<std::optional<int>> measurement_indexes(const std::vector<bool>& is_summary_shape) {
    const auto first = std::find(is_summary_shape.begin(), is_summary_shape.end(), true);
    const int base = static_cast<int>(first - is_summary_shape.begin());
    std::vector<std::optional<int>> indexes(is_summary_shape.size());
    for (size_t n = 0; n < is_summary_shape.size(); ++n)
        if (is_summary_shape[n])
            indexes[n] = static_cast<int>(n) - base;
    return indexes;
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
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const GroupTotals& g) { return g.group == row.group; });
        if (it == groups.end())
            it = groups.insert(groups.end(), GroupTotals{row.group});
        it->area += textValue(row.area);
        it->perimeter += textValue(row.perimeter);
        ++it->count;
    }
    for (GroupTotals& g : groups) {
        g.area = round_decimal(g.area, 2);
        g.perimeter = round_decimal(g.perimeter, 2);
    }
    return groups;
}

} // namespace plyscope::summary
