#include "LargeWarp.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace plyscope {

namespace {

constexpr int kTile = 2048;

bool fitsTheLibrary(cv::Size size) {
    return size.width < SHRT_MAX && size.height < SHRT_MAX;
}

// Source pixels beyond a sample's own that its interpolation reads.
int reachOf(int flags) {
    switch (flags & cv::INTER_MAX) {
    case cv::INTER_NEAREST:
        return 1;
    case cv::INTER_LINEAR:
        return 2;
    case cv::INTER_CUBIC:
        return 3;
    default:
        return 5; // Lanczos: 4 on each side
    }
}

} // namespace

void warp_affine(const cv::Mat& src, cv::Mat& dst, const cv::Matx23d& m, cv::Size size, int flags,
                 const cv::Scalar& border) {
    if (fitsTheLibrary(src.size()) && fitsTheLibrary(size)) {
        cv::warpAffine(src, dst, m, size, flags, cv::BORDER_CONSTANT, border);
        return;
    }
    warp_affine_in_tiles(src, dst, m, size, flags, border, kTile);
}

namespace {

// Warps `part` of the result (`dst` is the whole result) from the source
// pixels it reaches; a part that reaches more source than the library takes
// (a warp that shrinks) goes in quarters.
void warpPart(const cv::Mat& src, cv::Mat& dst, const cv::Matx23d& toSource, const cv::Rect& part,
              int flags, const cv::Scalar& border) {
    const int reach = reachOf(flags);
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const cv::Point c :
         {part.tl(), cv::Point(part.br().x, part.y), cv::Point(part.x, part.br().y), part.br()}) {
        const cv::Vec2d s = toSource * cv::Vec3d(c.x, c.y, 1);
        x0 = std::min(x0, s[0]);
        y0 = std::min(y0, s[1]);
        x1 = std::max(x1, s[0]);
        y1 = std::max(y1, s[1]);
    }
    cv::Mat out = dst(part);
    // Positions beyond the integers are beyond every source anyway.
    const auto clampInt = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    const cv::Rect reached(
        cv::Point(clampInt(std::floor(x0)) - reach, clampInt(std::floor(y0)) - reach),
        cv::Point(clampInt(std::ceil(x1)) + reach + 1, clampInt(std::ceil(y1)) + reach + 1));
    const cv::Rect from = reached & cv::Rect(cv::Point(), src.size());
    if (from.empty()) {
        out.setTo(border);
        return;
    }
    if (!fitsTheLibrary(from.size()) && part.width > 1 && part.height > 1) {
        const int w = part.width / 2, h = part.height / 2;
        for (const cv::Rect q :
             {cv::Rect(part.x, part.y, w, h), cv::Rect(part.x + w, part.y, part.width - w, h),
              cv::Rect(part.x, part.y + h, w, part.height - h),
              cv::Rect(part.x + w, part.y + h, part.width - w, part.height - h)})
            warpPart(src, dst, toSource, q, flags, border);
        return;
    }
    // The part's own map: its result pixels -> the reached source's pixels.
    cv::Matx23d local = toSource;
    local(0, 2) += toSource(0, 0) * part.x + toSource(0, 1) * part.y - from.x;
    local(1, 2) += toSource(1, 0) * part.x + toSource(1, 1) * part.y - from.y;
    cv::warpAffine(src(from), out, local, part.size(), flags | cv::WARP_INVERSE_MAP,
                   cv::BORDER_CONSTANT, border);
}

} // namespace

void warp_affine_in_tiles(const cv::Mat& src, cv::Mat& dst, const cv::Matx23d& m, cv::Size size,
                          int flags, const cv::Scalar& border, int tile) {
    CV_Assert(!src.empty() && tile > 0 && tile < SHRT_MAX);
    cv::Matx23d toSource = m;
    if (!(flags & cv::WARP_INVERSE_MAP))
        cv::invertAffineTransform(m, toSource);
    dst.create(size, src.type());
    for (int ty = 0; ty < size.height; ty += tile)
        for (int tx = 0; tx < size.width; tx += tile)
            warpPart(
                src, dst, toSource,
                cv::Rect(tx, ty, std::min(tile, size.width - tx), std::min(tile, size.height - ty)),
                flags, border);
}

} // namespace plyscope
