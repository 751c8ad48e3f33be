#pragma once
// Panorama composition: exposure gains and seams on a canvas reduced to 0.2
// of full size, then every tile warped into its own box at full size and
// blended, by a two-band multi-band blender (method 0) or by ownership
// blending (methods 1 and 2: each pixel belongs mainly to one tile, with
// weights ramped only in narrow bands along the seams).
#include "stitch/core/StitchTypes.h"

#include <functional>
#include <opencv2/core/mat.hpp>
#include <opencv2/core/matx.hpp>

namespace plyscope::stitch {

struct GlobalCanvas {
    cv::Matx33d shift; // panorama frame -> canvas (its minimum corner at 0, 0)
    cv::Size size;
};

// The canvas that holds every tile's corners (truncated toward zero), with
// one progress line per tile. Throws StitchError for a canvas that is empty
// or too large to allocate.
GlobalCanvas compute_global_canvas(const std::vector<cv::Size>& sizes,
                                   const std::vector<cv::Matx33d>& transforms, const StepLog& log);

// 255 over a crop except beyond the outer edge of its strips.
cv::Mat build_content_mask(const cv::Mat& img, const StripRecord& rect_mask);

// Takes a panorama as it is finished: `start` with its size first, then
// `rows` with every band of rows (8-bit BGR, the whole width) once, top to
// bottom. Either may throw to end the run. `rows` may be called on another
// thread than the composition's, never on two at once.
struct RowSink {
    std::function<void(cv::Size)> start;
    std::function<void(const cv::Mat&)> rows;
};

// The band blender works on the canvas in horizontal strips, so that its
// pyramids never span the whole panorama: each strip's core rows come out
// exactly as from one blend of the whole canvas, because its window adds a
// margin of rows on both sides that the pyramids need around the core.
// Strip starts are multiples of 2^bands, so every strip's pyramid lies on
// the grid of the whole canvas. `rows` = 0 picks a height for a fixed
// memory budget.
struct BlendStrip {
    cv::Rect core;   // the rows this strip gives the panorama
    cv::Rect window; // the rows it blends
};
std::vector<BlendStrip> blend_strips(cv::Size canvas, int num_bands, int rows = 0);

// The panorama (8-bit BGR) of the crops placed by `transforms` (crop ->
// panorama frame), handed to `sink` band by band as it is blended: the band
// blender (method 0) never holds the whole panorama. Each held crop is
// released once it is warped, so a caller that moves its crops in lets
// their memory go during the blend; a warped tile is kept only until the
// last strip it reaches is fed. `strip_rows` is the band blender's strip
// height (0: automatic). `cancelled` is asked before every tile of the
// reduced pass, before the gains and the seams, and before every tile and
// strip of the blend. Throws StitchError ("No Image" for a tile that
// covers no pixel of the reduced canvas in methods 1 and 2;
// StitchCancelled), cv::Exception, or what the sink throws.
void stream_panorama(TileSource tiles, const std::vector<cv::Matx33d>& transforms,
                     const std::vector<StripRecord>& masks, int methodtype, const StepLog& log,
                     const RowSink& sink, const CancelCheck& cancelled = {}, int num_bands = 2,
                     double low_res_scale = 0.2, int strip_rows = 0);

// The same panorama, whole.
cv::Mat compose_panorama(TileSource tiles, const std::vector<cv::Matx33d>& transforms,
                         const std::vector<StripRecord>& masks, int methodtype, const StepLog& log,
                         const CancelCheck& cancelled = {}, int num_bands = 2,
                         double low_res_scale = 0.2, int strip_rows = 0);

// The owner label type of ownership blending for n tiles: wide enough for
// every tile index and -1 for nobody.
int owner_label_type(size_t n);

} // namespace plyscope::stitch
