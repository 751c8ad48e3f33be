#pragma once
// Affine warps of layers of any size. The image library's warp refuses a
// source or a result of 32767 pixels or more on a side (its sampling
// positions are 16-bit); such a warp is made here in tiles of the result,
// each from the part of the source it reaches. Smaller warps are the
// library's own call, pixel for pixel. Pure; any thread.
#include <opencv2/core/mat.hpp>
#include <opencv2/core/matx.hpp>

namespace plyscope {

// As cv::warpAffine(src, dst, m, size, flags, cv::BORDER_CONSTANT, border):
// `m` maps source to result pixels, or result to source ones with
// cv::WARP_INVERSE_MAP in `flags`. `dst` keeps its allocator (and its
// memory when it has the size and type already).
void warp_affine(const cv::Mat& src, cv::Mat& dst, const cv::Matx23d& m, cv::Size size, int flags,
                 const cv::Scalar& border = cv::Scalar());

// The same warp always made in tiles of `tile` x `tile` result pixels,
// whatever the sizes: what warp_affine does for large layers. Positions
// are worked out per tile, so a result pixel may differ from the whole
// warp's by the rounding of its position (a 1/1024 of a pixel).
void warp_affine_in_tiles(const cv::Mat& src, cv::Mat& dst, const cv::Matx23d& m, cv::Size size,
                          int flags, const cv::Scalar& border, int tile);

} // namespace plyscope
