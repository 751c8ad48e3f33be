#include "ai/core/Tiling.h"
#include "support/Printers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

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

namespace {

// Raw boxes as a run over a grid of tiles gives them: per tile, boxes in
// tile coordinates with their clip flags, some cut at borders, some twice.
std::vector<DetectionBox> runBoxes(int width, int height, int perTile, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> at(-5, 645), size(1, 80);
    const TilePlan plan = tile_plan(width, height);
    std::vector<DetectionBox> raw;
    for (const TileOrigin& o : plan.origins) {
        const TileRect tile{o.x, o.y, plan.tw, plan.th};
        for (int k = 0; k < perTile; ++k) {
            BoxRect local{at(rng), at(rng), 0, 0};
            local.x2 = local.x1 + size(rng);
            local.y2 = local.y1 + size(rng);
            local = {std::clamp(local.x1, 0.0, double(tile.w)),
                     std::clamp(local.y1, 0.0, double(tile.h)),
                     std::clamp(local.x2, 0.0, double(tile.w)),
                     std::clamp(local.y2, 0.0, double(tile.h))};
            DetectionBox b = box({local.x1 + o.x, local.y1 + o.y, local.x2 + o.x, local.y2 + o.y},
                                 double(rng() % 100) / 100);
            b.tile = tile;
            b.clipped = clip_flags(local, tile, width, height);
            raw.push_back(b);
        }
    }
    return raw;
}

// Merging and duplicate removal as the rules say them, comparing all pairs.
std::vector<DetectionBox> mergedByAllPairs(const std::vector<DetectionBox>& boxes) {
    std::vector<size_t> root(boxes.size());
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&](size_t i) {
        while (root[i] != i)
            i = root[i];
        return i;
    };
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (can_merge(boxes[i], boxes[j])) {
                const size_t a = find(i), b = find(j);
                root[std::max(a, b)] = std::min(a, b);
            }
    std::vector<DetectionBox> out;
    for (size_t r = 0; r < boxes.size(); ++r) {
        std::vector<DetectionBox> group;
        for (size_t i = 0; i < boxes.size(); ++i)
            if (find(i) == r)
                group.push_back(boxes[i]);
        if (!group.empty()) // a group alone is merged by the function under test's own rules
            out.push_back(group.size() == 1 ? group[0] : merge_boxes(group, 1e9, -1).front());
    }
    return out;
}

std::vector<DetectionBox> keptByAllPairs(const std::vector<DetectionBox>& boxes) {
    std::vector<DetectionBox> kept;
    for (const DetectionBox& b : boxes) {
        auto same = std::find_if(kept.begin(), kept.end(), [&](const DetectionBox& k) {
            return box_iou(b.rect, k.rect) >= IOU_THRESHOLD ||
                   box_iom(b.rect, k.rect) >= IOM_THRESHOLD;
        });
        if (same == kept.end())
            kept.push_back(b);
        else if ((b.rect.x2 - b.rect.x1) * (b.rect.y2 - b.rect.y1) >
                 (same->rect.x2 - same->rect.x1) * (same->rect.y2 - same->rect.y1))
            *same = b;
    }
    return kept;
}

void expectSameBoxes(const std::vector<DetectionBox>& a, const std::vector<DetectionBox>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].rect, b[i].rect) << i;
        EXPECT_EQ(a[i].score, b[i].score) << i;
        EXPECT_EQ(a[i].clipped, b[i].clipped) << i;
    }
}

// Boxes on one spot at the corner of four tiles, cut by both borders, from
// a few places and sizes: many boxes are equal, and many only touch or lie
// just beyond eps.
std::vector<DetectionBox> spotBoxes(int n, unsigned seed) {
    std::mt19937 rng(seed);
    const auto pick = [&](std::initializer_list<double> v) { return v.begin()[rng() % v.size()]; };
    std::vector<DetectionBox> raw;
    for (int k = 0; k < n; ++k) {
        const TileRect tile{int(rng() % 2) * 640, int(rng() % 2) * 640, 640, 640};
        const auto near = [&](int origin, double size) {
            const double a =
                origin == 0 ? pick({637.5, 638, 639, 640}) - size : pick({0, 0.5, 1, 2, 2.5});
            return std::pair{a, a + size};
        };
        const auto [x1, x2] = near(tile.x, pick({0, 1, 4, 8, 12}));
        const auto [y1, y2] = near(tile.y, pick({0, 1, 4, 8, 12}));
        const BoxRect local{x1, y1, x2, y2};
        DetectionBox b =
            box({x1 + tile.x, y1 + tile.y, x2 + tile.x, y2 + tile.y}, double(rng() % 10) / 10);
        b.tile = tile;
        b.clipped = clip_flags(local, tile, 1280, 1280);
        raw.push_back(b);
    }
    return raw;
}

} // namespace

// Many boxes on one spot, cut by both borders, merge as comparing all pairs
// merges them.
TEST(Tiling, MergingBoxesOnOneSpotGivesWhatAllPairsGive) {
    for (const auto& [n, seed] : {std::pair{1500, 1u}, {1500, 2u}, {40, 3u}, {12, 4u}}) {
        const std::vector<DetectionBox> raw = spotBoxes(n, seed);
        const std::vector<DetectionBox> merged = merge_boxes(raw);
        ASSERT_LT(merged.size(), raw.size()) << seed; // some pieces were joined
        expectSameBoxes(merged, mergedByAllPairs(raw));
    }
}

// Near-linear merging and duplicate removal give what comparing all pairs
// gives, on dense runs with pieces cut at every border.
TEST(Tiling, MergingNearBoxesOnlyGivesWhatAllPairsGive) {
    for (unsigned seed : {1u, 2u, 3u}) {
        const std::vector<DetectionBox> raw = runBoxes(1900, 1300, 150, seed);
        const std::vector<DetectionBox> merged = merge_boxes(raw);
        ASSERT_LT(merged.size(), raw.size()); // some pieces were joined
        expectSameBoxes(merged, mergedByAllPairs(raw));
        const std::vector<DetectionBox> kept = dedup_boxes(merged);
        ASSERT_LT(kept.size(), merged.size());
        expectSameBoxes(kept, keptByAllPairs(merged));
    }
}

TEST(Tiling, MergingStopsWhenCancelled) {
    const std::vector<DetectionBox> raw = runBoxes(1300, 700, 50, 4);
    std::atomic<bool> cancel{true};
    EXPECT_THROW(merge_boxes(raw, EDGE_EPS, OVERLAP_RATIO, &cancel), MergeCancelled);
    EXPECT_THROW(dedup_boxes(raw, IOU_THRESHOLD, IOM_THRESHOLD, &cancel), MergeCancelled);
    cancel = false;
    EXPECT_EQ(merge_boxes(raw, EDGE_EPS, OVERLAP_RATIO, &cancel).size(), merge_boxes(raw).size());
}
