#include "LayerAlignment.h"

#include "layers/core/LargeWarp.h"
#include "layers/core/LayerLevels.h"
#include "layers/core/LayerMemory.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

namespace plyscope::align {

namespace {

// The correlation runs on whole levels up to about this many pixels; finer
// levels are only read within the patches.
constexpr double kCorrelationPixels = 0.35e6;
// Reduced levels are made down to this longer side (as the layer store does).
constexpr int kCoarsestSide = 512;
// Patches: a grid of cells, in each the place with the most structure.
constexpr int kCellsAcross = 8, kCellsDown = 6;
constexpr int kPatchSide = 192;
constexpr int kPatchMargin = 8; // read around a patch for the gradient filters
// A patch's own shift is searched for by correlation within this share of
// its side each way, then refined; the coarser steps leave far less.
constexpr double kPatchReach = 0.125;
// A patch agrees when its correlation reaches this and its place fits.
constexpr double kPatchCorrelation = 0.15;
constexpr double kAgreeingShare = 0.5;
constexpr int kAgreeingPlaces = 8;

using Matx33 = cv::Matx33d;

Matx33 h(const cv::Matx23d& m) {
    return {m(0, 0), m(0, 1), m(0, 2), m(1, 0), m(1, 1), m(1, 2), 0, 0, 1};
}
cv::Matx23d a(const Matx33& m) {
    return {m(0, 0), m(0, 1), m(0, 2), m(1, 0), m(1, 1), m(1, 2)};
}
cv::Point2d apply(const cv::Matx23d& m, cv::Point2d p) {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2), m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2)};
}
cv::Matx23d inverse(const cv::Matx23d& m) {
    return a(h(m).inv());
}

// Full-resolution pixel -> pixel of the level reduced `f` times (pixel
// centres: a level pixel averages an f x f block).
Matx33 toLevel(double f) {
    const double c = 0.5 / f - 0.5;
    return {1 / f, 0, c, 0, 1 / f, c, 0, 0, 1};
}

struct Pyramid {
    std::vector<cv::Mat> level; // [0] the image, [k] reduced 2^k times
    std::shared_ptr<const Levels> kept;
};

Pyramid pyramidOf(const cv::Mat& image) {
    Pyramid p;
    p.level.push_back(image);
    p.kept = levels_of(image);
    if (p.kept)
        p.level.insert(p.level.end(), p.kept->begin(), p.kept->end());
    // Small images have no kept levels; the last kept one may still be large.
    while (std::max(p.level.back().cols, p.level.back().rows) > kCoarsestSide &&
           std::min(p.level.back().cols, p.level.back().rows) >= 64) {
        const cv::Mat& last = p.level.back();
        const cv::Mat even = last(cv::Rect(0, 0, last.cols / 2 * 2, last.rows / 2 * 2));
        cv::Mat half;
        cv::resize(even, half, cv::Size(last.cols / 2, last.rows / 2), 0, 0, cv::INTER_AREA);
        p.level.push_back(half);
    }
    return p;
}

cv::Mat grey(const cv::Mat& image) {
    cv::Mat g;
    if (image.channels() == 3)
        cv::cvtColor(image, g, cv::COLOR_BGR2GRAY);
    else if (image.channels() == 4)
        cv::cvtColor(image, g, cv::COLOR_BGRA2GRAY);
    else
        g = image;
    cv::Mat f;
    g.convertTo(f, CV_32F);
    return f;
}

// Gradient magnitude after a little smoothing: edges whichever way their
// contrast runs, without the grain of a textured ground.
cv::Mat gradient(const cv::Mat& image) {
    cv::Mat g = grey(image), dx, dy, mag;
    cv::GaussianBlur(g, g, cv::Size(), 1.0);
    cv::Sobel(g, dx, CV_32F, 1, 0, 3);
    cv::Sobel(g, dy, CV_32F, 0, 1, 3);
    cv::magnitude(dx, dy, mag);
    return mag;
}

int eccMotion(Motion m) {
    return m == Motion::Translation ? cv::MOTION_TRANSLATION : cv::MOTION_AFFINE;
}

// Runs the correlation from `w` (reference level -> target level);
// answers its correlation, or a negative value when it did not converge.
double correlate(const cv::Mat& ref, const cv::Mat& target, cv::Matx23d& w, int motion,
                 int iterations, double eps = 1e-5) {
    cv::Mat warp;
    cv::Mat(w).convertTo(warp, CV_32F);
    try {
        const double rho = cv::findTransformECC(
            ref, target, warp, motion,
            cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, iterations, eps),
            cv::noArray(), 5);
        cv::Mat back;
        warp.convertTo(back, CV_64F);
        w = cv::Matx23d(back);
        return std::isfinite(rho) ? rho : -1;
    } catch (const cv::Exception&) {
        return -1;
    }
}

// Pearson correlation of `a` with `b` moved by `t` (b(x + t) against a(x)),
// over the part of `a` that any such move within kDistinctStep keeps covered.
constexpr double kDistinctStep = 3.0;
double correlationAt(const cv::Mat& a, const cv::Mat& b, cv::Point2d t) {
    cv::Mat moved;
    cv::warpAffine(b, moved, cv::Matx23d(1, 0, t.x, 0, 1, t.y), b.size(),
                   cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    const int m =
        static_cast<int>(std::ceil(kDistinctStep + std::max(std::abs(t.x), std::abs(t.y))));
    const cv::Rect inner(m, m, a.cols - 2 * m, a.rows - 2 * m);
    cv::Mat x = a(inner) - cv::mean(a(inner))[0];
    cv::Mat y = moved(inner) - cv::mean(moved(inner))[0];
    const double d = std::sqrt(x.dot(x) * y.dot(y));
    return d > 0 ? x.dot(y) / d : 0;
}

// Whether the correlation of a patch peaks at `t` both ways: wires on one
// track pitch match anywhere along their length, and say nothing there.
bool distinct(const cv::Mat& a, const cv::Mat& b, cv::Point2d t) {
    const double peak = correlationAt(a, b, t);
    for (cv::Point2d step : {cv::Point2d(kDistinctStep, 0), cv::Point2d(0, kDistinctStep)}) {
        const double beside =
            std::max(correlationAt(a, b, t + step), correlationAt(a, b, t - step));
        if (peak - beside < 0.06 * peak)
            return false;
    }
    return true;
}

struct Cancelled {};

class Aligner {
public:
    Aligner(const cv::Mat& ref, const cv::Mat& target, const Request& request, const Hooks& hooks)
        : request(request), hooks(hooks), refs(pyramidOf(ref)), targets(pyramidOf(target)) {
        area = request.targetArea.empty()
                   ? cv::Rect(0, 0, target.cols, target.rows)
                   : request.targetArea & cv::Rect(0, 0, target.cols, target.rows);
        const cv::Matx22d A(request.start(0, 0), request.start(0, 1), request.start(1, 0),
                            request.start(1, 1));
        startScale = std::sqrt(std::abs(cv::determinant(A)));
    }

    Alignment run();

    struct Place {
        cv::Point2d ref, target; // full-resolution pixels
    };

private:
    void poll(double share) const {
        if (hooks.cancelled && hooks.cancelled())
            throw Cancelled{};
        if (hooks.progress)
            hooks.progress(std::clamp(share, 0.0, 1.0));
    }
    // The target level that matches reference level k in scale.
    int targetLevel(int k) const {
        const int d = static_cast<int>(std::lround(-std::log2(std::max(startScale, 1e-6))));
        return std::clamp(k + d, 0, static_cast<int>(targets.level.size()) - 1);
    }
    double factor(int k) const { return std::ldexp(1.0, k); }
    // W (reference -> target, full resolution) at reference level k and its target level.
    cv::Matx23d atLevel(const cv::Matx23d& w, int k) const {
        return a(toLevel(factor(targetLevel(k))) * h(w) * toLevel(factor(k)).inv());
    }
    cv::Matx23d fromLevel(const cv::Matx23d& wl, int k) const {
        return a(toLevel(factor(targetLevel(k))).inv() * h(wl) * toLevel(factor(k)));
    }
    cv::Rect areaAt(int kt) const {
        const double f = factor(kt);
        const cv::Point tl(static_cast<int>(std::ceil(area.x / f)),
                           static_cast<int>(std::ceil(area.y / f)));
        const cv::Point br(static_cast<int>(std::floor(area.br().x / f)),
                           static_cast<int>(std::floor(area.br().y / f)));
        return cv::Rect(tl, br) & cv::Rect(0, 0, targets.level[kt].cols, targets.level[kt].rows);
    }
    // The gradient of target level kt, nothing outside its picture (nor
    // on the edge of it, where the filters reach over).
    cv::Mat targetGradient(int kt) const {
        cv::Mat g = gradient(targets.level[kt]);
        cv::Rect inside = areaAt(kt);
        inside.x += 3;
        inside.y += 3;
        inside.width -= 6;
        inside.height -= 6;
        if (inside == cv::Rect(3, 3, g.cols - 6, g.rows - 6))
            return g; // the whole level: its own edges are no edges
        cv::Mat kept = cv::Mat::zeros(g.size(), g.type());
        if (inside.width > 0 && inside.height > 0)
            g(inside).copyTo(kept(inside));
        return kept;
    }

    bool coarse(cv::Matx23d& w);
    // Structure both layers have at the working level, as they lie by `w`.
    void keepWorking(const cv::Mat& gr, const cv::Mat& gt, const cv::Matx23d& w) {
        cv::Mat laid;
        cv::warpAffine(gt, laid, atLevel(w, working), gr.size(),
                       cv::INTER_LINEAR | cv::WARP_INVERSE_MAP);
        cv::sqrt(gr.mul(laid), common);
    }
    std::vector<cv::Point2d> choosePlaces(int k) const;
    std::vector<Place> measure(const cv::Matx23d& w, int k, const std::vector<cv::Point2d>& at,
                               int& checked, double share0, double share1) const;

    const Request& request;
    const Hooks& hooks;
    Pyramid refs, targets;
    cv::Rect area;
    double startScale = 1;
    int working = 0; // the finest level the correlation runs on whole
    cv::Mat common;
};

// Whole-level correlation from the coarsest level to the working one;
// whether it converged at the coarsest (else `w` stays the start).
bool Aligner::coarse(cv::Matx23d& w) {
    const int coarsest = static_cast<int>(refs.level.size()) - 1;
    bool converged = false;
    working = coarsest;
    while (working > 0 && refs.level[working - 1].total() <= kCorrelationPixels)
        --working;
    const int motion = eccMotion(request.motion);

    // At the coarsest level: from the start, and from the start moved by the
    // phase correlation of the two gradients (for layers that are further
    // off than the correlation reaches); the better one goes on.
    {
        const cv::Mat gr = gradient(refs.level[coarsest]);
        const int kt = targetLevel(coarsest);
        const cv::Mat gt = targetGradient(kt);
        const cv::Matx23d w0 = atLevel(w, coarsest);
        std::vector<cv::Matx23d> tries{w0};
        cv::Mat laid, window;
        cv::warpAffine(gt, laid, w0, gr.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP);
        cv::createHanningWindow(window, gr.size(), CV_32F);
        // (It weighs its inputs by the window in place: a copy of the reference.)
        const cv::Point2d d = cv::phaseCorrelate(gr.clone(), laid, window);
        if (std::isfinite(d.x) && std::isfinite(d.y))
            tries.push_back(a(h(w0) * Matx33(1, 0, d.x, 0, 1, d.y, 0, 0, 1)));
        double best = -1;
        for (cv::Matx23d t : tries) {
            poll(0.05);
            double rho = correlate(gr, gt, t, cv::MOTION_TRANSLATION, 100);
            if (rho < 0)
                continue;
            if (motion != cv::MOTION_TRANSLATION)
                rho = correlate(gr, gt, t, motion, 100);
            if (rho > best) {
                best = rho;
                w = restrict_to(fromLevel(t, coarsest), request.motion);
            }
        }
        // No correlation at all (a level too coarse for the layers'
        // structure): the start goes on, and the patches decide.
        converged = best >= 0;
        if (working == coarsest)
            keepWorking(gr, gt, w);
    }
    for (int k = coarsest - 1; k >= working; --k) {
        poll(0.1 + 0.3 * (coarsest - k) / std::max(1, coarsest - working));
        const cv::Mat gr = gradient(refs.level[k]);
        const int kt = targetLevel(k);
        cv::Matx23d t = atLevel(w, k);
        const cv::Mat gt = targetGradient(kt);
        if (correlate(gr, gt, t, motion, 60) >= 0)
            w = restrict_to(fromLevel(t, k), request.motion);
        if (k == working)
            keepWorking(gr, gt, w);
    }
    return converged;
}

// Full-resolution reference pixels of the patch centres: in every cell of
// the grid the place of most structure, if it has any to speak of.
std::vector<cv::Point2d> Aligner::choosePlaces(int k) const {
    const cv::Mat& g = common;
    const int side = std::max(8, static_cast<int>(std::lround(kPatchSide / factor(k))));
    cv::Mat energy;
    cv::boxFilter(g, energy, CV_32F, cv::Size(side, side));
    const int half = side / 2 + 1;
    struct Best {
        float value;
        cv::Point at;
    };
    std::vector<Best> best;
    for (int cy = 0; cy < kCellsDown; ++cy)
        for (int cx = 0; cx < kCellsAcross; ++cx) {
            const int x0 = std::max(half, g.cols * cx / kCellsAcross);
            const int x1 = std::min(g.cols - half, g.cols * (cx + 1) / kCellsAcross);
            const int y0 = std::max(half, g.rows * cy / kCellsDown);
            const int y1 = std::min(g.rows - half, g.rows * (cy + 1) / kCellsDown);
            if (x1 <= x0 || y1 <= y0)
                continue;
            double value = 0;
            cv::Point at;
            cv::minMaxLoc(energy(cv::Rect(x0, y0, x1 - x0, y1 - y0)), nullptr, &value, nullptr,
                          &at);
            best.push_back({static_cast<float>(value), at + cv::Point(x0, y0)});
        }
    float top = 0;
    for (const Best& b : best)
        top = std::max(top, b.value);
    std::vector<cv::Point2d> places;
    const Matx33 back = toLevel(factor(k)).inv();
    for (const Best& b : best)
        if (b.value > 0.2f * top && top > 0) {
            const cv::Vec3d p = back * cv::Vec3d(b.at.x, b.at.y, 1);
            places.emplace_back(p[0], p[1]);
        }
    return places;
}

// Each patch's own shift at reference level k, as pairs of places.
std::vector<Aligner::Place> Aligner::measure(const cv::Matx23d& w, int k,
                                             const std::vector<cv::Point2d>& at, int& checked,
                                             double share0, double share1) const {
    const cv::Mat& refImage = refs.level[k];
    const int kt = targetLevel(k);
    const cv::Mat& targetImage = targets.level[kt];
    const cv::Matx23d wl = atLevel(w, k);
    const Matx33 in = toLevel(factor(k));
    const Matx33 outOf = toLevel(factor(kt)).inv();
    cv::Rect inside = areaAt(kt);
    inside.x += 2;
    inside.y += 2;
    inside.width -= 4;
    inside.height -= 4;
    const int side = std::min(kPatchSide, std::min(refImage.cols, refImage.rows) / 3);
    const int full = side + 2 * kPatchMargin;
    const cv::Rect inner(kPatchMargin, kPatchMargin, side, side);
    const int search = static_cast<int>(kPatchReach * side);
    std::vector<Place> places;
    checked = 0;
    for (size_t i = 0; i < at.size(); ++i) {
        poll(share0 + (share1 - share0) * static_cast<double>(i) / at.size());
        const cv::Vec3d c = in * cv::Vec3d(at[i].x, at[i].y, 1);
        const cv::Rect r(static_cast<int>(std::lround(c[0])) - full / 2,
                         static_cast<int>(std::lround(c[1])) - full / 2, full, full);
        if ((r & cv::Rect(0, 0, refImage.cols, refImage.rows)) != r)
            continue;
        // Patch pixel -> target level pixel; the patch must lie in the picture.
        const cv::Matx23d onto = a(h(wl) * Matx33(1, 0, r.x, 0, 1, r.y, 0, 0, 1));
        std::vector<cv::Point2f> corners;
        for (cv::Point2d p : {cv::Point2d(0, 0), cv::Point2d(full, 0), cv::Point2d(0, full),
                              cv::Point2d(full, full)})
            corners.push_back(cv::Point2f(apply(onto, p)));
        const cv::Rect reach = cv::boundingRect(corners) + cv::Size(2, 2) - cv::Point(1, 1);
        if ((reach & inside) != reach)
            continue;
        cv::Mat laid;
        cv::warpAffine(
            targetImage(reach), laid, a(Matx33(1, 0, -reach.x, 0, 1, -reach.y, 0, 0, 1) * h(onto)),
            cv::Size(full, full), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
        const cv::Mat gr = gradient(refImage(r))(inner).clone();
        const cv::Mat gt = gradient(laid)(inner).clone();
        // A flat patch in either layer (a pad field, an empty area) says nothing.
        cv::Scalar meanR, sdR, meanT, sdT;
        cv::meanStdDev(gr, meanR, sdR);
        cv::meanStdDev(gt, meanT, sdT);
        if (sdR[0] < 1.0 || sdT[0] < 1.0)
            continue;
        ++checked;
        // The middle of the reference patch searched for over the target's.
        cv::Mat scores;
        cv::matchTemplate(gt, gr(cv::Rect(search, search, side - 2 * search, side - 2 * search)),
                          scores, cv::TM_CCOEFF_NORMED);
        cv::Point best;
        cv::minMaxLoc(scores, nullptr, nullptr, nullptr, &best);
        cv::Matx23d shift(1, 0, best.x - search, 0, 1, best.y - search);
        const double rho = correlate(gr, gt, shift, cv::MOTION_TRANSLATION, 30, 1e-3);
        const cv::Point2d t(shift(0, 2), shift(1, 2));
        if (rho < kPatchCorrelation || std::max(std::abs(t.x), std::abs(t.y)) > search ||
            !distinct(gr, gt, t))
            continue;
        const cv::Vec3d q = outOf * cv::Vec3d(apply(wl, cv::Point2d(c[0], c[1]) + t).x,
                                              apply(wl, cv::Point2d(c[0], c[1]) + t).y, 1);
        places.push_back({at[i], cv::Point2d(q[0], q[1])});
    }
    return places;
}

struct Consensus {
    cv::Matx23d fit;
    int agreeing = 0;
    double residual = 0; // RMS, of the agreeing places
};

// The transform most places agree on, from `m` on: places further from the
// fit than three robust spreads are left out, the spread taken within half
// a pixel and one and a half of the level (reduced `f` times) measured on.
Consensus consensus(const std::vector<Aligner::Place>& places, const cv::Matx23d& m, Motion motion,
                    double f) {
    Consensus out{m};
    std::vector<bool> in(places.size(), true);
    std::vector<double> res(places.size());
    double tolerance = 1.5 * f;
    // From whichever start more places agree with: `m`, or a sample
    // consensus of the places themselves (the coarser steps may be off by
    // more than the tolerance, and then all places agree on where instead).
    const auto agreeing = [&](const cv::Matx23d& fit) {
        int n = 0;
        for (const auto& p : places) {
            const cv::Point2d d = apply(fit, p.target) - p.ref;
            n += std::hypot(d.x, d.y) <= tolerance ? 1 : 0;
        }
        return n;
    };
    if (places.size() >= 3) {
        std::vector<cv::Point2f> from, to;
        for (const auto& p : places) {
            from.emplace_back(p.target);
            to.emplace_back(p.ref);
        }
        cv::Mat sampled;
        if (motion == Motion::Affine)
            sampled = cv::estimateAffine2D(from, to, cv::noArray(), cv::RANSAC, tolerance);
        else
            sampled = cv::estimateAffinePartial2D(from, to, cv::noArray(), cv::RANSAC, tolerance);
        if (!sampled.empty()) {
            const cv::Matx23d guess = restrict_to(cv::Matx23d(sampled), motion);
            if (agreeing(guess) > agreeing(out.fit))
                out.fit = guess;
        }
    }
    for (int round = 0; round < 10; ++round) {
        for (size_t i = 0; i < places.size(); ++i) {
            const cv::Point2d d = apply(out.fit, places[i].target) - places[i].ref;
            res[i] = std::hypot(d.x, d.y);
        }
        std::vector<double> kept;
        for (size_t i = 0; i < res.size(); ++i)
            if (in[i])
                kept.push_back(res[i]);
        if (kept.empty())
            break;
        std::nth_element(kept.begin(), kept.begin() + kept.size() / 2, kept.end());
        tolerance = std::clamp(3 * 1.4826 * kept[kept.size() / 2], 0.5 * f, 1.5 * f);
        std::vector<bool> next(places.size());
        std::vector<cv::Point2d> from, to;
        for (size_t i = 0; i < places.size(); ++i) {
            next[i] = res[i] <= tolerance;
            if (next[i]) {
                from.push_back(places[i].target);
                to.push_back(places[i].ref);
            }
        }
        cv::Matx23d refit;
        if (!fit_transform(from, to, motion, refit))
            break;
        const bool settled = next == in && round > 0;
        in = next;
        out.fit = refit;
        if (settled)
            break;
    }
    double sum = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        const cv::Point2d d = apply(out.fit, places[i].target) - places[i].ref;
        const double r = std::hypot(d.x, d.y);
        if (r <= tolerance) {
            ++out.agreeing;
            sum += r * r;
        }
    }
    out.residual = out.agreeing > 0 ? std::sqrt(sum / out.agreeing) : 0;
    return out;
}

Alignment Aligner::run() {
    Alignment out;
    out.transform = request.start;
    if (refs.level[0].empty() || targets.level[0].empty() || area.empty())
        return out;
    cv::Matx23d w = inverse(restrict_to(request.start, request.motion)); // reference -> target
    const bool converged = coarse(w);

    const std::vector<cv::Point2d> at = choosePlaces(working);
    // Patch steps every other level from two below the working one, and
    // twice at full resolution (the first one moves, the second one checks).
    std::vector<int> steps;
    for (int k = working - 2; k > 0; k -= 2)
        steps.push_back(k);
    steps.push_back(0);
    steps.push_back(0);
    cv::Matx23d m = inverse(w); // target -> reference
    for (size_t s = 0; s < steps.size(); ++s) {
        const int k = steps[s];
        const double share0 = 0.4 + 0.6 * s / steps.size();
        int checked = 0;
        const std::vector<Place> places =
            measure(w, k, at, checked, share0, share0 + 0.6 / steps.size());
        const Consensus agreed = consensus(places, m, request.motion, factor(k));
        const int agreeing = agreed.agreeing;
        out.checked = checked;
        out.agreeing = agreeing;
        out.confidence = checked > 0 ? static_cast<double>(agreeing) / checked : 0;
        out.residual = agreed.residual;
        if (agreeing < kAgreeingPlaces || out.confidence < kAgreeingShare) {
            // A coarser level may be too coarse for the structure: the
            // finer ones go on from what there is; full resolution decides.
            if (k > 0)
                continue;
            out.status = converged ? Alignment::NothingInCommon : Alignment::NotConverged;
            return out;
        }
        m = agreed.fit;
        w = inverse(m);
    }
    poll(1.0);
    out.status = Alignment::Aligned;
    out.transform = m;
    return out;
}

} // namespace

cv::Mat aligned_image(const cv::Mat& image, const cv::Matx23d& m, cv::Size size) {
    cv::Mat out;
    out.allocator = layer_allocator(); // it becomes a layer
    warp_affine(image, out, m, size, cv::INTER_CUBIC, cv::Scalar::all(0));
    return out;
}

cv::Matx23d restrict_to(const cv::Matx23d& m, Motion motion) {
    switch (motion) {
    case Motion::Translation:
        return {1, 0, m(0, 2), 0, 1, m(1, 2)};
    case Motion::Similarity: {
        const double c = (m(0, 0) + m(1, 1)) / 2, s = (m(1, 0) - m(0, 1)) / 2;
        return {c, -s, m(0, 2), s, c, m(1, 2)};
    }
    case Motion::Affine:
        break;
    }
    return m;
}

bool fit_transform(const std::vector<cv::Point2d>& from, const std::vector<cv::Point2d>& to,
                   Motion motion, cv::Matx23d& out) {
    const size_t n = std::min(from.size(), to.size());
    if (n == 0)
        return false;
    // About the centroids, for a well-conditioned solve.
    cv::Point2d cf(0, 0), ct(0, 0);
    for (size_t i = 0; i < n; ++i) {
        cf += from[i];
        ct += to[i];
    }
    cf *= 1.0 / n;
    ct *= 1.0 / n;
    cv::Matx22d A(1, 0, 0, 1);
    if (motion == Motion::Similarity) {
        double sxx = 0, dot = 0, cross = 0;
        for (size_t i = 0; i < n; ++i) {
            const cv::Point2d p = from[i] - cf, q = to[i] - ct;
            sxx += p.dot(p);
            dot += p.dot(q);
            cross += p.x * q.y - p.y * q.x;
        }
        if (sxx < 1e-9)
            return false;
        A = cv::Matx22d(dot / sxx, -cross / sxx, cross / sxx, dot / sxx);
    } else if (motion == Motion::Affine) {
        cv::Matx22d pp(0, 0, 0, 0), qp(0, 0, 0, 0);
        for (size_t i = 0; i < n; ++i) {
            const cv::Point2d p = from[i] - cf, q = to[i] - ct;
            pp += cv::Matx22d(p.x * p.x, p.x * p.y, p.y * p.x, p.y * p.y);
            qp += cv::Matx22d(q.x * p.x, q.x * p.y, q.y * p.x, q.y * p.y);
        }
        // Collinear (or too few) places do not fix an affine map.
        if (std::abs(cv::determinant(pp)) < 1e-9 * std::max(1.0, pp(0, 0) * pp(1, 1)))
            return false;
        A = qp * pp.inv();
    }
    const cv::Point2d t =
        ct - cv::Point2d(A(0, 0) * cf.x + A(0, 1) * cf.y, A(1, 0) * cf.x + A(1, 1) * cf.y);
    out = cv::Matx23d(A(0, 0), A(0, 1), t.x, A(1, 0), A(1, 1), t.y);
    return true;
}

Alignment align_layers(const cv::Mat& ref, const cv::Mat& target, const Request& request,
                       const Hooks& hooks) {
    try {
        Aligner aligner(ref, target, request, hooks);
        return aligner.run();
    } catch (const Cancelled&) {
        Alignment out;
        out.status = Alignment::Cancelled;
        out.transform = request.start;
        return out;
    }
}

} // namespace plyscope::align
