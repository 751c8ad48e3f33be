// Runs the real plyscope-cli program, with no display in its environment.
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Checks the program's help texts and its refusals of bad command lines. Each test hands arguments
// to cli(), which starts a fresh process and returns its exit code with both output streams
// decoded as UTF-8. Help has to exit 0 and print to stdout, while a bad invocation has to exit 2
// with one line on stderr and nothing on stdout.
struct CliRun {
    int code;
    QString out;
    QString err;
};

CliRun cli(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // A platform plugin chosen by the caller's environment, such as offscreen, would otherwise
    // hide a need for a display.
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(PLYSCOPE_CLI_PATH, args);
    // ASSERT_TRUE cannot be used here, since it returns void from a function that returns a value.
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(Cli, HelpRunsWithoutADisplay) {
    for (const char* flag : {"--help", "-h"}) {
        const CliRun r = cli({flag});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith("Usage: plyscope-cli [--settings FILE]"));
    }
    // The settings file does not exist, so help must not depend on loading it.
    const CliRun withSettings = cli({"--settings", "/nonexistent.ini", "--help"});
    EXPECT_EQ(withSettings.code, 0);
}

TEST(Cli, EveryCommandPrintsItsOwnUsage) {
    const char* const commands[] = {"literal", "seal",   "unseal", "pkg",
                                    "detect",  "ocr",    "report", "stitch"};
    for (const char* command : commands) {
        // The second form puts -h after another option and its value.
        for (const QStringList& args : {QStringList{command, "--help"},
                                        QStringList{command, "-o", "x.tif", "-h"}}) {
            const CliRun r = cli(args);
            EXPECT_EQ(r.code, 0) << command << ": " << r.err.toStdString();
            EXPECT_TRUE(r.out.startsWith(QStringLiteral("Usage: plyscope-cli %1").arg(command)))
                << r.out.toStdString();
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        }
    }
    EXPECT_TRUE(cli({"pkg", "--help"}).out.contains("pkg unpack FILE DIR"));
}

TEST(Cli, BadInvocationsFailWithOneClearLine) {
    struct Case {
        QStringList args;
        const char* mentions;
    };
    const Case cases[] = {
        {{}, "no command"},
        {{"frobnicate"}, "unknown command \"frobnicate\""},
        {{"--settings"}, "--settings needs a file name"},
    };
    for (const Case& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.code, 2) << c.mentions;
        EXPECT_TRUE(r.err.contains(c.mentions)) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}
