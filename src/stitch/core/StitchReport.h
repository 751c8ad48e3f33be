#pragma once
// The quality report of an automatic stitching run: for every pair of grid
// neighbours what the estimator found (offset, confidence), whether the
// solve used it and how far the placement is from it; for every tile where
// it went and whether only the layout placed it. Written by `plyscope-cli
// stitch --report FILE` as JSON or TSV, and read by the splice window for
// its log.
#include <QString>
#include <QStringList>
#include <opencv2/core/types.hpp>
#include <string>
#include <vector>

namespace plyscope::stitch {

// A link below this confidence is weak: it is used, but listed.
constexpr double kWeakConfidence = 0.2;

struct PairQuality {
    int i = 0; // tile indices from 0; j is the right or lower neighbour
    int j = 0;
    bool horizontal = true;
    cv::Point2d expected{0, 0}; // the layout's offset (crop of j -> crop of i)
    cv::Point2d reach{0, 0};    // the stage's window, half, per axis
    bool x = false;             // the estimator determined the offset across x
    bool y = false;             // ... across y
    cv::Point2d offset{0, 0};   // what it found (where determined)
    double peak = 0;            // correlation at the peak (features: share of inliers)
    double rival = 0;           // best correlation away from the peak
    double confidence = 0;      // 0 ... 1
    bool used = false;          // took part in the final solve
    cv::Point2d residual{0, 0}; // solved offset minus the found one
    std::string why;            // why there is no link, or why it was dropped

    bool linked() const { return x || y; }
    bool weak() const { return used && confidence < kWeakConfidence; }
    // "link", "weak link", "no link" or "dropped"
    std::string status() const;
};

struct TileQuality {
    cv::Point2d position{0, 0}; // crop origin in the frame of tile 0's crop
    bool layout_x = false;      // placed across x by the layout alone
    bool layout_y = false;
    bool layout() const { return layout_x || layout_y; }
};

struct StitchQuality {
    std::string estimator;            // "correlation" or "features"; empty: no automatic run
    std::vector<PairQuality> pairs;   // in pair order
    std::vector<TileQuality> tiles;   // in tile order (empty when the solve did not run)
    cv::Size panorama{0, 0};          // as placed
    cv::Size expected{0, 0};          // as the layout places the tiles
    std::vector<int> refused;         // tiles named by a refusal
    std::string verdict;              // "done", or the failure's text

    bool empty() const { return estimator.empty(); }
    std::vector<int> layout_tiles() const;
};

// Tile numbers from 1 of tiles (indices from 0), runs of three or more as
// ranges: "1-3, 7".
QString tile_ranges(std::vector<int> tiles);

// `names` gives each tile's name (tile numbers from 1 when absent).
std::string quality_json(const StitchQuality& q, const QStringList& names = {});
// Two tab-separated tables, pairs then tiles, each with a header line and
// separated by an empty line.
std::string quality_tsv(const StitchQuality& q, const QStringList& names = {});

} // namespace plyscope::stitch
