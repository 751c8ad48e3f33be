// Cost of fills on a large layer. Small fills: ours, which marks only the
// tiles its region reaches, against the plain form that clears a flood
// buffer the size of the layer before every fill. One fill over a quarter of
// the layer: ours (mask, undo record and display levels included) and its
// growth in tiles alone, against a bare cv::floodFill, with the fill's peak
// resident memory.
//
// Usage: bench_fill [SIDE] [FILLS]   (default 10000 x 10000, 41 fills)
#include "BenchTiming.h"
#include "LayerBench.h"
#include "annotation/MaskItem.h"
#include "annotation/core/TiledFlood.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace {} // namespace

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
    std::printf("  fill, marking the tiles it reaches:          %8.3f ms\n", a);
    std::printf("  flood fill alone, clearing the whole buffer: %8.3f ms\n", b);
    std::printf("  ratio ours / plain: %.4f\n", a / b);

    // One fill over a quarter of the layer: the ground between vertical
    // wires on a pitch, closed off by a frame around the top-left quadrant.
    cv::Mat die(side, side, CV_8UC3, cv::Scalar(30, 30, 30));
    for (int x = 0; x < side / 2; x += 24)
        die(cv::Rect(x, 0, 8, side / 2)).setTo(cv::Scalar(170, 170, 170));
    cv::rectangle(die, cv::Rect(0, 0, side / 2, side / 2), cv::Scalar(200, 200, 200), 6);
    for (int y = 40; y < side / 2; y += 300) // bridges keep the ground one region
        die(cv::Rect(0, y, side / 2, 1)).setTo(cv::Scalar(30, 30, 30));
    resetPeak();
    const double before = statusMiB("VmRSS:");
    MaskItem big(die);
    big.threshold = 3;
    auto start = std::chrono::steady_clock::now();
    big.add_mask_at(20, 20, cv::Vec3b(0, 0, 255));
    const double bigOurs = millis(start);
    const double bigPeak = statusMiB("VmHWM:") - before;
    cv::Mat bigFlood = cv::Mat::zeros(side + 2, side + 2, CV_8UC1);
    start = std::chrono::steady_clock::now();
    cv::Rect rect;
    const int area = cv::floodFill(die, bigFlood, cv::Point(20, 20), cv::Scalar(0, 0, 255), &rect,
                                   cv::Scalar(30, 30, 30), cv::Scalar(30, 30, 30),
                                   cv::FLOODFILL_MASK_ONLY | cv::FLOODFILL_FIXED_RANGE);
    const double bigPlain = millis(start);
    start = std::chrono::steady_clock::now();
    const plyscope::FloodRegion tiled = plyscope::flood_region(die, {20, 20}, 30);
    const double bigTiled = millis(start);
    std::printf("one fill of %.1f MP (a quarter of the layer's ground and wires' gaps)\n",
                area / 1e6);
    std::printf("  fill: %8.1f ms   flood fill alone: %8.1f ms   ratio %.2f\n", bigOurs, bigPlain,
                bigOurs / bigPlain);
    std::printf("  the fill's peak: %.0f MiB above the %.0f MiB before it\n", bigPeak, before);
    std::printf(
        "  its region grown in tiles alone: %8.1f ms (%zu runs)   ratio to flood fill %.2f\n",
        bigTiled, tiled.runs.size(), bigTiled / bigPlain);

    // The filled mask drawn at 100 % over a view of 1600 x 1000, moved a
    // little each time as a scroll would, against drawing an image of the
    // view's size that is already made.
    QImage view(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> drawn, copied;
    const QImage made(1600, 1000, QImage::Format_RGBA8888);
    for (int i = 0; i < 20; ++i) {
        view.fill(Qt::transparent);
        QPainter p(&view);
        p.translate(-(100 + 13 * i), -(100 + 7 * i));
        QStyleOptionGraphicsItem option;
        option.exposedRect = QRectF(100 + 13 * i, 100 + 7 * i, 1600, 1000);
        start = std::chrono::steady_clock::now();
        big.paint(&p, &option);
        drawn.push_back(millis(start));
        p.resetTransform();
        start = std::chrono::steady_clock::now();
        p.drawImage(0, 0, made);
        copied.push_back(millis(start));
    }
    std::printf("the filled mask drawn at 100 %% (1600 x 1000, median): %.2f ms, "
                "a made image of that size %.2f ms, ratio %.2f\n",
                median(drawn), median(copied), median(drawn) / median(copied));
    return 0;
}
