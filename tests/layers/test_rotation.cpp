// Quarter and half turns of layers with their fills and items, and levelling
// a layer by a drawn line, in the real main window.
#include "LayersFixture.h"
#include "annotation/AnnotationManager.h"
#include "annotation/MaskItem.h"
#include "annotation/MeasureRectItem.h"
#include "layers/core/LayerLevels.h"
#include "layers/core/LayerMemory.h"
#include "project/core/SideFiles.h"
#include "rotation/RotateImageWindow.h"
#include "ui_RotateImage_ui.h"
#include "viewer/TileImageItem.h"

#include <QComboBox>
#include <QRadioButton>
#include <QUndoStack>
#include <cmath>

namespace {

using RW = RotateImageWindow;

cv::Mat numbered(int w, int h) {
    cv::Mat m(h, w, CV_8UC3);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            m.at<cv::Vec3b>(r, c) = cv::Vec3b(uchar(10 * r + c), uchar(r), uchar(c));
    return m;
}

} // namespace

TEST(Rotation, QuarterAndHalfTurnsMoveEveryPixelAndPoint) {
    // A 4 x 2 image (w = 4, h = 2) and the point (0, 0).
    const cv::Mat img = numbered(4, 2);
    struct Case {
        int angle;
        cv::Size size;
        QPointF origin; // where (0, 0) goes
        cv::Vec3b (*source)(const cv::Mat&, int r, int c);
    };
    const Case cases[] = {
        {90,
         {2, 4},
         {2, 0},
         [](const cv::Mat& o, int r, int c) { return o.at<cv::Vec3b>(o.rows - 1 - c, r); }},
        {180,
         {4, 2},
         {4, 2},
         [](const cv::Mat& o, int r, int c) {
             return o.at<cv::Vec3b>(o.rows - 1 - r, o.cols - 1 - c);
         }},
        {-90,
         {2, 4},
         {0, 4},
         [](const cv::Mat& o, int r, int c) { return o.at<cv::Vec3b>(c, o.cols - 1 - r); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.angle);
        const cv::Mat turned = RW::apply_rotation_np(img, k.angle);
        ASSERT_EQ(turned.size(), k.size);
        EXPECT_TRUE(turned.isContinuous());
        for (int r = 0; r < turned.rows; ++r)
            for (int c = 0; c < turned.cols; ++c)
                EXPECT_EQ(turned.at<cv::Vec3b>(r, c), k.source(img, r, c)) << r << "," << c;
        EXPECT_EQ(RW::apply_rotation_point({{0, 0}}, 4, 2, k.angle), QList<QPointF>{k.origin});
    }
    // Other angles: the image unchanged, no points.
    EXPECT_EQ(RW::apply_rotation_np(img, 45).data, img.data);
    EXPECT_TRUE(RW::apply_rotation_point({{1, 1}}, 4, 2, 45).isEmpty());
}

TEST(Rotation, LevellingKeepsEveryPixelAndCutsToTheContent) {
    const cv::Mat white(40, 50, CV_8UC3, cv::Scalar::all(255));
    // By 0 degrees an image with content up to its edges keeps its size.
    const auto same = RW::rotate_image_keep_all(white, 0);
    ASSERT_TRUE(same.crop);
    EXPECT_EQ(same.image.size(), cv::Size(50, 40));

    // 100 x 100 by 45 degrees: a canvas of int(141.42...) = 141 pixels a side,
    // which the turned square fills from edge to edge.
    const cv::Mat square(100, 100, CV_8UC3, cv::Scalar::all(255));
    const auto turned = RW::rotate_image_keep_all(square, 45);
    ASSERT_TRUE(turned.crop);
    EXPECT_EQ(*turned.crop, cv::Rect(0, 0, 141, 141));
    EXPECT_EQ(turned.image.size(), cv::Size(141, 141));
    EXPECT_EQ(turned.image.at<cv::Vec3b>(70, 70), cv::Vec3b(255, 255, 255));
    EXPECT_EQ(turned.image.at<cv::Vec3b>(2, 2), cv::Vec3b(0, 0, 0));

    // A mask is cut with the image's box, whatever its own content.
    const cv::Mat mask = cv::Mat::zeros(100, 100, CV_8UC3);
    EXPECT_EQ(RW::rotate_image_keep_all(mask, 45, turned.crop).image.size(), cv::Size(141, 141));
    // Nothing but black finds no box.
    EXPECT_FALSE(RW::rotate_image_keep_all(mask, 10).crop);
}

// Large layers turn band by band: the same pixels as a turn of the whole,
// and their reduced levels turn with them.
TEST(Rotation, LargeLayersTurnInBandsAsAWhole) {
    cv::Mat img;
    img.allocator = plyscope::layer_allocator();
    img.create(1300, 5000, CV_8UC3);
    cv::randu(img, 0, 256);
    plyscope::prepare_layer(img);
    const auto levels = plyscope::registered_levels(img);
    ASSERT_TRUE(levels);
    for (const auto& [angle, code] :
         {std::pair{90, cv::ROTATE_90_CLOCKWISE}, std::pair{180, cv::ROTATE_180},
          std::pair{-90, cv::ROTATE_90_COUNTERCLOCKWISE}}) {
        SCOPED_TRACE(angle);
        cv::Mat whole;
        cv::rotate(img, whole, code);
        const cv::Mat turned = RW::apply_rotation_np(img, angle);
        EXPECT_EQ(cv::norm(turned, whole, cv::NORM_INF), 0);
        const auto turnedLevels = plyscope::registered_levels(turned);
        ASSERT_TRUE(turnedLevels);
        cv::Mat level;
        cv::rotate(levels->back(), level, code);
        EXPECT_EQ(cv::norm(turnedLevels->back(), level, cv::NORM_INF), 0);
    }

    // Levelled in bands: as warped whole, within the interpolation's rounding.
    const cv::Mat part = img(cv::Rect(0, 0, 1200, 1300)).clone();
    const auto levelled = RW::rotate_image_keep_all(part, 30);
    cv::Mat M = cv::getRotationMatrix2D(cv::Point2f(600, 650), 30, 1.0);
    cv::Mat whole;
    M.at<double>(0, 2) += levelled.image.cols / 2.0 - 600;
    M.at<double>(1, 2) += levelled.image.rows / 2.0 - 650;
    ASSERT_TRUE(levelled.crop);
    EXPECT_EQ(levelled.crop->size(), levelled.image.size());
    cv::warpAffine(part, whole, M, levelled.image.size());
    EXPECT_LE(cv::norm(levelled.image, whole, cv::NORM_INF), 1);
}

TEST_F(LayersTest, CurrentImageScopeCannotTurnTheItems) {
    RotateImageWindow& dialog = *window->RotateImageWindow_ui;
    auto* all = dialog.ui->radioButton;
    auto* current = dialog.ui->radioButton_2;
    auto* turn = dialog.ui->radioButton_3;
    auto* remove = dialog.ui->radioButton_4;
    ASSERT_TRUE(all->isChecked());
    ASSERT_TRUE(turn->isChecked());

    auto* keep = dialog.ui->radioButton_5;
    current->click();
    EXPECT_FALSE(turn->isEnabled());
    EXPECT_TRUE(keep->isChecked()) << "kept rather than deleted unasked";
    all->click();
    EXPECT_TRUE(turn->isEnabled());
    EXPECT_TRUE(keep->isChecked()) << "going back does not choose turning again";
    remove->click();
    current->click();
    EXPECT_TRUE(remove->isChecked()) << "a choice made stays";

    dialog.ui->comboBox->setCurrentIndex(2);
    EXPECT_EQ(dialog.angle, -90);
    dialog.ui->comboBox->setCurrentIndex(1);
    EXPECT_EQ(dialog.angle, 180);
}

class TurningTest : public LayersTest {
protected:
    void SetUp() override {
        LayersTest::SetUp();
        openLayers({texture(400, 300, 1), texture(400, 300, 2)});
        window->manager->unit = "um";
        // A rectangle dragged from (10, 20) to (50, 40), then moved by (5, 5).
        tool(window->panel1->rect_btn);
        drag({10, 20}, {50, 40});
        for (QGraphicsItem* item : window->viewer->scene->items())
            if (auto* r = dynamic_cast<MeasureRectItem*>(item))
                rect = r;
        ASSERT_TRUE(rect);
        rect->setPos(5, 5);
        // A fill on layer 0.
        tool(window->panel1->fill_btn);
        click({200, 150});
        ASSERT_FALSE(window->viewer->mask_list[0].empty());
        tool(window->panel1->select_btn);
        before0 = window->viewer->img_list[0].image();
        before1 = window->viewer->img_list[1].image();
    }

    MaskItem* fillOf(const QString& layer) {
        for (QGraphicsItem* item : window->viewer->scene->items())
            if (auto* m = dynamic_cast<MaskItem*>(item); m && m->layout_name == layer)
                return m;
        return nullptr;
    }

    // Setting > Rotate Image, then "Fixed".
    void turn() {
        window->ui->actionRotate_Image->trigger();
        ASSERT_TRUE(window->RotateImageWindow_ui->isVisible());
        QTest::mouseClick(window->RotateImageWindow_ui->ui->pushButton, Qt::LeftButton);
        EXPECT_FALSE(window->RotateImageWindow_ui->isVisible());
    }

    MeasureRectItem* rect = nullptr;
    cv::Mat before0, before1;
};

TEST_F(TurningTest, AllLayersTurnWithTheirFillsAndItems) {
    ASSERT_GT(window->undo_stack->count(), 0);
    turn();
    const ImageViewer& v = *window->viewer;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(v.img_list[i].size(), cv::Size(300, 400));
        EXPECT_EQ(v.imgBlur_list[i].size(), cv::Size(300, 400));
    }
    // new(r, c) = old(h - 1 - c, r)
    EXPECT_EQ(v.img_list[1].image().at<cv::Vec3b>(7, 11), before1.at<cv::Vec3b>(300 - 1 - 11, 7));
    EXPECT_EQ(v.pixmap_item->img.stored().data, v.img_list[0].stored().data);
    EXPECT_EQ(v.view->scene()->sceneRect(), QRectF(0, 0, 300, 400));

    // The fill turned with its layer and still grows on the shown layer.
    EXPECT_EQ(v.mask_list[0].size(), cv::Size(300, 400));
    MaskItem* fill = fillOf("layer0");
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->accumulated_mask.data, v.mask_list[0].stored().data);
    EXPECT_EQ(fill->base_img.data, v.imgBlur_list[0].stored().data);
    // Its seed (200, 150) moved with it; the mask file keeps it where it is
    // on the image file, which did not turn.
    ASSERT_EQ(fill->mask_list.size(), 1u);
    EXPECT_EQ(cv::Point(fill->mask_list[0].x, fill->mask_list[0].y), cv::Point(149, 200));
    const auto saved = plyscope::project::read_mask_file(*testUtility(), window->filepath, "layer0",
                                                         {"layer0", "layer1"}, {});
    ASSERT_EQ(saved.entries.size(), 1u);
    EXPECT_EQ(cv::Point(saved.entries[0].x, saved.entries[0].y), cv::Point(200, 150));
    EXPECT_NE(v.mask_list[0].image().at<cv::Vec3b>(200, 149), cv::Vec3b(0, 0, 0));

    // The moved rectangle (15, 25)-(55, 45) turns to (255, 15)-(275, 55).
    EXPECT_EQ(rect->pos(), QPointF(0, 0));
    EXPECT_EQ(rect->rect(), QRectF(QPointF(255, 15), QPointF(275, 55)));
    EXPECT_EQ(window->undo_stack->count(), 0);
}

TEST_F(TurningTest, CurrentLayerAloneDeletesTheItemsAndKeepCanLeaveThem) {
    window->RotateImageWindow_ui->ui->radioButton_2->click(); // current image
    window->RotateImageWindow_ui->ui->radioButton_4->click(); // deletes, once agreed
    window->RotateImageWindow_ui->ui->comboBox->setCurrentIndex(1);
    answers.buttons.enqueue(QMessageBox::Yes);
    turn();
    const ImageViewer& v = *window->viewer;
    EXPECT_EQ(v.img_list[0].image().at<cv::Vec3b>(0, 0), before0.at<cv::Vec3b>(299, 399));
    EXPECT_EQ(v.img_list[1].stored().data, before1.data) << "the other layer stays";
    for (QGraphicsItem* item : v.scene->items())
        EXPECT_FALSE(annotation_data(item)) << "items are deleted";
    EXPECT_EQ(window->ui->treeView->model()->rowCount(), 0);

    // Keep: a rectangle drawn now stays where it is through a turn.
    tool(window->panel1->rect_btn);
    drag({10, 20}, {50, 40});
    tool(window->panel1->select_btn);
    window->RotateImageWindow_ui->ui->radioButton_5->click();
    turn();
    int kept = 0;
    for (QGraphicsItem* item : v.scene->items())
        if (auto* r = dynamic_cast<MeasureRectItem*>(item)) {
            EXPECT_EQ(r->rect(), QRectF(QPointF(10, 20), QPointF(50, 40)));
            ++kept;
        }
    EXPECT_EQ(kept, 1);
}

TEST_F(TurningTest, ADrawnLineLevelsTheShownLayer) {
    const int steps = window->undo_stack->count();
    // A line falling to the right by 50 over 200 pixels, confirmed.
    answers.dialogAnswers.enqueue([](QDialog*) { return QDialog::Accepted; });
    tool(window->panel1->rotate_btn);
    drag({50, 100}, {250, 150});

    const double a = std::atan2(50.0, 200.0);
    const cv::Size expected(int(300 * std::sin(a) + 400 * std::cos(a)),
                            int(300 * std::cos(a) + 400 * std::sin(a)));
    const ImageViewer& v = *window->viewer;
    // The texture reaches every edge, so the crop keeps the whole canvas
    // but possibly a line or column at the corners' tips.
    EXPECT_NEAR(v.img_list[0].image().cols, expected.width, 1);
    EXPECT_NEAR(v.img_list[0].image().rows, expected.height, 1);
    EXPECT_EQ(v.imgBlur_list[0].size(), v.img_list[0].size());
    EXPECT_EQ(v.mask_list[0].size(), v.img_list[0].size());
    EXPECT_EQ(fillOf("layer0")->base_img.data, v.imgBlur_list[0].stored().data);
    // The seed follows the levelled image onto a pixel of its fill; the
    // mask file keeps it on the image file, which was not levelled.
    const MaskItem::FillEntry seed = fillOf("layer0")->mask_list.at(0);
    EXPECT_NE(v.mask_list[0].image().at<cv::Vec3b>(seed.y, seed.x), cv::Vec3b(0, 0, 0));
    const MaskItem::FillEntry onFile =
        plyscope::project::read_mask_file(*testUtility(), window->filepath, "layer0",
                                          {"layer0", "layer1"}, {})
            .entries.at(0);
    EXPECT_EQ(cv::Point(onFile.x, onFile.y), cv::Point(200, 150));
    EXPECT_EQ(v.img_list[1].stored().data, before1.data);
    EXPECT_TRUE(window->panel1->select_btn->isChecked());
    EXPECT_EQ(window->undo_stack->count(), steps) << "levelling keeps the history";
    EXPECT_EQ(rect->pos(), QPointF(5, 5)) << "items stay";

    // The fill made before levelling cannot be undone at its old pixels: its
    // step leaves the history and the levelled mask stays as it is; the
    // steps before it undo as usual.
    const cv::Mat levelled = v.mask_list[0].image().clone();
    window->undo_stack->undo();
    EXPECT_EQ(window->undo_stack->count(), steps - 1);
    EXPECT_EQ(cv::norm(v.mask_list[0].image(), levelled, cv::NORM_INF), 0);
    EXPECT_EQ(fillOf("layer0")->mask_list.size(), 1u);
    window->undo_stack->undo();
    EXPECT_EQ(rect->scene(), nullptr) << "the rectangle's step undoes as before";
}
