// Region growing in tiles, against cv::floodFill pixel for pixel.
#include "annotation/core/TiledFlood.h"
#include "layers/core/LayerMemory.h"
#include "layers/core/ResidencyBudget.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <random>
#include <set>

namespace {

using plyscope::FloodRegion;
using plyscope::TileMarks;

// The region's pixels as a mask of the image's size (255 inside).
cv::Mat maskOf(const FloodRegion& region, cv::Size size) {
    cv::Mat mask = cv::Mat::zeros(size, CV_8UC1);
    for (const FloodRegion::Run& run : region.runs)
        mask(cv::Rect(region.rect.x + run.col, region.rect.y + run.row, run.length, 1)).setTo(255);
    return mask;
}

// What cv::floodFill finds, as a mask of the image's size, and its rectangle.
std::pair<cv::Mat, cv::Rect> reference(const cv::Mat& image, cv::Point seed, int d) {
    cv::Mat flood = cv::Mat::zeros(image.rows + 2, image.cols + 2, CV_8UC1);
    cv::Rect rect;
    cv::floodFill(image, flood, seed, cv::Scalar(), &rect, cv::Scalar::all(d), cv::Scalar::all(d),
                  cv::FLOODFILL_MASK_ONLY | cv::FLOODFILL_FIXED_RANGE | (255 << 8));
    return {flood(cv::Rect(1, 1, image.cols, image.rows)).clone(), rect};
}

// Blobs of a few colours, large enough to reach over many tiles, with
// fine noise so that tolerances matter at their edges.
cv::Mat blobs(cv::Size size, unsigned seed) {
    std::mt19937 random(seed);
    cv::Mat coarse(size.height / 40 + 2, size.width / 40 + 2, CV_8UC3);
    for (int y = 0; y < coarse.rows; ++y)
        for (int x = 0; x < coarse.cols; ++x)
            coarse.at<cv::Vec3b>(y, x) =
                cv::Vec3b(uchar(60 * (random() % 4)), uchar(60 * (random() % 3)), uchar(90));
    cv::Mat image;
    cv::resize(coarse, image, size, 0, 0, cv::INTER_LINEAR);
    cv::Mat noise(size, CV_8UC3);
    cv::randu(noise, 0, 12);
    return image + noise;
}

// A maze of one-pixel walls with gaps, and pixels touching only at corners.
cv::Mat maze(cv::Size size) {
    cv::Mat image(size, CV_8UC3, cv::Scalar(30, 30, 30));
    for (int x = 7; x < size.width; x += 9) {
        cv::line(image, {x, 0}, {x, size.height - 1}, cv::Scalar(200, 200, 200));
        const int gap = (x * 37) % size.height;
        image(cv::Rect(x, gap, 1, 1)).setTo(cv::Scalar(30, 30, 30));
    }
    for (int y = 0; y < size.height; y += 5) // diagonal steps: corner contacts only
        for (int x = 0; x + 1 < size.width; x += 11)
            image.at<cv::Vec3b>(y, x) = cv::Vec3b(31, 29, 30);
    return image;
}

} // namespace

TEST(TiledFlood, FindsWhatFloodFillFindsPixelForPixel) {
    struct Case {
        const char* name;
        cv::Mat image;
        cv::Point seed;
        int tolerance;
    };
    const cv::Mat blobA = blobs({613, 411}, 1), blobB = blobs({257, 777}, 2);
    const cv::Mat walls = maze({541, 263});
    cv::Mat ramp(3, 700, CV_8UC3);
    for (int x = 0; x < ramp.cols; ++x) // each channel steps differently
        ramp.col(x).setTo(cv::Scalar(x % 256, (x / 3) % 256, 255 - x / 4));
    const std::vector<Case> cases{
        {"blobs, tolerance 10", blobA, {300, 200}, 10},
        {"blobs, tolerance 20", blobA, {5, 400}, 20},
        {"blobs, tolerance 30", blobA, {612, 0}, 30},
        {"tall blobs, tolerance 30", blobB, {128, 500}, 30},
        {"tall blobs, tolerance 0", blobB, {0, 776}, 0},
        {"maze", walls, {0, 0}, 20},
        {"maze, a wall", walls, {7, 100}, 20},
        {"ramp, tolerance 30", ramp, {350, 1}, 30},
        {"ramp, tolerance 1", ramp, {255, 2}, 1},
        {"one row", cv::Mat(1, 600, CV_8UC3, cv::Scalar(9, 9, 9)), {599, 0}, 0},
        {"everything", cv::Mat(300, 513, CV_8UC3, cv::Scalar(1, 2, 3)), {256, 256}, 30},
    };
    for (const Case& c : cases) {
        const FloodRegion region = plyscope::flood_region(c.image, c.seed, c.tolerance);
        const auto [expected, rect] = reference(c.image, c.seed, c.tolerance);
        EXPECT_EQ(region.rect, rect) << c.name;
        EXPECT_EQ(region.area, cv::countNonZero(expected)) << c.name;
        EXPECT_EQ(cv::countNonZero(maskOf(region, c.image.size()) != expected), 0) << c.name;
        // Runs in order and separate: row by row, left to right, never touching.
        for (size_t i = 1; i < region.runs.size(); ++i) {
            const auto &a = region.runs[i - 1], &b = region.runs[i];
            EXPECT_TRUE(a.row < b.row || (a.row == b.row && a.col + a.length < b.col)) << c.name;
        }
    }
}

TEST(TiledFlood, ASeedOutsideTheImageFindsNothing) {
    const cv::Mat image(20, 30, CV_8UC3, cv::Scalar::all(5));
    for (const cv::Point seed : {cv::Point(30, 0), cv::Point(0, 20), cv::Point(-1, 3)}) {
        const FloodRegion region = plyscope::flood_region(image, seed, 30);
        EXPECT_TRUE(region.rect.empty());
        EXPECT_TRUE(region.runs.empty());
    }
}

TEST(TiledFlood, TilesExistOnlyWhereMarked) {
    TileMarks marks({1000, 600});
    EXPECT_EQ(marks.tiles_made(), 0u);
    EXPECT_FALSE(marks.marked(999, 599));
    marks.mark(300, 250, 530); // over two tile edges
    marks.mark(300, 600, 601);
    EXPECT_EQ(marks.tiles_made(), 3u);
    EXPECT_FALSE(marks.tile_made(0, 0));
    EXPECT_TRUE(marks.tile_made(520, 300));
    EXPECT_TRUE(marks.marked(250, 300) && marks.marked(529, 300) && marks.marked(600, 300));
    EXPECT_FALSE(marks.marked(249, 300) || marks.marked(530, 300) || marks.marked(250, 301));
    std::vector<std::pair<int, int>> runs;
    marks.runs_of_row(300, 0, 1000, [&](int c, int n) { runs.emplace_back(c, n); });
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{250, 280}, {600, 1}}));
    runs.clear();
    marks.runs_of_row(300, 260, 600, [&](int c, int n) { runs.emplace_back(c, n); });
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{260, 270}}));

    // The corner tile (232 x 88 pixels of the image) marked whole, in
    // overlapping strokes: let go, and read as marked.
    for (int y = 512; y < 600; ++y) {
        marks.mark(y, 768, 900);
        marks.mark(y, 850, 1000);
        EXPECT_EQ(marks.tile_made(999, 599), y < 599) << y;
    }
    EXPECT_EQ(marks.tiles_made(), 3u);
    EXPECT_TRUE(marks.marked(768, 512) && marks.marked(999, 599) && marks.marked(900, 550));
    marks.mark(599, 990, 1000); // marking it again changes nothing
    runs.clear();
    marks.runs_of_row(599, 700, 1000, [&](int c, int n) { runs.emplace_back(c, n); });
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{768, 232}}));
}

// Over a file-backed image with file-backed marks, under a budget of two
// bands, so that bands of the image and of the marks go back to their files
// all the time: the region is the one found without a budget, and every row
// of the marks that holds a mark was told to the owner before its use.
TEST(TiledFlood, FileBackedMarksUnderATinyBudgetFindTheSameRegion) {
    static QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    if (!plyscope::cache_files_in_use())
        GTEST_SKIP() << "layers are kept in the heap here";
    // 200 MB, and its marks in 1089 tiles: 8.7 MB, enough to be file-backed.
    cv::Mat paged;
    paged.allocator = plyscope::companion_allocator();
    maze({8200, 8200}).copyTo(paged);
    ASSERT_TRUE(plyscope::is_file_backed(paged));

    auto& budget = plyscope::layers::ResidencyBudget::instance();
    budget.set_budget(8 << 20); // two bands
    cv::Mat marks; // the marks' memory, kept for a look after the growth
    struct Told {
        bool image;
        int first, end;
    };
    std::vector<Told> told;
    const FloodRegion region = plyscope::flood_region(
        paged, {0, 0}, 20,
        [&](const cv::Mat& memory, int first, int end) {
            budget.touch(memory, first, end);
            told.push_back({memory.data == paged.data, first, end});
            if (memory.data != paged.data)
                marks = memory;
        },
        plyscope::companion_allocator());
    budget.set_budget(plyscope::layers::ResidencyBudget::kDefaultBytes);

    const FloodRegion heap = plyscope::flood_region(paged, {0, 0}, 20);
    EXPECT_EQ(region.rect, heap.rect);
    EXPECT_EQ(region.area, heap.area);
    EXPECT_EQ(cv::countNonZero(maskOf(region, paged.size()) != maskOf(heap, paged.size())), 0);
    ASSERT_TRUE(plyscope::is_file_backed(marks));
    // Rows of the image come with the rows of their marks; every row of the
    // marks holding a mark was told.
    const TileMarks layout(paged.size());
    std::set<int> marksTold;
    int bands = 0, bandsAlone = 0, untold = 0;
    for (size_t i = 0; i < told.size(); ++i) {
        if (!told[i].image) {
            for (int r = told[i].first; r < told[i].end; ++r)
                marksTold.insert(r);
            continue;
        }
        ++bands;
        const auto [from, to] = layout.memory_rows(told[i].first, told[i].end);
        const bool withMarks = i + 1 < told.size() && !told[i + 1].image &&
                               told[i + 1].first <= from && told[i + 1].end >= to;
        bandsAlone += !withMarks;
    }
    for (int r = 0; r < marks.rows; ++r)
        untold += cv::countNonZero(marks.row(r)) > 0 && !marksTold.count(r);
    EXPECT_GT(bands, 8200 / 32);
    EXPECT_EQ(bandsAlone, 0);
    EXPECT_EQ(untold, 0);
}
