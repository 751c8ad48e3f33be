#pragma once
// Reading the die size from coloured measurement labels: finding the labels
// by their background colour, and taking the measured numbers out of the
// texts the prediction service recognised in them.
//
// Plain computation: no I/O, no shared state; callable from any thread.
#include <QJsonArray>
#include <QStringList>
#include <opencv2/core/mat.hpp>
#include <vector>

namespace plyscope::ai {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

constexpr Rgb LABEL_DEFAULT_RGB{255, 255, 0}; // yellow
constexpr int LABEL_HUE_TOL = 10;             // OpenCV 8-bit hue units (0–179)
constexpr int LABEL_SAT_TOL = 100;
constexpr int LABEL_VAL_TOL = 75;
constexpr int LABEL_GRAY_SAT = 40;     // below this saturation the label colour counts as grey
constexpr int LABEL_MIN_AREA = 3000;   // label-coloured pixels of one label
constexpr double LABEL_MIN_FILL = 0.6; // share of label colour in the label's bounding box
constexpr int LABEL_PAD = 5;           // margin added around a found label

struct Hsv {
    int h = 0, s = 0, v = 0;
    bool operator==(const Hsv&) const = default;
};

struct HsvRange {
    Hsv low, high; // inclusive 8-bit HSV bounds
    bool operator==(const HsvRange&) const = default;
};

// A found label, x2 and y2 exclusive.
struct LabelRegion {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const LabelRegion&) const = default;
};

// One or two HSV ranges that select the label colour (two where the hue range
// wraps around red). Components outside 0–255 are clamped.
std::vector<HsvRange> label_hsv_ranges(Rgb rgb);

// The labels of colour `rgb` in an 8-bit BGR image, padded by LABEL_PAD inside
// the image, sorted top to bottom, then left to right.
std::vector<LabelRegion> find_label_regions(const cv::Mat& img, Rgb rgb,
                                            int min_area = LABEL_MIN_AREA);

struct OcrResult {
    std::vector<double> numbers; // measured values, indexed ones first
    QStringList texts;           // recognised texts, one per shape, in order
};

// The numbers of the recognised texts ("description" of each shape):
// indexed values ("[1] 12.5") sorted by index, then "Length: 7" and
// "12.5 um" values in text order; with no such value at all, every number of
// every text. Digit strings too long for a double are left out. Throws
// ServiceError for a shape that is not an object.
OcrResult extract_numbers(const QJsonArray& shapes);

} // namespace plyscope::ai
