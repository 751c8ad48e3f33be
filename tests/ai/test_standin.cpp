// End to end: the detection and label-reading workers against the stand-in
// prediction service, a real HTTPS process on 127.0.0.1.
#include "ai/core/AIDetect.h"
#include "ai/core/AIOcr.h"
#include "ai/core/PredictionClient.h"
#include "support/LoopbackTest.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

using namespace plyscope::ai;
using namespace plyscope::ai::testing;

namespace {

class StandinTest : public LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        service = std::make_unique<StandinService>(cert);
        ASSERT_FALSE(service->url().isEmpty()) << service->error().toStdString();
        settings = {service->url(), "/v1/predict", "UAT", cert.certPath, 30};
    }

    std::unique_ptr<StandinService> service;
    PredictionServiceSettings settings;
};

double iou(const cv::Rect& a, const BoxRect& b) {
    return box_iou({double(a.x), double(a.y), double(a.x + a.width), double(a.y + a.height)}, b);
}

} // namespace

TEST_F(StandinTest, FindsEachWireOnceAcrossTileBorders) {
    const std::vector<Wire> wires = {
        {{450, 300}, {850, 300}, 3}, // crosses the border at x = 640
        {{260, 420}, {480, 500}, 3},
        {{1000, 100}, {1010, 600}, 2}, // inside the overlap of the last two columns
        {{200, 500}, {200, 690}, 4},
    };
    const cv::Mat img = wire_picture(1300, 700, wires);
    AIDetect worker(settings);
    const auto run = record<DetectionResult>(worker, [&] {
        worker.run(img, "wire_bond", {{"conf_threshold", 0.5}});
    });

    ASSERT_TRUE(run.result) << (run.lines.empty() ? "" : run.lines.back().text.toStdString());
    EXPECT_EQ(run.result->failed, 0);
    EXPECT_EQ(run.result->total, 6);
    ASSERT_EQ(run.result->boxes.size(), wires.size()) << run.lines.back().text.toStdString();
    for (const Wire& w : wires) {
        const auto hit =
            std::find_if(run.result->boxes.begin(), run.result->boxes.end(),
                         [&](const DetectionBox& b) { return iou(w.bounds(), b.rect) >= 0.5; });
        ASSERT_NE(hit, run.result->boxes.end()) << w.a.x << "," << w.a.y;
        EXPECT_GE(hit->score, 0.5);
        EXPECT_LE(hit->score, 1.0);
        EXPECT_EQ(hit->label, "wire_bond");
    }
}

TEST_F(StandinTest, ConfidenceThresholdIsApplied) {
    // A short thick stub scores low; a long thin wire scores high.
    const cv::Mat img =
        wire_picture(640, 480, {{{50, 50}, {80, 60}, 6}, {{100, 300}, {500, 320}, 2}}, false);
    std::vector<size_t> counts;
    for (double conf : {0.3, 0.95}) {
        AIDetect worker(settings);
        const auto run = record<DetectionResult>(worker, [&] {
            worker.run(img, "wire_bond", {{"conf_threshold", conf}});
        });
        ASSERT_TRUE(run.result);
        counts.push_back(run.result->boxes.size());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{2, 1}));
}

TEST_F(StandinTest, ReadsTheDieSizeFromYellowLabels) {
    cv::Mat img(420, 1000, CV_8UC3, cv::Scalar(70, 70, 70));
    draw_label(img, {60, 60}, "[2] 8.3 um");
    draw_label(img, {500, 240}, "[1] 12.5 um");
    const QString path = dir.path() + "/overview.png";
    ASSERT_TRUE(cv::imwrite(path.toStdString(), img));

    AIOcr worker(settings);
    const auto run = record<OcrResult>(
        worker, [&] { worker.run(path, "ppocr_v4_en", LABEL_DEFAULT_RGB, 3000); });
    ASSERT_TRUE(run.result) << run.lines.back().text.toStdString();
    EXPECT_EQ(run.lines[1].text, "Found 2 labels, color RGB(255, 255, 0), min area 3000");
    EXPECT_EQ(run.result->numbers, (std::vector<double>{12.5, 8.3}))
        << run.result->texts.join(" | ").toStdString();
}

TEST_F(StandinTest, RefusesUnknownModelsAndBadRequests) {
    cv::Mat img(100, 100, CV_8UC3, cv::Scalar(0, 255, 255));
    const QString path = dir.path() + "/tiny.png";
    ASSERT_TRUE(cv::imwrite(path.toStdString(), img));
    AIOcr worker(settings);
    const auto run = record<OcrResult>(worker, [&] {
        worker.run(path, "no_such_model", {0, 0, 255}, 3000);
    });
    EXPECT_EQ(run.lines.back(), (Line{"Error: unknown model: no_such_model", 0}));

    const ServiceContext ctx = make_ssl_context(settings);
    for (const char* body : {"not json", R"({"body": {"model": "x"}})", R"({"body": "[1]"})"})
        EXPECT_THROW(post_request(ctx, body), ServiceError) << body; // HTTP 400
    const QByteArray noImage = build_request(ctx, "yoloe26_plyscope", "////", {});
    EXPECT_THROW(parse_answer(post_request(ctx, noImage)), ServiceError);
}
