#pragma once
// Synthetic scenes for the stitching tests: busy enough for ORB, cut into
// tiles at known offsets.
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace plyscope::stitch::testing {

// A scene of random coloured shapes over fine noise (no black pixels).
inline cv::Mat scene(cv::Size size, unsigned seed = 7) {
    cv::RNG rng(seed);
    cv::Mat img(size, CV_8UC3);
    rng.fill(img, cv::RNG::UNIFORM, cv::Scalar::all(60), cv::Scalar::all(190));
    cv::GaussianBlur(img, img, cv::Size(5, 5), 1.5);
    const int shapes = size.area() / 900;
    for (int k = 0; k < shapes; ++k) {
        const cv::Point c(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Scalar colour(rng.uniform(40, 250), rng.uniform(40, 250), rng.uniform(40, 250));
        if (k % 2)
            cv::circle(img, c, rng.uniform(3, 18), colour, cv::FILLED, cv::LINE_AA);
        else
            cv::rectangle(img, cv::Rect(c, cv::Size(rng.uniform(4, 30), rng.uniform(4, 30))),
                          colour, cv::FILLED);
    }
    return img;
}

// Tiles of `tile` size in a rows x cols raster with `step` between tile
// origins, in row-major order (copies).
inline std::vector<cv::Mat> raster_tiles(const cv::Mat& img, cv::Size tile, cv::Point step,
                                         int rows, int cols) {
    std::vector<cv::Mat> out;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            out.push_back(img(cv::Rect(cv::Point(c * step.x, r * step.y), tile)).clone());
    return out;
}

} // namespace plyscope::stitch::testing
