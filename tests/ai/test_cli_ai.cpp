// plyscope-cli detect and ocr, the real program against the stand-in service
// on 127.0.0.1, with the settings file given by --settings.
#include "support/LoopbackTest.h"
#include "support/Pictures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

using namespace plyscope::ai::testing;

namespace {

// The code means something only if the program ended, which cli() checks. Both outputs are decoded
// as UTF-8.
struct CliRun {
    int code;
    QString out;
    QString err;
};

class CliAiTest : public LoopbackTest {
protected:
    void SetUp() override {
        // Needed first: the certificate and the directory used below are not set up here.
        LoopbackTest::SetUp();
        service = std::make_unique<StandinService>(cert);
        // A fatal failure in SetUp keeps the test body from running, so a service that did not
        // start is reported once, with its reason.
        ASSERT_FALSE(service->url().isEmpty()) << service->error().toStdString();
        settingsFile = writeSettings("plyscope.ini", service->url());
    }

    QString writeSettings(const QString& name, const QString& url) {
        const QString path = dir.path() + "/" + name;
        QSettings ini(path, QSettings::IniFormat);
        // An empty URL leaves the key out altogether, which is how the case without a configured
        // service is made.
        if (!url.isEmpty())
            ini.setValue("prediction_service/url", url);
        // The certificate is self-signed, so the program accepts the service only if told to trust
        // this file.
        ini.setValue("prediction_service/ca_file", cert.certPath);
        // Writes the file now, before another process reads it.
        ini.sync();
        return path;
    }

    CliRun cli(const QStringList& args, const QString& settings = {}) {
        QProcess p;
        // The settings option goes before the command and its arguments. An empty `settings`
        // selects the file made in SetUp.
        p.start(PLYSCOPE_CLI_PATH,
                QStringList{"--settings", settings.isEmpty() ? settingsFile : settings} + args);
        // QProcess collects both outputs while waiting, so a talkative program does not block on a
        // full pipe. The two minutes only catch a program that hangs.
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    QString savePicture(const QString& name, const cv::Mat& img) {
        const QString path = dir.path() + "/" + name;
        EXPECT_TRUE(cv::imwrite(path.toStdString(), img));
        return path;
    }

    std::unique_ptr<StandinService> service;
    QString settingsFile;
};

} // namespace

TEST_F(CliAiTest, DetectPrintsTheResultAndLogsToStderr) {
    // The tiles start at x = 0 and x = 360, so the wire from 100 to 500 appears in both. A single
    // box in the result therefore shows that the two pieces were merged.
    const QString image =
        savePicture("layer.png", wire_picture(1000, 500, {{{100, 100}, {500, 130}, 3}}, false));
    const CliRun r = cli({"detect", image, "--conf", "0.5"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // Compared as text because parsing loses the order of the members. It stops before the value
    // of "raw", which is left open.
    EXPECT_TRUE(r.out.startsWith(R"({"total": 2, "failed": 0, "raw": )")) << r.out.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(json.keys(),
              (QStringList{"all_failed", "boxes", "failed", "merged", "raw", "total"}));
    const QJsonArray boxes = json["boxes"].toArray();
    ASSERT_EQ(boxes.size(), 1);
    const QJsonObject box = boxes[0].toObject();
    EXPECT_EQ(box["rect"].toArray().size(), 4);
    // The wire starts at x = 100 and has some thickness, so its left edge is accepted from 95 to
    // 101.
    EXPECT_NEAR(box["rect"][0].toDouble(), 98, 3);
    EXPECT_EQ(box["label"].toString(), "wire_bond");
    // The tile is 500 high, not 640, because the picture is no higher.
    EXPECT_EQ(box["tile"].toArray(), (QJsonArray{0, 0, 640, 500}));
    EXPECT_EQ(box["clipped"].toObject().keys(), (QStringList{"bottom", "left", "right", "top"}));

    const QStringList log = r.err.split('\n', Qt::SkipEmptyParts);
    // The picture, two tiles and the closing line. All of it is on stderr, which leaves stdout as
    // pure JSON.
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[0], "Image 1000x500 -> 2 tiles");
    EXPECT_TRUE(log[3].startsWith("Done: ")) << log[3].toStdString();
}

TEST_F(CliAiTest, OcrPrintsNumbersAndTexts) {
    // Rows come first: the picture is 700 wide and 300 high.
    cv::Mat img(300, 700, CV_8UC3, cv::Scalar(90, 90, 90));
    draw_label(img, {40, 40}, "Length: 7.25");
    draw_label(img, {300, 180}, "[1] 3.5 um");
    const QString image = savePicture("overview.png", img);
    const CliRun r = cli({"ocr", image, "--variant", "ppocr_v5_en", "--min-area", "2000"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The texts follow the labels from top to bottom. In the numbers 3.5 comes first, because its
    // text carries the index [1] and numbers without an index go last.
    EXPECT_EQ(r.out, "{\"numbers\": [3.5, 7.25], \"texts\": [\"Length: 7.25\", \"[1] 3.5 um\"]}\n");
    EXPECT_TRUE(r.err.startsWith("Image 700x300 -> ppocr_v5_en\n"
                                 "Found 2 labels, color RGB(255, 255, 0), min area 2000\n"))
        << r.err.toStdString();
}

TEST_F(CliAiTest, FailuresExitWithOneClosingLine) {
    const QString image = savePicture("small.png", wire_picture(200, 100, {}, false));
    const QString noService = writeSettings("empty.ini", {});
    // Nothing is expected to listen on port 1, so the connection fails quickly.
    const QString deadService = writeSettings("dead.ini", "https://127.0.0.1:1/Model");
    // Empty settings mean the working service, so those cases must fail on their arguments or
    // their picture. `closing` is only the beginning of the line, which leaves room for details
    // such as a path.
    const struct {
        QStringList args;
        QString settings;
        const char* closing; // the last stderr line
    } cases[] = {
        {{"detect"}, {}, "plyscope-cli: detect: no image given"},
        {{"detect", image, "--conf", "1.5"},
         {},
         "plyscope-cli: detect: --conf must be a number from 0 to 1"},
        {{"detect", image, "--frobnicate", "1"},
         {},
         "plyscope-cli: detect: unknown option --frobnicate"},
        {{"detect", dir.path() + "/none.png"}, {}, "plyscope-cli: detect: Cannot read image: "},
        {{"detect", image},
         noService,
         "plyscope-cli: detect: Error: no prediction service is configured"},
        {{"detect", image}, deadService, "plyscope-cli: detect: all tiles failed"},
        {{"detect", image, "--deadline", "0"},
         {},
         "plyscope-cli: detect: --deadline must be a whole number of seconds"},
        {{"ocr", image, "--variant", "tesseract"},
         {},
         "plyscope-cli: ocr: unknown OCR variant tesseract"},
        {{"ocr", image, "--color", "255,255"}, {}, "plyscope-cli: ocr: --color must be R,G,B"},
        {{"ocr", image, "--min-area", "-1"}, {}, "plyscope-cli: ocr: --min-area must be"},
        {{"ocr", image}, deadService, "plyscope-cli: ocr: Error: Failed to connect"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(c.args, c.settings);
        // Bad arguments and failures of the service share the exit code 2; only the text tells
        // them apart.
        EXPECT_EQ(r.code, 2) << c.closing;
        const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty()) << c.closing;
        // Progress lines may come before it, so only the last line is compared.
        EXPECT_TRUE(lines.last().startsWith(c.closing)) << lines.last().toStdString();
    }

    // All tiles failing still prints the result, without "merged".
    const CliRun dead = cli({"detect", image}, deadService);
    EXPECT_EQ(dead.out, "{\"total\": 1, \"failed\": 1, \"raw\": 0, \"all_failed\": true, "
                        "\"boxes\": []}\n");
}
