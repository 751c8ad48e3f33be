#pragma once
// Panorama composition: exposure gains and seams on a canvas reduced to 0.2
// of full size, then every tile warped into its own box at full size and
// blended, by a two-band multi-band blender (method 0) or by ownership
// blending (methods 1 and 2: each pixel belongs mainly to one tile, with
// weights ramped only in narrow bands along the seams).
#include "stitch/core/StitchTypes.h"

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
GlobalCanvas compute_global_canvas(const std::vector<cv::Mat>& imgs,
                                   const std::vector<cv::Matx33d>& transforms, const StepLog& log);

// 255 over a crop except beyond the outer edge of its strips.
cv::Mat build_content_mask(const cv::Mat& img, const StripRecord& rect_mask);

// The panorama (8-bit BGR) of the crops placed by `transforms` (crop ->
// panorama frame). Each crop is released once it is warped, so a caller
// that moves its crops in lets their memory go before the blend. Throws StitchError ("No Image" for
// a tile that covers no pixel of the reduced canvas in methods 1 and 2) or cv::Exception.
cv::Mat compose_panorama(std::vector<cv::Mat> imgs, const std::vector<cv::Matx33d>& transforms,
                         const std::vector<StripRecord>& masks, int methodtype, const StepLog& log,
                         int num_bands = 2, double low_res_scale = 0.2);

// The owner label type of ownership blending for n tiles: wide enough for
// every tile index and -1 for nobody.
int owner_label_type(size_t n);

} // namespace plyscope::stitch
