// Fill masks: region growing, undo of fills with their seeds, display.
#include "annotation/FillReplay.h"
#include "annotation/ItemCommand.h"
#include "annotation/MaskFiles.h"
#include "annotation/MaskItem.h"
#include "layers/core/LayerMemory.h"
#include "project/TestSupport.h"
#include "project/core/ClassUtility.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QUndoStack>
#include <csignal>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>
#include <sys/resource.h>

namespace {

using plyscope::project::FillEntry;

std::shared_ptr<plyscope::project::ClassUtility> codec() {
    static const auto utility = std::make_shared<plyscope::project::ClassUtility>(testSecrets());
    return utility;
}

// Real mask files in a folder of their own.
struct Folder {
    QTemporaryDir dir;
    MaskFiles files{codec()};
    Folder() { files.open_folder(dir.path() + "/"); }
    QString path(const QString& layer) const { return dir.filePath(layer + ".3ml"); }
    std::vector<FillEntry> seeds(const QString& layer) const {
        return plyscope::project::read_mask_file(*codec(), dir.path(), layer, {layer}, std::nullopt)
            .entries;
    }
    QByteArray text(const QString& layer) const {
        return plyscope::project::side_file_text(*codec(), path(layer)).value_or("missing");
    }
};

const cv::Vec3b kRed(0, 0, 255);
const cv::Vec3b kBlue(255, 0, 0);

cv::Vec3b at(const cv::Mat& m, int x, int y) {
    return m.at<cv::Vec3b>(y, x);
}

} // namespace

TEST(MaskItem, ToleranceIsTenTimesTheThresholdPerChannel) {
    // Columns 0..5 hold seed value 100 + 0, 10, 20, 30, 31, 40 in one channel.
    cv::Mat img(1, 6, CV_8UC3, cv::Scalar(100, 100, 100));
    const int steps[] = {0, 10, 20, 30, 31, 40};
    for (int x = 0; x < 6; ++x)
        img.at<cv::Vec3b>(0, x)[1] = uchar(100 + steps[x]);
    struct Case {
        int threshold;
        int lastFilled;
    };
    for (Case c : {Case{3, 3}, Case{1, 1}, Case{4, 5}}) {
        MaskItem mask(img);
        mask.threshold = c.threshold;
        ASSERT_TRUE(mask.add_mask_at(0, 0, kRed));
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(at(mask.accumulated_mask, x, 0) == kRed, x <= c.lastFilled)
                << "threshold " << c.threshold << " column " << x;
    }
}

TEST(MaskItem, RegionsAreFourConnected) {
    cv::Mat img(2, 2, CV_8UC3, cv::Scalar(0, 0, 0));
    img.at<cv::Vec3b>(0, 0) = cv::Vec3b(200, 200, 200);
    img.at<cv::Vec3b>(1, 1) = cv::Vec3b(200, 200, 200); // touches (0, 0) at a corner only
    MaskItem mask(img);
    mask.add_mask_at(0, 0, kRed);
    EXPECT_EQ(at(mask.accumulated_mask, 0, 0), kRed);
    EXPECT_EQ(at(mask.accumulated_mask, 1, 1), cv::Vec3b(0, 0, 0));
}

TEST(MaskItem, UndoRestoresTheEarlierColourAndWithdrawsTheSeed) {
    cv::Mat img(20, 20, CV_8UC3, cv::Scalar(10, 10, 10));
    cv::Mat right = img.colRange(10, 20);
    right.setTo(cv::Scalar(90, 90, 90));
    MaskItem* mask = new MaskItem(img);
    mask->layout_name = "L1";
    mask->base_img_name = "L1";
    mask->threshold = 1;
    Folder folder;
    QUndoStack stack;

    auto first = mask->add_mask_at(2, 2, kRed); // left half
    stack.push(new MaskRoiCommand(mask, std::move(*first), &folder.files));
    mask->threshold = 9; // the second fill spreads over both halves
    auto second = mask->add_mask_at(15, 15, kBlue);
    stack.push(new MaskRoiCommand(mask, std::move(*second), &folder.files));
    EXPECT_EQ(at(mask->accumulated_mask, 2, 2), kBlue);
    ASSERT_EQ(mask->mask_list.size(), 2u);

    stack.undo();
    EXPECT_EQ(at(mask->accumulated_mask, 2, 2), kRed) << "the earlier fill's colour is back";
    EXPECT_EQ(at(mask->accumulated_mask, 15, 15), cv::Vec3b(0, 0, 0));
    ASSERT_EQ(mask->mask_list.size(), 1u);
    EXPECT_EQ(mask->mask_list[0].x, 2);
    EXPECT_EQ(folder.seeds("L1").size(), 1u) << "the mask file follows the canvas";

    stack.redo();
    EXPECT_EQ(at(mask->accumulated_mask, 2, 2), kBlue);
    ASSERT_EQ(mask->mask_list.size(), 2u);
    EXPECT_EQ(mask->mask_list[1].x, 15);
    EXPECT_EQ(mask->mask_list[1].threshold, 9);
    EXPECT_EQ(folder.seeds("L1").size(), 2u);
    stack.clear(); // the commands let go; nothing else holds the mask
}

TEST(MaskItem, SeedsOutsideTheImageRecordNothing) {
    cv::Mat img(10, 20, CV_8UC3, cv::Scalar(5, 5, 5));
    MaskItem mask(img);
    for (auto [x, y] : {std::pair{20, 0}, {0, 10}, {-1, 3}, {3, -1}})
        EXPECT_FALSE(mask.add_mask_at(x, y, kRed)) << x << "," << y;
    EXPECT_TRUE(mask.mask_list.empty());
    EXPECT_EQ(cv::countNonZero(mask.accumulated_mask.reshape(1)), 0);
    EXPECT_TRUE(mask.add_mask_at(19, 9, kRed));
}

TEST(MaskItem, ANewMaskShowsExistingMaskPixelsAndReplaysTheSame) {
    cv::Mat img(30, 30, CV_8UC3, cv::Scalar(40, 40, 40));
    img(cv::Rect(5, 5, 10, 10)).setTo(cv::Scalar(200, 50, 50));
    MaskItem original(img);
    original.threshold = 3;
    original.add_mask_at(7, 7, kRed);
    original.add_mask_at(25, 25, kBlue);

    // Replaying the seed list on the same image gives the same mask.
    MaskItem replayed(img);
    for (const auto& seed : original.mask_list) {
        replayed.threshold = seed.threshold;
        replayed.add_mask_at(seed.x, seed.y, cv::Vec3b(seed.blue, seed.green, seed.red));
    }
    EXPECT_EQ(cv::norm(original.accumulated_mask, replayed.accumulated_mask, cv::NORM_INF), 0);

    // A mask item made over existing mask pixels draws them at once.
    MaskItem shown(img, original.accumulated_mask);
    QImage out(30, 30, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    shown.paint(&p, nullptr);
    p.end();
    EXPECT_EQ(out.pixelColor(7, 7), QColor(255, 0, 0));
    EXPECT_EQ(out.pixelColor(25, 25), QColor(0, 0, 255));
    EXPECT_EQ(out.pixelColor(7, 7 + 20).alpha(), 255) << "the background fill is blue too";
}

namespace {

// A blurred die-like layer: dark ground, pads on a pitch and wires.
cv::Mat dieLayer(int shift) {
    cv::Mat img(40, 60, CV_8UC3, cv::Scalar(30, 35, 40 + shift));
    for (int x = 4; x < 56; x += 12)
        img(cv::Rect(x, 4, 7, 7)).setTo(cv::Scalar(200, 200, 190));
    img(cv::Rect(0, 20, 60, 3)).setTo(cv::Scalar(60, 160, 220 - shift));
    img(cv::Rect(30 + shift, 14, 2, 26)).setTo(cv::Scalar(60, 160, 220));
    cv::GaussianBlur(img, img, cv::Size(5, 5), 11);
    return img;
}

// What opening a project did before: every seed filled one by one.
MaskItem& fillOneByOne(MaskItem& mask, const std::vector<plyscope::project::FillEntry>& seeds,
                       const std::function<cv::Mat(const QString&)>& baseOf, int& outside) {
    for (const auto& e : seeds) {
        const cv::Mat base = baseOf(e.base_layer);
        if (!base.empty() && e.base_layer != mask.base_img_name) {
            mask.set_img(base);
            mask.base_img_name = e.base_layer;
        }
        mask.threshold = e.threshold;
        if (base.empty() || !mask.add_mask_at(e.x, e.y, cv::Vec3b(e.blue, e.green, e.red))) {
            mask.mask_list.push_back(e);
            ++outside;
        }
    }
    return mask;
}

} // namespace

// Replaying a seed on every pixel gives, pixel for pixel, what filling them
// one by one gives, while only few seeds flood: the others fall in a region
// that a seed of the same value already grew and nothing covered since.
// Seeds in rows and in random order (where later fills cover parts of
// earlier ones); some fill over the other layer, one names no layer, a row
// lies off the image.
TEST(MaskItem, ReplayingSeedsGivesWhatFillingThemOneByOneGives) {
    const std::map<QString, cv::Mat> layers = {{"a", dieLayer(0)}, {"b", dieLayer(9)}};
    const auto baseOf = [&](const QString& name) {
        const auto found = layers.find(name);
        return found == layers.end() ? cv::Mat() : found->second;
    };
    std::vector<plyscope::project::FillEntry> rows, shuffled;
    std::mt19937 rng(7);
    for (int y = -1; y <= 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const QString base = x == 5 && y == 5 ? "gone" : y % 13 == 12 ? "b" : "a";
            const bool red = (x / 7 + y / 5) % 3 != 0;
            rows.push_back({x, y, red ? 0 : 255, 0, red ? 255 : 0, y < 30 ? 3 : 1, base, "a"});
            const bool redToo = rng() % 2;
            shuffled.push_back(
                {x, y, redToo ? 0 : 255, 0, redToo ? 255 : 0, int(1 + rng() % 2 * 2), base, "a"});
        }
    std::shuffle(shuffled.begin(), shuffled.end(), rng);

    for (const auto& [order, seeds, mostSkipped] :
         {std::tuple{"rows", rows, true}, {"shuffled", shuffled, false}}) {
        SCOPED_TRACE(order);
        MaskItem plain(layers.at("a"));
        plain.layout_name = plain.base_img_name = "a";
        int outside = 0;
        fillOneByOne(plain, seeds, baseOf, outside);

        MaskItem replayed(layers.at("a"));
        replayed.layout_name = replayed.base_img_name = "a";
        const FillReplayOutcome outcome = replay_fills(replayed, seeds, baseOf);
        EXPECT_FALSE(outcome.cancelled);
        EXPECT_EQ(outcome.outside, outside);
        EXPECT_EQ(replayed.mask_list, plain.mask_list);
        EXPECT_EQ(cv::norm(replayed.accumulated_mask, plain.accumulated_mask, cv::NORM_INF), 0);
        EXPECT_LT(outcome.flooded, int(seeds.size()) / (mostSkipped ? 2 : 1));
    }

    // A cancelled replay stops before the next seed.
    std::atomic<bool> cancel{true};
    MaskItem stopped(layers.at("a"));
    EXPECT_TRUE(replay_fills(stopped, rows, baseOf, &cancel).cancelled);
    EXPECT_TRUE(stopped.mask_list.empty());
}

// A fill over a large layer is grown, undone and redone band by band (and
// beside the window); what is shown, whole or zoomed out, follows each step.
TEST(MaskItem, ALargeFillIsShownUndoneAndRedone) {
    cv::Mat img;
    img.allocator = plyscope::companion_allocator();
    img.create(3000, 6000, CV_8UC3);
    img.setTo(cv::Scalar(40, 40, 40));
    auto* mask = new MaskItem(img);
    QUndoStack stack;
    const auto shown = [&](double scale, int x, int y) {
        QImage out(64, 64, QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        QPainter p(&out);
        p.scale(scale, scale);
        p.translate(-x, -y);
        QStyleOptionGraphicsItem option;
        option.exposedRect = QRectF(x, y, 64 / scale, 64 / scale);
        mask->paint(&p, &option);
        p.end();
        return out.pixelColor(32, 32);
    };
    stack.push(new MaskRoiCommand(mask, *mask->add_mask_at(10, 10, kRed), nullptr));
    for (double scale : {1.0, 1.0 / 16})
        EXPECT_EQ(shown(scale, 2500, 1500), QColor(255, 0, 0)) << scale;
    stack.undo();
    EXPECT_EQ(cv::countNonZero(mask->accumulated_mask.reshape(1)), 0);
    for (double scale : {1.0, 1.0 / 16})
        EXPECT_EQ(shown(scale, 2500, 1500).alpha(), 0) << scale;
    stack.redo();
    for (double scale : {1.0, 1.0 / 16})
        EXPECT_EQ(shown(scale, 2500, 1500), QColor(255, 0, 0)) << scale;
    stack.clear();
}

// The fill's first write and the rewrites of its undo and redo are one
// writer's: the file holds exactly what it held at the same step before.
TEST(MaskFiles, UndoAndRedoWriteWhatTheFillWrote) {
    cv::Mat img(20, 20, CV_8UC3, cv::Scalar(10, 10, 10));
    img.colRange(10, 20).setTo(cv::Scalar(90, 90, 90));
    auto* mask = new MaskItem(img);
    mask->layout_name = mask->base_img_name = "metal1";
    mask->threshold = 1;
    Folder folder;
    QUndoStack stack;
    stack.push(new MaskRoiCommand(mask, *mask->add_mask_at(2, 2, kRed), &folder.files));
    const QByteArray one = folder.text("metal1");
    stack.push(new MaskRoiCommand(mask, *mask->add_mask_at(15, 15, kBlue), &folder.files));
    const QByteArray two = folder.text("metal1");
    ASSERT_NE(one, two);
    EXPECT_EQ(folder.seeds("metal1"), mask->mask_list);
    stack.undo();
    EXPECT_EQ(folder.text("metal1"), one);
    stack.redo();
    EXPECT_EQ(folder.text("metal1"), two);
    stack.clear();
}

// Nothing is written over unasked: a write of what the file holds already
// (after an opening, or a layer turned with its seeds) leaves the file's
// bytes alone; a seed that moved with its layer is written back where the
// file's image has it.
TEST(MaskFiles, AWriteThatChangesNothingLeavesTheFileAlone) {
    Folder folder;
    const std::vector<FillEntry> seeds = {{3, 4, 0, 0, 255, 3, "metal1", "metal1"},
                                          {7, 1, 255, 0, 0, 5, "via", "metal1"}};
    ASSERT_TRUE(
        plyscope::project::save_mask(*codec(), folder.dir.path(), "metal1", seeds, nullptr));
    const QByteArray sealed = fileBytes(folder.path("metal1"));

    // As after opening the project: the file says what it holds.
    MaskFiles opened(codec());
    opened.open_folder(folder.dir.path() + "/");
    EXPECT_TRUE(opened.save_mask("metal1", seeds));
    EXPECT_EQ(fileBytes(folder.path("metal1")), sealed);

    // A quarter turn of a 10 x 20 layer: (x, y) -> (19 - y, x).
    const cv::Matx23d turn(0, -1, 19, 1, 0, 0);
    opened.layer_moved("metal1", turn);
    std::vector<FillEntry> turned = seeds;
    for (FillEntry& e : turned)
        std::tie(e.x, e.y) = std::pair(19 - e.y, e.x);
    EXPECT_TRUE(opened.save_mask("metal1", turned));
    EXPECT_EQ(fileBytes(folder.path("metal1")), sealed);

    turned.pop_back();
    EXPECT_TRUE(opened.save_mask("metal1", turned));
    EXPECT_EQ(folder.seeds("metal1"), std::vector<FillEntry>(seeds.begin(), seeds.begin() + 1));
}

TEST(MaskFiles, AFailedWriteIsToldAndKeepsThePreviousFile) {
    Folder folder;
    QSignalSpy failed(&folder.files, &MaskFiles::writeFailed);
    const std::vector<FillEntry> one = {{3, 4, 0, 0, 255, 3, "metal1", "metal1"}};
    ASSERT_TRUE(folder.files.save_mask("metal1", one));
    const QByteArray before = fileBytes(folder.path("metal1"));

    // A full disk: the file size limit stops the write.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = old;
    tiny.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &tiny);
    std::vector<FillEntry> two = one;
    two.push_back({5, 6, 0, 255, 0, 3, "metal1", "metal1"});
    const bool written = folder.files.save_mask("metal1", two);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0][0].toString(), "metal1");
    EXPECT_FALSE(failed[0][1].toString().isEmpty());
    EXPECT_EQ(fileBytes(folder.path("metal1")), before);
    EXPECT_EQ(QDir(folder.dir.path()).entryList(QDir::Files), QStringList({"metal1.3ml"}));
    // Once the disk has room again the same write is made, not taken as done.
    EXPECT_TRUE(folder.files.save_mask("metal1", two));
    EXPECT_EQ(folder.seeds("metal1"), two);
    EXPECT_EQ(failed.size(), 1);
}

// What is drawn, at full detail and from each reduced level, is the mask's
// colour (opaque where filled, clear elsewhere) reduced as a whole: after
// overlapping fills, an undo and a quarter turn, on a layer whose side is
// not a multiple of a band or a tile (but of the levels' reduction, so
// that turned levels meet the layer's edges).
TEST(MaskItem, WhatIsDrawnIsTheMaskAtEveryZoom) {
    cv::Mat img(296, 4504, CV_8UC3, cv::Scalar(40, 40, 40));
    for (int x = 0; x < img.cols; x += 700) // walls between rooms
        img.col(x).setTo(cv::Scalar(220, 220, 220));
    img(cv::Rect(2000, 100, 2000, 7)).setTo(cv::Scalar(45, 40, 40)); // a corridor, in tolerance
    auto* mask = new MaskItem(img);
    mask->threshold = 1;
    QUndoStack stack;
    stack.push(new MaskRoiCommand(mask, *mask->add_mask_at(1200, 20, kRed), nullptr));
    stack.push(new MaskRoiCommand(mask, *mask->add_mask_at(3000, 150, kBlue), nullptr));
    stack.push(new MaskRoiCommand(mask, *mask->add_mask_at(10, 10, cv::Vec3b(0, 200, 0)), nullptr));
    stack.undo(); // the green room clear again
    const auto drawn = [&](int k, cv::Size shown) {
        const int f = 1 << k;
        QImage out(shown.width / f, shown.height / f, QImage::Format_RGBA8888);
        out.fill(Qt::transparent);
        QPainter p(&out);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.scale(1.0 / f, 1.0 / f);
        QStyleOptionGraphicsItem option;
        option.exposedRect = QRectF(0, 0, shown.width, shown.height);
        mask->paint(&p, &option);
        p.end();
        return cv::Mat(out.height(), out.width(), CV_8UC4, out.bits(), out.bytesPerLine()).clone();
    };
    for (const int quarters : {0, 1}) {
        if (quarters)
            mask->turn_by(plyscope::QuarterTurn::clockwise(1));
        const plyscope::TurnedImage final = mask->get_final_mask();
        const cv::Mat m = final.image();
        ASSERT_EQ(m.size(), cv::Size(mask->w, mask->h));
        cv::Mat expected(m.size(), CV_8UC4, cv::Scalar::all(0));
        for (int y = 0; y < m.rows; ++y)
            for (int x = 0; x < m.cols; ++x)
                if (const cv::Vec3b c = m.at<cv::Vec3b>(y, x); c != cv::Vec3b(0, 0, 0))
                    expected.at<cv::Vec4b>(y, x) = cv::Vec4b(c[2], c[1], c[0], 255);
        EXPECT_GT(cv::countNonZero(m.reshape(1)), 0);
        EXPECT_EQ(at(m, quarters ? 296 - 1 - 20 : 1200, quarters ? 1200 : 20), kRed);
        EXPECT_EQ(at(m, quarters ? 296 - 1 - 150 : 3000, quarters ? 3000 : 150), kBlue);
        EXPECT_EQ(at(m, quarters ? 296 - 1 - 10 : 10, quarters ? 10 : 10), cv::Vec3b(0, 0, 0));
        for (int k = 0; k <= 3; ++k) {
            cv::Mat reduced = expected;
            for (int i = 0; i < k; ++i)
                cv::resize(reduced(cv::Rect(0, 0, reduced.cols / 2 * 2, reduced.rows / 2 * 2)),
                           reduced, reduced.size() / 2, 0, 0, cv::INTER_AREA); // 2 x 2 blocks
            const cv::Mat got = drawn(k, m.size());
            ASSERT_EQ(got.size(), reduced.size()) << k;
            cv::Mat diff;
            cv::absdiff(got, reduced, diff);
            double worst = 0;
            cv::minMaxLoc(diff.reshape(1), nullptr, &worst);
            EXPECT_EQ(worst, 0) << "turn " << quarters << ", level " << k;
        }
    }
    stack.clear();
}

// Fills on a layer larger than a tile, odd-sized and shown through each
// quarter turn: after every fill, and after undoing and redoing them all,
// the mask is what plain flood fills of the layer as shown give, the later
// colour winning where regions overlap.
TEST(MaskItem, FillsOnTurnedLayersMatchPlainFloodFillsThroughUndoAndRedo) {
    cv::Mat stored(411, 613, CV_8UC3);
    cv::Mat coarse(13, 17, CV_8UC3);
    cv::randu(coarse, 0, 4);
    coarse *= 60;
    cv::resize(coarse, stored, stored.size(), 0, 0, cv::INTER_NEAREST);
    cv::Mat noise(stored.size(), CV_8UC3);
    cv::randu(noise, 0, 12);
    stored += noise;
    struct Seed {
        int x, y, threshold;
        cv::Vec3b colour;
    };
    const std::vector<Seed> seeds{{5, 5, 3, kRed},
                                  {200, 100, 2, kBlue},
                                  {300, 300, 6, cv::Vec3b(0, 200, 0)},
                                  {10, 400, 1, kRed},
                                  {612, 400, 3, kBlue}, // outside the layer turned by a quarter
                                  {100, 250, 9, cv::Vec3b(9, 9, 9)}};
    for (int quarters = 0; quarters < 4; ++quarters) {
        const auto turn = plyscope::QuarterTurn::clockwise(quarters);
        const cv::Mat shown = plyscope::turned_pixels(stored, turn);
        auto* mask = new MaskItem(plyscope::TurnedImage(stored, turn));
        QUndoStack stack;
        cv::Mat expected(shown.size(), CV_8UC3, cv::Scalar::all(0));
        std::vector<cv::Mat> steps{expected.clone()};
        for (const Seed& s : seeds) {
            mask->threshold = s.threshold;
            auto fill = mask->add_mask_at(s.x, s.y, s.colour);
            if (!cv::Rect(0, 0, shown.cols, shown.rows).contains({s.x, s.y})) {
                EXPECT_FALSE(fill) << quarters;
                continue;
            }
            ASSERT_TRUE(fill);
            stack.push(new MaskRoiCommand(mask, std::move(*fill), nullptr));
            cv::Mat flood = cv::Mat::zeros(shown.rows + 2, shown.cols + 2, CV_8UC1);
            const double d = s.threshold * 10;
            cv::floodFill(shown, flood, {s.x, s.y}, cv::Scalar(), nullptr, cv::Scalar::all(d),
                          cv::Scalar::all(d), cv::FLOODFILL_MASK_ONLY | cv::FLOODFILL_FIXED_RANGE);
            expected.setTo(s.colour, flood(cv::Rect(1, 1, shown.cols, shown.rows)));
            steps.push_back(expected.clone());
            const cv::Mat got = mask->get_final_mask().image();
            EXPECT_EQ(cv::norm(got, expected, cv::NORM_INF), 0)
                << "turn " << quarters << ", seed " << s.x << "," << s.y;
        }
        const auto same = [&](const cv::Mat& want) {
            return cv::norm(mask->get_final_mask().image(), want, cv::NORM_INF) == 0;
        };
        for (int i = stack.count() - 1; i >= 0; --i) {
            stack.undo();
            EXPECT_TRUE(same(steps[size_t(i)])) << "turn " << quarters << ", undone to " << i;
        }
        for (int i = 1; i <= stack.count(); ++i) {
            stack.redo();
            EXPECT_TRUE(same(steps[size_t(i)])) << "turn " << quarters << ", redone to " << i;
        }
        stack.clear();
    }
}
