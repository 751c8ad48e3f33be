// Memory while turning all layers of a project by 90 degrees: 10 layers of
// 4000 x 3000 (each an image and its blurred copy), through the real main
// window's Rotate Image confirmation. Ours shows the turn at once and makes
// the turned pixels when they are read: here every layer is then read
// whole, one layer at a time, each old layer dropped at once, so at most
// one layer's memory is held beyond the result; the plain form turns every
// layer into new lists and swaps them in at the end. Peak resident memory
// above the start, in layers (image + blurred copy).
//
// Usage: bench_rotate_layers [LAYERS]   (default 10)
#include "LayerBench.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "rotation/RotateImageWindow.h"
#include "viewer/ImageViewer.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <opencv2/core.hpp>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// A field of /proc/self/status in bytes.
double statusBytes(const char* field) {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() * 1024;
    return 0;
}

// Starts a new peak: the peak resident size becomes the current one.
void resetPeak() {
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

struct Measure {
    double start = 0;
    Measure() {
        resetPeak();
        start = statusBytes("VmRSS:");
    }
    double extra() const { return statusBytes("VmHWM:") - start; }
};

void makeLayers(ImageViewer& viewer, int n) {
    QStringList files;
    std::vector<cv::Mat> imgs, blurs, masks;
    for (int i = 0; i < n; ++i) {
        files << QString("/bench/layer%1.png").arg(i);
        imgs.emplace_back(kHeight, kWidth, CV_8UC3, cv::Scalar(i, 100, 200));
        blurs.emplace_back(kHeight, kWidth, CV_8UC3, cv::Scalar(i, 90, 190));
        masks.emplace_back();
    }
    viewer.load_data(files, masks, imgs, blurs);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    useOwnStateFolder();
    init_app_resources();
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const double layer = 2.0 * kWidth * kHeight * 3;

    MainWindow window;
    makeLayers(*window.viewer, n);
    for (int i = 0; i < n; ++i)
        window.selectimg_ComboBox->addItem(QString("layer%1").arg(i));

    double ours = 0;
    {
        const Measure m;
        const auto start = std::chrono::steady_clock::now();
        window.on_rotate_finish(); // all layers, 90 degrees
        const auto shown = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) {
            window.viewer->layer_image(i);
            window.viewer->layer_blur(i);
        }
        const auto ms = [](auto from, auto to) {
            return std::chrono::duration<double, std::milli>(to - from).count();
        };
        ours = m.extra();
        std::printf("turned %d layers of %d x %d: shown in %.0f ms, pixels made in %.0f ms\n", n,
                    kWidth, kHeight, ms(start, shown), ms(shown, std::chrono::steady_clock::now()));
    }
    if (window.viewer->img_list[0].size().width != kHeight) {
        std::printf("the layers did not turn\n");
        return 2;
    }

    double plain = 0;
    {
        ImageViewer& v = *window.viewer;
        const Measure m;
        std::vector<cv::Mat> imgs, blurs;
        for (int i = 0; i < n; ++i) {
            imgs.push_back(RotateImageWindow::apply_rotation_np(v.img_list[i].image(), 90));
            blurs.push_back(RotateImageWindow::apply_rotation_np(v.imgBlur_list[i].image(), 90));
        }
        v.img_list.assign(imgs.begin(), imgs.end());
        v.imgBlur_list.assign(blurs.begin(), blurs.end());
        imgs.clear();
        blurs.clear();
        plain = m.extra();
    }

    std::printf("peak memory above the start, in layers of %.0f MB (image + blurred copy):\n",
                layer / 1e6);
    std::printf("  ours  %5.2f  (target <= 1: %s)\n", ours / layer,
                ours <= layer ? "met" : "MISSED");
    std::printf("  plain %5.2f\n", plain / layer);
    return ours <= layer ? 0 : 1;
}
