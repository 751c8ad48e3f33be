// The journal of unsaved work: how long writing and reading it takes, and
// how large it is, for 10^3 to 10^6 rectangles — the cost a window pays at
// most once per interval (30 s) while work is unsaved.
#include "BenchSupport.h"
#include "project/core/ClassUtility.h"
#include "project/core/ProjectLoaderWorker.h"
#include "project/core/WorkJournal.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace pj = plyscope::project;

// Builds a journal of each size in memory, writes it to a temporary folder, reads it back and
// prints one row of times and file size. All sizes share one ClassUtility, and reading uses the
// same one as writing. The first failure ends the run with exit code 1.
int main() {
    QTemporaryDir dir;
    pj::ClassUtility utility(randomSecrets());
    std::printf("%10s %10s %10s %10s %12s\n", "records", "write s", "read s", "MB", "write ratio");
    double firstWrite = 0;
    const int sizes[] = {1000, 10000, 100000, 1000000};
    for (int count : sizes) {
        pj::WorkJournal work;
        work.mode = QString::fromLatin1(pj::kLoadModeImage);
        work.files = {pj::journal_file_of(dir.filePath("layer.png"))};
        work.calibration = {0.05, QStringLiteral("um"), false};
        // A quarter turn: (x, y) goes to (y, 29999 - x), so x from 0 to 29999 stays within the
        // height of 30000.
        work.layers = {{QStringLiteral("layer"), cv::Matx23d(0, 1, 0, -1, 0, 29999), {20000, 30000}}};
        work.records.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            ItemInfo r;
            r.type = QStringLiteral("Rectangle");
            // A grid of 1000 per row, 10 apart and 6 wide, so no two overlap: i = 1234 starts at
            // (2340, 10).
            r.x = 10.0 * (i % 1000);
            r.y = 10.0 * (i / 1000);
            r.x_end = *r.x + 6;
            r.y_end = *r.y + 6;
            r.name = QStringLiteral("VIA %1").arg(i + 1);
            r.color = QColor(0, 255, 255);
            r.width = 2;
            r.PixelCalibration = 0.05;
            r.unit = QStringLiteral("um");
            work.records.push_back(std::move(r));
        }
        const QString path = dir.filePath(QStringLiteral("unsaved-%1").arg(count));
        // The key is derived once per process: the first write pays for it.
        QString error;
        // This result is ignored, since the timed write below goes to the same path and is
        // checked.
        if (count == sizes[0])
            pj::write_journal(utility, path, work, &error);
        QElapsedTimer clock;
        clock.start();
        if (!pj::write_journal(utility, path, work, &error)) {
            std::fprintf(stderr, "write failed: %s\n", qPrintable(error));
            return 1;
        }
        const double write = clock.nsecsElapsed() / 1e9;
        clock.restart();
        const auto back = pj::read_journal(utility, path, &error);
        const double read = clock.nsecsElapsed() / 1e9;
        // An empty result is tested before it is dereferenced. Only the number of records is
        // compared, not their contents.
        if (!back || back->records.size() != work.records.size()) {
            std::fprintf(stderr, "read failed: %s\n", qPrintable(error));
            return 1;
        }
        // The smallest size is the base, so its ratio is 1.0; a cost strictly linear in the
        // records would show 10, 100 and 1000 after it.
        if (firstWrite == 0)
            firstWrite = write;
        std::printf("%10d %10.3f %10.3f %10.1f %12.1f\n", count, write, read,
                    QFileInfo(path).size() / 1e6, write / firstWrite);
    }
    return 0;
}
