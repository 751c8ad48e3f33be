#pragma once
// Registration of tiles that a microscope stage moved: every pair of grid
// neighbours is expected at the offset that the layout and the overlap
// strips give, within a window for the stage's error, and is measured by
// normalised cross-correlation inside that window. A pair counts only when
// its correlation peak stands out: a plain overlap (a pad field, empty
// metal) or a repeating one (a memory array, standard-cell rows) gives no
// link rather than a guess. The tiles are then placed by translation only,
// by a weighted least-squares solve that drops links disagreeing with the
// others; a tile without a usable link keeps its layout place relative to
// its placed neighbours. Finally every neighbouring pair's placement is
// checked against the layout window, so that a wrong panorama is refused
// instead of being reported as done.
#include "stitch/core/Registration.h"
#include "stitch/core/StitchTypes.h"

#include <opencv2/core/mat.hpp>
#include <opencv2/core/matx.hpp>
#include <opencv2/core/types.hpp>
#include <string>
#include <vector>

namespace plyscope::stitch {

// How far a stage may go wrong:
// a quarter of the overlap plus a margin, each way, and no turn or scale.
constexpr double kStageReachShare = 0.25; // of the overlap's width
constexpr double kStageMarginPx = 8;      // plus this ...
constexpr double kStageMarginShare = 0.01; // ... plus this share of the tile's longer side
constexpr double kStageMaxScale = 0.01;    // |s - 1| of a pair
constexpr double kStageMaxTurnDeg = 1.0;   // turn of a pair
constexpr double kStageMaxShear = 0.01;    // shear of a pair

// Where the layout expects tile j's crop in tile i's crop: the centres of
// their facing strips on one another; and how far (per axis) the stage may
// have put it elsewhere.
struct PairPrior {
    cv::Point2d expected; // translation, crop of j -> crop of i
    cv::Point2d reach;    // half the window, per axis
    double overlap = 0;   // the strips' width across the seam, pixels
    bool horizontal = true;
};

PairPrior pair_prior(const GridPair& pair, const cv::Rect& a, const cv::Size& sizeA,
                     const cv::Rect& b, const cv::Size& sizeB);

// Whether a 2 x 3 pair transform (j -> i) is a stage's move: scale, shear
// and turn within the limits above, and B's strip centre landing inside the
// prior's window. `why` tells what is wrong when it is not.
bool within_stage(const cv::Matx23d& M, const PairPrior& prior, const cv::Rect& b,
                  std::string* why = nullptr);

// The correlation estimate of one pair.
struct PairMatch {
    bool x = false;           // the offset is determined across x
    bool y = false;           // ... and across y
    cv::Point2d offset{0, 0}; // translation, crop of j -> crop of i (where determined)
    double peak = 0;          // normalised correlation at the peak
    double rival = 0;         // the best correlation away from the peak (a repeat, a ridge)
    double confidence = 0;    // (peak - rival) / peak, 0 ... 1
    std::string why;          // empty for a link, else why there is none
    bool linked() const { return x || y; }
};

// Normalised cross-correlation of strip b of B placed over A, for every
// whole-pixel offset inside the prior's window (on a reduced copy first
// when the overlap is wide), then at full size around the best one with a
// fraction of a pixel from the peak's shape. The peak must reach 0.2 and
// stand out: no other maximum in the window comes within 15 % of it (or
// 0.08), and its lobe must be narrow; an axis along
// which a rival lies or the lobe runs (a repeat, parallel wires) is not
// determined. Crops are 8-bit BGR or grey.
PairMatch correlate_pair(const cv::Mat& A, const cv::Rect& a, const cv::Mat& B, const cv::Rect& b,
                         const PairPrior& prior);

// The offset t (crop of B -> crop of A, where strip b of B lies over A)
// refined by enhanced correlation (ECC, translation only) on the same
// band-passed, contrast-evened pictures as the correlation, so that the
// tiles' gain and vignetting do not pull it; t as it was when the search
// does not converge, correlates poorly or moves more than a pixel.
cv::Point2d refine_offset(const cv::Mat& A, const cv::Mat& B, const cv::Rect& b, cv::Point2d t);

// One neighbouring pair of a stage registration.
struct StageLink {
    GridPair pair;
    PairPrior prior;
    PairMatch match;
    bool used = false;       // took part in the final solve
    std::string dropped;     // why the solve dropped it (empty when it did not)
    cv::Point2d residual{0, 0}; // solved offset minus the measured one
};

// Correlates every pair of the grid (one progress line each, in pair order,
// as build_grid_edges). With `refine` a pair's offset is refined further by
// enhanced correlation (refine_offset).
std::vector<StageLink> build_stage_links(const TileSource& tiles,
                                         const std::vector<StripRecord>& masks, int row, int col,
                                         const StepLog& log, const CancelCheck& cancelled = {},
                                         bool refine = false);

// The tile placements of a stage registration.
struct StagePlacement {
    std::vector<cv::Point2d> position; // crop origin of every tile in tile 0's crop frame
    std::vector<bool> layout_x;        // placed across x by the layout alone
    std::vector<bool> layout_y;
};

// Places the tiles by translation ("Global optimization using Least
// Squares", "Solution transformation"): per axis, the links weighted by
// confidence, every grid pair also tied very loosely to its layout offset
// (so that a tile without links keeps its layout place relative to its
// placed neighbours), tile 0 at the origin. The link that disagrees most
// with the solution, by more than 2 pixels, is dropped and the solve
// repeated until none does. Marks `used`, `dropped` and `residual` of the
// links. Throws StitchError when there is more than one tile and no link
// at all (nothing to place the tiles by), naming them.
StagePlacement solve_stage(int n, std::vector<StageLink>& links, const StepLog& log);

// Where the layout alone puts every tile (crop origin in tile 0's crop
// frame): the pairs' expected offsets, by least squares.
std::vector<cv::Point2d> layout_positions(int n, const std::vector<GridPair>& pairs,
                                          const std::vector<PairPrior>& priors);

// The size of the canvas that holds every tile of `sizes` placed by
// `transforms` (crop -> frame), as the composition makes it.
cv::Size placed_size(const std::vector<cv::Matx33d>& transforms,
                     const std::vector<cv::Size>& sizes);

// The final check of any automatic registration: every neighbouring pair as
// placed by `transforms` (crop -> frame) must lie inside its prior's window
// (and, with `stage`, neither turn nor scale), and no tile may be shrunk,
// turned over or folded. Throws StitchError naming the tiles otherwise.
// `bad` gets the tiles named.
void check_placement(const std::vector<cv::Matx33d>& transforms,
                     const std::vector<GridPair>& pairs, const std::vector<PairPrior>& priors,
                     const std::vector<cv::Size>& sizes, bool stage,
                     std::vector<int>* bad = nullptr);

} // namespace plyscope::stitch
