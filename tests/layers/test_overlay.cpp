// Overlay alignment in the real main window: entering with the two layer
// questions, markers, blend, preview, "Adjust" and leaving; the automatic
// alignment and aligning all layers at once.
#include "LayersFixture.h"
#include "annotation/AnnotationManager.h"
#include "annotation/MaskItem.h"
#include "annotation/MeasureRectItem.h"
#include "overlay/AlignAllDialog.h"
#include "overlay/DiePictures.h"
#include "overlay/OverlayWindow.h"
#include "project/core/SideFiles.h"
#include "sync/SynchronousWindow.h"
#include "ui_Overlay_ui.h"
#include "viewer/OverlayItems.h"
#include "viewer/TileImageItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QSlider>
#include <QTableWidget>

namespace {

// Counts the items of the whole scene that the predicate accepts. Hidden items are in
// scene->items() too, so a marker that the preview only hides still counts.
int countOf(QGraphicsScene* scene, auto isIt) {
    int n = 0;
    for (QGraphicsItem* item : scene->items())
        n += isIt(item) ? 1 : 0;
    return n;
}

// Averages the absolute difference over the area and then over the three channels: channel means
// of 3, 6 and 9 give 6. Both images must have three channels and contain the area. A
// single-channel pair would come out at a third of its real difference.
double meanDifference(const cv::Mat& a, const cv::Mat& b, const cv::Rect& area) {
    cv::Mat d;
    cv::absdiff(a(area), b(area), d);
    const cv::Scalar m = cv::mean(d);
    return (m[0] + m[1] + m[2]) / 3;
}

} // namespace

// The smaller of the two size ratios is the scale, and the rest is split evenly into bars. 1000 x
// 1000 into 2000 x 1500 takes min(2, 1.5) = 1.5, giving 1500 x 1500 with (2000 - 1500) / 2 = 250
// on the left. 2000 x 1000 into 1000 x 800 takes 0.5, giving 1000 x 500 with 150 on top.
TEST(Overlay, TargetIsFittedIntoTheReferenceSize) {
    struct Case {
        cv::Size ref, img;
        double scale;
        int x, y;
        cv::Size fitted;
    };
    const Case cases[] = {
        {{2000, 1500}, {1000, 1000}, 1.5, 250, 0, {1500, 1500}},
        {{1000, 800}, {2000, 1000}, 0.5, 0, 150, {1000, 500}},
    };
    for (const Case& k : cases) {
        // No channel of this colour is 0, so any 0 inside the fitted place can only be padding.
        const cv::Mat img(k.img, CV_8UC3, cv::Scalar(9, 99, 199));
        const auto f = ImageViewer::pad_to_same_size(img, k.ref);
        EXPECT_EQ(f.image.size(), k.ref);
        EXPECT_DOUBLE_EQ(f.scale, k.scale);
        EXPECT_EQ(f.x, k.x);
        EXPECT_EQ(f.y, k.y);
        const cv::Rect inside(cv::Point(k.x, k.y), k.fitted);
        // countNonZero takes one channel only, so reshape(1) lays the three channels side by side,
        // and a zero in any of them is counted.
        EXPECT_EQ(cv::countNonZero(f.image(inside).reshape(1) == 0), 0) << "image fills its place";
        // The sum runs over the whole padded image, so a bar with any green in it would push it
        // above 99 per fitted pixel.
        EXPECT_EQ(cv::sum(f.image)[1], 99.0 * k.fitted.area()) << "black bars around it";
    }
}

// The points go in as reference 1, correction 1, reference 2, correction 2, and the matrix maps
// correction points onto reference points. That is why (110, 120) going to (100, 100) gives a
// shift of (-10, -20) and not (10, 20).
TEST(Overlay, MarkerPairsGiveTheSimilarityTransform) {
    const auto map = [](const cv::Mat& M, QPointF p) {
        return QPointF(M.at<double>(0, 0) * p.x() + M.at<double>(0, 1) * p.y() + M.at<double>(0, 2),
                       M.at<double>(1, 0) * p.x() + M.at<double>(1, 1) * p.y() +
                           M.at<double>(1, 2));
    };
    // Pure translation by (-10, -20).
    auto M = OverlayWindow::alignment_matrix({100, 100}, {110, 120}, {300, 100}, {310, 120});
    ASSERT_TRUE(M);
    EXPECT_NEAR(M->at<double>(0, 0), 1, 1e-12);
    EXPECT_NEAR(M->at<double>(0, 1), 0, 1e-12);
    EXPECT_NEAR(M->at<double>(0, 2), -10, 1e-9);
    EXPECT_NEAR(M->at<double>(1, 2), -20, 1e-9);
    // Correction pair turned by 90 degrees and half as long: c2 lands on r2.
    M = OverlayWindow::alignment_matrix({0, 0}, {0, 0}, {100, 0}, {0, 50});
    ASSERT_TRUE(M);
    // The first row of a similarity matrix is the scale times a cosine and a sine, so its length
    // is the scale: 100 pixels between the reference points over 50 between the correction points
    // is 2.
    EXPECT_NEAR(std::hypot(M->at<double>(0, 0), M->at<double>(0, 1)), 2, 1e-12);
    const QPointF c2 = map(*M, {0, 50});
    EXPECT_NEAR(c2.x(), 100, 1e-9);
    EXPECT_NEAR(c2.y(), 0, 1e-9);
    // Coinciding correction points: no transform.
    EXPECT_FALSE(OverlayWindow::alignment_matrix({0, 0}, {5, 5}, {100, 0}, {5, 5}));
}

// Drives the overlay through the main window. The helpers read the scene and the viewer afresh at
// each call, so they can be used before and after a step.
class OverlayTest : public LayersTest {
protected:
    // Superimpose with reference and target chosen in the two questions.
    void enter(const QString& ref, const QString& target) {
        // Both answers are queued before the tool is pressed, because the questions come up while
        // the press is being handled.
        answers.items.enqueue({ref, true});
        answers.items.enqueue({target, true});
        tool(window->panel1->superimpose_btn);
        // Forgets the two entry questions, so that a test can count the messages from zero once it
        // is inside the overlay.
        answers.asked.clear();
    }
    bool inOverlay() { return window->viewer->mode == ImageViewer::MODE_OVERLAY; }
    OverlayWindow& overlayWindow() { return *window->OverlayWindow_ui; }
    // Counts what is really on the scene and not the viewer's own list of points, so a marker
    // dropped from the list but left on the scene would show up.
    int markers() {
        return countOf(window->viewer->scene,
                       [](QGraphicsItem* i) { return dynamic_cast<OverlayMarker*>(i) != nullptr; });
    }
    int lines() {
        return countOf(window->viewer->scene,
                       [](QGraphicsItem* i) { return dynamic_cast<OverlayLine*>(i) != nullptr; });
    }
    // The image buffer on display. Tests compare its data pointer when the viewer must show a
    // layer's own memory, and its pixels when an equal picture is enough.
    const cv::Mat& shown() { return window->viewer->pixmap_item->img.stored(); }
};

TEST_F(OverlayTest, EntryFailuresLeaveForTheSelectTool) {
    openLayers({texture(60, 40, 1), texture(60, 40, 2)});
    struct Case {
        std::pair<QString, bool> first, second;
        QString warning; // expected message, empty = none
    };
    // The entry can end in three ways: the first question is cancelled, the second is cancelled,
    // or both name the same layer. Only the last one is expected to warn.
    const Case cases[] = {
        {{"layer0", false}, {"", false}, ""},
        {{"layer0", true}, {"layer1", false}, ""},
        {{"layer1", true}, {"layer1", true}, "Do not select two identical images."},
    };
    for (const Case& k : cases) {
        answers.asked.clear();
        answers.items.enqueue(k.first);
        answers.items.enqueue(k.second);
        tool(window->panel1->superimpose_btn);
        EXPECT_FALSE(inOverlay());
        EXPECT_TRUE(window->panel1->select_btn->isChecked());
        EXPECT_FALSE(overlayWindow().isVisible());
        EXPECT_TRUE(window->selectimg_ComboBox->isEnabled());
        // Only warnings are gathered, since the layer questions themselves may be recorded in the
        // same list.
        QStringList warnings;
        for (const auto& a : answers.asked)
            if (a.kind == "warning")
                warnings << a.text;
        EXPECT_EQ(warnings, k.warning.isEmpty() ? QStringList{} : QStringList{k.warning});
        // An answer that was not used up would otherwise answer the first question of the next
        // case.
        answers.items.clear();
    }
}

// No answers are queued here: with one layer the tool falls back to selecting before it asks
// anything.
TEST_F(OverlayTest, ASingleLayerCannotBeSuperimposed) {
    openLayers({texture(60, 40)});
    tool(window->panel1->superimpose_btn);
    EXPECT_FALSE(inOverlay());
    EXPECT_TRUE(window->panel1->select_btn->isChecked());
    EXPECT_TRUE(answers.asked.isEmpty());
}

TEST_F(OverlayTest, FourMarkersAtMostAndResetStartsAgain) {
    openLayers({texture(300, 200, 1), texture(300, 200, 2)});
    enter("layer0", "layer1");
    ASSERT_TRUE(inOverlay());
    ASSERT_TRUE(overlayWindow().isVisible());
    EXPECT_FALSE(window->selectimg_ComboBox->isEnabled());
    EXPECT_FALSE(window->panel5->Mask_ComboBox->isEnabled());

    // Markers alternate between reference and correction point, so the first four make two pairs.
    // The fifth click is there to be ignored.
    const QPointF at[] = {{20, 20}, {40, 30}, {200, 20}, {220, 30}, {100, 150}};
    // A line needs two markers of the same kind. The third marker brings the first line, the
    // fourth brings the second, and the fifth click adds nothing.
    const int expectedLines[] = {0, 0, 1, 2, 2};
    for (int i = 0; i < 5; ++i) {
        click(at[i]);
        EXPECT_EQ(markers(), std::min(i + 1, 4));
        EXPECT_EQ(lines(), expectedLines[i]);
    }
    const auto& points = window->viewer->overlay.points;
    // The colour tells the two kinds apart: green for the reference point at index 0, red for the
    // correction point at index 1.
    EXPECT_EQ(points[0]->color, QColor(0, 255, 0));
    EXPECT_EQ(points[1]->color, QColor(255, 0, 0));
    EXPECT_EQ(points[3]->pos(), QPointF(220, 30));

    // Dragging a marker moves its line's end along.
    points[3]->setPos(230, 40);
    EXPECT_EQ(window->viewer->overlay.lines[1]->line().p2(), QPointF(230, 40));

    QTest::mouseClick(overlayWindow().ui->resetButton, Qt::LeftButton);
    EXPECT_EQ(markers(), 0);
    EXPECT_EQ(lines(), 0);
    // A full set fits again only if the reset also cleared the count that stops a fifth marker,
    // and not just the items on the scene.
    for (int i = 0; i < 4; ++i)
        click(at[i]);
    EXPECT_EQ(markers(), 4);
}

// The reference is layer1 and the target layer0, against the order of the list, so a blend that
// went by list position instead of by the answers would fail at both ends.
TEST_F(OverlayTest, TransparencyRunsFromReferenceToTarget) {
    openLayers({texture(120, 80, 1), texture(120, 80, 2)});
    enter("layer1", "layer0");
    QSlider* slider = overlayWindow().ui->transparencySlider;
    EXPECT_EQ(slider->value(), 4);
    slider->setValue(0);
    // The maximum norm is the largest difference in any pixel and channel. Zero means the end of
    // the slider shows one layer with no trace of the other.
    EXPECT_EQ(cv::norm(shown(), window->viewer->img_list[1].image(), cv::NORM_INF), 0);
    slider->setValue(10);
    EXPECT_EQ(cv::norm(shown(), window->viewer->img_list[0].image(), cv::NORM_INF), 0);
}

TEST_F(OverlayTest, AdjustAlignsAShiftedAndTurnedCopyOntoItsReference) {
    // The target shows the reference turned by 8 degrees about (150, 100)
    // and shifted by (12, -9): reference point p is at T(p) in the target.
    const cv::Mat ref = texture(300, 200, 7);
    // warpAffine inverts the matrix it is given unless told otherwise, so T is the way from
    // reference to target.
    cv::Mat T = cv::getRotationMatrix2D(cv::Point2f(150, 100), 8, 1.0);
    // Adding to the last column shifts after the turn, so the shift itself is not turned.
    T.at<double>(0, 2) += 12;
    T.at<double>(1, 2) -= 9;
    cv::Mat target;
    cv::warpAffine(ref, target, T, ref.size(), cv::INTER_CUBIC);
    // Follows a reference point into the target: (60, 50) lies at about (65.9, 54.0) there.
    const auto inTarget = [&](QPointF p) {
        return QPointF(T.at<double>(0, 0) * p.x() + T.at<double>(0, 1) * p.y() + T.at<double>(0, 2),
                       T.at<double>(1, 0) * p.x() + T.at<double>(1, 1) * p.y() +
                           T.at<double>(1, 2));
    };
    openLayers({ref, target});
    window->manager->unit = "um";
    // The rectangle puts an annotation on the scene. Without one, the visibility loops below would
    // pass without checking anything.
    tool(window->panel1->rect_btn);
    drag({10, 10}, {30, 30});
    tool(window->panel1->select_btn);
    // Stays well away from the edges, where the turned copy has black corners with no counterpart
    // in the reference.
    const cv::Rect middle(90, 60, 120, 80);
    // Shows that the layers really differ at the start, so the small difference demanded after the
    // alignment means something.
    ASSERT_GT(meanDifference(window->viewer->img_list[0].image(),
                             window->viewer->img_list[1].image(), middle),
              20);

    enter("layer0", "layer1");
    // While superimposed the items are out of sight.
    for (QGraphicsItem* item : window->viewer->scene->items()) {
        if (annotation_data(item)) {
            EXPECT_FALSE(item->isVisible());
        }
    }
    // The two points lie about 206 pixels apart. The further apart they are, the less an error in
    // one marker turns the result: one pixel across that distance is about 0.3 degrees.
    const QPointF r1(60, 50), r2(240, 150);
    for (QPointF p : {r1, inTarget(r1), r2, inTarget(r2)})
        window->manager->place_overlay_marker(p); // exact points; clicks snap to pixels
    overlayWindow().ui->previewCheckBox->setChecked(true);
    EXPECT_FALSE(window->viewer->overlay.preview.empty());
    EXPECT_FALSE(window->viewer->overlay.points[0]->isVisible()) << "the preview hides markers";
    QTest::mouseClick(overlayWindow().ui->adjustButton, Qt::LeftButton);

    EXPECT_FALSE(overlayWindow().isVisible());
    EXPECT_FALSE(inOverlay());
    EXPECT_TRUE(window->panel1->select_btn->isChecked());
    EXPECT_EQ(markers(), 0);
    // The shown layer is the reference, unchanged, with its items back.
    EXPECT_EQ(window->selectimg_ComboBox->currentIndex(), 0);
    // The same pointer, not merely equal pixels: the display has gone back from the blend to the
    // layer's own memory.
    EXPECT_EQ(shown().data, window->viewer->img_list[0].stored().data);
    for (QGraphicsItem* item : window->viewer->scene->items()) {
        if (annotation_data(item)) {
            EXPECT_TRUE(item->isVisible());
        }
    }
    // The target is now in register with it.
    const cv::Mat& aligned = window->viewer->img_list[1].image();
    ASSERT_EQ(aligned.size(), ref.size());
    // Not zero, because the pixels were interpolated twice, once when the target was made and once
    // when it was aligned.
    EXPECT_LT(meanDifference(ref, aligned, middle), 4);
    // The blurred copy must be replaced together with the layer, since fills take it as their base
    // image and need matching sizes.
    EXPECT_EQ(window->viewer->imgBlur_list[1].size(), ref.size());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("layer1_Gen.jpg")));
    // The synchronous view must share the new buffer. A pointer to the old one would go on showing
    // the unaligned layer.
    EXPECT_EQ(window->Synchronousui->multi_item->image_layers[1].second.stored().data,
              aligned.data);

    window->selectimg_ComboBox->setCurrentIndex(1);
    EXPECT_EQ(shown().data, aligned.data);
}

TEST_F(OverlayTest, AdjustNeedsFourMarkersApartAndOtherwiseChangesNothing) {
    openLayers({texture(200, 100, 1), texture(200, 100, 2)});
    enter("layer0", "layer1");
    // Kept only for comparison: the same address at the end means that the layer was not replaced.
    const uchar* before = window->viewer->img_list[1].stored().data;

    click({10, 10});
    click({40, 40});
    click({100, 10});
    QTest::mouseClick(overlayWindow().ui->adjustButton, Qt::LeftButton);
    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_EQ(answers.asked[0].text, "Less than 4 points.");

    // Until four are placed, a press on a marker places the next one: the
    // second correction point on the spot of the first one.
    click({40, 40});
    // Stops here if the marker is missing, as the lines below index into the list.
    ASSERT_EQ(window->viewer->overlay.points.size(), 4);
    overlayWindow().ui->previewCheckBox->setChecked(true);
    // The correction points are both (40, 40), so there is no transform, no preview is made and
    // the markers stay in sight.
    EXPECT_TRUE(window->viewer->overlay.preview.empty());
    EXPECT_TRUE(window->viewer->overlay.points[0]->isVisible());
    QTest::mouseClick(overlayWindow().ui->adjustButton, Qt::LeftButton);
    // The list was not cleared after the first message, so a count of two also shows that ticking
    // the preview raised no message of its own.
    ASSERT_EQ(answers.asked.size(), 2);
    EXPECT_EQ(answers.asked[1].text, i18n::t("OverlaySamePoints"));
    EXPECT_TRUE(inOverlay());
    EXPECT_TRUE(overlayWindow().isVisible());
    EXPECT_EQ(window->viewer->img_list[1].stored().data, before);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("layer1_Gen.jpg")));
}

TEST_F(OverlayTest, AnAlignedFillGrowsOnTheAlignedLayer) {
    // Target 200 x 200 with a fill, reference 400 x 300.
    openLayers({texture(400, 300, 1), texture(200, 200, 2)});
    // The fill tool works on the shown layer, so the target is shown for the click and the
    // reference afterwards.
    window->selectimg_ComboBox->setCurrentIndex(1);
    tool(window->panel1->fill_btn);
    click({100, 100});
    ASSERT_FALSE(window->viewer->mask_list[1].empty());
    window->selectimg_ComboBox->setCurrentIndex(0);

    enter("layer0", "layer1");
    // The mask is fitted like its image already on entry: 200 x 200 times 1.5 is 300 x 300,
    // centred in 400 x 300.
    EXPECT_EQ(window->viewer->overlay.mask.size(), cv::Size(400, 300));
    // Both pairs differ by the same (-20, -30), so the alignment is a pure shift and the seed can
    // be worked out by hand.
    for (QPointF p : {QPointF(50, 50), QPointF(70, 80), QPointF(300, 50), QPointF(320, 80)})
        click(p);
    QTest::mouseClick(overlayWindow().ui->adjustButton, Qt::LeftButton);

    const ImageViewer& v = *window->viewer;
    EXPECT_EQ(v.mask_list[1].size(), cv::Size(400, 300));
    MaskItem* fill = nullptr;
    for (QGraphicsItem* item : v.scene->items())
        if (auto* m = dynamic_cast<MaskItem*>(item); m && m->layout_name == "layer1")
            fill = m;
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->base_img.data, v.imgBlur_list[1].stored().data)
        << "not the blend that was on display";
    EXPECT_EQ(fill->accumulated_mask.data, v.mask_list[1].stored().data);
    EXPECT_EQ(fill->boundingRect(), QRectF(0, 0, 400, 300));
    // The seed followed: scaled by 1.5 into the fitted target (50 px
    // margin), then moved by (-20, -30). The mask file keeps the seed of the
    // image file, which is still the unaligned one.
    ASSERT_EQ(fill->mask_list.size(), 1u);
    // In numbers: 100 * 1.5 + 50 - 20 = 180 across and 100 * 1.5 - 30 = 120 down.
    EXPECT_EQ(cv::Point(fill->mask_list[0].x, fill->mask_list[0].y), cv::Point(180, 120));
    // at() takes the row first, so this is x = 180, y = 120. A pixel that is not black shows the
    // moved seed still lies on its own fill.
    EXPECT_NE(v.mask_list[1].image().at<cv::Vec3b>(120, 180), cv::Vec3b(0, 0, 0));
    const auto onFile = plyscope::project::read_mask_file(*testUtility(), window->filepath,
                                                          "layer1", {"layer0", "layer1"}, {})
                            .entries;
    ASSERT_EQ(onFile.size(), 1u);
    EXPECT_EQ(cv::Point(onFile[0].x, onFile[0].y), cv::Point(100, 100));
}

TEST_F(OverlayTest, AnotherToolEndsTheOverlayAndShowsTheLayerAgain) {
    openLayers({texture(200, 100, 1), texture(200, 100, 2)});
    window->manager->unit = "um";
    tool(window->panel1->rect_btn);
    drag({10, 10}, {30, 30});
    tool(window->panel1->select_btn);
    window->selectimg_ComboBox->setCurrentIndex(1);

    enter("layer0", "layer1");
    click({10, 10});
    click({20, 20});
    // The blend has a buffer of its own, which makes the pointer comparison after leaving
    // meaningful.
    EXPECT_NE(shown().data, window->viewer->img_list[1].stored().data);
    tool(window->panel1->calibrate_btn);

    EXPECT_FALSE(inOverlay());
    EXPECT_FALSE(overlayWindow().isVisible());
    EXPECT_EQ(markers(), 0);
    EXPECT_EQ(shown().data, window->viewer->img_list[1].stored().data);
    EXPECT_TRUE(window->selectimg_ComboBox->isEnabled());
    // Counting, rather than checking each item, also notices if the rectangle was lost on the way.
    int visible = 0;
    for (QGraphicsItem* item : window->viewer->scene->items())
        if (annotation_data(item))
            visible += item->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 1);
}

// --- automatic alignment ------------------------------------------------------------

namespace {

namespace align = plyscope::align;
namespace pictures = plyscope::align::testing;

// A metal layer and the via layer of the same die, moved by `T`.
struct DiePair {
    // Declared before the images, so the die exists when the constructor body renders both from
    // it. The metal layer uses the default shot and is the fixed reference.
    pictures::Die die = pictures::make_die({cv::Size(800, 600)});
    cv::Matx23d T;
    cv::Mat metal, vias;
    explicit DiePair(const cv::Matx23d& moved) : T(moved) {
        metal = pictures::render(die, pictures::Look::Metal, {});
        pictures::Shot shot;
        shot.T = T;
        shot.seed = 11; // noise of its own, not the metal layer's
        vias = pictures::render(die, pictures::Look::Vias, shot);
    }
};

// The share of the die's vias that `image` shows dark at their place on the
// reference (the via layer's vias are dark on a light ground).
double darkVias(const pictures::Die& die, const cv::Mat& image) {
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    int dark = 0, all = 0;
    for (cv::Point2d v : die.vias) {
        // Vias near the border are left out, since an alignment may move them off the image. This
        // also keeps the pixel access below inside it.
        if (v.x < 20 || v.y < 20 || v.x > image.cols - 20 || v.y > image.rows - 20)
            continue;
        ++all;
        dark += grey.at<uchar>(cvRound(v.y), cvRound(v.x)) < 90 ? 1 : 0;
    }
    // With no via to judge the share is 0, which avoids a division by zero and fails any test that
    // asks for a high share.
    return all ? static_cast<double>(dark) / all : 0;
}

} // namespace

TEST_F(OverlayTest, AutoAlignsTheTargetAndAdjustAppliesTheEstimate) {
    const DiePair pair(pictures::moved({400, 300}, 0.8, 1.01, {9.5, -6.25}));
    openLayers({pair.metal, pair.vias});
    enter("layer0", "layer1");
    QTest::mouseClick(overlayWindow().ui->autoButton, Qt::LeftButton);

    const OverlayState& state = window->viewer->overlay;
    ASSERT_TRUE(state.estimate);
    EXPECT_TRUE(answers.asked.isEmpty());
    // Only the start is compared, because the residual that follows depends on the estimate.
    EXPECT_TRUE(overlayWindow().ui->autoLabel->text().startsWith("Aligned: residual"))
        << overlayWindow().ui->autoLabel->text().toStdString();
    EXPECT_TRUE(overlayWindow().ui->previewCheckBox->isChecked());
    ASSERT_FALSE(state.preview.empty());
    EXPECT_EQ(shown().size(), pair.metal.size());
    QTest::mouseClick(overlayWindow().ui->adjustButton, Qt::LeftButton);

    EXPECT_FALSE(inOverlay());
    // The state is read after the overlay has closed, so the applied transform has to outlive
    // leaving it. It is judged against the known movement, not against the residual the estimate
    // reports for itself.
    EXPECT_LT(pictures::via_error(pair.die, pair.T, state.adjusted, pair.vias.size()).rms, 0.3);
    // The layer itself now shows the vias where the reference has them.
    EXPECT_GT(darkVias(pair.die, window->viewer->img_list[1].image()), 0.97);
    EXPECT_LT(darkVias(pair.die, pair.vias), 0.5) << "it did move";
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("layer1_Gen.jpg")));
}

TEST_F(OverlayTest, AutoRefusesALayerWithNothingInCommonAndKeepsTheMarkers) {
    const DiePair pair(cv::Matx23d(1, 0, 0, 0, 1, 0));
    // A die from another seed and without the seal ring shares neither its layout nor a common
    // frame with the metal layer.
    pictures::DieSpec other{cv::Size(800, 600)};
    other.seed = 42;
    other.sealRing = false;
    const cv::Mat stranger = pictures::render(pictures::make_die(other), pictures::Look::Vias, {});
    openLayers({pair.metal, stranger});
    enter("layer0", "layer1");
    // Two full pairs set by hand, so the test can see whether a refused estimate disturbs them.
    for (QPointF p : {QPointF(100, 100), QPointF(104, 103), QPointF(600, 400), QPointF(604, 402)})
        click(p);
    const uchar* before = window->viewer->img_list[1].stored().data;
    QTest::mouseClick(overlayWindow().ui->autoButton, Qt::LeftButton);

    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_EQ(answers.asked[0].kind, "warning");
    // The message and the label must carry the same text, so the reason can still be read after
    // the message is closed.
    EXPECT_EQ(answers.asked[0].text, overlayWindow().ui->autoLabel->text());
    EXPECT_FALSE(window->viewer->overlay.estimate);
    EXPECT_EQ(markers(), 4);
    EXPECT_EQ(window->viewer->overlay.points[3]->pos(), QPointF(604, 402));
    EXPECT_TRUE(window->viewer->overlay.points[0]->isVisible());
    EXPECT_FALSE(overlayWindow().ui->previewCheckBox->isChecked());
    EXPECT_TRUE(inOverlay());
    EXPECT_EQ(window->viewer->img_list[1].stored().data, before);
}

TEST_F(OverlayTest, AlignAllEstimatesEveryLayerAndAppliesOnlyAfterTheQuestion) {
    const DiePair pair(pictures::moved({400, 300}, -0.6, 0.99, {-7.5, 11.25}));
    pictures::Shot shot;
    shot.T = pictures::moved({400, 300}, 0.4, 1.0, {12, 5});
    shot.seed = 13;
    const cv::Mat metalMoved = pictures::render(pair.die, pictures::Look::Metal, shot);
    pictures::DieSpec other{cv::Size(800, 600)};
    other.seed = 42;
    other.sealRing = false;
    const cv::Mat stranger = pictures::render(pictures::make_die(other), pictures::Look::Vias, {});
    openLayers({pair.metal, pair.vias, metalMoved, stranger});
    // Addresses for comparison only. Those of replaced layers must not be read through later.
    std::vector<const uchar*> before;
    for (const plyscope::TurnedImage& m : window->viewer->img_list)
        before.push_back(m.stored().data);

    // Filled inside the dialog's answer and checked after it has closed, so both live outside the
    // lambda.
    std::vector<AlignAllDialog::Row> rows;
    QStringList resultColumn;
    // No comes first, because Yes replaces the layers and a later round would then start from
    // aligned images.
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "yes" : "no");
        answers.asked.clear();
        answers.buttons.enqueue(answer);
        answers.dialogAnswers.enqueue([&](QDialog* d) {
            auto* dialog = qobject_cast<AlignAllDialog*>(d);
            EXPECT_TRUE(dialog);
            // Rejecting ends the dialog without touching a null pointer; the expectation above has
            // already recorded the failure.
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->reference_combo->setCurrentIndex(0);
            QTest::mouseClick(dialog->estimate_btn, Qt::LeftButton);
            // The results are read straight after the click, so the estimate must be complete when
            // the click returns.
            rows = dialog->results();
            resultColumn.clear();
            for (int r = 0; r < dialog->table->rowCount(); ++r)
                resultColumn << dialog->table->item(r, 4)->text();
            QTest::mouseClick(dialog->apply_btn, Qt::LeftButton);
            return dialog->result() == QDialog::Accepted ? int(QDialog::Accepted)
                                                         : int(QDialog::Rejected);
        });
        window->actionAlign_All->trigger();
        // The reference has no row, so row 0 belongs to layer1, row 1 to layer2 and row 2 to
        // layer3.
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(resultColumn,
                  QStringList({"Aligned", "Aligned", "Nothing in common; left as it is"}));
        QStringList questions;
        for (const auto& a : answers.asked)
            if (a.kind == "question")
                questions << a.text;
        ASSERT_EQ(questions.size(), 1);
        // The question counts only layers with an accepted alignment: two of the three rows.
        EXPECT_TRUE(
            questions[0].startsWith("Replace 2 layers with their images aligned onto layer0?"));
        if (answer == QMessageBox::No) {
            for (size_t i = 0; i < before.size(); ++i)
                EXPECT_EQ(window->viewer->img_list[i].stored().data, before[i]) << "layer " << i;
            EXPECT_FALSE(QFileInfo::exists(dir.filePath("layer1_Gen.jpg")));
        }
    }
    // The rows are those of the second round. They match the known movements only because the
    // first round left the layers unaligned.
    EXPECT_LT(pictures::via_error(pair.die, pair.T, rows[0].result.transform, pair.vias.size()).rms,
              0.3);
    EXPECT_LT(
        pictures::via_error(pair.die, shot.T, rows[1].result.transform, metalMoved.size()).rms,
        0.3);
    EXPECT_GT(darkVias(pair.die, window->viewer->img_list[1].image()), 0.97);
    const cv::Rect middle(100, 100, 600, 400);
    // This layer has the same look as the reference, so pixels can be compared directly. The via
    // layer looks different and is judged by its dark vias instead.
    EXPECT_LT(meanDifference(window->viewer->img_list[2].image(), pair.metal, middle), 8);
    EXPECT_GT(meanDifference(metalMoved, pair.metal, middle), 20) << "it did move";
    EXPECT_EQ(window->viewer->img_list[0].stored().data, before[0]) << "the reference stays";
    EXPECT_EQ(window->viewer->img_list[3].stored().data, before[3]) << "the refused layer stays";
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("layer1_Gen.jpg")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("layer2_Gen.jpg")));
    // A refused layer must not leave an aligned file behind.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("layer3_Gen.jpg")));
    EXPECT_EQ(window->Synchronousui->multi_item->image_layers[1].second.stored().data,
              window->viewer->img_list[1].stored().data);
}
