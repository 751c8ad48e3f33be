#include "EdgeWidth.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace {

// The peak of |slope| among indexes [from, to) of `slope`, its position
// between samples from a Gaussian (or, where a sample is not positive, a
// parabola) through the three samples around it. Nothing at the window's
// edge: the true peak may lie beyond it.
std::optional<double> peakOf(const std::vector<double>& slope, int from, int to) {
    from = std::max(from, 1);
    to = std::min(to, int(slope.size()) - 1);
    if (to - from < 3)
        return std::nullopt;
    int best = from;
    for (int i = from; i < to; ++i)
        if (std::abs(slope[size_t(i)]) > std::abs(slope[size_t(best)]))
            best = i;
    if (best == from || best == to - 1)
        return std::nullopt;
    const double l = std::abs(slope[size_t(best - 1)]);
    const double c = std::abs(slope[size_t(best)]);
    const double r = std::abs(slope[size_t(best + 1)]);
    double offset = 0;
    if (l > 0 && c > 0 && r > 0) {
        const double ll = std::log(l), lc = std::log(c), lr = std::log(r);
        const double den = ll - 2 * lc + lr;
        offset = den < 0 ? 0.5 * (ll - lr) / den : 0;
    } else {
        const double den = l - 2 * c + r;
        offset = den < 0 ? 0.5 * (l - r) / den : 0;
    }
    return best + std::clamp(offset, -0.5, 0.5);
}

// The least slope of an edge, in grey levels per pixel: below it, 8-bit
// steps of a flat layer.
constexpr double kLeastSlope = 3;

std::vector<double> slopeOf(const float* profile, int n) {
    std::vector<double> slope(size_t(n), 0.0);
    for (int i = 1; i + 1 < n; ++i)
        slope[size_t(i)] = 0.5 * (double(profile[i + 1]) - double(profile[i - 1]));
    return slope;
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    const auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

} // namespace

std::optional<EdgeWidth> snap_to_edges(const cv::Mat& image, QPointF a, QPointF b,
                                       const EdgeSearch& how) {
    if (image.empty() || image.depth() != CV_8U || how.step <= 0 || how.band < 1)
        return std::nullopt;
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1)
        return std::nullopt;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const int half = (how.band - 1) / 2;
    const int count = int(std::ceil((length + 2 * how.search) / how.step)) + 1;

    // Scene pixel i spans [i, i + 1): its centre is the image's sample i.
    const QPointF start = a - QPointF(0.5, 0.5) - u * how.search;
    const QPointF corners[] = {start + n * half, start - n * half,
                               start + u * (count - 1) * how.step + n * half,
                               start + u * (count - 1) * how.step - n * half};
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const QPointF& c : corners) {
        x0 = std::min(x0, c.x());
        y0 = std::min(y0, c.y());
        x1 = std::max(x1, c.x());
        y1 = std::max(y1, c.y());
    }
    if (x0 < 0 || y0 < 0 || x1 > image.cols - 1 || y1 > image.rows - 1)
        return std::nullopt;

    // Only the part of the layer around the line is read.
    const cv::Rect box = cv::Rect(cv::Point(int(x0), int(y0)), cv::Point(int(x1) + 2, int(y1) + 2)) &
                         cv::Rect(0, 0, image.cols, image.rows);
    cv::Mat grey;
    if (image.channels() == 3)
        cv::cvtColor(image(box), grey, cv::COLOR_BGR2GRAY);
    else if (image.channels() == 1)
        grey = image(box);
    else
        return std::nullopt;
    cv::Mat mapX(how.band, count, CV_32F), mapY(how.band, count, CV_32F);
    for (int k = 0; k < how.band; ++k)
        for (int i = 0; i < count; ++i) {
            const QPointF p = start + u * (i * how.step) + n * (k - half);
            mapX.at<float>(k, i) = float(p.x() - box.x);
            mapY.at<float>(k, i) = float(p.y() - box.y);
        }
    cv::Mat rows;
    cv::remap(grey, rows, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    rows.convertTo(rows, CV_32F);
    cv::Mat mean;
    cv::reduce(rows, mean, 0, cv::REDUCE_AVG, CV_32F);

    // The edges: peaks of the slope that stand out of its noise and of the
    // weaker ripples beside a strong edge. The noise of a pixel is the
    // spread of the band's lines about their mean (median absolute
    // deviation); the mean of the band and the slope's difference shrink it.
    const std::vector<double> slope = slopeOf(mean.ptr<float>(0), count);
    std::vector<double> deviations;
    for (int k = 0; k < how.band; ++k)
        for (int i = 0; i < count; ++i)
            deviations.push_back(std::abs(double(rows.at<float>(k, i)) - mean.at<float>(0, i)));
    const double pixelNoise = 1.4826 * median(std::move(deviations));
    const double slopeNoise = pixelNoise / std::sqrt(2.0 * how.band);
    double strongest = 0;
    for (double s : slope)
        strongest = std::max(strongest, std::abs(s));
    const double floor = std::max({5 * slopeNoise, 0.3 * strongest, kLeastSlope * how.step});
    std::vector<int> peaks;
    for (int i = 1; i + 1 < count; ++i) {
        const double s = std::abs(slope[size_t(i)]);
        if (s >= floor && s > std::abs(slope[size_t(i - 1)]) && s >= std::abs(slope[size_t(i + 1)]))
            peaks.push_back(i);
    }
    // Each end takes the edge nearest to it within its reach; when both
    // would take the same, the nearer end has it and the other its next.
    const auto tOf = [&](int i) { return i * how.step - how.search; };
    const auto nearest = [&](double t, int except) {
        int best = -1;
        for (int i : peaks)
            if (i != except && std::abs(tOf(i) - t) <= how.search &&
                (best < 0 || std::abs(tOf(i) - t) < std::abs(tOf(best) - t)))
                best = i;
        return best;
    };
    int pa = nearest(0, -1), pb = nearest(length, -1);
    if (pa >= 0 && pa == pb) {
        if (std::abs(tOf(pa)) <= std::abs(tOf(pa) - length))
            pb = nearest(length, pa);
        else
            pa = nearest(0, pb);
    }
    if (pa < 0 || pb < 0 || pb <= pa)
        return std::nullopt;
    const std::optional<double> ia = peakOf(slope, pa - 1, pa + 2);
    const std::optional<double> ib = peakOf(slope, pb - 1, pb + 2);
    if (!ia || !ib)
        return std::nullopt;

    // Each line of the band on its own, near the edges the mean found.
    const int near = int(std::ceil(1.5 / how.step));
    std::vector<double> widths;
    for (int k = 0; k < how.band; ++k) {
        const std::vector<double> s = slopeOf(rows.ptr<float>(k), count);
        const int ca = int(std::lround(*ia)), cb = int(std::lround(*ib));
        const std::optional<double> ka = peakOf(s, ca - near, ca + near + 1);
        const std::optional<double> kb = peakOf(s, cb - near, cb + near + 1);
        if (ka && kb)
            widths.push_back((*kb - *ka) * how.step);
    }
    double sigma = 0;
    if (widths.size() >= 2) {
        const double avg = std::accumulate(widths.begin(), widths.end(), 0.0) / widths.size();
        double sum = 0;
        for (double w : widths)
            sum += (w - avg) * (w - avg);
        sigma = std::sqrt(sum / double(widths.size() - 1)) / std::sqrt(double(widths.size()));
    }

    const double ta = *ia * how.step - how.search;
    const double tb = *ib * how.step - how.search;
    EdgeWidth out;
    out.a = a + u * ta;
    out.b = a + u * tb;
    out.width = tb - ta;
    out.sigma = sigma;
    return out;
}
