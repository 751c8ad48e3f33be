// The rules behind the workspace's strip handles, tile handles and focus.
#include "stitch/core/StitchModel.h"
#include "stitch/core/WorkspaceGeometry.h"

#include <gtest/gtest.h>

using namespace plyscope::stitch;

namespace {
const QPointF kTilePos(140, 0);
const QSize kTileSize(200, 100);
} // namespace

TEST(StripGeometry, DraggedStripsStayInsideTheirTile) {
    // A right strip (rate 0.2) of the tile at x = 140: it may slide left to
    // the tile's left edge, never right of where it started.
    const QRectF right(300, 0, 40, 100);
    EXPECT_EQ(clamp_strip_position({-500, 33}, VERTICAL, right, kTilePos, kTileSize),
              QPointF(-160, 33));
    EXPECT_EQ(clamp_strip_position({25, 33}, VERTICAL, right, kTilePos, kTileSize), QPointF(0, 33));
    const QRectF top(140, 0, 200, 20);
    EXPECT_EQ(clamp_strip_position({7, 500}, HORIZONTAL, top, kTilePos, kTileSize), QPointF(7, 80));
}

TEST(StripGeometry, HandlesKeepTenPixelsAndTheTile) {
    const QRectF left(140, 0, 40, 100);
    // LEFT dragged beyond the right edge stops at width 10.
    StripGeometry g =
        resize_strip(HANDLE_LEFT, {500, 0}, left, {0, 0}, {0, 0}, kTilePos, kTileSize);
    EXPECT_EQ(g.rect.width(), 10);
    EXPECT_EQ(g.pos.x() + g.rect.left(), 170); // its right edge stayed at 180
    // LEFT dragged out of the tile stops at the tile's edge.
    g = resize_strip(HANDLE_LEFT, {-50, 0}, left, {0, 0}, {0, 0}, kTilePos, kTileSize);
    EXPECT_EQ(g.rect.width(), 40);
    // RIGHT stops at the tile's right edge and at width 10.
    g = resize_strip(HANDLE_RIGHT, {900, 0}, left, {0, 0}, {0, 0}, kTilePos, kTileSize);
    EXPECT_EQ(g.rect.right(), 340);
    g = resize_strip(HANDLE_RIGHT, {-900, 0}, left, {0, 0}, {0, 0}, kTilePos, kTileSize);
    EXPECT_EQ(g.rect.width(), 10);
    const QRectF bottom(140, 80, 200, 20);
    g = resize_strip(HANDLE_TOP, {0, 90}, bottom, {0, 0}, {0, 0}, kTilePos, kTileSize);
    EXPECT_EQ(g.rect.height(), 10);
}

TEST(TileHandles, ShiftSnapsRotationDownToFifteenDegrees) {
    const QPointF centre(0, 0), press(100, 0);
    auto at = [](double deg) {
        return QPointF(100 * std::cos(deg * M_PI / 180), 100 * std::sin(deg * M_PI / 180));
    };
    EXPECT_DOUBLE_EQ(handle_rotation(0, centre, press, at(-7), true), -15);
    EXPECT_DOUBLE_EQ(handle_rotation(0, centre, press, at(29), true), 15);
    EXPECT_NEAR(handle_rotation(10, centre, press, at(29), false), 39, 1e-9);
}

TEST(TileHandles, ScaleNeverCollapses) {
    EXPECT_DOUBLE_EQ(handle_scale(1.0, 100, 150), 1.5);
    EXPECT_DOUBLE_EQ(handle_scale(1.0, 100, 0), MIN_MANUAL_SCALE);
    // A drag that starts on a collapsed tile does not divide by zero.
    EXPECT_DOUBLE_EQ(handle_scale(MIN_MANUAL_SCALE, 0, 40), MIN_MANUAL_SCALE);
}

TEST(Focus, ByLayout) {
    const QRectF items(0, 0, 2080, 1560);
    const QRectF tile(0, 0, 1000, 750);
    // margin = int(1000 * 0.15) = 150
    EXPECT_EQ(focus_rect("LINE", tile, 0.1, items), QRectF(-150, 0, 1300, 750));
    EXPECT_EQ(focus_rect("I", tile, 0.1, items), QRectF(0, -150, 1000, 1050));
    // Top-left in the raster: the left and top stay at the tile's own edges.
    EXPECT_EQ(focus_rect("Z", tile, 0.1, items), QRectF(0, 0, 1150, 900));
    EXPECT_EQ(focus_rect("Z", QRectF(1040, 790, 1000, 750), 0.1, items),
              QRectF(890, 640, 1150, 900));
}
