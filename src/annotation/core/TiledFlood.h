#pragma once
// Region growing over a large image without a buffer of the image's pixels:
// the pixels reached are marked, one bit each, in square tiles, so a fill
// costs memory in proportion to what it reaches, not to the layer.
//
// The region is the one cv::floodFill finds with FLOODFILL_FIXED_RANGE and
// 4-connectivity: the 4-connected pixels around the seed whose channels each
// lie within `tolerance` of the seed pixel's own. Pure functions and values;
// any thread, as long as the image is not changed while it is read.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <opencv2/core/mat.hpp>
#include <utility>
#include <vector>

namespace plyscope {

// One bit per pixel of an image of `size`, in tiles of kSide x kSide. The
// tiles lie one after the other in one buffer from `allocator` (the heap
// when none), zero until marked: from a file-backed allocator, a tile never
// marked takes no memory, and the owner of the memory may page tiles out
// between uses (memory_rows tells which rows of the buffer hold which rows
// of the image). A tile all of whose pixels are marked reads as marked from
// then on without its memory being read.
class TileMarks {
public:
    static constexpr int kSide = 256;

    explicit TileMarks(cv::Size size, cv::MatAllocator* allocator = nullptr);

    bool marked(int x, int y) const { return word_at(x & ~63, y) >> (x & 63) & 1; }
    // The marks of pixels [x, x + 64) of row y, pixel x in bit 0; x is a
    // multiple of 64. Bits of columns beyond the image are unspecified.
    uint64_t word_at(int x, int y) const {
        const size_t i = tileIndex(x, y);
        const uint32_t n = m_marked[i];
        return n == kFull ? ~uint64_t{0} : n == 0 ? 0 : tile(i)[word(x, y)];
    }
    // Marks pixels [x0, x1) of row y.
    void mark(int y, int x0, int x1);
    // How many tiles are partly marked.
    size_t tiles_made() const;
    // Whether the tile holding pixel (x, y) is partly marked.
    bool tile_made(int x, int y) const {
        const uint32_t n = m_marked[tileIndex(x, y)];
        return n != 0 && n != kFull;
    }
    // The buffer of the tiles, and the rows [first, end) of it that hold the
    // marks of image rows [y0, y1).
    const cv::Mat& memory() const { return m_memory; }
    std::pair<int, int> memory_rows(int y0, int y1) const;

    // Calls `run(col, length)` for each run of marked pixels of row `y`
    // within columns [x0, x1), left to right.
    template <class Run> void runs_of_row(int y, int x0, int x1, Run&& run) const;

private:
    static constexpr int kWords = kSide / 64;
    size_t tileIndex(int x, int y) const {
        return size_t(y / kSide) * size_t(m_tilesX) + size_t(x / kSide);
    }
    static size_t word(int x, int y) { return size_t(y % kSide) * kWords + size_t(x % kSide) / 64; }

    // The pixels of the image within tile i.
    uint32_t pixelsOf(size_t i) const;
    const uint64_t* tile(size_t i) const { return m_memory.ptr<uint64_t>(int(i)); }
    uint64_t* tile(size_t i) { return m_memory.ptr<uint64_t>(int(i)); }

    static constexpr uint32_t kFull = UINT32_MAX; // wholly marked
    cv::Size m_size;
    int m_tilesX = 0;
    cv::Mat m_memory;               // a row per tile, row by row of tiles
    std::vector<uint32_t> m_marked; // pixels marked per tile, or kFull
};

// A region found by flood_region: its bounding rectangle and its pixels as
// runs, row by row from the top and left to right within a row, relative to
// the rectangle.
struct FloodRegion {
    struct Run {
        int row, col, length;
    };
    cv::Rect rect; // empty when the seed is outside the image
    std::vector<Run> runs;
    int64_t area = 0;
};

// The region grown from `seed` over `image` (8-bit, 3 channels) under
// `tolerance` (>= 0; each channel within +-tolerance of the seed pixel's).
// A seed outside the image gives an empty region. Throws cv::Exception for
// an image of another type.
// The marks come from `marks_allocator` (the heap when none). `using_rows(
// memory, first, end)`, when given, hears of rows [first, end) of `memory`
// (the image, or the marks' memory) before they are used: not for each row,
// once per band of rows the growth enters, so that an owner of paged memory
// can count them.
using RowsUsed = std::function<void(const cv::Mat& memory, int first, int end)>;
FloodRegion flood_region(const cv::Mat& image, cv::Point seed, int tolerance,
                         const RowsUsed& using_rows = {},
                         cv::MatAllocator* marks_allocator = nullptr);

template <class Run> void TileMarks::runs_of_row(int y, int x0, int x1, Run&& run) const {
    int start = -1; // of the run under way
    for (int x = x0; x < x1;) {
        const int n = std::min(64 - (x & 63), x1 - x);
        const uint64_t within = n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
        const uint64_t bits = word_at(x & ~63, y) >> (x & 63) & within;
        for (int pos = 0; pos < n;) {
            // The next change from unmarked to marked or back.
            const uint64_t rest = (start < 0 ? bits : ~bits & within) >> pos;
            if (!rest)
                break;
            pos += __builtin_ctzll(rest);
            if (start < 0) {
                start = x + pos;
            } else {
                run(start, x + pos - start);
                start = -1;
            }
        }
        x += n;
    }
    if (start >= 0)
        run(start, x1 - start);
}

} // namespace plyscope
