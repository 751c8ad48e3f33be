/*
 * Runs one AI request per command and turns the outcome into JSON, log lines and an exit status.
 * Each command parses and checks its options, builds a worker from the service settings, and runs
 * it through runWorker, which collects the worker's signals. Bad input is thrown as Failure and
 * caught at the end of the command, so callers get a status and no exception of that type.
 */
#include "AiCommands.h"

#include "ai/core/AIDetect.h"
#include "ai/core/AIOcr.h"
#include "ai/core/ModelCatalog.h"
#include "ai/core/PredictionClient.h"
#include "common/InstallationSettings.h"

#include <QTextStream>
#include <map>
#include <optional>

using namespace plyscope::ai;

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 2;

// Not derived from std::exception, so each command needs a separate catch clause for it.
struct Failure {
    QString text;
};

// Options of the form --name VALUE after one positional argument.
struct Arguments {
    QString positional;
    std::map<QString, QString> options;
};

// Accepts the positional argument before, between or after the options. When an option is
// repeated, the last value wins.
Arguments parse(const QStringList& args, const QStringList& known) {
    Arguments out;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a.startsWith(QLatin1String("--"))) {
            if (!known.contains(a))
                throw Failure{"unknown option " + a};
            if (i + 1 >= args.size())
                throw Failure{a + " needs a value"};
            // The next word is taken as the value whatever it looks like: "--conf --deadline"
            // stores "--deadline" under "--conf", and the number check refuses it later.
            out.options[a] = args[++i];
        } else if (out.positional.isEmpty()) {
            out.positional = a;
        } else {
            throw Failure{"unexpected argument " + a};
        }
    }
    if (out.positional.isEmpty())
        throw Failure{QStringLiteral("no image given")};
    return out;
}

// Runs `work` with the worker's log lines on `err`; the last line is kept
// for the closing line of a failed run.
template <class Worker, class Result, class Work>
std::optional<Result> runWorker(Worker& worker, QTextStream& err, QString& lastLine, Work work) {
    // Stays empty if the worker never reports, or if it reports an empty result; callers treat
    // both as failure.
    std::optional<Result> result;
    // Both handlers refer to local variables here and in the caller, and they run directly when
    // the signal is emitted. The worker must therefore be done emitting by the time work()
    // returns.
    QObject::connect(&worker, &Worker::message, [&](const QString& text, int) {
        err << text << Qt::endl;
        lastLine = text;
    });
    QObject::connect(&worker, &Worker::finished,
                     [&](const std::optional<Result>& r) { result = r; });
    work();
    return result;
}

// The service's settings, with --deadline SECONDS bounding the whole run.
PredictionServiceSettings serviceSettings(const QString& settingsPath, const Arguments& a) {
    PredictionServiceSettings service =
        InstallationSettings::load(settingsPath).predictionService();
    // Without the option, the timeout from the settings file stays in force.
    if (const auto d = a.options.find(QStringLiteral("--deadline")); d != a.options.end()) {
        bool ok = false;
        const int seconds = d->second.toInt(&ok);
        if (!ok || seconds < 1)
            throw Failure{
                QStringLiteral("--deadline must be a whole number of seconds, at least 1")};
        service.run_timeout_s = seconds;
    }
    return service;
}

int fail(QTextStream& err, const QString& command, const QString& text) {
    err << "plyscope-cli: " << command << ": " << text << Qt::endl;
    return kFailed;
}

} // namespace

int cli_detect(const QString& settingsPath, const QStringList& args, QTextStream& out,
               QTextStream& err) {
    const QString command = QStringLiteral("detect");
    try {
        const Arguments a = parse(args, {QStringLiteral("--conf"), QStringLiteral("--deadline")});
        // The pointer is used unchecked, so the model catalog must keep an entry under this key.
        const ModelSpec& model = *find_model(QStringLiteral("wire_bond"));
        Params params = default_params(model);
        if (const auto conf = a.options.find(QStringLiteral("--conf")); conf != a.options.end()) {
            bool ok = false;
            const double value = conf->second.toDouble(&ok);
            // Written as a negated range test so that "nan" is refused too: both comparisons are
            // false for it.
            if (!ok || !(value >= 0.0 && value <= 1.0))
                throw Failure{QStringLiteral("--conf must be a number from 0 to 1")};
            for (Param& p : params)
                if (p.key == QLatin1String("conf_threshold"))
                    p.value = value;
        }
        const cv::Mat img = read_image(a.positional);
        AIDetect worker(serviceSettings(settingsPath, a));
        QString last;
        const auto result = runWorker<AIDetect, DetectionResult>(
            worker, err, last, [&] { worker.run(img, model.key, params); });
        // An empty result carries no reason of its own, so the last log line serves as the closing
        // error line.
        if (!result)
            return fail(err, command, last);
        out << QString::fromUtf8(to_json(*result)) << Qt::endl;
        // The JSON is already printed at this point, so a run whose tiles all failed gives both
        // the result and status 2.
        return result->all_failed ? fail(err, command, QStringLiteral("all tiles failed")) : kOk;
    } catch (const Failure& f) {
        return fail(err, command, f.text);
    } catch (const std::exception& e) {
        return fail(err, command, failure_text(e));
    }
}

int cli_ocr(const QString& settingsPath, const QStringList& args, QTextStream& out,
            QTextStream& err) {
    const QString command = QStringLiteral("ocr");
    try {
        const Arguments a =
            parse(args, {QStringLiteral("--variant"), QStringLiteral("--color"),
                         QStringLiteral("--min-area"), QStringLiteral("--deadline")});
        const QStringList& variants = find_model(QStringLiteral("die_size"))->variants;
        // The first variant in the catalog is the default, so reordering that list changes what a
        // plain call uses.
        const QString variant = a.options.contains(QStringLiteral("--variant"))
                                    ? a.options.at(QStringLiteral("--variant"))
                                    : variants.first();
        if (!variants.contains(variant))
            throw Failure{"unknown OCR variant " + variant + " (one of " + variants.join(", ") +
                          ")"};
        Rgb colour = LABEL_DEFAULT_RGB;
        if (a.options.contains(QStringLiteral("--color"))) {
            const QStringList parts = a.options.at(QStringLiteral("--color")).split(',');
            std::vector<int> c;
            for (const QString& p : parts) {
                bool ok = false;
                const int v = p.trimmed().toInt(&ok);
                if (ok && v >= 0 && v <= 255)
                    c.push_back(v);
            }
            // Invalid parts were dropped above, so both counts matter: "10,x,30" has 3 parts but 2
            // values, and "1,2,3,x" has 3 values but 4 parts.
            if (parts.size() != 3 || c.size() != 3)
                throw Failure{QStringLiteral("--color must be R,G,B with each 0 to 255")};
            colour = {c[0], c[1], c[2]};
        }
        int minArea = LABEL_MIN_AREA;
        if (a.options.contains(QStringLiteral("--min-area"))) {
            bool ok = false;
            minArea = a.options.at(QStringLiteral("--min-area")).toInt(&ok);
            // Zero is accepted here, unlike for the deadline, which starts at 1.
            if (!ok || minArea < 0)
                throw Failure{QStringLiteral("--min-area must be a whole number of at least 0")};
        }
        // Built after the option checks, so a bad colour or area is reported before the settings
        // are loaded.
        AIOcr worker(serviceSettings(settingsPath, a));
        QString last;
        const auto result = runWorker<AIOcr, OcrResult>(
            worker, err, last, [&] { worker.run(a.positional, variant, colour, minArea); });
        if (!result)
            return fail(err, command, last);
        out << QString::fromUtf8(to_json(*result)) << Qt::endl;
        return kOk;
    } catch (const Failure& f) {
        return fail(err, command, f.text);
    } catch (const std::exception& e) {
        return fail(err, command, failure_text(e));
    }
}
