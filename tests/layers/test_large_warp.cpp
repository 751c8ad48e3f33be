// Warps of layers beyond the image library's 32767-pixel limit are made in
// tiles: each tile must be what the whole warp makes there, up to the
// rounding of a sample's position, and a layer beyond the limit is warped
// and levelled instead of refused.
#include "layers/core/LargeWarp.h"
#include "layers/core/Levelling.h"

#include <cmath>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// A smooth picture: a sample's position off by the warp's own rounding
// (1/32 of a pixel) changes it by at most a grey level or two.
cv::Mat smooth(cv::Size size) {
    cv::Mat m(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            m.at<cv::Vec3b>(y, x) =
                cv::Vec3b(cv::saturate_cast<uchar>(128 + 60 * std::sin(x / 17.0)),
                          cv::saturate_cast<uchar>(128 + 60 * std::cos(y / 13.0)),
                          cv::saturate_cast<uchar>(90 + (x + y) % 50));
    cv::GaussianBlur(m, m, cv::Size(5, 5), 2);
    return m;
}

// The largest difference of `a` and `b` a pixel or more inside where
// `white` (the same warp of a white picture) is white: pixels all of whose
// samples lie in the source. At the source's edge a sample blends with the
// border, and a position rounded the other way moves a pixel across it.
double insideDifference(const cv::Mat& a, const cv::Mat& b, const cv::Mat& white) {
    cv::Mat inside;
    cv::inRange(white, cv::Scalar::all(255), cv::Scalar::all(255), inside);
    cv::erode(inside, inside, cv::Mat());
    return cv::norm(a, b, cv::NORM_INF, inside);
}

} // namespace

TEST(LargeWarp, TilesMakeWhatTheWholeWarpMakes) {
    const cv::Mat src = smooth({301, 187});
    struct Case {
        const char* name;
        cv::Matx23d m;
        int flags;
        cv::Size size;
    };
    const cv::Matx23d turn(cv::getRotationMatrix2D(cv::Point2f(150, 93), 33, 1.0));
    const cv::Matx23d levelling(cv::getRotationMatrix2D(cv::Point2f(150, 93), -0.7, 1.0));
    const cv::Matx23d grow(cv::getRotationMatrix2D(cv::Point2f(40, 30), 12, 1.6));
    const Case cases[] = {
        {"levelling, linear", levelling, cv::INTER_LINEAR, {320, 200}},
        {"33 degrees, cubic", turn, cv::INTER_CUBIC, {301, 187}},
        {"grown, linear", grow, cv::INTER_LINEAR, {400, 330}},
        {"inverse map, cubic", turn, cv::INTER_CUBIC | cv::WARP_INVERSE_MAP, {260, 260}},
        {"moved off the source", cv::Matx23d(1, 0, 500, 0, 1, 0), cv::INTER_LINEAR, {120, 90}},
    };
    for (const Case& c : cases)
        for (const int tile : {37, 64, 1000}) {
            SCOPED_TRACE(testing::Message() << c.name << ", tiles of " << tile);
            cv::Mat whole, tiled;
            cv::warpAffine(src, whole, c.m, c.size, c.flags, cv::BORDER_CONSTANT,
                           cv::Scalar(1, 2, 3));
            plyscope::warp_affine_in_tiles(src, tiled, c.m, c.size, c.flags, cv::Scalar(1, 2, 3),
                                           tile);
            ASSERT_EQ(tiled.size(), whole.size());
            ASSERT_EQ(tiled.type(), whole.type());
            cv::Mat white;
            cv::warpAffine(cv::Mat(src.size(), src.type(), cv::Scalar::all(255)), white, c.m,
                           c.size, c.flags);
            EXPECT_LE(insideDifference(tiled, whole, white), 2.0);
            // Outside the source, the border's colour, as the whole warp.
            cv::Mat outside;
            cv::inRange(white, cv::Scalar::all(0), cv::Scalar::all(0), outside);
            // (A cubic sample at the edge can come out black with the
            // picture still in its reach.)
            cv::erode(outside, outside, cv::Mat(), cv::Point(-1, -1), 2);
            EXPECT_EQ(cv::norm(tiled, whole, cv::NORM_INF, outside), 0);
        }
    // Below the limit it is the library's own warp.
    cv::Mat mine, theirs;
    plyscope::warp_affine(src, mine, turn, {301, 187}, cv::INTER_LINEAR);
    cv::warpAffine(src, theirs, turn, {301, 187}, cv::INTER_LINEAR);
    EXPECT_EQ(cv::norm(mine, theirs, cv::NORM_INF), 0);
}

TEST(LargeWarp, ALayerBeyondTheLibrarysLimitIsWarpedAndLevelled) {
    // 33000 x 40: beyond the limit the library refuses outright.
    const cv::Mat src = smooth({33000, 40});
    cv::Mat refused;
    EXPECT_THROW(
        cv::warpAffine(src, refused, cv::Matx23d(1, 0, 0, 0, 1, 0), src.size(), cv::INTER_LINEAR),
        cv::Exception);

    // Moved by whole pixels: every pixel lands exactly where it should.
    cv::Mat moved;
    plyscope::warp_affine(src, moved, cv::Matx23d(1, 0, 3, 0, 1, 2), src.size(), cv::INTER_LINEAR);
    ASSERT_EQ(moved.size(), src.size());
    EXPECT_EQ(
        cv::norm(moved(cv::Rect(3, 2, 32997, 38)), src(cv::Rect(0, 0, 32997, 38)), cv::NORM_INF),
        0);
    EXPECT_EQ(cv::countNonZero(moved.row(0).reshape(1)), 0);

    // Turned a little: its right end is what the library makes of that end
    // alone, with the same map moved to it.
    const cv::Matx23d m(cv::getRotationMatrix2D(cv::Point2f(16500, 20), 0.05, 1.0));
    cv::Mat turned;
    plyscope::warp_affine(src, turned, m, src.size(), cv::INTER_CUBIC);
    const cv::Rect end(31000, 0, 2000, 40);
    cv::Matx23d atEnd = m;
    atEnd(0, 2) += m(0, 0) * end.x - end.x;
    atEnd(1, 2) += m(1, 0) * end.x;
    cv::Mat expected;
    cv::warpAffine(src(end), expected, atEnd, end.size(), cv::INTER_CUBIC);
    cv::Mat white;
    cv::warpAffine(cv::Mat(end.size(), src.type(), cv::Scalar::all(255)), white, atEnd, end.size(),
                   cv::INTER_CUBIC);
    EXPECT_LE(insideDifference(turned(end), expected, white), 2.0);

    // Levelled whole, exactly as its parts are made.
    const plyscope::LevelledPixels levelled = plyscope::level_whole(src, 0.05);
    ASSERT_TRUE(levelled.crop.has_value());
    plyscope::Levelling l = plyscope::Levelling::geometry(src.size(), 0.05);
    l.crop = *levelled.crop;
    const cv::Mat part =
        plyscope::levelled_part([&](const cv::Rect& r) { return src(r); }, src.type(), l,
                                cv::Rect(cv::Point(), levelled.image.size()));
    EXPECT_EQ(cv::norm(part, levelled.image, cv::NORM_INF), 0);
}
