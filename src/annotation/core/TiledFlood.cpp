#include "TiledFlood.h"

#include <cstdlib>
#include <opencv2/core.hpp>

namespace plyscope {

TileMarks::TileMarks(cv::Size size)
    : m_size(size), m_tilesX((size.width + kSide - 1) / kSide),
      m_tiles(size_t(m_tilesX) * size_t((size.height + kSide - 1) / kSide)),
      m_marked(m_tiles.size(), 0) {}

uint32_t TileMarks::pixelsOf(size_t i) const {
    const int tx = int(i % size_t(m_tilesX)), ty = int(i / size_t(m_tilesX));
    return uint32_t(std::min(kSide, m_size.width - tx * kSide)) *
           uint32_t(std::min(kSide, m_size.height - ty * kSide));
}

void TileMarks::mark(int y, int x0, int x1) {
    while (x0 < x1) {
        const size_t i = tileIndex(x0, y);
        const int end = std::min(x1, x0 - x0 % kSide + kSide);
        if (m_marked[i] == kFull) {
            x0 = end;
            continue;
        }
        auto& tile = m_tiles[i];
        if (!tile)
            tile = std::make_unique<uint64_t[]>(size_t(kSide) * kWords); // zeroed
        for (int x = x0; x < end;) {
            const int bit = x & 63, n = std::min(64 - bit, end - x);
            const uint64_t ones = n == 64 ? ~uint64_t{0} : ((uint64_t{1} << n) - 1) << bit;
            uint64_t& w = tile[word(x, y)];
            m_marked[i] += uint32_t(__builtin_popcountll(ones & ~w));
            w |= ones;
            x += n;
        }
        if (m_marked[i] == pixelsOf(i)) {
            tile.reset();
            m_marked[i] = kFull;
        }
        x0 = end;
    }
}

size_t TileMarks::tiles_made() const {
    size_t n = 0;
    for (const auto& tile : m_tiles)
        n += tile != nullptr;
    return n;
}

FloodRegion flood_region(const cv::Mat& image, cv::Point seed, int tolerance,
                         const RowsRead& reading) {
    CV_Assert(image.type() == CV_8UC3 && tolerance >= 0);
    FloodRegion region;
    if (!cv::Rect(0, 0, image.cols, image.rows).contains(seed))
        return region;
    const cv::Vec3b s = image.at<cv::Vec3b>(seed);
    const int d = tolerance;
    // Within [seed - d, seed + d] per channel, as one unsigned comparison.
    const int lo0 = s[0] - d, lo1 = s[1] - d, lo2 = s[2] - d;
    const unsigned span = unsigned(2 * d);
    const auto inside = [&](const uchar* p) {
        return unsigned(p[0] - lo0) <= span && unsigned(p[1] - lo1) <= span &&
               unsigned(p[2] - lo2) <= span;
    };
    TileMarks marks(image.size());
    const int cols = image.cols;
    int left = seed.x, right = seed.x, top = seed.y, bottom = seed.y;
    // Spans. The first span to reach a run of pixels inside the region in a
    // row grows over all of it, so a run is either wholly marked or not at
    // all: a span popped unmarked needs no marks looked at as it grows, and
    // only beyond the stretch already known to be inside.
    struct Span {
        int y, from, to; // pixels [from, to] of row y, inside the region
    };
    std::vector<Span> stack{{seed.y, seed.x, seed.x}};
    constexpr int kBand = 32; // rows told to `reading` at a time
    int band = -1;
    while (!stack.empty()) {
        const Span p = stack.back();
        stack.pop_back();
        if (reading && p.y / kBand != band) { // with a row either side
            band = p.y / kBand;
            reading(std::max(0, band * kBand - 1), std::min(image.rows, band * kBand + kBand + 1));
        }
        if (marks.word_at(p.from & ~63, p.y) >> (p.from & 63) & 1)
            continue;
        const uchar* row = image.ptr<uchar>(p.y);
        int l = p.from, r = p.to;
        while (l > 0 && inside(row + 3 * (l - 1)))
            --l;
        while (r + 1 < cols && inside(row + 3 * (r + 1)))
            ++r;
        marks.mark(p.y, l, r + 1);
        region.area += r - l + 1;
        left = std::min(left, l);
        right = std::max(right, r);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        for (const int y : {p.y - 1, p.y + 1}) {
            if (y < 0 || y >= image.rows)
                continue;
            const uchar* next = image.ptr<uchar>(y);
            // 64 pixels at a time: their marks in one word, so that rows
            // already filled cost a word each.
            int start = -1; // of the open run under way
            for (int base = l & ~63; base <= r; base += 64) {
                const uint64_t m = marks.word_at(base, y);
                const int from = std::max(base, l), to = std::min(base + 64, r + 1);
                if (m == ~uint64_t{0}) {
                    if (start >= 0)
                        stack.push_back({y, start, base - 1}), start = -1;
                    continue;
                }
                for (int x = from; x < to; ++x) {
                    const bool open = !(m >> (x - base) & 1) && inside(next + 3 * x);
                    if (open && start < 0)
                        start = x;
                    else if (!open && start >= 0)
                        stack.push_back({y, start, x - 1}), start = -1;
                }
            }
            if (start >= 0)
                stack.push_back({y, start, r});
        }
    }
    region.rect = cv::Rect(left, top, right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y)
        marks.runs_of_row(y, left, right + 1, [&](int col, int length) {
            region.runs.push_back({y - top, col - left, length});
        });
    return region;
}

} // namespace plyscope
