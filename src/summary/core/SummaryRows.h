#pragma once
// The rows of the measurement summary: what one measured shape contributes
// (texts, units and a picture of the shape), the measurement indexes by which the window and the
// canvas selection refer to shapes, and the per-group totals of the exported report. Pure functions
// on plain data; any thread may call them.
#include "annotation/core/ItemInfo.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <functional>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <vector>

namespace plyscope::summary {

// One shape as the summary receives it, from its item record: its type
// ("Rectangle", "Ellipse", "Line", "Polygon", "Path" or "Diameter"), its
// exact scene geometry in image pixels (the corners of a rectangle or
// ellipse, the ends of a line or diameter; the vertices of a polygon, the
// points of a path, the box corners of a diameter circle), its own
// calibration (units per pixel), its outline colour, pen width and group.
struct MeasurementEntry {
    QString type;
    double x = 0;
    double y = 0;
    double x_end = 0;
    double y_end = 0;
    QList<QPointF> points;
    double calibration = 1.0;
    int blue = 0;
    int green = 0;
    int red = 0;
    int width = 1;
    QString group;
    bool operator==(const MeasurementEntry&) const = default;
};

// The entry of a record (the one the canvas and the measurement file give).
MeasurementEntry measurement_entry(const ItemInfo& info);

// Whether the summary measures this kind of shape.
bool is_summary_type(const QString& type);

// The calibration of a project: whether it is still the initial whole
// number 1, for then whole rectangle values print without a decimal point
// ("1200", not "1200.0").
struct PixelSize {
    double value = 1.0;
    bool integral = true;
};

// The header texts of the table, in column order.
const QStringList& summary_headers();

// One table row. Empty texts stand for empty cells; `picture` is null for a
// line or path (and for a shape that lies wholly outside the image).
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

// The area (empty for a line, diameter or path) and the perimeter or length
// of `entry` at its own calibration: the numbers its measurement label shows.
struct RowValues {
    std::optional<double> area;
    double perimeter = 0;
};
std::optional<RowValues> row_values(const MeasurementEntry& entry);

// The row of `entry` with the given unit, its picture cut from `image`
// (8-bit BGR; may be empty). Nothing for another shape type.
std::optional<SummaryRow> compute_row(int index, const MeasurementEntry& entry,
                                      const PixelSize& pixel_size, const QString& unit,
                                      const cv::Mat& image);

// A copy of a rectangle (inside the layer) of a layer's pixels, 8-bit BGR,
// for a layer that is not at hand as one image (a pending turn).
using PixelCutter = std::function<cv::Mat(const cv::Rect&)>;
// compute_row with the picture cut by `cut` from a layer of `layer` size.
std::optional<SummaryRow> compute_row(int index, const MeasurementEntry& entry,
                                      const PixelSize& pixel_size, const QString& unit,
                                      cv::Size layer, const PixelCutter& cut);

// Whether "Add" skips the row: a shape with an area that has none, another
// without length.
bool is_zero_size(const MeasurementEntry& entry);

// The picture of a shape with an area (and of a diameter circle): the part
// of its box inside `image`, for an ellipse, polygon or diameter circle
// with its outline drawn in the entry's colour and pen width, as an RGB
// image. Null for lines and paths, and when no part of the box lies inside
// the image.
QImage row_picture(const MeasurementEntry& entry, const cv::Mat& image);
QImage row_picture(const MeasurementEntry& entry, cv::Size layer, const PixelCutter& cut);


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
