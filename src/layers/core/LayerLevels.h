#pragma once
// What goes with a layer image besides its pixels: the blurred copy that
// fills and alignment read, and reduced levels for drawing the layer zoomed
// out without touching every full-resolution page.
//
// Level k (k = 1, 2, ...) is 1/2^k of the image on each side (sides rounded
// down), each made from the one before by averaging 2 x 2 blocks, down to
// the first whose longer side is at most kSmallestLevelSide. Only images
// with a side longer than kLevelsFromSide have levels.
//
// Levels of an image made by the layer allocators are registered with the
// image's memory and dropped when that memory is freed, so every holder of
// the image (the viewer's layer lists, the canvas item) finds them.
#include <functional>
#include <memory>
#include <opencv2/core/mat.hpp>
#include <vector>

namespace plyscope {

constexpr int kLevelsFromSide = 4096;
constexpr int kSmallestLevelSide = 512;

using Levels = std::vector<cv::Mat>; // [0] is 1/2, [1] is 1/4, ...

bool wants_levels(cv::Size size);

// The sizes of the levels an image of `size` has, from 1/2 down (none when
// it wants none): the levels new_levels makes.
std::vector<cv::Size> level_sizes(cv::Size size);

// Level images for `image` (none when it wants none), from allocator_for(image);
// `zeroed` gives levels of zeros, else their pixels are still to be made.
Levels new_levels(const cv::Mat& image, bool zeroed);

// Makes the pixels of every level that `region` of `image` reaches.
// Regions made in turn must begin at rows and columns that are multiples of
// the smallest level's reduction to be made exactly once (bands of 1024 rows
// are); any region may be remade. With `pageOut`, the rows made go back to
// their cache file.
void reduce_into(Levels& levels, const cv::Mat& image, const cv::Rect& region, bool pageOut);

// The levels registered with `image`'s memory; null when there are none.
std::shared_ptr<const Levels> registered_levels(const cv::Mat& image);

// The levels of `image`: the registered ones, or else made now (band by
// band) and registered when the image's memory allows it. Null for an image
// that has no levels.
std::shared_ptr<const Levels> levels_of(const cv::Mat& image);

// Registers `levels` as the levels of `image` (when its memory allows it).
void set_levels(const cv::Mat& image, Levels levels);

// `image` turned by a quarter or a half turn (cv::RotateFlags), band by
// band: of a file-backed image and its turned copy (file-backed too) only a
// band is resident at a time. Its levels, when it has them, are turned with
// it. `progress` (optional) hears the share done, 0 to 1.
cv::Mat turn_layer(const cv::Mat& image, int rotateCode,
                   const std::function<void(double)>& progress = {});

// The blurred copy and the levels of a layer image made from its rows as
// they come, in order (a decoder handing them over), holding only about a
// band of them: each band is made once the rows its blur reaches are in and
// handed to `put`, which keeps it where it belongs. Blurred and reduced
// this way, the result is the same, to the pixel, as blurring the whole
// image and reducing it level by level. Not thread-safe; one per image.
class BandedPreparation {
public:
    // Plane 0 is the blurred copy; plane k (1, 2, ...) is level k, 1/2^k of
    // the image (level_sizes). `put` gets rows [y, y + rows.rows) of a plane.
    using Put = std::function<void(int plane, int y, const cv::Mat& rows)>;

    // For an image of `size` and `type`; levels only with `makeLevels`.
    // `bandRows` must be a multiple of 2 to the number of levels (the
    // default is).
    BandedPreparation(cv::Size size, int type, bool makeLevels, Put put, int bandRows = 1024);

    // The next rows of the image (its width, any number of them; copied).
    void add_rows(const cv::Mat& rows);

    // A Put that copies into `blurred` and `levels` (the shapes of
    // new_levels), a band resident at a time in file-backed memory.
    static Put into(cv::Mat blurred, Levels levels);

private:
    void makeBand();

    cv::Size m_size;
    int m_type = 0;
    std::vector<cv::Size> m_levelSizes;
    Put m_put;
    int m_bandRows = 1024;
    int m_in = 0;     // image rows received
    int m_made = 0;   // image rows whose bands are made
    cv::Mat m_window; // image rows from m_first on, m_held of them
    int m_first = 0;
    int m_held = 0;
    cv::Mat m_out, m_rest, m_level[2]; // reused between bands
};

// The blurred copy of a layer image (Gaussian 5 x 5, sigma 11, the same as
// blurring it whole), with the image's levels made and registered on the
// way. Both are made band by band: of a file-backed image, its copy and its
// levels only a band is resident at a time. `progress` (optional) hears the
// share done, 0 to 1, after each band.
cv::Mat prepare_layer(const cv::Mat& image, const std::function<void(double)>& progress = {});

} // namespace plyscope
