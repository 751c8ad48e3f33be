#pragma once
// The item record: the one flat description of an annotation item, made from
// an item and rebuilt into one. Absent fields stay absent (std::nullopt), and
// the member order is the order in which the fields are written to files.
// Coordinates are scene coordinates (layer-image pixels).
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct ItemInfo {
    QString type = QStringLiteral("Unknown"); // Rectangle, Ellipse, Line, Polygon, Text, Path,
                                              // Diameter or Unknown
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> x_end;
    std::optional<double> y_end;
    std::optional<QList<QPointF>> pointlist;
    std::optional<double> angle; // radians
    std::optional<QColor> color;
    std::optional<int> width;
    std::optional<QColor> brush;
    std::optional<QColor> text_color;
    std::optional<QColor> text_bg_color;
    std::optional<int> text_width;
    std::optional<QString> text_item;
    std::optional<bool> area_type;
    std::optional<QString> SyncLayer_type;
    std::optional<QString> ai_source;
    std::optional<QString> ai_image;
    std::optional<QString> name;
    std::optional<QString> pos;
    std::optional<double> area;
    std::optional<double> length;
    std::optional<double> PixelCalibration;
    std::optional<QString> unit;
    std::optional<double> margin;

    bool operator==(const ItemInfo&) const = default;
};

// The anchor names of measurement labels, in the order of the text panel.
const QStringList& anchor_names();

// Area by the shoelace formula (always >= 0) and the vertices in order.
std::pair<double, QList<QPointF>> polygon_area(const QList<QPointF>& polygon);

// What a shape measures, in units of `cal` per pixel, from its exact scene
// geometry. The label shows the area when there is one, else the length;
// the summary adds the perimeter. Both read these same numbers, so they can
// never disagree.
struct ShapeMeasures {
    std::optional<double> area;      // rectangles, ellipses, polygons
    std::optional<double> perimeter; // their outlines (Ramanujan's for ellipses)
    std::optional<double> length;    // lines, diameters, freehand paths
};
// `start` and `end` are the record's (x, y) and (x_end, y_end): the corners
// of a rectangle or ellipse, the ends of a line or diameter. `points` are the
// vertices of a polygon or the points of a path. Nothing for other types.
ShapeMeasures shape_measures(const QString& type, const QPointF& start, const QPointF& end,
                             const QList<QPointF>& points, double cal);
// The same from a record's own geometry fields.
ShapeMeasures record_measures(const ItemInfo& info, double cal);

// The calibration that the shape records of a project were saved at. Every
// shape record carries the calibration it was measured in; free text labels
// carry none. `cal` and `unit` are set when all shape records agree on one
// calibration with a unit; `differing` lists the different ones ("0.25 um",
// "1 px" for an uncalibrated shape) when they do not agree. Both stay empty
// when no shape record has a calibration.
struct RecordsCalibration {
    std::optional<double> cal;
    QString unit;
    QStringList differing;
};
// Tells the calibration of a project's records, given one record at a time
// (they need never be all held).
class CalibrationTally {
public:
    void add(const ItemInfo& record);
    RecordsCalibration result() const;
    // How many different calibrations were met: the result changes only
    // when this does.
    size_t kinds() const { return seen.size(); }

private:
    std::vector<std::pair<double, QString>> seen; // (calibration, unit), first seen first
};

// The scale-tick step of a measured length: 1, 2 or 5 times a power of ten,
// about length / target_ticks.
double calc_tick(double length, int target_ticks = 5);

// Top-left corner of a label of w x h scene units placed at `anchor` around
// the item described by `info` (whose margin is already in scene units).
QPointF anchor_position(const ItemInfo& info, double w, double h, const QString& anchor);

// The text of a measurement label ("Area: 50.00 mm²", "Length: 37.00 um"),
// or nothing when the record has neither an area nor a length. Values are
// rounded to 2 decimals as the summary rounds them (ties to even).
std::optional<QString> measurement_text(const ItemInfo& info, const QString& unit);
// The label of a width snapped to edges: "Width: 2.41 ± 0.02 um".
QString edge_width_text(double width, double uncertainty, const QString& unit);
