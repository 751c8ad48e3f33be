#include "stitch/core/Registration.h"

#include "layers/core/LayerMemory.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>
#include <thread>

namespace plyscope::stitch {

std::vector<StripRecord> build_rects(const std::vector<std::vector<StripRect>>& rectitem) {
    std::vector<StripRecord> out(rectitem.size());
    for (size_t t = 0; t < rectitem.size(); ++t)
        for (const StripRect& s : rectitem[t]) {
            if (s.kind < STRIP_LEFT || s.kind > STRIP_BOTTOM)
                continue;
            out[t][static_cast<size_t>(s.kind - 1)] =
                cv::Rect(static_cast<int>(s.rect.x), static_cast<int>(s.rect.y),
                         static_cast<int>(s.rect.width), static_cast<int>(s.rect.height));
        }
    return out;
}

namespace {

// Hamming distance of two binary descriptors of `bytes` bytes.
inline int hamming(const uchar* a, const uchar* b, int bytes) {
    int d = 0, k = 0;
    for (; k + 8 <= bytes; k += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + k, 8);
        std::memcpy(&y, b + k, 8);
        d += std::popcount(x ^ y);
    }
    for (; k < bytes; ++k)
        d += std::popcount(static_cast<unsigned>(a[k] ^ b[k]));
    return d;
}

// Best partner (first of equal distances) of every query and every train
// descriptor in one pass over all pairs; cloned for processors with a
// popcount instruction, where it is many times faster.
__attribute__((target_clones("popcnt", "default"))) void
bestPartners(const cv::Mat& query, const cv::Mat& train, std::vector<int>& bestTrain,
             std::vector<int>& trainDist, std::vector<int>& bestQuery,
             std::vector<int>& queryDist) {
    const int bytes = query.cols;
    for (int i = 0; i < query.rows; ++i) {
        const uchar* q = query.ptr<uchar>(i);
        int best = INT_MAX, bestJ = -1;
        for (int j = 0; j < train.rows; ++j) {
            const int d = hamming(q, train.ptr<uchar>(j), bytes);
            if (d < best) {
                best = d;
                bestJ = j;
            }
            if (d < queryDist[static_cast<size_t>(j)]) {
                queryDist[static_cast<size_t>(j)] = d;
                bestQuery[static_cast<size_t>(j)] = i;
            }
        }
        bestTrain[static_cast<size_t>(i)] = bestJ;
        trainDist[static_cast<size_t>(i)] = best;
    }
}

} // namespace

std::vector<cv::DMatch> cross_checked_matches(const cv::Mat& query, const cv::Mat& train) {
    CV_Assert(query.type() == CV_8U && train.type() == CV_8U && query.cols == train.cols);
    const auto nq = static_cast<size_t>(query.rows), nt = static_cast<size_t>(train.rows);
    std::vector<int> bestTrain(nq, -1), trainDist(nq, INT_MAX), bestQuery(nt, -1),
        queryDist(nt, INT_MAX);
    bestPartners(query, train, bestTrain, trainDist, bestQuery, queryDist);
    std::vector<cv::DMatch> out;
    for (size_t i = 0; i < nq; ++i) {
        const int j = bestTrain[i];
        if (j >= 0 && bestQuery[static_cast<size_t>(j)] == static_cast<int>(i))
            out.emplace_back(static_cast<int>(i), j, static_cast<float>(trainDist[i]));
    }
    return out;
}

int orb_feature_count(const cv::Mat& reference) {
    const double samples = static_cast<double>(reference.total()) * reference.channels();
    return static_cast<int>(std::min(2000.0, std::floor(samples / 2000)));
}

std::optional<cv::Matx23d> estimate_affine(const cv::Mat& A, const cv::Rect& a, const cv::Mat& B,
                                           const cv::Rect& b, double* inlier_share) {
    const cv::Rect ra = a & cv::Rect(0, 0, A.cols, A.rows);
    const cv::Rect rb = b & cv::Rect(0, 0, B.cols, B.rows);
    const int features = orb_feature_count(A);
    if (ra.empty() || rb.empty() || features < 1)
        throw StitchError("ORB failed");

    const cv::Ptr<cv::ORB> orb =
        cv::ORB::create(features, 1.2f, 8, 31, 0, 2, cv::ORB::HARRIS_SCORE, 31, 20);
    std::vector<cv::KeyPoint> ka, kb;
    cv::Mat da, db;
    orb->detectAndCompute(A(ra), cv::noArray(), ka, da);
    orb->detectAndCompute(B(rb), cv::noArray(), kb, db);
    if (da.empty() || db.empty())
        throw StitchError("ORB failed: no key points in an overlap strip, which is plain or too "
                          "small");

    std::vector<cv::DMatch> matches = cross_checked_matches(da, db);
    std::stable_sort(matches.begin(), matches.end(), [](const cv::DMatch& l, const cv::DMatch& r) {
        return l.distance < r.distance;
    });
    if (matches.size() > 1500)
        matches.resize(1500);
    if (matches.size() < 20)
        throw StitchError("Not enough matches: the overlap strips have too little in common");

    std::vector<cv::Point2f> pa, pb;
    pa.reserve(matches.size());
    pb.reserve(matches.size());
    for (const cv::DMatch& m : matches) {
        pa.push_back(ka[static_cast<size_t>(m.queryIdx)].pt + cv::Point2f(ra.tl()));
        pb.push_back(kb[static_cast<size_t>(m.trainIdx)].pt + cv::Point2f(rb.tl()));
    }
    std::vector<uchar> inliers;
    const cv::Mat M = cv::estimateAffinePartial2D(pb, pa, inliers, cv::RANSAC, 3);
    if (M.empty())
        return std::nullopt;
    if (inlier_share)
        *inlier_share = static_cast<double>(cv::countNonZero(inliers)) /
                        static_cast<double>(std::max<size_t>(1, inliers.size()));
    return cv::Matx23d(M);
}

cv::Matx23d refine_translation(const cv::Mat& A, const cv::Rect& a, const cv::Mat& B,
                               const cv::Rect& b, const cv::Matx23d& M) {
    constexpr int kPad = 4;        // room around the overlap for the shift to move in
    constexpr double kReach = 3.0; // RANSAC's threshold: how far off the estimate may be
    // The overlap in A's coordinates: A's strip where B's strip lands, less
    // a border that the shift may reach past.
    const cv::Rect rb = b & cv::Rect(0, 0, B.cols, B.rows);
    std::vector<cv::Point2f> landed;
    cv::transform(std::vector<cv::Point2f>{rb.tl(), cv::Point(rb.x + rb.width, rb.y), rb.br(),
                                           cv::Point(rb.x, rb.y + rb.height)},
                  landed, M);
    cv::Rect overlap = a & cv::boundingRect(landed) & cv::Rect(0, 0, A.cols, A.rows);
    overlap = cv::Rect(overlap.x + kPad, overlap.y + kPad, overlap.width - 2 * kPad,
                       overlap.height - 2 * kPad);
    if (overlap.width < 32 || overlap.height < 32)
        return M;

    // A pair whose turn and scale move the overlap's ends by less than the
    // estimate may be off is a shift (as a stage moves the sample under the
    // lens): the features' small turn is their error, not the tiles', and
    // kept it would bend every tile that the solve places through the pair.
    // B is then moved by whole pixels, an exact copy, and the fraction is
    // left to the search. Other pairs keep their turn and scale.
    const cv::Point2d centre = (cv::Point2d(overlap.tl()) + cv::Point2d(overlap.br())) * 0.5;
    cv::Matx33d estimate(M(0, 0), M(0, 1), M(0, 2), M(1, 0), M(1, 1), M(1, 2), 0, 0, 1);
    const cv::Vec3d onB = estimate.inv() * cv::Vec3d(centre.x, centre.y, 1); // lands at centre
    const double bend = std::max(
        {std::abs(M(0, 0) - 1), std::abs(M(1, 1) - 1), std::abs(M(0, 1)), std::abs(M(1, 0))});
    cv::Matx33d start = estimate;
    if (bend * std::hypot(overlap.width, overlap.height) < kReach) {
        estimate = {1, 0, centre.x - onB[0], 0, 1, centre.y - onB[1], 0, 0, 1};
        start = {1, 0, std::round(estimate(0, 2)), 0, 1, std::round(estimate(1, 2)), 0, 0, 1};
    }
    // B as `start` places it, over the overlap and its pad.
    const cv::Matx33d pad(1, 0, kPad - overlap.x, 0, 1, kPad - overlap.y, 0, 0, 1);
    cv::Mat reference, moving;
    cv::cvtColor(A(overlap), reference, cv::COLOR_BGR2GRAY);
    cv::warpAffine(B, moving, cv::Matx23d((pad * start).val),
                   overlap.size() + cv::Size(2 * kPad, 2 * kPad), cv::INTER_LINEAR,
                   cv::BORDER_REPLICATE);
    cv::cvtColor(moving, moving, cv::COLOR_BGR2GRAY);

    // The shift t that makes moving(x + pad + t) match reference(x).
    const cv::Matx23d unrefined(estimate.val);
    cv::Mat warp = (cv::Mat_<float>(2, 3) << 1, 0, kPad, 0, 1, kPad);
    try {
        const double correlation = cv::findTransformECC(
            reference, moving, warp, cv::MOTION_TRANSLATION,
            cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 100, 1e-5),
            cv::noArray(), 5);
        if (!(correlation > 0.5))
            return unrefined;
    } catch (const cv::Exception&) {
        return unrefined; // no convergence: the strips do not correlate
    }
    // A at x shows what B shows at start^-1 (x + t): the refined M is
    // start moved back by t.
    cv::Matx23d refined((cv::Matx33d(1, 0, kPad - warp.at<float>(0, 2), 0, 1,
                                     kPad - warp.at<float>(1, 2), 0, 0, 1) *
                         start)
                            .val);
    return cv::norm(cv::Point2d(refined * onB) - centre) <= kReach ? refined : unrefined;
}

namespace {

struct Pair {
    int i, j;
    int kindA, kindB; // the strip of tile i, the strip of tile j
};

const char* sideName(int kind) {
    static const char* names[] = {"left", "top", "right", "bottom"};
    return names[kind - 1];
}

const cv::Rect& stripOf(const std::vector<StripRecord>& masks, int tile, int kind) {
    const std::optional<cv::Rect>& slot =
        masks[static_cast<size_t>(tile)][static_cast<size_t>(kind - 1)];
    if (!slot)
        throw StitchError(QStringLiteral("image %1 has no %2 overlap strip")
                              .arg(tile + 1)
                              .arg(QLatin1String(sideName(kind)))
                              .toStdString());
    return *slot;
}

// Runs estimate(k) for k < count on all cores, in order of k; wait(k) blocks
// until k is done. Stops taking new work once the object is being destroyed.
class AheadPool {
public:
    AheadPool(int count, std::function<void(int)> estimate)
        : m_done(static_cast<size_t>(count), false), m_estimate(std::move(estimate)) {
        const int threads =
            std::min(count, std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
        for (int t = 0; t < threads; ++t)
            m_threads.emplace_back([this, count] {
                for (int k; !m_stop && (k = m_next++) < count;) {
                    m_estimate(k);
                    std::lock_guard lock(m_mutex);
                    m_done[static_cast<size_t>(k)] = true;
                    m_changed.notify_all();
                }
            });
    }
    ~AheadPool() {
        m_stop = true;
        for (std::thread& t : m_threads)
            t.join();
    }
    void wait(int k) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_done[static_cast<size_t>(k)]; });
    }

private:
    std::vector<bool> m_done;
    std::function<void(int)> m_estimate;
    std::atomic<int> m_next{0};
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::thread> m_threads;
};

// The crops of the due pairs, each read once (by whichever pair needs it
// first, while other crops are read on other cores) and let go once every
// pair of it is done. Any thread.
class PairCrops {
public:
    PairCrops(const TileSource& tiles, const std::vector<Pair>& pairs, int due)
        : m_tiles(tiles), m_slots(tiles.size()) {
        for (int k = 0; k < due; ++k) {
            ++m_slots[static_cast<size_t>(pairs[static_cast<size_t>(k)].i)].uses;
            ++m_slots[static_cast<size_t>(pairs[static_cast<size_t>(k)].j)].uses;
        }
    }
    cv::Mat get(int tile) {
        Slot& s = m_slots[static_cast<size_t>(tile)];
        std::lock_guard lock(s.mutex);
        if (s.crop.empty())
            s.crop = m_tiles.get(static_cast<size_t>(tile));
        return s.crop;
    }
    void done(int tile) {
        Slot& s = m_slots[static_cast<size_t>(tile)];
        std::lock_guard lock(s.mutex);
        if (--s.uses == 0) {
            plyscope::page_out(s.crop); // a tile in a cache file goes back to it
            s.crop.release();
        }
    }

private:
    struct Slot {
        std::mutex mutex;
        cv::Mat crop;
        int uses = 0;
    };
    const TileSource& m_tiles;
    std::vector<Slot> m_slots;
};

} // namespace

std::vector<GridPair> grid_pairs(int row, int col) {
    std::vector<GridPair> pairs;
    for (int r = 0; r < row; ++r)
        for (int q = 0; q < col; ++q) {
            const int i = r * col + q;
            if (q + 1 < col)
                pairs.push_back({i, i + 1, STRIP_RIGHT, STRIP_LEFT});
            if (r + 1 < row)
                pairs.push_back({i, i + col, STRIP_BOTTOM, STRIP_TOP});
        }
    return pairs;
}

void walk_grid_pairs(const TileSource& tiles, const std::vector<StripRecord>& masks, int row,
                     int col, const StepLog& log, const CancelCheck& cancelled,
                     const PairEstimate& estimate, const std::function<void(size_t)>& collect) {
    const int n = static_cast<int>(tiles.size());
    std::vector<Pair> pairs;
    for (const GridPair& g : grid_pairs(row, col))
        pairs.push_back({g.i, g.j, g.kindA, g.kindB});
    // Only the pairs before the first one that names a missing tile are due.
    int due = 0;
    while (due < static_cast<int>(pairs.size()) && pairs[static_cast<size_t>(due)].j < n &&
           pairs[static_cast<size_t>(due)].i < n)
        ++due;

    std::vector<std::exception_ptr> failed(static_cast<size_t>(due));
    PairCrops crops(tiles, pairs, due);
    AheadPool pool(due, [&](int k) {
        const Pair& p = pairs[static_cast<size_t>(k)];
        try {
            throw_if_cancelled(cancelled);
            struct Done {
                PairCrops& crops;
                const Pair& p;
                ~Done() {
                    crops.done(p.i);
                    crops.done(p.j);
                }
            } done{crops, p};
            const cv::Mat A = crops.get(p.i);
            const cv::Mat B = crops.get(p.j);
            const cv::Rect& a = stripOf(masks, p.i, p.kindA);
            const cv::Rect& b = stripOf(masks, p.j, p.kindB);
            estimate(static_cast<size_t>(k), GridPair{p.i, p.j, p.kindA, p.kindB}, A, a, B, b);
        } catch (...) {
            failed[static_cast<size_t>(k)] = std::current_exception();
        }
    });

    for (size_t k = 0; k < pairs.size(); ++k) {
        throw_if_cancelled(cancelled);
        const Pair& p = pairs[k];
        log(QStringLiteral("Find the estimates of an optimal 2D affine transformation for images "
                           "%1 and %2")
                .arg(p.i + 1)
                .arg(p.j + 1));
        if (static_cast<int>(k) == due)
            throw StitchError(QStringLiteral("image %1 does not exist: the layout places more "
                                             "tiles than the %2 given")
                                  .arg(std::max(p.i, p.j) + 1)
                                  .arg(tiles.size())
                                  .toStdString());
        pool.wait(static_cast<int>(k));
        if (failed[k]) {
            // The pair's failure, and which tiles it is about.
            try {
                std::rethrow_exception(failed[k]);
            } catch (const StitchCancelled&) {
                throw; // a cancel is about the run, not about these tiles
            } catch (const StitchError& e) {
                throw StitchError(QStringLiteral("%1 (images %2 and %3)")
                                      .arg(QString::fromUtf8(e.what()))
                                      .arg(p.i + 1)
                                      .arg(p.j + 1)
                                      .toStdString());
            }
        }
        collect(k);
    }
}

std::vector<Edge> build_grid_edges(const TileSource& tiles, const std::vector<StripRecord>& masks,
                                   int row, int col, const StepLog& log,
                                   const CancelCheck& cancelled, bool refine,
                                   std::vector<double>* inliers) {
    const std::vector<GridPair> pairs = grid_pairs(row, col);
    std::vector<std::optional<cv::Matx23d>> found(pairs.size());
    std::vector<double> share(pairs.size(), 0.0);
    std::vector<Edge> edges;
    walk_grid_pairs(
        tiles, masks, row, col, log, cancelled,
        [&](size_t k, const GridPair&, const cv::Mat& A, const cv::Rect& a, const cv::Mat& B,
            const cv::Rect& b) {
            std::optional<cv::Matx23d>& M = found[k];
            M = estimate_affine(A, a, B, b, &share[k]);
            if (M && refine)
                M = refine_translation(A, a, B, b, *M);
        },
        [&](size_t k) {
            const GridPair& p = pairs[k];
            if (!found[k])
                throw StitchError(QStringLiteral("no transformation found between images %1 and %2")
                                      .arg(p.i + 1)
                                      .arg(p.j + 1)
                                      .toStdString());
            edges.push_back({p.i, p.j, *found[k]});
            if (inliers)
                inliers->push_back(share[k]);
        });
    return edges;
}

cv::Matx33d build_manual_transform(const ManualRecord& r) {
    const float theta = static_cast<float>(r.rotation * CV_PI / 180.0);
    const float s = static_cast<float>(r.scale);
    const float cs = s * std::cos(theta), sn = s * std::sin(theta);
    return {cs, -sn, static_cast<float>(r.x), sn, cs, static_cast<float>(r.y), 0, 0, 1};
}

} // namespace plyscope::stitch
