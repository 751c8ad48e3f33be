// Opening large layers: the loader worker decodes and blurs N synthetic JPEG
// layers of W x H and the result is held as the window holds it. Each form
// runs as a process of its own: layers in cache files the system pages
// (the default), and layers in the heap (PLYSCOPE_LAYERS_IN_HEAP, the form
// before cache files). Prints, for each, the time of the load, the peak
// resident memory and the resident memory while the layers are held, and
// the ratios of the two forms.
//
// Usage: bench_large_layers [LAYERS] [WIDTH] [HEIGHT]   (defaults 4 12000 9000)
#include "BenchSupport.h"
#include "LayerBench.h"
#include "layers/core/LayerMemory.h"
#include "project/core/ClassUtility.h"
#include "project/core/ProjectLoaderWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sys/wait.h>
#include <unistd.h>

using namespace plyscope::project;

namespace {

// The child: loads and holds the layers, prints "seconds peak held".
int loadAndReport(const QStringList& paths) {
    const ProjectLoadRequest request{kLoadModeImage,
                                     paths,
                                     std::nullopt,
                                     std::make_shared<ClassUtility>(randomSecrets()),
                                     2 * static_cast<int>(paths.size()) + 1,
                                     {}};
    ProjectLoaderWorker worker(request);
    ProjectLoadResult held;
    QString failure;
    QObject::connect(&worker, &ProjectLoaderWorker::finished,
                     [&](const ProjectLoadResult& r) { held = r; });
    QObject::connect(&worker, &ProjectLoaderWorker::error,
                     [&](const QString& text) { failure = text; });
    const auto start = std::chrono::steady_clock::now();
    worker.run();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!failure.isEmpty() || held.img_list.size() != static_cast<size_t>(paths.size())) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(failure));
        return 1;
    }
    std::printf("%.2f %.0f %.0f %d\n", seconds, statusMiB("VmHWM:"), statusMiB("VmRSS:"),
                plyscope::is_file_backed(held.img_list[0]) ? 1 : 0);
    return 0;
}

struct Figures {
    double seconds = 0, peak = 0, held = 0;
    int fileBacked = 0;
};

Figures runChild(const char* self, const QStringList& args, bool heap) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        std::exit(1);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        if (heap)
            setenv("PLYSCOPE_LAYERS_IN_HEAP", "1", 1);
        std::vector<QByteArray> bytes;
        std::vector<char*> argv{const_cast<char*>(self), const_cast<char*>("--child")};
        for (const QString& a : args)
            bytes.push_back(QFile::encodeName(a));
        for (QByteArray& b : bytes)
            argv.push_back(b.data());
        argv.push_back(nullptr);
        execv(self, argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    char out[256] = {};
    const ssize_t n = read(pipeFds[0], out, sizeof out - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    Figures f;
    if (n <= 0 ||
        std::sscanf(out, "%lf %lf %lf %d", &f.seconds, &f.peak, &f.held, &f.fileBacked) != 4)
        std::fprintf(stderr, "a load did not finish\n");
    return f;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--child"))
        return loadAndReport(args.mid(1));
    const int layers = args.size() > 0 ? args[0].toInt() : 4;
    const int w = args.size() > 1 ? args[1].toInt() : 12000;
    const int h = args.size() > 2 ? args[2].toInt() : 9000;

    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < layers; ++i) {
        paths << QDir(dir.path()).filePath(QStringLiteral("layer%1.jpg").arg(i));
        if (!cv::imwrite(paths.last().toStdString(), syntheticLayer(w, h, i)))
            return 1;
    }
    std::printf("%d layers of %d x %d JPEG (%.0f MiB each in memory, and its blurred copy)\n",
                layers, w, h, w * 3.0 * h / (1 << 20));
    const Figures cache = runChild(argv[0], paths, false);
    const Figures heap = runChild(argv[0], paths, true);
    std::printf("%-22s %9s %12s %12s\n", "layers in", "load s", "peak MiB", "held MiB");
    std::printf("%-22s %9.2f %12.0f %12.0f%s\n", "cache files", cache.seconds, cache.peak,
                cache.held, cache.fileBacked ? "" : "  (not file-backed: cache folder full?)");
    std::printf("%-22s %9.2f %12.0f %12.0f\n", "heap", heap.seconds, heap.peak, heap.held);
    std::printf("ratios cache/heap: load %.2f, peak %.2f, held %.2f\n",
                cache.seconds / heap.seconds, cache.peak / heap.peak, cache.held / heap.held);
    return 0;
}
