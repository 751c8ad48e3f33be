// The parts of the prediction client that need no network: the wire JSON
// text, the tile encoding, picture reading and the answer rules.
#include "ai/core/JsonWriter.h"
#include "ai/core/PredictionClient.h"
#include "support/Printers.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <turbojpeg.h>

using namespace plyscope::ai;

namespace {

cv::Mat noise(int w, int h) {
    cv::Mat img(h, w, CV_8UC3);
    cv::randu(img, 0, 256);
    cv::GaussianBlur(img, img, cv::Size(9, 9), 0); // photo-like, so JPEG stays close
    return img;
}

QString failureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ServiceError& e) {
        return e.text();
    }
    return "(no failure)";
}

} // namespace

TEST(JsonWriter, EscapesEverythingOutsidePrintableAscii) {
    const struct {
        QString text;
        const char* json;
    } cases[] = {
        {"plain /+=", R"("plain /+=")"},
        {"q\"b\\", R"("q\"b\\")"},
        {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
        {QString(QChar(0x01)) + QChar(0x7F), R"("\u0001\u007f")"},
        {"é打線", R"("\u00e9\u6253\u7dda")"},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), R"("\ud83d\ude00")"}, // outside the BMP
    };
    for (const auto& c : cases) {
        JsonWriter w;
        w.value(c.text);
        const QByteArray out = w.take();
        EXPECT_EQ(out, c.json);
        // And it reads back as the same text.
        EXPECT_EQ(QJsonDocument::fromJson("[" + out + "]").array().at(0).toString(), c.text);
    }
}

TEST(JsonWriter, SeparatorsAndNumbers) {
    JsonWriter w;
    w.beginObject().key(u"a").value(0.8).key(u"b").value(0.85).key(u"c").value(100.0);
    w.key(u"d").value(42).key(u"e").value(true).key(u"f").beginArray().endArray();
    w.key(u"g").beginObject().endObject().key(u"h").beginArray().value(1).value(false).endArray();
    w.endObject();
    EXPECT_EQ(w.take(), R"({"a": 0.8, "b": 0.85, "c": 100.0, "d": 42, "e": true, "f": [], )"
                        R"("g": {}, "h": [1, false]})");
    EXPECT_THROW(w.value(std::numeric_limits<double>::quiet_NaN()), std::domain_error);
}

TEST(PredictionClient, RequestCarriesTheInnerObjectAsAString) {
    ServiceContext ctx;
    ctx.path = "/v1/predict";
    ctx.type = "UAT";
    const QByteArray text =
        build_request(ctx, "模型", "QUJD", {{"conf_threshold", 0.8}, {"n", 3LL}, {"on", true}});
    EXPECT_EQ(text, R"({"body": "{\"model\": \"\\u6a21\\u578b\", )"
                    R"(\"image\": \"data:image/jpeg;base64,QUJD\", )"
                    R"(\"params\": {\"conf_threshold\": 0.8, \"n\": 3, \"on\": true}}", )"
                    R"("path": "/v1/predict", "type": "UAT"})");

    // Decoding once gives the inner text, decoding that gives the object.
    const QJsonObject outer = QJsonDocument::fromJson(text).object();
    const QJsonObject inner = QJsonDocument::fromJson(outer["body"].toString().toUtf8()).object();
    EXPECT_EQ(inner["model"].toString(), "模型");
    EXPECT_EQ(inner["image"].toString(), "data:image/jpeg;base64,QUJD");
    EXPECT_EQ(inner["params"].toObject()["conf_threshold"].toDouble(), 0.8);

    EXPECT_EQ(build_request(ctx, "ppocr_v4_en", "", {}),
              R"({"body": "{\"model\": \"ppocr_v4_en\", \"image\": \"data:image/jpeg;base64,\", )"
              R"(\"params\": {}}", "path": "/v1/predict", "type": "UAT"})");
}

TEST(PredictionClient, TileJpegIsFullColourResolutionAndKeepsTheTileSize) {
    const cv::Mat img = noise(900, 700);
    const cv::Mat tile = img(cv::Rect(260, 60, 640, 640)); // a view with the image's stride
    const QByteArray b64 = encode_tile(tile);
    const QByteArray jpeg = QByteArray::fromBase64(b64, QByteArray::AbortOnBase64DecodingErrors);
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_EQ(b64.size() % 4, 0); // padded

    tjhandle tj = tjInitDecompress();
    int w = 0, h = 0, subsamp = -1, colorspace = -1;
    ASSERT_EQ(tjDecompressHeader3(tj, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                                  static_cast<unsigned long>(jpeg.size()), &w, &h, &subsamp,
                                  &colorspace),
              0);
    tjDestroy(tj);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 640);
    EXPECT_EQ(subsamp, TJSAMP_444);

    const cv::Mat decoded = cv::imdecode(
        cv::Mat(1, static_cast<int>(jpeg.size()), CV_8UC1, const_cast<char*>(jpeg.constData())),
        cv::IMREAD_COLOR);
    ASSERT_EQ(decoded.size(), tile.size());
    EXPECT_LT(cv::norm(decoded, tile, cv::NORM_L1) / (640.0 * 640 * 3), 2.0); // quality 95

    EXPECT_EQ(failureOf([] { encode_jpeg(cv::Mat()); }), "JPEG encode failed");
    EXPECT_EQ(failureOf([] { encode_jpeg(cv::Mat(8, 8, CV_8UC1, cv::Scalar(0))); }),
              "JPEG encode failed");
}

TEST(PredictionClient, ReadImageTakesAnyPathAndRefusesNonImages) {
    QTemporaryDir dir;
    const QString png = dir.path() + "/層 1 é.png";
    std::vector<uchar> bytes;
    cv::imencode(".png", noise(30, 20), bytes);
    QFile f(png);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    f.close();
    const cv::Mat img = read_image(png);
    EXPECT_EQ(img.cols, 30);
    EXPECT_EQ(img.type(), CV_8UC3);

    const QString junk = dir.path() + "/junk.jpg";
    QFile j(junk);
    ASSERT_TRUE(j.open(QIODevice::WriteOnly));
    j.write("not a picture");
    j.close();
    const QString empty = dir.path() + "/empty.png";
    QFile(empty).open(QIODevice::WriteOnly);
    for (const QString& path : {junk, empty, dir.path() + "/missing.png"})
        EXPECT_EQ(failureOf([&] { read_image(path); }), "Cannot read image: " + path);
}

TEST(PredictionClient, AnswerRules) {
    const QString ok = "(ok)";
    const struct {
        const char* answer;
        QString outcome; // ok, or the failure text
    } cases[] = {
        {R"({"data": {"success": true, "data": {"shapes": []}}})", ok},
        {R"({"data": {"success": 1}})", ok},
        {R"({"data": {"success": "yes"}})", ok},
        {R"({"data": {"success": [0]}})", ok},
        {R"({"data": {"success": {"a": 1}}, "data2": 1})", ok},
        {R"({"data": {"success": false}})", "predict failed"},
        {R"({"data": {"success": 0}, "error": ""})", "predict failed"},
        {R"({"data": {"success": ""}, "error": null})", "predict failed"},
        {R"({"data": {"success": []}})", "predict failed"},
        {R"({"data": {"success": null}})", "predict failed"},
        {R"({"data": {}})", "predict failed"},
        {R"({"data": null, "error": "model busy"})", "model busy"},
        {R"({"data": false, "error": {"code": 7}})", R"({"code":7})"},
        {R"({"data": "", "error": 503})", "503"},
        {R"({})", "predict failed"},
        {R"({"data": 5})", R"("data" is not an object)"},
        {R"({"data": [1]})", R"("data" is not an object)"},
        {R"({"data": {"success": true, "data": "x"}})", R"("data"."data" is not an object)"},
        {R"([1, 2])", "answer is not a JSON object"},
    };
    for (const auto& c : cases) {
        const QString outcome = failureOf([&] { parse_answer(c.answer); });
        EXPECT_EQ(outcome == "(no failure)" ? ok : outcome, c.outcome) << c.answer;
    }
    for (const char* notJson : {"<html>", "", "\"text\"", "{\"data\": {\"success\": true}"})
        EXPECT_TRUE(failureOf([&] { parse_answer(notJson); }).startsWith("answer is not JSON: "))
            << notJson;

    EXPECT_EQ(result_shapes(parse_answer(R"({"data": {"success": true}})")).size(), 0);
    EXPECT_EQ(result_shapes(parse_answer(R"({"data": {"success": true, "data": null}})")).size(),
              0);
    EXPECT_EQ(result_shapes(QJsonDocument::fromJson(R"({"shapes": null})").object()).size(), 0);
    EXPECT_EQ(
        failureOf([] { result_shapes(QJsonDocument::fromJson(R"({"shapes": 3})").object()); }),
        R"("shapes" is not a list)");
}

TEST(PredictionClient, ShapesToBoxes) {
    const struct {
        const char* shape;
        std::optional<BoxRect> box;
        QString failure;
    } cases[] = {
        {R"({"shape_type": "rectangle", "points": [[10, 20], [30, 20], [30, 5.5], [10, 5.5]]})",
         BoxRect{10, 5.5, 30, 20},
         {}},
        {R"({"shape_type": "rectangle", "points": [[30, 40], [10, 20]]})",
         BoxRect{10, 20, 30, 40},
         {}},
        {R"({"shape_type": "polygon", "points": [[0, 0], [5, 5], [0, 5]]})", std::nullopt, {}},
        {R"({"points": [[0, 0], [5, 5]]})", std::nullopt, {}},
        {R"({"shape_type": "rectangle", "points": [[1, 2]]})", std::nullopt, {}},
        {R"({"shape_type": "rectangle", "points": null})", std::nullopt, {}},
        {R"({"shape_type": "rectangle"})", std::nullopt, {}},
        {R"({"shape_type": "rectangle", "points": [[0, 0], [1]]})", std::nullopt,
         "a point of a shape is not a pair of numbers"},
        {R"({"shape_type": "rectangle", "points": [[0, 0], ["1", 2]]})", std::nullopt,
         "a point of a shape is not a pair of numbers"},
        {R"({"shape_type": "rectangle", "points": [[0, 0], 7]})", std::nullopt,
         "a point of a shape is not a pair of numbers"},
        {R"({"shape_type": "rectangle", "points": {"x": 1}})", std::nullopt,
         "the points of a shape are not a list"},
        {R"("rectangle")", std::nullopt, "a shape is not an object"},
    };
    for (const auto& c : cases) {
        const QJsonValue shape = QJsonDocument::fromJson(QByteArray("[") + c.shape + "]")[0];
        if (c.failure.isEmpty())
            EXPECT_EQ(shape_to_rect(shape), c.box) << c.shape;
        else
            EXPECT_EQ(failureOf([&] { shape_to_rect(shape); }), c.failure) << c.shape;
    }

    const QJsonObject bare = QJsonDocument::fromJson(R"({"score": null})").object();
    EXPECT_EQ(shape_score(bare), 0.0);
    EXPECT_EQ(shape_text(bare, "label"), "");
    const QJsonObject full =
        QJsonDocument::fromJson(R"({"score": 0.87, "label": "wire", "description": 12})").object();
    EXPECT_EQ(shape_score(full), 0.87);
    EXPECT_EQ(shape_text(full, "label"), "wire");
    EXPECT_EQ(shape_text(full, "description"), "12");
    EXPECT_EQ(
        failureOf([] { shape_score(QJsonDocument::fromJson(R"({"score": "high"})").object()); }),
        "the score of a shape is not a number");
}

TEST(PredictionClient, SettingsAreCheckedBeforeAnyRequest) {
    QTemporaryDir dir;
    const QString notPem = dir.path() + "/ca.pem";
    QFile f(notPem);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nothing here");
    f.close();
    const struct {
        PredictionServiceSettings settings;
        QString failure;
    } cases[] = {
        {{"", "", "", "", 30}, "no prediction service is configured"},
        {{"http://127.0.0.1:2000/Model", "", "", "", 30}, "must be an https URL"},
        {{"https://user:secret@127.0.0.1:2000/Model", "", "", "", 30}, "must not hold credentials"},
        {{"https://127.0.0.1:2000/Model", "", "", notPem, 30}, "holds no PEM certificate"},
        {{"https://127.0.0.1:2000/Model", "", "", dir.path() + "/missing.pem", 30},
         "holds no PEM certificate"},
    };
    for (const auto& c : cases) {
        const QString failure = failureOf([&] { make_ssl_context(c.settings); });
        EXPECT_TRUE(failure.contains(c.failure)) << failure.toStdString();
        EXPECT_FALSE(failure.contains("secret"));
    }

    const ServiceContext ctx = make_ssl_context({"https://localhost:2000/Model", "", "", "", 0});
    EXPECT_EQ(ctx.path, "/v1/predict");
    EXPECT_EQ(ctx.type, "UAT");
    EXPECT_EQ(ctx.timeout_s, 30);
    EXPECT_TRUE(ctx.trust); // the system's certificates
}
