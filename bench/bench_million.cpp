// A million measurements: side files of 10^4, 10^5 and 10^6 rectangles (and
// 10^4 polygons), and for each the time and peak memory of plyscope-cli
// report, unseal and seal, of reading and writing the literal text, of the
// summary rows and the workbook, and the merging of 80,000 and 480,000
// detection boxes. Every figure is also given as a ratio to the 10^4 case.
//
// Usage: bench_million [LARGEST]   (default 1000000)
// Each measured step runs in a process of its own (the CLI, or this program
// with --child), so that its peak resident memory is its own.
#include "BenchSupport.h"
#include "ai/core/Tiling.h"
#include "annotation/core/ItemInfo.h"
#include "project/core/ClassUtility.h"
#include "project/core/SideFiles.h"
#include "summary/core/SummaryRows.h"
#include "summary/core/SummaryWorkbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

// Measures how cost grows with the number of records. The parent run of main writes synthetic
// records to one folder per case, as plain text and sealed, and runProcess runs each command on
// those files through /usr/bin/time. For the finer steps main starts this same executable again:
// child does one step and prints its inner timings, which the parent reads back from a capture
// file. Each case's results gather in a Figures, and the tables divide by the first case. Box
// merging comes last, inside the parent, with time measured but no memory.
extern char** environ;

namespace pj = plyscope::project;
namespace sm = plyscope::summary;
using namespace plyscope::ai;

namespace {

// Uses the steady clock, so an adjustment of the system time during a long run cannot distort an
// interval.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Wall time and peak resident memory of one process.
struct Run {
    double seconds = 0;
    double peakMB = 0;
    // Stays false until the process has been started and has exited with status 0, so a default
    // Run stands for a failed one with zero figures.
    bool ok = false;
};

// Declared ahead because runProcess reads the figures file with it.
QByteArray readAll(const QString& path);

// Through /usr/bin/time: a process spawned from this one would count this
// one's memory in its peak; one spawned from time does not.
Run runProcess(const std::vector<std::string>& argv, const std::string& stdoutPath = "/dev/null") {
    // The figures go to a file of this run's own, never beside /dev/null.
    QTemporaryFile figuresFile(QDir::tempPath() + QStringLiteral("/bench_million_time_XXXXXX"));
    if (!figuresFile.open())
        return {};
    // The name exists only once the file is open. The file is deleted when figuresFile goes out of
    // scope, so the figures must be read before this function returns.
    const std::string figures = figuresFile.fileName().toStdString();
    // %e is the elapsed time in seconds and %M the peak resident size in kilobytes. With -o they
    // go to the figures file and stay out of the measured command's own output.
    std::vector<std::string> timed = {"/usr/bin/time", "-f", "%e %M", "-o", figures};
    timed.insert(timed.end(), argv.begin(), argv.end());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opens descriptor 1 in the spawned process, from which the measured command inherits it.
    // O_TRUNC lets several runs reuse one path without leftovers from the run before.
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<char*> args;
    // The pointers refer to the strings inside timed, so timed must not change from here until the
    // spawn.
    for (const std::string& a : timed)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    Run run;
    // posix_spawn does no PATH search, which is why the first argument is a full path. It reports
    // failure by a nonzero return value.
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0)
        return run;
    int status = 0;
    // time writes its figures only after the command has ended, so the wait has to come before the
    // file is read.
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    // When the command fails, time puts a message line before the figures, so only the last line
    // is split. For example, "1.25 204800" becomes 1.25 s and 200 MB. An empty file gives zeros,
    // since value() falls back to an empty string.
    const QList<QByteArray> values =
        readAll(QString::fromStdString(figures)).trimmed().split('\n').last().split(' ');
    run.seconds = values.value(0).toDouble();
    run.peakMB = values.value(1).toDouble() / 1024.0;
    // time passes on the exit status of the command it ran, so this judges the measured command as
    // well as time itself.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// A file that cannot be opened reads as empty, which the callers turn into zero figures.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds n records that all lie inside a square of the given side, which must exceed 40. The seed
// is fixed, so each run measures the same records. With side 2000 a corner is at most 1960 and an
// extent at most 36, so no coordinate passes 1996.
std::vector<ItemInfo> makeRecords(int n, bool polygons, int side) {
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> at(0, side - 40), size(4, 36);
    std::vector<ItemInfo> records(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        ItemInfo& r = records[static_cast<size_t>(i)];
        const double x = std::round(at(rng)), y = std::round(at(rng));
        if (polygons) {
            r.type = QStringLiteral("Polygon");
            QList<QPointF> points;
            // Eight random points in the order drawn, so the outline may cross itself.
            for (int k = 0; k < 8; ++k)
                points.append({x + size(rng), y + size(rng)});
            r.pointlist = points;
            r.name = QStringLiteral("POLYGON %1").arg(i + 1);
        } else {
            r.type = QStringLiteral("Rectangle");
            r.x = x, r.y = y, r.x_end = x + std::round(size(rng)),
            r.y_end = y + std::round(size(rng));
            r.name = QStringLiteral("RECT %1").arg(i + 1);
        }
        r.area_type = true;
        r.color = QColor(255, 0, 0);
        r.width = 2;
        r.SyncLayer_type = QStringLiteral("via");
    }
    return records;
}

// --child steps: one job each, its time on stdout.
int child(const QStringList& args) {
    const QString step = args.value(0);
    const QString path = args.value(1);
    // For the read step the interval includes loading the file as well as parsing it.
    const auto start = std::chrono::steady_clock::now();
    if (step == QLatin1String("read")) {
        const QByteArray text = readAll(path);
        const pj::MeasurementRead read = pj::records_from_text(text, std::nullopt);
        std::printf("%.3f %zu\n", secondsSince(start), read.records.size());
    } else if (step == QLatin1String("write")) {
        const pj::MeasurementRead read = pj::records_from_text(readAll(path), std::nullopt);
        // The clock restarts after parsing, so the time printed is for writing alone. The peak
        // memory measured from outside still includes the parsing.
        const auto written = std::chrono::steady_clock::now();
        const std::string text = pj::records_to_text(read.records);
        std::printf("%.3f %zu\n", secondsSince(written), text.size());
    } else if (step == QLatin1String("summary")) {
        const pj::MeasurementRead read = pj::records_from_text(readAll(path), std::nullopt);
        // The image is loaded before the rows are timed, so decoding it does not count towards
        // them.
        const cv::Mat image = cv::imread(args.value(2).toStdString());
        const auto rowsStart = std::chrono::steady_clock::now();
        sm::SummaryReport report;
        int index = 0;
        for (const ItemInfo& record : read.records) {
            if (!sm::is_summary_type(record.type))
                continue;
            const sm::MeasurementEntry e = sm::measurement_entry(record);
            // The index advances for every record of a summary type, even when compute_row gives
            // no row, so the numbers of the rows kept can have gaps.
            if (auto row = sm::compute_row(index++, e, sm::PixelSize{}, QString(), image))
                report.rows.append(*row);
        }
        const double rows = secondsSince(rowsStart);
        const auto exportStart = std::chrono::steady_clock::now();
        const QString message = sm::export_summary(args.value(3), report);
        // The parent picks these fields by position after splitting at spaces. The message may
        // contain spaces itself, so it has to stay last.
        std::printf("%.3f %.3f %lld %s\n", rows, secondsSince(exportStart),
                    static_cast<long long>(report.rows.size()), qPrintable(message));
    }
    return 0;
}

// Spreads n small boxes over the tiles of a plan, filling each tile with up to 25000 before going
// on to the next. The fixed seed makes the set repeatable.
std::vector<DetectionBox> dieBoxes(size_t n) {
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> u(0, 1);
    const int perTile = 25000, cols = 8;
    // Integer division, with cols added so that there is always at least one row. 80000 boxes give
    // 80000 / 25000 = 3 and (3 + 8) / 8 = 1 row; 480000 give 19 and 27 / 8 = 3 rows.
    const int rows = int((n / perTile + cols) / cols);
    const int w = cols * TILE_SIZE, h = rows * TILE_SIZE;
    const TilePlan plan = tile_plan(w, h);
    std::vector<DetectionBox> raw;
    for (const TileOrigin& o : plan.origins) {
        const TileRect tile{o.x, o.y, plan.tw, plan.th};
        for (int k = 0; k < perTile && raw.size() < n; ++k) {
            // Positions run from -5 to 645, a little past the tile, so that clamping cuts some
            // boxes at its edges. An x of -3 gives a left side of 0 and a right side between 1 and
            // 4.
            const double x = u(rng) * 650 - 5, y = u(rng) * 650 - 5;
            const BoxRect local{std::clamp(x, 0.0, 640.0), std::clamp(y, 0.0, 640.0),
                                std::clamp(x + 4 + u(rng) * 3, 0.0, 640.0),
                                std::clamp(y + 4 + u(rng) * 3, 0.0, 640.0)};
            DetectionBox b;
            // The stored rectangle is in image coordinates, while clip_flags below is given the
            // box in tile coordinates.
            b.rect = {local.x1 + o.x, local.y1 + o.y, local.x2 + o.x, local.y2 + o.y};
            b.score = u(rng);
            b.tile = tile;
            b.clipped = clip_flags(local, tile, w, h);
            raw.push_back(b);
        }
    }
    return raw;
}

// All boxes of one tile on one spot, cut on both sides.
std::vector<DetectionBox> spotBoxes(size_t n) {
    std::mt19937 rng(2);
    std::uniform_real_distribution<double> u(0, 1);
    const TileRect tile{640, 640, 640, 640};
    std::vector<DetectionBox> raw;
    for (size_t k = 0; k < n; ++k) {
        // Left sides fall within 0 to 3 and right sides within 630 to 640, with similarly small
        // shifts in y, so every box overlaps every other by at least 627 by 17 pixels.
        const BoxRect local{u(rng) * 3, 300 + u(rng) * 3, 630 + u(rng) * 10, 320 + u(rng) * 3};
        DetectionBox b;
        b.rect = {local.x1 + 640, local.y1 + 640, local.x2 + 640, local.y2 + 640};
        b.score = u(rng);
        b.tile = tile;
        b.clipped = clip_flags(local, tile, 1920, 1920);
        raw.push_back(b);
    }
    return raw;
}

// The Run members hold what time saw of whole processes, including their start. The readS, writeS,
// rowsS and exportS values are the narrower intervals the child timed itself.
struct Figures {
    std::string name;
    double textMB = 0;
    Run report, unseal, seal, read, write, summary;
    double readS = 0, writeS = 0, rowsS = 0, exportS = 0;
    long long rows = 0;
};

// A base of zero, as a failed or very short run can leave, gives 0 instead of a division by zero.
double ratio(double v, double base) {
    return base > 0 ? v / base : 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // Must be tested before the first argument is taken as a number, since the child shares this
    // main.
    if (args.value(0) == QLatin1String("--child"))
        return child(args.mid(1));
    // Text that is not a number becomes 0, which leaves just the two 10^4 cases.
    const int largest = args.isEmpty() ? 1000000 : args[0].toInt();
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string cli =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/plyscope-cli")).toStdString();

    QTemporaryDir dir;
    // Any value that is not empty keeps the folder, even 0.
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("BENCH_KEEP")); // BENCH_KEEP=1 keeps the files
    // Letters and digits only: the settings file reads the pass phrase as
    // plain INI text.
    SealedTextSecrets secrets = randomSecrets();
    // Has to happen before the settings file and the ClassUtility are made, because both must hold
    // the same pass phrase. The remainder stays within the 62 characters listed: 'a' is 97, 97 %
    // 62 is 35, and that picks 'j'.
    for (QChar& c : secrets.passphrase)
        c = QLatin1Char(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"[c.unicode() % 62]);
    const QString ini = dir.filePath(QStringLiteral("plyscope.ini"));
    {
        QFile f(ini);
        f.open(QIODevice::WriteOnly);
        f.write("[sealed_text]\npassphrase=" + secrets.passphrase.toLatin1() +
                "\niv_split=5\nsalt_split=77\n");
    }
    pj::ClassUtility utility(secrets);
    // Shared by the image and makeRecords, so that the records lie on the layer.
    const int side = 2000;
    const QString layerPath = dir.filePath(QStringLiteral("L.png"));
    cv::imwrite(layerPath.toStdString(), cv::Mat(side, side, CV_8UC3, cv::Scalar(40, 90, 140)));

    struct Case {
        const char* name;
        int n;
        bool polygons;
    };
    std::vector<Case> cases = {{"10^4 rectangles", 10000, false}, {"10^4 polygons", 10000, true}};
    // LARGEST acts as a threshold and not as a record count: 500000 adds the 10^5 case but not the
    // 10^6 one.
    if (largest >= 100000)
        cases.push_back({"10^5 rectangles", 100000, false});
    if (largest >= 1000000)
        cases.push_back({"10^6 rectangles", 1000000, false});

    std::vector<Figures> all;
    for (const Case& c : cases) {
        Figures f;
        f.name = c.name;
        // The count of finished cases serves as a unique folder name: 0, 1, 2 and so on.
        const QString folder = dir.filePath(QString::number(all.size()));
        QDir().mkpath(folder);
        QFile::copy(layerPath, folder + QStringLiteral("/L.png"));
        const QString textPath = folder + QStringLiteral("/text.txt");
        {
            // The enclosing block closes both files, and so flushes them, before any process reads
            // them. It also frees the text, which is large in the biggest case.
            const std::string text = pj::records_to_text(makeRecords(c.n, c.polygons, side));
            f.textMB = text.size() / 1048576.0;
            QFile t(textPath);
            t.open(QIODevice::WriteOnly);
            t.write(text.data(), static_cast<qint64>(text.size()));
            QFile m(pj::measurement_file_path(folder));
            m.open(QIODevice::WriteOnly);
            // Sealed with the secrets also written to the settings file, from which the
            // command-line tool takes the pass phrase.
            m.write(utility.seal_text(QByteArrayView(text.data(), qsizetype(text.size()))));
        }
        const std::string out = folder.toStdString() + "/out";
        const std::string iniArg = ini.toStdString();
        f.report = runProcess({cli, "--settings", iniArg, "report", folder.toStdString(), "--layer",
                               "L", "-o", out + ".xlsx", "--columns", "area,perimeter"});
        f.unseal = runProcess(
            {cli, "--settings", iniArg, "unseal", pj::measurement_file_path(folder).toStdString()});
        f.seal = runProcess(
            {cli, "--settings", iniArg, "seal", "-o", out + ".sealed", textPath.toStdString()});
        const auto childFigures = [&](const std::vector<std::string>& extra) {
            std::vector<std::string> argv = {self, "--child"};
            argv.insert(argv.end(), extra.begin(), extra.end());
            // All three child steps of a case share this path, so each output is read before the
            // next step starts.
            const std::string outPath = out + ".child";
            Run run = runProcess(argv, outPath);
            return std::pair{run, readAll(QString::fromStdString(outPath)).split(' ')};
        };
        auto [read, readOut] = childFigures({"read", textPath.toStdString()});
        f.read = read, f.readS = readOut.value(0).toDouble();
        auto [write, writeOut] = childFigures({"write", textPath.toStdString()});
        f.write = write, f.writeS = writeOut.value(0).toDouble();
        auto [summary, summaryOut] = childFigures(
            {"summary", textPath.toStdString(), layerPath.toStdString(), out + "-summary.xlsx"});
        f.summary = summary, f.rowsS = summaryOut.value(0).toDouble();
        f.exportS = summaryOut.value(1).toDouble(), f.rows = summaryOut.value(2).toLongLong();
        all.push_back(f);
        // Progress goes to stderr, so that stdout carries just the tables.
        std::fprintf(stderr, "%s done\n", c.name);
    }

    // The 10^4 rectangles, always the first case. The reference stays valid because nothing is
    // added to the vector from here on.
    const Figures& base = all.front();
    std::printf("%-16s %8s | %-22s | %-22s | %-22s\n", "case", "text MB", "report s / MB (x 10^4)",
                "unseal s / MB", "seal s / MB");
    for (const Figures& f : all)
        std::printf("%-16s %8.1f | %5.2f %6.0f%s (%5.1f %5.1f) | %5.2f %6.0f (%5.1f %5.1f) | %5.2f "
                    "%6.0f (%5.1f %5.1f)\n",
                    f.name.c_str(), f.textMB, f.report.seconds, f.report.peakMB,
                    f.report.ok ? " " : "!", ratio(f.report.seconds, base.report.seconds),
                    ratio(f.report.peakMB, base.report.peakMB), f.unseal.seconds, f.unseal.peakMB,
                    ratio(f.unseal.seconds, base.unseal.seconds),
                    ratio(f.unseal.peakMB, base.unseal.peakMB), f.seal.seconds, f.seal.peakMB,
                    ratio(f.seal.seconds, base.seal.seconds),
                    ratio(f.seal.peakMB, base.seal.peakMB));
    std::printf("\n%-16s | %-30s | %-30s | %-28s\n", "case", "literal read s / peak MB (xtext)",
                "literal write s / peak MB", "summary rows, rows s, xlsx s");
    // The figure marked x is peak memory as a multiple of the text's size, while the last bracket
    // of each group is time relative to the first case.
    for (const Figures& f : all)
        std::printf("%-16s | %6.2f %6.0f (%4.1fx) (%5.1f) | %6.2f %6.0f (%4.1fx) (%5.1f) | %8lld "
                    "%6.2f %6.2f (%5.1f)\n",
                    f.name.c_str(), f.readS, f.read.peakMB, ratio(f.read.peakMB, f.textMB),
                    ratio(f.readS, base.readS), f.writeS, f.write.peakMB,
                    ratio(f.write.peakMB, f.textMB), ratio(f.writeS, base.writeS), f.rows, f.rowsS,
                    f.exportS, ratio(f.exportS, base.exportS));
    std::printf("(a '!' marks a run that failed; peaks include about %.0f MB of libraries and "
                "the layer image: see the 10^4 case)\n\n",
                base.read.peakMB);

    std::printf("%-22s %10s %10s\n", "box merge", "merged", "seconds");
    double first = 0;
    for (const auto& [name, n, spot] : {std::tuple{"80k die", size_t(80000), false},
                                        {"480k die", size_t(480000), false},
                                        {"80k on one spot", size_t(80000), true},
                                        {"480k on one spot", size_t(480000), true}}) {
        // The boxes are made before the clock starts, so the time covers merge_boxes alone.
        const std::vector<DetectionBox> raw = spot ? spotBoxes(n) : dieBoxes(n);
        const auto start = std::chrono::steady_clock::now();
        const size_t merged = merge_boxes(raw).size();
        const double s = secondsSince(start);
        // Set by the first pass, so later rows are relative to the 80k die case, whose own ratio
        // is 1.
        if (first == 0)
            first = s;
        std::printf("%-22s %10zu %10.3f (%5.1f x 80k die)\n", name, merged, s, ratio(s, first));
    }
    return 0;
}
