// Cost of one small fill on a large layer: our fill, which clears only the
// part of the flood buffer the previous fill touched, against the plain form
// that clears the whole flood buffer before every fill.
//
// Usage: bench_fill [SIDE] [FILLS]   (default 10000 x 10000, 41 fills)
#include "annotation/MaskItem.h"
#include "BenchTiming.h"

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace {

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int side = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int fills = argc > 2 ? std::atoi(argv[2]) : 41;

    // A layer of small separate squares: each fill covers one 40 x 40 square.
    cv::Mat layer(side, side, CV_8UC3, cv::Scalar(20, 20, 20));
    for (int y = 10; y + 40 < side; y += 200)
        for (int x = 10; x + 40 < side; x += 200)
            layer(cv::Rect(x, y, 40, 40)).setTo(cv::Scalar(180, 180, 180));

    MaskItem mask(layer);
    mask.threshold = 3;
    std::vector<double> ours;
    for (int i = 0; i < fills; ++i) {
        const int cell = 10 + 200 * (i % std::max(1, (side - 60) / 200));
        const auto start = std::chrono::steady_clock::now();
        mask.add_mask_at(cell + 20, 30, cv::Vec3b(0, 0, 255));
        ours.push_back(millis(start));
    }

    // The plain form: the whole flood buffer cleared before each fill.
    cv::Mat flood = cv::Mat::zeros(side + 2, side + 2, CV_8UC1);
    std::vector<double> plain;
    for (int i = 0; i < fills; ++i) {
        const int cell = 10 + 200 * (i % std::max(1, (side - 60) / 200));
        const auto start = std::chrono::steady_clock::now();
        flood.setTo(0);
        cv::Rect rect;
        cv::floodFill(layer, flood, cv::Point(cell + 20, 30), cv::Scalar(0, 0, 255), &rect,
                      cv::Scalar(30, 30, 30), cv::Scalar(30, 30, 30),
                      cv::FLOODFILL_MASK_ONLY | cv::FLOODFILL_FIXED_RANGE);
        plain.push_back(millis(start));
    }

    const double a = median(ours), b = median(plain);
    std::printf("layer %d x %d, %d small fills (median)\n", side, side, fills);
    std::printf("  fill, clearing what the last fill touched: %8.3f ms\n", a);
    std::printf("  flood fill alone, clearing the whole buffer: %8.3f ms\n", b);
    std::printf("  ratio ours / plain: %.4f\n", a / b);
    return 0;
}
