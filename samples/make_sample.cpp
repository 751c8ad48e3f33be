// Makes the sample project of samples/: four synthetic layers of one chip as
// a microscope would show them during de-processing (metal2, via, metal1,
// poly), with the same die outline, pads and scale bar on every layer so
// that annotations drawn on one layer mark the same place on the others.
//
// Usage: plyscope-make-sample OUT_DIR
//
// The output is the same on every run (fixed seeds). The scale bar is
// kScaleBarPixels long and stands for kScaleBarLabel; samples/README.md
// repeats both for users who calibrate with it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;
constexpr int kScaleBarPixels = 200;
constexpr const char* kScaleBarLabel = "50 um";
const cv::Point kScaleBarStart(100, 1120);

const cv::Rect kDie(80, 100, 1440, 940);
const cv::Rect kCore(250, 250, 1100, 630);
constexpr int kPad = 70;

// Every bond pad, the same on every layer: ten along the top and the bottom
// edge, six along each side.
std::vector<cv::Rect> pads() {
    std::vector<cv::Rect> out;
    for (int k = 0; k < 10; ++k) {
        out.emplace_back(200 + 120 * k, 130, kPad, kPad);
        out.emplace_back(200 + 120 * k, 940, kPad, kPad);
    }
    for (int k = 0; k < 6; ++k) {
        out.emplace_back(110, 250 + 120 * k, kPad, kPad);
        out.emplace_back(1420, 250 + 120 * k, kPad, kPad);
    }
    return out;
}

cv::Rect shrink(const cv::Rect& r, int by) {
    return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

void fill(cv::Mat& img, const cv::Rect& r, const cv::Scalar& colour) {
    cv::rectangle(img, r, colour, cv::FILLED);
}

// Seal ring, scale bar and layer name: what every layer shows.
void frame(cv::Mat& img, const std::string& name, const cv::Scalar& ring) {
    cv::rectangle(img, kDie, ring, 8);
    cv::rectangle(img, shrink(kDie, 16), ring, 3);
    cv::putText(img, name, cv::Point(kDie.x, 70), cv::FONT_HERSHEY_SIMPLEX, 1.0,
                cv::Scalar(235, 235, 235), 2, cv::LINE_AA);
    const cv::Point end = kScaleBarStart + cv::Point(kScaleBarPixels - 1, 0);
    // End ticks mark the exact length: from the left edge of the left tick
    // to the right edge of the right tick is kScaleBarPixels pixels.
    cv::rectangle(img, cv::Rect(kScaleBarStart.x, kScaleBarStart.y - 4, kScaleBarPixels, 8),
                  cv::Scalar(255, 255, 255), cv::FILLED);
    cv::rectangle(img, cv::Rect(kScaleBarStart.x, kScaleBarStart.y - 14, 3, 28),
                  cv::Scalar(255, 255, 255), cv::FILLED);
    cv::rectangle(img, cv::Rect(end.x - 2, end.y - 14, 3, 28), cv::Scalar(255, 255, 255),
                  cv::FILLED);
    cv::putText(img, kScaleBarLabel, kScaleBarStart + cv::Point(kScaleBarPixels + 20, 12),
                cv::FONT_HERSHEY_SIMPLEX, 1.0, cv::Scalar(255, 255, 255), 2, cv::LINE_AA);
}

cv::Mat poly() {
    cv::Mat img(kHeight, kWidth, CV_8UC3, cv::Scalar(52, 58, 48));
    cv::RNG rng(11);
    // Rows of active area with gate fingers crossing them.
    for (int row = 0; row < 7; ++row) {
        const int y = kCore.y + 20 + row * 88;
        const int rowEnd = kCore.br().x - 130; // the resistor plate is right of it
        for (int x = kCore.x + 10; x < rowEnd - 90;) {
            const int w = std::min(rng.uniform(90, 260), rowEnd - x);
            fill(img, cv::Rect(x, y, w, 52), cv::Scalar(78, 112, 96));
            for (int g = x + 14; g < x + w - 8; g += 22)
                fill(img, cv::Rect(g, y - 10, 7, 72), cv::Scalar(120, 96, 196));
            x += w + rng.uniform(20, 60);
        }
    }
    // An analog block: one large polysilicon resistor plate.
    fill(img, cv::Rect(kCore.br().x - 110, kCore.y + 30, 90, 560), cv::Scalar(112, 90, 180));
    frame(img, "poly", cv::Scalar(90, 100, 90));
    return img;
}

cv::Mat metal1() {
    cv::Mat img(kHeight, kWidth, CV_8UC3, cv::Scalar(40, 38, 34));
    cv::RNG rng(22);
    for (int y = kCore.y + 8; y < kCore.br().y - 8; y += 24) {
        for (int x = kCore.x; x < kCore.br().x;) {
            const int w = rng.uniform(60, 420);
            fill(img, cv::Rect(x, y, std::min(w, kCore.br().x - x), 10), cv::Scalar(172, 168, 152));
            x += w + rng.uniform(12, 40);
        }
    }
    for (const cv::Rect& p : pads()) {
        fill(img, shrink(p, 6), cv::Scalar(172, 168, 152));
    }
    frame(img, "metal1", cv::Scalar(150, 146, 132));
    return img;
}

cv::Mat via() {
    cv::Mat img(kHeight, kWidth, CV_8UC3, cv::Scalar(30, 30, 30));
    cv::RNG rng(33);
    // Vias where metal1 rows meet metal2 columns, not at every crossing.
    for (int y = kCore.y + 9; y < kCore.br().y - 8; y += 24)
        for (int x = kCore.x + 33; x < kCore.br().x - 8; x += 30)
            if (rng.uniform(0, 5) == 0)
                fill(img, cv::Rect(x, y, 8, 8), cv::Scalar(210, 210, 205));
    for (const cv::Rect& p : pads())
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                fill(img, cv::Rect(p.x + 12 + 13 * i, p.y + 12 + 13 * j, 7, 7),
                     cv::Scalar(210, 210, 205));
    frame(img, "via", cv::Scalar(110, 110, 110));
    return img;
}

cv::Mat metal2() {
    cv::Mat img(kHeight, kWidth, CV_8UC3, cv::Scalar(44, 40, 36));
    // Power ring around the core, vertical tracks inside it.
    cv::rectangle(img, shrink(kCore, -30), cv::Scalar(90, 170, 205), 24);
    for (int x = kCore.x + 28; x < kCore.br().x - 10; x += 30)
        fill(img, cv::Rect(x, kCore.y, 14, kCore.height), cv::Scalar(90, 170, 205));
    for (const cv::Rect& p : pads()) {
        fill(img, p, cv::Scalar(80, 190, 225));
        // A wire from each pad straight to the power ring.
        const cv::Rect ring = shrink(kCore, -30);
        const cv::Point c = (p.tl() + p.br()) / 2;
        const int x = std::clamp(c.x, ring.x, ring.br().x);
        cv::Point to = c.y < ring.y        ? cv::Point(x, ring.y)
                       : c.y > ring.br().y ? cv::Point(x, ring.br().y)
                       : c.x < ring.x      ? cv::Point(ring.x, c.y)
                                           : cv::Point(ring.br().x, c.y);
        cv::line(img, c, to, cv::Scalar(90, 170, 205), 12);
    }
    frame(img, "metal2", cv::Scalar(80, 150, 185));
    return img;
}

// Optics and sensor: a little softness, uneven lighting and noise.
cv::Mat asMicrograph(const cv::Mat& drawing, int seed) {
    cv::Mat img;
    cv::GaussianBlur(drawing, img, cv::Size(3, 3), 0);
    cv::Mat light(img.size(), CV_32FC3);
    for (int y = 0; y < img.rows; ++y)
        for (int x = 0; x < img.cols; ++x) {
            const float dx = (x - img.cols / 2.0f) / img.cols,
                        dy = (y - img.rows / 2.0f) / img.rows;
            light.at<cv::Vec3f>(y, x) = cv::Vec3f::all(1.0f - 0.25f * (dx * dx + dy * dy));
        }
    cv::Mat f;
    img.convertTo(f, CV_32FC3);
    f = f.mul(light);
    cv::Mat noise(img.size(), CV_32FC3);
    cv::RNG rng(static_cast<uint64_t>(seed));
    rng.fill(noise, cv::RNG::NORMAL, 0, 3);
    f += noise;
    f.convertTo(img, CV_8UC3);
    return img;
}

} // namespace

// Microscope tiles of one picture: a 3 x 2 raster (row by row, left to
// right) of overlapping views, each with its own slight exposure, as a
// stage moving over the die takes them.
bool writeTiles(const cv::Mat& picture, const std::filesystem::path& out) {
    std::filesystem::create_directories(out);
    constexpr int cols = 3, rows = 2;
    constexpr double overlap = 0.2;
    const int w = static_cast<int>(picture.cols / (1 + (cols - 1) * (1 - overlap)));
    const int h = static_cast<int>(picture.rows / (1 + (rows - 1) * (1 - overlap)));
    const double gains[] = {1.0, 0.96, 1.04, 1.02, 0.97, 1.0};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int k = r * cols + c;
            const int x = std::min(picture.cols - w, static_cast<int>(c * w * (1 - overlap)));
            const int y = std::min(picture.rows - h, static_cast<int>(r * h * (1 - overlap)));
            cv::Mat tile;
            picture(cv::Rect(x, y, w, h)).convertTo(tile, -1, gains[k]);
            char name[32];
            std::snprintf(name, sizeof name, "tile_%d%d.jpg", r + 1, c + 1);
            const std::string path = (out / name).string();
            if (!cv::imwrite(path, tile, {cv::IMWRITE_JPEG_QUALITY, 90})) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return false;
            }
            std::printf("%s at (%d, %d)\n", path.c_str(), x, y);
        }
    return true;
}

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: plyscope-make-sample OUT_DIR [TILES_DIR]\n");
        return 2;
    }
    const std::filesystem::path out(argv[1]);
    std::filesystem::create_directories(out);
    struct Layer {
        const char* file;
        cv::Mat image;
    };
    // In the order the layers are imaged while the chip is taken apart from
    // the top; the numbers keep that order in a file dialog.
    const Layer layers[] = {{"1_metal2.jpg", metal2()},
                            {"2_via.jpg", via()},
                            {"3_metal1.jpg", metal1()},
                            {"4_poly.jpg", poly()}};
    int seed = 1;
    for (const Layer& l : layers) {
        const std::string path = (out / l.file).string();
        if (!cv::imwrite(path, asMicrograph(l.image, seed++), {cv::IMWRITE_JPEG_QUALITY, 88})) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 2;
        }
        std::printf("%s\n", path.c_str());
    }
    if (argc == 3 && !writeTiles(asMicrograph(poly(), 7), argv[2]))
        return 2;
    std::printf("scale bar: %d px = %s, from x = %d to x = %d at y = %d\n", kScaleBarPixels,
                kScaleBarLabel, kScaleBarStart.x, kScaleBarStart.x + kScaleBarPixels - 1,
                kScaleBarStart.y);
    return 0;
}
