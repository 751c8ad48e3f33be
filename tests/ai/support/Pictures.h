#pragma once
// Synthetic microscope-like pictures for the AI tests and benchmarks.
#include <algorithm>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace plyscope::ai::testing {

struct Wire {
    cv::Point a, b;
    int thickness = 3;
    cv::Rect bounds() const {
        const int r = thickness / 2 + 1;
        return cv::Rect(cv::Point(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r),
                        cv::Point(std::max(a.x, b.x) + r + 1, std::max(a.y, b.y) + r + 1));
    }
};

// A dark, slightly noisy die surface with bright thin wires (and, when
// `pads`, bright square bond pads that are not wires).
inline cv::Mat wire_picture(int w, int h, const std::vector<Wire>& wires, bool pads = true) {
    cv::Mat img(h, w, CV_8UC3, cv::Scalar(55, 60, 65));
    cv::Mat noise(h, w, CV_8UC3);
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(4));
    img += noise;
    if (pads)
        for (int y = 80; y + 120 < h; y += 900)
            for (int x = 80; x + 120 < w; x += 1100)
                cv::rectangle(img, {x, y, 120, 120}, cv::Scalar(200, 205, 210), cv::FILLED);
    for (const Wire& wire : wires)
        cv::line(img, wire.a, wire.b, cv::Scalar(225, 230, 235), wire.thickness, cv::LINE_AA);
    return img;
}

// A yellow measurement label with dark text, as a measuring tool draws them.
inline void draw_label(cv::Mat& img, cv::Point at, const std::string& text) {
    const double scale = 1.2;
    int baseline = 0;
    const cv::Size size = cv::getTextSize(text, cv::FONT_HERSHEY_SIMPLEX, scale, 2, &baseline);
    cv::rectangle(img, {at.x, at.y, size.width + 30, size.height + baseline + 30},
                  cv::Scalar(0, 255, 255), cv::FILLED);
    cv::putText(img, text, {at.x + 15, at.y + 15 + size.height}, cv::FONT_HERSHEY_SIMPLEX, scale,
                cv::Scalar(20, 20, 20), 2, cv::LINE_AA);
}

} // namespace plyscope::ai::testing
