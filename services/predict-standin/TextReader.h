#pragma once
// Text recognition for the stand-in's OCR models, by Tesseract (English).
// Each calling thread gets its own engine, made on first use.
#include <opencv2/core/mat.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace standin {

struct TextLine {
    std::string text;  // UTF-8, without the trailing line break
    cv::Rect box;      // in the coordinates of the given image
    double confidence; // 0 … 1
};

// The text lines of an 8-bit BGR image, top to bottom. Throws
// std::runtime_error when Tesseract or its English data is missing.
std::vector<TextLine> read_text(const cv::Mat& bgr);

} // namespace standin
