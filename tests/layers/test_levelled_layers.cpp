// A levelled layer is shown at once through the levelling and its pixels are
// made when read: whatever a reader gets must be what levelling the whole
// layer gives, pixel for pixel, before and after turns.
#include "LayersFixture.h"
#include "annotation/AnnotationManager.h"
#include "annotation/MaskItem.h"
#include "layers/core/TurnedImage.h"
#include "project/core/PackFiles.h"
#include "rotation/RotateImageWindow.h"
#include "ui_RotateImage_ui.h"
#include "viewer/ImageViewer.h"
#include "viewer/TileImageItem.h"

#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>
#include <string>

namespace {

using RW = RotateImageWindow;

double differs(const cv::Mat& a, const cv::Mat& b) {
    if (a.size() != b.size() || a.type() != b.type())
        return 1e9;
    return a.empty() ? 0 : cv::norm(a, b, cv::NORM_INF);
}

// What the canvas item paints of itself at scale 1, as BGR.
cv::Mat painted(TileImageItem* item) {
    const QRectF r = item->boundingRect();
    QImage image(r.size().toSize(), QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        QStyleOptionGraphicsItem option;
        option.exposedRect = r;
        item->paint(&p, &option);
    }
    cv::Mat rgb(image.height(), image.width(), CV_8UC3, image.bits(),
                static_cast<size_t>(image.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
    return bgr;
}

} // namespace

class LevelledLayersTest : public LayersTest {
protected:
    // A smooth picture (no black pixel) on an odd size, with a black frame of
    // `border` pixels.
    static cv::Mat framed(int w, int h, int border, int seed) {
        cv::Mat m = texture(w, h, seed);
        if (border > 0) {
            cv::Mat out(h, w, CV_8UC3, cv::Scalar::all(0));
            const cv::Rect inner(border, border + 1, w - 2 * border, h - 2 * border - 1);
            m(inner).copyTo(out(inner));
            m = out;
        }
        return m;
    }

    // Opens `image` (and a second layer), with a fill on it when `filled`.
    void open(const cv::Mat& image, bool filled) {
        // A project of its own each time (fills are kept beside the files),
        // the one before let go unsaved.
        if (window->has_unsaved_work())
            answers.buttons.enqueue(QMessageBox::Discard);
        ++opened;
        openLayers({image, texture(image.cols, image.rows, 9)},
                   {QString("top%1").arg(opened), QString("other%1").arg(opened)});
        ASSERT_EQ(v().img_list[0].size(), image.size());
        if (filled) {
            tool(window->panel1->fill_btn);
            click({image.cols / 2.0, image.rows / 2.0});
            ASSERT_FALSE(window->viewer->mask_list[0].empty());
            tool(window->panel1->select_btn);
        }
    }

    // Setting > Rotate Image by `angle` (90, 180 or -90), all layers.
    void turn(int angle) {
        RotateImageWindow& dialog = *window->RotateImageWindow_ui;
        dialog.ui->radioButton->click();
        dialog.ui->comboBox->setCurrentIndex(angle == 90 ? 0 : angle == 180 ? 1 : 2);
        window->ui->actionRotate_Image->trigger();
        QTest::mouseClick(dialog.ui->pushButton, Qt::LeftButton);
    }

    ImageViewer& v() { return *window->viewer; }
    int opened = 0;
};

TEST_F(LevelledLayersTest, ReadersGetWhatLevellingTheWholeLayerGives) {
    struct Case {
        double angle;
        int border;
        bool filled;
    };
    const Case cases[] = {{0, 0, false},  {0.8, 0, true},   {-0.8, 3, false}, {45, 0, true},
                          {45, 4, false}, {-89.5, 2, true}, {89.5, 0, false}, {-17, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle) + " border " + std::to_string(c.border) +
                     (c.filled ? " filled" : ""));
        open(framed(61, 37, c.border, 3), c.filled);
        const cv::Mat before = v().img_list[0].image();
        const cv::Mat maskBefore = v().mask_list[0].image();
        const int steps = window->undo_stack->count();

        window->rotate_img_h(c.angle);

        const RW::KeptAll whole = RW::rotate_image_keep_all(before, c.angle);
        ASSERT_TRUE(whole.crop);
        const cv::Mat blur = RW::Gaussian_image(whole.image);
        ASSERT_EQ(v().img_list[0].size(), whole.image.size());
        EXPECT_EQ(v().imgBlur_list[0].size(), whole.image.size());
        EXPECT_EQ(v().pixmap_item->boundingRect(),
                  QRectF(0, 0, whole.image.cols, whole.image.rows));
        EXPECT_EQ(window->undo_stack->count(), steps) << "levelling keeps the history";
        // Without fills nothing is made to show it; a fill needs its pixels.
        EXPECT_EQ(v().img_list[0].levelled(), !c.filled);

        // Shown through the levelling, close to the pixels it will have.
        cv::Mat diff;
        cv::absdiff(painted(v().pixmap_item), whole.image, diff);
        EXPECT_LT(cv::mean(diff)[0], 2.5);

        // A region read while pending, then the whole layer as a save reads it.
        const cv::Rect part(7, 5, 23, 19);
        EXPECT_EQ(differs(v().img_list[0].region(part), whole.image(part)), 0);
        EXPECT_EQ(differs(v().imgBlur_list[0].region(part), blur(part)), 0);
        EXPECT_EQ(differs(v().layer_image(0), whole.image), 0);
        EXPECT_EQ(differs(v().layer_blur(0), blur), 0);
        EXPECT_FALSE(v().img_list[0].pending());
        if (c.filled) {
            const cv::Mat mask = RW::rotate_image_keep_all(maskBefore, c.angle, whole.crop).image;
            EXPECT_EQ(differs(v().layer_mask(0), mask), 0);
            EXPECT_EQ(differs(window->manager->mask_item->accumulated_mask, mask), 0);
        }
        EXPECT_EQ(differs(v().layer_image(1), texture(61, 37, 9)), 0) << "the other layer stays";
    }
}

TEST_F(LevelledLayersTest, ABlackLayerStaysAsItIs) {
    open(cv::Mat(29, 31, CV_8UC3, cv::Scalar::all(0)), false);
    const cv::Mat before = v().img_list[0].stored();
    window->rotate_img_h(12);
    EXPECT_EQ(v().img_list[0].stored().data, before.data);
    EXPECT_FALSE(v().img_list[0].pending());
}

TEST_F(LevelledLayersTest, TurnsAndLevellingsInAnyOrderAreMadeAsTheirWholes) {
    const cv::Mat image = framed(53, 35, 2, 5);
    const auto quarter = [](const cv::Mat& m, int angle) {
        return RW::apply_rotation_np(m, angle);
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<cv::Mat(const cv::Mat&)> expected;
    };
    const Case cases[] = {
        {"levelled then turned",
         [this] {
             window->rotate_img_h(9);
             turn(90);
         },
         [&](const cv::Mat& m) { return quarter(RW::rotate_image_keep_all(m, 9).image, 90); }},
        {"turned then levelled",
         [this] {
             turn(-90);
             window->rotate_img_h(-14);
         },
         [&](const cv::Mat& m) { return RW::rotate_image_keep_all(quarter(m, -90), -14).image; }},
        {"levelled twice, turned between",
         [this] {
             window->rotate_img_h(30);
             turn(180);
             window->rotate_img_h(-3);
         },
         [&](const cv::Mat& m) {
             return RW::rotate_image_keep_all(quarter(RW::rotate_image_keep_all(m, 30).image, 180),
                                              -3)
                 .image;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(image, false);
        c.act();
        const cv::Mat expected = c.expected(image);
        ASSERT_EQ(v().img_list[0].size(), expected.size());
        const cv::Rect part(4, 6, 17, 21);
        EXPECT_EQ(differs(v().img_list[0].region(part), expected(part)), 0);
        EXPECT_EQ(differs(v().layer_blur(0), RW::Gaussian_image(expected)), 0);
        EXPECT_EQ(differs(v().layer_image(0), expected), 0);
        EXPECT_EQ(differs(v().pixmap_item->img.stored(), expected), 0) << "the canvas took them";
    }
}

// Files written from a levelled and turned layer are those written from a
// layer that had its whole pixels levelled and turned.
TEST_F(LevelledLayersTest, PackageAndPictureAreThoseOfTheWholeLevelling) {
    const cv::Mat image = framed(47, 33, 1, 8);
    const cv::Mat expected =
        RW::apply_rotation_np(RW::rotate_image_keep_all(image, -6.5).image, 180);
    openLayers({image}, {"single"});
    window->rotate_img_h(-6.5);
    turn(180);
    ASSERT_TRUE(v().img_list[0].pending());
    // The picture first: it is drawn from the layer's own pixels.
    const QString picture = dir.filePath("levelled.png");
    ASSERT_TRUE(v().save_image(picture));
    const QString pkg = dir.filePath("levelled.pkg");
    answers.fileNames.enqueue(pkg);
    ASSERT_TRUE(window->save_pkg());
    EXPECT_FALSE(v().img_list[0].pending());

    const QString reference = dir.filePath("reference.pkg");
    ASSERT_TRUE(plyscope::project::save_pkg(reference, {{v().file_list[0], expected, {}, true}},
                                            window->manager->PixelCalibration,
                                            window->manager->unit, nullptr));
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Each layer's record tells when it was written, to the second.
    const auto undated = [&](const QString& path) {
        QByteArray all = bytes(path);
        QByteArray name;
        QDataStream out(&name, QIODevice::WriteOnly);
        out << v().file_list[0];
        const qsizetype at = all.indexOf(name);
        EXPECT_GE(at, 0);
        if (at >= 0)
            all.replace(at + name.size(), 8, QByteArray(8, '\0'));
        return all;
    };
    EXPECT_FALSE(bytes(pkg).isEmpty());
    EXPECT_EQ(undated(pkg), undated(reference));

    // The same picture from a layer whose file holds those pixels.
    answers.buttons.enqueue(QMessageBox::Discard);
    openLayers({expected}, {"whole"});
    const QString wholePicture = dir.filePath("whole.png");
    ASSERT_TRUE(v().save_image(wholePicture));
    EXPECT_EQ(bytes(picture), bytes(wholePicture));
}

// The levelled pixels are made beside the window after the levelling shows:
// taken with a turn made meanwhile still pending on them, dropped with the
// project they were made for.
TEST_F(LevelledLayersTest, PixelsMadeBesideAreTakenUnlessTheLayerWentMeanwhile) {
    const cv::Mat image = framed(57, 41, 2, 6);
    open(image, false);
    window->rotate_img_h(7);
    turn(90);
    for (int i = 0; i < 500 && v().img_list[0].levelled(); ++i)
        QTest::qWait(10);
    ASSERT_FALSE(v().img_list[0].levelled()) << "made beside the window";
    EXPECT_FALSE(v().imgBlur_list[0].levelled());
    EXPECT_TRUE(v().img_list[0].pending()) << "the turn is still a view";
    const cv::Mat levelled = RW::rotate_image_keep_all(image, 7).image;
    EXPECT_EQ(differs(v().img_list[0].stored(), levelled), 0);
    EXPECT_EQ(differs(v().imgBlur_list[0].stored(), RW::Gaussian_image(levelled)), 0);
    EXPECT_EQ(differs(v().layer_image(0), RW::apply_rotation_np(levelled, 90)), 0);

    // Another project while the first one's levelling is made.
    window->rotate_img_h(-4);
    const cv::Mat next = framed(39, 31, 0, 4);
    open(next, false);
    QTest::qWait(100);
    EXPECT_FALSE(v().img_list[0].pending());
    EXPECT_EQ(differs(v().img_list[0].stored(), next), 0);
}

// A fill on a layer whose levelling is still a view grows over the blurred
// copy of the levelled pixels.
TEST_F(LevelledLayersTest, AFillGrowsOverTheLevelledBlurredCopy) {
    const cv::Mat image = framed(51, 43, 3, 2);
    open(image, false);
    window->rotate_img_h(-11);
    ASSERT_TRUE(v().imgBlur_list[0].levelled());
    const cv::Mat levelled = RW::rotate_image_keep_all(image, -11).image;
    tool(window->panel1->fill_btn);
    click({levelled.cols / 2.0, levelled.rows / 2.0});
    ASSERT_TRUE(window->manager->mask_item);
    EXPECT_EQ(differs(window->manager->mask_item->base_img, RW::Gaussian_image(levelled)), 0);
    EXPECT_EQ(window->manager->mask_item->accumulated_mask.size(), levelled.size());
    EXPECT_FALSE(v().mask_list[0].empty());
}
