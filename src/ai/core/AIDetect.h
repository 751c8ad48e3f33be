#pragma once
// The detection worker: tiles a layer image, sends each tile to the
// prediction service, translates the boxes into image coordinates, joins the
// pieces and removes duplicates. One object serves one run.
//
// Threads: run() executes on the worker's own thread (see start_worker in
// WorkerThread.h) or, synchronously, on the caller's; cancel() may be called
// from any thread. The worker never touches widgets or graphics items: it
// reports by signals, message lines first, then exactly one finished.
#include "ai/core/ModelCatalog.h"
#include "ai/core/Tiling.h"
#include "common/InstallationSettings.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <vector>

namespace plyscope::ai {

struct DetectionResult {
    std::vector<DetectionBox> boxes; // after merging and duplicate removal
    int total = 0;                   // tiles
    int failed = 0;                  // tiles whose request failed
    int raw = 0;                     // boxes before merging
    std::optional<int> merged;       // boxes after merging; absent when all tiles failed
    bool all_failed = false;
};

// The result as one JSON object (the form plyscope-cli prints).
QByteArray to_json(const DetectionResult& result);

class AIDetect : public QObject {
    Q_OBJECT
public:
    // `service` locates the prediction service; it is checked when run() starts.
    explicit AIDetect(PredictionServiceSettings service, QObject* parent = nullptr);

    // Stops the run at once: a request under way is abandoned, and so is the
    // merging of the boxes.
    void cancel() { m_cancel.store(true); }

    // Detects the objects of model `model_key` in `img` (8-bit BGR, not changed
    // by anyone while the run lasts) with the given parameters.
    void run(const cv::Mat& img, const QString& model_key, const Params& params);

signals:
    // A log line and the progress value (the number of tiles done).
    void message(const QString& text, int value);
    // The result, or nothing for a run that was cancelled or failed.
    void finished(const std::optional<plyscope::ai::DetectionResult>& result);

private:
    PredictionServiceSettings m_service;
    std::atomic<bool> m_cancel{false};
};

} // namespace plyscope::ai
