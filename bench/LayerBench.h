#pragma once
// Shared by the large-layer benchmarks: synthetic chip layers and the
// process's resident memory.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

// The window's journal of unsaved work goes to a folder of the run's own,
// not the user's: a run stopped midway leaves nothing for the next start of
// the application to find.
inline void useOwnStateFolder() {
    static QTemporaryDir folder;
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder.path()));
}

// A field of /proc/self/status (VmRSS:, VmHWM:), in MiB; -1 when unreadable.
inline double statusMiB(const char* field) {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Starts a new peak: the peak resident size becomes the current one.
inline void resetPeak() {
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// A chip-like layer: metal rectangles on a shaded ground, with noise.
inline cv::Mat syntheticLayer(int w, int h, int seed) {
    cv::Mat img(h, w, CV_8UC3, cv::Scalar(60, 70, 50 + seed * 9));
    cv::RNG rng(static_cast<uint64_t>(seed) * 7919 + 1);
    for (int i = 0; i < w * h / 40000; ++i) {
        const cv::Point a(rng.uniform(0, w), rng.uniform(0, h));
        cv::rectangle(
            img, a, a + cv::Point(rng.uniform(8, 400), rng.uniform(4, 60)),
            cv::Scalar(rng.uniform(120, 230), rng.uniform(120, 230), rng.uniform(90, 200)),
            cv::FILLED);
    }
    cv::Mat noise(h, w, CV_8UC3);
    rng.fill(noise, cv::RNG::NORMAL, 0, 6);
    cv::add(img, noise, img);
    return img;
}
