#pragma once
// Types shared by the stages of a stitching run.
#include "layers/core/LayerMemory.h"

#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

namespace plyscope::stitch {

// Overlap strip kinds, in the order of a tile's four sides.
enum StripKind { STRIP_LEFT = 1, STRIP_TOP = 2, STRIP_RIGHT = 3, STRIP_BOTTOM = 4 };

// A failure of a stitching stage; what() is the text shown after "Error: ".
struct StitchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One overlap strip: its kind (StripKind) and its rectangle (x, y, w, h),
// in the coordinates of the image it belongs to.
struct StripRect {
    int kind = 0;
    cv::Rect2d rect;
};

// A tile's strips by slot: left, top, right, bottom (kind - 1); absent where
// the tile carries no such strip. Integer rectangles, truncated toward zero.
using StripRecord = std::array<std::optional<cv::Rect>, 4>;

// Where the user put a tile by hand: its crop's top-left corner in the
// workspace, clockwise rotation in degrees and uniform scale.
struct ManualRecord {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scale = 1;
};

// Receives the progress lines of a run, in order.
using StepLog = std::function<void(const QString&)>;

// Asked by the stages of a run between their steps (pairs, tiles, blend
// strips); once it answers true the stage stops with StitchCancelled. An
// empty check never cancels. May be asked from more than one thread.
using CancelCheck = std::function<bool()>;

// A run stopped because its owner asked it to.
struct StitchCancelled : StitchError {
    StitchCancelled() : StitchError("Cancelled") {}
};

inline void throw_if_cancelled(const CancelCheck& cancelled) {
    if (cancelled && cancelled())
        throw StitchCancelled();
}

// The crops a run works on: held in memory, or read when they are needed.
// With `read` (crop i read again, the same pixels; called from more than
// one thread) held crops are let go once the reduced pass has seen them,
// and each stage reads a crop when it comes to it: only the tiles being
// worked on are in memory, which matters for runs over many large tiles
// that live in files. Made from sizes alone, nothing is held from the start.
struct TileSource {
    TileSource(std::vector<cv::Mat> imgs, std::function<cv::Mat(size_t)> read = {})
        : held(std::move(imgs)), read(std::move(read)) {
        for (const cv::Mat& img : held)
            sizes.push_back(img.size());
    }
    TileSource(std::initializer_list<cv::Mat> imgs) : TileSource(std::vector<cv::Mat>(imgs)) {}
    TileSource(std::vector<cv::Size> sizes, std::function<cv::Mat(size_t)> read)
        : sizes(std::move(sizes)), read(std::move(read)) {}

    size_t size() const { return sizes.size(); }
    cv::Mat get(size_t i) const {
        return (i >= held.size() || held[i].empty()) && read ? read(i) : held[i];
    }
    // Before the blend: with a reader, every crop is let go.
    void drop_if_readable() {
        if (read)
            held.clear();
    }
    // After a crop is warped: it is let go.
    void release(size_t i) {
        if (i < held.size()) {
            plyscope::page_out(held[i]); // a tile in a cache file goes back to it
            held[i].release();
        }
    }

    std::vector<cv::Size> sizes;
    std::vector<cv::Mat> held;
    std::function<cv::Mat(size_t)> read;
};

} // namespace plyscope::stitch
