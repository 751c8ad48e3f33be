// Widths snapped to edges: tracks of known sub-pixel widths, at angles,
// blurred and noisy, measured from lines placed carelessly across them.
#include "annotation/core/EdgeWidth.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace {

// A bright track on a dark ground through the image's centre, `angle`
// degrees from the x axis, `width` pixels wide: each pixel holds the share
// of its square [x, x + 1) x [y, y + 1) that the track covers, then the
// optics' blur and the camera's noise.
cv::Mat track(double width, double angle, double blur, double noise, cv::Size size,
              uint64 seed) {
    const double a = angle * CV_PI / 180;
    const double nx = -std::sin(a), ny = std::cos(a);
    const double cx = size.width / 2.0, cy = size.height / 2.0;
    constexpr int kSub = 12;
    cv::Mat cover(size, CV_32F);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            int inside = 0;
            for (int j = 0; j < kSub; ++j)
                for (int i = 0; i < kSub; ++i) {
                    const double px = x + (i + 0.5) / kSub - cx, py = y + (j + 0.5) / kSub - cy;
                    inside += std::abs(px * nx + py * ny) < width / 2;
                }
            cover.at<float>(y, x) = float(inside) / (kSub * kSub);
        }
    cv::Mat grey = cover * 140 + 50;
    if (blur > 0)
        cv::GaussianBlur(grey, grey, cv::Size(0, 0), blur);
    cv::Mat n(size, CV_32F);
    cv::RNG(seed).fill(n, cv::RNG::NORMAL, 0, noise);
    grey += n;
    cv::Mat out;
    grey.convertTo(out, CV_8U);
    return out;
}

} // namespace

TEST(EdgeWidth, TracksOfKnownWidthAreMeasuredWithoutBiasAndRepeatably) {
    struct Case {
        double width, angle, blur, noise;
    } cases[] = {{5.3, 0, 1.0, 2}, {8.75, 17, 1.2, 4}, {12.4, 45, 1.5, 4},
                 {6.6, 90, 0.8, 3}, {9.1, 123, 1.0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " angle " << c.angle);
        const cv::Size size(120, 120);
        const cv::Mat image = track(c.width, c.angle, c.blur, c.noise, size, 7);
        const double a = c.angle * CV_PI / 180;
        const QPointF along(std::cos(a), std::sin(a)), across(-std::sin(a), std::cos(a));
        const QPointF centre(size.width / 2.0, size.height / 2.0);
        cv::RNG rng(11);
        double sum = 0, sumSq = 0, worstEnd = 0, sigmaSum = 0;
        constexpr int kPlacements = 100;
        for (int i = 0; i < kPlacements; ++i) {
            // Anywhere along the track, each end up to 3 px outside its edge
            // or 1.5 px inside.
            const QPointF on = centre + along * rng.uniform(-25.0, 25.0);
            const double offA = rng.uniform(-1.5, 3.0), offB = rng.uniform(-1.5, 3.0);
            const QPointF from = on - across * (c.width / 2 + offA);
            const QPointF to = on + across * (c.width / 2 + offB);
            const std::optional<EdgeWidth> w = snap_to_edges(image, from, to);
            ASSERT_TRUE(w) << "placement " << i;
            sum += w->width;
            sumSq += w->width * w->width;
            sigmaSum += w->sigma;
            for (const auto& [end, side] : {std::pair{w->a, -1.0}, std::pair{w->b, 1.0}}) {
                const QPointF r = end - centre;
                const double off = r.x() * across.x() + r.y() * across.y() - side * c.width / 2;
                worstEnd = std::max(worstEnd, std::abs(off));
            }
        }
        const double mean = sum / kPlacements;
        const double spread = std::sqrt(std::max(0.0, sumSq / kPlacements - mean * mean));
        std::printf("width %5.2f angle %3.0f: bias %+.3f px, spread %.3f px, told %.3f px\n",
                    c.width, c.angle, mean - c.width, spread, sigmaSum / kPlacements);
        EXPECT_LE(std::abs(mean - c.width), 0.1) << "bias";
        EXPECT_LE(spread, 0.1) << "repeatability";
        EXPECT_LE(worstEnd, 0.3) << "each end on its edge";
        const double sigma = sigmaSum / kPlacements;
        EXPECT_GT(sigma, 0);
        EXPECT_LT(sigma, 0.2) << "the uncertainty told is of the size found";
    }
}

TEST(EdgeWidth, GivesNothingWithoutTwoEdgesOrOutsideTheImage) {
    const cv::Mat flat(80, 80, CV_8UC3, cv::Scalar::all(90));
    cv::Mat noisy(80, 80, CV_8UC1);
    cv::RNG(3).fill(noisy, cv::RNG::NORMAL, 100, 5);
    const cv::Mat one = track(200, 0, 1, 1, {80, 80}, 1); // wider than the line: no edge inside
    const cv::Mat wire = track(8, 0, 1, 1, {80, 80}, 1);
    struct Case {
        const char* what;
        const cv::Mat& image;
        QPointF a, b;
    } cases[] = {{"a flat layer", flat, {40, 30}, {40, 50}},
                 {"noise only", noisy, {40, 30}, {40, 50}},
                 {"no edge near the ends", one, {40, 30}, {40, 50}},
                 {"shorter than a pixel", wire, {40, 40}, {40, 40.5}},
                 {"leaving the image", wire, {40, 36}, {40, 79}},
                 {"an empty image", cv::Mat(), {40, 30}, {40, 50}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(snap_to_edges(c.image, c.a, c.b));
    }
    // The same wire, measured properly, for contrast.
    const std::optional<EdgeWidth> w = snap_to_edges(wire, {40, 34}, {40, 46});
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->width, 8, 0.1);
}
