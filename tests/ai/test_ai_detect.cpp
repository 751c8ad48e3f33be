// The detection worker against a real HTTPS server on 127.0.0.1 whose answers
// the tests script.
#include "ai/core/AIDetect.h"
#include "ai/core/PredictionClient.h"
#include "ai/core/WorkerThread.h"
#include "support/LoopbackTest.h"
#include "support/Printers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <httplib.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

using namespace plyscope::ai;
using namespace plyscope::ai::testing;

namespace {

using DetectRun = WorkerRun<DetectionResult>;

// Runs the worker on this thread; `setUp` sees the worker before the run.
DetectRun detect(const PredictionServiceSettings& settings, const cv::Mat& img,
                 const std::function<void(AIDetect&)>& setUp = {}) {
    // The worker is a local object and run() is called directly, so the whole run happens inside
    // this call. A pointer to the worker that setUp kept is dangling once detect() has returned.
    AIDetect worker(settings);
    // An empty std::function converts to false, and calling it would throw std::bad_function_call,
    // so callers may leave setUp out.
    if (setUp)
        setUp(worker);
    return record<DetectionResult>(worker, [&] {
        // Each run made through this helper sends the same 0.8 threshold, which
        // OneTileRequestAndResult looks for again in the request's params.
        worker.run(img, "wire_bond", {{"conf_threshold", 0.8}});
    });
}

// Takes width first, while cv::Mat takes rows first, hence the swap. The noise has no meaning for
// the tests, because the scripted answers do not depend on the pixels.
cv::Mat picture(int w, int h) {
    cv::Mat img(h, w, CV_8UC3);
    // The upper bound of randu is exclusive, so 256 lets the full range 0 to 255 occur.
    cv::randu(img, 0, 256);
    return img;
}

// Builds one shape as JSON text with its four corners in the order top-left, top-right,
// bottom-right, bottom-left. Each arg() fills every occurrence of the lowest marker left, so x1
// goes to both %1 places. The optional `extra` lands just before the closing brace and must
// therefore begin with a comma, as in `, "score": 0.9`.
QByteArray rectangle(double x1, double y1, double x2, double y2, const char* extra = "") {
    return QStringLiteral(R"({"shape_type": "rectangle", "points": [[%1, %2], [%3, %2], [%3, %4], )"
                          R"([%1, %4]]%5})")
        .arg(x1)
        .arg(y1)
        .arg(x2)
        .arg(y2)
        .arg(extra)
        .toUtf8();
}

using DetectTest = LoopbackTest;

} // namespace

TEST_F(DetectTest, OneTileRequestAndResult) {
    // Declared before the server because the handler writes to them by reference: locals go in
    // reverse order, so the server stops first. They are read only after the run has ended.
    std::string body, contentType;
    TlsTestServer server(cert, [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        contentType = req.get_header_value("Content-Type");
        reply(res, answer({rectangle(10, 20, 50.5, 80, R"(, "score": 0.87, "label": "wire")")}));
    });
    // 640 x 480 fits in one tile at (0,0), so the box in the answer and the box in the result have
    // the same coordinates.
    const cv::Mat img = picture(640, 480);
    const DetectRun run = detect(settingsFor(server), img);

    // The number beside each text is the count of tiles dealt with so far: 0 before the first
    // tile, 1 after it.
    EXPECT_EQ(run.lines, (std::vector<Line>{{"Image 640x480 -> 1 tiles", 0},
                                            {"[1/1] (0,0) -> 1", 1},
                                            {"Done: 1 raw -> 1 merged -> 1 kept (failed 0)", 1}}));
    ASSERT_EQ(run.finishedCount, 1);
    ASSERT_TRUE(run.result);
    EXPECT_EQ(run.result->total, 1);
    EXPECT_EQ(run.result->merged, 1);
    ASSERT_EQ(run.result->boxes.size(), 1u);
    // A reference into run.result, valid because `run` lives to the end of the test and the size
    // was asserted first.
    const DetectionBox& b = run.result->boxes[0];
    EXPECT_EQ(b.rect, (BoxRect{10, 20, 50.5, 80}));
    EXPECT_EQ(b.score, 0.87);
    EXPECT_EQ(b.label, "wire");
    EXPECT_EQ(b.tile, (TileRect{0, 0, 640, 480}));

    // What went over the wire: the body member is a string holding the inner JSON.
    EXPECT_EQ(contentType, "application/json");
    const QJsonObject outer = QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
    // QJsonObject returns its keys sorted, so this list is alphabetical and says nothing about the
    // order in the request. It also fails if a further member is sent.
    EXPECT_EQ(outer.keys(), (QStringList{"body", "path", "type"}));
    EXPECT_EQ(outer["path"].toString(), "/v1/predict");
    EXPECT_EQ(outer["type"].toString(), "UAT");
    // Without this stop, an object sent in place of the string would turn into empty text below
    // and show up as several misleading mismatches.
    ASSERT_TRUE(outer["body"].isString());
    const QJsonObject inner = QJsonDocument::fromJson(outer["body"].toString().toUtf8()).object();
    // detect() passed "wire_bond" to run(), yet the request names this model: the argument is
    // translated on the way and is not sent as the model name.
    EXPECT_EQ(inner["model"].toString(), "yoloe26_plyscope");
    EXPECT_EQ(inner["params"].toObject(), QJsonObject({{"conf_threshold", 0.8}}));
    const QString image = inner["image"].toString();
    ASSERT_TRUE(image.startsWith("data:image/jpeg;base64,"));
    // 23 is the length of the prefix checked above: "data:" has 5 characters, "image/jpeg" 10,
    // ";base64," 8. The array is not const because the cv::Mat below needs a writable pointer.
    QByteArray jpeg = QByteArray::fromBase64(image.mid(23).toLatin1());
    // The one-row Mat only wraps the bytes of `jpeg` without copying them. JPEG is lossy, so the
    // test compares the size of the decoded picture and not its pixels.
    const cv::Mat decoded = cv::imdecode(
        cv::Mat(1, static_cast<int>(jpeg.size()), CV_8UC1, jpeg.data()), cv::IMREAD_COLOR);
    EXPECT_EQ(decoded.cols, 640);
    EXPECT_EQ(decoded.rows, 480);
}

TEST_F(DetectTest, BadAnswersFailTheirTile) {
    struct Case {
        QByteArray body;
        int status;
        QString failure; // what the log line must say after "failed: "
    };
    // A valid shape. The cases with status 302 and 201 wrap it in a good answer, so that only the
    // status can be what fails them.
    const QByteArray pair = rectangle(0, 0, 5, 5);
    // Each case must fail for its own reason, so the message is compared and not just the failure.
    // The oversized body consists of spaces, which are no JSON either: the expected text shows
    // that the size limit speaks before the parser. The limit on shapes is 300 * 200 / 16 = 3750,
    // so 3751 is the smallest number refused.
    const std::vector<Case> cases = {
        {R"({"data": {"success": false}})", 200, "predict failed"},
        {R"({"data": {"success": false}, "error": "model busy"})", 200, "model busy"},
        // The service's text is shown, never acted on by a terminal or a log.
        {R"({"data": {"success": false}, "error": "bad\u001b[2J\nFAKE\u0000 LINE"})", 200,
         R"(bad\x1b[2J\nFAKE\x00 LINE)"},
        {R"({"error": "bad image"})", 500, "HTTP status 500"},
        // Only a 200 carries an answer, whatever the body of another status.
        {answer({pair}), 302, "HTTP status 302"},
        {"", 302, "HTTP status 302"},
        {"", 204, "HTTP status 204"},
        {answer({pair}), 201, "HTTP status 201"},
        {"<html>oops</html>", 200, "answer is not JSON"},
        {"[1, 2]", 200, "answer is not a JSON object"},
        {R"({"data": 5})", 200, R"("data" is not an object)"},
        {R"({"data": {"success": true, "data": {"shapes": {}}}})", 200, "not a list"},
        {answer({pair, "3"}), 200, "a shape is not an object"},
        {answer({R"({"shape_type": "rectangle", "points": [[0, 0], [1, "a"]]})"}), 200,
         "not a pair of numbers"},
        {QByteArray(MAX_ANSWER_BYTES + 1, ' '), 200, "answer larger than"},
        // A box for every 4 x 4 pixels of the 300 x 200 tile, and one more.
        {answer(QByteArrayList(300 * 200 / 16 + 1, pair)), 200,
         "3751 shapes for one tile of 300 x 200 pixels, more than the 3750"},
    };
    // Written by the test and read on the server's threads, hence atomic. It changes only between
    // runs, so both reads in the handler see the same case.
    std::atomic<size_t> current = 0;
    TlsTestServer server(cert, [&](const httplib::Request&, httplib::Response& res) {
        reply(res, cases[current].body, cases[current].status);
    });
    for (size_t i = 0; i < cases.size(); ++i) {
        current = i;
        const DetectRun run = detect(settingsFor(server), picture(300, 200));
        // One tile gives three lines: the picture, the tile and the closing line. The assertion
        // protects the indexing below.
        ASSERT_EQ(run.lines.size(), 3u) << i;
        EXPECT_TRUE(run.lines[1].text.startsWith("[1/1] (0,0) failed: ")) << i;
        EXPECT_TRUE(run.lines[1].text.contains(cases[i].failure))
            << run.lines[1].text.toStdString();
        // The value is 1 although the tile failed, because a failed tile counts as dealt with.
        EXPECT_EQ(run.lines[2], (Line{"All tiles failed", 1}));
        ASSERT_TRUE(run.result);
        EXPECT_TRUE(run.result->all_failed);
        EXPECT_EQ(run.result->failed, 1);
        EXPECT_EQ(run.result->total, 1);
        // With no usable tile there is nothing to merge, and the program's JSON leaves "merged"
        // out in the same situation. A result is still delivered, unlike after a cancel or an
        // error that ends the run.
        EXPECT_FALSE(run.result->merged);
        EXPECT_TRUE(run.result->boxes.empty());
    }
}

TEST_F(DetectTest, FailedTilesAreSkippedAndIgnoredShapesNotCounted) {
    std::atomic<int> requests = 0;
    TlsTestServer server(cert, [&](const httplib::Request&, httplib::Response& res) {
        // The increment returns the new value, so n starts at 1 and matches the tile number in the
        // log: request 2 is tile (640,0), request 5 is tile (640,440).
        const int n = ++requests;
        if (n == 2)
            return reply(res, "{}", 503);
        if (n == 5)
            return reply(res, R"({"data": {"success": false}})");
        // Five shapes of which three count: the polygon and the rectangle with a single point are
        // passed over without failing the tile. Null or absent scores and labels are accepted.
        reply(res, answer({
                       rectangle(100, 100, 150, 300, R"(, "score": 0.9, "label": "wire")"),
                       R"({"shape_type": "polygon", "points": [[1, 1], [9, 1], [5, 9]]})",
                       R"({"shape_type": "rectangle", "points": [[7, 7]]})",
                       rectangle(200, 200, 220, 210, R"(, "score": null, "label": null)"),
                       rectangle(600, 10, 640, 30, R"(, "score": 0.5)"),
                   }));
    });
    // 1920 x 1080 needs three columns at 0, 640 and 1280 and two rows at 0 and 440. The last row
    // is moved up to end at the image edge (1080 - 640 = 440), so the rows overlap.
    const DetectRun run = detect(settingsFor(server), picture(1920, 1080));

    // One line for the picture, six for the tiles and one at the end.
    ASSERT_EQ(run.lines.size(), 8u);
    EXPECT_EQ(run.lines[0], (Line{"Image 1920x1080 -> 6 tiles", 0}));
    EXPECT_EQ(run.lines[1], (Line{"[1/6] (0,0) -> 3", 1}));
    EXPECT_TRUE(run.lines[2].text.startsWith("[2/6] (640,0) failed: "))
        << run.lines[2].text.toStdString();
    EXPECT_TRUE(run.lines[2].text.contains("503"));
    EXPECT_EQ(run.lines[3], (Line{"[3/6] (1280,0) -> 3", 3}));
    EXPECT_EQ(run.lines[5], (Line{"[5/6] (640,440) failed: predict failed", 5}));
    // Four good tiles with three boxes each make 12. The count at the end is 6, since the two
    // failed tiles are included.
    EXPECT_EQ(run.lines[7], (Line{"Done: 12 raw -> 12 merged -> 12 kept (failed 2)", 6}));

    ASSERT_TRUE(run.result);
    EXPECT_FALSE(run.result->all_failed);
    EXPECT_EQ(run.result->failed, 2);
    EXPECT_EQ(run.result->raw, 12);
    ASSERT_EQ(run.result->boxes.size(), 12u);
    // Boxes keep the order of the answer without the ignored shapes, so index 1 is the fourth
    // shape of tile 1. Its null score becomes 0.0 and its null label an empty text.
    const DetectionBox& noScore = run.result->boxes[1];
    EXPECT_EQ(noScore.score, 0.0);
    EXPECT_EQ(noScore.label, "");
    const DetectionBox& third = run.result->boxes[3]; // first box of tile 3
    // Tile coordinates plus the tile's origin: 100 + 1280 = 1380 and 150 + 1280 = 1430. The failed
    // tile 2 adds no boxes, which is why tile 3 starts at index 3.
    EXPECT_EQ(third.rect, (BoxRect{1380, 100, 1430, 300}));
    EXPECT_EQ(third.tile, (TileRect{1280, 0, 640, 640}));
    // The box on tile 1's right border is cut there; on tile 3 that border is the image edge.
    EXPECT_EQ(run.result->boxes[2].clipped, (ClipFlags{false, true, false, false}));
    EXPECT_EQ(run.result->boxes[5].clipped, ClipFlags{});
}

// Boxes reaching far beyond the tile the service saw are clipped to it, so
// that every box stays inside the image; on a cut border the flag is set.
TEST_F(DetectTest, BoxesAreClippedToTheirTile) {
    TlsTestServer server(cert, [&](const httplib::Request&, httplib::Response& res) {
        // The corners at 1e308 are finite, but the width between them, 2e308, is beyond a double's
        // range, so a size computed before clipping would be infinite. The last rectangle lies
        // wholly outside a 640 x 640 tile.
        reply(res, answer({rectangle(-1e308, -1e308, 1e308, 1e308), rectangle(-50, 10, 30, 700),
                           rectangle(900, 900, 1000, 1000)}));
    });
    const DetectRun run = detect(settingsFor(server), picture(1000, 640));
    ASSERT_TRUE(run.result);
    // Two tiles, at x = 0 and x = 1000 - 640 = 360, with three shapes each. The shape outside the
    // tile is still counted as raw.
    EXPECT_EQ(run.result->raw, 6);
    for (const DetectionBox& b : run.result->boxes) {
        EXPECT_GE(b.rect.x1, b.tile.x);
        EXPECT_GE(b.rect.y1, b.tile.y);
        EXPECT_LE(b.rect.x2, b.tile.x + b.tile.w);
        EXPECT_LE(b.rect.y2, b.tile.y + b.tile.h);
    }
    EXPECT_EQ(run.result->boxes.front().rect, (BoxRect{0, 0, 640, 640}));
    // Tile 1 touches the image edge on the left, top and bottom, as the picture is 640 high. Only
    // its right border, at x = 640 of 1000, is a cut.
    EXPECT_EQ(run.result->boxes.front().clipped, (ClipFlags{false, true, false, false}));
}

// More pieces cut by one border than it has pixels fail their tile: the
// first tile's right border is a cut, the second's is the image edge.
TEST_F(DetectTest, MorePiecesOnABorderThanPixelsFailTheTile) {
    TlsTestServer server(cert, [&](const httplib::Request&, httplib::Response& res) {
        // 201 is one more than the 200 pixels of the tile's right border, and far below the
        // general limit of 640 * 200 / 16 = 8000 shapes, so only the border rule can refuse it.
        reply(res, answer(QByteArrayList(201, rectangle(630, 10, 640, 20))));
    });
    const DetectRun run = detect(settingsFor(server), picture(1000, 200));
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_EQ(run.lines[1].text, "[1/2] (0,0) failed: the service answered 201 shapes cut by the "
                                 "right border of one tile, more than its 200 pixels");
    // The second tile starts at 360, so the same boxes end at 640 + 360 = 1000, the image edge. No
    // border cuts them there and all 201 are accepted.
    EXPECT_EQ(run.lines[2], (Line{"[2/2] (360,0) -> 201", 2}));
    ASSERT_TRUE(run.result);
    EXPECT_EQ(run.result->failed, 1);
}

// The service holds its answers for 20 s (far beyond a person's patience,
// within the 30 s time-out): a cancel, or the run's deadline, ends the
// request under way at once instead of waiting for it.
TEST_F(DetectTest, CancelAndTheRunDeadlineStopTheRequestUnderWay) {
    // All three are shared with the server's threads and therefore atomic. They stand before the
    // server so that they outlive its handlers.
    std::atomic<int> requests = 0;
    std::atomic<bool> release = false;
    std::atomic<AIDetect*> running = nullptr;
    TlsTestServer server(cert, [&](const httplib::Request&, httplib::Response& res) {
        // The first two tiles are answered at once. From the third request on the answer is held,
        // after the worker has been told to cancel if `running` is set.
        if (++requests >= 3) {
            if (AIDetect* worker = running.load())
                worker->cancel();
            // 200 waits of 100 ms are the 20 s. The count also bounds the wait when a failed
            // assertion leaves the test before `release` is set.
            for (int i = 0; i < 200 && !release; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        reply(res, answer({rectangle(300, 300, 320, 320, R"(, "score": 0.9)")}));
    });

    QElapsedTimer clock;
    clock.start();
    const DetectRun cancelled = detect(settingsFor(server), picture(1920, 1080),
                                       [&](AIDetect& worker) { running = &worker; });
    EXPECT_LT(clock.elapsed(), 15000); // not the 20 s the answer takes
    ASSERT_GE(cancelled.lines.size(), 2u);
    // Tiles 1 and 2 were complete when the cancel came, so "Cancelled" keeps the count 2 and no
    // line appears for tile 3.
    EXPECT_EQ(cancelled.lines[cancelled.lines.size() - 2], (Line{"[2/6] (640,0) -> 1", 2}));
    EXPECT_EQ(cancelled.lines.back(), (Line{"Cancelled", 2}));
    EXPECT_EQ(cancelled.finishedCount, 1);
    EXPECT_FALSE(cancelled.result);

    // The first worker went away with detect(), so a held request of the next run would otherwise
    // call cancel() on a dead object. Resetting the counter makes that run's third request the
    // held one again.
    running = nullptr;
    requests = 0;
    PredictionServiceSettings bounded = settingsFor(server);
    // This limit covers the run as a whole. It ends the run with an error, whereas a request that
    // times out by itself only fails its tile.
    bounded.run_timeout_s = 2;
    clock.restart();
    const DetectRun late = detect(bounded, picture(1920, 1080));
    EXPECT_LT(clock.elapsed(), 15000);
    ASSERT_GE(late.lines.size(), 2u);
    EXPECT_EQ(late.lines.back().text, "Error: the run took longer than its limit of 2 seconds");
    EXPECT_EQ(late.finishedCount, 1);
    EXPECT_FALSE(late.result);
    // Frees handlers that are still waiting, so that destroying the server need not sit out the
    // rest of the 20 s.
    release = true;
}

TEST_F(DetectTest, UnverifiedServersAndNetworkFailuresFailTheTile) {
    const TestCertificate otherHost = make_certificate(dir.path(), "other", {"DNS:other.invalid"});
    std::atomic<int> served = 0;
    // Shared by several servers. Each gets a copy, but the copies refer to the same counter.
    auto handler = [&](const httplib::Request&, httplib::Response& res) {
        ++served;
        reply(res, answer({rectangle(1, 1, 9, 9)}));
    };
    TlsTestServer trusted(cert, handler);
    // The case below trusts this very certificate, so the only thing left to object to is the
    // name: it is issued for other.invalid and the URL says 127.0.0.1.
    TlsTestServer wrongHost(otherHost, handler);
    TlsTestServer slow(cert, [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        reply(res, "{}");
    });
    // One byte every 300 ms for 18 seconds: never idle, never done in time.
    TlsTestServer trickle(cert, [](const httplib::Request&, httplib::Response& res) {
        // Bytes arrive more often than once a second, so a limit on idle time alone would not
        // trip. Only a limit on the complete answer ends this request after 1 second.
        res.set_chunked_content_provider(
            "application/json", [](size_t sent, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                if (sent >= 60) {
                    sink.done();
                    return true;
                }
                return sink.write(" ", 1);
            });
    });
    QString closedUrl;
    {
        // The server exists just long enough to be given a port. Leaving the block stops it, and
        // its URL then points to a port it no longer listens on.
        TlsTestServer gone(cert, handler);
        closedUrl = gone.url();
    }

    // The last two values of each settings list are the certificate file to trust and the time-out
    // in seconds. "onnect" matches the word with a capital or a small first letter.
    const struct {
        const char* what;
        PredictionServiceSettings settings;
        const char* failure;
    } cases[] = {
        {"untrusted", {trusted.url(), "", "", "", 30}, "certificate"},
        {"wrong host", {wrongHost.url(), "", "", otherHost.certPath, 30}, "host name"},
        {"closed port", {closedUrl, "", "", cert.certPath, 30}, "onnect"},
        {"time-out",
         {slow.url(), "", "", cert.certPath, 1},
         "no complete answer from the service within 1 seconds"},
        {"trickle",
         {trickle.url(), "", "", cert.certPath, 1},
         "no complete answer from the service within 1 seconds"},
    };
    for (const auto& c : cases) {
        const DetectRun run = detect(c.settings, picture(200, 100));
        ASSERT_EQ(run.lines.size(), 3u) << c.what;
        EXPECT_TRUE(run.lines[1].text.startsWith("[1/1] (0,0) failed: ")) << c.what;
        EXPECT_TRUE(run.lines[1].text.contains(c.failure)) << run.lines[1].text.toStdString();
        EXPECT_EQ(run.lines[2].text, "All tiles failed");
        ASSERT_TRUE(run.result);
        EXPECT_TRUE(run.result->all_failed);
    }
    // The counter belongs to the shared handler, so this speaks for the first three cases. The
    // slow and trickling servers have handlers of their own that do not count.
    EXPECT_EQ(served, 0); // no request got through to a handler

    // With the certificate trusted, the same server answers.
    const DetectRun ok = detect(settingsFor(trusted), picture(200, 100));
    EXPECT_EQ(ok.lines[1].text, "[1/1] (0,0) -> 1");
}

TEST_F(DetectTest, ProblemsBeforeTheFirstTileEndTheRun) {
    // Both cases stop before a connection is tried, so no server is needed. The second has a URL,
    // which lets the run get as far as checking the picture.
    const struct {
        PredictionServiceSettings settings;
        cv::Mat img;
        const char* line;
    } cases[] = {
        {{"", "", "", "", 30},
         picture(10, 10),
         "Error: no prediction service is configured ([prediction_service] url in the settings "
         "file)"},
        {{"https://127.0.0.1:9/Model", "", "", "", 30},
         cv::Mat(),
         "Error: the image must be 8-bit with 3 channels"},
    };
    for (const auto& c : cases) {
        const DetectRun run = detect(c.settings, c.img);
        // The whole log is compared: the error is the only line and not even the picture's size is
        // announced. finished still comes once, without a result, so a listener is not left
        // waiting.
        EXPECT_EQ(run.lines, (std::vector<Line>{{c.line, 0}}));
        EXPECT_EQ(run.finishedCount, 1);
        EXPECT_FALSE(run.result);
    }
}

TEST_F(DetectTest, RunsOnItsOwnThreadAndCleansUp) {
    TlsTestServer server(cert, [&](const httplib::Request&, httplib::Response& res) {
        reply(res, answer({rectangle(1, 1, 9, 9, R"(, "score": 0.5)")}));
    });
    // QCoreApplication keeps references to argc and argv, so these must live as long as `app`
    // does.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    QCoreApplication app(argc, argv);

    // Allocated with new and without a parent, because the worker deletes itself after the run and
    // an object with a parent cannot be moved to another thread.
    auto* worker = new AIDetect(settingsFor(server));
    QObject receiver; // lives on this thread, like the AI window
    std::vector<Line> lines;
    std::vector<bool> onReceiverThread;
    std::optional<DetectionResult> result;
    QEventLoop loop;
    // Passing `receiver` as context makes Qt deliver the signal on that object's thread. The
    // lambdas can therefore fill plain locals without a lock, and each call records whether it ran
    // where it should.
    QObject::connect(worker, &AIDetect::message, &receiver, [&](const QString& t, int v) {
        lines.push_back({t, v});
        onReceiverThread.push_back(QThread::currentThread() == receiver.thread());
    });
    QObject::connect(worker, &AIDetect::finished, &receiver,
                     [&](const std::optional<DetectionResult>& r) {
                         result = r;
                         loop.quit();
                     });
    const cv::Mat img = picture(1000, 500);
    // The lambda holds its own cv::Mat, which shares the pixels by reference count and keeps them
    // alive on the other thread. QPointer turns null when the thread object is deleted.
    QPointer<QThread> thread = start_worker(worker, &AIDetect::finished, [worker, img] {
        worker->run(img, "wire_bond", {{"conf_threshold", 0.5}});
    });
    QPointer<AIDetect> watched(worker);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit); // a safety net only
    // The signals arrive as queued events, so nothing is received until this loop runs. If the
    // timer ends it instead, `result` is empty and the next assertion fails.
    loop.exec();

    ASSERT_TRUE(result);
    EXPECT_EQ(result->total, 2);
    // The picture, two tiles and the closing line.
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(std::count(onReceiverThread.begin(), onReceiverThread.end(), false), 0);
    // The worker and its thread delete themselves once the run is over.
    for (int i = 0; i < 6000 && (thread || watched); ++i) {
        // processEvents() called outside a running event loop leaves deferred deletions pending,
        // so they are sent explicitly. The number of rounds bounds the wait if an object is not
        // deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_FALSE(watched);
    EXPECT_FALSE(thread);
}
