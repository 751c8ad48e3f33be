#pragma once
// The stitching worker: one object per run. run() registers the tiles (or
// takes their hand placements), composes the panorama and reports every
// step as a numbered progress line, then exactly one `finished`.
//
// Threads: run() executes on the worker's own QThread (or synchronously on
// the caller's, as the command line does); it touches no widget or
// graphics item and owns (or only reads) its inputs while it runs.
#include "stitch/core/Composition.h"
#include "stitch/core/StitchReport.h"
#include "stitch/core/StitchTypes.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <opencv2/core/mat.hpp>
#include <opencv2/core/matx.hpp>

namespace plyscope::stitch {

// Tiles must be narrower and lower than this (the warps work in 16 bits).
constexpr int kMaxTileSide = 32767;

// Stitching methods.
enum Method { METHOD_AUTO = 0, METHOD_AUTO_NO_GHOST = 1, METHOD_MANUAL = 2 };

// How the automatic methods register the tiles: as a stage moves them
// (translation, layout window, correlation; the default), or freely as
// by ORB matches, a similarity per pair and an affine solve.
enum Motion { MOTION_STAGE = 0, MOTION_FREE = 1 };

// The smallest tile side that a method takes: the automatic methods compare
// overlap strips, which need room for some detail; every method reduces
// the tiles five times for exposure and seams.
constexpr int kMinTileSideAuto = 64;
constexpr int kMinTileSideManual = 16;
int min_tile_side(int method);

// The tiles (indices) of `sizes` smaller than min_tile_side(method).
std::vector<int> too_small_tiles(const std::vector<cv::Size>& sizes, int method);

// "images 1-400 are 1 x 1 pixels: too small to stitch; ..." (plain English).
QString too_small_text(const std::vector<cv::Size>& sizes, const std::vector<int>& small,
                       int method);

class Spliced : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // One run over n tiles in tile order: crops, their strips in crop
    // coordinates, their hand placements, the grid (row x col) and the method.
    // On success `succeeded` is set and `panorama` holds the result; on
    // failure an "Error: " line is the last message and `panorama` is
    // empty. Ends with `finished` in every case.
    // The crops are the run's own: each held one is released once composed;
    // crops that the source reads are read when a stage needs them (see
    // TileSource). With `sink` set, the panorama goes to it band by band
    // instead (a sink may build `panorama` itself; a failed run releases it).
    void run(TileSource tiles, const std::vector<std::vector<StripRect>>& rectitem,
             const std::vector<ManualRecord>& manual_info, int row, int col, int methodtype = 0);

    // Emits message(text, count) and counts the line.
    void log_step(const QString& text);

    // Asks the run to stop at its next step: between pairs, tiles and blend
    // strips, so it ends soon whatever the size of the panorama. The run
    // then fails with the line "Error: Cancelled" and `finished` follows as
    // always. Callable from any thread, before or during the run.
    void cancel() { m_cancel = true; }

    // The transforms, then the composition into `sink` or `panorama`.
    void stitch_images(TileSource tiles, const std::vector<StripRecord>& masks,
                       const std::vector<ManualRecord>& manual_info, int row, int col);

    // Writes `panorama`; see save_large_image in SaveImage.h.
    void save_large_image(const QString& path, int jpg_quality = 95) const;

    int count = 0;
    int methodtype = 0;
    bool refine = false;    // refine every pair's translation (automatic methods); set before run()
    int motion = MOTION_STAGE; // registration of the automatic methods; set before run()
    RowSink sink;           // where the panorama goes instead of `panorama`; set before run()
    bool succeeded = false; // the last run ended with "Finish"
    cv::Mat panorama;       // empty until a run has succeeded
    std::vector<cv::Matx33d> transforms; // per tile, crop -> panorama frame, of the last run
    StitchQuality quality; // the registration's report of the last run (automatic methods)

signals:
    void message(const QString& text, int count);
    void finished();

private:
    // The automatic methods' transforms and `quality`, checked against the
    // layout (throws StitchError naming the tiles when they disagree).
    void register_automatic(const TileSource& tiles, const std::vector<StripRecord>& masks,
                            int row, int col, const StepLog& log, const CancelCheck& cancelled);

    std::atomic<bool> m_cancel{false};
};

} // namespace plyscope::stitch
