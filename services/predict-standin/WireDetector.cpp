/*
 * Finds thin bright structures by keeping narrow bright detail, cutting it at a level taken from
 * the picture itself, and judging each connected blob by its box and pixel count. All working
 * images are local, so calls share no state.
 */
#include "WireDetector.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace standin {

namespace {

constexpr int kMaxWireWidth = 15; // wider bright things are pads or background
constexpr int kMinArea = 40;
constexpr double kMinLength = 20.0;

} // namespace

std::vector<WireBox> detect_wires(const cv::Mat& bgr, double min_score) {
    if (bgr.empty() || bgr.type() != CV_8UC3)
        return {};
    cv::Mat gray, tophat, mask;
    cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
    // Keeps what is brighter than its surroundings and narrower than the kernel.
    cv::morphologyEx(gray, tophat, cv::MORPH_TOPHAT,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, {kMaxWireWidth, kMaxWireWidth}));
    cv::Scalar mean, stddev;
    cv::meanStdDev(tophat, mean, stddev);
    // The level follows the picture's own contrast but never drops below 30: mean 2 and deviation
    // 5 give 17, so 30 is used; mean 10 and deviation 15 give 55.
    const double level = std::max(30.0, mean[0] + 3.0 * stddev[0]);
    cv::threshold(tophat, mask, level, 255, cv::THRESH_BINARY);
    // Bridges one-pixel gaps along a wire.
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_RECT, {3, 3}));

    cv::Mat labels, stats, centroids;
    const int n = cv::connectedComponentsWithStats(mask, labels, stats, centroids, 8, CV_32S);
    std::vector<WireBox> wires;
    // Label 0 is the background.
    for (int i = 1; i < n; ++i) {
        const cv::Rect box(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                           stats.at<int>(i, cv::CC_STAT_WIDTH),
                           stats.at<int>(i, cv::CC_STAT_HEIGHT));
        const double area = stats.at<int>(i, cv::CC_STAT_AREA);
        // The box diagonal, so a slanted wire is measured along its run. A 40 by 30 box gives
        // length 50; with area 300 the width is 6, the elongation 8.33 and the score 0.5 + 0.4167,
        // rounded to 0.92.
        const double length = std::hypot(box.width, box.height);
        if (area < kMinArea || length < kMinLength)
            continue;
        const double width = area / length; // mean thickness of a line of that length
        const double elongation = length / std::max(width, 1.0);
        const double score = std::round(std::min(0.99, 0.5 + 0.05 * elongation) * 100) / 100;
        // Compared after rounding, so a raw 0.796 passes a minimum of 0.8.
        if (score >= min_score)
            wires.push_back({box, score});
    }
    std::sort(wires.begin(), wires.end(), [](const WireBox& a, const WireBox& b) {
        return a.box.y != b.box.y ? a.box.y < b.box.y : a.box.x < b.box.x;
    });
    return wires;
}

} // namespace standin
