#pragma once
// The label-reading worker: finds the coloured labels of a picture, sends
// each one to the prediction service's OCR model and takes the measured
// numbers out of the recognised texts. One object serves one run; any
// failure ends the run (a label is never skipped).
//
// Threads: as AIDetect — run() on the worker's thread, cancel() from any
// thread; message lines first, then exactly one finished.
#include "ai/core/LabelOcr.h"
#include "common/InstallationSettings.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <optional>

namespace plyscope::ai {

// The result as one JSON object (the form plyscope-cli prints).
QByteArray to_json(const OcrResult& result);

class AIOcr : public QObject {
    Q_OBJECT
public:
    explicit AIOcr(PredictionServiceSettings service, QObject* parent = nullptr);

    // Asks the run to stop before its next label; a request under way finishes.
    void cancel() { m_cancel.store(true); }

    // Reads the labels of colour `label_rgb` (at least `min_area` pixels) of
    // the picture at `path` with the OCR model `api_model`.
    void run(const QString& path, const QString& api_model, Rgb label_rgb, int min_area);

signals:
    // A log line; the value is always 0 (no proportion is known).
    void message(const QString& text, int value);
    // The numbers and texts, or nothing for a run that was cancelled or failed.
    void finished(const std::optional<plyscope::ai::OcrResult>& result);

private:
    bool stopIfCancelled();

    PredictionServiceSettings m_service;
    std::atomic<bool> m_cancel{false};
};

} // namespace plyscope::ai
