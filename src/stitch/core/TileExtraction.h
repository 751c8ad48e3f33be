#pragma once
// What a tile hands to stitching: the crop without its black border on the
// overlapping sides (and without what lies beyond a strip moved inward), and
// its strips in crop coordinates. Also the detection of that black border:
// dark regions connected to the image corners, such as levelling leaves.
#include "stitch/core/StitchModel.h"
#include "stitch/core/StitchTypes.h"

#include <opencv2/core/mat.hpp>

namespace plyscope::stitch {

// Columns left .. right - 1 and rows top .. bottom - 1 hold the content.
struct ContentRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ContentRect&) const = default;
};

// The content rectangle of `img` (8-bit BGR): what lies inside the pixels
// no brighter than `black_thresh` that are 4-connected to an image corner.
ContentRect build_content_mask(const cv::Mat& img, int black_thresh = 24);

// The corner scan: refines a content rectangle from the steps of the row and
// column sums of `border` (0 = border, 255 = content) in 100-pixel windows
// at the corners that are border. Pass -1 for values not known yet.
ContentRect getrectmaskpoint(int left, int top, int right, int bottom, const cv::Mat& border);

struct TileCut {
    cv::Mat crop;                  // a region of the tile image (shares its pixels)
    std::vector<StripRect> strips; // in crop coordinates, in the order given
    cv::Rect area;                 // the crop's place in the tile
};

// Cuts `img` for stitching; `strips` are the tile's strips in tile
// coordinates. Throws StitchError when borders and strips leave no pixel.
TileCut cut_tile(const cv::Mat& img, const std::vector<StripRect>& strips);

// The same cut of a tile of `size` whose content rectangle is `content`
// (build_content_mask of its pixels), without the pixels: `crop` stays empty.
TileCut cut_tile(cv::Size size, const ContentRect& content, const std::vector<StripRect>& strips);

// The material of a stitching run, one entry per visible tile in tile order.
struct StitchInput {
    std::vector<cv::Mat> imgs; // the crops (empty when handed over without pixels)
    std::vector<std::vector<StripRect>> rectitem;
    std::vector<ManualRecord> manual_info;
    std::vector<cv::Rect> areas; // each crop's place in its tile
};

// The hand-over of the visible tiles of `model` as laid out, with every strip
// at its default place for the overlap ratio `rate` (what the workspace hands
// over when the user has moved nothing). No strips in manual mode.
// With `contents` (the content rectangle of every tile of the model, in
// model order) the tiles' pixels are not looked at and `imgs` stays empty.
StitchInput default_hand_over(const StitchModel& model, double rate,
                              const std::vector<ContentRect>& contents = {});

} // namespace plyscope::stitch
