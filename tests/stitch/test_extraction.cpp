// Border detection and the crop handed to stitching.
#include "stitch/core/TileExtraction.h"

#include "StitchPictures.h"

#include <gtest/gtest.h>

using namespace plyscope::stitch;

namespace {

// A grey-ish textured tile (never dark) of w x h.
cv::Mat tile(int w, int h) {
    return plyscope::stitch::testing::scene({w, h}, 3);
}

// img(r) is a view on the same pixels, so the fill lands in the caller's image; r must lie wholly
// inside it.
void blacken(cv::Mat& img, const cv::Rect& r) {
    img(r).setTo(cv::Scalar(10, 12, 8));
}

} // namespace

TEST(BorderDetection, Examples) {
    const int w = 600, h = 400;
    struct Case {
        const char* what;
        std::vector<cv::Rect> dark;
        ContentRect expected;
    };
    // The expected values are left, top, right, bottom, with right and bottom exclusive. A
    // detected border costs one extra content pixel: columns 0 to 19 are dark, yet left is 21;
    // dark starts at 570, yet right is 569.
    const std::vector<Case> cases = {
        {"no border", {}, {0, 0, w, h}},
        {"left 20, right 30", {{0, 0, 20, h}, {w - 30, 0, 30, h}}, {21, 0, w - 31, h}},
        {"18 x 18 corner square counts as a left border", {{0, 0, 18, 18}}, {19, 0, w, h}},
        {"top band", {{0, 0, w, 12}}, {0, 13, w, h}},
        {"middle spot touches no corner", {{250, 150, 60, 60}}, {0, 0, w, h}},
        {"150-px band: the corner scan takes over", {{0, 0, 150, h}}, {1, 1, w, h}},
    };
    for (const Case& c : cases) {
        cv::Mat img = tile(w, h);
        for (const cv::Rect& r : c.dark)
            blacken(img, r);
        EXPECT_EQ(build_content_mask(img), c.expected) << c.what;
    }
}

TEST(BorderDetection, CornerScanFindsTheStepOfALevelledCorner) {
    // A levelled layer leaves dark triangles in its corners.
    const int w = 500, h = 400;
    cv::Mat border(h, w, CV_8U, cv::Scalar(255));
    // Columns 0 to 29 keep 300 white rows and the others 400, so the column sums jump just once.
    border(cv::Rect(0, 0, 30, 100)).setTo(0);
    const ContentRect r = getrectmaskpoint(-1, -1, -1, -1, border);
    EXPECT_EQ(r.left, 30); // the column sums rise from column 29 to 30
    EXPECT_EQ(r.right, w);
    EXPECT_EQ(r.bottom, h);
}

TEST(TileCut, WholeTileWithoutStrips) {
    cv::Mat img = tile(300, 200);
    blacken(img, {0, 0, 20, 200});
    // Without a strip on the left side, the dark columns there stay in the crop.
    const TileCut cut = cut_tile(img, {});
    EXPECT_EQ(cut.crop.size(), img.size());
    EXPECT_EQ(cut.area.tl(), cv::Point(0, 0));
    EXPECT_TRUE(cut.strips.empty());
}

TEST(TileCut, BordersRemovedOnStripSidesStripsFollow) {
    const int W = 600, H = 400;
    cv::Mat img = tile(W, H);
    blacken(img, {0, 0, 20, H});
    blacken(img, {W - 30, 0, 30, H});
    // Strips come back in crop coordinates, trimmed to the crop: it spans x 21 to 569, so the
    // right strip, which reached 600, now ends at 548.
    const TileCut cut =
        cut_tile(img, {{STRIP_LEFT, {0, 0, 60, H}}, {STRIP_RIGHT, {W - 60, 0, 60, H}}});
    EXPECT_EQ(cut.area.tl(), cv::Point(21, 0));
    EXPECT_EQ(cut.crop.cols, W - 31 - 21);
    ASSERT_EQ(cut.strips.size(), 2u);
    EXPECT_EQ(cut.strips[0].rect.x, 0);
    EXPECT_EQ(cut.strips[1].rect.x + cut.strips[1].rect.width, cut.crop.cols);
    EXPECT_EQ(cut.strips[1].rect.height, H);
}

TEST(TileCut, InwardStripCutsAtItsOuterEdge) {
    const int W = 600, H = 400;
    // This tile has no dark border, so the cut comes from the strip: x 200 plus one pixel gives
    // 201, leaving 399 columns.
    const TileCut cut = cut_tile(tile(W, H), {{STRIP_LEFT, {200, 0, 60, H}}});
    EXPECT_EQ(cut.area.x, 201);
    EXPECT_EQ(cut.strips[0].rect.x, 0);
    EXPECT_EQ(cut.crop.cols, W - 201);
}

TEST(TileCut, EmptyCropFailsInsteadOfCrashing) {
    const int W = 600, H = 400;
    // A left strip dragged to the right edge and a right strip at the left edge.
    try {
        // The left cut lands near x 540 and the right one near x 60, so no columns remain between
        // them.
        cut_tile(tile(W, H), {{STRIP_LEFT, {540, 0, 60, H}}, {STRIP_RIGHT, {0, 0, 60, H}}});
        FAIL() << "an empty crop was accepted";
    } catch (const StitchError& e) {
        EXPECT_STREQ(e.what(), "Overlapping area location error.");
    }
}
