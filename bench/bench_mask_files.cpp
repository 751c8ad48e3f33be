// What writing the fills of an opened project costs per layer: writing the
// mask file again unconditionally (sealed anew), against MaskFiles' first
// write of an unchanged file in a folder just opened (read back and
// compared, nothing written) and a later unchanged write (compared only).
//
// Usage: bench_mask_files [SEEDS] [REPEATS]   (defaults 100000 and 5; medians)
#include "BenchSupport.h"
#include "annotation/MaskFiles.h"
#include "project/core/ClassUtility.h"
#include "project/core/SideFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using namespace plyscope::project;

namespace {

double median(const std::function<void()>& f, int repeats) {
    std::vector<double> t;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        t.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const auto codec = std::make_shared<ClassUtility>(randomSecrets());
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    std::vector<FillEntry> entries;
    for (int i = 0; i < seeds; ++i)
        entries.push_back({i % 4000, i / 4000, i % 256, 0, 255 - i % 256, 3, "metal1", "metal1"});
    save_mask(*codec, folder, "metal1", entries, nullptr); // the key is derived here, once

    const double rewrite =
        median([&] { save_mask(*codec, folder, "metal1", entries, nullptr); }, repeats);
    QByteArray before;
    {
        QFile f(folder + "metal1.3ml");
        f.open(QIODevice::ReadOnly);
        before = f.readAll();
    }
    const double firstCheck = median(
        [&] {
            MaskFiles files(codec);
            files.open_folder(folder);
            files.save_mask("metal1", entries);
        },
        repeats);
    MaskFiles files(codec);
    files.open_folder(folder);
    files.save_mask("metal1", entries);
    const double known = median([&] { files.save_mask("metal1", entries); }, repeats);
    QFile f(folder + "metal1.3ml");
    f.open(QIODevice::ReadOnly);
    const bool untouched = f.readAll() == before;

    std::printf("One layer's mask file, %d seeds (%lld bytes sealed; median of %d)\n", seeds,
                static_cast<long long>(before.size()), repeats);
    std::printf("  rewritten unconditionally          %8.4f s\n", rewrite);
    std::printf("  first write after opening (read)   %8.4f s   %.2fx the rewrite\n", firstCheck,
                firstCheck / rewrite);
    std::printf("  later unchanged write (compared)   %8.4f s   %.2fx the rewrite\n", known,
                known / rewrite);
    std::printf("  file left as it was: %s\n", untouched ? "yes" : "NO");
    return untouched ? 0 : 1;
}
