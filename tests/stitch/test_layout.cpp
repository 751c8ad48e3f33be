// The layout rules: positions and strip kinds of the visible tiles.
#include "stitch/core/LayoutManager.h"

#include <gtest/gtest.h>

using namespace plyscope::stitch;

namespace {

// The Mats get a size but no pixel values, since these tests check only positions, strip lists and
// placement fields. Mat takes rows before columns, hence height first.
StitchModel model(const std::vector<QSize>& sizes, const QString& mode) {
    StitchModel m;
    m.layout_mode = mode;
    for (const QSize& s : sizes)
        m.images.emplace_back(ImageSource::make(cv::Mat(s.height(), s.width(), CV_8UC3), "t"));
    return m;
}

// Hidden tiles are skipped, so an index into the result counts visible tiles and can differ from
// the index in m.images.
std::vector<std::vector<int>> strips(const StitchModel& m) {
    std::vector<std::vector<int>> out;
    for (const ImageMeta& t : m.images)
        if (t.visable)
            out.push_back(t.rect_handles);
    return out;
}

} // namespace

TEST(Layout, LineRowOfThreeTiles) {
    StitchModel m = model({{100, 80}, {200, 80}, {150, 80}}, "LINE");
    LayoutManager::apply(m);
    EXPECT_EQ(m.images[0].pos, QPointF(0, 0));
    // Tiles are set 40 apart: 100 + 40 = 140, then 140 + 200 + 40 = 380.
    EXPECT_EQ(m.images[1].pos, QPointF(140, 0));
    EXPECT_EQ(m.images[2].pos, QPointF(380, 0));
    // Kind 1 faces the left neighbour and 3 the right one, so the end tiles of the row have one
    // strip each.
    EXPECT_EQ(strips(m), (std::vector<std::vector<int>>{{3}, {1, 3}, {1}}));
}

TEST(Layout, HiddenFirstTileTakesNoPlace) {
    StitchModel m = model({{100, 80}, {200, 80}, {150, 80}}, "LINE");
    m.images[0].visable = false;
    LayoutManager::apply(m);
    EXPECT_EQ(m.images[1].pos, QPointF(0, 0));
    EXPECT_EQ(m.images[2].pos, QPointF(240, 0));
    // The second tile now opens the row, so it loses its left strip as well as moving to x 0.
    EXPECT_EQ(strips(m), (std::vector<std::vector<int>>{{3}, {1}}));
}

TEST(Layout, ColumnStacksDownwards) {
    StitchModel m = model({{100, 80}, {100, 60}, {100, 70}}, "I");
    LayoutManager::apply(m);
    // Each y adds the height of the tile above and the gap of 40: 80 + 40 = 120, then 120 + 60 +
    // 40 = 220. Kind 2 is the top strip and 4 the bottom one.
    EXPECT_EQ(m.images[1].pos, QPointF(0, 120));
    EXPECT_EQ(m.images[2].pos, QPointF(0, 220));
    EXPECT_EQ(strips(m), (std::vector<std::vector<int>>{{4}, {2, 4}, {2}}));
}

struct RasterCase {
    int tiles;
    int cols;
    std::vector<std::vector<int>> strips;
};

class RasterStrips : public ::testing::TestWithParam<RasterCase> {};

TEST_P(RasterStrips, FollowTheGrid) {
    const RasterCase& c = GetParam();
    StitchModel m = model(std::vector<QSize>(static_cast<size_t>(c.tiles), QSize(100, 80)), "Z");
    LayoutManager::apply(m, c.cols);
    // The vectors are compared element by element, so the order of kinds within a tile counts too:
    // {3, 2} would not equal {2, 3}.
    EXPECT_EQ(strips(m), c.strips);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, RasterStrips,
    ::testing::Values(RasterCase{5, 2, {{3, 4}, {1, 4}, {3, 2, 4}, {1, 2, 4}, {3, 2}}},
                      RasterCase{3, 2, {{3, 4}, {1}, {3, 2}}},        // nothing below the second
                      RasterCase{3, 1, {{4}, {2, 4}, {2}}},           // one column is a column
                      RasterCase{1, 3, {{3}}},                        // a lone tile
                      RasterCase{4, 4, {{3}, {1, 3}, {1, 3}, {1}}})); // one full row

TEST(Layout, RasterRowsStartBelowTheTallestTile) {
    StitchModel m = model({{100, 80}, {100, 300}, {100, 50}, {100, 50}}, "Z");
    LayoutManager::apply(m, 2);
    EXPECT_EQ(m.images[1].pos, QPointF(140, 0));
    // The second tile is 300 high, so the next row starts at 300 + 40 = 340 for both columns, even
    // under the first tile, which is only 80 high.
    EXPECT_EQ(m.images[2].pos, QPointF(0, 340));
    EXPECT_EQ(m.images[3].pos, QPointF(140, 340));
}

TEST(Layout, OnlyALayoutChangeResetsHandPlacement) {
    StitchModel m = model({{100, 80}, {100, 80}}, "LINE");
    for (ImageMeta& t : m.images) {
        t.manual_first = true;
        t.manual_pos = {5, 6};
        t.manual_rotation = 30;
        t.manual_scale = 2;
    }
    m.images[1].visable = false;
    LayoutManager::apply(m); // hiding, reordering: placements stay
    EXPECT_TRUE(m.images[0].manual_first);
    EXPECT_EQ(m.images[0].manual_scale, 2);

    // The flag is what separates the two calls: the same model kept its placements above and loses
    // them here, except on hidden tiles.
    m.changlayout = true;
    LayoutManager::apply(m);
    EXPECT_FALSE(m.images[0].manual_first);
    EXPECT_EQ(m.images[0].manual_pos, QPointF(0, 0));
    EXPECT_EQ(m.images[0].manual_rotation, 0);
    EXPECT_EQ(m.images[0].manual_scale, 1);
    EXPECT_TRUE(m.images[1].manual_first); // hidden tiles are left alone
}

TEST(Layout, DefaultStripRectangles) {
    const QSize size(200, 100);
    const QPointF at(10, 20);
    // The fraction applies to the side the strip's thickness runs along: 0.2 of the width 200 is
    // 40, and 0.2 of the height 100 is 20. Right and bottom strips are measured back from the far
    // edge: x = 10 + 200 - 40 = 170, y = 20 + 100 - 20 = 100.
    EXPECT_EQ(default_strip_rect(STRIP_LEFT, at, size, 0.2), QRectF(10, 20, 40, 100));
    EXPECT_EQ(default_strip_rect(STRIP_RIGHT, at, size, 0.2), QRectF(170, 20, 40, 100));
    EXPECT_EQ(default_strip_rect(STRIP_TOP, at, size, 0.2), QRectF(10, 20, 200, 20));
    EXPECT_EQ(default_strip_rect(STRIP_BOTTOM, at, size, 0.2), QRectF(10, 100, 200, 20));
}
