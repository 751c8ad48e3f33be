/*
 * Reads the numbers on the labels of one picture. run() loads the picture, finds the label regions
 * by colour, sends each crop to the service in turn and collects the answered shapes, from which
 * extract_numbers takes the final values. A picture without labels is sent whole. The first
 * exception ends the run with an empty result, and stopIfCancelled does the same for a cancel.
 */
#include "AIOcr.h"

#include "ai/core/JsonWriter.h"
#include "ai/core/PredictionClient.h"
#include "common/RealFormat.h"

#include <exception>

namespace plyscope::ai {

namespace {

// Builds the log form of the texts, such as ["12.5", "8"]; no texts give []. Quotes inside a text
// are not escaped, so this is for reading, not for parsing.
QString quotedList(const QStringList& texts) {
    QStringList quoted;
    for (const QString& t : texts)
        quoted << '"' + t + '"';
    return '[' + quoted.join(QStringLiteral(", ")) + ']';
}

} // namespace

AIOcr::AIOcr(PredictionServiceSettings service, QObject* parent)
    : QObject(parent), m_service(std::move(service)) {}

// When this answers true it has already emitted finished, so the caller must return at once
// without emitting anything more.
bool AIOcr::stopIfCancelled() {
    if (!m_cancel.load())
        return false;
    emit message(QStringLiteral("Cancelled"), 0);
    emit finished(std::nullopt);
    return true;
}

void AIOcr::run(const QString& path, const QString& api_model, Rgb label_rgb, int min_area) {
    try {
        const cv::Mat img = read_image(path);
        emit message(QStringLiteral("Image %1x%2 -> %3").arg(img.cols).arg(img.rows).arg(api_model),
                     0);
        std::vector<LabelRegion> regions = find_label_regions(img, label_rgb, min_area);
        const QString condition = QStringLiteral("color RGB(%1, %2, %3), min area %4")
                                      .arg(label_rgb.r)
                                      .arg(label_rgb.g)
                                      .arg(label_rgb.b)
                                      .arg(min_area);
        if (!regions.empty()) {
            emit message(QStringLiteral("Found %1 labels, ").arg(regions.size()) + condition, 0);
        } else {
            emit message(QStringLiteral("No label found, ") + condition +
                             QStringLiteral(", send full image"),
                         0);
            // The far corner is exclusive: a picture of 640 x 480 gives the region
            // (0,0)-(640,480), and the subtraction below yields its full width and height.
            regions.push_back({0, 0, img.cols, img.rows});
        }

        ServiceContext context = make_ssl_context(m_service);
        context.cancel = &m_cancel;
        QJsonArray shapes;
        for (const LabelRegion& r : regions) {
            if (stopIfCancelled())
                return;
            const cv::Mat crop = img(cv::Rect(r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1));
            const QJsonArray found =
                result_shapes(call_api(api_model, encode_tile(crop), {}, context));
            // This reading of a single label serves the log line only. The shapes themselves are
            // kept for the final reading.
            const OcrResult read = extract_numbers(found);
            for (const QJsonValue& s : found)
                shapes.append(s);
            emit message(
                QStringLiteral("  (%1,%2)-(%3,%4): ").arg(r.x1).arg(r.y1).arg(r.x2).arg(r.y2) +
                    quotedList(read.texts),
                0);
        }
        // Catches a cancel that came during the last label, after the loop's own check.
        if (stopIfCancelled())
            return;

        // The numbers are taken from the shapes of all labels together, in the order of the
        // regions.
        const OcrResult result = extract_numbers(shapes);
        QStringList numbers;
        for (double n : result.numbers)
            numbers << QString::fromStdString(plyscope::format_real(n));
        emit message(QStringLiteral("Done: %1 texts -> numbers [%2]")
                         .arg(result.texts.size())
                         .arg(numbers.join(QStringLiteral(", "))),
                     0);
        emit finished(result);
    } catch (const RequestCancelled&) {
        // The flag is what makes this report the end of the run; with the flag unset the call
        // would emit nothing.
        stopIfCancelled();
    } catch (const std::exception& e) {
        emit message(QStringLiteral("Error: ") + failure_text(e), 0);
        emit finished(std::nullopt);
    }
}

QByteArray to_json(const OcrResult& result) {
    JsonWriter w;
    w.beginObject().key(u"numbers").beginArray();
    for (double n : result.numbers)
        w.value(n);
    w.endArray().key(u"texts").beginArray();
    for (const QString& t : result.texts)
        w.value(t);
    w.endArray().endObject();
    return w.take();
}

} // namespace plyscope::ai
