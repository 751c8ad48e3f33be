#pragma once
// Layers of a synthetic die with known geometry, for the alignment tests and
// bench_align. A die is a set of vias on a pitch, horizontal wires of an
// upper metal, vertical wires of a lower one, and a seal ring around it.
// Its layers look different as real ones do: the metal layer shows the
// upper wires and the vias bright on a dark ground; the via layer shows the
// same vias dark on a textured ground with the lower wires instead. A
// layer is drawn with die point p at pixel T(p), edges anti-aliased at
// sub-pixel precision, then blurred and given noise. Drawn in bands of
// rows, so a layer of tens of thousands of pixels needs no copy of itself.
#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace plyscope::align::testing {

struct DieSpec {
    cv::Size size{1200, 900};
    int pitch = 24;
    bool sealRing = true;
    unsigned seed = 1;
};

struct Die {
    cv::Size size;
    int pitch = 24;
    std::vector<cv::Point2d> vias; // centres, die pixels
    std::vector<cv::Rect2d> upper, lower;
    std::vector<cv::Rect2d> ring; // the four sides of the seal ring
};

inline Die make_die(const DieSpec& s) {
    Die d;
    d.size = s.size;
    d.pitch = s.pitch;
    cv::RNG rng(s.seed);
    const int p = s.pitch;
    const double w = 0.4 * p;
    const int margin = 3 * p;
    for (int y = margin + p / 2; y < s.size.height - margin; y += p)
        for (int x = margin + rng.uniform(0, 4 * p); x < s.size.width - margin;) {
            const int len = std::min(rng.uniform(2 * p, 14 * p), s.size.width - margin - x);
            if (rng.uniform(0, 3) > 0)
                d.upper.emplace_back(x, y - w / 2, len, w);
            x += len + rng.uniform(p, 5 * p);
        }
    for (int x = margin + p / 2; x < s.size.width - margin; x += p)
        for (int y = margin + rng.uniform(0, 4 * p); y < s.size.height - margin;) {
            const int len = std::min(rng.uniform(2 * p, 10 * p), s.size.height - margin - y);
            if (rng.uniform(0, 3) == 0)
                d.lower.emplace_back(x - w / 2, y, w, len);
            y += len + rng.uniform(p, 8 * p);
        }
    for (int y = margin + p / 2; y < s.size.height - margin; y += p)
        for (int x = margin + p / 2; x < s.size.width - margin; x += p)
            if (rng.uniform(0, 7) == 0)
                d.vias.emplace_back(x, y);
    if (s.sealRing) {
        const double r = 1.5 * p, t = 0.6 * p;
        const double W = s.size.width, H = s.size.height;
        d.ring = {{r, r, W - 2 * r, t},
                  {r, H - r - t, W - 2 * r, t},
                  {r, r, t, H - 2 * r},
                  {W - r - t, r, t, H - 2 * r}};
    }
    return d;
}

enum class Look { Metal, Vias };

struct Shot {
    cv::Matx23d T = cv::Matx23d(1, 0, 0, 0, 1, 0); // die pixel -> image pixel
    cv::Size size;                                 // empty: the die's size
    double blur = 1.0;                             // optics, sigma in pixels
    double noise = 4.0;                            // grey levels
    unsigned seed = 7;
};

namespace detail {

struct Shape {
    std::vector<cv::Point2d> corners; // image pixels
    cv::Scalar colour;
    double top, bottom;
};

inline Shape quad(const cv::Matx23d& T, const cv::Rect2d& r, cv::Scalar colour) {
    Shape s{{}, colour, 1e300, -1e300};
    for (cv::Point2d p : {r.tl(), cv::Point2d(r.br().x, r.y), r.br(), cv::Point2d(r.x, r.br().y)}) {
        const cv::Point2d q(T(0, 0) * p.x + T(0, 1) * p.y + T(0, 2),
                            T(1, 0) * p.x + T(1, 1) * p.y + T(1, 2));
        s.corners.push_back(q);
        s.top = std::min(s.top, q.y);
        s.bottom = std::max(s.bottom, q.y);
    }
    return s;
}

} // namespace detail

// The layer `look` of `die` as `shot` sees it, 8-bit BGR, in memory from
// `allocator` (null: the heap).
inline cv::Mat render(const Die& die, Look look, const Shot& shot,
                      cv::MatAllocator* allocator = nullptr) {
    const cv::Size size = shot.size.empty() ? die.size : shot.size;
    cv::Mat out;
    out.allocator = allocator;
    out.create(size, CV_8UC3);
    const bool metal = look == Look::Metal;
    const double p = die.pitch;
    std::vector<detail::Shape> shapes;
    const cv::Scalar wire = metal ? cv::Scalar(170, 176, 182) : cv::Scalar(92, 98, 108);
    for (const cv::Rect2d& r : metal ? die.upper : die.lower)
        shapes.push_back(detail::quad(shot.T, r, wire));
    const double via = (metal ? 0.5 : 0.4) * p;
    for (cv::Point2d v : die.vias)
        shapes.push_back(detail::quad(shot.T, cv::Rect2d(v.x - via / 2, v.y - via / 2, via, via),
                                      metal ? cv::Scalar(226, 228, 232) : cv::Scalar(34, 36, 40)));
    for (const cv::Rect2d& r : die.ring)
        shapes.push_back(
            detail::quad(shot.T, r, metal ? cv::Scalar(200, 205, 210) : cv::Scalar(58, 60, 62)));
    std::sort(shapes.begin(), shapes.end(),
              [](const detail::Shape& a, const detail::Shape& b) { return a.top < b.top; });

    // The via layer's ground: a coarse random grid, smoothly interpolated.
    constexpr int kGrain = 6;
    cv::Mat grain;
    if (!metal) {
        grain.create(size.height / kGrain + 4, size.width / kGrain + 4, CV_32F);
        cv::RNG(shot.seed * 7919u + 1).fill(grain, cv::RNG::UNIFORM, -18.0, 18.0);
    }

    constexpr int kBand = 1024;
    const int reach = static_cast<int>(std::ceil(3 * shot.blur)) + 2;
    cv::Mat noise(kBand + 2 * reach + 64, std::min(size.width, 1024), CV_32FC3);
    cv::RNG(shot.seed * 104729u + 1)
        .fill(noise, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(shot.noise));
    cv::RNG place(shot.seed * 31u + 3);
    const cv::Scalar ground = metal ? cv::Scalar(58, 56, 54) : cv::Scalar(138, 134, 126);
    size_t first = 0;
    for (int y0 = 0; y0 < size.height; y0 += kBand) {
        const int y1 = std::min(size.height, y0 + kBand);
        const int from = std::max(0, y0 - reach), to = std::min(size.height, y1 + reach);
        // Shapes drawn anti-aliased (which needs 8-bit) over a flat ground;
        // the grain shows only where they leave the ground uncovered.
        cv::Mat drawn(to - from, size.width, CV_8UC3, ground);
        cv::Mat cover = cv::Mat::zeros(drawn.size(), CV_8U);
        while (first < shapes.size() && shapes[first].bottom < from - p)
            ++first;
        for (size_t i = first; i < shapes.size() && shapes[i].top <= to; ++i) {
            if (shapes[i].bottom < from)
                continue;
            std::vector<cv::Point> pts;
            for (cv::Point2d c : shapes[i].corners)
                pts.emplace_back(cvRound(c.x * 16), cvRound((c.y - from) * 16));
            cv::fillConvexPoly(drawn, pts, shapes[i].colour, cv::LINE_AA, 4);
            cv::fillConvexPoly(cover, pts, cv::Scalar(255), cv::LINE_AA, 4);
        }
        cv::Mat band;
        drawn.convertTo(band, CV_32FC3);
        if (!metal) {
            const int g0 = from / kGrain, g1 = to / kGrain + 3;
            cv::Mat smooth;
            cv::resize(grain.rowRange(g0, std::min(g1, grain.rows)), smooth, cv::Size(), kGrain,
                       kGrain, cv::INTER_CUBIC);
            cv::Mat open;
            cover.convertTo(open, CV_32F, -1.0 / 255, 1.0);
            const cv::Mat rows =
                smooth(cv::Rect(0, from - g0 * kGrain, size.width, to - from)).mul(open);
            cv::Mat three;
            cv::merge(std::vector<cv::Mat>{rows, rows, rows}, three);
            band += three;
        }
        if (shot.blur > 0)
            cv::GaussianBlur(band, band, cv::Size(), shot.blur);
        // Noise from a tile laid at a random height in every band: drawing
        // it afresh for every pixel of a layer of tens of thousands of
        // pixels would take minutes.
        const int oy = place.uniform(0, noise.rows - band.rows + 1);
        for (int x = 0; x < band.cols; x += noise.cols) {
            const int w = std::min(noise.cols, band.cols - x);
            band(cv::Rect(x, 0, w, band.rows)) += noise(cv::Rect(0, oy, w, band.rows));
        }
        band.rowRange(y0 - from, y1 - from).convertTo(out.rowRange(y0, y1), CV_8UC3);
    }
    return out;
}

// The transform that turns by `degrees` (counter-clockwise on screen as
// image y runs down: the image library's sense) and scales by `scale`
// about `centre`, then shifts by `shift`.
inline cv::Matx23d moved(cv::Point2d centre, double degrees, double scale, cv::Point2d shift) {
    const cv::Mat R = cv::getRotationMatrix2D(cv::Point2f(centre), degrees, scale);
    cv::Matx23d m(R);
    m(0, 2) += shift.x;
    m(1, 2) += shift.y;
    return m;
}

// How far `found` (target pixel -> die pixel) lays the vias of a layer shot
// with `T` from where they are: RMS and largest distance over the vias that
// lie `margin` pixels inside both the die and the target of `targetSize`.
struct ViaError {
    double rms = 0, worst = 0;
    int vias = 0;
};
inline ViaError via_error(const Die& die, const cv::Matx23d& T, const cv::Matx23d& found,
                          cv::Size targetSize, double margin = 10) {
    const auto at = [](const cv::Matx23d& m, cv::Point2d p) {
        return cv::Point2d(m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2),
                           m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2));
    };
    const cv::Rect2d inDie(margin, margin, die.size.width - 2 * margin,
                           die.size.height - 2 * margin);
    const cv::Rect2d inTarget(margin, margin, targetSize.width - 2 * margin,
                              targetSize.height - 2 * margin);
    ViaError e;
    double sum = 0;
    for (cv::Point2d v : die.vias) {
        const cv::Point2d shot = at(T, v);
        if (!inDie.contains(v) || !inTarget.contains(shot))
            continue;
        const cv::Point2d d = at(found, shot) - v;
        sum += d.dot(d);
        e.worst = std::max(e.worst, std::sqrt(d.dot(d)));
        ++e.vias;
    }
    e.rms = e.vias ? std::sqrt(sum / e.vias) : 0;
    return e;
}

} // namespace plyscope::align::testing
