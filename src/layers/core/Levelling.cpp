#include "Levelling.h"

#include "layers/core/LayerMemory.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace plyscope {

Levelling Levelling::geometry(cv::Size source, double angle) {
    const int w = source.width;
    const int h = source.height;
    cv::Mat M = cv::getRotationMatrix2D(cv::Point2f(w / 2.0f, h / 2.0f), angle, 1.0);
    const double cos = std::abs(M.at<double>(0, 0));
    const double sin = std::abs(M.at<double>(0, 1));
    const int newW = static_cast<int>(h * sin + w * cos);
    const int newH = static_cast<int>(h * cos + w * sin);
    M.at<double>(0, 2) += newW / 2.0 - w / 2.0;
    M.at<double>(1, 2) += newH / 2.0 - h / 2.0;
    Levelling l;
    l.angle = angle;
    l.source = source;
    l.canvas = cv::Size(newW, newH);
    l.matrix = cv::Matx23d(M);
    l.crop = cv::Rect(cv::Point(), l.canvas);
    return l;
}

cv::Matx23d Levelling::to_result() const {
    cv::Matx23d m = matrix;
    m(0, 2) -= crop.x;
    m(1, 2) -= crop.y;
    return m;
}

cv::Matx23d Levelling::corners_to_result() const {
    // A pixel's centre lies half a pixel in from its corner on both sides.
    cv::Matx23d m = to_result();
    m(0, 2) += 0.5 - 0.5 * (m(0, 0) + m(0, 1));
    m(1, 2) += 0.5 - 0.5 * (m(1, 0) + m(1, 1));
    return m;
}

namespace {

// The fixed-point sampling of the image library's affine warp: positions in
// 1/2^kSubBits of a pixel, worked out in 1/2^kFixBits.
constexpr int kSubBits = 5;
constexpr int kSubSize = 1 << kSubBits;
constexpr int kFixBits = 10;
constexpr int kFixScale = 1 << kFixBits;
constexpr int kBlock = 256;

// The inverse of a forward map, worked out as the warp works it out, so that
// the positions below round where its own do.
cv::Matx23d inverseAsWarped(const cv::Matx23d& m) {
    double d = m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0);
    d = d != 0 ? 1. / d : 0;
    cv::Matx23d i;
    i(0, 0) = m(1, 1) * d;
    i(0, 1) = m(0, 1) * -d;
    i(1, 0) = m(1, 0) * -d;
    i(1, 1) = m(0, 0) * d;
    i(0, 2) = -i(0, 0) * m(0, 2) - i(0, 1) * m(1, 2);
    i(1, 2) = -i(1, 0) * m(0, 2) - i(1, 1) * m(1, 2);
    return i;
}

// `block` of the canvas, all within one band whose forward map is `band`
// and whose first canvas row is `bandTop`, into `out` (the block's size).
void warpBlock(const SourceRegion& source, cv::Size size, const cv::Matx23d& band, int bandTop,
               const cv::Rect& block, cv::Mat& out) {
    const cv::Matx23d inv = inverseAsWarped(band);
    const int round = kFixScale / kSubSize / 2;
    std::vector<int> dx(static_cast<size_t>(block.width)), dy(dx.size());
    for (int c = 0; c < block.width; ++c) {
        const int x = block.x + c; // the warp's own column, counted from the canvas's left
        dx[static_cast<size_t>(c)] = cv::saturate_cast<int>(inv(0, 0) * x * kFixScale);
        dy[static_cast<size_t>(c)] = cv::saturate_cast<int>(inv(1, 0) * x * kFixScale);
    }
    cv::Mat whole(block.size(), CV_32SC2), frac(block.size(), CV_16UC1);
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (int r = 0; r < block.height; ++r) {
        const int y = block.y + r - bandTop; // row within the band
        const int x0 = cv::saturate_cast<int>((inv(0, 1) * y + inv(0, 2)) * kFixScale) + round;
        const int y0 = cv::saturate_cast<int>((inv(1, 1) * y + inv(1, 2)) * kFixScale) + round;
        cv::Vec2i* at = whole.ptr<cv::Vec2i>(r);
        ushort* f = frac.ptr<ushort>(r);
        for (int c = 0; c < block.width; ++c) {
            const int X = (x0 + dx[static_cast<size_t>(c)]) >> (kFixBits - kSubBits);
            const int Y = (y0 + dy[static_cast<size_t>(c)]) >> (kFixBits - kSubBits);
            const int sx = X >> kSubBits, sy = Y >> kSubBits;
            at[c] = cv::Vec2i(sx, sy);
            f[c] = static_cast<ushort>((Y & (kSubSize - 1)) * kSubSize + (X & (kSubSize - 1)));
            minX = std::min(minX, sx);
            maxX = std::max(maxX, sx);
            minY = std::min(minY, sy);
            maxY = std::max(maxY, sy);
        }
    }
    // Only the source pixels the samples reach (each sample reads its pixel
    // and the next one right and down); outside the source is black.
    const int x0 = std::max(0, minX), y0 = std::max(0, minY);
    const int x1 = std::min(size.width, maxX + 2), y1 = std::min(size.height, maxY + 2);
    out.setTo(cv::Scalar::all(0));
    if (x1 <= x0 || y1 <= y0)
        return;
    const cv::Rect reach(x0, y0, x1 - x0, y1 - y0);
    const cv::Mat from = source(reach);
    cv::Mat map(block.size(), CV_16SC2);
    for (int r = 0; r < block.height; ++r) {
        const cv::Vec2i* at = whole.ptr<cv::Vec2i>(r);
        cv::Vec2s* m = map.ptr<cv::Vec2s>(r);
        for (int c = 0; c < block.width; ++c)
            m[c] = cv::Vec2s(cv::saturate_cast<short>(at[c][0] - reach.x),
                             cv::saturate_cast<short>(at[c][1] - reach.y));
    }
    cv::remap(from, out, map, frac, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
}

// The bounding box of the pixels of `part` whose grey value is above 0,
// in the coordinates `part` was cut at (`at`); empty when there is none.
cv::Rect contentOf(const cv::Mat& part, cv::Point at) {
    cv::Mat grey = part, found;
    if (part.channels() == 3)
        cv::cvtColor(part, grey, cv::COLOR_BGR2GRAY);
    cv::findNonZero(grey, found);
    if (found.empty())
        return {};
    return cv::boundingRect(found) + at;
}

} // namespace

cv::Mat levelled_canvas_part(const SourceRegion& source, int type, const Levelling& levelling,
                             const cv::Rect& wanted) {
    const cv::Rect part = wanted & cv::Rect(cv::Point(), levelling.canvas);
    cv::Mat out(part.size(), type);
    for (int y = part.y; y < part.y + part.height;) {
        // Blocks never cross a band: each band has its own map.
        const int band = y / kLevelBandRows * kLevelBandRows;
        const int end = std::min({part.y + part.height, band + kLevelBandRows, y + kBlock});
        cv::Matx23d m = levelling.matrix;
        m(1, 2) -= band;
        for (int x = part.x; x < part.x + part.width; x += kBlock) {
            const cv::Rect block(x, y, std::min(kBlock, part.x + part.width - x), end - y);
            cv::Mat to = out(block - part.tl());
            warpBlock(source, levelling.source, m, band, block, to);
        }
        y = end;
    }
    return out;
}

cv::Mat levelled_part(const SourceRegion& source, int type, const Levelling& levelling,
                      const cv::Rect& part) {
    const cv::Rect r = part & cv::Rect(cv::Point(), levelling.size());
    return levelled_canvas_part(source, type, levelling, r + levelling.crop.tl());
}

std::optional<Levelling> find_levelling(const SourceRegion& source, cv::Size size, int type,
                                        double angle) {
    if (size.empty())
        return std::nullopt;
    Levelling l = Levelling::geometry(size, angle);
    const int W = l.canvas.width, H = l.canvas.height;
    if (W <= 0 || H <= 0)
        return std::nullopt;
    const auto content = [&](const cv::Rect& r) {
        return contentOf(levelled_canvas_part(source, type, l, r), r.tl());
    };
    // Strips from each border inwards until one holds a pixel above black.
    constexpr int kStrip = 64;
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = 0; y < H && top < 0; y += kStrip)
        if (const cv::Rect c = content({0, y, W, std::min(kStrip, H - y)}); !c.empty())
            top = c.y;
    if (top < 0)
        return std::nullopt; // black all through
    for (int y = H; y > top && bottom < 0; y -= kStrip) {
        const int from = std::max(top, y - kStrip);
        if (const cv::Rect c = content({0, from, W, y - from}); !c.empty())
            bottom = c.y + c.height - 1;
    }
    const int rows = bottom - top + 1;
    for (int x = 0; x < W && left < 0; x += kStrip)
        if (const cv::Rect c = content({x, top, std::min(kStrip, W - x), rows}); !c.empty())
            left = c.x;
    for (int x = W; x > left && right < 0; x -= kStrip) {
        const int from = std::max(left, x - kStrip);
        if (const cv::Rect c = content({from, top, x - from, rows}); !c.empty())
            right = c.x + c.width - 1;
    }
    l.crop = cv::Rect(left, top, right - left + 1, rows);
    return l;
}

LevelledPixels level_whole(const cv::Mat& image, double angle, std::optional<cv::Rect> crop,
                           const std::function<void(double)>& progress) {
    if (image.empty())
        return {};
    const Levelling l = Levelling::geometry(image.size(), angle);
    const cv::Mat M(l.matrix);
    const int newW = l.canvas.width, newH = l.canvas.height;
    // Band by band, so that of a file-backed layer and its turned copy only
    // a band is resident at a time; the content's box is found on the way.
    // The library's warp takes neither a source nor a result of 32767
    // pixels on a side; beyond, the bands are made as parts are, which is
    // what the library would make.
    const bool libraryWarps = std::max({image.cols, image.rows, newW, newH}) < SHRT_MAX;
    const SourceRegion wholeImage = [&](const cv::Rect& r) { return image(r); };
    cv::Mat turned;
    turned.allocator = allocator_for(image);
    turned.create(newH, newW, image.type());
    cv::Rect content;
    for (int y = 0; y < newH; y += kLevelBandRows) {
        const int end = std::min(y + kLevelBandRows, newH);
        cv::Mat band = turned.rowRange(y, end);
        if (libraryWarps) {
            cv::Mat toBand = M.clone();
            toBand.at<double>(1, 2) -= y;
            cv::warpAffine(image, band, toBand, band.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                           cv::Scalar(0, 0, 0));
        } else {
            levelled_canvas_part(wholeImage, image.type(), l, cv::Rect(0, y, newW, end - y))
                .copyTo(band);
        }
        if (!crop)
            content |= contentOf(band, cv::Point(0, y));
        page_out_rows(turned, y, end);
        page_out(image);
        if (progress)
            progress(0.9 * end / newH);
    }
    if (!crop) {
        if (content.empty())
            return {turned, std::nullopt, cv::Matx23d::eye()};
        crop = content;
    }
    const cv::Rect box = *crop & cv::Rect(0, 0, turned.cols, turned.rows);
    cv::Matx23d transform = l.matrix;
    transform(0, 2) -= box.x;
    transform(1, 2) -= box.y;
    cv::Mat kept;
    kept.allocator = allocator_for(turned);
    kept.create(box.size(), turned.type());
    for (int y = 0; y < box.height; y += kLevelBandRows) {
        const int end = std::min(y + kLevelBandRows, box.height);
        turned(cv::Rect(box.x, box.y + y, box.width, end - y)).copyTo(kept.rowRange(y, end));
        page_out_rows(kept, y, end);
        page_out_rows(turned, box.y + y, box.y + end);
    }
    if (progress)
        progress(1.0);
    return {kept, crop, transform};
}

} // namespace plyscope
