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
#include <memory>
#include <opencv2/core/mat.hpp>
#include <vector>

namespace plyscope {

// One bit per pixel of an image of `size`, in tiles of kSide x kSide made on
// the first mark within them; a tile never marked does not exist and reads
// as unmarked.
class TileMarks {
public:
    static constexpr int kSide = 256;

    explicit TileMarks(cv::Size size);

    bool marked(int x, int y) const {
        const uint64_t* tile = m_tiles[tileIndex(x, y)].get();
        return tile && (tile[word(x, y)] >> (x & 63) & 1);
    }
    // Marks pixels [x0, x1) of row y.
    void mark(int y, int x0, int x1);
    // How many tiles exist.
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

    cv::Size m_size;
    int m_tilesX = 0;
    std::vector<std::unique_ptr<uint64_t[]>> m_tiles;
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
FloodRegion flood_region(const cv::Mat& image, cv::Point seed, int tolerance);

template <class Run> void TileMarks::runs_of_row(int y, int x0, int x1, Run&& run) const {
    int start = -1;
    for (int tx = x0 - x0 % kSide; tx < x1; tx += kSide) {
        const uint64_t* tile = m_tiles[tileIndex(tx, y)].get();
        const int from = std::max(tx, x0), to = std::min(tx + kSide, x1);
        if (!tile) {
            if (start >= 0)
                run(start, from - start), start = -1;
            continue;
        }
        for (int x = from; x < to;) {
            const uint64_t bits = tile[word(x, y)] >> (x & 63);
            const int inWord = std::min(64 - (x & 63), to - x);
            if (start < 0 && bits == 0) { // nothing marked in the rest of this word
                x += inWord;
                continue;
            }
            if (start >= 0 && inWord == 64 && bits == ~uint64_t{0}) {
                x += 64;
                continue;
            }
            const bool on = bits & 1;
            if (on && start < 0)
                start = x;
            else if (!on && start >= 0)
                run(start, x - start), start = -1;
            ++x;
        }
    }
    if (start >= 0)
        run(start, x1 - start);
}

} // namespace plyscope
