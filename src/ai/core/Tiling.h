#pragma once
// Tiling of a layer image for detection, and the joining of the per-tile boxes
// into one box per object: pieces cut by a tile border are merged, boxes that
// overlapping tiles found twice are removed.
//
// Plain computation on numbers: no I/O, no shared state; callable from any
// thread.
#include <QString>
#include <atomic>
#include <vector>

namespace plyscope::ai {

constexpr int TILE_SIZE = 640;        // tile edge in pixels
constexpr double IOU_THRESHOLD = 0.5; // IoU at or above which two boxes are one object
constexpr double IOM_THRESHOLD = 0.8; // intersection over the smaller box: a fragment
constexpr double EDGE_EPS = 2.0;      // pixels within which an edge touches a border
constexpr double OVERLAP_RATIO = 0.5; // overlap along the cut needed to merge two pieces
// Fewer pixels per box than this is no detection but a broken answer: a tile
// with more shapes is refused before its boxes are read or merged.
constexpr int MIN_PIXELS_PER_BOX = 16;

// Axis-aligned box in pixel coordinates, x1 <= x2, y1 <= y2.
struct BoxRect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const BoxRect&) const = default;
};

// Origin and size of a tile in the image.
struct TileRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const TileRect&) const = default;
};

// Which sides of a box lie on a tile border that cuts through the image.
struct ClipFlags {
    bool left = false, right = false, top = false, bottom = false;
    bool operator==(const ClipFlags&) const = default;
};

// One detected object.
struct DetectionBox {
    BoxRect rect;      // image coordinates
    double score = 0;  // confidence (0.0 when the service gave none)
    QString label;     // class label (empty when the service gave none)
    TileRect tile;     // the tile the box came from
    ClipFlags clipped; // sides cut by a tile border
};

struct TileOrigin {
    int x = 0, y = 0;
    bool operator==(const TileOrigin&) const = default;
};

struct TilePlan {
    std::vector<TileOrigin> origins; // row by row, left to right within a row
    int tw = 0;                      // tile width (the image width when narrower than a tile)
    int th = 0;                      // tile height
};

// Tile start positions along one axis: 0, tile, 2·tile, …, the last one moved
// back so that it ends at the edge. No tile is padded. `length` <= 0 gives {0}.
std::vector<int> tile_origins(int length, int tile = TILE_SIZE);

// The tiles of a width × height image.
TilePlan tile_plan(int width, int height);

// The clip flags of `local` (tile coordinates) for `tile` in an img_w × img_h
// image. A side on an image edge is never flagged.
ClipFlags clip_flags(const BoxRect& local, const TileRect& tile, int img_w, int img_h,
                     double eps = EDGE_EPS);

// Intersection over union, and intersection over the smaller box; 0 … 1.
double box_iou(const BoxRect& a, const BoxRect& b);
double box_iom(const BoxRect& a, const BoxRect& b);

// Overlap of [a1, a2] and [b1, b2] relative to the shorter interval.
double span_ratio(double a1, double a2, double b1, double b2);

// Whether a and b are two pieces of one object cut by a tile border.
bool can_merge(const DetectionBox& a, const DetectionBox& b, double eps = EDGE_EPS,
               double ratio = OVERLAP_RATIO);

// What merge_boxes and dedup_boxes throw when `cancel` was set.
struct MergeCancelled {};

// Joins cut pieces. Groups are emitted in the order of their first member; a
// group keeps its best-scoring member's score, label and tile, with the
// bounding box of all members and the clip flags of the outermost members.
// Only pieces on the two sides of one cut that overlap along it are
// compared (a sweep along the cuts), and pieces of equal place and extent
// count once: O((n + k) log n) for n boxes and k such pairs, whatever the
// layout. `cancel`, when given, is looked at as the work goes; once set,
// MergeCancelled is thrown.
std::vector<DetectionBox> merge_boxes(const std::vector<DetectionBox>& boxes, double eps = EDGE_EPS,
                                      double ratio = OVERLAP_RATIO,
                                      const std::atomic<bool>* cancel = nullptr);

// Removes duplicates: of two boxes that overlap by IoU or IoM, the larger one
// stays at the position of the first. Near-linear and cancellable as
// merge_boxes.
std::vector<DetectionBox> dedup_boxes(const std::vector<DetectionBox>& boxes,
                                      double iou_threshold = IOU_THRESHOLD,
                                      double iom_threshold = IOM_THRESHOLD,
                                      const std::atomic<bool>* cancel = nullptr);

} // namespace plyscope::ai
