// Row values, number texts, pictures, indexes and group totals of the summary.
#include "summary/core/SummaryRows.h"
#include "summary/core/SummaryWorkbook.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

using namespace plyscope::summary;

// Compares the row functions of the summary with values worked out by hand. entry() builds a
// measurement, and compute_row(), row_picture() or is_zero_size() is run on it; the later tests
// start from finished rows or plain numbers. Texts, pixels and totals are compared exactly, so a
// change in rounding or in a half-to-even tie shows up as a failure. The printer below stands in
// the global namespace beside QString, where googletest finds it by argument-dependent lookup and
// prints failing texts readably.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The box is given by two corners, not by a corner and a size. Shapes measured by their vertices
// also need points; for the others the list stays empty.
MeasurementEntry entry(const char* type, double x, double y, double x_end, double y_end,
                       double cal = 1.0, QList<QPointF> points = {}) {
    MeasurementEntry e;
    e.type = QString::fromLatin1(type);
    e.x = x;
    e.y = y;
    e.x_end = x_end;
    e.y_end = y_end;
    e.calibration = cal;
    e.points = points;
    // Green and blue keep their defaults, which the outline checks further down expect to be 0.
    e.red = 255; // outline in red
    e.width = 1;
    return e;
}

} // namespace

TEST(SummaryRows, TextsOfEachShapeUncalibratedAndCalibrated) {
    const PixelSize initial;
    // The flag, not the value, marks a real scale: {1.0, false} below must give "1200.0" where the
    // default-built one gives "1200".
    const PixelSize calibrated{0.5, false};
    // Sides 30, 40 and 50 pixels. At 0.5 per pixel the area is 600 * 0.25 = 150.0 and the
    // perimeter 120 * 0.5 = 60.0.
    const QList<QPointF> triangle = {{10, 10}, {40, 10}, {10, 50}};
    // Segments of 5 and 6 pixels. The case below gives the entry a calibration of 2 but a
    // PixelSize of 0.5 and expects 11 * 2 = 22.0, so the entry's own calibration does the scaling.
    const QList<QPointF> path = {{0, 0}, {3, 4}, {3, 10}};
    struct Case {
        MeasurementEntry e;
        PixelSize scale;
        QString unit;
        QStringList texts; // area, area unit, perimeter, length unit
        bool picture;
    } cases[] = {
        {entry("Rectangle", 0, 0, 40, 30), initial, "", {"1200", "", "140", ""}, true},
        {entry("Rectangle", 0, 0, 40, 30, 0.5),
         calibrated,
         "um",
         {"300.0", "um²", "70.0", "um"},
         true},
        // Fractional corners measure as they lie, also uncalibrated.
        {entry("Rectangle", 0.25, 0, 40, 30), initial, "", {"1192.5", "", "139.5", ""}, true},
        // A calibration of exactly 1 is a real scale: no whole numbers.
        {entry("Rectangle", 0, 0, 40, 30),
         PixelSize{1.0, false},
         "mm",
         {"1200.0", "mm²", "140.0", "mm"},
         true},
        {entry("Ellipse", 0, 0, 40, 30), initial, "", {"942.48", "", "110.52", ""}, true},
        {entry("Ellipse", 10, 10, 30, 30, 0.5),
         calibrated,
         "um",
         {"78.54", "um²", "31.42", "um"},
         true},
        {entry("Line", 0, 0, 3, 4), initial, "", {"", "", "5.0", ""}, false},
        // Line ends in any order.
        {entry("Line", 3, 4, 0, 0, 0.5), calibrated, "nm", {"", "", "2.5", "nm"}, false},
        {entry("Polygon", 10, 10, 40, 50, 0.5, triangle),
         calibrated,
         "um",
         {"150.0", "um²", "60.0", "um"},
         true},
        {entry("Path", 0, 0, 3, 10, 2, path), calibrated, "um", {"", "", "22.0", "um"}, false},
        // A diameter: its ends, and a picture of its circle's box.
        {entry("Diameter", 5, 20, 35, 60, 0.5, {{5, 20}, {35, 60}}),
         calibrated,
         "um",
         {"", "", "25.0", "um"},
         true},
    };
    // Large enough to hold the box of each case, so a missing picture comes from the shape's type
    // and not from its place.
    const cv::Mat image(80, 80, CV_8UC3, cv::Scalar(10, 20, 30));
    for (const Case& c : cases) {
        const std::optional<SummaryRow> row = compute_row(7, c.e, c.scale, c.unit, image);
        // Stops the test here, because the checks below dereference the optional.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->index, 7);
        EXPECT_EQ(row->shape, c.e.type);
        EXPECT_EQ((QStringList{row->area, row->area_unit, row->perimeter, row->length_unit}),
                  c.texts)
            << c.e.type.toStdString() << " " << c.e.calibration;
        EXPECT_EQ(row->picture.isNull(), !c.picture) << c.e.type.toStdString();
    }
    // Its box is 4 x 4, so the row is refused for its type and not for a zero size.
    EXPECT_FALSE(compute_row(0, entry("Text", 0, 0, 4, 4), initial, "", image));
}

// Two decimals are kept at most, then trailing zeros go, but one digit stays after the point:
// 1.005 becomes 1.00 and then "1.0". A negative value that rounds to zero keeps its sign, and very
// large ones switch to exponent form.
TEST(SummaryRows, NumberTextRoundsTheBinaryValueHalfToEven) {
    const std::pair<double, const char*> cases[] = {
        {942.4777960769379, "942.48"},
        {3, "3.0"},
        {12.5, "12.5"},
        {1234.567, "1234.57"},
        {0.125, "0.12"}, // exactly half: to even
        {0.375, "0.38"}, // exactly half: to even
        {2.675, "2.67"}, // just below half in binary
        {1.005, "1.0"},  // likewise
        {-0.004, "-0.0"},
        {1e17, "1e+17"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(number_text(value), QString::fromLatin1(text)) << value;
    // With the flag set, a whole value loses its ".0", the form the uncalibrated rectangles show.
    EXPECT_EQ(number_text(1200, true), "1200");
}

// A box shape is empty as soon as one side is 0, while a line needs both differences to be 0.
TEST(SummaryRows, ZeroSizedShapesAreRecognised) {
    EXPECT_TRUE(is_zero_size(entry("Rectangle", 5, 5, 5, 40)));
    EXPECT_TRUE(is_zero_size(entry("Ellipse", 5, 5, 40, 5)));
    EXPECT_TRUE(is_zero_size(entry("Line", 5, 5, 5, 5)));
    EXPECT_FALSE(is_zero_size(entry("Line", 5, 5, 5, 6)));
    EXPECT_FALSE(is_zero_size(entry("Rectangle", 0, 0, 1, 1)));
    // Polygons and paths measure their points.
    EXPECT_TRUE(is_zero_size(entry("Polygon", 0, 0, 4, 0, 1, {{0, 0}, {2, 0}, {4, 0}})));
    EXPECT_TRUE(is_zero_size(entry("Path", 0, 0, 0, 0, 1, {{1, 1}})));
    // The corners passed here are all 0, yet the points lie 1 apart, so the points must decide.
    EXPECT_FALSE(is_zero_size(entry("Path", 0, 0, 0, 0, 1, {{1, 1}, {1, 2}})));
}

TEST(SummaryRows, PictureIsTheCropInRgbWithTheEllipseOutline) {
    cv::Mat image(40, 60, CV_8UC3, cv::Scalar(200, 100, 50)); // BGR
    // OpenCV takes the row first, so this is x = 21, y = 12. In a crop that starts at (20, 10) it
    // becomes pixel (1, 2), with its channels reversed to (3, 2, 1).
    image.at<cv::Vec3b>(12, 21) = cv::Vec3b(1, 2, 3);

    const QImage rect = row_picture(entry("Rectangle", 20, 10, 50, 30), image);
    // The end corner is exclusive: 50 - 20 by 30 - 10.
    ASSERT_EQ(rect.size(), QSize(30, 20));
    EXPECT_EQ(rect.pixelColor(1, 2), QColor(3, 2, 1));
    // The entry asks for a red outline, but a rectangle's crop keeps the image colour even in its
    // corner.
    EXPECT_EQ(rect.pixelColor(0, 0), QColor(50, 100, 200));

    // Box 20 x 10: centre (10, 5), half-axes (10, 5). The outline passes
    // through the middle of the top and bottom edges; the corners and the
    // centre keep the image.
    const QImage ellipse = row_picture(entry("Ellipse", 20, 10, 40, 20), image);
    ASSERT_EQ(ellipse.size(), QSize(20, 10));
    EXPECT_EQ(ellipse.pixelColor(10, 0), QColor(255, 0, 0));
    EXPECT_EQ(ellipse.pixelColor(0, 5), QColor(255, 0, 0));
    EXPECT_EQ(ellipse.pixelColor(10, 5), QColor(50, 100, 200));
    EXPECT_EQ(ellipse.pixelColor(0, 0), QColor(50, 100, 200));
    // Odd sizes round half to even: 15 / 2 = 7.5 -> 8.
    const QImage odd = row_picture(entry("Ellipse", 0, 0, 15, 15), image);
    EXPECT_EQ(odd.pixelColor(8, 0), QColor(255, 0, 0));

    // Only the part inside the image is cut; nothing inside gives no picture.
    EXPECT_EQ(row_picture(entry("Rectangle", -5, 30, 10, 50), image).size(), QSize(10, 10));
    // The image is 60 wide, so a box that starts at x = 70 misses it completely.
    EXPECT_TRUE(row_picture(entry("Rectangle", 70, 0, 80, 10), image).isNull());
    EXPECT_TRUE(row_picture(entry("Rectangle", 0, 0, 10, 10), cv::Mat()).isNull());
}

TEST(SummaryRows, GroupTotalsInOrderOfFirstOccurrence) {
    auto row = [](const char* area, const char* perimeter, const char* group) {
        SummaryRow r;
        r.area = area;
        r.perimeter = perimeter;
        r.length_unit = "um";
        r.group = group;
        return r;
    };
    // B comes back after the row without a group, so its totals must be gathered across a gap, and
    // A must stay last although it sorts before B.
    const QList<SummaryRow> rows = {row("10.5", "13", "B"), row("", "5.0", ""),
                                    row("20.25", "18", "B"), row("0.1", "0.1", "A"),
                                    row("0.2", "0.2", "A")};
    const std::vector<GroupTotals> g = group_summary(rows);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].group, "B");
    EXPECT_EQ(g[0].area, 30.75);
    // "13" + "18": whole texts and texts with decimals are both read as numbers.
    EXPECT_EQ(g[0].perimeter, 31.0);
    EXPECT_EQ(g[0].count, 2);
    EXPECT_EQ(g[1].group, ""); // a line: no area, its length counts
    EXPECT_EQ(g[1].area, 0.0);
    EXPECT_EQ(g[1].perimeter, 5.0);
    EXPECT_EQ(g[2].area, 0.3); // 0.30000000000000004 before rounding
    EXPECT_EQ(length_unit(rows), "um");
    // The rows leave area_unit unset, so this text has to be derived from their length unit.
    EXPECT_EQ(area_unit(rows), "um²");
    EXPECT_EQ(area_unit({}), "");
}

// Factors are written with six significant digits and without trailing zeros, and the product is
// left to the spreadsheet. A large picture shrinks by one factor for both sides: 1200 x 900 by
// 2/3, 1001 x 1200 by 1/2. One of 500 x 400 keeps its size.
TEST(SummaryReport, DieSizeFormulaAndImageSize) {
    EXPECT_EQ(die_size_formula(12.5, 8), "=12.5*8");
    EXPECT_EQ(die_size_formula(12.3456789, 8), "=12.3457*8");
    EXPECT_EQ(die_size_formula(0.00001, 3), "=1e-05*3");
    EXPECT_EQ(die_image_size(1200, 900), std::make_pair(800, 600));
    EXPECT_EQ(die_image_size(500, 400), std::make_pair(500, 400));
    EXPECT_EQ(die_image_size(1001, 1200), std::make_pair(500, 600)); // 500.5 -> even
    EXPECT_EQ(die_image_size(1003, 1200), std::make_pair(502, 600)); // 501.5 -> even
}
