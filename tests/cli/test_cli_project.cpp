// The project-file subcommands of the real plyscope-cli program.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Exercises the literal, seal, unseal and pkg commands on fixtures and on files made in temporary
// folders. cli() runs one command, optionally with stdin, and returns its exit code, raw stdout
// and decoded stderr; expectFailure() holds the shared rules for a refusal. The round-trip tests
// chain commands, so a later step depends on the file written by an earlier one.
struct CliRun {
    int code;
    QByteArray out;
    QString err;
};

const QString kFixtures = QStringLiteral(PLYSCOPE_FIXTURES_DIR);
const QStringList kSettings = {"--settings", kFixtures + "/settings/test.ini"};

// Stdout stays a byte array because seal can write binary data there, which decoding as UTF-8
// could alter. Closing the write channel gives the child an end of input even when `input` is
// empty.
CliRun cli(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(PLYSCOPE_CLI_PATH, args);
    p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Empty stdout matters as much as the exit code: a command that fails must not have printed part
// of a result first.
void expectFailure(const CliRun& r, const char* mentions) {
    EXPECT_EQ(r.code, 2) << mentions;
    EXPECT_TRUE(r.err.contains(mentions)) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

} // namespace

TEST(CliProject, LiteralPrintsTheCanonicalForm) {
    // The trailing comma of the dict goes, but (1,) keeps its own, without which it would not be a
    // tuple. The string keeps double quotes because it contains a single quote.
    const CliRun r = cli({"literal"}, "{ \"a\" : (1,) , 'b': [.5, 1e16, \"it's\"], }\n");
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "{'a': (1,), 'b': [0.5, 1e+16, \"it's\"]}\n");
    expectFailure(cli({"literal"}, "__import__('os')"), "unknown name");
}

TEST(CliProject, SealAndUnsealKeepTheTextExactly) {
    QTemporaryDir dir;
    // The odd spaces and the final newline would not survive a rewrite into canonical form, so
    // equality shows that sealing keeps the text itself.
    const QByteArray text = "[ ((1, 2), (3, 4, 5), 6, 'L', 'L') ]\n";
    QFile in(dir.filePath("in.txt"));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write(text);
    // Closing flushes the buffered text to disk before another process reads the file.
    in.close();
    const QString sealed = dir.filePath("L.3ml");
    const CliRun s = cli(kSettings + QStringList{"seal", "-o", sealed, in.fileName()});
    ASSERT_EQ(s.code, 0) << s.err.toStdString();
    const CliRun u = cli(kSettings + QStringList{"unseal", sealed});
    EXPECT_EQ(u.code, 0) << u.err.toStdString();
    EXPECT_EQ(u.out, text);

    // Sealed bytes on stdout from stdin.
    const CliRun piped = cli(kSettings + QStringList{"seal"}, "None");
    EXPECT_EQ(piped.code, 0);
    EXPECT_GT(piped.out.size(), 144);

    // A file sealed by another implementation of the format.
    const CliRun other = cli(kSettings + QStringList{"unseal", kFixtures + "/side/current/temp"});
    EXPECT_EQ(other.code, 0) << other.err.toStdString();
    EXPECT_EQ(other.out, bytes(kFixtures + "/literal/measurement.txt"));
}

TEST(CliProject, SealingRefusesBadInputAndMissingSecrets) {
    QTemporaryDir dir;
    const QString settings = dir.filePath("other.ini");
    QFile ini(settings);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // This file does hold a pass phrase, just not the one the fixture was sealed with, so
    // unsealing fails differently from the runs with the absent none.ini.
    ini.write("[sealed_text]\npassphrase=" + QByteArray(128, 'Z') +
              "\niv_split=5\nsalt_split=77\n");
    ini.close();
    QFile damaged(dir.filePath("damaged"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Only the first 300 bytes are kept. With the right settings this reads as cut short; without
    // a pass phrase, the missing phrase is reported instead.
    damaged.write(bytes(kFixtures + "/side/current/temp").left(300));
    damaged.close();

    // The list is never closed, so seal must parse its input and not just encrypt it.
    expectFailure(cli(kSettings + QStringList{"seal"}, "[1, 2"), "literal notation");
    expectFailure(cli({"--settings", dir.filePath("none.ini"), "seal"}, "1"),
                  "no sealed-text pass phrase");
    expectFailure(cli({"--settings", dir.filePath("none.ini"), "unseal", damaged.fileName()}),
                  "no sealed-text pass phrase");
    expectFailure(cli({"--settings", settings, "unseal", kFixtures + "/side/current/temp"}),
                  "wrong pass phrase or a damaged file");
    expectFailure(cli(kSettings + QStringList{"unseal", damaged.fileName()}), "cut short");
    expectFailure(cli(kSettings + QStringList{"unseal", dir.filePath("missing")}), "cannot open");
}

TEST(CliProject, PkgListShowsLayersAndCalibration) {
    struct Case {
        const char* file;
        const char* listing;
    };
    // Each layer is a name, a tab and width x height. The last line holds the calibration and its
    // unit; without a calibration the value is 1 and the unit is empty, which leaves a tab at the
    // end.
    const Case cases[] = {
        {"/pkg/calibrated/project.pkg", "Layer A\t3x2\nb\t2x2\ncalibration\t0.25\tum\n"},
        {"/pkg/uncalibrated/project.pkg", "only\t3x2\ncalibration\t1\t\n"},
        {"/legacy/out_of_order/pack.pkg", "Layer 3\t2x2\nSecond\t4x1\ncalibration\t1\t\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = cli({"pkg", "list", kFixtures + c.file});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.listing);
    }
    expectFailure(cli({"pkg", "list", kFixtures + "/pkg/huge_meta/project.pkg"}), "cut short");
    expectFailure(cli({"pkg", "list", kFixtures + "/legacy/unsafe_name/pack.pkg"}), "unsafe");
    expectFailure(cli({"pkg"}), "usage");
}

TEST(CliProject, PkgUnpackAndPackRoundTrip) {
    QTemporaryDir dir;
    // The folder "out" does not exist yet, so unpack has to create it.
    const CliRun u =
        cli({"pkg", "unpack", kFixtures + "/pkg/calibrated/project.pkg", dir.filePath("out")});
    ASSERT_EQ(u.code, 0) << u.err.toStdString();
    QDir out(dir.filePath("out"));
    EXPECT_EQ(out.entryList(QDir::Files, QDir::Name), QStringList({"Layer A.png", "b.BMP"}));
    // The stored bytes, not a re-encoding.
    EXPECT_TRUE(bytes(kFixtures + "/pkg/calibrated/project.pkg")
                    .contains(bytes(out.filePath("Layer A.png"))));

    const QString pkg = dir.filePath("again.pkg");
    // The calibration and unit differ from the source package's 0.25 um, so the listing below can
    // only show them if pack took them from its options.
    const CliRun p = cli({"pkg", "pack", "-o", pkg, "--cal", "0.5", "--unit", "nm",
                          out.filePath("Layer A.png"), out.filePath("b.BMP")});
    ASSERT_EQ(p.code, 0) << p.err.toStdString();
    const CliRun l = cli({"pkg", "list", pkg});
    EXPECT_EQ(l.out, "Layer A\t3x2\nb\t2x2\ncalibration\t0.5\tnm\n");
    // The record keeps the image's full source path.
    QByteArray utf16be;
    // Builds the path as UTF-16 with the high byte first, so "b" becomes the bytes 00 62.
    for (QChar c : QFileInfo(out.filePath("b.BMP")).absoluteFilePath())
        utf16be += QByteArray(1, char(c.unicode() >> 8)) + char(c.unicode() & 0xFF);
    EXPECT_TRUE(bytes(pkg).contains(utf16be));

    // These failing packs all name the good package as their output, so that the last check can
    // tell whether one of them touched it.
    expectFailure(cli({"pkg", "pack", "-o", pkg, dir.filePath("missing.png")}), "cannot open");
    expectFailure(cli({"pkg", "pack", "-o", pkg, kFixtures + "/literal/mask.txt"}), "cannot read");
    expectFailure(cli({"pkg", "pack", "-o", pkg, "--cal", "-1", out.filePath("b.BMP")}),
                  "--cal needs a positive number");
    EXPECT_EQ(cli({"pkg", "list", pkg}).out, l.out); // failed packs left it alone
}
