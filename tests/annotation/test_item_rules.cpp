// The pure rules behind annotation items: ticks, areas, label texts, anchors.
#include "annotation/core/ItemInfo.h"
#include "annotation/core/RecordChunks.h"

#include <gtest/gtest.h>

// Each expected step is the smallest 1-2-5 value not below a fifth of the length: 26 / 5 = 5.2 is
// past 5, so 10, while 100 / 5 = 20 stays.
TEST(ItemRules, TickStepIsOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        double length, step;
    };
    for (Case c : {Case{37, 10}, Case{100, 20}, Case{3.2, 1}, Case{0.37, 0.1}, Case{5, 1},
                   Case{26, 10}, Case{1000, 200}})
        EXPECT_DOUBLE_EQ(calc_tick(c.length), c.step) << c.length;
}

TEST(ItemRules, PolygonAreaIgnoresOrientation) {
    const QList<QPointF> ccw = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    const QList<QPointF> cw = {{0, 0}, {0, 3}, {4, 3}, {4, 0}};
    EXPECT_DOUBLE_EQ(polygon_area(ccw).first, 12);
    EXPECT_DOUBLE_EQ(polygon_area(cw).first, 12);
    // The points come back in the order given, not turned to a fixed orientation.
    EXPECT_EQ(polygon_area(cw).second, cw);
    EXPECT_DOUBLE_EQ(polygon_area({}).first, 0);
    EXPECT_TRUE(polygon_area({}).second.isEmpty());
}

TEST(ItemRules, LabelTextsCarryTwoDecimalsAndTheUnit) {
    ItemInfo area;
    // The pixel size enters once per axis: 5000 square pixels at 0.1 give 50.
    area.area = 100 * 50 * 0.1 * 0.1;
    EXPECT_EQ(measurement_text(area, "mm"), QString::fromUtf8("Area: 50.00 mm²"));
    area.area = 5000;
    EXPECT_EQ(measurement_text(area, ""), "Area: 5000.00");
    ItemInfo length;
    length.length = 74 * 0.5;
    EXPECT_EQ(measurement_text(length, "um"), "Length: 37.00 um");
    // With neither length nor area set there is no text at all, rather than a zero.
    EXPECT_FALSE(measurement_text(ItemInfo{}, "um"));
}

TEST(ItemRules, DefaultAnchorOfALineSitsByItsRightEnd) {
    ItemInfo line;
    line.type = "Line";
    line.margin = 3;
    struct Case {
        double x, y, xe, ye;
        QPointF expected;
    };
    // label 20 x 10; M + 5 = 8
    const Case cases[] = {
        {0, 50, 100, 50, {108, 32}}, // left to right: by the end point
        {100, 50, 0, 50, {108, 32}}, // right to left: by the start point
        {10, 80, 10, 20, {18, 2}},   // vertical: right of the upper end
    };
    for (const Case& c : cases) {
        line.x = c.x;
        line.y = c.y;
        line.x_end = c.xe;
        line.y_end = c.ye;
        // The result is the label's top left corner, so its height counts too: y = 50 - 10 - 8 =
        // 32.
        EXPECT_EQ(anchor_position(line, 20, 10, "default"), c.expected) << c.x << "->" << c.xe;
    }
    // The copy keeps margin 3, so the gap is still 8.
    ItemInfo rect = line;
    rect.type = "Rectangle";
    rect.x = 0, rect.y = 0, rect.x_end = 100, rect.y_end = 50;
    EXPECT_EQ(anchor_position(rect, 20, 10, "default"), QPointF(108, -18));
    // An unknown name falls back to the default, outside the upper right corner.
    EXPECT_EQ(anchor_position(rect, 20, 10, "no such anchor"), QPointF(108, -18));
    EXPECT_EQ(anchor_position(rect, 20, 10, "LeftDown"), QPointF(-28, 58));
    // Centring ignores the margin: 50 - 20 / 2 = 40, 25 - 10 / 2 = 20.
    EXPECT_EQ(anchor_position(rect, 20, 10, "Center"), QPointF(40, 20));
}

TEST(ItemRules, RecordChunksGiveTheirRecordsOnceInOrderAcrossChunks) {
    // Two records past a full chunk: the first chunk goes, the second stays.
    const std::size_t n = RecordChunks::kChunkRecords + 2;
    RecordChunks chunks;
    for (std::size_t i = 0; i < n; ++i) {
        ItemInfo r;
        r.type = QStringLiteral("Rectangle");
        r.x = double(i);
        chunks.push_back(std::move(r));
    }
    ASSERT_EQ(chunks.size(), n);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const std::optional<ItemInfo> r = chunks.take_front();
        ASSERT_TRUE(r && r->x == double(i)) << i;
    }
    // What is left is seen, and copied, from where taking stopped.
    std::vector<double> seen;
    chunks.for_each([&](const ItemInfo& r) { seen.push_back(*r.x); });
    EXPECT_EQ(seen, std::vector<double>{double(n - 1)});
    ASSERT_EQ(chunks.to_vector().size(), 1u);
    EXPECT_EQ(chunks.take_front()->x, double(n - 1));
    EXPECT_TRUE(chunks.empty());
    EXPECT_FALSE(chunks.take_front());
    // A chunk emptied to the end takes new records again.
    chunks.push_back(ItemInfo());
    EXPECT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks.take_front()->type, QStringLiteral("Unknown"));
}
