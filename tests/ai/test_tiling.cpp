#include "ai/core/Tiling.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace plyscope::ai;

namespace {

DetectionBox box(BoxRect r, double score = 0.5, ClipFlags clipped = {}, QString label = {}) {
    DetectionBox b;
    b.rect = r;
    b.score = score;
    b.clipped = clipped;
    b.label = std::move(label);
    return b;
}

constexpr ClipFlags kRight{false, true, false, false};
constexpr ClipFlags kLeft{true, false, false, false};

} // namespace

TEST(Tiling, TileOriginsCoverTheAxisWithoutPadding) {
    const struct {
        int length;
        std::vector<int> origins;
    } cases[] = {
        {0, {0}},
        {500, {0}},
        {640, {0}},
        {641, {0, 1}},
        {1000, {0, 360}},
        {1280, {0, 640}},
        {1300, {0, 640, 660}},
        {2000, {0, 640, 1280, 1360}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tile_origins(c.length), c.origins) << "length " << c.length;
}

TEST(Tiling, TilePlanGoesRowByRowWithFullTiles) {
    const TilePlan wide = tile_plan(1000, 500);
    EXPECT_EQ(wide.origins, (std::vector<TileOrigin>{{0, 0}, {360, 0}}));
    EXPECT_EQ(wide.tw, 640);
    EXPECT_EQ(wide.th, 500);

    const TilePlan small = tile_plan(300, 200);
    EXPECT_EQ(small.origins, (std::vector<TileOrigin>{{0, 0}}));
    EXPECT_EQ(small.tw, 300);
    EXPECT_EQ(small.th, 200);

    const TilePlan grid = tile_plan(1300, 700);
    EXPECT_EQ(grid.origins,
              (std::vector<TileOrigin>{{0, 0}, {640, 0}, {660, 0}, {0, 60}, {640, 60}, {660, 60}}));

    EXPECT_EQ(tile_plan(4000, 3000).origins.size(), 35u);
    EXPECT_EQ(tile_plan(1920, 1080).origins.size(), 6u);
}

TEST(Tiling, ClipFlagsOnlyAtBordersInsideTheImage) {
    const TileRect inner{640, 640, 640, 640}; // a tile in the middle of a 2000 × 2000 image
    const TileRect corner{0, 0, 640, 640};
    const TileRect last{1360, 1360, 640, 640}; // ends at the image edge
    const struct {
        BoxRect local;
        TileRect tile;
        ClipFlags expected;
    } cases[] = {
        {{2.0, 100, 50, 200}, inner, {true, false, false, false}},
        {{2.01, 100, 50, 200}, inner, {}},
        {{0, 0, 640, 640}, corner, {false, true, false, true}},
        {{0, 0, 640, 640}, last, {true, false, true, false}},
        {{100, 1.0, 638.0, 637.99}, inner, {false, true, true, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clip_flags(c.local, c.tile, 2000, 2000), c.expected)
            << c.local.x1 << "," << c.local.y1 << " in tile at " << c.tile.x;
}

TEST(Tiling, OverlapRatios) {
    EXPECT_DOUBLE_EQ(box_iou({0, 0, 10, 10}, {0, 0, 10, 10}), 1.0);
    EXPECT_DOUBLE_EQ(box_iou({0, 0, 10, 10}, {10, 0, 20, 10}), 0.0); // touching only
    EXPECT_DOUBLE_EQ(box_iou({0, 0, 10, 10}, {5, 0, 15, 10}), 50.0 / 150.0);
    EXPECT_DOUBLE_EQ(box_iou({5, 5, 5, 5}, {5, 5, 5, 5}), 0.0); // empty boxes
    EXPECT_DOUBLE_EQ(box_iom({0, 0, 10, 10}, {2, 2, 4, 4}), 1.0);
    EXPECT_DOUBLE_EQ(box_iom({0, 0, 10, 10}, {5, 0, 25, 10}), 0.5);
    EXPECT_DOUBLE_EQ(span_ratio(100, 200, 150, 260), 0.5);
    EXPECT_DOUBLE_EQ(span_ratio(0, 10, 10, 20), 0.0);
}

TEST(Tiling, PiecesMergeAcrossAVerticalCut) {
    const DetectionBox p = box({600, 100, 640, 200}, 0.9, kRight);
    const struct {
        double qy1;
        bool merges;
    } cases[] = {{150, true}, {151, false}};
    for (const auto& c : cases) {
        const DetectionBox q = box({641.5, c.qy1, 700, 260}, 0.7, kLeft);
        EXPECT_EQ(can_merge(p, q), c.merges) << c.qy1;
        EXPECT_EQ(can_merge(q, p), c.merges) << c.qy1;
    }
    // Unflagged sides never merge, however close.
    EXPECT_FALSE(can_merge(box({600, 100, 640, 200}), box({641, 100, 700, 200}, 0.5, kLeft)));
    // A horizontal cut: bottom piece over top piece.
    EXPECT_TRUE(can_merge(box({10, 600, 50, 640}, 0.5, {false, false, false, true}),
                          box({30, 641, 60, 700}, 0.5, {false, false, true, false})));
}

TEST(Tiling, MergedGroupKeepsBestMemberAtFirstPosition) {
    // Pieces 0 and 1 each join piece 2 (0 from the left, 1 from above) but not
    // each other; piece 3 stands alone.
    const std::vector<DetectionBox> boxes = {
        box({600, 600, 640, 800}, 0.6, kRight, "wire-a"),
        box({660, 500, 760, 640}, 0.95, {false, true, false, true}, "wire-b"),
        box({641, 641, 750, 800}, 0.8, {true, false, true, true}, "wire-c"),
        box({10, 10, 20, 20}, 0.99, {}, "other"),
    };
    ASSERT_FALSE(can_merge(boxes[0], boxes[1]));
    ASSERT_TRUE(can_merge(boxes[0], boxes[2]));
    ASSERT_TRUE(can_merge(boxes[1], boxes[2]));

    const std::vector<DetectionBox> merged = merge_boxes(boxes);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].rect, (BoxRect{600, 500, 760, 800}));
    EXPECT_DOUBLE_EQ(merged[0].score, 0.95);
    EXPECT_EQ(merged[0].label, "wire-b");
    // left from piece 0, right and top from piece 1; the largest y2 is shared
    // by pieces 0 and 2, so bottom comes from piece 0.
    EXPECT_EQ(merged[0].clipped, (ClipFlags{false, true, false, false}));
    EXPECT_EQ(merged[1].label, "other");
}

TEST(Tiling, MergeTiesGoToTheFirstMember) {
    const std::vector<DetectionBox> boxes = {
        box({600, 100, 640, 200}, 0.7, kRight, "first"),
        box({640, 100, 700, 200}, 0.7, {true, true, false, false}, "second"),
    };
    const std::vector<DetectionBox> merged = merge_boxes(boxes);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].label, "first");
    EXPECT_EQ(merged[0].clipped, (ClipFlags{false, true, false, false}));
    EXPECT_EQ(merge_boxes({}).size(), 0u);
}

TEST(Tiling, DedupKeepsTheLargerBoxAtTheFirstPosition) {
    // IoU exactly 0.5 (IoM 2/3) is a duplicate; with equal areas the earlier stays.
    ASSERT_DOUBLE_EQ(box_iou({0, 0, 9, 10}, {3, 0, 12, 10}), 0.5);
    std::vector<DetectionBox> kept =
        dedup_boxes({box({0, 0, 9, 10}, 0.1, {}, "a"), box({3, 0, 12, 10}, 0.9, {}, "b"),
                     box({6, 0, 15, 10}, 0.5, {}, "c")});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].label, "a");
    EXPECT_EQ(kept[1].label, "c"); // IoU with "a" is 1/5

    // A fragment inside a kept box (IoM 1) is dropped; a full box arriving
    // after its half replaces the half in place.
    kept =
        dedup_boxes({box({0, 0, 10, 20}, 0.9, {}, "half"), box({100, 100, 110, 110}),
                     box({2, 2, 4, 4}, 0.9, {}, "fragment"), box({0, 0, 20, 20}, 0.4, {}, "full")});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].label, "full");
    EXPECT_EQ(kept[0].rect, (BoxRect{0, 0, 20, 20}));
}
