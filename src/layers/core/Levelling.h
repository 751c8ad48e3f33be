#pragma once
// Levelling a layer: turning it about its centre by an arbitrary angle onto a
// canvas large enough to keep every pixel (bilinear, black outside), then
// cutting it to the bounding box of what is not black.
//
// The whole result (level_whole) is made band by band. Any part of it can
// also be made alone, pixel for pixel the same as the whole makes it
// (levelled_part): the sampling positions are worked out exactly as the
// image library's affine warp works them out for the whole canvas, and only
// the source pixels they reach are read. That lets a levelling be found
// (find_levelling, from the borders inwards) and shown without warping the
// whole layer.
//
// Pure functions of their arguments; any thread, as long as the source is
// not changed while they read it.
#include <functional>
#include <opencv2/core/mat.hpp>
#include <opencv2/core/matx.hpp>
#include <optional>

namespace plyscope {

// Rows of the canvas warped at a time by level_whole (each band has its own
// shifted matrix, so the band height is part of what the pixels are).
constexpr int kLevelBandRows = 512;

// Where a levelling puts the pixels of a source of a given size.
struct Levelling {
    double angle = 0;   // degrees, positive = counter-clockwise on screen
    cv::Size source;    // the image levelled
    cv::Size canvas;    // the enlarged canvas
    cv::Matx23d matrix; // source pixel -> canvas pixel (centres at whole numbers)
    cv::Rect crop;      // the part of the canvas kept
    bool operator==(const Levelling&) const = default;

    // The geometry of levelling an image of `source` size by `angle`; the
    // crop is still the whole canvas.
    static Levelling geometry(cv::Size source, double angle);
    cv::Size size() const { return crop.size(); }
    // Source pixel -> pixel of the result (crop included), pixel centres at
    // whole numbers.
    cv::Matx23d to_result() const;
    // The same map for pixel corners (a pixel covers [x, x + 1)), as a
    // painter draws the source.
    cv::Matx23d corners_to_result() const;
};

// Reads rectangles of a source image (its own pixel coordinates, within
// its size); the answer may share the source's memory.
using SourceRegion = std::function<cv::Mat(const cv::Rect&)>;

// `part` (canvas coordinates, cut to the canvas) of the levelled canvas of a
// source of `levelling.source` size and `type`: the same pixels as the whole
// canvas warped band by band holds there.
cv::Mat levelled_canvas_part(const SourceRegion& source, int type, const Levelling& levelling,
                             const cv::Rect& part);
// `part` (result coordinates, cut to the crop) of the levelled result.
cv::Mat levelled_part(const SourceRegion& source, int type, const Levelling& levelling,
                      const cv::Rect& part);

// The levelling of `source` (of `size` and `type`) by `angle` with its crop
// box, the bounding box of the canvas pixels whose grey value is above 0;
// none when there is none. Found from the four borders inwards: the canvas
// is warped whole only when it is black.
std::optional<Levelling> find_levelling(const SourceRegion& source, cv::Size size, int type,
                                        double angle);

struct LevelledPixels {
    cv::Mat image;                // levelled and cut to the crop box
    std::optional<cv::Rect> crop; // none when nothing but black is left
    cv::Matx23d transform;        // source pixel -> result pixel, crop included
};
// `image` levelled whole by `angle`, band by band, cut to `crop` or, when none
// is given, to the bounding box of its non-black pixels (found on the way).
// Of a file-backed image and its result only a band is resident at a time.
// `progress` (optional) hears the share done, 0 to 1.
LevelledPixels level_whole(const cv::Mat& image, double angle,
                           std::optional<cv::Rect> crop = std::nullopt,
                           const std::function<void(double)>& progress = {});

} // namespace plyscope
