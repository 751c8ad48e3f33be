// Row values, number texts, pictures, indexes and group totals of the summary.
#include "summary/core/SummaryRows.h"
#include "summary/core/SummaryWorkbook.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

using namespace plyscope::summary;

void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

MeasurementEntry entry(const char* type, int x, int y, int x_end, int y_end) {
    MeasurementEntry e;
    e.type = QString::fromLatin1(type);
    e.x = x;
    e.y = y;
    e.x_end = x_end;
    e.y_end = y_end;
    e.red = 255; // outline in red
    e.width = 1;
    return e;
}

} // namespace

TEST(SummaryRows, TextsOfEachShapeAtTheInitialScaleAndAfterCalibration) {
    const PixelSize initial;
    const PixelSize half{0.5, false};
    const PixelSize one{1.0, false};
    struct Case {
        MeasurementEntry e;
        PixelSize scale;
        QString unit;
        QStringList texts; // area, area unit, perimeter, length unit
    } cases[] = {
        {entry("Rectangle", 0, 0, 40, 30), initial, "", {"1200", "", "140", ""}},
        {entry("Rectangle", 0, 0, 40, 30), half, "um", {"300.0", "um²", "70.0", "um"}},
        // A calibration of exactly 1 is a real scale: no whole numbers.
        {entry("Rectangle", 0, 0, 40, 30), one, "mm", {"1200.0", "mm²", "140.0", "mm"}},
        {entry("Ellipse", 0, 0, 40, 30), initial, "", {"942.48", "", "110.52", ""}},
        {entry("Ellipse", 10, 10, 30, 30), half, "um", {"78.54", "um²", "31.42", "um"}},
        {entry("Line", 0, 0, 3, 4), initial, "", {"", "", "5.0", ""}},
        // Line ends in any order.
        {entry("Line", 3, 4, 0, 0), half, "nm", {"", "", "2.5", "nm"}},
    };
    const cv::Mat image(50, 50, CV_8UC3, cv::Scalar(10, 20, 30));
    for (const Case& c : cases) {
        const std::optional<SummaryRow> row = compute_row(7, c.e, c.scale, c.unit, image);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->index, 7);
        EXPECT_EQ(row->shape, c.e.type);
        EXPECT_EQ((QStringList{row->area, row->area_unit, row->perimeter, row->length_unit}),
                  c.texts)
            << c.e.type.toStdString() << " " << c.scale.value;
        EXPECT_EQ(row->picture.isNull(), c.e.type == "Line");
    }
    EXPECT_FALSE(compute_row(0, entry("Polygon", 0, 0, 4, 4), initial, "", image));
}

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
    EXPECT_EQ(number_text(1200, true), "1200");
}

TEST(SummaryRows, ZeroSizedShapesAreRecognised) {
    EXPECT_TRUE(is_zero_size(entry("Rectangle", 5, 5, 5, 40), 1));
    EXPECT_TRUE(is_zero_size(entry("Ellipse", 5, 5, 40, 5), 1));
    EXPECT_TRUE(is_zero_size(entry("Line", 5, 5, 5, 5), 1));
    EXPECT_FALSE(is_zero_size(entry("Line", 5, 5, 5, 6), 1));
    EXPECT_FALSE(is_zero_size(entry("Rectangle", 0, 0, 1, 1), 1));
}

TEST(SummaryRows, PictureIsTheCropInRgbWithTheEllipseOutline) {
    cv::Mat image(40, 60, CV_8UC3, cv::Scalar(200, 100, 50)); // BGR
    image.at<cv::Vec3b>(12, 21) = cv::Vec3b(1, 2, 3);

    const QImage rect = row_picture(entry("Rectangle", 20, 10, 50, 30), image);
    ASSERT_EQ(rect.size(), QSize(30, 20));
    EXPECT_EQ(rect.pixelColor(1, 2), QColor(3, 2, 1));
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
    EXPECT_TRUE(row_picture(entry("Rectangle", 70, 0, 80, 10), image).isNull());
    EXPECT_TRUE(row_picture(entry("Rectangle", 0, 0, 10, 10), cv::Mat()).isNull());
}

TEST(SummaryRows, MeasurementIndexesCountFromTheFirstShape) {
    const std::vector<std::optional<int>> indexes =
        measurement_indexes({false, false, true, false, true, true});
    const std::vector<std::optional<int>> expected = {
        std::nullopt, std::nullopt, 0, std::nullopt, 2, 3};
    EXPECT_EQ(indexes, expected);
    EXPECT_EQ(measurement_indexes({false}), std::vector<std::optional<int>>(1));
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
    const QList<SummaryRow> rows = {row("10.5", "13", "B"), row("", "5.0", ""),
                                    row("20.25", "18", "B"), row("0.1", "0.1", "A"),
                                    row("0.2", "0.2", "A")};
    const std::vector<GroupTotals> g = group_summary(rows);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].group, "B");
    EXPECT_EQ(g[0].area, 30.75);
    EXPECT_EQ(g[0].perimeter, 31.0);
    EXPECT_EQ(g[0].count, 2);
    EXPECT_EQ(g[1].group, ""); // a line: no area, its length counts
    EXPECT_EQ(g[1].area, 0.0);
    EXPECT_EQ(g[1].perimeter, 5.0);
    EXPECT_EQ(g[2].area, 0.3); // 0.30000000000000004 before rounding
    EXPECT_EQ(length_unit(rows), "um");
    EXPECT_EQ(area_unit(rows), "um²");
    EXPECT_EQ(area_unit({}), "");
}

TEST(SummaryReport, DieSizeFormulaAndImageSize) {
    EXPECT_EQ(die_size_formula(12.5, 8), "=12.5*8");
    EXPECT_EQ(die_size_formula(12.3456789, 8), "=12.3457*8");
    EXPECT_EQ(die_size_formula(0.00001, 3), "=1e-05*3");
    EXPECT_EQ(die_image_size(1200, 900), std::make_pair(800, 600));
    EXPECT_EQ(die_image_size(500, 400), std::make_pair(500, 400));
    EXPECT_EQ(die_image_size(1001, 1200), std::make_pair(500, 600)); // 500.5 -> even
    EXPECT_EQ(die_image_size(1003, 1200), std::make_pair(502, 600)); // 501.5 -> even
}
