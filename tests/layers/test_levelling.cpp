// A levelling found from the borders inwards and made part by part must be
// what levelling the whole image gives, pixel for pixel: the crop box, every
// region, the blurred copy, through a turn before or after it.
#include "layers/core/LayerLevels.h"
#include "layers/core/Levelling.h"
#include "layers/core/TurnedImage.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

using plyscope::Levelling;
using plyscope::QuarterTurn;
using plyscope::TurnedImage;

namespace {

enum class Content { Full, BlackBorder, Black, Speck };

cv::Mat picture(cv::Size size, Content content, unsigned seed) {
    cv::Mat m(size, CV_8UC3, cv::Scalar::all(0));
    if (content == Content::Black)
        return m;
    cv::RNG rng(seed);
    cv::Mat noise(size, CV_8UC3);
    rng.fill(noise, cv::RNG::UNIFORM, 0, 256);
    if (content == Content::Full) {
        // Dark pixels too: a grey of 0 inside the picture is not content.
        noise.row(size.height / 2).setTo(cv::Scalar::all(0));
        return noise;
    }
    if (content == Content::Speck) {
        m.at<cv::Vec3b>(size.height / 3, size.width / 2) = cv::Vec3b(0, 0, 9);
        return m;
    }
    const cv::Rect inner(5, 7, size.width - 12, size.height - 9);
    noise(inner).copyTo(m(inner));
    return m;
}

cv::Mat fillMask(cv::Size size) {
    cv::Mat m(size, CV_8UC3, cv::Scalar::all(0));
    cv::circle(m, cv::Point(size.width / 3, size.height / 2), size.height / 4,
               cv::Scalar(0, 200, 30), cv::FILLED);
    return m;
}

plyscope::SourceRegion reader(const cv::Mat& image) {
    return [image](const cv::Rect& r) { return image(r); };
}

double differs(const cv::Mat& a, const cv::Mat& b) {
    if (a.size() != b.size() || a.type() != b.type())
        return 1e9;
    return a.empty() ? 0 : cv::norm(a, b, cv::NORM_INF);
}

struct Case {
    cv::Size size;
    double angle;
    Content content;
};

std::string name(const Case& c) {
    return std::to_string(c.size.width) + "x" + std::to_string(c.size.height) + " at " +
           std::to_string(c.angle) + " content " + std::to_string(int(c.content));
}

// Odd sizes; one taller than a warp band, so parts cross the bands.
const std::vector<Case> kCases = {
    {{37, 23}, 0, Content::Full},
    {{37, 23}, 0.7, Content::Full},
    {{37, 23}, -0.7, Content::BlackBorder},
    {{41, 29}, 45, Content::Full},
    {{41, 29}, 45, Content::BlackBorder},
    {{33, 61}, 89.6, Content::Full},
    {{33, 61}, -89.6, Content::BlackBorder},
    {{53, 31}, -12.5, Content::Speck},
    {{29, 27}, 30, Content::Black},
    {{45, 1100}, 3.3, Content::BlackBorder},
    {{1030, 27}, -37, Content::Full},
};

// Rectangles over all of `size`: corners, edges, a middle, odd shapes.
std::vector<cv::Rect> parts(cv::Size size) {
    const int w = size.width, h = size.height;
    std::vector<cv::Rect> rects = {
        {0, 0, w, h},
        {0, 0, 1, 1},
        {w - 1, h - 1, 1, 1},
        {w / 3, h / 4, std::max(1, w / 2), std::max(1, h / 3)},
        {0, h / 2, w, 1},
        {w - 3, 0, 3, h},
        {w / 2, h - 600 > 0 ? h - 600 : 0, std::max(1, w / 5), std::min(h, 590)}};
    for (cv::Rect& r : rects)
        r &= cv::Rect(cv::Point(), size);
    return rects;
}

} // namespace

TEST(Levelling, FoundAndMadeInPartsAsTheWholeMakesIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(name(c));
        const cv::Mat image = picture(c.size, c.content, 7);
        const plyscope::LevelledPixels whole = plyscope::level_whole(image, c.angle);
        const std::optional<Levelling> found =
            plyscope::find_levelling(reader(image), image.size(), image.type(), c.angle);
        ASSERT_EQ(found.has_value(), whole.crop.has_value());
        if (!found)
            continue; // black: nothing to cut, the layer stays
        EXPECT_EQ(found->crop, *whole.crop);
        EXPECT_EQ(found->to_result(), whole.transform);
        for (const cv::Rect& r : parts(found->size()))
            EXPECT_EQ(differs(plyscope::levelled_part(reader(image), image.type(), *found, r),
                              whole.image(r)),
                      0)
                << r;

        // A fill mask is levelled with the image's crop box.
        const cv::Mat mask = fillMask(c.size);
        const cv::Mat maskWhole = plyscope::level_whole(mask, c.angle, whole.crop).image;
        EXPECT_EQ(differs(TurnedImage(mask).levelled_by(*found).image(), maskWhole), 0);
        const cv::Rect r = parts(found->size())[3];
        EXPECT_EQ(differs(TurnedImage(mask).levelled_by(*found).region(r), maskWhole(r)), 0);

        // The blurred copy is the blur of the levelled image, region by region.
        const TurnedImage blur = TurnedImage(image).levelled_by(*found, true);
        const cv::Mat blurWhole = plyscope::prepare_layer(whole.image);
        EXPECT_EQ(differs(blur.image(), blurWhole), 0);
        for (const cv::Rect& part : parts(found->size()))
            EXPECT_EQ(differs(blur.region(part), blurWhole(part)), 0) << part;
    }
}

TEST(Levelling, ThroughTurnsBeforeAndAfter) {
    const cv::Mat image = picture({43, 26}, Content::BlackBorder, 3);
    for (const int before : {0, 90, -90, 180})
        for (const int after : {0, 90, 180}) {
            SCOPED_TRACE(std::to_string(before) + " then levelled then " + std::to_string(after));
            const TurnedImage turned = TurnedImage(image).turned(QuarterTurn::from_degrees(before));
            const cv::Mat source = turned.image();
            const plyscope::LevelledPixels whole = plyscope::level_whole(source, 8.5);
            const auto found =
                plyscope::find_levelling([&](const cv::Rect& r) { return turned.region(r); },
                                         turned.size(), turned.type(), 8.5);
            ASSERT_TRUE(found && whole.crop);
            EXPECT_EQ(found->crop, *whole.crop);
            const TurnedImage shown =
                turned.levelled_by(*found).turned(QuarterTurn::from_degrees(after));
            const cv::Mat expected =
                plyscope::turned_pixels(whole.image, QuarterTurn::from_degrees(after));
            EXPECT_EQ(shown.size(), expected.size());
            EXPECT_EQ(differs(shown.image(), expected), 0);
            const cv::Rect r(3, 2, 11, 17);
            EXPECT_EQ(differs(shown.region(r), expected(r)), 0);
            TurnedImage kept = shown;
            EXPECT_EQ(differs(kept.materialise(), expected), 0);
            EXPECT_FALSE(kept.pending());
            // A pending levelling is made before it is levelled again.
            EXPECT_THROW(shown.levelled_by(*found), std::logic_error);
        }
}

// The canvas draws the stored pixels through the map of corners: pixel
// centres land where the levelling puts them.
TEST(Levelling, CornerMapPutsCentresWhereTheWarpDoes) {
    const auto l = plyscope::find_levelling(reader(picture({40, 30}, Content::Full, 1)), {40, 30},
                                            CV_8UC3, 21);
    ASSERT_TRUE(l);
    const cv::Matx23d centres = l->to_result(), corners = l->corners_to_result();
    for (const cv::Point2d p : {cv::Point2d(0, 0), cv::Point2d(39, 29), cv::Point2d(12, 5)}) {
        const cv::Vec2d a = centres * cv::Vec3d(p.x, p.y, 1);
        const cv::Vec2d b = corners * cv::Vec3d(p.x + 0.5, p.y + 0.5, 1);
        EXPECT_NEAR(a[0] + 0.5, b[0], 1e-9);
        EXPECT_NEAR(a[1] + 0.5, b[1], 1e-9);
    }
}
