/*
 * Turns the text of one HTTP request into a status and a JSON text. answer_request parses the
 * outer object, parses the string in its "body" again as JSON, and lets the model name choose
 * between wire detection and text reading. Both branches return shapes in one layout. The helpers
 * report trouble by throwing, and answer_request turns that into an answer.
 */
#include "Predict.h"

#include "TextReader.h"
#include "WireDetector.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <opencv2/imgcodecs.hpp>
#include <stdexcept>

namespace standin {

namespace {

const QString kDetectModel = QStringLiteral("yoloe26_plyscope");
const QStringList kOcrModels = {QStringLiteral("ppocr_v4_ch"), QStringLiteral("ppocr_v4_en"),
                                QStringLiteral("ppocr_v5_ch"), QStringLiteral("ppocr_v5_en")};

// A request the service cannot use; its text goes back as "error".
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string json(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

Answer failure(int status, const std::string& text) {
    return {status, json({{"data", QJsonObject{{"success", false}}},
                          {"error", QString::fromStdString(text)}})};
}

// Clockwise from the top left. The far corners lie one past the last pixel: x 10, y 20, width 30,
// height 5 give (10,20), (40,20), (40,25), (10,25).
QJsonArray corners(const cv::Rect& r) {
    const int x2 = r.x + r.width, y2 = r.y + r.height;
    return {QJsonArray{r.x, r.y}, QJsonArray{x2, r.y}, QJsonArray{x2, y2}, QJsonArray{r.x, y2}};
}

cv::Mat decodeImage(const QString& dataUrl) {
    const qsizetype comma = dataUrl.indexOf(',');
    if (!dataUrl.startsWith(QLatin1String("data:image/")) || comma < 0 ||
        !dataUrl.left(comma).endsWith(QLatin1String(";base64")))
        throw Refused("image is not a base64 data URL");
    // By default Qt skips characters outside the base64 alphabet; this option makes them an error.
    const auto decoded = QByteArray::fromBase64Encoding(dataUrl.mid(comma + 1).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // An empty payload decodes without error, so it is refused separately, before imdecode gets a
    // zero-length buffer.
    if (!decoded || decoded.decoded.isEmpty())
        throw Refused("image is not valid base64");
    // The inner Mat only wraps the decoded bytes, so they must outlive the call. IMREAD_COLOR
    // yields 8-bit BGR even for a grey picture, the one type detect_wires and read_text accept.
    cv::Mat img = cv::imdecode(cv::Mat(1, static_cast<int>(decoded.decoded.size()), CV_8UC1,
                                       const_cast<char*>(decoded.decoded.constData())),
                               cv::IMREAD_COLOR);
    if (img.empty())
        throw Refused("image cannot be decoded");
    return img;
}

QJsonArray detect(const cv::Mat& img, const QJsonObject& params) {
    const QJsonValue conf = params.value(u"conf_threshold");
    if (!conf.isUndefined() && !conf.isDouble())
        throw Refused("conf_threshold is not a number");
    QJsonArray shapes;
    for (const WireBox& w : detect_wires(img, conf.toDouble(0.8)))
        shapes.append(QJsonObject{{"label", "wire_bond"},
                                  {"score", w.score},
                                  {"shape_type", "rectangle"},
                                  {"points", corners(w.box)}});
    return shapes;
}

QJsonArray recognise(const cv::Mat& img) {
    QJsonArray shapes;
    for (const TextLine& line : read_text(img))
        shapes.append(QJsonObject{{"label", "text"},
                                  {"score", std::round(line.confidence * 100) / 100},
                                  {"shape_type", "rectangle"},
                                  {"points", corners(line.box)},
                                  {"description", QString::fromStdString(line.text)}});
    return shapes;
}

} // namespace

Answer answer_request(const std::string& request) {
    QElapsedTimer timer;
    timer.start();
    QJsonParseError err;
    const QJsonDocument outer = QJsonDocument::fromJson(QByteArray::fromStdString(request), &err);
    if (err.error != QJsonParseError::NoError || !outer.isObject() ||
        !outer.object().value(u"body").isString())
        return failure(400, "the request is not {\"body\": \"<JSON text>\", ...}");
    const QJsonDocument inner =
        QJsonDocument::fromJson(outer.object().value(u"body").toString().toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !inner.isObject())
        return failure(400, "the request body is not a JSON object");
    const QJsonObject body = inner.object();
    const QString model = body.value(u"model").toString();
    try {
        // Checked before the image is decoded, so an unknown name costs little. The choice below
        // relies on it: a name other than kDetectModel is by then an OCR name.
        if (model != kDetectModel && !kOcrModels.contains(model))
            throw Refused("unknown model: " + model.toStdString());
        const cv::Mat img = decodeImage(body.value(u"image").toString());
        const QJsonArray shapes =
            model == kDetectModel ? detect(img, body.value(u"params").toObject()) : recognise(img);
        // The timer has run since before the first parse, so the time includes parsing and image
        // decoding; 2,500,000 ns become 2.5.
        const QJsonObject result{{"shapes", shapes},
                                 {"elapsed_ms", static_cast<double>(timer.nsecsElapsed()) / 1e6}};
        return {200, json({{"data", QJsonObject{{"success", true}, {"data", result}}}})};
    } catch (const Refused& e) {
        // The refusal travels in the body, under status 200. This handler must precede the
        // std::exception one, which would also catch Refused and answer 500.
        return failure(200, e.what());
    } catch (const std::exception& e) {
        return failure(500, e.what());
    }
}

} // namespace standin
