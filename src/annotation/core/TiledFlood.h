#pragma once
// Region growing over a large image without a buffer the size of the image:
// the pixels reached are marked in square tiles made on first mark, so a
// fill costs memory in proportion to what it reaches, not to the layer.
//
// The region is the one cv::floodFill finds with FLOODFILL_FIXED_RANGE and
// 4-connectivity: the 4-connected pixels around the seed whose channels each
// lie within `tolerance` of the seed pixel's own. Pure functions and values;
// any thread, as long as the image is not changed while it is read.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <opencv2/core/mat.hpp>
#include <vector>

namespace plyscope {

// One bit per pixel of an image of `size`, in tiles of kSide x kSide made on
// the first mark within them; a tile never marked does not exist and reads
// as unmarked. A tile all of whose pixels are marked is let go and reads as
// marked: a fill of a wide ground keeps only the tiles along its borders.
class TileMarks {
public:
    static constexpr int kSide = 256;

    explicit TileMarks(cv::Size size);

    bool marked(int x, int y) const { return word_at(x & ~63, y) >> (x & 63) & 1; }
    // The marks of pixels [x, x + 64) of row y, pixel x in bit 0; x is a
    // multiple of 64. Bits of columns beyond the image are unspecified.
    uint64_t word_at(int x, int y) const {
        const size_t i = tileIndex(x, y);
        const uint64_t* tile = m_tiles[i].get();
        return tile ? tile[word(x, y)] : m_marked[i] == kFull ? ~uint64_t{0} : 0;
    }
    // Marks pixels [x0, x1) of row y.
    void mark(int y, int x0, int x1);
    // How many tiles exist (neither unmarked nor wholly marked).
    size_t tiles_made() const;
    // Whether the tile holding pixel (x, y) exists.
    bool tile_made(int x, int y) const { return m_tiles[tileIndex(x, y)] != nullptr; }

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

    static constexpr uint32_t kFull = UINT32_MAX; // a tile let go, wholly marked
    cv::Size m_size;
    int m_tilesX = 0;
    std::vector<std::unique_ptr<uint64_t[]>> m_tiles;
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
// `reading(first, end)`, when given, hears of rows [first, end) of the
// image before they are read (not for each row: once per band of rows the
// growth enters), so that an owner of paged memory can count them.
using RowsRead = std::function<void(int first, int end)>;
FloodRegion flood_region(const cv::Mat& image, cv::Point seed, int tolerance,
                         const RowsRead& reading = {});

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
