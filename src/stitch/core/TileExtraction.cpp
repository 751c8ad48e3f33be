/*
 * Finds the part of each tile worth stitching and cuts it out. A flood fill from the dark corners
 * tells border from content and gives a content rectangle; the cut combines that with the overlap
 * strips into a crop area and moves the strips into the crop's coordinates. The hand-over at the
 * end does this for the visible tiles of a model and gathers the results in tile order. Right and
 * bottom edges are exclusive throughout, so a width is right minus left.
 */
#include "stitch/core/TileExtraction.h"

#include "stitch/core/LayoutManager.h"

#include <algorithm>
#include <cstdint>
#include <opencv2/imgproc.hpp>

namespace plyscope::stitch {

namespace {

// The first index of the largest step between neighbouring sums. Steps are
// unsigned, so a drop wraps round and outweighs any rise.
int peakStep(const std::vector<uint32_t>& sums) {
    int peak = 0;
    uint32_t best = 0;
    for (size_t k = 0; k + 1 < sums.size(); ++k) {
        // Sums 0, 500, 480 give the steps 500 and 4294967276, so index 1 wins.
        const uint32_t step = sums[k + 1] - sums[k];
        // The first step seeds the search and equal steps keep the earlier index. Fewer than two
        // sums give 0.
        if (k == 0 || step > best) {
            best = step;
            peak = static_cast<int>(k);
        }
    }
    return peak;
}

// Peaks count from the window's own left and top edges. A flat window also reports peak 0; the
// flags, which compare the first and last sums, help to tell that from a real step.
struct WindowScan {
    int colPeak = 0;
    int rowPeak = 0;
    bool colEndsDiffer = false;
    bool rowEndsDiffer = false;
    int width = 0;
    int height = 0;
};

// The window must lie inside `border` and not be empty, because the first and last sums are read.
// At 100 pixels a side a sum reaches at most 25500, far from overflow.
WindowScan scanWindow(const cv::Mat& border, const cv::Rect& window) {
    const cv::Mat w = border(window);
    std::vector<uint32_t> cols(static_cast<size_t>(w.cols), 0),
        rows(static_cast<size_t>(w.rows), 0);
    for (int y = 0; y < w.rows; ++y) {
        const uchar* p = w.ptr<uchar>(y);
        for (int x = 0; x < w.cols; ++x) {
            cols[static_cast<size_t>(x)] += p[x];
            rows[static_cast<size_t>(y)] += p[x];
        }
    }
    return {
        peakStep(cols), peakStep(rows), cols.front() != cols.back(), rows.front() != rows.back(),
        w.cols,         w.rows};
}

} // namespace

// Looks at a window of up to 100 pixels in each corner that is border (0 in `border`). An argument
// of -1 means the side is not known yet. Left and top can only grow from corner to corner, right
// and bottom only shrink once set.
ContentRect getrectmaskpoint(int left, int top, int right, int bottom, const cv::Mat& border) {
    const int w = border.cols, h = border.rows;
    const int ww = std::min(100, w), wh = std::min(100, h);
    auto isBorder = [&](int x, int y) { return border.at<uchar>(y, x) == 0; };

    if (isBorder(0, 0)) {
        const WindowScan s = scanWindow(border, {0, 0, ww, wh});
        // The peak is the last column before the step, so the content starts one further: with
        // columns 0 to 29 as border and no drop in the sums, the peak is 29 and left becomes 30.
        left = std::max(left, s.colPeak + 1);
        top = std::max(top, s.rowPeak + 1);
    }
    if (isBorder(w - 1, 0)) {
        const WindowScan s = scanWindow(border, {w - ww, 0, ww, wh});
        top = std::max(top, s.rowPeak + 1);
        // Moves the peak from window to image coordinates: with w = 1000, a window of 100 and peak
        // 69, this is 969.
        const int rp = w - (s.width - s.colPeak);
        // The -1 needs its own test, as it is never greater than rp. Without the flag a flat
        // window, whose peak is 0, would cut off the window's whole width.
        if ((right > rp || right == -1) && s.colEndsDiffer)
            right = rp;
    }
    if (isBorder(0, h - 1)) {
        const WindowScan s = scanWindow(border, {0, h - wh, ww, wh});
        const int bp = h - (s.height - s.rowPeak);
        if ((bottom > bp || bottom == -1) && s.rowEndsDiffer)
            bottom = bp;
        left = std::max(left, s.colPeak + 1);
    }
    if (isBorder(w - 1, h - 1)) {
        const WindowScan s = scanWindow(border, {w - ww, h - wh, ww, wh});
        const int rp = w - (s.width - s.colPeak);
        const int bp = h - (s.height - s.rowPeak);
        if ((right > rp || right == -1) && s.colEndsDiffer)
            right = rp;
        if ((bottom > bp || bottom == -1) && s.rowEndsDiffer)
            bottom = bp;
    }
    // A side that no corner settled falls back to the image's edge.
    return {left == -1 ? 0 : left, top == -1 ? 0 : top, right == -1 ? w : right,
            bottom == -1 ? h : bottom};
}

// Expects BGR pixels; a grey value equal to `black_thresh` still counts as dark. An empty image
// returns before any corner is read.
ContentRect build_content_mask(const cv::Mat& img, int black_thresh) {
    const int w = img.cols, h = img.rows;
    if (img.empty())
        return {0, 0, w, h};
    // A border is what is dark and reached from a dark corner. Without one,
    // the content is the whole image: found here from four pixels instead
    // of through a dozen full-size buffers for every tile.
    bool darkCorner = false;
    for (const cv::Point corner :
         {cv::Point(0, 0), cv::Point(w - 1, 0), cv::Point(0, h - 1), cv::Point(w - 1, h - 1)}) {
        cv::Mat pixel;
        cv::cvtColor(img(cv::Rect(corner, cv::Size(1, 1))), pixel, cv::COLOR_BGR2GRAY);
        darkCorner = darkCorner || pixel.at<uchar>(0, 0) <= black_thresh;
    }
    if (!darkCorner)
        return {0, 0, w, h};
    cv::Mat grey, dark;
    cv::cvtColor(img, grey, cv::COLOR_BGR2GRAY);
    // Inverted, so values up to and including the threshold become 255, which agrees with the
    // corner test above.
    cv::threshold(grey, dark, black_thresh, 255, cv::THRESH_BINARY_INV);

    // One fill mask for all four corners, so no pixel is filled twice.
    cv::Mat fillMask = cv::Mat::zeros(h + 2, w + 2, CV_8U);
    // Filled pixels become 128, so a corner already reached from an earlier one fails the 255
    // test. The fill spreads over 4 neighbours and does not leak into dark content that touches
    // the border only diagonally.
    for (const cv::Point corner :
         {cv::Point(0, 0), cv::Point(w - 1, 0), cv::Point(0, h - 1), cv::Point(w - 1, h - 1)})
        if (dark.at<uchar>(corner) == 255)
            cv::floodFill(dark, fillMask, corner, 128, nullptr, 0, 0, 4);

    // 0 for the border (dark and reached from a corner), 255 elsewhere.
    cv::Mat border;
    // Dark areas inside the content are still 255 and bright ones 0; both differ from 128 and
    // count as content.
    cv::compare(dark, 128, border, cv::CMP_NE);

    cv::Mat labels, stats, centroids;
    // Inverted because the labelling takes non-zero pixels as objects. Label 0 is the background,
    // hence the loop from 1.
    const int count =
        cv::connectedComponentsWithStats(255 - border, labels, stats, centroids, 8, CV_32S);
    // Border width per side, 0 = none; each side keeps its largest.
    int leftB = 0, topB = 0, rightB = 0, bottomB = 0;
    auto keep = [](int& side, int value) { side = std::max(side, value); };
    // Only a component touching two adjacent sides counts, and its shape picks the side: a 1000 x
    // 20 bar along the top gives topB = 20. A frame round a 1000 x 800 image has the image as its
    // box and gives topB = 800, which the corner scan below then corrects.
    for (int label = 1; label < count; ++label) {
        const int bx = stats.at<int>(label, cv::CC_STAT_LEFT);
        const int by = stats.at<int>(label, cv::CC_STAT_TOP);
        const int bw = stats.at<int>(label, cv::CC_STAT_WIDTH);
        const int bh = stats.at<int>(label, cv::CC_STAT_HEIGHT);
        const bool wide = bw > bh;
        const bool atLeft = bx == 0, atTop = by == 0, atRight = bx + bw == w,
                   atBottom = by + bh == h;
        if (atLeft && atTop)
            wide ? keep(topB, bh) : keep(leftB, bw);
        else if (atTop && atRight)
            wide ? keep(topB, bh) : keep(rightB, bw);
        else if (atRight && atBottom)
            wide ? keep(bottomB, bh) : keep(rightB, bw);
        else if (atBottom && atLeft)
            wide ? keep(bottomB, bh) : keep(leftB, bw);
    }
    // Goes one pixel past the border: a border of 20 gives left = 21, or right = w - 21.
    int left = leftB ? leftB + 1 : 0;
    int top = topB ? topB + 1 : 0;
    int right = rightB ? w - (rightB + 1) : w;
    int bottom = bottomB ? h - (bottomB + 1) : h;

    // A border wider than 100 pixels is suspect: check it with the corner scan.
    if (left > 100 || top > 100 || right < w - 100 || bottom < h - 100) {
        const ContentRect s = getrectmaskpoint(-1, -1, -1, -1, border);
        // The scan's value is taken when the side is suspect and the scan cuts less, or when no
        // border was found on that side.
        if ((left > 100 && left > s.left) || left == 0)
            left = s.left;
        if ((top > 100 && top > s.top) || top == 0)
            top = s.top;
        if ((right < w - 100 && right < s.right) || right == w)
            right = s.right;
        if ((bottom < h - 100 && bottom < s.bottom) || bottom == h)
            bottom = s.bottom;
    }
    return {left, top, right, bottom};
}

// The crop is a view that shares the pixels of `img`, not a copy.
TileCut cut_tile(const cv::Mat& img, const std::vector<StripRect>& strips) {
    // The content only matters to tiles with strips.
    TileCut out =
        cut_tile(img.size(), strips.empty() ? ContentRect{} : build_content_mask(img), strips);
    out.crop = img(out.area);
    return out;
}

// Works from sizes alone, without pixels. Each strip moves only the side it lies on; a side
// without a strip stays at the image's edge, so no strips means the whole image.
TileCut cut_tile(cv::Size size, const ContentRect& c, const std::vector<StripRect>& strips) {
    const int W = size.width, H = size.height;
    int x = 0, y = 0, xr = W, yb = H;
    for (const StripRect& s : strips) {
        const cv::Rect2d& r = s.rect;
        switch (s.kind) {
        case STRIP_LEFT:
            if (c.left < 100)
                x = c.left;
            // The crop may not start outside the strip: with x = 5, a strip at 12.5 gives 13, and
            // one at 12 also gives 13.
            if (x < r.x)
                x = static_cast<int>(r.x) + 1;
            break;
        case STRIP_TOP:
            if (c.top < 100)
                y = c.top;
            if (y < r.y)
                y = static_cast<int>(r.y) + 1;
            break;
        case STRIP_RIGHT:
            // A content edge 100 pixels or more inside is ignored. With W = 1000, 950 is taken; a
            // strip ending at 940.7 then brings it to 940.
            if (xr - c.right < 100)
                xr = c.right;
            if (xr > r.x + r.width)
                xr = static_cast<int>(r.x + r.width);
            break;
        case STRIP_BOTTOM:
            if (yb - c.bottom < 100)
                yb = c.bottom;
            if (yb > r.y + r.height)
                yb = static_cast<int>(r.y + r.height);
            break;
        default:
            break;
        }
    }
    // Borders and inward strips that meet leave nothing to stitch.
    if (x < 0 || y < 0 || xr > W || yb > H || x >= xr || y >= yb)
        throw StitchError("Overlapping area location error.");

    TileCut out;
    out.area = cv::Rect(x, y, xr - x, yb - y);
    for (const StripRect& s : strips) {
        cv::Rect2d r = s.rect;
        // A strip starting before the crop is shifted inward at full width, not trimmed there:
        // with x = 21, a strip from 0 to 100 comes to cover 21 to 121.
        const double dx = r.x < x ? x - r.x : 0;
        const double dy = r.y < y ? y - r.y : 0;
        // Only the far end is trimmed: with xr = 110 that strip loses 11 and is 89 wide.
        if (r.x + r.width + dx > xr)
            r.width -= r.x + r.width + dx - xr;
        if (r.y + r.height + dy > yb)
            r.height -= r.y + r.height + dy - yb;
        out.strips.push_back({s.kind, {r.x + dx - x, r.y + dy - y, r.width, r.height}});
    }
    return out;
}

// `contents` is either empty or holds one entry per image of the model, hidden ones included,
// since it is indexed by k. When given, no pixels are read and `imgs` stays empty; the other lists
// still match one another entry by entry.
StitchInput default_hand_over(const StitchModel& model, double rate,
                              const std::vector<ContentRect>& contents) {
    StitchInput in;
    for (size_t k = 0; k < model.images.size(); ++k) {
        const ImageMeta& m = model.images[k];
        if (!m.visable)
            continue;
        std::vector<StripRect> strips;
        // Tiles placed by hand carry no strips, so they go in uncut.
        if (!model.manual_mode)
            for (int kind : m.rect_handles) {
                const QRectF r = default_strip_rect(kind, QPointF(0, 0), m.size, rate);
                strips.push_back({kind, {r.x(), r.y(), r.width(), r.height()}});
            }
        TileCut cut = contents.empty() ? cut_tile(m.source.image, strips)
                                       : cut_tile(cv::Size(m.source.width, m.source.height),
                                                  contents[k], strips);
        if (contents.empty())
            in.imgs.push_back(cut.crop);
        in.rectitem.push_back(std::move(cut.strips));
        // The position is that of the crop, not the tile: a tile at x = 500 that loses 21 columns
        // on the left is handed over at 521.
        in.manual_info.push_back(
            {m.pos.x() + cut.area.x, m.pos.y() + cut.area.y, m.manual_rotation, m.manual_scale});
        in.areas.push_back(cut.area);
    }
    return in;
}

} // namespace plyscope::stitch
