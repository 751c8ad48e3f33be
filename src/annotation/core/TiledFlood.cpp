#include "TiledFlood.h"

#include "layers/core/LayerMemory.h"

#include <cstdlib>
#include <opencv2/core.hpp>

namespace plyscope {

TileMarks::TileMarks(cv::Size size, cv::MatAllocator* allocator)
    : m_size(size), m_tilesX((size.width + kSide - 1) / kSide),
      m_marked(size_t(m_tilesX) * size_t((size.height + kSide - 1) / kSide), 0) {
    if (!m_marked.empty())
        m_memory = new_zeroed(int(m_marked.size()), kSide * kWords * int(sizeof(uint64_t)),
                              CV_8UC1, allocator);
}

std::pair<int, int> TileMarks::memory_rows(int y0, int y1) const {
    y0 = std::max(y0, 0);
    y1 = std::min(y1, m_size.height);
    if (y1 <= y0)
        return {0, 0};
    return {y0 / kSide * m_tilesX, ((y1 - 1) / kSide + 1) * m_tilesX};
}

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
        uint64_t* tile = this->tile(i);
        for (int x = x0; x < end;) {
            const int bit = x & 63, n = std::min(64 - bit, end - x);
            const uint64_t ones = n == 64 ? ~uint64_t{0} : ((uint64_t{1} << n) - 1) << bit;
            uint64_t& w = tile[word(x, y)];
            m_marked[i] += uint32_t(__builtin_popcountll(ones & ~w));
            w |= ones;
            x += n;
        }
        if (m_marked[i] == pixelsOf(i))
            m_marked[i] = kFull;
        x0 = end;
    }
}

size_t TileMarks::tiles_made() const {
    return size_t(std::count_if(m_marked.begin(), m_marked.end(),
                                [](uint32_t n) { return n != 0 && n != kFull; }));
}

FloodRegion flood_region(const cv::Mat& image, cv::Point seed, int tolerance,
                         const RowsUsed& using_rows, cv::MatAllocator* marks_allocator) {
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
    TileMarks marks(image.size(), marks_allocator);
    // Rows [first, end) of the image and their marks are about to be used.
    const auto use = [&](int first, int end) {
        if (!using_rows)
            return;
        using_rows(image, first, end);
        const auto [from, to] = marks.memory_rows(first, end);
        using_rows(marks.memory(), from, to);
    };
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
    constexpr int kBand = 32; // rows told to `using_rows` at a time
    int band = -1;
    while (!stack.empty()) {
        const Span p = stack.back();
        stack.pop_back();
        if (p.y / kBand != band) { // with a row either side
            band = p.y / kBand;
            use(std::max(0, band * kBand - 1), std::min(image.rows, band * kBand + kBand + 1));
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
    for (int y = top; y <= bottom; ++y) {
        if (using_rows && (y == top || y % TileMarks::kSide == 0)) { // a row of tiles
            const auto [from, to] = marks.memory_rows(y, y + 1);
            using_rows(marks.memory(), from, to);
        }
        marks.runs_of_row(y, left, right + 1, [&](int col, int length) {
            region.runs.push_back({y - top, col - left, length});
        });
    }
    return region;
}

} // namespace plyscope
