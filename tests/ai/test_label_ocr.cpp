// Label reading: colour ranges, label finding on real pictures, number
// extraction, and the worker against a scripted HTTPS server on 127.0.0.1.
#include "ai/core/AIOcr.h"
#include "ai/core/LabelOcr.h"
#include "ai/core/PredictionClient.h"
#include "support/LoopbackTest.h"
#include "support/Printers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <mutex>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <thread>

using namespace plyscope::ai;
using namespace plyscope::ai::testing;

namespace {

// Pictures use the order blue, green, red, while Rgb values are given as red, green, blue. This is
// the same yellow as (255, 255, 0) there.
const cv::Scalar kYellow(0, 255, 255); // BGR
// Its brightness in HSV is 60, the largest channel, far below the 180 that a search for yellow
// asks for.
const cv::Scalar kBackground(60, 50, 40);

cv::Mat canvas(int w, int h) {
    return cv::Mat(h, w, CV_8UC3, kBackground);
}

// img(r) is a view on the same pixels, so setTo() changes the caller's picture. The rectangle must
// lie inside the picture or OpenCV throws.
void fill(cv::Mat& img, cv::Rect r, cv::Scalar colour = kYellow) {
    img(r).setTo(colour);
}

QJsonArray described(const QStringList& texts) {
    QJsonArray shapes;
    for (const QString& t : texts)
        shapes.append(QJsonObject{{"shape_type", "rectangle"}, {"description", t}});
    return shapes;
}

} // namespace

TEST(LabelOcr, HsvRangesOfLabelColours) {
    // OpenCV stores hue as half the degrees, 0 to 179. Yellow, 60 degrees, is 30 and gives 20 to
    // 40. Red is 0, so the part below zero wraps round to 170 to 179 in a second range. For (255,
    // 0, 10) the hue is 179, and 169 to 189 splits into 169 to 179 and 0 to 9. Colours without hue
    // accept all hues and limit saturation to 40 instead, with brightness 75 either way: 200 gives
    // 125 to 255.
    const struct {
        Rgb rgb;
        std::vector<HsvRange> ranges;
    } cases[] = {
        {{255, 255, 0}, {{{20, 155, 180}, {40, 255, 255}}}},
        {{255, 0, 0}, {{{0, 155, 180}, {10, 255, 255}}, {{170, 155, 180}, {179, 255, 255}}}},
        {{255, 0, 10}, {{{169, 155, 180}, {179, 255, 255}}, {{0, 155, 180}, {9, 255, 255}}}},
        {{200, 200, 200}, {{{0, 0, 125}, {179, 40, 255}}}},
        {{0, 0, 0}, {{{0, 0, 0}, {179, 40, 75}}}},
        {{300, 300, -5}, {{{20, 155, 180}, {40, 255, 255}}}}, // clamped to yellow
    };
    for (const auto& c : cases) {
        const auto ranges = label_hsv_ranges(c.rgb);
        // The sizes must agree before both lists are indexed below. The order counts too: the
        // range that holds the colour's own hue comes first.
        ASSERT_EQ(ranges.size(), c.ranges.size()) << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b;
        for (size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_EQ(ranges[i].low, c.ranges[i].low) << c.rgb.r << "," << c.rgb.g << " #" << i;
            EXPECT_EQ(ranges[i].high, c.ranges[i].high) << c.rgb.r << "," << c.rgb.g << " #" << i;
        }
    }
}

TEST(LabelOcr, LabelsAreSolidEnoughAndLargeEnough) {
    cv::Mat img = canvas(800, 600);
    // A frame: 5100 label pixels in a 100 × 100 box (fill 0.51) is not a label.
    fill(img, {400, 50, 100, 100});
    // Painting the inside with the background turns the block into a frame 15 pixels wide: 100 *
    // 100 - 70 * 70 = 5100.
    fill(img, {415, 65, 70, 70}, kBackground);
    // 2999 pixels: one short of the default minimum.
    fill(img, {50, 300, 50, 60});
    // at() takes the row first. Clearing this corner pixel leaves 2999 of 3000 while the block
    // keeps its size.
    img.at<cv::Vec3b>(300, 50) = cv::Vec3b(60, 50, 40);
    // Exactly 3000 pixels, and a slightly different shade of yellow.
    fill(img, {600, 300, 50, 60}, cv::Scalar(30, 230, 240));
    // Touching the top-left corner: padded inward only.
    fill(img, {0, 0, 80, 40});
    // Same top as the 3000 block, further left.
    fill(img, {200, 295, 100, 40});

    // Regions are corner coordinates with 5 pixels of padding, cut off at the picture: the block
    // at (600,300) of 50 x 60 becomes 595, 295, 655, 365. The other shade has hue 29, saturation
    // 223 and brightness 240, inside the ranges for yellow. The result runs from top to bottom,
    // not in the order of drawing.
    const std::vector<LabelRegion> found = find_label_regions(img, LABEL_DEFAULT_RGB);
    EXPECT_EQ(found, (std::vector<LabelRegion>{
                         {0, 0, 85, 45}, {195, 290, 305, 340}, {595, 295, 655, 365}}));

    // A lower minimum lets the 2999-pixel block in; the frame stays out.
    EXPECT_EQ(find_label_regions(img, LABEL_DEFAULT_RGB, 2999).size(), 4u);
    // Another colour finds nothing; so does a grey picture.
    EXPECT_TRUE(find_label_regions(img, {255, 0, 0}).empty());
    // An empty picture gives an empty list and does not throw.
    EXPECT_TRUE(find_label_regions(cv::Mat(), LABEL_DEFAULT_RGB).empty());
}

TEST(LabelOcr, NumbersFromRecognisedTexts) {
    // A number in brackets at the front is an index and not a value. Indexed values come first in
    // the order of their index, then the others as they were read: with "7.25 um", "[3] 1" and
    // "(1) 2 and [3] 0.5" the result is 2 (index 1), 1 and 0.5 (both index 3), 7.25. Full-width
    // digits and brackets count like plain ones, and a number beyond a double's range is dropped
    // without harming the rest.
    const struct {
        QStringList texts;
        std::vector<double> numbers;
    } cases[] = {
        {{"[2] 3.5", "[1] 12.0", "Length: 7"}, {12.0, 3.5, 7.0}},
        {{"Die 1200 x 800", "lot 42"}, {1200.0, 800.0, 42.0}},
        {{"12.5um"}, {12.5}},
        {{"12.5 UM"}, {12.5}},
        {{"width 3.25 μm", "height 4 µm"}, {3.25, 4.0}},
        {{"Length：8"}, {8.0}},
        {{"length\u3000：\u30009.5"}, {9.5}},
        {{"[1] 12.5um"}, {12.5}},
        {{"（2）８.３", "【1】 １２.５ µm"}, {12.5, 8.3}},
        {{"7.25 um", "[3] 1", "(1) 2 and [3] 0.5"}, {2.0, 1.0, 0.5, 7.25}},
        {{"", "no digits"}, {}},
        {{"x12.5um 3 um"}, {12.5, 3.0}},
        {{"[1] " + QString(400, '9') + " um", "[2] 4"}, {4.0}}, // too long for a double
        {{"lot " + QString(400, '7'), "5"}, {5.0}},
    };
    for (const auto& c : cases) {
        const OcrResult r = extract_numbers(described(c.texts));
        EXPECT_EQ(r.numbers, c.numbers) << c.texts.join(" | ").toStdString();
        // The texts come back unchanged and in their own order, even where the numbers were
        // reordered or dropped.
        EXPECT_EQ(r.texts, c.texts);
    }
    // Missing and null descriptions are empty texts; a non-object shape is refused.
    const QJsonArray odd = QJsonDocument::fromJson(R"([{}, {"description": null}])").array();
    EXPECT_EQ(extract_numbers(odd).texts, (QStringList{"", ""}));
    EXPECT_THROW(extract_numbers(QJsonDocument::fromJson("[1]").array()), ServiceError);
}

namespace {

using OcrRun = WorkerRun<OcrResult>;

// Keeps a picture with two labels and the list of requests that serve() fills and the tests
// inspect. The server's handler refers to this object, so a server must not outlive the test; the
// tests hold it in a local variable.
class OcrTest : public LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        picture = dir.path() + "/labels.png";
        cv::Mat img = canvas(900, 500);
        // Drawn first on purpose, so that the order of drawing differs from the order of reading.
        fill(img, {500, 100, 200, 60}); // second by position: further down
        fill(img, {100, 40, 200, 60});
        ASSERT_TRUE(cv::imwrite(picture.toStdString(), img));
    }

    // A server that records each request's model, params and image size and
    // answers with the next of `descriptions`.
    std::unique_ptr<TlsTestServer> serve(QStringList descriptions,
                                         std::function<void(int)> onRequest = {}) {
        // The handler owns copies of the list and of the callback, so the caller's arguments may
        // go away. A callback left empty is skipped.
        return std::make_unique<TlsTestServer>(cert, [this, descriptions,
                                                      onRequest](const httplib::Request& req,
                                                                 httplib::Response& res) {
            // Parsed twice, because the member "body" is itself a string of JSON.
            const QJsonObject outer =
                QJsonDocument::fromJson(QByteArray::fromStdString(req.body)).object();
            const QJsonObject inner =
                QJsonDocument::fromJson(outer["body"].toString().toUtf8()).object();
            QByteArray jpeg = QByteArray::fromBase64(inner["image"].toString().mid(23).toLatin1());
            const cv::Mat tile = cv::imdecode(
                cv::Mat(1, static_cast<int>(jpeg.size()), CV_8UC1, jpeg.data()), cv::IMREAD_COLOR);
            // The lock covers only the recording and the count. It is released before the callback
            // runs, which may block for many seconds. n starts at 1.
            const int n = [&] {
                std::lock_guard lock(mutex);
                requests.push_back(
                    {inner["model"].toString(), inner["params"].toObject(), tile.cols, tile.rows});
                return static_cast<int>(requests.size());
            }();
            if (onRequest)
                onRequest(n);
            // value() returns an empty text once the list is used up, where indexing would be out
            // of range.
            const QString text = descriptions.value(n - 1);
            // The text "HTTP 500" is a marker for a failed request and is not sent as a
            // description.
            reply(res,
                  text == "HTTP 500" ? QByteArray("{}")
                                     : answer({QJsonDocument(QJsonObject{{"description", text}})
                                                   .toJson(QJsonDocument::Compact)}),
                  text == "HTTP 500" ? 500 : 200);
        });
    }

    OcrRun read(const PredictionServiceSettings& settings, Rgb colour = LABEL_DEFAULT_RGB,
                const std::function<void(AIOcr&)>& setUp = {}) {
        AIOcr worker(settings);
        if (setUp)
            setUp(worker);
        // Runs on the calling thread and reads the file named by `picture` at that moment, so a
        // test can change the path between two runs.
        return record<OcrResult>(worker, [&] { worker.run(picture, "ppocr_v5_en", colour, 3000); });
    }

    // What one request carried. The size is that of the decoded image, so it shows which part of
    // the picture was sent.
    struct Request {
        QString model;
        QJsonObject params;
        int w, h;
    };
    QString picture;
    std::mutex mutex;
    std::vector<Request> requests;
};

} // namespace

TEST_F(OcrTest, ReadsEachLabelInOrder) {
    // The upper label is answered with index 2 and the lower one with index 1, so sorting by index
    // and reading order give different results below.
    auto server = serve({"[2] 8.3 um", "[1] 12.5 um"});
    const OcrRun run = read(settingsFor(*server));
    EXPECT_EQ(run.lines, (std::vector<Line>{
                             {"Image 900x500 -> ppocr_v5_en", 0},
                             {"Found 2 labels, color RGB(255, 255, 0), min area 3000", 0},
                             {"  (95,35)-(305,105): [\"[2] 8.3 um\"]", 0},
                             {"  (495,95)-(705,165): [\"[1] 12.5 um\"]", 0},
                             {"Done: 2 texts -> numbers [12.5, 8.3]", 0},
                         }));
    ASSERT_TRUE(run.result);
    EXPECT_EQ(run.result->numbers, (std::vector<double>{12.5, 8.3}));
    EXPECT_EQ(run.result->texts, (QStringList{"[2] 8.3 um", "[1] 12.5 um"}));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].model, "ppocr_v5_en");
    EXPECT_TRUE(requests[0].params.isEmpty());
    // The label is 200 x 60 and gets 5 pixels on each side, which makes 210 x 70.
    EXPECT_EQ(requests[0].w, 210);
    EXPECT_EQ(requests[0].h, 70);
}

TEST_F(OcrTest, WithoutLabelsTheWholePictureIsSentOnce) {
    auto server = serve({"Die 1200 x 800"});
    // The picture has no blue label, so the search finds nothing and the worker falls back to the
    // whole picture.
    const OcrRun run = read(settingsFor(*server), {0, 0, 255});
    ASSERT_GE(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[1].text,
              "No label found, color RGB(0, 0, 255), min area 3000, send full image");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].w, 900);
    EXPECT_EQ(requests[0].h, 500);
    ASSERT_TRUE(run.result);
    EXPECT_EQ(run.result->numbers, (std::vector<double>{1200.0, 800.0}));
}

TEST_F(OcrTest, AFailedLabelEndsTheRun) {
    auto server = serve({"[1] 1 um", "HTTP 500"});
    const OcrRun run = read(settingsFor(*server));
    // The picture, the labels found, the first label's text and the error. Unlike a tile in
    // detection, a failed label is not skipped: the text already read is given up and there is no
    // result.
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_TRUE(run.lines[3].text.startsWith("Error: ")) << run.lines[3].text.toStdString();
    EXPECT_TRUE(run.lines[3].text.contains("500"));
    EXPECT_EQ(run.finishedCount, 1);
    EXPECT_FALSE(run.result);

    // An unreadable picture fails before any request.
    picture = dir.path() + "/missing.png";
    const OcrRun missing = read(settingsFor(*server));
    EXPECT_EQ(missing.lines, (std::vector<Line>{{"Error: Cannot read image: " + picture, 0}}));
    EXPECT_FALSE(missing.result);
    // Still the two requests of the first run, so the second run sent none.
    EXPECT_EQ(requests.size(), 2u);
}

// The first label's answer is held back: the cancel ends the request under
// way instead of waiting for it.
TEST_F(OcrTest, CancelStopsTheLabelUnderWay) {
    // Set through setUp before the run starts, hence before a request can reach the callback that
    // uses it.
    AIOcr* running = nullptr;
    std::atomic<bool> release = false;
    // Declared last of the three, so the server is gone before the variables its callback refers
    // to.
    auto server = serve({"[1] 1 um", "[2] 2 um"}, [&](int n) {
        if (n != 1)
            return;
        running->cancel();
        for (int i = 0; i < 200 && !release; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    const OcrRun run =
        read(settingsFor(*server), LABEL_DEFAULT_RGB, [&](AIOcr& worker) { running = &worker; });
    // Lets the held handler go on, so the server can stop without waiting out the 20 s.
    release = true;
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines.back(), (Line{"Cancelled", 0}));
    EXPECT_FALSE(run.result);
    // After the cancel the second label was not sent.
    EXPECT_EQ(requests.size(), 1u);
}
