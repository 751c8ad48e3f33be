// plyscope-cli stitch, run as a program on tile files in a temporary folder.
#include "../stitch/ChipPictures.h"
#include "../stitch/StitchPictures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

namespace {

struct CliRun {
    int code;
    QString err;
};

// Puts `stitch` before the arguments and keeps only the exit code and standard error, where
// progress lines and failures both go. A run over 120 s is recorded as a failure without stopping
// the test.
CliRun cli(const QStringList& args) {
    QProcess p;
    p.start(PLYSCOPE_CLI_PATH, QStringList{"stitch"} + args);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// A 2 x 2 raster of 600 x 450 tiles with 30 % overlap, named so that the
// folder's name order is the tile order.
QString writeTiles(const QTemporaryDir& dir) {
    const QString folder = dir.filePath("tiles");
    QDir().mkpath(folder);
    // The step between tiles is the 70 % left by the overlap: 600 x 0.7 = 420 and 450 x 0.7 = 315.
    // The raster spans 420 + 600 = 1020 by 315 + 450 = 765 pixels, inside the 1100 x 800 scene;
    // the panorama size and offsets expected below come from these numbers.
    const auto tiles = plyscope::stitch::testing::raster_tiles(
        plyscope::stitch::testing::scene({1100, 800}), {600, 450}, {420, 315}, 2, 2);
    // One digit keeps name order and tile order the same for up to ten tiles; with more, tile_10
    // would sort before tile_2.
    for (size_t k = 0; k < tiles.size(); ++k)
        cv::imwrite(QDir(folder).filePath(QStringLiteral("tile_%1.png").arg(k)).toStdString(),
                    tiles[k]);
    return folder;
}

} // namespace

TEST(CliStitch, RasterFolderToPanoramaWithPlacements) {
    QTemporaryDir dir;
    const QString tiles = writeTiles(dir);
    const QStringList choices[] = {
        {"--method", "auto"}, {"--method", "noghost"}, {"--method", "auto", "--refine"}};
    for (const QStringList& choice : choices) {
        SCOPED_TRACE(choice.join(' ').toStdString());
        // Named by the method alone, so the refined run overwrites the first panorama, as each run
        // overwrites placements.txt; the checks therefore have to sit inside the loop.
        const QString out = dir.filePath(QStringLiteral("pano_%1.tif").arg(choice[1]));
        const QString placements = dir.filePath("placements.txt");
        const CliRun r = cli(QStringList{"--layout", "raster", "--cols", "2", "--overlap", "30",
                                         "--transforms", placements, "-o", out, tiles} +
                             choice);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
        // 35 progress lines for each choice, refined or not; an added or dropped line in the
        // program's output fails here.
        EXPECT_EQ(lines.size(), 11 + 5 * 4 + 4);
        EXPECT_EQ(lines.first(), "initialization");
        EXPECT_EQ(lines.last(), "Finish");
        const cv::Mat pano = cv::imread(out.toStdString());
        EXPECT_NEAR(pano.cols, 1020, 2);
        EXPECT_NEAR(pano.rows, 765, 2);

        QFile f(placements);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = f.readAll().split('\n');
        ASSERT_GE(rows.size(), 4);
        // The row of tile_3, one step right and one step down. The six numbers after the name are
        // read as a 2 x 3 matrix, row by row, so fields 3 and 6 are the x and y offsets.
        const QList<QByteArray> last = rows[3].split(' ');
        ASSERT_EQ(last.size(), 7);
        EXPECT_EQ(last[0], "tile_3");
        // Refined, the tiles sit within a few hundredths of a pixel.
        const double within = choice.contains("--refine") ? 0.05 : 0.5;
        EXPECT_NEAR(last[3].toDouble(), 420, within);
        EXPECT_NEAR(last[6].toDouble(), 315, within);
    }
}

// With no layout or overlap given, the four tiles stand side by side in one row, 4 x 600 + 3 x 40
// = 2520 pixels wide. Only the size is compared; JPEG would not keep the pixels exactly.
TEST(CliStitch, ManualPlacesTilesWhereTheLayoutPutsThem) {
    QTemporaryDir dir;
    const QString tiles = writeTiles(dir);
    const QString out = dir.filePath("pano.jpg");
    const CliRun r = cli({"--method", "manual", "-o", out, tiles});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // A line with 40-pixel gaps.
    EXPECT_EQ(cv::imread(out.toStdString()).size(), cv::Size(4 * 600 + 3 * 40, 450));
}

TEST(CliStitch, BadInputFailsWithOneLineAndWritesNothing) {
    QTemporaryDir dir;
    const QString tiles = writeTiles(dir);
    // A PNG by name and by its first bytes, with no picture behind them, so the file opens but
    // cannot be decoded.
    QFile broken(dir.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x89PNG not really");
    broken.close();
    struct Case {
        QStringList args;
        const char* mentions;
    };
    // The cases fail for the output format, an unreadable tile, an overlap of 25 (20 and 30 are
    // accepted in the other tests) and missing input. They must fail before any progress line, as
    // the count of one newline demands.
    const Case cases[] = {
        {{"-o", dir.filePath("pano.bmp"), tiles}, "Unsupported format"},
        {{"-o", dir.filePath("pano.png"), broken.fileName()}, "cannot read the image"},
        {{"-o", dir.filePath("pano.png"), "--overlap", "25", tiles}, "--overlap is"},
        {{"-o", dir.filePath("pano.png")}, "usage"},
    };
    for (const Case& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.code, 2) << c.mentions;
        EXPECT_TRUE(r.err.contains(c.mentions)) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    }
    // A run that fails after its progress lines ends with the failure's line.
    QDir(tiles).remove("tile_1.png");
    const CliRun r = cli({"--layout", "raster", "--cols", "2", "-o", dir.filePath("p.png"), tiles});
    EXPECT_EQ(r.code, 2);
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[lines.size() - 2].startsWith("Error: ")) << r.err.toStdString();
    // mid(7) drops the 7 characters of "Error: ", so the last line must repeat the same message
    // behind the program's prefix.
    EXPECT_EQ(lines.last(), "plyscope-cli: stitch: " + lines[lines.size() - 2].mid(7));
    // The pattern covers the pano.* and p.png outputs of the failed runs; `tiles` is a folder and
    // broken.png starts with b, so neither is counted.
    EXPECT_EQ(QDir(dir.path()).entryList({"p*"}, QDir::Files).size(), 0);
}

// The stitched BigTIFF is a layer like any other: packed into a project
// (stored losslessly as PNG), listed and unpacked with its pixels.
TEST(CliStitch, ThePanoramaBecomesALayerOfAProject) {
    QTemporaryDir dir;
    const QString pano = dir.filePath("pano.tif");
    const CliRun r = cli({"--layout", "raster", "--cols", "2", "--overlap", "30", "-o", pano,
                          writeTiles(dir)});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const cv::Mat stitched = cv::imread(pano.toStdString());
    const auto run = [](const QStringList& args) {
        QProcess p;
        p.start(PLYSCOPE_CLI_PATH, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString pkg = dir.filePath("project.pkg");
    run({"pkg", "pack", "-o", pkg, pano});
    // The layer is named after the file without its extension, and the calibration is 1 with an
    // empty unit, as none was given.
    EXPECT_EQ(run({"pkg", "list", pkg}),
              QStringLiteral("pano\t%1x%2\ncalibration\t1\t\n").arg(stitched.cols).arg(stitched.rows));
    run({"pkg", "unpack", pkg, dir.filePath("out")});
    const cv::Mat unpacked = cv::imread(dir.filePath("out/pano.png").toStdString());
    // Fatal, because cv::norm throws on pictures of different sizes. The norm below is the largest
    // difference in any channel, so 0 means identical pixels.
    ASSERT_EQ(unpacked.size(), stitched.size());
    EXPECT_EQ(cv::norm(unpacked, stitched, cv::NORM_INF), 0);
}

// Issue 24: a set whose only overlap lies inside a memory array cannot be
// placed: exit 2 with the tiles named, no panorama; the report (JSON or TSV
// by extension) says which pair had no link. A set that can be placed
// writes its report with every pair's offset, confidence and residual.
TEST(CliStitch, RepeatingOverlapIsRefusedAndReported) {
    QTemporaryDir dir;
    plyscope::stitch::testing::ChipSpec spec;
    spec.rows = 1;
    spec.cols = 2;
    // Makes the overlap of tiles 0 and 1 the repeating one. The spec counts tiles from 0, the
    // message and the report from 1, so the same two appear there as 1 and 2.
    spec.periodic = {{0, 1}};
    const auto chip = plyscope::stitch::testing::make_chip_tiles(spec);
    QStringList files;
    for (size_t k = 0; k < chip.tiles.size(); ++k) {
        files << dir.filePath(QStringLiteral("array_%1.png").arg(k));
        cv::imwrite(files.last().toStdString(), chip.tiles[k]);
    }
    const QString out = dir.filePath("pano.png"), report = dir.filePath("report.json");
    const CliRun r = cli(QStringList{"--overlap", "20", "--report", report, "-o", out} + files);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains("images 1, 2 cannot be placed")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("\nFinish\n"));
    EXPECT_FALSE(QFile::exists(out));
    QFile f(report);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(json["refused_tiles"].toArray(), (QJsonArray{1, 2}));
    ASSERT_EQ(json["pairs"].toArray().size(), 1);
    const QJsonObject pair = json["pairs"].toArray()[0].toObject();
    EXPECT_EQ(pair["status"].toString(), "no link");
    EXPECT_EQ(pair["names"].toArray(), (QJsonArray{"array_0", "array_1"}));
    EXPECT_TRUE(pair["why"].toString().startsWith("repeating")) << pair["why"].toString().toStdString();

    const QString tiles = writeTiles(dir), tsv = dir.filePath("report.tsv");
    const CliRun ok = cli({"--layout", "raster", "--cols", "2", "--overlap", "30", "--report", tsv,
                           "-o", dir.filePath("pano.tif"), tiles});
    ASSERT_EQ(ok.code, 0) << ok.err.toStdString();
    QFile t(tsv);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(t.readAll()).split('\n');
    // A header, the four neighbouring pairs of a 2 x 2 raster (two across, two down), a blank
    // line, a second header and the four tiles: 1 + 4 + 1 + 1 + 4 = 11 lines.
    ASSERT_GE(lines.size(), 11);
    const QStringList header = lines[0].split('\t');
    EXPECT_EQ(header.mid(0, 2), (QStringList{"tile_i", "tile_j"}));
    for (int k = 1; k <= 4; ++k) {
        const QStringList cells = lines[k].split('\t');
        ASSERT_EQ(cells.size(), header.size()) << lines[k].toStdString();
        // Cells are found by the name in the header, so only the first two columns are tied to a
        // position.
        EXPECT_EQ(cells[header.indexOf("status")], "link") << lines[k].toStdString();
        EXPECT_LT(std::abs(cells[header.indexOf("residual_dx")].toDouble()), 0.5);
        EXPECT_GT(cells[header.indexOf("confidence")].toDouble(), 0.2);
    }
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "tile\tname\tx\ty\tplaced_by_layout");
    EXPECT_TRUE(lines[7].startsWith("1\ttile_0\t0.000\t0.000\t")) << lines[7].toStdString();
}
