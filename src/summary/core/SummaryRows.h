#pragma once
// The rows of the measurement summary: what one rectangle, ellipse or line
// contributes (texts, units and a picture of the shape), the measurement
// indexes by which the window and the canvas selection refer to shapes, and
// the per-group totals of the exported report. Pure functions on plain data;
// any thread may call them.
#include <QImage>
#include <QList>
#include <QString>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <vector>

namespace plyscope::summary {

// One shape as the summary receives it: its type ("Rectangle", "Ellipse" or
// "Line"), its two points in image pixels (truncated toward zero; the
// top-left and bottom-right corners for rectangles and ellipses, the two
// ends of a line), its outline colour, pen width and group name.
struct MeasurementEntry {
    QString type;
    int x = 0;
    int y = 0;
    int x_end = 0;
    int y_end = 0;
    int blue = 0;
    int green = 0;
    int red = 0;
    int width = 1;
    QString group;
    bool operator==(const MeasurementEntry&) const = default;
};

// The length of one image pixel in the calibrated unit. Until a calibration
// is applied it is the whole number 1, and whole results stay whole
// ("1200", not "1200.0").
struct PixelSize {
    double value = 1.0;
    bool integral = true;
};

// The header texts of the table, in column order.
const QStringList& summary_headers();

// One table row. Empty texts stand for empty cells; `picture` is null for a
// line (and for a shape that lies wholly outside the image).
struct SummaryRow {
    int index = 0;
    QString shape;
    QString area;
    QString area_unit;
    QString perimeter;
    QString length_unit;
    QImage picture; // RGB
    QString group;
};

// A value rounded to 2 decimals (half to even on its exact binary value) in
// its shortest form ("942.48", "5.0"); `whole` values print without a
// decimal point.
QString number_text(double value, bool whole = false);

// The area (empty for a line) and the perimeter or line length of `entry`
// in pixel units times the scale, as numbers.
struct RowValues {
    std::optional<double> area;
    double perimeter = 0;
};
std::optional<RowValues> row_values(const MeasurementEntry& entry, double scale);

// The row of `entry` at the given scale and unit, its picture cut from
// `image` (8-bit BGR; may be empty). Nothing for another shape type.
std::optional<SummaryRow> compute_row(int index, const MeasurementEntry& entry,
                                      const PixelSize& pixel_size, const QString& unit,
                                      const cv::Mat& image);

// Whether "Add" skips the row: a rectangle or ellipse without area, a line
// without length, at the given scale.
bool is_zero_size(const MeasurementEntry& entry, double scale);

// The picture of a rectangle or ellipse: the part of its box inside `image`,
// for an ellipse with its outline drawn in the entry's colour and pen width,
// as an RGB image. Null when no part of the box lies inside the image.
QImage row_picture(const MeasurementEntry& entry, const cv::Mat& image);

// Measurement indexes of items in ascending stacking order: for each item
// that is a summary shape (rectangle, ellipse or line annotation) its
// position minus the position of the first such shape; nothing for others.
std::vector<std::optional<int>> measurement_indexes(const std::vector<bool>& is_summary_shape);

// Units of a table: the length unit of its first row, and that unit with
// "²" (empty when there is no unit).
QString length_unit(const QList<SummaryRow>& rows);
QString area_unit(const QList<SummaryRow>& rows);

// Totals per group name, in the order in which groups first occur. Area and
// perimeter sum the texts read as numbers (empty counts 0) and are rounded
// to 2 decimals.
struct GroupTotals {
    QString group;
    double area = 0;
    double perimeter = 0;
    int count = 0;
};
std::vector<GroupTotals> group_summary(const QList<SummaryRow>& rows);

} // namespace plyscope::summary
