// Crafted hostile inputs to the real plyscope-cli program, each run under a
// 2 GiB address-space limit: every one ends in a correct result or in exit 2
// with one clear line, writes nothing outside its output folder and leaves
// old files as they were.
#include "../support/Crafted.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

constexpr rlim_t kMemoryLimit = rlim_t{2} << 30;

struct CliRun {
    int code;
    QByteArray out;
    QString err;
    bool killed = false;
};

const QString kFixtures = QStringLiteral(PLYSCOPE_FIXTURES_DIR);
const QStringList kSettings = {"--settings", kFixtures + "/settings/test.ini"};

// What the program meets besides its memory limit.
struct Setting {
    QString input;                   // a file as standard input
    rlim_t fileSize = RLIM_INFINITY; // the largest file it may write: a full disk
    bool killedWhenTooLarge = false; // so, whether it dies there or is told
    rlim_t memory = kMemoryLimit;    // its address space
};

CliRun limitedCli(const QStringList& args, const Setting& setting = {}) {
    QProcess p;
    p.setChildProcessModifier([setting] {
        const rlimit memory{setting.memory, setting.memory};
        setrlimit(RLIMIT_AS, &memory);
        const rlimit files{setting.fileSize, setting.fileSize};
        setrlimit(RLIMIT_FSIZE, &files);
        signal(SIGXFSZ, setting.killedWhenTooLarge ? SIG_DFL : SIG_IGN);
    });
    const QString& input = setting.input;
    if (!input.isEmpty())
        p.setStandardInputFile(input);
    p.start(PLYSCOPE_CLI_PATH, args);
    if (input.isEmpty())
        p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000)) << args.join(' ').toStdString();
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError()),
            p.exitStatus() == QProcess::CrashExit};
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Either the expected listing on stdout, or exit 2 with one line naming the fault.
struct Expect {
    QByteArray listing; // empty: a failure is expected
    const char* mentions = "";
};

void expectOutcome(const CliRun& r, const Expect& e, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    if (!e.listing.isEmpty()) {
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, e.listing);
        return;
    }
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QLatin1String(e.mentions))) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entry of a folder, hidden ones too.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A noise picture encoded as `extension` (".jpg", ".png").
QByteArray noisy(const char* extension, int width = 320, int height = 240) {
    cv::Mat img(height, width, CV_8UC3);
    cv::randu(img, 0, 255);
    std::vector<uchar> encoded;
    cv::imencode(extension, img, encoded);
    return QByteArray(reinterpret_cast<const char*>(encoded.data()), qsizetype(encoded.size()));
}

// `jpeg` with its frame header changed: the size it declares, and its
// marker (0xC0 baseline, 0xC9 arithmetic coding).
QByteArray jpegFrame(QByteArray jpeg, int width, int height, int marker = 0xC0) {
    const qsizetype at = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    EXPECT_GT(at, 0);
    jpeg[at + 1] = char(marker);
    jpeg[at + 5] = char(height >> 8);
    jpeg[at + 6] = char(height);
    jpeg[at + 7] = char(width >> 8);
    jpeg[at + 8] = char(width);
    return jpeg;
}

} // namespace

// Pack files whose records repeat, overlap or hold images far larger than
// the file: refused, or listed from the image headers without decoding.
TEST(CliHostile, PackFilesStayWithinBoundedMemory) {
    using crafted::legacyPack;
    using crafted::legacyRecord;
    const QByteArray bulky = crafted::png1bit(2, 2) + QByteArray(1 << 20, '\0');

    // 4000 index entries naming one record of a megabyte.
    const QByteArray one = legacyRecord("a.png", bulky);
    const QList<std::pair<qint64, qint64>> repeated(4000, {0, one.size()});
    // 500 records, each with its own name, each running to the end of the file.
    QByteArray chained;
    QList<std::pair<qint64, qint64>> chain;
    for (int i = 0; i < 500; ++i) {
        const QByteArray head = legacyRecord(QStringLiteral("l%1.png").arg(i), {});
        chain.append({chained.size(), 0});
        chained += head;
    }
    chained += bulky;
    for (auto& span : chain)
        span.second = chained.size();
    // Four 1-bit layers of 20000 x 20000 in 200 KB; a 90000 x 90000 legacy layer.
    const QByteArray big = crafted::png1bit(20000, 20000);
    const QByteArray huge = crafted::png1bit(90000, 90000, false);

    struct Case {
        const char* name;
        QByteArray file;
        const char* command;
        Expect expect;
    };
    const Case cases[] = {
        {"repeated records", legacyPack(one, repeated), "list", {{}, "records 0 and 1 overlap"}},
        {"chained records", legacyPack(chained, chain), "unpack", {{}, "records 0 and 1 overlap"}},
        {"four 20000 x 20000 layers",
         crafted::pkgFile({{"L0", big}, {"L1", big}, {"L2", big}, {"L3", big}}),
         "list",
         {"L0\t20000x20000\nL1\t20000x20000\nL2\t20000x20000\nL3\t20000x20000\n"
          "calibration\t0.5\t\n"}},
        {"a 90000 x 90000 legacy layer",
         legacyPack(legacyRecord("h.png", huge), {{0, legacyRecord("h.png", huge).size()}}),
         "list",
         {"h\t90000x90000\ncalibration\t1\t\n"}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath("crafted.pkg");
        writeFile(file, c.file);
        const QString out = dir.filePath("out");
        const QStringList args = QLatin1String(c.command) == QLatin1String("list")
                                     ? QStringList{"pkg", "list", file}
                                     : QStringList{"pkg", "unpack", file, out};
        expectOutcome(limitedCli(args), c.expect, QString::fromLatin1(c.name));
        EXPECT_FALSE(QDir(out).exists()) << c.name;
    }
}

// Images whose header declares more pixels than the budget, or whose data
// is cut short: refused before decoding, naming the file, by every command
// that reads outside images.
TEST(CliHostile, ImagesAreCheckedBeforeAndAfterDecoding) {
    const QByteArray jpeg = noisy(".jpg");
    const QByteArray small = noisy(".jpg", 64, 64);
    const QByteArray png = noisy(".png");
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* mentions;
    };
    const Case cases[] = {
        // A frame that declares 20000 x 20000 over the data of 64 x 64.
        {"lying.jpg", jpegFrame(small, 20000, 20000), "too little data"},
        // A frame that claims arithmetic coding over Huffman-coded data.
        {"arithmetic.jpg", jpegFrame(small, 64, 64, 0xC9), "damaged"},
        // Beyond the layer budget (pkg) and the tile budget (stitch) alike.
        {"huge.png", crafted::png1bit(60000, 60000, false), "million pixels an image may have"},
        // Rows of a size whose product overflows 64 bits (found by fuzzing).
        {"huge.bmp", QByteArray::fromBase64("Qk1GAAAAAAAAADYAAAAoAAAAAv//fvy4KnW0ABgAAAAAADQ="),
         "is 2130706178 x 1965734140 pixels"},
        {"half.jpg", jpeg.left(jpeg.size() / 2), "cut short"},
        {"no_end.jpg", jpeg.left(jpeg.size() - 2), "cut short"},
        {"half.png", png.left(png.size() / 2), "cut short"},
        {"text.png", "not an image at all", "not a JPEG, PNG, BMP or TIFF image"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString image = dir.filePath(QLatin1String(c.name));
        writeFile(image, c.bytes);
        const QString pkg = dir.filePath("out.pkg");
        const QString pano = dir.filePath("pano.png");
        for (const QStringList& args : {QStringList{"pkg", "pack", "-o", pkg, image},
                                        QStringList{"stitch", "-o", pano, image, image}}) {
            const CliRun r = limitedCli(args);
            expectOutcome(r, {{}, c.mentions}, QLatin1String(c.name) + u' ' + args[0]);
            EXPECT_TRUE(r.err.contains(image)) << r.err.toStdString();
        }
        EXPECT_FALSE(QFile::exists(pkg));
        EXPECT_FALSE(QFile::exists(pano));
    }
}

// Endless streams (a device, a pipe) are read only as far as the largest
// input they could stand for.
TEST(CliHostile, StreamsAreReadOnlyAsFarAsTheirLimit) {
    const struct {
        QStringList args;
        QString input;
    } cases[] = {
        {kSettings + QStringList{"unseal", "/dev/zero"}, {}},
        {kSettings + QStringList{"seal", "/dev/zero"}, {}},
        {{"literal"}, "/dev/zero"},
        {{"pkg", "list", "/dev/zero"}, {}},
    };
    for (const auto& c : cases) {
        const CliRun r = limitedCli(c.args, {c.input});
        const bool refused =
            r.err.contains("is larger than") || r.err.contains("not a regular file");
        EXPECT_TRUE(refused) << r.err.toStdString();
        expectOutcome(r, {{}, ""}, c.args.join(' '));
    }
}

// What is not a regular file (a device, a FIFO nobody writes to, a link to
// either) is refused at once by every reader of files, tiles included,
// instead of being read up to a cap or waited on.
TEST(CliHostile, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("layer.jpg");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString tiles = dir.filePath("tiles");
    ASSERT_TRUE(QDir().mkpath(tiles));
    writeFile(tiles + "/a.png", noisy(".png"));
    ASSERT_TRUE(QFile::link("/dev/zero", tiles + "/b.png"));
    const QString out = dir.filePath("out.pkg");
    const QStringList cases[] = {
        {"pkg", "pack", "-o", out, "/dev/zero"},
        {"pkg", "pack", "-o", out, fifo},
        {"pkg", "list", fifo},
        {"stitch", "-o", dir.filePath("pano.png"), tiles + "/a.png", tiles + "/b.png"},
        kSettings + QStringList{"unseal", fifo},
        kSettings + QStringList{"seal", fifo},
    };
    for (const QStringList& args : cases) {
        const CliRun r = limitedCli(args);
        expectOutcome(r, {{}, "not a regular file"}, args.join(' '));
    }
    EXPECT_EQ(entries(dir.path()), QStringList({"layer.jpg", "tiles"}));
}

// A picture whose pixels do not fit in memory is refused in our words
// before it is decoded, never with a library's out-of-memory text.
TEST(CliHostile, MemoryShortageIsToldInOurWords) {
    QTemporaryDir dir;
    // 23000 x 23000 RGB (1.6 GB decoded) in a few hundred bytes: one
    // deflated strip that the check must stop before anyone reads it.
    QByteArray tiff("II*\0", 4);
    const auto le = [](quint32 v, int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += char((v >> (8 * i)) & 0xFF);
        return b;
    };
    const QList<std::array<quint32, 3>> tags = {
        {256, 4, 23000}, {257, 4, 23000}, {258, 3, 8},     {259, 3, 8},  {262, 3, 2},
        {273, 4, 200},   {277, 3, 3},     {278, 4, 23000}, {279, 4, 64}, {284, 3, 1}};
    tiff += le(8, 4) + le(quint32(tags.size()), 2);
    for (const auto& t : tags) // SHORT values sit left-justified in the 4 bytes
        tiff += le(t[0], 2) + le(t[1], 2) + le(1, 4) + le(t[2], 4);
    tiff += le(0, 4);
    tiff += QByteArray(200 - tiff.size(), '\0') + qCompress(QByteArray(1000, '\0')).mid(4, 64);
    const QString image = dir.filePath("huge.tif");
    writeFile(image, tiff);
    const CliRun r = limitedCli({"stitch", "-o", dir.filePath("pano.png"), image, image},
                                {{}, RLIM_INFINITY, false, rlim_t{1} << 30});
    expectOutcome(r, {{}, "of memory, but only"}, "huge tiff");
    for (const char* library : {"OpenCV", "bad_alloc", "Failed to allocate", "TIFF"})
        EXPECT_FALSE(r.err.contains(QLatin1String(library))) << r.err.toStdString();
}

// A link already in the output folder is never written through: its target
// outside the folder keeps its bytes.
TEST(CliHostile, LinksInTheOutputFolderAreNeverWrittenThrough) {
    QTemporaryDir dir;
    const QString victim = dir.filePath("victim.txt");
    writeFile(victim, "precious");
    const QString out = dir.filePath("out");
    ASSERT_TRUE(QDir().mkpath(out));
    const QString tile = dir.filePath("tile.png");
    writeFile(tile, noisy(".png"));
    for (const char* name : {"Layer A.png", "sealed", "pano.png"})
        ASSERT_TRUE(QFile::link(victim, QDir(out).filePath(QLatin1String(name))));
    const QStringList commands[] = {
        {"pkg", "unpack", kFixtures + "/pkg/calibrated/project.pkg", out},
        kSettings + QStringList{"seal", "-o", out + "/sealed", kFixtures + "/literal/mask.txt"},
        {"stitch", "-o", out + "/pano.png", tile},
    };
    for (const QStringList& args : commands) {
        expectOutcome(limitedCli(args), {{}, "symbolic link"}, args.join(' '));
        EXPECT_EQ(bytesOf(victim), "precious");
    }
}

// A disk that fills up while a file is written: the cause is named, the old
// file keeps its bytes, and nothing partial is left, not even hidden, also
// when the program is killed in the middle of the write.
TEST(CliHostile, AFullDiskIsNamedAndLeavesNoPartialFile) {
    QTemporaryDir dir;
    const QString tile = dir.filePath("tile.png");
    writeFile(tile, noisy(".png"));
    const QString pkg = dir.filePath("old.pkg");
    writeFile(pkg, "the old project");
    const QStringList before = entries(dir.path());
    const QStringList commands[] = {
        {"pkg", "pack", "-o", pkg, tile},
        {"stitch", "-o", dir.filePath("pano.tif"), tile},
        {"stitch", "-o", dir.filePath("pano.jpg"), tile},
    };
    for (const QStringList& args : commands) {
        const CliRun told = limitedCli(args, {{}, 16 << 10});
        EXPECT_EQ(told.code, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(told.err.endsWith(QString::fromLocal8Bit(strerror(EFBIG)) + "\n"))
            << told.err.toStdString();
        EXPECT_EQ(entries(dir.path()), before);

        EXPECT_TRUE(limitedCli(args, {{}, 16 << 10, true}).killed) << args.join(' ').toStdString();
        EXPECT_EQ(entries(dir.path()), before);
    }
    EXPECT_EQ(bytesOf(pkg), "the old project");
}

// Names, units and formats from a file are shown escaped and checked, so no
// text can forge a line, hide itself, cut a message short or pick a codec.
TEST(CliHostile, NamesAndFormatsFromAFileAreShownEscapedAndChecked) {
    const QByteArray png = crafted::png1bit(3, 2);
    const struct {
        const char* what;
        QByteArray file;
        Expect expect;
    } cases[] = {
        {"a line break and a tab in a name and the unit",
         crafted::pkgFile({{"a\nforged\t9x9", png}}, ".png", "um\ncalibration\t7"),
         {"a\\nforged\\t9x9\t3x2\ncalibration\t0.5\tum\\ncalibration\\t7\n"}},
        {"a byte-order mark",
         crafted::pkgFile({{QStringLiteral("met\uFEFFal"), png}}),
         {"met\\ufeffal\t3x2\ncalibration\t0.5\t\n"}},
        {"a NUL in a name",
         crafted::pkgFile({{QStringLiteral("ev") + QChar(0) + "il", png}}),
         {{}, "unsafe file name \"ev\\x00il\""}},
        {"a line break after the extension",
         crafted::pkgFile({{"a", png}}, ".png\n"),
         {{}, "unsupported image format \".png\\n\""}},
        {"an extension of no layer image",
         crafted::pkgFile({{"a", png}}, ".tif"),
         {{}, "unsupported image format \".tif\""}},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath("crafted.pkg");
        writeFile(file, c.file);
        expectOutcome(limitedCli({"pkg", "list", file}), c.expect, QLatin1String(c.what));
    }

    // Two images with one base name would share one layer name and side file.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("a")) && QDir().mkpath(dir.filePath("b")));
    writeFile(dir.filePath("a/x.png"), noisy(".png"));
    writeFile(dir.filePath("b/x.jpg"), noisy(".jpg"));
    const QString pkg = dir.filePath("out.pkg");
    expectOutcome(
        limitedCli({"pkg", "pack", "-o", pkg, dir.filePath("a/x.png"), dir.filePath("b/x.jpg")}),
        {{}, "two images share the layer name \"x\""}, "same base name");
    EXPECT_FALSE(QFile::exists(pkg));
}

// Stitching failures that come from the tiles say what is wrong with which.
TEST(CliHostile, StitchFailuresSayWhichTile) {
    QTemporaryDir dir;
    const QString noise = dir.filePath("noise.png");
    writeFile(noise, noisy(".png"));
    const QString flat = dir.filePath("flat.png");
    ASSERT_TRUE(
        cv::imwrite(flat.toStdString(), cv::Mat(240, 320, CV_8UC3, cv::Scalar(90, 90, 90))));
    const QString wide = dir.filePath("wide.png");
    cv::Mat wideImage(64, 32767, CV_8UC3);
    cv::randu(wideImage, 0, 255);
    ASSERT_TRUE(cv::imwrite(wide.toStdString(), wideImage));
    const QString tiny = dir.filePath("tiny.png");
    ASSERT_TRUE(cv::imwrite(tiny.toStdString(), cv::Mat(1, 1, CV_8UC3, cv::Scalar(90, 90, 90))));
    const QString pano = dir.filePath("pano.png");
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--layout", "raster", "--cols", "2", noise},
         "image 2 does not exist: the layout places more tiles than the 1 given"},
        // Plain overlaps are no match: nothing places the tiles.
        {{flat, flat},
         "images 1, 2 cannot be placed, their overlaps are plain or repeating; place them by hand "
         "(method Manual)"},
        {{"--motion", "free", flat, flat}, "(images 1 and 2)"},
        {{wide}, "image 1 is 32767 x 64 pixels; a tile may be at most 32766 pixels a side"},
        // Issue 25, point 24: tiles too small are told before anything is tried.
        {{tiny, tiny, tiny},
         "tiles too small to stitch: images 1-3 are 1 x 1 pixels; a tile needs at least 64 pixels "
         "a side for the automatic methods (16 for Manual)"},
    };
    for (const auto& c : cases) {
        const CliRun r = limitedCli(QStringList{"stitch", "-o", pano} + c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.endsWith(QLatin1String(c.says) + "\n")) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(pano));
    }
}
