// Opening a project: the loader worker, which decodes and blurs the layers
// on all cores, against the plain form that reads, decodes and blurs one
// layer after another. 8 synthetic layers of 4000 x 3000 JPEG, no side files.
// Target: the worker takes at most 0.6 of the plain form's time.
//
// Usage: bench_project_loading [ROUNDS] [LAYERS]   (defaults 3 and 8)
// CPU is the time of all threads of the process; when it is far below the
// wall time, other work held the cores and the ratio says little.
#include "BenchSupport.h"
#include "BenchTiming.h"
#include "project/core/ClassUtility.h"
#include "project/core/ProjectLoaderWorker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

using namespace plyscope::project;

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

long pageFaults() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt;
}

// Wall-clock and CPU seconds (all threads) and page faults of one call.
struct Timing {
    double wall = 0;
    double cpu = 0;
    long faults = 0;
};
Timing timed(const std::function<void()>& f) {
    const double cpu0 = cpuSeconds();
    const long faults0 = pageFaults();
    const auto start = std::chrono::steady_clock::now();
    f();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            cpuSeconds() - cpu0, pageFaults() - faults0};
}

// Other work on the machine takes cores from the worker; the figure is only
// meaningful when this is well below the number of cores.
std::string loadAverage() {
    std::ifstream f("/proc/loadavg");
    std::string one;
    f >> one;
    return one.empty() ? "unknown" : one;
}

// Something like a micrograph of a chip layer: a shaded die, rectangles of
// metal, and sensor noise, so that the JPEG is of a realistic size.
cv::Mat syntheticLayer(int w, int h, int seed) {
    cv::Mat img(h, w, CV_8UC3);
    for (int y = 0; y < h; ++y) {
        auto* row = img.ptr<cv::Vec3b>(y);
        for (int x = 0; x < w; ++x)
            row[x] =
                cv::Vec3b(uchar(60 + x * 40 / w), uchar(70 + y * 30 / h), uchar(50 + seed * 9));
    }
    cv::RNG rng(static_cast<uint64_t>(seed) * 7919 + 1);
    for (int i = 0; i < 1500; ++i) {
        const cv::Point a(rng.uniform(0, w), rng.uniform(0, h));
        const cv::Point b = a + cv::Point(rng.uniform(8, 400), rng.uniform(4, 60));
        cv::rectangle(
            img, a, b,
            cv::Scalar(rng.uniform(120, 230), rng.uniform(120, 230), rng.uniform(90, 200)),
            cv::FILLED);
    }
    cv::Mat noise(h, w, CV_8UC3);
    rng.fill(noise, cv::RNG::NORMAL, 0, 6);
    cv::add(img, noise, img);
    return img;
}

// The plain form: each layer read, decoded and blurred in turn.
void loadOneAfterAnother(const QStringList& paths, std::vector<cv::Mat>& images,
                         std::vector<cv::Mat>& blurred) {
    for (const QString& path : paths) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            std::exit(1);
        const QByteArray bytes = f.readAll();
        const cv::Mat raw(1, static_cast<int>(bytes.size()), CV_8U,
                          const_cast<char*>(bytes.constData()));
        images.push_back(cv::imdecode(raw, cv::IMREAD_COLOR));
        blurred.emplace_back();
        cv::GaussianBlur(images.back(), blurred.back(), cv::Size(5, 5), 11);
    }
}

bool loadWithWorker(const ProjectLoadRequest& request) {
    ProjectLoaderWorker worker(request);
    bool ok = false;
    QObject::connect(&worker, &ProjectLoaderWorker::finished, [&](const ProjectLoadResult& r) {
        ok = r.img_list.size() == static_cast<size_t>(request.path.size());
    });
    QObject::connect(&worker, &ProjectLoaderWorker::error, [](const QString& text) {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    });
    worker.run();
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int layers = argc > 2 ? std::max(1, std::atoi(argv[2])) : 8;
    const int w = 4000, h = 3000;

    QTemporaryDir dir;
    QStringList paths;
    qint64 bytes = 0;
    for (int i = 0; i < layers; ++i) {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("layer%1.jpg").arg(i));
        if (!cv::imwrite(path.toStdString(), syntheticLayer(w, h, i)))
            return 1;
        paths << path;
        bytes += QFileInfo(path).size();
    }
    const ProjectLoadRequest request{kLoadModeImage, paths, std::nullopt,
                                     std::make_shared<ClassUtility>(randomSecrets()),
                                     2 * layers + 1, {}};

    // One untimed round of each, so both start with the files in the cache.
    {
        std::vector<cv::Mat> a, b;
        loadOneAfterAnother(paths, a, b);
    }
    if (!loadWithWorker(request))
        return 1;

    const std::string loadBefore = loadAverage();
    std::vector<double> plain, worker, plainCpu, workerCpu;
    long plainFaults = 0, workerFaults = 0;
    for (int r = 0; r < repeats; ++r) {
        const Timing p = timed([&] {
            std::vector<cv::Mat> a, b;
            loadOneAfterAnother(paths, a, b);
        });
        const Timing w = timed([&] { loadWithWorker(request); });
        plain.push_back(p.wall);
        plainCpu.push_back(p.cpu);
        worker.push_back(w.wall);
        workerCpu.push_back(w.cpu);
        plainFaults = p.faults;
        workerFaults = w.faults;
    }
    const double tPlain = median(plain), tWorker = median(worker);
    const double ratio = tWorker / tPlain;
    // On a shared machine the fastest round of each is the one least
    // disturbed by other work.
    const double bestPlain = *std::min_element(plain.begin(), plain.end());
    const double bestWorker = *std::min_element(worker.begin(), worker.end());

    std::printf("Opening %d layers of %d x %d JPEG (%.1f MB on disk), %d rounds\n", layers, w, h,
                bytes / 1e6, repeats);
    std::printf("  cores: %u, OpenCV threads: %d, load average before/after: %s / %s\n",
                std::thread::hardware_concurrency(), cv::getNumThreads(), loadBefore.c_str(),
                loadAverage().c_str());
    std::printf("                                           median wall  best wall  median CPU  "
                "page faults\n");
    std::printf("  one after another (read, decode, blur)  %9.3f s  %7.3f s  %8.3f s  %10ld\n",
                tPlain, bestPlain, median(plainCpu), plainFaults);
    std::printf("  loader worker, all cores                %9.3f s  %7.3f s  %8.3f s  %10ld\n",
                tWorker, bestWorker, median(workerCpu), workerFaults);
    std::printf("  ratio worker / plain                    %9.2f    %7.2f     (target at most "
                "0.60: %s)\n",
                ratio, bestWorker / bestPlain, ratio <= 0.6 ? "met" : "NOT met");
    return 0;
}
