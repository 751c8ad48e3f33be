/*
 * Sends picture tiles to the prediction service and turns its answers into shapes.
 * make_ssl_context comes first and yields the context that the requests of a run share.
 * predict_tile then chains encode_tile, build_request, post_request, parse_answer and
 * result_shapes, and shape_to_rect, shape_score and shape_text read single shapes. Failures travel
 * as exceptions; cancel and deadline have types derived from ServiceError, so a handler that
 * treats them differently must catch them before the base class.
 */
#include "PredictionClient.h"

#include "ai/core/JsonWriter.h"
#include "common/ImageInput.h"
#include "common/RealFormat.h"
#include "common/VisibleText.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>
#include <cmath>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <opencv2/imgcodecs.hpp>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>
#include <turbojpeg.h>

namespace plyscope::ai {

namespace {

QString msg(const char* text) {
    return QString::fromUtf8(text);
}

// libcurl's global set-up has to be complete before an easy handle is made. call_once makes other
// threads wait until the first caller has finished it.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

QString failure_text(const std::exception& e) {
    // ServiceError stores its text as UTF-8 and decodes it again in text(); any other exception
    // goes to the shared helper of the outer namespace.
    if (const auto* s = dynamic_cast<const ServiceError*>(&e))
        return s->text();
    return QString::fromUtf8(plyscope::failure_text(e));
}

ServiceContext make_ssl_context(const PredictionServiceSettings& settings) {
    initCurlOnce();
    ServiceContext ctx;
    ctx.url = settings.url.trimmed();
    ctx.path = settings.path.isEmpty() ? QStringLiteral("/v1/predict") : settings.path;
    ctx.type = settings.type.isEmpty() ? QStringLiteral("UAT") : settings.type;
    ctx.timeout_s = settings.timeout_s > 0 ? settings.timeout_s : 30;
    ctx.run_timeout_s = settings.run_timeout_s > 0 ? settings.run_timeout_s : 3600;
    // A steady clock keeps changes of the system time from shortening or stretching the run.
    ctx.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(ctx.run_timeout_s);

    if (ctx.url.isEmpty())
        throw ServiceError(msg("no prediction service is configured "
                               "([prediction_service] url in the settings file)"));
    const QUrl url(ctx.url, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        throw ServiceError(msg("the prediction service URL must be an https URL: ") + ctx.url);
    // The message leaves the URL out, as it would print the credentials with it.
    if (!url.userInfo().isEmpty())
        throw ServiceError(msg("the prediction service URL must not hold credentials"));

    // Loaded once here rather than by libcurl for every request of the run.
    ctx.trust.reset(X509_STORE_new(), X509_STORE_free);
    if (!ctx.trust || X509_STORE_set_default_paths(ctx.trust.get()) != 1)
        throw ServiceError(msg("cannot load the system's trusted certificates"));
    // The extra file adds to the system's certificates in the same store and does not replace
    // them.
    if (!settings.ca_file.isEmpty()) {
        const QByteArray file = QFile::encodeName(settings.ca_file);
        if (X509_STORE_load_file(ctx.trust.get(), file.constData()) != 1)
            throw ServiceError(msg("the extra CA file holds no PEM certificate: ") +
                               settings.ca_file);
    }
    // OpenSSL's error queue belongs to the thread; entries left in it could be taken for the
    // failure of a later TLS call.
    ERR_clear_error(); // the default paths may name files that do not exist
    return ctx;
}

QByteArray encode_jpeg(const cv::Mat& tile) {
    // 65535 is the largest side a JPEG can record.
    if (tile.empty() || tile.type() != CV_8UC3 || tile.cols > 65535 || tile.rows > 65535)
        throw ServiceError(msg("JPEG encode failed"));
    std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitCompress(), tjDestroy);
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // The row stride is passed along, so a tile may be a view into a larger picture. With a null
    // buffer and size 0, TurboJPEG allocates the output itself.
    const int rc =
        tj ? tjCompress2(tj.get(), tile.data, tile.cols, static_cast<int>(tile.step[0]), tile.rows,
                         TJPF_BGR, &jpeg, &size, TJSAMP_444, JPEG_QUALITY, TJFLAG_ACCURATEDCT)
           : -1;
    // Takes ownership before the result is checked, so the buffer is freed on the throwing path as
    // well. It came from TurboJPEG and must go back through tjFree.
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(jpeg, tjFree);
    if (rc != 0 || !jpeg || size == 0)
        throw ServiceError(msg("JPEG encode failed"));
    return QByteArray(reinterpret_cast<const char*>(jpeg), static_cast<qsizetype>(size));
}

QByteArray encode_tile(const cv::Mat& tile) {
    return encode_jpeg(tile).toBase64();
}

cv::Mat read_image(const QString& path) {
    // Only InputError is translated, and its own text is dropped in favour of the path; other
    // exceptions pass through unchanged.
    try {
        return plyscope::read_image_file(path, cv::IMREAD_COLOR);
    } catch (const plyscope::InputError&) {
        throw ServiceError(msg("Cannot read image: ") + path);
    }
}

// Two documents are written: the inner one is completed first, then placed in the outer one as a
// string value, so the service has to parse twice.
QByteArray build_request(const ServiceContext& context, const QString& api_model,
                         const QByteArray& image_b64, const Params& params) {
    static const QByteArray prefix = "data:image/jpeg;base64,";
    JsonWriter inner;
    inner.beginObject().key(u"model").value(api_model).key(u"image");
    // The view points into a joined temporary that ends with this statement, so it must not be
    // kept in a variable.
    inner.value(QLatin1StringView(prefix + image_b64));
    inner.key(u"params").beginObject();
    for (const Param& p : params) {
        inner.key(p.key);
        // The visitor receives the type the variant holds, so the parameter's C++ type decides
        // which kind of value is written.
        std::visit([&](auto v) { inner.value(v); }, p.value);
    }
    inner.endObject().endObject();

    JsonWriter outer;
    // Latin-1 agrees with UTF-8 for ASCII only, so this step depends on the inner text being plain
    // ASCII.
    outer.beginObject().key(u"body").value(QLatin1StringView(inner.take()));
    outer.key(u"path").value(context.path).key(u"type").value(context.type).endObject();
    return outer.take();
}

namespace {

// State shared by post_request and its callbacks during one transfer. The flags record why a
// callback stopped it, because libcurl reports the same abort code for a cancel and for a passed
// deadline.
struct Transfer {
    QByteArray body;
    bool tooLarge = false;
    const ServiceContext* context = nullptr;
    bool cancelled = false;
    bool pastDeadline = false;
};

// Called by libcurl several times a second, also while nothing arrives.
int checkRun(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // Without a cancel flag the run can still be stopped by its deadline.
    t->cancelled = t->context->cancel && t->context->cancel->load();
    t->pastDeadline = std::chrono::steady_clock::now() >= t->context->deadline;
    return t->cancelled || t->pastDeadline ? 1 : 0; // non-zero aborts the transfer
}

// libcurl delivers the body in pieces of any size. The limit is tested before appending, so the
// stored body never exceeds it; an answer of exactly 33554432 bytes is still accepted.
size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* d = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (d->body.size() + static_cast<qsizetype>(n) > MAX_ANSWER_BYTES) {
        d->tooLarge = true;
        return 0; // makes libcurl stop the transfer
    }
    d->body.append(data, static_cast<qsizetype>(n));
    return n;
}

// libcurl calls this while it prepares a TLS connection. A missing store fails the request instead
// of leaving libcurl to other certificates.
CURLcode installTrust(CURL*, void* sslCtx, void* store) {
    if (!store)
        return CURLE_SSL_CACERT_BADFILE;
    // The set1 form takes a reference of its own, so freeing the SSL_CTX leaves the context's
    // store alive for the next request.
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslCtx), static_cast<X509_STORE*>(store));
    return CURLE_OK;
}

} // namespace

// Blocks until the transfer ends. Each call makes its own easy handle, so calls share no
// connection.
QByteArray post_request(const ServiceContext& context, const QByteArray& body) {
    initCurlOnce();
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        throw ServiceError(msg("cannot start a network request"));
    CURL* h = curl.get();

    // libcurl keeps a pointer to this list and does not copy it, so the list must outlive
    // curl_easy_perform; ownedHeaders sees to that.
    struct curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Content-Type: application/json");
    headers = curl_slist_append(headers, "Expect:"); // no 100-continue round trip
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> ownedHeaders(headers, curl_slist_free_all);

    Transfer transfer;
    transfer.context = &context;
    // checkRun runs only inside the transfer, so cancel and deadline are tested here before
    // anything is sent. A cancel wins when both apply.
    if (context.cancel && context.cancel->load())
        throw RequestCancelled();
    // The cast cuts toward zero: with 0.9 ms left the result is 0 and the deadline counts as
    // passed.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          context.deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0)
        throw RunDeadlinePassed(context.run_timeout_s);
    // Zeroed so that an empty text afterwards means libcurl had no details to give.
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray url = context.url.toUtf8();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    // With redirects off, the picture is not posted again to an address named by an answer.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_PROXY, ""); // never an environment proxy
    // Keeps logins from a .netrc file in the user's home out of the request.
    curl_easy_setopt(h, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    // Without this, libcurl may use signals to time out name lookups, which is unsafe in a program
    // with several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate matches the host name; a valid chain alone is not
    // enough.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // The run's trust store replaces libcurl's own CA file and folder.
    curl_easy_setopt(h, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, installTrust);
    curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, context.trust.get());
    // The time-out bounds the whole request, so that a service trickling
    // its answer cannot hold a tile for ever.
    const long timeout = context.timeout_s;
    // curl_easy_setopt is variadic and reads a long for this option, hence the long variable in
    // place of the int field.
    curl_easy_setopt(h, CURLOPT_TIMEOUT, timeout);
    // Despite its name, this option must be 0 for checkRun to be called at all.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, checkRun);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    // The bytes are not copied, so body must stay unchanged until the transfer ends. The explicit
    // size spares libcurl from searching for a terminating zero.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode rc = curl_easy_perform(h);
    // The specific causes are tested before the general error below; otherwise a cancel would
    // surface as libcurl's abort text.
    if (rc == CURLE_ABORTED_BY_CALLBACK && transfer.cancelled)
        throw RequestCancelled();
    if (rc == CURLE_ABORTED_BY_CALLBACK && transfer.pastDeadline)
        throw RunDeadlinePassed(context.run_timeout_s);
    // When collect refuses data, libcurl reports only a write error, so the flag is needed to name
    // the real cause.
    if (transfer.tooLarge)
        throw ServiceError(msg("answer larger than %1 bytes").arg(MAX_ANSWER_BYTES));
    if (rc == CURLE_OPERATION_TIMEDOUT)
        throw ServiceError(
            msg("no complete answer from the service within %1 seconds").arg(context.timeout_s));
    // The error buffer usually says more than the general text for the code, which serves as the
    // fallback.
    if (rc != CURLE_OK)
        throw ServiceError(QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(rc)));
    // Only a 200 carries an answer: a redirect is not followed and its body,
    // like that of any other status, is no answer.
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200)
        throw ServiceError(msg("the service answered with HTTP status %1").arg(status));
    return transfer.body;
}

namespace {

// The truth of a JSON value: false, 0, null, absent and empty values are false.
bool truthy(const QJsonValue& v) {
    // Strings are judged by length alone, so the string "false" is true.
    switch (v.type()) {
    case QJsonValue::Bool:
        return v.toBool();
    case QJsonValue::Double:
        return v.toDouble() != 0.0;
    case QJsonValue::String:
        return !v.toString().isEmpty();
    case QJsonValue::Array:
        return !v.toArray().isEmpty();
    case QJsonValue::Object:
        return !v.toObject().isEmpty();
    default:
        return false;
    }
}

// A value as text for the log: strings as they are, other values as JSON.
QString valueText(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        // Whole numbers read as integers, as the service most likely wrote them.
        const double d = v.toDouble();
        // Below 2^53 a double holds whole numbers exactly and the cast cannot overflow. 12.0
        // becomes "12", while 0.5 goes to format_real.
        if (std::abs(d) < 9007199254740992.0 && d == std::floor(d))
            return QString::number(static_cast<long long>(d));
        return QString::fromStdString(plyscope::format_real(d));
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    // Null and absent values end up here and give an empty text.
    default:
        return {};
    }
}

// An object member that counts as empty when it is absent or null.
QJsonObject objectOrEmpty(const QJsonValue& v, const char* what) {
    if (v.isNull() || v.isUndefined())
        return {};
    if (!v.isObject())
        throw ServiceError(msg("%1 is not an object").arg(QLatin1String(what)));
    return v.toObject();
}

} // namespace

QJsonObject parse_answer(const QByteArray& answer) {
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(answer, &err);
    if (err.error != QJsonParseError::NoError)
        throw ServiceError(
            msg("answer is not JSON: %1 at offset %2").arg(err.errorString()).arg(err.offset));
    if (!doc.isObject())
        throw ServiceError(msg("answer is not a JSON object"));
    const QJsonObject root = doc.object();

    const QJsonValue dataValue = root.value(u"data");
    // Empty values such as false, 0 or [] count as absent and lead to the failure branch below,
    // whereas a non-empty string or 5 throws as not being an object.
    const QJsonObject data =
        truthy(dataValue) ? objectOrEmpty(dataValue, "\"data\"") : QJsonObject();
    // Any true value will do, so 1 passes like true.
    if (!truthy(data.value(u"success"))) {
        const QJsonValue error = root.value(u"error");
        // The service's text goes to terminals and logs: shown, never acted on.
        throw ServiceError(truthy(error) ? plyscope::visible_text(valueText(error))
                                         : msg("predict failed"));
    }
    // An absent or null result becomes an empty object, from which result_shapes makes an empty
    // list: a tile without shapes is no failure. Here false or 0 does throw, unlike at the outer
    // level.
    return objectOrEmpty(data.value(u"data"), "\"data\".\"data\"");
}

QJsonArray result_shapes(const QJsonObject& result) {
    const QJsonValue shapes = result.value(u"shapes");
    if (shapes.isNull() || shapes.isUndefined())
        return {};
    if (!shapes.isArray())
        throw ServiceError(msg("\"shapes\" is not a list"));
    return shapes.toArray();
}

QJsonObject call_api(const QString& api_model, const QByteArray& image_b64, const Params& params,
                     const ServiceContext& context) {
    // One attempt only: a failure of any step goes straight to the caller.
    return parse_answer(
        post_request(context, build_request(context, api_model, image_b64, params)));
}

QJsonArray predict_tile(const QString& api_model, const Params& params, const cv::Mat& tile,
                        const ServiceContext& context) {
    return result_shapes(call_api(api_model, encode_tile(tile), params, context));
}

// The box spans all points in whatever order they come: (40, 10) and (5, 30) give x1 5, y1 10, x2
// 40, y2 30.
std::optional<BoxRect> shape_to_rect(const QJsonValue& shape) {
    if (!shape.isObject())
        throw ServiceError(msg("a shape is not an object"));
    const QJsonObject s = shape.toObject();
    // toString gives an empty text for a missing or non-string type, so such a shape is skipped
    // rather than refused.
    if (s.value(u"shape_type").toString() != QLatin1String("rectangle"))
        return std::nullopt;
    const QJsonValue pointsValue = s.value(u"points");
    if (pointsValue.isNull() || pointsValue.isUndefined())
        return std::nullopt;
    if (!pointsValue.isArray())
        throw ServiceError(msg("the points of a shape are not a list"));
    const QJsonArray points = pointsValue.toArray();
    // The count is tested before the points are, so a single malformed point gives nothing instead
    // of an exception.
    if (points.size() < 2)
        return std::nullopt;
    std::optional<BoxRect> box;
    for (const QJsonValue& pv : points) {
        const QJsonArray p = pv.toArray();
        if (!pv.isArray() || p.size() != 2 || !p[0].isDouble() || !p[1].isDouble())
            throw ServiceError(msg("a point of a shape is not a pair of numbers"));
        const double x = p[0].toDouble();
        const double y = p[1].toDouble();
        if (!std::isfinite(x) || !std::isfinite(y))
            throw ServiceError(msg("a point of a shape is not a finite number"));
        // Starting from the first point instead of zeros keeps the box from stretching to the
        // tile's origin.
        if (!box)
            box = BoxRect{x, y, x, y};
        box->x1 = std::min(box->x1, x);
        box->y1 = std::min(box->y1, y);
        box->x2 = std::max(box->x2, x);
        box->y2 = std::max(box->y2, y);
    }
    return box;
}

double shape_score(const QJsonObject& shape) {
    const QJsonValue v = shape.value(u"score");
    if (v.isNull() || v.isUndefined())
        return 0.0;
    // A score sent as a string, such as "0.9", is refused. Numbers pass without a range check.
    if (!v.isDouble())
        throw ServiceError(msg("the score of a shape is not a number"));
    return v.toDouble();
}

// A numeric member gives its digits, so a description of 7 reads "7".
QString shape_text(const QJsonObject& shape, const QString& key) {
    return valueText(shape.value(key));
}

} // namespace plyscope::ai
