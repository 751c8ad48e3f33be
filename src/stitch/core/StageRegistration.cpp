#include "stitch/core/StageRegistration.h"

#include "stitch/core/StitchReport.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

namespace plyscope::stitch {

namespace {

cv::Point2d centreOf(const cv::Rect& r) {
    return {r.x + r.width / 2.0, r.y + r.height / 2.0};
}

QString tileList(const std::vector<int>& tiles) {
    return tile_ranges(tiles);
}

} // namespace

PairPrior pair_prior(const GridPair& pair, const cv::Rect& a, const cv::Size& sizeA,
                     const cv::Rect& b, const cv::Size& sizeB) {
    const cv::Rect ra = a & cv::Rect(cv::Point(), sizeA);
    const cv::Rect rb = b & cv::Rect(cv::Point(), sizeB);
    PairPrior p;
    p.horizontal = pair.horizontal();
    p.expected = centreOf(ra) - centreOf(rb);
    p.overlap = p.horizontal ? std::min(ra.width, rb.width) : std::min(ra.height, rb.height);
    const double side = std::max({sizeA.width, sizeA.height, sizeB.width, sizeB.height});
    const double reach =
        kStageReachShare * p.overlap + kStageMarginPx + kStageMarginShare * side;
    // Across the seam the window may not take the overlap away.
    const double across = std::min(reach, 0.6 * p.overlap);
    p.reach = p.horizontal ? cv::Point2d(across, reach) : cv::Point2d(reach, across);
    return p;
}

bool within_stage(const cv::Matx23d& M, const PairPrior& prior, const cv::Rect& b,
                  std::string* why) {
    const double a = M(0, 0), c = M(1, 0), bb = M(0, 1), d = M(1, 1);
    const double scale = std::sqrt(std::max(0.0, a * d - bb * c));
    const double turn = std::atan2(c - bb, a + d) * 180 / CV_PI;
    const double shear = std::abs(a - d) / 2 + std::abs(bb + c) / 2;
    auto fail = [&](const std::string& text) {
        if (why)
            *why = text;
        return false;
    };
    if (!(std::abs(scale - 1) <= kStageMaxScale))
        return fail(QStringLiteral("scale %1 beyond a stage's").arg(scale, 0, 'f', 3).toStdString());
    if (!(std::abs(turn) <= kStageMaxTurnDeg))
        return fail(
            QStringLiteral("turn of %1 degrees beyond a stage's").arg(turn, 0, 'f', 2).toStdString());
    if (!(shear <= kStageMaxShear))
        return fail("shear beyond a stage's");
    const cv::Point2d cb = centreOf(b);
    const cv::Point2d landed(M(0, 0) * cb.x + M(0, 1) * cb.y + M(0, 2),
                             M(1, 0) * cb.x + M(1, 1) * cb.y + M(1, 2));
    const cv::Point2d off = landed - (cb + prior.expected);
    if (!(std::abs(off.x) <= prior.reach.x && std::abs(off.y) <= prior.reach.y))
        return fail(QStringLiteral("offset %1, %2 px from the layout's, outside its window")
                        .arg(off.x, 0, 'f', 1)
                        .arg(off.y, 0, 'f', 1)
                        .toStdString());
    return true;
}

// ---------------------------------------------------------------------------
// Correlation

namespace {

// Region r of img (r's size a multiple of s), in grey, reduced s times by
// area and band-passed (a light blur less a wide one: the tiles' gain,
// vignetting and shading go, edges and texture stay). Context around r is
// used where the crop has it, so that the filters see no false edge there.
cv::Mat prepared(const cv::Mat& img, const cv::Rect& r, int s) {
    const int pad = 16 * s;
    const cv::Rect whole(0, 0, img.cols, img.rows);
    const cv::Rect reach = cv::Rect(r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad) & whole;
    const int left = (r.x - reach.x) / s * s, top = (r.y - reach.y) / s * s;
    const int right = (reach.br().x - r.br().x) / s * s,
              bottom = (reach.br().y - r.br().y) / s * s;
    const cv::Rect outer(r.x - left, r.y - top, r.width + left + right, r.height + top + bottom);
    cv::Mat grey, f;
    if (img.channels() == 3)
        cv::cvtColor(img(outer), grey, cv::COLOR_BGR2GRAY);
    else if (img.channels() == 4)
        cv::cvtColor(img(outer), grey, cv::COLOR_BGRA2GRAY);
    else
        grey = img(outer);
    grey.convertTo(f, CV_32F);
    if (s > 1)
        cv::resize(f, f, cv::Size(outer.width / s, outer.height / s), 0, 0, cv::INTER_AREA);
    cv::Mat fine, wide;
    cv::GaussianBlur(f, fine, cv::Size(), 1.0, 0, cv::BORDER_REFLECT);
    // Two box filters: about a Gaussian of 4.5 pixels, at a cost that does
    // not grow with the width.
    cv::blur(f, wide, cv::Size(11, 11), cv::Point(-1, -1), cv::BORDER_REFLECT);
    cv::blur(wide, wide, cv::Size(11, 11), cv::Point(-1, -1), cv::BORDER_REFLECT);
    fine -= wide;
    // Local contrast evened out: a dense array or a busy corner would
    // otherwise outweigh the rest of the overlap, however small it is; a
    // plain area keeps its low contrast (its noise stays small).
    cv::Mat energy;
    cv::blur(fine.mul(fine), energy, cv::Size(15, 15), cv::Point(-1, -1), cv::BORDER_REFLECT);
    const double floor = 0.5 * std::sqrt(cv::mean(energy)[0]) + 1e-3;
    cv::sqrt(energy, energy);
    energy += floor;
    cv::divide(fine, energy, fine);
    return fine(cv::Rect(left / s, top / s, r.width / s, r.height / s)).clone();
}

constexpr float kInvalid = -2.f;

// Normalised cross-correlation of G over F for every offset u in [lo, hi]
// (u = where G's origin lies in F), over the part of G that lies inside F;
// offsets where that part is under `minShare` of G are invalid (kInvalid).
// The products come from one cyclic correlation by DFT, large enough that
// no offset wraps; the sums of the overlap from integral images.
cv::Mat nccSurface(const cv::Mat& F, const cv::Mat& G, cv::Point lo, cv::Point hi,
                   double minShare) {
    const int nx = cv::getOptimalDFTSize(std::max({F.cols, hi.x + G.cols, F.cols - lo.x}));
    const int ny = cv::getOptimalDFTSize(std::max({F.rows, hi.y + G.rows, F.rows - lo.y}));
    cv::Mat fp = cv::Mat::zeros(ny, nx, CV_32F), gp = cv::Mat::zeros(ny, nx, CV_32F);
    F.copyTo(fp(cv::Rect(0, 0, F.cols, F.rows)));
    G.copyTo(gp(cv::Rect(0, 0, G.cols, G.rows)));
    cv::Mat ff, gg, product, corr;
    cv::dft(fp, ff, 0, F.rows);
    cv::dft(gp, gg, 0, G.rows);
    cv::mulSpectrums(ff, gg, product, 0, true);
    cv::dft(product, corr, cv::DFT_INVERSE | cv::DFT_SCALE | cv::DFT_REAL_OUTPUT);

    cv::Mat sf, sqf, sg, sqg;
    cv::integral(F, sf, sqf, CV_64F, CV_64F);
    cv::integral(G, sg, sqg, CV_64F, CV_64F);
    auto box = [](const cv::Mat& I, int x0, int y0, int x1, int y1) {
        return I.at<double>(y1, x1) - I.at<double>(y0, x1) - I.at<double>(y1, x0) +
               I.at<double>(y0, x0);
    };
    const double minArea = minShare * G.rows * G.cols;
    cv::Mat S(hi.y - lo.y + 1, hi.x - lo.x + 1, CV_32F, cv::Scalar(kInvalid));
    for (int uy = lo.y; uy <= hi.y; ++uy)
        for (int ux = lo.x; ux <= hi.x; ++ux) {
            const int fx0 = std::max(0, ux), fx1 = std::min(F.cols, ux + G.cols);
            const int fy0 = std::max(0, uy), fy1 = std::min(F.rows, uy + G.rows);
            if (fx1 <= fx0 || fy1 <= fy0)
                continue;
            const double area = double(fx1 - fx0) * (fy1 - fy0);
            if (area < minArea)
                continue;
            const double sumF = box(sf, fx0, fy0, fx1, fy1), sumF2 = box(sqf, fx0, fy0, fx1, fy1);
            const double sumG = box(sg, fx0 - ux, fy0 - uy, fx1 - ux, fy1 - uy);
            const double sumG2 = box(sqg, fx0 - ux, fy0 - uy, fx1 - ux, fy1 - uy);
            const double c = corr.at<float>((uy % ny + ny) % ny, (ux % nx + nx) % nx);
            const double vf = sumF2 - sumF * sumF / area, vg = sumG2 - sumG * sumG / area;
            const double num = c - sumF * sumG / area;
            float v = 0;
            if (vf > 1e-6 * area && vg > 1e-6 * area)
                v = static_cast<float>(std::clamp(num / std::sqrt(vf * vg), -1.0, 1.0));
            S.at<float>(uy - lo.y, ux - lo.x) = v;
        }
    return S;
}

// What a correlation surface says.
struct Peak {
    cv::Point at;      // in the surface
    double peak = 0;   // its value
    double rival = 0;  // the best other maximum (0 when none)
    bool x = false, y = false;
    std::string why;
};

constexpr double kMinPeak = 0.2;
// A rival within this share of the peak makes it ambiguous (more where the
// overlap is small, see analyse): a repeat that covers all but a sliver of
// an overlap, or a pitch of wires that all run across it, comes within it.
constexpr double kRivalShare = 0.05;

// The top of a correlation maximum at q, from the parabolas through its
// neighbours: what the maximum is between whole pixels, so that a peak and
// a rival sampled at different fractions of a pixel compare fairly.
double topOf(const cv::Mat& S, cv::Point q) {
    const float c = S.at<float>(q);
    double top = c;
    auto lift = [&](float l, float r) {
        const double d = 2.0 * c - l - r;
        if (l > kInvalid && r > kInvalid && d > 1e-9)
            top += std::min((r - l) * (r - l) / (8 * d), 0.1 * std::abs(c));
    };
    if (q.x > 0 && q.x + 1 < S.cols)
        lift(S.at<float>(q.y, q.x - 1), S.at<float>(q.y, q.x + 1));
    if (q.y > 0 && q.y + 1 < S.rows)
        lift(S.at<float>(q.y - 1, q.x), S.at<float>(q.y + 1, q.x));
    return top;
}

// The peak of S and its rivals. A rival must come within 5 % of the peak,
// or within four times the correlation's noise over the overlap (about one
// over the root of a quarter of its `samples`) when that is more, both
// between the maxima's tops; the level for the lobe is that far below the
// peak's sample (at least 0.03); the lobe is the peak's connected part
// above the level.
// A rival is another local maximum above the level that is either outside
// the lobe or parted from the peak by a dip (a repeat's next period that
// the lobe runs into); a bump on the lobe's flank is none. An axis is
// determined when the lobe is at most `lobeMax` wide along it and no rival
// lies away from the peak along it; a peak on the window's edge determines
// nothing (the true one may lie beyond).
Peak analyse(const cv::Mat& S, cv::Size lobeMax, double samples) {
    Peak p;
    const cv::Mat valid = S > kInvalid / 2;
    double best = 0;
    cv::minMaxLoc(S, nullptr, &best, nullptr, &p.at, valid);
    p.peak = best;
    if (cv::countNonZero(valid) == 0 || best < kMinPeak) {
        p.why = "plain: no correlation stands out";
        return p;
    }
    const double margin =
        std::max({0.03, kRivalShare * best, 4 / std::sqrt(std::max(1.0, samples / 4))});
    const double bestTop = topOf(S, p.at);
    const double level = best - margin;
    const double dip = std::max(0.02, 0.05 * best);
    cv::Mat above = (S >= level) & valid;
    cv::Mat mask = cv::Mat::zeros(S.rows + 2, S.cols + 2, CV_8U);
    cv::Rect lobeBox;
    cv::floodFill(above, mask, p.at, cv::Scalar(128), &lobeBox, cv::Scalar(), cv::Scalar(),
                  8 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (255 << 8));
    const cv::Mat lobe = mask(cv::Rect(1, 1, S.cols, S.rows)) > 0;

    // Local maxima above the level.
    cv::Mat grown;
    cv::dilate(S, grown, cv::Mat(), cv::Point(-1, -1), 1, cv::BORDER_CONSTANT,
               cv::Scalar(kInvalid));
    const cv::Mat maxima = (S >= grown) & above;
    std::vector<cv::Point> candidates;
    cv::findNonZero(maxima, candidates);
    auto minOnTheWay = [&](cv::Point q) {
        const int steps = std::max(std::abs(q.x - p.at.x), std::abs(q.y - p.at.y));
        float least = S.at<float>(q);
        for (int k = 1; k < steps; ++k) {
            const double f = double(k) / steps;
            const cv::Point m(cvRound(p.at.x + f * (q.x - p.at.x)), cvRound(p.at.y + f * (q.y - p.at.y)));
            least = std::min(least, S.at<float>(m));
        }
        return least;
    };
    p.x = lobeBox.width <= lobeMax.width;
    p.y = lobeBox.height <= lobeMax.height;
    bool rivals = false;
    for (const cv::Point& q : candidates) {
        if (std::max(std::abs(q.x - p.at.x), std::abs(q.y - p.at.y)) < 2)
            continue;
        const float v = S.at<float>(q);
        const bool apart = !lobe.at<uchar>(q) || minOnTheWay(q) < v - dip;
        if (!apart || topOf(S, q) < bestTop - margin)
            continue;
        rivals = true;
        p.rival = std::max(p.rival, double(v));
        if (std::abs(q.x - p.at.x) >= 2)
            p.x = false;
        if (std::abs(q.y - p.at.y) >= 2)
            p.y = false;
    }
    if (!rivals) {
        // The best value away from the lobe tells how much the peak stands out.
        cv::Mat near;
        cv::dilate(lobe, near, cv::Mat());
        const cv::Mat away = valid & ~near;
        double rival = 0;
        if (cv::countNonZero(away) > 0)
            cv::minMaxLoc(S, nullptr, &rival, nullptr, nullptr, away);
        p.rival = std::max(0.0, rival);
    }
    const bool edgeX = p.at.x == 0 || p.at.x == S.cols - 1;
    const bool edgeY = p.at.y == 0 || p.at.y == S.rows - 1;
    if ((edgeX && S.cols > 1) || (edgeY && S.rows > 1)) {
        p.x = p.y = false;
        p.why = "the best correlation lies on the edge of the layout's window";
        return p;
    }
    if (!p.x && !p.y)
        p.why = rivals ? "repeating: the correlation peaks more than once"
                       : "plain: the correlation has no narrow peak";
    return p;
}

// Offset of a parabola's top through three values, at most half a pixel.
double parabola(float l, float c, float r) {
    const double d = l - 2.0 * c + r;
    if (!(d < -1e-9))
        return 0;
    return std::clamp(0.5 * (l - r) / d, -0.5, 0.5);
}

// Region r rounded inward to a multiple of s on each side (origin kept).
cv::Rect multipleOf(const cv::Rect& r, int s) {
    return {r.x, r.y, r.width / s * s, r.height / s * s};
}

} // namespace

PairMatch correlate_pair(const cv::Mat& A, const cv::Rect& a, const cv::Mat& B, const cv::Rect& b,
                         const PairPrior& prior) {
    PairMatch m;
    const cv::Rect wholeA(0, 0, A.cols, A.rows);
    const cv::Rect rbFull = b & cv::Rect(0, 0, B.cols, B.rows);
    (void)a;
    if (rbFull.width < 8 || rbFull.height < 8) {
        m.why = "the overlap strips are too small to compare";
        return m;
    }
    const cv::Point2d reach = prior.reach;
    // A reduced copy first when the overlap and the window are wide enough.
    int s = 1;
    for (int c : {2, 4})
        if (prior.overlap / c >= 32 && std::min(reach.x, reach.y) / c >= 6)
            s = c;

    // One level: the NCC of B's strip over A for offsets t (crop of B ->
    // crop of A) in [centre - half, centre + half], at scale s.
    auto level = [&](int s, cv::Point2d centre, cv::Point2d half, cv::Point* lo,
                     cv::Rect* ra) -> cv::Mat {
        const cv::Rect rb = multipleOf(rbFull, s);
        const cv::Point2d landed = cv::Point2d(rb.tl()) + centre;
        cv::Rect r(cvFloor(landed.x - half.x) - s, cvFloor(landed.y - half.y) - s,
                   rb.width + cvCeil(2 * half.x) + 2 * s, rb.height + cvCeil(2 * half.y) + 2 * s);
        r &= wholeA;
        r = multipleOf(r, s);
        if (r.width < 2 * s || r.height < 2 * s)
            return {};
        *ra = r;
        const cv::Mat F = prepared(A, r, s), G = prepared(B, rb, s);
        // t = ra.tl - rb.tl + s u
        const cv::Point2d base = cv::Point2d(r.tl() - rb.tl());
        const cv::Point l(cvFloor((centre.x - half.x - base.x) / s),
                          cvFloor((centre.y - half.y - base.y) / s));
        const cv::Point h(cvCeil((centre.x + half.x - base.x) / s),
                          cvCeil((centre.y + half.y - base.y) / s));
        *lo = l;
        return nccSurface(F, G, l, h, 0.25);
    };

    cv::Point lo;
    cv::Rect ra;
    const cv::Mat top = level(s, prior.expected, reach, &lo, &ra);
    if (top.empty()) {
        m.why = "the overlap lies outside the tile";
        return m;
    }
    // A lobe as wide as half the window is a ridge (parallel wires, an edge).
    const int lobeX = std::max(7, cvRound(reach.x / s)), lobeY = std::max(7, cvRound(reach.y / s));
    const double samples = double(rbFull.area()) / (s * s);
    Peak p = analyse(top, cv::Size(lobeX, lobeY), samples);
    m.peak = p.peak;
    m.rival = p.rival;
    m.confidence = p.peak > 0 ? std::clamp((p.peak - p.rival) / p.peak, 0.0, 1.0) : 0.0;
    if (!p.x && !p.y) {
        m.why = p.why;
        return m;
    }
    cv::Point2d t = cv::Point2d(ra.tl() - multipleOf(rbFull, s).tl()) +
                    cv::Point2d(s * (lo.x + p.at.x), s * (lo.y + p.at.y));
    const cv::Mat* S = &top;
    cv::Mat fine;
    if (s > 1) {
        // At full size, around the reduced estimate (on an axis the reduced
        // estimate does not determine, nothing moves).
        const cv::Point2d half(p.x ? s + 2 : 0, p.y ? s + 2 : 0);
        fine = level(1, t, half, &lo, &ra);
        if (fine.empty()) {
            m.why = "the overlap lies outside the tile";
            return m;
        }
        const Peak q = analyse(fine, fine.size(), double(rbFull.area()));
        m.peak = q.peak;
        if ((p.x && !q.x) || (p.y && !q.y)) {
            // A fine repeat or an edge that the reduced copy hid.
            m.why = q.why.empty() ? "repeating: the correlation peaks more than once at full size"
                                  : q.why;
            return m;
        }
        p.at = q.at;
        t = cv::Point2d(ra.tl() - rbFull.tl()) + cv::Point2d(lo.x + q.at.x, lo.y + q.at.y);
        S = &fine;
    }
    // A fraction of a pixel from the peak's neighbours.
    const cv::Point at = p.at;
    auto value = [&](int y, int x) {
        return y >= 0 && y < S->rows && x >= 0 && x < S->cols ? S->at<float>(y, x) : kInvalid;
    };
    const float c = value(at.y, at.x);
    if (p.x) {
        const float l = value(at.y, at.x - 1), r = value(at.y, at.x + 1);
        if (l > kInvalid && r > kInvalid)
            t.x += parabola(l, c, r);
    }
    if (p.y) {
        const float u = value(at.y - 1, at.x), d = value(at.y + 1, at.x);
        if (u > kInvalid && d > kInvalid)
            t.y += parabola(u, c, d);
    }
    m.x = p.x;
    m.y = p.y;
    m.offset = t;
    if (!m.x || !m.y)
        m.why = p.x ? "ridge: only the offset across x is determined"
                    : "ridge: only the offset across y is determined";
    return m;
}

cv::Point2d refine_offset(const cv::Mat& A, const cv::Mat& B, const cv::Rect& b, cv::Point2d t) {
    const cv::Rect rb = b & cv::Rect(0, 0, B.cols, B.rows);
    // The overlap in A, less a border the shift may move across.
    constexpr int kPad = 3;
    cv::Rect o(cvCeil(rb.x + t.x) + kPad, cvCeil(rb.y + t.y) + kPad, rb.width - 2 * kPad - 1,
               rb.height - 2 * kPad - 1);
    o &= cv::Rect(kPad, kPad, A.cols - 2 * kPad, A.rows - 2 * kPad);
    if (o.width < 16 || o.height < 16)
        return t;
    const cv::Mat fa = prepared(A, o, 1), gb = prepared(B, rb, 1);
    // ECC's warp maps the template (A's overlap) into the input (B's strip):
    // A's point o.tl + x is B's point rb.tl + x + w, so w = o.tl - rb.tl - t.
    cv::Mat warp = (cv::Mat_<float>(2, 3) << 1, 0, float(o.x - rb.x - t.x), 0, 1,
                    float(o.y - rb.y - t.y));
    try {
        const double rho = cv::findTransformECC(
            fa, gb, warp, cv::MOTION_TRANSLATION,
            cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 50, 1e-4),
            cv::noArray(), 1);
        if (!(rho > 0.5))
            return t;
    } catch (const cv::Exception&) {
        return t; // no convergence
    }
    const cv::Point2d refined(o.x - rb.x - warp.at<float>(0, 2), o.y - rb.y - warp.at<float>(1, 2));
    return cv::norm(refined - t) <= 1.0 ? refined : t;
}

// ---------------------------------------------------------------------------
// Links of a grid

std::vector<StageLink> build_stage_links(const TileSource& tiles,
                                         const std::vector<StripRecord>& masks, int row, int col,
                                         const StepLog& log, const CancelCheck& cancelled,
                                         bool refine) {
    const std::vector<GridPair> pairs = grid_pairs(row, col);
    std::vector<StageLink> found(pairs.size());
    std::vector<StageLink> links;
    walk_grid_pairs(
        tiles, masks, row, col, log, cancelled,
        [&](size_t k, const GridPair& pair, const cv::Mat& A, const cv::Rect& a, const cv::Mat& B,
            const cv::Rect& b) {
            StageLink& link = found[k];
            link.pair = pair;
            link.prior = pair_prior(pair, a, A.size(), b, B.size());
            link.match = correlate_pair(A, a, B, b, link.prior);
            if (refine && link.match.x && link.match.y)
                link.match.offset = refine_offset(A, B, b, link.match.offset);
        },
        [&](size_t k) { links.push_back(found[k]); });
    return links;
}

// ---------------------------------------------------------------------------
// The solve

namespace {

// Weak ties to the layout: enough to place a tile that nothing else places,
// too weak to move a tile that links place.
constexpr double kLayoutWeight = 1e-6;
constexpr double kDropPx = 2.0;

double linkWeight(const PairMatch& m) {
    return std::max(0.05, m.confidence) * std::max(0.05, m.peak);
}

// Positions along one axis: x_j - x_i = d per tie, x_0 = 0.
std::vector<double> solveAxis(int n, const std::vector<StageLink>& links, bool xAxis) {
    std::vector<Eigen::Triplet<double>> entries;
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(n);
    auto tie = [&](int i, int j, double d, double w) {
        entries.emplace_back(i, i, w);
        entries.emplace_back(j, j, w);
        entries.emplace_back(i, j, -w);
        entries.emplace_back(j, i, -w);
        rhs[j] += w * d;
        rhs[i] -= w * d;
    };
    for (const StageLink& l : links) {
        const double expected = xAxis ? l.prior.expected.x : l.prior.expected.y;
        tie(l.pair.i, l.pair.j, expected, kLayoutWeight);
        if (l.used && (xAxis ? l.match.x : l.match.y))
            tie(l.pair.i, l.pair.j, xAxis ? l.match.offset.x : l.match.offset.y,
                linkWeight(l.match));
    }
    entries.emplace_back(0, 0, 1.0); // tile 0 at the origin
    for (int t = 0; t < n; ++t)
        entries.emplace_back(t, t, 1e-12); // a tile in no pair stays where it is
    Eigen::SparseMatrix<double> H(n, n);
    H.setFromTriplets(entries.begin(), entries.end());
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> solver(H);
    if (solver.info() != Eigen::Success)
        throw StitchError("the overlaps do not tie all images together");
    const Eigen::VectorXd x = solver.solve(rhs);
    if (solver.info() != Eigen::Success || !x.allFinite())
        throw StitchError("the overlaps do not tie all images together");
    return {x.data(), x.data() + n};
}

// Tiles outside the largest group that the used links of one axis tie
// together (the first such group on a tie).
std::vector<bool> looseTiles(int n, const std::vector<StageLink>& links, bool xAxis) {
    std::vector<int> parent(static_cast<size_t>(n));
    std::iota(parent.begin(), parent.end(), 0);
    std::function<int(int)> root = [&](int t) {
        return parent[size_t(t)] == t ? t : parent[size_t(t)] = root(parent[size_t(t)]);
    };
    for (const StageLink& l : links)
        if (l.used && (xAxis ? l.match.x : l.match.y))
            parent[size_t(root(l.pair.i))] = root(l.pair.j);
    std::vector<int> size(static_cast<size_t>(n), 0);
    for (int t = 0; t < n; ++t)
        ++size[size_t(root(t))];
    int main = root(0);
    for (int t = 0; t < n; ++t)
        if (size[size_t(root(t))] > size[size_t(main)])
            main = root(t);
    std::vector<bool> loose(static_cast<size_t>(n));
    for (int t = 0; t < n; ++t)
        loose[size_t(t)] = root(t) != main;
    return loose;
}

} // namespace

StagePlacement solve_stage(int n, std::vector<StageLink>& links, const StepLog& log) {
    log(QStringLiteral("Global optimization using Least Squares"));
    if (n < 1)
        throw StitchError("no image to stitch");
    for (StageLink& l : links) {
        if (l.pair.i < 0 || l.pair.j < 0 || l.pair.i >= n || l.pair.j >= n)
            throw StitchError("a pair names an image that does not exist");
        l.used = l.match.linked();
        l.dropped.clear();
    }
    std::vector<double> x, y;
    for (size_t round = 0; round <= links.size(); ++round) {
        x = solveAxis(n, links, true);
        y = solveAxis(n, links, false);
        // The link that disagrees most with the placement.
        StageLink* worst = nullptr;
        double worstOff = kDropPx;
        for (StageLink& l : links) {
            if (!l.used)
                continue;
            const cv::Point2d r(x[size_t(l.pair.j)] - x[size_t(l.pair.i)] - l.match.offset.x,
                                y[size_t(l.pair.j)] - y[size_t(l.pair.i)] - l.match.offset.y);
            const double off = std::hypot(l.match.x ? r.x : 0, l.match.y ? r.y : 0);
            if (off > worstOff) {
                worstOff = off;
                worst = &l;
            }
        }
        if (!worst)
            break;
        worst->used = false;
        worst->dropped = QStringLiteral("disagrees with the other links by %1 px")
                             .arg(worstOff, 0, 'f', 1)
                             .toStdString();
    }
    StagePlacement out;
    for (StageLink& l : links) {
        const cv::Point2d solved(x[size_t(l.pair.j)] - x[size_t(l.pair.i)],
                                 y[size_t(l.pair.j)] - y[size_t(l.pair.i)]);
        l.residual = l.match.linked() ? solved - l.match.offset : cv::Point2d(0, 0);
        if (!l.match.x)
            l.residual.x = 0;
        if (!l.match.y)
            l.residual.y = 0;
    }
    for (int t = 0; t < n; ++t)
        out.position.emplace_back(x[size_t(t)], y[size_t(t)]);
    out.layout_x = looseTiles(n, links, true);
    out.layout_y = looseTiles(n, links, false);
    if (n > 1) {
        const bool anyX = std::any_of(links.begin(), links.end(),
                                      [](const StageLink& l) { return l.used && l.match.x; });
        const bool anyY = std::any_of(links.begin(), links.end(),
                                      [](const StageLink& l) { return l.used && l.match.y; });
        if (!anyX || !anyY) {
            std::vector<int> all(static_cast<size_t>(n));
            std::iota(all.begin(), all.end(), 0);
            throw StitchError(
                QStringLiteral("no overlap could be matched%1: images %2 cannot be placed, their "
                               "overlaps are plain or repeating; place them by hand (method "
                               "Manual)")
                    .arg(anyX || anyY ? QString::fromLatin1(anyX ? " across y" : " across x")
                                      : QString())
                    .arg(tileList(all))
                    .toStdString());
        }
    }
    log(QStringLiteral("Solution transformation"));
    return out;
}

std::vector<cv::Point2d> layout_positions(int n, const std::vector<GridPair>& pairs,
                                          const std::vector<PairPrior>& priors) {
    std::vector<StageLink> ties;
    for (size_t k = 0; k < pairs.size() && k < priors.size(); ++k)
        if (pairs[k].i < n && pairs[k].j < n) {
            StageLink l;
            l.pair = pairs[k];
            l.prior = priors[k];
            ties.push_back(l);
        }
    std::vector<cv::Point2d> out;
    if (n < 1)
        return out;
    const std::vector<double> x = solveAxis(n, ties, true), y = solveAxis(n, ties, false);
    for (int t = 0; t < n; ++t)
        out.emplace_back(x[size_t(t)], y[size_t(t)]);
    return out;
}

cv::Size placed_size(const std::vector<cv::Matx33d>& transforms,
                     const std::vector<cv::Size>& sizes) {
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (size_t t = 0; t < transforms.size() && t < sizes.size(); ++t)
        for (const cv::Vec3d& c : {cv::Vec3d(0, 0, 1), cv::Vec3d(sizes[t].width, 0, 1),
                                   cv::Vec3d(0, sizes[t].height, 1),
                                   cv::Vec3d(sizes[t].width, sizes[t].height, 1)}) {
            const cv::Vec3d p = transforms[t] * c;
            x0 = std::min(x0, p[0] / p[2]);
            x1 = std::max(x1, p[0] / p[2]);
            y0 = std::min(y0, p[1] / p[2]);
            y1 = std::max(y1, p[1] / p[2]);
        }
    if (!(x1 >= x0 && y1 >= y0))
        return {0, 0};
    // As compute_global_canvas: each end truncated toward zero.
    return {static_cast<int>(std::trunc(x1)) - static_cast<int>(std::trunc(x0)),
            static_cast<int>(std::trunc(y1)) - static_cast<int>(std::trunc(y0))};
}

// ---------------------------------------------------------------------------
// The final check

void check_placement(const std::vector<cv::Matx33d>& transforms,
                     const std::vector<GridPair>& pairs, const std::vector<PairPrior>& priors,
                     const std::vector<cv::Size>& sizes, bool stage, std::vector<int>* bad) {
    const int n = static_cast<int>(transforms.size());
    std::vector<int> tiles;
    QStringList problems;
    auto name = [&](int t) {
        if (std::find(tiles.begin(), tiles.end(), t) == tiles.end())
            tiles.push_back(t);
    };
    // No tile shrunk, turned over or folded; on a stage, none turned.
    for (int t = 0; t < n; ++t) {
        const cv::Matx22d L(transforms[size_t(t)](0, 0), transforms[size_t(t)](0, 1),
                            transforms[size_t(t)](1, 0), transforms[size_t(t)](1, 1));
        cv::Mat w;
        cv::SVD::compute(cv::Mat(L), w, cv::SVD::NO_UV);
        const double big = w.at<double>(0), small = w.at<double>(1);
        const double limit = stage ? kStageMaxScale + 1e-6 : 0.2;
        const bool folded = cv::determinant(L) <= 0;
        if (folded || !(big <= 1 + limit) || !(small >= 1 / (1 + limit))) {
            name(t);
            problems << QStringLiteral("image %1 comes out %2")
                            .arg(t + 1)
                            .arg(folded ? QStringLiteral("folded") : QStringLiteral("shrunk or "
                                                                                    "stretched"));
        }
    }
    for (size_t k = 0; k < pairs.size() && k < priors.size(); ++k) {
        const GridPair& p = pairs[k];
        if (p.i >= n || p.j >= n)
            continue;
        const cv::Matx33d M = transforms[size_t(p.i)].inv() * transforms[size_t(p.j)];
        const PairPrior& prior = priors[k];
        // Where j's crop centre lands in i's crop, against the layout.
        const cv::Size sj = sizes[size_t(p.j)];
        const cv::Vec3d c(sj.width / 2.0, sj.height / 2.0, 1);
        const cv::Vec3d landed = M * c;
        const cv::Point2d off(landed[0] / landed[2] - c[0] - prior.expected.x,
                              landed[1] / landed[2] - c[1] - prior.expected.y);
        const double slack = 0.5;
        if (!(std::abs(off.x) <= prior.reach.x + slack && std::abs(off.y) <= prior.reach.y + slack)) {
            name(p.i);
            name(p.j);
            problems << QStringLiteral("images %1 and %2 lie %3 px from their layout places "
                                       "(the stage allows %4 x %5 px)")
                            .arg(p.i + 1)
                            .arg(p.j + 1)
                            .arg(std::hypot(off.x, off.y), 0, 'f', 0)
                            .arg(prior.reach.x, 0, 'f', 0)
                            .arg(prior.reach.y, 0, 'f', 0);
        }
    }
    if (bad)
        *bad = tiles;
    if (problems.isEmpty())
        return;
    const qsizetype shown = std::min<qsizetype>(problems.size(), 4);
    QString text = QStringLiteral("the placement disagrees with the layout: ") +
                   problems.mid(0, shown).join(QStringLiteral("; "));
    if (problems.size() > shown)
        text += QStringLiteral("; and %1 more").arg(problems.size() - shown);
    std::sort(tiles.begin(), tiles.end());
    text += QStringLiteral(" (images %1); nothing was stitched").arg(tileList(tiles));
    throw StitchError(text.toStdString());
}

} // namespace plyscope::stitch
