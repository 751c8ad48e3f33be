// One repaint of the synchronous display: 9 cells of 1000 x 1000 pixels from
// 9 layers of 8000 x 8000, as on every cursor move over the canvas. Our
// repaint converts only the visible part of each layer straight into the
// form the painter blits; the plain form builds a black cell, copies the
// region into it and lets the painter convert the 24-bit image. Target:
// median under 16 ms (one frame).
//
// Usage: bench_sync_view [REPAINTS]   (default 41)
#include "BenchTiming.h"
#include "sync/MultiRenderItem.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <opencv2/core.hpp>
#include <vector>

namespace {

constexpr int kLayers = 9;
constexpr int kSide = 8000;
constexpr int kCell = 1000;

// The cell as the plain form paints it: a black cell image with the region
// copied in, drawn as a 24-bit image.
void plainRepaint(QPainter& painter, const MultiRenderItem::Layers& layers, QPointF cursor) {
    const int cx = static_cast<int>(std::nearbyint(cursor.x()));
    const int cy = static_cast<int>(std::nearbyint(cursor.y()));
    const int ix = cx - kCell / 2, iy = cy - kCell / 2;
    for (int k = 0; k < static_cast<int>(layers.size()); ++k) {
        const cv::Mat& layer = layers[static_cast<size_t>(k)].second.stored();
        const int x0 = std::max(0, ix), y0 = std::max(0, iy);
        const int x1 = std::min(layer.cols, ix + kCell), y1 = std::min(layer.rows, iy + kCell);
        if (x1 <= x0 || y1 <= y0)
            continue;
        cv::Mat cell = cv::Mat::zeros(kCell, kCell, CV_8UC3);
        layer(cv::Rect(x0, y0, x1 - x0, y1 - y0))
            .copyTo(cell(cv::Rect(x0 - ix, y0 - iy, x1 - x0, y1 - y0)));
        const QImage image(cell.data, kCell, kCell, static_cast<qsizetype>(cell.step),
                           QImage::Format_BGR888);
        painter.drawImage(QPoint(k * kCell, 18), image);
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repaints = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;

    std::printf("making %d layers of %d x %d...\n", kLayers, kSide, kSide);
    MultiRenderItem::Layers layers;
    cv::Mat first(kSide, kSide, CV_8UC3);
    cv::randu(first, cv::Scalar::all(0), cv::Scalar::all(256));
    for (int i = 0; i < kLayers; ++i)
        layers.emplace_back(QString("layer %1").arg(i), i == 0 ? first : first.clone());

    MultiRenderItem item(layers);
    item.set_layout(kCell, kCell, kLayers);
    QStringList names;
    for (const auto& l : layers)
        names << l.first;
    item.set_layers(names);
    // The window's backing store: one frame of the whole grid.
    QImage frame(item.boundingRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    QStyleOptionGraphicsItem option;

    cv::RNG rng(7);
    std::vector<QPointF> cursors;
    for (int i = 0; i < repaints; ++i)
        cursors.emplace_back(rng.uniform(0.0, double(kSide)), rng.uniform(0.0, double(kSide)));

    std::vector<double> ours, plain;
    for (const QPointF& c : cursors) {
        frame.fill(Qt::darkGray);
        QPainter painter(&frame);
        const auto start = std::chrono::steady_clock::now();
        item.set_cursor(c.x(), c.y());
        item.paint(&painter, &option);
        ours.push_back(millis(start));
    }
    for (const QPointF& c : cursors) {
        frame.fill(Qt::darkGray);
        QPainter painter(&frame);
        const auto start = std::chrono::steady_clock::now();
        plainRepaint(painter, layers, c);
        plain.push_back(millis(start));
    }

    const double o = median(ours), p = median(plain);
    std::printf("repaint of %d cells of %d x %d from %d x %d layers, median of %d:\n", kLayers,
                kCell, kCell, kSide, kSide, repaints);
    std::printf("  ours  %7.2f ms  (target < 16 ms: %s)\n", o, o < 16 ? "met" : "MISSED");
    std::printf("  plain %7.2f ms\n", p);
    std::printf("  plain / ours = %.2f\n", p / o);
    return o < 16 ? 0 : 1;
}
