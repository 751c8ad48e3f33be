#include "stitch/core/Composition.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/stitching/detail/blenders.hpp>
#include <opencv2/stitching/detail/exposure_compensate.hpp>
#include <opencv2/stitching/detail/seam_finders.hpp>

namespace plyscope::stitch {

namespace {

// Sanity limits of a panorama: beyond them the transforms are surely wrong,
// and the canvas could not be allocated anyway.
constexpr double kMaxSide = 300000;
constexpr double kMaxArea = 2.0e9;

cv::Point2d mapPoint(const cv::Matx33d& T, double x, double y) {
    const cv::Vec3d p = T * cv::Vec3d(x, y, 1);
    return {p[0] / p[2], p[1] / p[2]};
}

std::array<cv::Point2d, 4> mappedCorners(const cv::Matx33d& T, cv::Size size) {
    const double w = size.width, h = size.height;
    return {mapPoint(T, 0, 0), mapPoint(T, w, 0), mapPoint(T, w, h), mapPoint(T, 0, h)};
}

cv::Matx33d translation(double x, double y) {
    return {1, 0, x, 0, 1, y, 0, 0, 1};
}

cv::Rect grown(const cv::Rect& r, int by) {
    return r.empty() ? r : cv::Rect(r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by);
}

// 255 where any channel of `img` is non-zero: black pixels count as empty.
cv::Mat nonBlack(const cv::Mat& img) {
    std::vector<cv::Mat> ch;
    cv::split(img, ch);
    cv::Mat any = ch[0] | ch[1] | ch[2];
    return any > 0;
}

const cv::Mat kOnes3x3 = cv::Mat::ones(3, 3, CV_8U);

cv::Mat dilated(const cv::Mat& m, int iterations) {
    cv::Mat out;
    cv::dilate(m, out, kOnes3x3, cv::Point(-1, -1), iterations);
    return out;
}

// What ownership blending knows of the whole canvas at full size.
struct OwnershipMaps {
    cv::Mat owner;  // tile index, -1 = nobody
    cv::Mat ring;   // 8-bit: how many later tiles' seam bands reach here
    cv::Mat canvas; // 8-bit BGR
    cv::Mat acc;    // float: weights given so far
    cv::Mat feed;   // 8-bit: tiles fed so far
};

// Ownership on the reduced canvas, visiting the tiles last to first so that
// later tiles win where seam regions still overlap; then enlarged.
// A ring counts only where its tile has pixels, so the tiles' coverage
// before seam finding is counted, not their seam regions: those never
// overlap, and counting them would cancel every ring of a two-tile seam.
OwnershipMaps buildOwnership(const std::vector<cv::Mat>& seamMasks,
                             const std::vector<cv::Mat>& coverMasks,
                             const std::vector<cv::Rect>& boxes, cv::Size small, cv::Size full) {
    const int n = static_cast<int>(seamMasks.size());
    cv::Mat owner(small, owner_label_type(seamMasks.size()), cv::Scalar(-1));
    cv::Mat claimed = cv::Mat::zeros(small, CV_8U);
    cv::Mat ring = cv::Mat::zeros(small, CV_8U);
    cv::Mat cover = cv::Mat::zeros(small, CV_8U);
    for (int k = n - 1; k >= 0; --k) {
        const cv::Rect& box = boxes[static_cast<size_t>(k)];
        // Only the tile's box and the two pixels around it that the band
        // reaches: the whole canvas per tile would cost the square of the
        // tile count.
        const cv::Rect near = grown(box, 2) & cv::Rect(cv::Point(), small);
        cv::Mat mask = cv::Mat::zeros(near.size(), CV_8U);
        seamMasks[static_cast<size_t>(k)].copyTo(mask(box - near.tl()));
        cv::Mat claimedNear = claimed(near);
        const cv::Mat keep = mask & ~claimedNear;
        // The two-pixel band just outside `keep` that later tiles hold.
        const cv::Mat band = dilated(keep, 2) & claimedNear;
        claimedNear |= keep;
        owner(near).setTo(k, keep);
        cv::Mat ringNear = ring(near);
        cv::add(ringNear, 1, ringNear, band);
        cv::add(cover(box), 1, cover(box), coverMasks[static_cast<size_t>(k)]);
    }
    cv::Mat allRing = (cover == ring) & (cover > 0);
    cv::subtract(ring, 1, ring, allRing);

    OwnershipMaps maps;
    cv::resize(owner, maps.owner, full, 0, 0, cv::INTER_NEAREST);
    cv::resize(ring, maps.ring, full, 0, 0, cv::INTER_NEAREST);
    maps.canvas = cv::Mat::zeros(full, CV_8UC3);
    maps.acc = cv::Mat::zeros(full, CV_32F);
    maps.feed = cv::Mat::zeros(full, CV_8U);
    return maps;
}

// The weight of tile `i` over its box: 1 where it owns the pixel, ramped
// down within ten pixels outside its region where later tiles' bands reach.
cv::Mat ownershipAlpha(const OwnershipMaps& maps, const cv::Rect& box, int i) {
    const cv::Mat O = maps.owner(box), R = maps.ring(box), F = maps.feed(box);
    cv::Mat own;
    cv::compare(O, i, own, cv::CMP_EQ);
    cv::Mat band = dilated(own, 10) & (R != 0);
    // Where every expected contributor has been fed already, nothing is left to ramp.
    band.setTo(0, (R == F) & ~own & (F > 0));
    cv::Mat edge = dilated(band, 1) & ~(own | band);
    cv::Mat dist;
    cv::distanceTransform(edge == 0, dist, cv::DIST_L1, 3);

    cv::Mat alpha(box.size(), CV_32F);
    cv::parallel_for_(cv::Range(0, box.height), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar* o = own.ptr<uchar>(y);
            const uchar* b = band.ptr<uchar>(y);
            const uchar* r = R.ptr<uchar>(y);
            const float* d = dist.ptr<float>(y);
            float* a = alpha.ptr<float>(y);
            for (int x = 0; x < box.width; ++x) {
                float w = b[x] ? d[x] / 11.0f * 2.0f : 0.0f;
                if (r[x] > 0)
                    w /= static_cast<float>(r[x] + 1);
                const float mine = o[x] ? 1.0f : 0.0f;
                float v = mine + w;
                if (v > 1)
                    v = o[x] ? v - 1 : 1.0f;
                a[x] = v;
            }
        }
    });
    return alpha;
}

// Adds the weighted tile to the canvas. The weights reaching a pixel never
// sum past 1, and the last expected contributor tops them up to 1.
void feedOwnership(OwnershipMaps& maps, const cv::Rect& box, const cv::Mat& warped,
                   const cv::Mat& mask, const cv::Mat& alpha, bool last) {
    cv::parallel_for_(cv::Range(0, box.height), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar* valid = mask.ptr<uchar>(y);
            const uchar* src = warped.ptr<uchar>(y);
            const float* a = alpha.ptr<float>(y);
            const uchar* r = maps.ring.ptr<uchar>(box.y + y) + box.x;
            float* acc = maps.acc.ptr<float>(box.y + y) + box.x;
            uchar* fed = maps.feed.ptr<uchar>(box.y + y) + box.x;
            uchar* dst = maps.canvas.ptr<uchar>(box.y + y) + 3 * box.x;
            for (int x = 0; x < box.width; ++x) {
                if (!valid[x])
                    continue;
                float w = a[x];
                acc[x] += w;
                fed[x] = cv::saturate_cast<uchar>(fed[x] + 1);
                if (acc[x] > 1) {
                    w += 1 - acc[x];
                    acc[x] = 1;
                }
                if ((last || fed[x] == r[x] + 1) && acc[x] > 0 && acc[x] < 1) {
                    w += 1 - acc[x];
                    acc[x] = 1;
                }
                for (int c = 0; c < 3; ++c) {
                    const float v = dst[3 * x + c] + src[3 * x + c] * w;
                    dst[3 * x + c] = static_cast<uchar>(std::clamp(v, 0.0f, 255.0f));
                }
            }
        }
    });
}

struct WarpedTile {
    cv::Rect box; // on the canvas
    cv::Mat image;
    cv::Mat mask; // the warped content mask, then what of it the tile gives
};

// The bounds of a crop of `size` placed by `T`: (min x, min y, max x, max y).
cv::Vec4d mappedBounds(const cv::Matx33d& T, cv::Size size) {
    cv::Vec4d b(HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL);
    for (const cv::Point2d& p : mappedCorners(T, size)) {
        b[0] = std::min(b[0], p.x);
        b[1] = std::min(b[1], p.y);
        b[2] = std::max(b[2], p.x);
        b[3] = std::max(b[3], p.y);
    }
    return b;
}

// The box on the canvas that a tile placed by `T` (crop -> canvas) covers,
// empty when it lands on no pixel of it.
cv::Rect landingBox(const cv::Matx33d& T, cv::Size crop, cv::Size canvas) {
    const cv::Vec4d b = mappedBounds(T, crop);
    const int min_x = std::max(0, static_cast<int>(std::floor(b[0])));
    const int min_y = std::max(0, static_cast<int>(std::floor(b[1])));
    const int max_x = std::min(canvas.width, static_cast<int>(std::ceil(b[2])));
    const int max_y = std::min(canvas.height, static_cast<int>(std::ceil(b[3])));
    if (max_x <= min_x || max_y <= min_y)
        return {};
    return {min_x, min_y, max_x - min_x, max_y - min_y};
}

std::vector<cv::UMat> toUMats(const std::vector<cv::Mat>& mats) {
    std::vector<cv::UMat> out(mats.size());
    for (size_t k = 0; k < mats.size(); ++k)
        mats[k].copyTo(out[k]);
    return out;
}

} // namespace

int owner_label_type(size_t n) {
    if (n <= 128)
        return CV_8S;
    return n <= 32768 ? CV_16S : CV_32S;
}

GlobalCanvas compute_global_canvas(const std::vector<cv::Size>& sizes,
                                   const std::vector<cv::Matx33d>& transforms, const StepLog& log) {
    double xmin = HUGE_VAL, ymin = HUGE_VAL, xmax = -HUGE_VAL, ymax = -HUGE_VAL;
    for (size_t i = 0; i < sizes.size(); ++i) {
        log(QStringLiteral("Image %1 perspective transformation").arg(i + 1));
        const cv::Vec4d b = mappedBounds(transforms[i], sizes[i]);
        xmin = std::min(xmin, b[0]);
        ymin = std::min(ymin, b[1]);
        xmax = std::max(xmax, b[2]);
        ymax = std::max(ymax, b[3]);
    }
    const double width = std::trunc(xmax) - std::trunc(xmin);
    const double height = std::trunc(ymax) - std::trunc(ymin);
    if (!(width >= 1 && height >= 1))
        throw StitchError("the panorama would be empty");
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxArea)
        throw StitchError(QStringLiteral("the panorama would be %1 x %2 pixels, too large")
                              .arg(width, 0, 'f', 0)
                              .arg(height, 0, 'f', 0)
                              .toStdString());
    const int x0 = static_cast<int>(xmin), y0 = static_cast<int>(ymin);
    return {translation(-x0, -y0),
            cv::Size(static_cast<int>(xmax) - x0, static_cast<int>(ymax) - y0)};
}

std::vector<BlendStrip> blend_strips(cv::Size canvas, int num_bands, int rows) {
    // A band pyramid reaches a few times 2^bands pixels around each pixel;
    // beyond this margin a strip's edge changes nothing of its core.
    const int align = 1 << num_bands;
    const int margin = 16 << num_bands;
    if (rows <= 0) {
        // The strip's pyramids (bands, weights, the restored image) take
        // about 24 bytes a pixel.
        constexpr double kStripBytes = 32.0 * (1 << 20);
        rows = static_cast<int>(
            std::min<double>(canvas.height, kStripBytes / (24.0 * std::max(1, canvas.width))));
        rows = std::max(rows, 4 * margin);
    }
    rows = std::max(align, rows / align * align);
    std::vector<BlendStrip> strips;
    for (int y = 0; y < canvas.height; y += rows) {
        const int end = std::min(canvas.height, y + rows);
        const int top = std::max(0, y - margin), bottom = std::min(canvas.height, end + margin);
        strips.push_back(
            {cv::Rect(0, y, canvas.width, end - y), cv::Rect(0, top, canvas.width, bottom - top)});
    }
    return strips;
}

cv::Mat build_content_mask(const cv::Mat& img, const StripRecord& rect_mask) {
    const int W = img.cols, H = img.rows;
    cv::Mat mask(H, W, CV_8U, cv::Scalar(255));
    auto clearCols = [&](int from, int to) {
        from = std::clamp(from, 0, W);
        to = std::clamp(to, 0, W);
        if (from < to)
            mask.colRange(from, to).setTo(0);
    };
    auto clearRows = [&](int from, int to) {
        from = std::clamp(from, 0, H);
        to = std::clamp(to, 0, H);
        if (from < to)
            mask.rowRange(from, to).setTo(0);
    };
    for (const std::optional<cv::Rect>& slot : rect_mask) {
        if (!slot)
            continue;
        const cv::Rect& s = *slot;
        // A strip across the whole height (width) bounds the content on the
        // side it lies nearer to.
        if (s.height == H) {
            if (s.x < W - (s.x + s.width))
                clearCols(0, s.x);
            else
                clearCols(s.x + s.width, W);
        }
        if (s.width == W) {
            if (s.y < H - (s.y + s.height))
                clearRows(0, s.y);
            else
                clearRows(s.y + s.height, H);
        }
    }
    return mask;
}

void stream_panorama(TileSource tiles, const std::vector<cv::Matx33d>& transforms,
                     const std::vector<StripRecord>& masks, int methodtype, const StepLog& log,
                     const RowSink& sink, const CancelCheck& cancelled, int num_bands,
                     double low_res_scale, int strip_rows) {
    const size_t n = tiles.size();
    const bool ownership = methodtype != 0;
    log(QStringLiteral("Computational image stitching"));
    const std::vector<cv::Size>& sizes = tiles.sizes;
    const GlobalCanvas canvas = compute_global_canvas(sizes, transforms, log);
    const int W = canvas.size.width, H = canvas.size.height;
    const cv::Size small(static_cast<int>(W * low_res_scale), static_cast<int>(H * low_res_scale));
    const cv::Rect smallArea(cv::Point(), small);
    if (small.width < 1 || small.height < 1)
        throw StitchError("the panorama is too small to stitch");
    sink.start(canvas.size);

    // Reduced pass: where each tile lies, at 0.2 of full size.
    log(QStringLiteral("Scaling transformation matrix"));
    const cv::Matx33d down(low_res_scale, 0, 0, 0, low_res_scale, 0, 0, 0, 1);
    std::vector<cv::Mat> smallImgs(n), smallMasks(n);
    std::vector<cv::Point> corners(n);
    std::vector<cv::Rect> boxes(n);
    // A crop read from a file is read while the one before it is warped.
    std::future<cv::Mat> nextCrop;
    auto readAhead = [&](size_t i) {
        if (i < n)
            nextCrop = std::async(std::launch::async, [&tiles, i] { return tiles.get(i); });
    };
    readAhead(0);
    for (size_t i = 0; i < n; ++i) {
        throw_if_cancelled(cancelled);
        const cv::Mat crop = nextCrop.get();
        readAhead(i + 1);
        // Each tile is warped only where it can land (one pixel more on
        // every side for the interpolation's reach), not over the whole
        // reduced canvas: the pass then costs the same per tile however
        // many tiles the panorama has.
        const cv::Matx33d toSmall = down * canvas.shift * transforms[i];
        const cv::Rect reach = grown(landingBox(toSmall, sizes[i], small), 1) & smallArea;
        cv::Mat warped, mask;
        if (!reach.empty()) {
            cv::warpPerspective(crop, warped, translation(-reach.x, -reach.y) * toSmall,
                                reach.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                                cv::Scalar::all(0));
            mask = nonBlack(warped);
        }
        plyscope::page_out(crop); // a tile in a cache file goes back to it
        // Gains and seams only look where masks meet, so every method works
        // on the tiles' boxes: the seam finder then compares true neighbours
        // only, instead of every pair over the whole canvas.
        const cv::Rect local = mask.empty() ? cv::Rect() : cv::boundingRect(mask);
        if (local.empty()) {
            if (ownership)
                throw StitchError("No Image");
            boxes[i] = cv::Rect(0, 0, 1, 1); // contributes nothing
            smallImgs[i] = cv::Mat::zeros(1, 1, CV_8UC3);
            smallMasks[i] = cv::Mat::zeros(1, 1, CV_8U);
        } else {
            boxes[i] = local + reach.tl();
            smallImgs[i] = warped(local);
            smallMasks[i] = mask(local);
        }
        corners[i] = boxes[i].tl();
    }

    throw_if_cancelled(cancelled);
    log(QStringLiteral("Calculate exposure compensation"));
    cv::Ptr<cv::detail::ExposureCompensator> compensator =
        cv::detail::ExposureCompensator::createDefault(cv::detail::ExposureCompensator::GAIN);
    std::vector<cv::UMat> seamMasks = toUMats(smallMasks);
    {
        std::vector<cv::UMat> images = toUMats(smallImgs);
        compensator->feed(corners, images, seamMasks);

        throw_if_cancelled(cancelled);
        log(QStringLiteral("Calculate the seam"));
        cv::detail::DpSeamFinder(cv::detail::DpSeamFinder::COLOR_GRAD)
            .find(images, corners, seamMasks);
    }
    smallImgs.clear();
    tiles.drop_if_readable();

    OwnershipMaps maps;
    std::vector<cv::Mat> seams(n);
    for (size_t i = 0; i < n; ++i)
        seams[i] = seamMasks[i].getMat(cv::ACCESS_READ).clone();
    seamMasks.clear();
    if (ownership)
        maps = buildOwnership(seams, smallMasks, boxes, small, canvas.size);
    smallMasks.clear();

    // Where each tile lands at full size, and the order of the work: every
    // tile once for ownership blending; every tile once per strip it reaches
    // for the band blender.
    std::vector<cv::Rect> landing(n);
    for (size_t i = 0; i < n; ++i)
        landing[i] = landingBox(canvas.shift * transforms[i], sizes[i], canvas.size);
    const std::vector<BlendStrip> strips =
        ownership ? std::vector<BlendStrip>{{cv::Rect(0, 0, W, H), cv::Rect(0, 0, W, H)}}
                  : blend_strips(canvas.size, num_bands, strip_rows);
    struct Job {
        size_t tile, strip;
    };
    std::vector<Job> jobs;
    std::vector<size_t> firstJob(n, SIZE_MAX), lastJob(n, SIZE_MAX), warpOrder;
    for (size_t s = 0; s < strips.size(); ++s)
        for (size_t i = 0; i < n; ++i)
            if (!(landing[i] & strips[s].window).empty()) {
                if (firstJob[i] == SIZE_MAX) {
                    firstJob[i] = jobs.size();
                    warpOrder.push_back(i);
                }
                lastJob[i] = jobs.size();
                jobs.push_back({i, s});
            }
    for (size_t i = 0; i < n; ++i)
        if (firstJob[i] == SIZE_MAX)
            tiles.release(i); // lands on no pixel of the canvas

    // A tile warped into its own box, once, and kept for the strips after
    // the first that need it. The next tile's warp runs on another core
    // while this one is blended.
    auto warpTile = [&](size_t i) {
        WarpedTile t;
        t.box = landing[i];
        const cv::Matx33d localT = translation(-t.box.x, -t.box.y) * canvas.shift * transforms[i];
        const cv::Mat crop = tiles.get(i);
        cv::warpPerspective(crop, t.image, localT, t.box.size(), cv::INTER_LINEAR,
                            cv::BORDER_CONSTANT, cv::Scalar::all(0));
        // Nothing beyond the outer edge of the tile's strips enters the panorama.
        cv::warpPerspective(build_content_mask(crop, masks[i]), t.mask, localT, t.box.size(),
                            cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
        return t;
    };
    // The progress lines of every tile, in tile order, once, whatever order
    // the strips come to the tiles in.
    size_t announced = 0;
    auto announceUpTo = [&](size_t last) {
        for (; announced <= last && announced < n; ++announced) {
            log(QStringLiteral("Image %1 stitching").arg(announced));
            if (landing[announced].empty())
                continue; // skipped: no pixel on the canvas
            log(QStringLiteral("Correct the offset matrix: first project onto the entire canvas, "
                               "then translate to local coordinates"));
            log(QStringLiteral("Restore from low-resolution mask"));
            log(QStringLiteral("Apply compensation and feed"));
        }
    };

    // Strips up to `end` go to the sink; those no tile reaches are black.
    // The sink takes each band on another core while the next strip is
    // blended (a file writer compresses it meanwhile), one band at a time.
    size_t sunk = 0;
    std::future<void> sinking;
    auto sinkBand = [&](cv::Mat band) {
        if (sinking.valid())
            sinking.get();
        sinking = std::async(std::launch::async, [&sink, band] { sink.rows(band); });
    };
    auto sinkUpTo = [&](size_t end, const cv::Mat& blended = {}) {
        for (; sunk < end; ++sunk) {
            const BlendStrip& strip = strips[sunk];
            cv::Mat band;
            if (sunk + 1 == end && !blended.empty()) {
                const int top = strip.core.y - strip.window.y;
                cv::convertScaleAbs(blended.rowRange(top, top + strip.core.height), band);
            } else {
                band = cv::Mat::zeros(strip.core.size(), CV_8UC3);
            }
            sinkBand(band);
        }
    };
    cv::Ptr<cv::detail::MultiBandBlender> blender;
    std::vector<WarpedTile> ready(n);
    size_t warped = 0;
    std::future<WarpedTile> next;
    if (!warpOrder.empty())
        next = std::async(std::launch::async, warpTile, warpOrder[0]);
    for (size_t j = 0; j < jobs.size(); ++j) {
        throw_if_cancelled(cancelled);
        const size_t i = jobs[j].tile;
        const BlendStrip& strip = strips[jobs[j].strip];
        if (firstJob[i] == j) {
            announceUpTo(i);
            ready[i] = next.get();
            tiles.release(i);
            if (++warped < warpOrder.size())
                next = std::async(std::launch::async, warpTile, warpOrder[warped]);
        }
        WarpedTile& t = ready[i];
        const cv::Rect& box = t.box;

        if (firstJob[i] == j) {
            cv::Mat alpha, tileMask;
            if (!ownership) {
                const cv::Rect cut =
                    cv::Rect(cv::Point(static_cast<int>(box.x * low_res_scale),
                                       static_cast<int>(box.y * low_res_scale)),
                             cv::Point(static_cast<int>(box.br().x * low_res_scale),
                                       static_cast<int>(box.br().y * low_res_scale))) &
                    smallArea;
                // Neighbouring seam regions meet on the reduced canvas only;
                // cut and enlarged one by one they leave gaps of a few pixels
                // along the seams, which no tile would cover and the panorama
                // would show as black lines. One reduced pixel more on every
                // side closes them; the blender mixes the small overlap, and
                // the tile's own coverage still bounds the mask below. Only
                // the cut and the pixel around it that the widening reads
                // are laid out, not the whole reduced canvas.
                if (cut.empty()) {
                    tileMask = cv::Mat::zeros(box.size(), CV_8U);
                } else {
                    const cv::Rect around = grown(cut, 1) & smallArea;
                    cv::Mat seam = cv::Mat::zeros(around.size(), CV_8U);
                    const cv::Rect own = boxes[i] & around;
                    if (!own.empty())
                        seams[i](own - boxes[i].tl()).copyTo(seam(own - around.tl()));
                    seam = dilated(seam, 1);
                    cv::resize(seam(cut - around.tl()), tileMask, box.size(), 0, 0,
                               cv::INTER_NEAREST);
                }
            } else {
                alpha = ownershipAlpha(maps, box, static_cast<int>(i));
                tileMask = alpha > 0;
            }
            seams[i].release();
            cv::bitwise_and(tileMask, t.mask, t.mask);
            compensator->apply(static_cast<int>(i), box.tl(), t.image, t.mask);
            if (ownership) {
                feedOwnership(maps, box, t.image, t.mask, alpha, i + 1 == n);
                ready[i] = WarpedTile();
                continue;
            }
        }

        if (!blender) {
            blender = cv::makePtr<cv::detail::MultiBandBlender>(false, num_bands, CV_32F);
            blender->prepare(strip.window);
        }
        // The blender takes the 8-bit tile as it is and builds its signed
        // 16-bit bands from it, exactly as from a converted copy, without
        // the copy's memory.
        const cv::Rect part = box & strip.window;
        const cv::Rect local = part - box.tl();
        blender->feed(t.image(local), t.mask(local), part.tl());
        if (lastJob[i] == j)
            ready[i] = WarpedTile();
        if (j + 1 == jobs.size() || jobs[j + 1].strip != jobs[j].strip) {
            cv::Mat blended, blendedMask;
            blender->blend(blended, blendedMask);
            blender.release();
            blendedMask.release();
            sinkUpTo(jobs[j].strip + 1, blended);
        }
    }
    announceUpTo(n - 1);
    compensator.release();
    if (ownership) {
        sink.rows(maps.canvas);
        maps = OwnershipMaps();
    } else {
        sinkUpTo(strips.size());
        if (sinking.valid())
            sinking.get();
    }

    log(QStringLiteral("Output Results"));
}

cv::Mat compose_panorama(TileSource tiles, const std::vector<cv::Matx33d>& transforms,
                         const std::vector<StripRecord>& masks, int methodtype, const StepLog& log,
                         const CancelCheck& cancelled, int num_bands, double low_res_scale,
                         int strip_rows) {
    cv::Mat out;
    cv::Size size;
    int filled = 0;
    const RowSink whole{[&](cv::Size canvas) { size = canvas; },
                        [&](const cv::Mat& rows) {
                            if (filled == 0 && rows.rows == size.height) {
                                out = rows; // the whole canvas at once: taken as it is
                            } else {
                                out.create(size, CV_8UC3);
                                rows.copyTo(out.rowRange(filled, filled + rows.rows));
                            }
                            filled += rows.rows;
                        }};
    stream_panorama(std::move(tiles), transforms, masks, methodtype, log, whole, cancelled,
                    num_bands, low_res_scale, strip_rows);
    return out;
}

} // namespace plyscope::stitch
