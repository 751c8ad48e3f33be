#pragma once
// A classical detector of thin bright wire-like structures (bond wires seen
// from above): white top-hat, threshold, connected components, and a score
// from how elongated each component is. Reentrant; any thread.
#include <opencv2/core/mat.hpp>
#include <vector>

namespace standin {

struct WireBox {
    cv::Rect box;
    double score; // 0.5 for a blob as long as wide … 0.99 for a long thin line
};

// The wires of an 8-bit BGR image scoring at least `min_score`, in reading
// order of their top-left corners.
std::vector<WireBox> detect_wires(const cv::Mat& bgr, double min_score);

} // namespace standin
