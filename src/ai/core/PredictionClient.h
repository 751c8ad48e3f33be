#pragma once
// Client of the prediction service: the request text, the tile encoding, one
// HTTPS POST per request, and the rules that turn an answer into shapes.
//
// Requests go only to the configured URL, only over HTTPS, with the server's
// certificate chain and host name verified against the system's trusted
// certificates plus the optional extra CA file of the settings. No proxy from
// the environment is used and no credentials are sent.
//
// Every function here is reentrant and keeps no state between calls; call it
// from any thread (the workers call it from theirs). Failures throw
// ServiceError whose text is meant for the run's log.
#include "ai/core/ModelCatalog.h"
#include "ai/core/Tiling.h"
#include "common/InstallationSettings.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <memory>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <stdexcept>

struct x509_store_st; // OpenSSL's X509_STORE

namespace plyscope::ai {

constexpr int JPEG_QUALITY = 95;
// Answers larger than this are refused rather than held in memory.
constexpr qsizetype MAX_ANSWER_BYTES = 32 * 1024 * 1024;

class ServiceError : public std::runtime_error {
public:
    explicit ServiceError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

// A request stopped because its run was cancelled.
class RequestCancelled : public ServiceError {
public:
    RequestCancelled() : ServiceError(QStringLiteral("cancelled")) {}
};

// A request stopped because its run's deadline passed.
class RunDeadlinePassed : public ServiceError {
public:
    explicit RunDeadlinePassed(int seconds)
        : ServiceError(
              QStringLiteral("the run took longer than its limit of %1 seconds").arg(seconds)) {}
};

// The log text of a failure raised by a request or a run (ServiceError or
// any other std::exception).
QString failure_text(const std::exception& e);

// What every request of one run needs, built once per run.
struct ServiceContext {
    QString url;  // https URL every request is posted to
    QString path; // route inside the service, sent in the body
    QString type; // environment tag, sent in the body
    int timeout_s = 30;
    // The trusted certificates: the system's plus the extra CA file, loaded
    // once per run. Without it no server is trusted.
    std::shared_ptr<x509_store_st> trust;
    // The run's end: no request goes on past it (RunDeadlinePassed).
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    int run_timeout_s = 0;
    // When set, a request under way stops within a fraction of a second of it
    // turning true (RequestCancelled); it may be set from any thread.
    const std::atomic<bool>* cancel = nullptr;
};

// Checks the settings and builds the context: the URL must be https and free
// of credentials; an extra CA file must be readable PEM. A missing path or
// type takes the service's usual "/v1/predict" and "UAT". The run's deadline
// starts now (run_timeout_s of the settings). The context may be used by one
// thread at a time.
ServiceContext make_ssl_context(const PredictionServiceSettings& settings);

// JPEG at JPEG_QUALITY with full-resolution colour (4:4:4) of an 8-bit,
// 3-channel BGR image (any row stride); throws "JPEG encode failed".
QByteArray encode_jpeg(const cv::Mat& tile);
// encode_jpeg, then base64 (standard alphabet, padded).
QByteArray encode_tile(const cv::Mat& tile);

// Reads and decodes a picture as 8-bit BGR; the path may hold any characters
// the file system accepts; bounded, complete and within the pixel budget
// (read_image_file). Throws "Cannot read image: PATH".
cv::Mat read_image(const QString& path);

// The request text: {"body": "<inner JSON as a string>", "path": …, "type": …}
// with the inner object {"model": …, "image": "data:image/jpeg;base64,…",
// "params": {…}}. Throws std::domain_error for a non-finite parameter.
QByteArray build_request(const ServiceContext& context, const QString& api_model,
                         const QByteArray& image_b64, const Params& params);

// POSTs `body` and answers the response body. Network failures and
// time-outs (`timeout_s` bounds the whole request) throw with a description;
// any status other than 200 throws naming the status. A cancel or the run's
// deadline stop the transfer at once (RequestCancelled, RunDeadlinePassed).
QByteArray post_request(const ServiceContext& context, const QByteArray& body);

// The result object ("data" → "data") of an answer, by the answer rules:
// not a JSON object, "data" neither empty nor an object, or "data" →
// "success" not true (throws the top-level "error", or "predict failed").
QJsonObject parse_answer(const QByteArray& answer);

// The "shapes" list of a result object (absent or null: empty).
QJsonArray result_shapes(const QJsonObject& result);

// build_request + post_request + parse_answer.
QJsonObject call_api(const QString& api_model, const QByteArray& image_b64, const Params& params,
                     const ServiceContext& context);

// encode_tile + call_api; the "shapes" list of the answer.
QJsonArray predict_tile(const QString& api_model, const Params& params, const cv::Mat& tile,
                        const ServiceContext& context);

// The box of a "rectangle" shape with at least two points, in tile
// coordinates; nothing for other shapes. Throws for a shape that is not an
// object or a point that is not a pair of finite numbers.
std::optional<BoxRect> shape_to_rect(const QJsonValue& shape);
// "score" of a shape (absent or null: 0.0; throws when not a number).
double shape_score(const QJsonObject& shape);
// A text member of a shape such as "label" or "description" (absent or null:
// empty; other values as their JSON text).
QString shape_text(const QJsonObject& shape, const QString& key);

} // namespace plyscope::ai
