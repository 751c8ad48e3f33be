#pragma once
// Registration and global alignment: one transform per tile into a common
// panorama frame, either from ORB matches in the overlap strips of every
// pair of grid neighbours and one least-squares solve over all of them, or
// from the tiles' hand placements.
#include "stitch/core/StitchTypes.h"

#include <opencv2/core/mat.hpp>
#include <opencv2/core/matx.hpp>
#include <opencv2/core/types.hpp>

namespace plyscope::stitch {

// Strip lists (kind, real rectangle) -> slots left, top, right, bottom.
std::vector<StripRecord> build_rects(const std::vector<std::vector<StripRect>>& rectitem);

// One registered pair: `M` maps crop coordinates of tile j (the right or
// lower neighbour) into those of tile i.
struct Edge {
    int i = 0;
    int j = 0;
    cv::Matx23d M;
};

// ORB features per strip for a reference crop: min(2000, samples / 2000).
int orb_feature_count(const cv::Mat& reference);

// Mutual best matches of binary descriptors by Hamming distance, in query
// order, the first of equal distances winning: what a brute-force matcher
// with cross-check gives, without its slow distance loop.
std::vector<cv::DMatch> cross_checked_matches(const cv::Mat& query, const cv::Mat& train);

// The similarity that maps strip `b` of crop B onto strip `a` of crop A, or
// nothing when RANSAC finds no model. Throws StitchError "ORB failed" when a
// strip has no descriptors and "Not enough matches" below 20 matches.
// With `inlier_share`, the share of the matches that the model explains.
std::optional<cv::Matx23d> estimate_affine(const cv::Mat& A, const cv::Rect& a, const cv::Mat& B,
                                           const cv::Rect& b, double* inlier_share = nullptr);

// M (B -> A, as estimate_affine gives it) with its translation refined to a
// small fraction of a pixel by enhanced correlation (ECC, translation only,
// blind to the tiles' exposure differences) on the overlap of strip `a` of
// A and strip `b` of B, starting from M. A pair whose turn and scale move
// the overlap's ends by less than 3 pixels is taken as a pure shift, since
// such a turn is the features' error; other pairs keep M's turn and scale.
// The translation stays unrefined (a shift's, where M puts the overlap's
// centre) when the search does not converge, finds little correlation or
// would move the overlap's centre by more than the 3 pixels the estimate
// may be off; M comes back as it was when the overlap is under 32 pixels a
// side.
cv::Matx23d refine_translation(const cv::Mat& A, const cv::Rect& a, const cv::Mat& B,
                               const cv::Rect& b, const cv::Matx23d& M);

// One pair of grid neighbours: tile j is the right or lower neighbour of
// tile i; kindA is i's strip (right or bottom), kindB j's (left or top).
struct GridPair {
    int i = 0;
    int j = 0;
    int kindA = 0;
    int kindB = 0;
    bool horizontal() const { return kindA == STRIP_RIGHT; }
};

// The pairs of a row x col grid (row-major), each tile's right pair before
// its lower pair (including pairs that name tiles beyond the last).
std::vector<GridPair> grid_pairs(int row, int col);

// Estimates pair k of A (tile i's crop) with strip a and B (tile j's) with
// strip b. Runs on any thread; a StitchError it throws ends the walk.
using PairEstimate = std::function<void(size_t k, const GridPair& pair, const cv::Mat& A,
                                        const cv::Rect& a, const cv::Mat& B, const cv::Rect& b)>;

// The walk over the pairs of a grid that build_grid_edges makes: `estimate`
// for every due pair on all cores, ahead of the lines; then, in pair order,
// the pair's progress line and `collect`(k) on the calling thread. The
// first failure (a missing tile or strip, an estimate's StitchError, named
// with the pair's images) ends the walk.
void walk_grid_pairs(const TileSource& tiles, const std::vector<StripRecord>& masks, int row,
                     int col, const StepLog& log, const CancelCheck& cancelled,
                     const PairEstimate& estimate, const std::function<void(size_t)>& collect);

// The pairs of a row x col grid (row-major tile numbers), each tile's right
// pair before its lower pair, with one progress line per pair. Pairs are
// estimated on all cores, ahead of their lines; lines and failures still
// come in pair order, and the first failure ends the walk (StitchError).
// A crop that is not held is read when its first pair needs it and let go
// after its last: about one grid row of crops is in memory at a time.
// `cancelled` is asked before every pair: no pair is started once it says
// so, and the walk ends with StitchCancelled at the next pair in order.
// With `refine` every pair's translation is refined (refine_translation).
// With `inliers`, each edge's share of RANSAC inliers, in edge order.
std::vector<Edge> build_grid_edges(const TileSource& tiles, const std::vector<StripRecord>& masks,
                                   int row, int col, const StepLog& log,
                                   const CancelCheck& cancelled = {}, bool refine = false,
                                   std::vector<double>* inliers = nullptr);

// Tile transforms (crop -> frame of tile 0) that agree best with all pairs:
// six affine values per tile, by least squares on a sparse system (each
// pair ties 12 of them), started from the pairs chained outwards from tile
// 0, so the cost grows gently with the number of tiles. Throws StitchError
// when the pairs do not tie every tile to tile 0.
std::vector<cv::Matx33d> solve_transforms(int n, const std::vector<Edge>& edges,
                                          const StepLog& log);

// The workspace transform of a hand-placed tile (single precision).
cv::Matx33d build_manual_transform(const ManualRecord& record);

} // namespace plyscope::stitch
