#pragma once
// Synthetic microscope tiles of a chip with known truth: a metal layer of
// Manhattan wires on a pitch with vias, a perfectly periodic memory array
// and flat pad fields laid over chosen overlaps, cut into a raster of tiles
// at fractional stage positions (a little jitter), each with its own gain,
// vignetting and noise. Used by the stitching tests and by bench_stitch.
#include "StitchPictures.h"

#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <utility>
#include <vector>

namespace plyscope::stitch::testing {

struct ChipSpec {
    int rows = 2, cols = 2;
    cv::Size tile{400, 300};
    double overlap = 0.2; // of the tile's side, both ways
    double jitter = 4;    // stage error, pixels, each way
    int pitch = 12;       // wire pitch, pixels
    // Grid pairs (i, j), j the right or lower neighbour of i, whose overlap
    // (and the window around it) is covered by the memory array / by a pad
    // field of one flat colour.
    std::vector<std::pair<int, int>> periodic;
    std::vector<std::pair<int, int>> flat;
    bool photo = false;       // random shapes (a photograph) instead of wires
    bool everything_flat = false; // no wires at all: only what `periodic` adds
    double gain = 0.08;       // per-tile gain, each way
    double vignetting = 0.12; // darkening at the corners
    double noise = 2.0;       // sigma, grey levels
    int jpeg = 0;             // JPEG quality of a round trip (0: none)
    unsigned seed = 1;
};

struct ChipTiles {
    cv::Mat die;
    std::vector<cv::Mat> tiles;      // row-major
    std::vector<cv::Point2d> origin; // true top-left corner of every tile in the die
    cv::Point2d step;                // the layout's step between tile origins
};

namespace detail {

// The die rectangle that the overlap of grid pair (i, j) covers, with the
// stage's window around it.
inline cv::Rect overlapArea(const ChipSpec& s, cv::Point2d step, int margin, int i, int j) {
    const int r = i / s.cols, c = i % s.cols;
    const bool right = j == i + 1;
    const double x0 = margin + c * step.x, y0 = margin + r * step.y;
    const double ov = right ? s.tile.width - step.x : s.tile.height - step.y;
    const double reach = 0.25 * ov + 8 + 0.01 * std::max(s.tile.width, s.tile.height) +
                         2 * s.jitter + 6;
    cv::Rect2d area = right ? cv::Rect2d(x0 + step.x, y0, ov, s.tile.height)
                            : cv::Rect2d(x0, y0 + step.y, s.tile.width, ov);
    area.x -= reach;
    area.y -= reach;
    area.width += 2 * reach;
    area.height += 2 * reach;
    return cv::Rect(cvFloor(area.x), cvFloor(area.y), cvCeil(area.width), cvCeil(area.height));
}

inline void drawRouting(cv::Mat& die, int pitch, cv::RNG& rng) {
    const int w = std::max(2, pitch * 2 / 5);
    // Horizontal wires of the upper metal on tracks, vertical wires of the
    // lower one, segments of random length; vias where they meet.
    for (int y = pitch / 2; y < die.rows; y += pitch)
        for (int x = rng.uniform(0, 4 * pitch); x < die.cols;) {
            const int len = rng.uniform(pitch, 14 * pitch);
            if (rng.uniform(0, 3) > 0)
                cv::rectangle(die, cv::Rect(x, y - w / 2, len, w), cv::Scalar(165, 178, 196),
                              cv::FILLED);
            x += len + rng.uniform(pitch / 2, 5 * pitch);
        }
    for (int x = pitch / 2; x < die.cols; x += pitch)
        for (int y = rng.uniform(0, 4 * pitch); y < die.rows;) {
            const int len = rng.uniform(pitch, 10 * pitch);
            if (rng.uniform(0, 4) == 0)
                cv::rectangle(die, cv::Rect(x - w / 2, y, w, len), cv::Scalar(120, 140, 185),
                              cv::FILLED);
            y += len + rng.uniform(pitch, 8 * pitch);
        }
    const int vias = die.total() / (pitch * pitch * 6);
    for (int k = 0; k < vias; ++k) {
        const int x = (rng.uniform(0, die.cols / pitch)) * pitch + pitch / 2;
        const int y = (rng.uniform(0, die.rows / pitch)) * pitch + pitch / 2;
        cv::rectangle(die, cv::Rect(x - w / 2, y - w / 2, w, w), cv::Scalar(45, 50, 60),
                      cv::FILLED);
    }
}

// One memory cell, repeated without a seam: every pixel of the array is the
// same as the one a period away.
inline cv::Mat memoryCell(int pitch) {
    const int cw = std::max(6, pitch * 3 / 4), ch = std::max(5, pitch * 2 / 3);
    cv::Mat cell(ch, cw, CV_8UC3, cv::Scalar(80, 72, 66));
    cv::rectangle(cell, cv::Rect(0, 0, cw, std::max(2, ch / 3)), cv::Scalar(175, 170, 150),
                  cv::FILLED);
    cv::rectangle(cell, cv::Rect(cw / 2, ch / 2, std::max(2, cw / 4), std::max(2, ch / 4)),
                  cv::Scalar(40, 45, 50), cv::FILLED);
    cv::line(cell, cv::Point(cw - 1, 0), cv::Point(cw - 1, ch - 1), cv::Scalar(120, 120, 160));
    return cell;
}

inline void fillPeriodic(cv::Mat& die, cv::Rect area, const cv::Mat& cell) {
    area &= cv::Rect(0, 0, die.cols, die.rows);
    // Aligned to the die's origin: overlapping areas share one lattice.
    const int x0 = area.x / cell.cols * cell.cols, y0 = area.y / cell.rows * cell.rows;
    for (int y = y0; y < area.br().y; y += cell.rows)
        for (int x = x0; x < area.br().x; x += cell.cols) {
            const cv::Rect at = cv::Rect(x, y, cell.cols, cell.rows) & area;
            cell(cv::Rect(at.x - x, at.y - y, at.width, at.height)).copyTo(die(at));
        }
}

} // namespace detail

inline ChipTiles make_chip_tiles(const ChipSpec& s) {
    ChipTiles out;
    out.step = cv::Point2d(std::round(s.tile.width * (1 - s.overlap)),
                           std::round(s.tile.height * (1 - s.overlap)));
    const int margin = static_cast<int>(std::ceil(s.jitter)) + 4;
    const cv::Size size(static_cast<int>(out.step.x * (s.cols - 1)) + s.tile.width + 2 * margin,
                        static_cast<int>(out.step.y * (s.rows - 1)) + s.tile.height + 2 * margin);
    cv::RNG rng(s.seed);
    if (s.photo) {
        out.die = scene(size, s.seed); // photograph-like
    } else {
        out.die = cv::Mat(size, CV_8UC3, cv::Scalar(70, 76, 84));
        if (!s.everything_flat)
            detail::drawRouting(out.die, s.pitch, rng);
    }
    const cv::Mat cell = detail::memoryCell(s.pitch);
    for (const auto& [i, j] : s.periodic)
        detail::fillPeriodic(out.die, detail::overlapArea(s, out.step, margin, i, j), cell);
    for (const auto& [i, j] : s.flat)
        out.die(detail::overlapArea(s, out.step, margin, i, j) & cv::Rect(0, 0, size.width, size.height))
            .setTo(cv::Scalar(150, 160, 172));
    if (!s.photo) // the optics
        cv::GaussianBlur(out.die, out.die, cv::Size(), 0.8);

    // The vignetting of the lens, the same for every tile.
    cv::Mat shade(s.tile, CV_32F);
    for (int y = 0; y < s.tile.height; ++y)
        for (int x = 0; x < s.tile.width; ++x) {
            const double dx = (x - s.tile.width / 2.0) / (s.tile.width / 2.0);
            const double dy = (y - s.tile.height / 2.0) / (s.tile.height / 2.0);
            shade.at<float>(y, x) = static_cast<float>(1 - s.vignetting * (dx * dx + dy * dy) / 2);
        }
    cv::Mat shade3;
    cv::merge(std::vector<cv::Mat>{shade, shade, shade}, shade3);
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.cols; ++c) {
            const cv::Point2d at(margin + c * out.step.x + rng.uniform(-s.jitter, s.jitter),
                                 margin + r * out.step.y + rng.uniform(-s.jitter, s.jitter));
            cv::Mat tile;
            cv::warpAffine(out.die, tile, cv::Matx23d(1, 0, at.x, 0, 1, at.y), s.tile,
                           cv::INTER_CUBIC | cv::WARP_INVERSE_MAP, cv::BORDER_REFLECT);
            cv::Mat f;
            tile.convertTo(f, CV_32FC3);
            f = f.mul(shade3) * (1 + rng.uniform(-s.gain, s.gain));
            cv::Mat noise(f.size(), f.type());
            rng.fill(noise, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(s.noise));
            f += noise + cv::Scalar::all(rng.uniform(-6.0, 6.0));
            f.convertTo(tile, CV_8UC3);
            if (s.jpeg > 0) {
                std::vector<uchar> bytes;
                cv::imencode(".jpg", tile, bytes, {cv::IMWRITE_JPEG_QUALITY, s.jpeg});
                tile = cv::imdecode(bytes, cv::IMREAD_COLOR);
            }
            out.tiles.push_back(tile);
            out.origin.push_back(at);
        }
    return out;
}

} // namespace plyscope::stitch::testing
