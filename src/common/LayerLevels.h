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
// it.
cv::Mat turn_layer(const cv::Mat& image, int rotateCode);

// The blurred copy and the levels of a layer image made while its rows come
// in, in order (a decoder writing them): each band is made as soon as the
// rows it and its blur reach are final, then goes back to its cache file, so
// no second pass over the whole image is needed. The result is the same, to
// the pixel, as prepare_layer's. Not thread-safe; one per image.
class BandedPreparation {
public:
    // `blurred` (the size and type of `image`) and `levels` (the shapes of
    // new_levels) receive what is made; an empty `blurred` is allocated here
    // as prepare_layer allocates it. With `makeLevels` false, `levels` is
    // ignored and none are made. `bandRows` must be a multiple of 2 to the
    // number of levels (the default is).
    BandedPreparation(cv::Mat image, cv::Mat blurred, Levels levels, bool makeLevels = true,
                      int bandRows = 1024);

    // Rows [0, rows) of the image are final: makes every band they complete.
    // `rows` never goes back.
    void rows_ready(int rows);

    // After rows_ready(image rows): registers the levels made with the image
    // and answers the blurred copy.
    cv::Mat finish();

private:
    cv::Mat m_image;
    cv::Mat m_blurred;
    Levels m_levels;
    bool m_makeLevels = true;
    int m_bandRows = 1024;
    int m_made = 0;        // rows of blurred copy and levels made
    cv::Mat m_band, m_out; // reused between bands
};

// The blurred copy of a layer image (Gaussian 5 x 5, sigma 11, the same as
// blurring it whole), with the image's levels made and registered on the
// way. Both are made band by band: of a file-backed image, its copy and its
// levels only a band is resident at a time. `progress` (optional) hears the
// share done, 0 to 1, after each band.
cv::Mat prepare_layer(const cv::Mat& image, const std::function<void(double)>& progress = {});

} // namespace plyscope
