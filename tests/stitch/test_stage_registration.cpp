// Stage registration on chip-like tile sets with known truth: one table of
// photographs, random routing, memory arrays and pad fields across chosen
// overlaps, and both; every tile placed within half a pixel, or (only when
// nothing at all ties the tiles) a refusal naming them. Also the pieces:
// the layout's window, the correlation's verdicts, the robust solve and the
// final check.
#include "stitch/core/Registration.h"
#include "stitch/core/Spliced.h"
#include "stitch/core/StageRegistration.h"
#include "stitch/core/StitchReport.h"

#include "ChipPictures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>

using namespace plyscope::stitch;
using plyscope::stitch::testing::ChipSpec;
using plyscope::stitch::testing::ChipTiles;
using plyscope::stitch::testing::make_chip_tiles;

namespace {

// The strips the layout gives tile (r, c) of a rows x cols raster at the
// overlap ratio `rate` (the default hand-over's).
std::vector<StripRect> rasterStrips(int r, int c, int rows, int cols, cv::Size tile, double rate) {
    const double sw = tile.width * rate, sh = tile.height * rate;
    std::vector<StripRect> out;
    if (c > 0)
        out.push_back({STRIP_LEFT, {0, 0, sw, double(tile.height)}});
    if (c + 1 < cols)
        out.push_back({STRIP_RIGHT, {tile.width - sw, 0, sw, double(tile.height)}});
    if (r > 0)
        out.push_back({STRIP_TOP, {0, 0, double(tile.width), sh}});
    if (r + 1 < rows)
        out.push_back({STRIP_BOTTOM, {0, tile.height - sh, double(tile.width), sh}});
    return out;
}

std::vector<std::vector<StripRect>> stripsOf(const ChipSpec& s) {
    std::vector<std::vector<StripRect>> out;
    for (int k = 0; k < s.rows * s.cols; ++k)
        out.push_back(rasterStrips(k / s.cols, k % s.cols, s.rows, s.cols, s.tile, s.overlap));
    return out;
}

struct Registered {
    std::vector<StageLink> links;
    StagePlacement placement;
    std::vector<cv::Matx33d> transforms;
    QString error;
    QStringList lines;
};

Registered registerTiles(const ChipTiles& chip, const ChipSpec& s, bool refine = false) {
    Registered out;
    const auto log = [&](const QString& l) { out.lines << l; };
    const std::vector<StripRecord> masks = build_rects(stripsOf(s));
    try {
        out.links = build_stage_links(chip.tiles, masks, s.rows, s.cols, log, {}, refine);
        out.placement = solve_stage(s.rows * s.cols, out.links, log);
        std::vector<GridPair> pairs;
        std::vector<PairPrior> priors;
        std::vector<cv::Size> sizes;
        for (const StageLink& l : out.links) {
            pairs.push_back(l.pair);
            priors.push_back(l.prior);
        }
        for (const cv::Point2d& p : out.placement.position)
            out.transforms.emplace_back(1, 0, p.x, 0, 1, p.y, 0, 0, 1);
        for (const cv::Mat& t : chip.tiles)
            sizes.push_back(t.size());
        check_placement(out.transforms, pairs, priors, sizes, true);
    } catch (const StitchError& e) {
        out.error = QString::fromUtf8(e.what());
    }
    return out;
}

// Placement errors against the truth, tile 0 held: every tile's, and every
// neighbouring pair's (the local misalignment).
struct Errors {
    double worstTile = 0;
    double worstPair = 0;
    int badTile = -1;
};

Errors errorsOf(const Registered& r, const ChipTiles& chip) {
    Errors e;
    const auto& pos = r.placement.position;
    for (size_t k = 0; k < pos.size(); ++k) {
        const double d = cv::norm(pos[k] - (chip.origin[k] - chip.origin[0]));
        if (d > e.worstTile) {
            e.worstTile = d;
            e.badTile = static_cast<int>(k);
        }
    }
    for (const StageLink& l : r.links) {
        const auto i = size_t(l.pair.i), j = size_t(l.pair.j);
        e.worstPair = std::max(
            e.worstPair, cv::norm((pos[j] - pos[i]) - (chip.origin[j] - chip.origin[i])));
    }
    return e;
}

struct Case {
    const char* name;
    ChipSpec spec;
    const char* refusal; // empty: every tile within half a pixel; else the tiles named
};

ChipSpec spec(int rows, int cols, unsigned seed) {
    ChipSpec s;
    s.rows = rows;
    s.cols = cols;
    s.seed = seed;
    return s;
}

std::vector<Case> table() {
    std::vector<Case> cases;
    {
        ChipSpec s = spec(3, 3, 2);
        s.photo = true;
        cases.push_back({"photograph 3x3", s, ""});
    }
    cases.push_back({"routing 2x2", spec(2, 2, 3), ""});
    {
        ChipSpec s = spec(4, 4, 4);
        s.jpeg = 92;
        cases.push_back({"routing 4x4 jpeg", s, ""});
    }
    {
        ChipSpec s = spec(8, 8, 5);
        s.jitter = 6;
        cases.push_back({"routing 8x8", s, ""});
    }
    {
        ChipSpec s = spec(3, 3, 7);
        s.periodic = {{0, 1}, {4, 7}, {5, 8}};
        cases.push_back({"periodic overlaps 3x3", s, ""});
    }
    {
        ChipSpec s = spec(3, 3, 8);
        s.flat = {{1, 2}, {3, 6}, {4, 5}};
        cases.push_back({"flat overlaps 3x3", s, ""});
    }
    {
        ChipSpec s = spec(4, 4, 9);
        s.periodic = {{0, 1}, {5, 9}, {10, 11}};
        s.flat = {{2, 6}, {7, 11}, {12, 13}};
        s.jpeg = 92;
        cases.push_back({"periodic and flat overlaps 4x4", s, ""});
    }
    {
        ChipSpec s = spec(1, 2, 10);
        s.periodic = {{0, 1}};
        cases.push_back({"two tiles meeting inside the array", s, "1, 2"});
    }
    {
        ChipSpec s = spec(2, 2, 11);
        s.everything_flat = true;
        cases.push_back({"every overlap flat 2x2", s, "1-4"});
    }
    {
        ChipSpec s = spec(2, 2, 12);
        s.everything_flat = true;
        s.periodic = {{0, 1}, {0, 2}, {1, 3}, {2, 3}};
        cases.push_back({"every overlap periodic 2x2", s, "1-4"});
    }
    return cases;
}

} // namespace

TEST(StageTable, EveryTileWithinHalfAPixelOrARefusalNamingThem) {
    for (const Case& c : table()) {
        SCOPED_TRACE(c.name);
        const ChipTiles chip = make_chip_tiles(c.spec);
        const Registered r = registerTiles(chip, c.spec);
        if (*c.refusal) {
            EXPECT_FALSE(r.error.isEmpty());
            EXPECT_TRUE(r.error.contains(QStringLiteral("images %1 ").arg(c.refusal)))
                << r.error.toStdString();
            continue;
        }
        ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        const Errors e = errorsOf(r, chip);
        if (e.worstTile >= 0.5)
            for (const StageLink& l : r.links) {
                const cv::Point2d truth = chip.origin[size_t(l.pair.j)] - chip.origin[size_t(l.pair.i)];
                ADD_FAILURE() << l.pair.i + 1 << "-" << l.pair.j + 1 << " found " << l.match.offset
                              << " truth " << truth << " peak " << l.match.peak << " rival "
                              << l.match.rival << " xy " << l.match.x << l.match.y << " "
                              << l.match.why << " " << l.dropped;
            }
        EXPECT_LT(e.worstTile, 0.5) << "tile " << e.badTile + 1;
        EXPECT_LT(e.worstPair, 0.5);
        for (size_t k = 0; k < r.placement.layout_x.size(); ++k)
            EXPECT_FALSE(r.placement.layout_x[k] || r.placement.layout_y[k]) << "tile " << k + 1;
        // The overlaps made plain or repeating give no link.
        for (const StageLink& l : r.links) {
            const std::pair<int, int> p(l.pair.i, l.pair.j);
            const bool blind =
                std::find(c.spec.periodic.begin(), c.spec.periodic.end(), p) !=
                    c.spec.periodic.end() ||
                std::find(c.spec.flat.begin(), c.spec.flat.end(), p) != c.spec.flat.end();
            if (blind) {
                // No link, or (where the array meets a pad field or wires,
                // an edge across the overlap) one only along what that
                // edge tells, and right.
                const cv::Point2d truth = chip.origin[size_t(l.pair.j)] - chip.origin[size_t(l.pair.i)];
                EXPECT_FALSE(l.match.x && l.match.y) << l.pair.i + 1 << "-" << l.pair.j + 1;
                if (l.used && l.match.x) {
                    EXPECT_NEAR(l.match.offset.x, truth.x, 0.5);
                }
                if (l.used && l.match.y) {
                    EXPECT_NEAR(l.match.offset.y, truth.y, 0.5);
                }
            } else
                EXPECT_TRUE(l.used) << l.pair.i + 1 << "-" << l.pair.j + 1 << " " << l.match.why;
        }
    }
}

// A line of three whose first overlap lies in the array: tiles 2 and 3 are
// tied, tile 1 keeps its layout place beside tile 2 and is reported so.
TEST(StageTable, ATileWithoutALinkIsPlacedByTheLayoutAndReported) {
    ChipSpec s = spec(1, 3, 6);
    s.periodic = {{0, 1}};
    const ChipTiles chip = make_chip_tiles(s);
    const Registered r = registerTiles(chip, s);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_TRUE(r.placement.layout_x[0] && r.placement.layout_y[0]);
    EXPECT_FALSE(r.placement.layout_x[1] || r.placement.layout_x[2]);
    // Tile 1 sits at the layout's offset from tile 2 (the frame is tile 1's).
    const cv::Point2d tied = r.placement.position[2] - r.placement.position[1];
    EXPECT_NEAR(cv::norm(tied - (chip.origin[2] - chip.origin[1])), 0, 0.5);
    EXPECT_NEAR(r.placement.position[1].x, chip.step.x, 1e-3);
}

// --refine adds enhanced correlation on the same band-passed pictures: the
// tiles stay within a fraction of a pixel (the rendering's own error is
// about a tenth of one).
TEST(StageTable, RefinementKeepsEveryTileWithinAFractionOfAPixel) {
    ChipSpec s = spec(3, 3, 21);
    s.jpeg = 92;
    const ChipTiles chip = make_chip_tiles(s);
    const Registered plain = registerTiles(chip, s), refined = registerTiles(chip, s, true);
    ASSERT_TRUE(plain.error.isEmpty() && refined.error.isEmpty());
    const double before = errorsOf(plain, chip).worstTile, after = errorsOf(refined, chip).worstTile;
    EXPECT_LT(before, 0.5);
    EXPECT_LT(after, 0.25) << "plain " << before;
}

TEST(StageCorrelation, PlainRepeatingAndRidgeOverlapsAreNotGuessed) {
    const cv::Size size(400, 300);
    const GridPair pair{0, 1, STRIP_RIGHT, STRIP_LEFT};
    const cv::Rect a(320, 0, 80, 300), b(0, 0, 80, 300);
    const PairPrior prior = pair_prior(pair, a, size, b, size);
    EXPECT_NEAR(prior.expected.x, 320, 1e-9);
    EXPECT_NEAR(prior.expected.y, 0, 1e-9);
    EXPECT_NEAR(prior.reach.x, 0.25 * 80 + 8 + 4, 1e-9);

    cv::RNG rng(3);
    auto noisy = [&](cv::Mat img) {
        cv::Mat noise(img.size(), CV_8UC3);
        rng.fill(noise, cv::RNG::UNIFORM, cv::Scalar::all(0), cv::Scalar::all(6));
        return cv::Mat(img + noise);
    };
    // A flat pad field.
    const cv::Mat flat(size, CV_8UC3, cv::Scalar(150, 160, 170));
    PairMatch m = correlate_pair(noisy(flat.clone()), a, noisy(flat.clone()), b, prior);
    EXPECT_FALSE(m.linked());
    EXPECT_EQ(m.why.rfind("plain", 0), 0u) << m.why;

    // Horizontal wires on a pitch, straight across: only y could be told,
    // and the pitch repeats it too.
    cv::Mat wires(size.height, size.width + 360, CV_8UC3, cv::Scalar(70, 76, 84));
    for (int y = 6; y < wires.rows; y += 12)
        cv::rectangle(wires, cv::Rect(0, y, wires.cols, 5), cv::Scalar(165, 178, 196), cv::FILLED);
    m = correlate_pair(noisy(wires(cv::Rect(0, 0, 400, 300)).clone()), a,
                       noisy(wires(cv::Rect(323, 2, 400, 298)).clone()), b, prior);
    EXPECT_FALSE(m.linked()) << m.why;

    // Routing with wire ends, crossings and vias: a link, in place, to a
    // fraction of a pixel.
    ChipSpec pairSpec = spec(1, 2, 41);
    pairSpec.jitter = 8;
    const ChipTiles chip = make_chip_tiles(pairSpec);
    const cv::Point2d truth = chip.origin[1] - chip.origin[0];
    m = correlate_pair(chip.tiles[0], a, chip.tiles[1], b, prior);
    ASSERT_TRUE(m.x && m.y) << m.why;
    EXPECT_NEAR(m.offset.x, truth.x, 0.3);
    EXPECT_NEAR(m.offset.y, truth.y, 0.3);
    EXPECT_GT(m.confidence, kWeakConfidence);

    // Beyond the stage's window it is not looked for, nor guessed at.
    cv::Mat far;
    const cv::Point2d beyond = chip.origin[0] + cv::Point2d(320 + prior.reach.x + 25, 0);
    cv::warpAffine(chip.die, far, cv::Matx23d(1, 0, beyond.x, 0, 1, beyond.y), size,
                   cv::INTER_CUBIC | cv::WARP_INVERSE_MAP, cv::BORDER_REFLECT);
    m = correlate_pair(chip.tiles[0], a, far, b, prior);
    EXPECT_FALSE(m.linked()) << m.why << " " << m.offset;
}

TEST(StageSolve, ALinkThatDisagreesIsDroppedAndALooseTileKeepsItsLayoutPlace) {
    // A 2 x 3 grid: every pair measured at its layout offset plus a known
    // shift, but one link 9 px off (a repeat's period) and tile 2's two
    // pairs without a link.
    const int rows = 2, cols = 3, n = 6;
    const cv::Point2d truth[n] = {{0, 0}, {321, 1}, {642, -1}, {2, 241}, {322, 239}, {640, 242}};
    std::vector<StageLink> links;
    for (const GridPair& p : grid_pairs(rows, cols)) {
        StageLink l;
        l.pair = p;
        l.prior.horizontal = p.horizontal();
        l.prior.expected = p.horizontal() ? cv::Point2d(320, 0) : cv::Point2d(0, 240);
        l.prior.reach = {32, 32};
        l.match.x = l.match.y = p.i != 2 && p.j != 2;
        l.match.offset = truth[p.j] - truth[p.i];
        l.match.peak = 0.9;
        l.match.confidence = 0.7;
        if (p.i == 0 && p.j == 3)
            l.match.offset.y += 9;
        links.push_back(l);
    }
    QStringList lines;
    const StagePlacement placed = solve_stage(n, links, [&](const QString& l) { lines << l; });
    EXPECT_EQ(lines, (QStringList{"Global optimization using Least Squares",
                                  "Solution transformation"}));
    for (int k = 0; k < n; ++k) {
        if (k == 2)
            continue;
        EXPECT_NEAR(placed.position[size_t(k)].x, truth[k].x, 1e-3) << k;
        EXPECT_NEAR(placed.position[size_t(k)].y, truth[k].y, 1e-3) << k;
    }
    for (const StageLink& l : links)
        if (l.pair.i == 0 && l.pair.j == 3) {
            EXPECT_FALSE(l.used);
            EXPECT_NE(l.dropped.find("disagrees"), std::string::npos);
        }
    // Tile 3 (index 2) is where its neighbours 2 and 6 put it by the layout.
    EXPECT_TRUE(placed.layout_x[2] && placed.layout_y[2]);
    const cv::Point2d fromLeft = truth[1] + cv::Point2d(320, 0),
                      fromBelow = truth[5] - cv::Point2d(0, 240);
    EXPECT_NEAR(placed.position[2].x, (fromLeft.x + fromBelow.x) / 2, 1e-3);
    EXPECT_NEAR(placed.position[2].y, (fromLeft.y + fromBelow.y) / 2, 1e-3);
}

TEST(StageCheck, APlacementOutsideTheWindowOrShrunkIsRefusedNamingTheTiles) {
    const std::vector<GridPair> pairs = {{0, 1, STRIP_RIGHT, STRIP_LEFT}};
    PairPrior prior;
    prior.expected = {320, 0};
    prior.reach = {32, 32};
    const std::vector<cv::Size> sizes(2, cv::Size(400, 300));
    std::vector<int> bad;
    EXPECT_NO_THROW(check_placement({cv::Matx33d::eye(), {1, 0, 345, 0, 1, 20, 0, 0, 1}}, pairs,
                                    {prior}, sizes, true, &bad));
    EXPECT_TRUE(bad.empty());
    try {
        check_placement({cv::Matx33d::eye(), {1, 0, 280, 0, 1, 0, 0, 0, 1}}, pairs, {prior}, sizes,
                        true, &bad);
        ADD_FAILURE();
    } catch (const StitchError& e) {
        EXPECT_NE(std::string(e.what()).find("images 1 and 2"), std::string::npos) << e.what();
    }
    EXPECT_EQ(bad, (std::vector<int>{0, 1}));
    // The shrunken tile: placed near its place, but at a fifth of its size.
    EXPECT_THROW(check_placement({cv::Matx33d::eye(), {0.2, 0, 320, 0, 0.2, 0, 0, 0, 1}}, pairs,
                                 {prior}, sizes, false, &bad),
                 StitchError);
    EXPECT_NE(std::find(bad.begin(), bad.end(), 1), bad.end());
}

// Whole runs of the worker: the usual lines on success; a refusal instead
// of "Finish" with the tiles named in the report.
TEST(StageRun, RefusalEndsWithAnErrorLineAndTheReportNamesTheTiles) {
    ChipSpec s = spec(1, 2, 10);
    s.periodic = {{0, 1}};
    const ChipTiles chip = make_chip_tiles(s);
    Spliced worker;
    QStringList lines;
    QObject::connect(&worker, &Spliced::message, [&](const QString& t, int) { lines << t; });
    worker.run(chip.tiles, stripsOf(s), std::vector<ManualRecord>(2), 1, 2, METHOD_AUTO);
    EXPECT_FALSE(worker.succeeded);
    EXPECT_TRUE(worker.panorama.empty());
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().startsWith("Error: no overlap could be matched")) << lines.last().toStdString();
    EXPECT_FALSE(lines.contains("Finish"));
    EXPECT_EQ(worker.quality.refused, (std::vector<int>{0, 1}));
    ASSERT_EQ(worker.quality.pairs.size(), 1u);
    EXPECT_EQ(worker.quality.pairs[0].status(), "no link");

    const QJsonObject report =
        QJsonDocument::fromJson(QByteArray::fromStdString(quality_json(worker.quality, {"a", "b"})))
            .object();
    EXPECT_EQ(report["refused_tiles"].toArray(), (QJsonArray{1, 2}));
    EXPECT_EQ(report["pairs"].toArray()[0].toObject()["status"].toString(), "no link");
    EXPECT_EQ(report["estimator"].toString(), "correlation");
}

TEST(StageRun, RasterStitchesWithTheSpecLinesAndAReport) {
    ChipSpec s = spec(2, 3, 30);
    s.periodic = {{1, 2}};
    const ChipTiles chip = make_chip_tiles(s);
    Spliced worker;
    QStringList lines;
    QObject::connect(&worker, &Spliced::message, [&](const QString& t, int) { lines << t; });
    worker.run(chip.tiles, stripsOf(s), std::vector<ManualRecord>(6), 2, 3, METHOD_AUTO);
    ASSERT_TRUE(worker.succeeded) << lines.last().toStdString();
    EXPECT_EQ(lines.size(), 11 + 5 * 6 + 7);
    EXPECT_EQ(lines.last(), "Finish");
    EXPECT_EQ(lines.filter("Find the estimates of an optimal 2D affine transformation").size(), 7);
    EXPECT_EQ(worker.quality.verdict, "done");
    EXPECT_TRUE(worker.quality.layout_tiles().empty());
    const cv::Point2d truthSize = chip.origin[5] - chip.origin[0] +
                                  cv::Point2d(s.tile.width, s.tile.height);
    EXPECT_NEAR(worker.panorama.cols, truthSize.x, 1.5);
    EXPECT_NEAR(worker.panorama.rows, truthSize.y, 1.5);
    int noLink = 0;
    for (const PairQuality& p : worker.quality.pairs)
        noLink += p.status() == "no link";
    EXPECT_EQ(noLink, 1);
    // The TSV: a header and one line per pair, then the tiles.
    const QStringList tsv =
        QString::fromStdString(quality_tsv(worker.quality)).split('\n', Qt::KeepEmptyParts);
    EXPECT_TRUE(tsv[0].startsWith("tile_i\ttile_j\t"));
    EXPECT_EQ(tsv[8], "");
    EXPECT_TRUE(tsv[9].startsWith("tile\tname\tx\ty"));
    EXPECT_EQ(tsv[10].split('\t').size(), 5);
}

TEST(StageRun, TilesTooSmallAreToldBeforeAnythingIsTried) {
    std::vector<cv::Mat> tiles(400, cv::Mat(1, 1, CV_8UC3, cv::Scalar(90, 90, 90)));
    std::vector<std::vector<StripRect>> strips(400);
    Spliced worker;
    QStringList lines;
    QObject::connect(&worker, &Spliced::message, [&](const QString& t, int) { lines << t; });
    worker.run(tiles, strips, std::vector<ManualRecord>(400), 1, 400, METHOD_AUTO);
    EXPECT_FALSE(worker.succeeded);
    EXPECT_EQ(lines.last(), "Error: tiles too small to stitch: images 1-400 are 1 x 1 pixels; a "
                            "tile needs at least 64 pixels a side for the automatic methods (16 "
                            "for Manual)");
    EXPECT_EQ(lines.filter("Find the estimates").size(), 0);
}
