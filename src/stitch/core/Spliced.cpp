/*
 * Runs one stitching job from tiles to panorama. run() checks the input, stitch_images() obtains
 * one transform per tile, from the hand placements or from register_automatic(), and composition
 * then uses these transforms to fill `panorama` or feed the sink. Errors on the way are thrown as
 * exceptions and caught in run(), which turns them into a progress line. `quality` is filled while
 * registration proceeds, so a failed run still keeps the report gathered up to that point.
 */
#include "stitch/core/Spliced.h"

#include "stitch/core/Composition.h"
#include "stitch/core/HeapReuse.h"
#include "stitch/core/Registration.h"
#include "stitch/core/SaveImage.h"
#include "stitch/core/StageRegistration.h"

#include <algorithm>
#include <numeric>
#include <opencv2/core.hpp>

namespace plyscope::stitch {

// Any value other than METHOD_MANUAL gets the automatic methods' limit.
int min_tile_side(int method) {
    return method == METHOD_MANUAL ? kMinTileSideManual : kMinTileSideAuto;
}

// One short side is enough: for an automatic method 64 x 64 passes and 200 x 63 is listed. The
// indices count from 0 and come out in ascending order.
std::vector<int> too_small_tiles(const std::vector<cv::Size>& sizes, int method) {
    std::vector<int> out;
    const int side = min_tile_side(method);
    for (size_t k = 0; k < sizes.size(); ++k)
        if (sizes[k].width < side || sizes[k].height < side)
            out.push_back(static_cast<int>(k));
    return out;
}

// `small` must hold valid indices into `sizes`; an empty list gives an empty text. Images are
// numbered from 1 for the user: index 4 with 50 x 80 pixels under an automatic method reads "image
// 5 is 50 x 80 pixels; a tile needs at least 64 pixels a side for the automatic methods (16 for
// Manual)". Several tiles share one size in the text only when all of them have it.
QString too_small_text(const std::vector<cv::Size>& sizes, const std::vector<int>& small,
                       int method) {
    if (small.empty())
        return {};
    const cv::Size first = sizes[static_cast<size_t>(small.front())];
    const bool alike = std::all_of(small.begin(), small.end(), [&](int k) {
        return sizes[static_cast<size_t>(k)] == first;
    });
    const QString what =
        small.size() == 1
            ? QStringLiteral("image %1 is %2 x %3 pixels")
                  .arg(small.front() + 1)
                  .arg(first.width)
                  .arg(first.height)
        : alike ? QStringLiteral("images %1 are %2 x %3 pixels")
                      .arg(tile_ranges(small))
                      .arg(first.width)
                      .arg(first.height)
                : QStringLiteral("images %1 are smaller than that").arg(tile_ranges(small));
    return QStringLiteral("tiles too small to stitch: %1; a tile needs at least %2 pixels a side%3")
        .arg(what)
        .arg(min_tile_side(method))
        .arg(method == METHOD_MANUAL ? QString()
                                     : QStringLiteral(" for the automatic methods (%1 for Manual)")
                                           .arg(kMinTileSideManual));
}

// The line carries the count from before the increment, so the first one is number 0. run() does
// not reset the count: a second run would go on numbering.
void Spliced::log_step(const QString& text) {
    emit message(text, count);
    ++count;
}

void Spliced::run(TileSource tiles, const std::vector<std::vector<StripRect>>& rectitem,
                  const std::vector<ManualRecord>& manual_info, int row, int col, int method) {
    // The results of an earlier run are dropped first. m_cancel is left alone, so that a cancel()
    // called before the run still takes effect.
    succeeded = false;
    panorama.release();
    quality = {};
    try {
        const HeapReuse heap;
        methodtype = method;
        log_step(QStringLiteral("initialization"));
        log_step(QStringLiteral("Get overlapping regions"));
        if (tiles.size() == 0)
            throw StitchError("no image to stitch");
        // The strips and hand placements are looked up by tile index from here on, so the three
        // lists must be equally long.
        if (rectitem.size() != tiles.size() || manual_info.size() != tiles.size())
            throw StitchError("the tiles and their records do not match");
        if (const std::vector<int> small = too_small_tiles(tiles.sizes, method); !small.empty())
            throw StitchError(too_small_text(tiles.sizes, small, method).toStdString());
        // The image library warps in 16-bit coordinates.
        for (size_t k = 0; k < tiles.size(); ++k)
            if (tiles.sizes[k].width >= kMaxTileSide || tiles.sizes[k].height >= kMaxTileSide)
                throw StitchError(QStringLiteral("image %1 is %2 x %3 pixels; a tile may be at "
                                                 "most %4 pixels a side")
                                      .arg(k + 1)
                                      .arg(tiles.sizes[k].width)
                                      .arg(tiles.sizes[k].height)
                                      .arg(kMaxTileSide - 1)
                                      .toStdString());
        const std::vector<StripRecord> masks = build_rects(rectitem);
        log_step(QStringLiteral("Start stitching the images"));
        // `tiles` is moved away here, so nothing after this call may use it.
        stitch_images(std::move(tiles), masks, manual_info, row, col);
        log_step(QStringLiteral("Finish"));
        succeeded = true;
        if (!quality.empty())
            quality.verdict = "done";
    } catch (const std::exception& e) {
        // The transforms and the panorama go, but `quality` stays, with the error as its verdict,
        // so that the report can show what led to the failure.
        transforms.clear();
        panorama.release();
        if (!quality.empty())
            quality.verdict = e.what();
        log_step(QStringLiteral("Error: ") + QString::fromLocal8Bit(e.what()));
    }
    // Outside the try block, so that success and failure both pass through it once.
    emit finished();
}

void Spliced::stitch_images(TileSource tiles, const std::vector<StripRecord>& masks,
                            const std::vector<ManualRecord>& manual_info, int row, int col) {
    const StepLog log = [this](const QString& text) { log_step(text); };
    const CancelCheck cancelled = [this] { return m_cancel.load(); };
    // Hand placements are taken as they are: no registration runs, and `quality` stays empty.
    if (methodtype == METHOD_MANUAL) {
        transforms.clear();
        for (const ManualRecord& r : manual_info)
            transforms.push_back(build_manual_transform(r));
    } else {
        register_automatic(tiles, masks, row, col, log, cancelled);
        HeapReuse::give_back(); // registration's threads are done with theirs
    }
    // A sink with a `rows` callback takes the panorama in bands; otherwise it is built whole in
    // `panorama`.
    if (sink.rows)
        stream_panorama(std::move(tiles), transforms, masks, methodtype, log, sink, cancelled);
    else
        panorama =
            compose_panorama(std::move(tiles), transforms, masks, methodtype, log, cancelled);
}

// Fills `transforms` and `quality` by one of two routes: feature matches and solve_transforms for
// MOTION_FREE, correlation links and solve_stage otherwise. Both start from the same layout pairs
// and end in finish(), which compares the placement with the layout and throws when they disagree.
void Spliced::register_automatic(const TileSource& tiles, const std::vector<StripRecord>& masks,
                                 int row, int col, const StepLog& log,
                                 const CancelCheck& cancelled) {
    const int n = static_cast<int>(tiles.size());
    const std::vector<cv::Size>& sizes = tiles.sizes;
    // The layout's pairs and windows, for the report and the final check.
    std::vector<GridPair> pairs;
    // Runs parallel to `pairs`: priors[k] belongs to pairs[k].
    std::vector<PairPrior> priors;
    // Strip kinds count from 1, the record's slots from 0. The result is empty when the tile has
    // no such strip.
    auto strip = [&](int tile, int kind) -> std::optional<cv::Rect> {
        return masks[static_cast<size_t>(tile)][static_cast<size_t>(kind - 1)];
    };
    for (const GridPair& p : grid_pairs(row, col)) {
        // The grid may have more cells than there are tiles. The loop stops at the first pair it
        // cannot use instead of skipping it, so `pairs` is a gapless start of grid_pairs() and its
        // indices match that list.
        if (p.i >= n || p.j >= n)
            break;
        const std::optional<cv::Rect> a = strip(p.i, p.kindA), b = strip(p.j, p.kindB);
        if (!a || !b)
            break;
        pairs.push_back(p);
        priors.push_back(pair_prior(p, *a, sizes[static_cast<size_t>(p.i)], *b,
                                    sizes[static_cast<size_t>(p.j)]));
    }
    quality.estimator = motion == MOTION_FREE ? "features" : "correlation";
    // Needs `transforms` to be complete. The expected size comes from placing the tiles by the
    // priors alone, as pure translations.
    auto finish = [&] {
        quality.panorama = placed_size(transforms, sizes);
        std::vector<cv::Matx33d> layout;
        for (const cv::Point2d& p : layout_positions(n, pairs, priors))
            layout.emplace_back(1, 0, p.x, 0, 1, p.y, 0, 0, 1);
        quality.expected = placed_size(layout, sizes);
        check_placement(transforms, pairs, priors, sizes, motion == MOTION_STAGE,
                        &quality.refused);
        // The panorama's size follows from the pairs' places; told apart
        // all the same, in case a tile went where no pair looks.
        double reachX = 0, reachY = 0;
        for (const PairPrior& p : priors) {
            reachX = std::max(reachX, p.reach.x);
            reachY = std::max(reachY, p.reach.y);
        }
        // Each column may add one reach of error, plus 2 pixels. With 4 columns and a reach of 20
        // the allowance is 4 * 20 + 2 = 82: where 5000 is expected, 5082 passes and 5083 is
        // refused.
        if (std::abs(quality.panorama.width - quality.expected.width) > col * reachX + 2 ||
            std::abs(quality.panorama.height - quality.expected.height) > row * reachY + 2) {
            // The total size does not tell which tile is wrong, so every tile is listed.
            quality.refused.resize(static_cast<size_t>(n));
            std::iota(quality.refused.begin(), quality.refused.end(), 0);
            throw StitchError(QStringLiteral("the panorama would be %1 x %2 pixels where the "
                                             "layout expects about %3 x %4; nothing was stitched")
                                  .arg(quality.panorama.width)
                                  .arg(quality.panorama.height)
                                  .arg(quality.expected.width)
                                  .arg(quality.expected.height)
                                  .toStdString());
        }
    };

    if (motion == MOTION_FREE) {
        // Feature-matched pairs, each checked where it can be: a pair that moved
        // as a stage moves is compared with the correlation inside the
        // layout's window, which tells a repeating overlap (where features
        // agree on a shift a period off) from a true match.
        const std::vector<GridPair> all = grid_pairs(row, col);
        // Sized in advance, one slot per pair: the first callback below writes only to slot k, and
        // the second reads it. Growing these vectors inside the callbacks would invalidate the
        // references held there.
        std::vector<std::optional<cv::Matx23d>> found(all.size());
        std::vector<double> share(all.size(), 0.0);
        std::vector<std::string> refusal(all.size());
        std::vector<Edge> edges;
        std::vector<double> inliers;
        walk_grid_pairs(
            tiles, masks, row, col, log, cancelled,
            [&](size_t k, const GridPair& pair, const cv::Mat& A, const cv::Rect& a,
                const cv::Mat& B, const cv::Rect& b) {
                // Maps points of B's crop into A's crop. Left empty when no transform is found;
                // the second callback turns that into the error.
                std::optional<cv::Matx23d>& M = found[k];
                M = estimate_affine(A, a, B, b, &share[k]);
                if (M && refine)
                    M = refine_translation(A, a, B, b, *M);
                if (!M)
                    return;
                const PairPrior prior = pair_prior(pair, a, A.size(), b, B.size());
                if (!within_stage(*M, prior, b))
                    return; // a turn or a scale: nothing to compare with (the final check still looks)
                const PairMatch m = correlate_pair(A, a, B, b, prior);
                // Under a turn each point moves by a different amount, so the shift is measured at
                // the centre of B's strip. With T(0,1) = -0.001, T(0,2) = 900, T(0,0) = 1 and a
                // centre at y = 500, the move in x is 900 - 0.5 = 899.5.
                const cv::Point2d cb(b.x + b.width / 2.0, b.y + b.height / 2.0);
                const cv::Matx23d& T = *M;
                const cv::Point2d moved(T(0, 0) * cb.x + T(0, 1) * cb.y + T(0, 2) - cb.x,
                                        T(1, 0) * cb.x + T(1, 1) * cb.y + T(1, 2) - cb.y);
                // An axis that the correlation did not measure counts as 0. A move of (903, 5)
                // against an offset of (900, 1) is 5 pixels off; without the y measurement it
                // would be 3.
                const double off = std::hypot(m.x ? moved.x - m.offset.x : 0,
                                              m.y ? moved.y - m.offset.y : 0);
                // A linked correlation overrules features more than 2 pixels away. An unlinked one
                // refuses the pair only when its reason begins with "repeating"; for other reasons
                // the features' match stands.
                if (m.linked() && off > 2)
                    refusal[k] = QStringLiteral("the features' match is %1 px from the "
                                                "correlation's: the overlap repeats")
                                     .arg(off, 0, 'f', 1)
                                     .toStdString();
                else if (!m.linked() && m.why.rfind("repeating", 0) == 0)
                    refusal[k] = "the overlap repeats: the features' match cannot be told from "
                                 "a shift by a period";
            },
            [&](size_t k) {
                // The first callback only records what it found; errors are thrown here, where the
                // tile numbers are added.
                const GridPair& p = all[k];
                if (!found[k])
                    throw StitchError(
                        QStringLiteral("no transformation found between images %1 and %2")
                            .arg(p.i + 1)
                            .arg(p.j + 1)
                            .toStdString());
                if (!refusal[k].empty()) {
                    // Only this pair's two tiles are marked, as the cause lies in their overlap.
                    quality.refused = {p.i, p.j};
                    throw StitchError(QStringLiteral("%1 (images %2 and %3)")
                                          .arg(QString::fromStdString(refusal[k]))
                                          .arg(p.i + 1)
                                          .arg(p.j + 1)
                                          .toStdString());
                }
                // edges[k] is later paired with pairs[k], so edges must be added in the order of
                // grid_pairs().
                edges.push_back({p.i, p.j, *found[k]});
                inliers.push_back(share[k]);
            });
        for (size_t k = 0; k < edges.size() && k < priors.size(); ++k) {
            PairQuality q;
            q.i = edges[k].i;
            q.j = edges[k].j;
            q.horizontal = pairs[k].horizontal();
            q.expected = priors[k].expected;
            q.reach = priors[k].reach;
            // A feature transform fixes both axes, unlike a correlation, which may measure just
            // one.
            q.x = q.y = true;
            // The strip is there: `pairs` took in only pairs with both strips present.
            const cv::Rect b = *strip(q.j, pairs[k].kindB);
            const cv::Point2d cb(b.x + b.width / 2.0, b.y + b.height / 2.0);
            const cv::Matx23d& M = edges[k].M;
            q.offset = cv::Point2d(M(0, 0) * cb.x + M(0, 1) * cb.y + M(0, 2),
                                   M(1, 0) * cb.x + M(1, 1) * cb.y + M(1, 2)) -
                       cb;
            // There is no correlation peak on this route, so the share from estimate_affine fills
            // both the peak and the confidence.
            q.peak = k < inliers.size() ? inliers[k] : 0;
            q.confidence = q.peak;
            q.used = true;
            std::string why;
            // Leaving the stage's window is only noted in the report; the pair stays in use.
            if (!within_stage(M, priors[k], b, &why))
                q.why = why;
            quality.pairs.push_back(q);
        }
        // The pairs are already in the report at this point, so they remain there if the solve
        // throws.
        transforms = solve_transforms(n, edges, log);
        for (PairQuality& q : quality.pairs) {
            // Tile j's place relative to tile i after the joint solve. The residual is its shift
            // at the strip's centre minus the pair's own measurement: solved (901, 2) against
            // measured (900, 2) leaves (1, 0).
            const cv::Matx33d M = transforms[static_cast<size_t>(q.i)].inv() *
                                  transforms[static_cast<size_t>(q.j)];
            const cv::Rect b = *strip(q.j, q.horizontal ? STRIP_LEFT : STRIP_TOP);
            const cv::Point2d cb(b.x + b.width / 2.0, b.y + b.height / 2.0);
            const cv::Vec3d landed = M * cv::Vec3d(cb.x, cb.y, 1);
            q.residual = cv::Point2d(landed[0] - cb.x, landed[1] - cb.y) - q.offset;
        }
        // The two flags are false because no axis of a tile was placed by the layout on this
        // route.
        for (const cv::Matx33d& T : transforms)
            quality.tiles.push_back({{T(0, 2), T(1, 2)}, false, false});
        finish();
        return;
    }

    std::vector<StageLink> links =
        build_stage_links(tiles, masks, row, col, log, cancelled, refine);
    // Rebuilds the pair list from `links`, clearing it first so that a second call does not double
    // the entries. A reason for dropping a link takes precedence over the match's own.
    auto report = [&] {
        quality.pairs.clear();
        for (const StageLink& l : links) {
            PairQuality q;
            q.i = l.pair.i;
            q.j = l.pair.j;
            q.horizontal = l.pair.horizontal();
            q.expected = l.prior.expected;
            q.reach = l.prior.reach;
            q.x = l.match.x;
            q.y = l.match.y;
            q.offset = l.match.offset;
            q.peak = l.match.peak;
            q.rival = l.match.rival;
            q.confidence = l.match.confidence;
            q.used = l.used;
            q.residual = l.residual;
            q.why = l.dropped.empty() ? l.match.why : l.dropped;
            quality.pairs.push_back(q);
        }
    };
    // Called before the solve, so that a failed solve still leaves the measurements in the report,
    // and again after it to take over the links' final state.
    report();
    StagePlacement placed;
    try {
        placed = solve_stage(n, links, log);
    } catch (const StitchCancelled&) {
        // Handled apart from other errors, so that a cancelled run marks no tiles as refused.
        throw;
    } catch (const StitchError&) {
        // A failed solve concerns the whole placement, so all tiles are marked before the error
        // goes on to run().
        quality.refused.resize(static_cast<size_t>(n));
        std::iota(quality.refused.begin(), quality.refused.end(), 0);
        throw;
    }
    report();
    transforms.clear();
    for (int t = 0; t < n; ++t) {
        const cv::Point2d p = placed.position[static_cast<size_t>(t)];
        // Stage motion is pure translation: the identity with the solved position in the last
        // column.
        transforms.emplace_back(1, 0, p.x, 0, 1, p.y, 0, 0, 1);
        quality.tiles.push_back(
            {p, placed.layout_x[static_cast<size_t>(t)], placed.layout_y[static_cast<size_t>(t)]});
    }
    // Comes last, as it reads `transforms`; if it throws, the pairs and tiles are already in the
    // report.
    finish();
}

// After a failed run `panorama` is empty, and for a supported extension the call then throws
// StitchError.
void Spliced::save_large_image(const QString& path, int jpg_quality) const {
    plyscope::stitch::save_large_image(panorama, path, jpg_quality);
}

} // namespace plyscope::stitch
