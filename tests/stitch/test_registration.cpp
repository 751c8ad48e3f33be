// Pairwise registration, the global solve, hand transforms, and whole runs
// of the stitching worker with their progress lines.
#include "stitch/core/Composition.h"
#include "stitch/core/Registration.h"
#include "stitch/core/Spliced.h"

#include "StitchPictures.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <mutex>
#include <opencv2/features2d.hpp>

using namespace plyscope::stitch;
using plyscope::stitch::testing::raster_tiles;
using plyscope::stitch::testing::scene;

namespace {

const cv::Size kTile(600, 450);
const cv::Point kStep(420, 315); // 30 % overlap both ways

// The strips of a raster tile (r, c) of rows x cols: 30 % of the side.
std::vector<StripRect> rasterStrips(int r, int c, int rows, int cols) {
    const double sw = kTile.width * 0.3, sh = kTile.height * 0.3;
    std::vector<StripRect> out;
    if (c > 0)
        out.push_back({STRIP_LEFT, {0, 0, sw, double(kTile.height)}});
    if (c + 1 < cols)
        out.push_back({STRIP_RIGHT, {kTile.width - sw, 0, sw, double(kTile.height)}});
    if (r > 0)
        out.push_back({STRIP_TOP, {0, 0, double(kTile.width), sh}});
    if (r + 1 < rows)
        out.push_back({STRIP_BOTTOM, {0, kTile.height - sh, double(kTile.width), sh}});
    return out;
}

struct RunResult {
    QStringList lines;
    std::vector<int> numbers;
    cv::Mat panorama;
    std::vector<cv::Matx33d> transforms;
};

// A whole run; with `cancelAt` the worker is asked to stop when it emits
// that line.
RunResult stitch(const std::vector<cv::Mat>& tiles,
                 const std::vector<std::vector<StripRect>>& strips,
                 const std::vector<ManualRecord>& manual, int rows, int cols, int method,
                 const QString& cancelAt = {}, int motion = MOTION_STAGE) {
    Spliced worker;
    worker.motion = motion;
    RunResult run;
    QObject::connect(&worker, &Spliced::message, [&](const QString& text, int n) {
        run.lines << text;
        run.numbers.push_back(n);
        if (text == cancelAt)
            worker.cancel();
    });
    int finished = 0;
    QObject::connect(&worker, &Spliced::finished, [&] { ++finished; });
    worker.run(tiles, strips, manual, rows, cols, method);
    EXPECT_EQ(finished, 1);
    run.panorama = worker.panorama;
    run.transforms = worker.transforms;
    return run;
}

RunResult stitchRaster(const cv::Mat& img, int rows, int cols, int method,
                       const QString& cancelAt = {}, int motion = MOTION_STAGE) {
    const std::vector<cv::Mat> tiles = raster_tiles(img, kTile, kStep, rows, cols);
    std::vector<std::vector<StripRect>> strips;
    std::vector<ManualRecord> manual;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            strips.push_back(rasterStrips(r, c, rows, cols));
            manual.push_back({double(c * kStep.x), double(r * kStep.y), 0, 1});
        }
    return stitch(tiles, strips, manual, rows, cols, method, cancelAt, motion);
}

} // namespace

TEST(Registration, FeatureCountFollowsTheReferenceCrop) {
    EXPECT_EQ(orb_feature_count(cv::Mat(600, 1000, CV_8UC3)), 900);
    EXPECT_EQ(orb_feature_count(cv::Mat(3000, 4000, CV_8UC3)), 2000);
}

TEST(Registration, PairsOfATwoByTwoGridInOrder) {
    const std::vector<cv::Mat> tiles = raster_tiles(scene({1100, 800}), kTile, kStep, 2, 2);
    std::vector<std::vector<StripRect>> strips;
    for (int k = 0; k < 4; ++k)
        strips.push_back(rasterStrips(k / 2, k % 2, 2, 2));
    QStringList lines;
    const std::vector<Edge> edges =
        build_grid_edges(tiles, build_rects(strips), 2, 2, [&](const QString& l) { lines << l; });
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {0, 2}, {1, 3}, {2, 3}};
    ASSERT_EQ(edges.size(), expected.size());
    for (size_t k = 0; k < edges.size(); ++k) {
        EXPECT_EQ(std::make_pair(edges[k].i, edges[k].j), expected[k]);
        EXPECT_TRUE(lines[int(k)].endsWith(QStringLiteral("for images %1 and %2")
                                               .arg(expected[k].first + 1)
                                               .arg(expected[k].second + 1)));
        // j's crop maps into i's by the grid step.
        const cv::Point shift = expected[k].second - expected[k].first == 1 ? cv::Point(kStep.x, 0)
                                                                            : cv::Point(0, kStep.y);
        EXPECT_NEAR(edges[k].M(0, 2), shift.x, 0.5);
        EXPECT_NEAR(edges[k].M(1, 2), shift.y, 0.5);
        EXPECT_NEAR(edges[k].M(0, 0), 1.0, 1e-3);
    }

    // Crops that are not held are read when a pair needs them: the same
    // pairs come out, and each crop is read once however many pairs use it.
    std::vector<cv::Size> sizes;
    for (const cv::Mat& t : tiles)
        sizes.push_back(t.size());
    std::mutex mutex;
    std::vector<int> reads(tiles.size(), 0);
    const std::vector<Edge> read =
        build_grid_edges(TileSource(sizes,
                                    [&](size_t i) {
                                        std::lock_guard lock(mutex);
                                        ++reads[i];
                                        return tiles[i].clone();
                                    }),
                         build_rects(strips), 2, 2, [](const QString&) {});
    ASSERT_EQ(read.size(), edges.size());
    for (size_t k = 0; k < edges.size(); ++k)
        EXPECT_EQ(cv::norm(cv::Mat(read[k].M), cv::Mat(edges[k].M), cv::NORM_INF), 0) << k;
    EXPECT_EQ(reads, std::vector<int>(tiles.size(), 1));
}

TEST(Registration, SolvePlacesEveryTileInTheFrameOfTheFirst) {
    // A chain with slightly inconsistent pairs: the solve spreads the disagreement.
    const std::vector<Edge> edges = {
        {0, 1, {1, 0, 400, 0, 1, 3}},
        {1, 2, {1, 0, 410, 0, 1, -2}},
    };
    const std::vector<cv::Matx33d> T = solve_transforms(3, edges, [](const QString&) {});
    ASSERT_EQ(T.size(), 3u);
    EXPECT_NEAR(T[0](0, 2), 0, 1e-3);
    EXPECT_NEAR(T[0](0, 0), 1, 1e-4);
    EXPECT_NEAR(T[1](0, 2), 400, 1e-3);
    EXPECT_NEAR(T[1](1, 2), 3, 1e-3);
    EXPECT_NEAR(T[2](0, 2), 810, 1e-3);
    EXPECT_NEAR(T[2](1, 2), 1, 1e-3);
}

// Large grids and a long line, with pairs made from known tile transforms
// (small turns and scale changes on a 1600 x 1200 step, tile 0 at the
// identity). Exact pairs are solved back to the known transforms. Disturbed
// pairs disagree a little around every grid cell: the solve then lands where
// the squared disagreement of all pairs at their reference points, with
// tile 0 held at the identity, is least (moving any one unknown either way
// costs more); chaining the pairs from tile 0 would not.
TEST(Registration, SolveFindsTheLeastSquaresPlacementOfLargeGrids) {
    const struct { int rows, cols; } grids[] = {{20, 20}, {7, 13}, {1, 60}};
    const cv::Vec3d refs[4] = {{0, 0, 1}, {100, 0, 1}, {100, 100, 1}, {0, 100, 1}};
    const cv::Matx33d identity = cv::Matx33d::eye();
    for (const auto& g : grids) {
        SCOPED_TRACE(std::to_string(g.rows) + " x " + std::to_string(g.cols));
        const int n = g.rows * g.cols;
        cv::RNG rng(n);
        std::vector<cv::Matx33d> truth(size_t(n), identity);
        for (int k = 1; k < n; ++k) {
            const double turn = rng.uniform(-2e-3, 2e-3), s = 1 + rng.uniform(-1e-3, 1e-3);
            const double c = s * std::cos(turn), sn = s * std::sin(turn);
            truth[size_t(k)] = {c,  -sn, (k % g.cols) * 1600 + rng.uniform(-8.0, 8.0),
                                sn, c,   (k / g.cols) * 1200 + rng.uniform(-8.0, 8.0),
                                0,  0,   1};
        }
        std::vector<Edge> edges;
        auto makePairs = [&](double noise) {
            edges.clear();
            for (int i = 0; i < n; ++i)
                for (int j : {i + 1, i + g.cols}) {
                    if (j >= n || (j == i + 1 && j % g.cols == 0))
                        continue;
                    cv::Matx33d M = truth[size_t(i)].inv() * truth[size_t(j)];
                    M(0, 2) += rng.gaussian(noise);
                    M(1, 2) += rng.gaussian(noise);
                    edges.push_back({i, j, cv::Matx23d(M.val)});
                }
        };
        makePairs(0);
        std::vector<cv::Matx33d> T = solve_transforms(n, edges, [](const QString&) {});
        ASSERT_EQ(T.size(), size_t(n));
        double drift = 0; // pixels, at the corners of a 2000 x 1500 tile
        for (int k = 0; k < n; ++k)
            for (const cv::Vec3d& p : {cv::Vec3d(0, 0, 1), cv::Vec3d(2000, 0, 1),
                                       cv::Vec3d(0, 1500, 1), cv::Vec3d(2000, 1500, 1)})
                drift = std::max(drift, cv::norm(T[size_t(k)] * p - truth[size_t(k)] * p));
        EXPECT_LT(drift, 1e-6);

        makePairs(0.3);
        T = solve_transforms(n, edges, [](const QString&) {});

        auto cost = [&] {
            double sum = 0;
            for (const Edge& e : edges) {
                const cv::Matx33d M(e.M(0, 0), e.M(0, 1), e.M(0, 2), e.M(1, 0), e.M(1, 1),
                                    e.M(1, 2), 0, 0, 1);
                for (const cv::Vec3d& p : refs) {
                    const cv::Vec3d d = T[size_t(e.i)] * (M * p) - T[size_t(e.j)] * p;
                    sum += d[0] * d[0] + d[1] * d[1];
                }
            }
            for (int v = 0; v < 6; ++v)
                sum += std::pow(10 * (T[0].val[v] - identity.val[v]), 2);
            return sum;
        };
        const double least = cost();
        int worse = 0;
        for (int k = 0; k < n; ++k)
            for (int v = 0; v < 6; ++v) {
                const double h = v % 3 == 2 ? 1e-3 : 1e-6; // pixels; linear parts
                double& value = T[size_t(k)].val[v];
                for (double step : {h, -h}) {
                    value += step;
                    worse += cost() < least - 1e-9 * least;
                    value -= step;
                }
            }
        EXPECT_EQ(worse, 0);
    }
}

TEST(Registration, SolveRefusesTilesThatNoPairReaches) {
    const std::vector<Edge> edges = {{0, 1, {1, 0, 400, 0, 1, 0}}};
    EXPECT_THROW(solve_transforms(3, edges, [](const QString&) {}), StitchError);
}

// A 3 x 3 raster cut at quarter-pixel offsets (from the scene at four times
// the size, each tile reduced by area) with mild exposure differences: the
// refined pairs place every tile within a few hundredths of a pixel, far
// closer than the feature estimates alone.
TEST(Registration, RefinedPairsPlaceSubPixelTilesCloser) {
    const int rows = 3, cols = 3, n = rows * cols, up = 4;
    cv::Mat big;
    cv::resize(scene({1460, 1100}), big, cv::Size(), up, up, cv::INTER_CUBIC);
    cv::RNG rng(5);
    std::vector<cv::Mat> tiles;
    std::vector<cv::Point2d> origin; // in pixels of the scene
    std::vector<std::vector<StripRect>> strips;
    for (int k = 0; k < n; ++k) {
        const cv::Point at(up * (k % cols) * kStep.x + rng.uniform(0, 8),
                           up * (k / cols) * kStep.y + rng.uniform(0, 8));
        cv::Mat tile;
        cv::resize(big(cv::Rect(at, kTile * up)), tile, kTile, 0, 0, cv::INTER_AREA);
        tile.convertTo(tile, -1, rng.uniform(0.92, 1.08), rng.uniform(-6.0, 6.0));
        tiles.push_back(tile);
        origin.emplace_back(at.x / double(up), at.y / double(up));
        strips.push_back(rasterStrips(k / cols, k % cols, rows, cols));
    }
    auto placementRms = [&](bool refine) {
        const auto edges = build_grid_edges(
            tiles, build_rects(strips), rows, cols, [](const QString&) {}, {}, refine);
        const auto T = solve_transforms(n, edges, [](const QString&) {});
        double sum = 0;
        const cv::Vec3d centre(kTile.width / 2.0, kTile.height / 2.0, 1);
        for (int k = 0; k < n; ++k) {
            const cv::Vec3d p = T[size_t(k)] * centre;
            const cv::Point2d truth = origin[size_t(k)] - origin[0];
            sum +=
                std::pow(p[0] - centre[0] - truth.x, 2) + std::pow(p[1] - centre[1] - truth.y, 2);
        }
        return std::sqrt(sum / n);
    };
    const double plain = placementRms(false), refined = placementRms(true);
    EXPECT_LT(refined, 0.05);
    EXPECT_LT(refined, plain / 2);
}

// A pair that truly turns keeps its turn and scale; the shift is refined
// where the two strips overlap.
TEST(Registration, RefinementKeepsATrueTurn) {
    const cv::Mat img = scene({1100, 600});
    const cv::Mat A = img(cv::Rect(0, 0, 600, 450)).clone();
    // B's crop coordinates map into A's by a turn of 1.5 degrees about a
    // point of the overlap and a shift of 420.3 pixels.
    const double turn = 1.5 * CV_PI / 180;
    const cv::Matx33d truth = cv::Matx33d(1, 0, 510.3, 0, 1, 225, 0, 0, 1) *
                              cv::Matx33d(std::cos(turn), -std::sin(turn), 0, std::sin(turn),
                                          std::cos(turn), 0, 0, 0, 1) *
                              cv::Matx33d(1, 0, -90, 0, 1, -225, 0, 0, 1);
    cv::Mat B;
    cv::warpAffine(img, B, cv::Matx23d(truth.val), cv::Size(600, 450),
                   cv::INTER_CUBIC | cv::WARP_INVERSE_MAP);
    const cv::Rect a(420, 0, 180, 450), b(0, 0, 180, 450);
    const std::optional<cv::Matx23d> M = estimate_affine(A, a, B, b);
    ASSERT_TRUE(M);
    const cv::Matx23d refined = refine_translation(A, a, B, b, *M);
    for (int k : {0, 1, 3, 4})
        EXPECT_EQ(refined.val[k], M->val[k]) << k;
    auto offAtCentre = [&](const cv::Matx23d& m) {
        const cv::Vec3d onB = truth.inv() * cv::Vec3d(510, 225, 1);
        return cv::norm(m * onB - cv::Vec2d(510, 225));
    };
    EXPECT_LT(offAtCentre(refined), 0.05);
}

TEST(Registration, ManualTransformOfAQuarterTurn) {
    const cv::Matx33d T = build_manual_transform({120, 45, 90, 1});
    const cv::Matx33d expected(0, -1, 120, 1, 0, 45, 0, 0, 1);
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(T.val[k], expected.val[k], 1e-6) << k;
}

// Both registrations: the stage's (the default) and the free one by features.
TEST(StitchRun, AutomaticRasterRecoversTheTrueOffsetsWithEveryLine) {
    const cv::Mat img = scene({1100, 800});
    for (int method : {0, 1, 10}) { // auto, no ghosting; auto with features
        const int motion = method >= 10 ? MOTION_FREE : MOTION_STAGE;
        method %= 10;
        SCOPED_TRACE(motion);
        const RunResult run = stitchRaster(img, 2, 2, method, {}, motion);
        ASSERT_FALSE(run.panorama.empty()) << run.lines.join('\n').toStdString();
        const int n = 4, pairs = 4;
        ASSERT_EQ(run.lines.size(), 11 + 5 * n + pairs);
        for (int k = 0; k < run.lines.size(); ++k)
            EXPECT_EQ(run.numbers[size_t(k)], k);
        EXPECT_EQ(run.lines.first(), "initialization");
        EXPECT_EQ(run.lines.last(), "Finish");
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(run.transforms[size_t(k)](0, 2), (k % 2) * kStep.x, 0.4) << k;
            EXPECT_NEAR(run.transforms[size_t(k)](1, 2), (k / 2) * kStep.y, 0.4) << k;
        }
        EXPECT_NEAR(run.panorama.cols, kStep.x + kTile.width, 2);
        EXPECT_NEAR(run.panorama.rows, kStep.y + kTile.height, 2);
        // The panorama shows the scene where the tiles were cut from.
        const cv::Rect inner(0, 0, std::min(run.panorama.cols, img.cols) - 2,
                             std::min(run.panorama.rows, img.rows) - 2);
        cv::Mat diff;
        cv::absdiff(run.panorama(inner), img(inner), diff);
        EXPECT_LT(cv::mean(diff)[0], 6.0) << "method " << method;
        // No seam leaves a gap: the scene has no dark pixel, nor may the
        // panorama inside its edges.
        cv::Mat grey;
        cv::cvtColor(run.panorama(inner - cv::Size(4, 4) + cv::Point(2, 2)), grey,
                     cv::COLOR_BGR2GRAY);
        EXPECT_EQ(cv::countNonZero(grey < 25), 0) << "method " << method;
    }
}

// A plain strip: the free registration's features find nothing ("ORB failed"); the
// stage registration (the default) finds no match either and
// refuses, naming the tiles, instead of guessing.
TEST(StitchRun, PlainStripEndsWithOrbFailed) {
    const cv::Mat img = scene({1100, 450});
    std::vector<cv::Mat> tiles = raster_tiles(img, kTile, kStep, 1, 2);
    tiles[1].setTo(cv::Scalar(120, 130, 140));
    const RunResult features = stitch(tiles, {rasterStrips(0, 0, 1, 2), rasterStrips(0, 1, 1, 2)},
                                      std::vector<ManualRecord>(2), 1, 2, METHOD_AUTO, {},
                                      MOTION_FREE);
    EXPECT_TRUE(features.panorama.empty());
    EXPECT_TRUE(features.lines.last().startsWith("Error: ORB failed: no key points"));
    EXPECT_TRUE(features.lines.last().endsWith("(images 1 and 2)"))
        << features.lines.last().toStdString();

    const RunResult stage = stitch(tiles, {rasterStrips(0, 0, 1, 2), rasterStrips(0, 1, 1, 2)},
                                   std::vector<ManualRecord>(2), 1, 2, METHOD_AUTO);
    EXPECT_TRUE(stage.panorama.empty());
    EXPECT_TRUE(stage.lines.last().startsWith("Error: no overlap could be matched: images 1, 2 "))
        << stage.lines.last().toStdString();
}

TEST(StitchRun, IncompleteRasterFailsAutomaticallyButStitchesByHand) {
    // Five tiles in two columns: the fifth has no tile to its right or below.
    const cv::Mat img = scene({1100, 1100});
    std::vector<cv::Mat> all = raster_tiles(img, kTile, kStep, 3, 2);
    all.pop_back();
    std::vector<std::vector<StripRect>> strips = {
        rasterStrips(0, 0, 3, 2),
        rasterStrips(0, 1, 3, 2),
        rasterStrips(1, 0, 3, 2),
        rasterStrips(1, 1, 3, 2),
        {{STRIP_RIGHT, {420, 0, 180, 450}}, {STRIP_TOP, {0, 0, 600, 135}}}};
    std::vector<ManualRecord> manual;
    for (int k = 0; k < 5; ++k)
        manual.push_back({double((k % 2) * kStep.x), double((k / 2) * kStep.y), 0, 1});

    const RunResult automatic = stitch(all, strips, manual, 3, 2, METHOD_AUTO);
    EXPECT_TRUE(automatic.panorama.empty());
    ASSERT_GE(automatic.lines.size(), 2);
    EXPECT_TRUE(automatic.lines[automatic.lines.size() - 2].endsWith("for images 4 and 6"));
    EXPECT_TRUE(automatic.lines.last().startsWith("Error: "));
    EXPECT_EQ(automatic.lines.filter("Find the estimates").size(), 6);

    const RunResult manualRun = stitch(all, strips, manual, 3, 2, METHOD_MANUAL);
    ASSERT_FALSE(manualRun.panorama.empty()) << manualRun.lines.last().toStdString();
    EXPECT_EQ(manualRun.lines.size(), 9 + 5 * 5);
    EXPECT_EQ(manualRun.panorama.size(),
              cv::Size(kStep.x + kTile.width, 2 * kStep.y + kTile.height));
}

// A run asked to stop goes on only to its next step (pair, tile, stage),
// then fails with "Error: Cancelled": no later step's line, no panorama.
TEST(StitchRun, CancelledRunStopsAtItsNextStep) {
    const cv::Mat img = scene({1100, 800});
    const QString pair = QStringLiteral(
        "Find the estimates of an optimal 2D affine transformation for images %1 and %2");
    const struct {
        int method;
        QString at;    // the line at which the run is asked to stop
        QString never; // a line of a later step
    } cases[] = {
        {METHOD_AUTO, "initialization", pair.arg(1).arg(2)},
        {METHOD_AUTO, pair.arg(1).arg(2), pair.arg(1).arg(3)},
        {METHOD_AUTO, "Image 1 stitching", "Image 2 stitching"},
        {METHOD_AUTO_NO_GHOST, "Image 1 stitching", "Image 2 stitching"},
        {METHOD_MANUAL, "Calculate exposure compensation", "Calculate the seam"},
    };
    for (const auto& c : cases) {
        const RunResult run = stitchRaster(img, 2, 2, c.method, c.at);
        SCOPED_TRACE(run.lines.join('\n').toStdString());
        EXPECT_TRUE(run.panorama.empty());
        EXPECT_TRUE(run.lines.contains(c.at));
        EXPECT_FALSE(run.lines.contains(c.never));
        EXPECT_EQ(run.lines.last(), "Error: Cancelled");
    }
}

TEST(StitchRun, NoTileIsAnError) {
    const RunResult run = stitch({}, {}, {}, 1, 0, METHOD_AUTO);
    EXPECT_TRUE(run.panorama.empty());
    EXPECT_TRUE(run.lines.last().startsWith("Error: "));
}

TEST(Registration, CrossCheckedMatchesAgreeWithTheBruteForceMatcher) {
    const cv::Mat img = scene({600, 450}, 11);
    const cv::Ptr<cv::ORB> orb = cv::ORB::create(500);
    std::vector<cv::KeyPoint> ka, kb;
    cv::Mat da, db;
    orb->detectAndCompute(img(cv::Rect(0, 0, 400, 450)), cv::noArray(), ka, da);
    orb->detectAndCompute(img(cv::Rect(150, 0, 400, 450)), cv::noArray(), kb, db);
    std::vector<cv::DMatch> expected;
    cv::BFMatcher(cv::NORM_HAMMING, true).match(da, db, expected);
    const std::vector<cv::DMatch> ours = cross_checked_matches(da, db);
    ASSERT_EQ(ours.size(), expected.size());
    for (size_t k = 0; k < ours.size(); ++k) {
        EXPECT_EQ(ours[k].queryIdx, expected[k].queryIdx);
        EXPECT_EQ(ours[k].trainIdx, expected[k].trainIdx);
        EXPECT_EQ(ours[k].distance, expected[k].distance);
    }
}
