// Layers turned by quarter and half turns are shown through the turn and
// turned only when read: what the canvas paints, what readers get and what
// a fill makes must be what a turn of the whole image gives, pixel for pixel.
#include "LayersFixture.h"
#include "ai/AIWindow.h"
#include "annotation/AnnotationItem.h"
#include "annotation/AnnotationManager.h"
#include "annotation/MaskItem.h"
#include "annotation/core/EdgeWidth.h"
#include "layers/core/LayerLevels.h"
#include "layers/core/LayerMemory.h"
#include "layers/core/TurnedImage.h"
#include "rotation/RotateImageWindow.h"
#include "summary/SummaryWindow.h"
#include "sync/SynchronousWindow.h"
#include "ui_RotateImage_ui.h"
#include "viewer/ImageViewer.h"
#include "viewer/TileImageItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QUndoStack>

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

using plyscope::QuarterTurn;
using plyscope::TurnedImage;

namespace {

// Every pixel different, so a pixel from the wrong place shows.
cv::Mat numbered(cv::Size size, bool layerMemory = false) {
    cv::Mat m;
    if (layerMemory)
        m.allocator = plyscope::layer_allocator();
    m.create(size, CV_8UC3);
    for (int r = 0; r < m.rows; ++r)
        for (int c = 0; c < m.cols; ++c)
            m.at<cv::Vec3b>(r, c) = cv::Vec3b(uchar(r * 7 + c), uchar(c / 3 + r), uchar(c * 13));
    return m;
}

// `image` turned by each of `angles` in turn, the whole image each time.
cv::Mat rotatedWhole(const cv::Mat& image, const std::vector<int>& angles) {
    cv::Mat out = image.clone();
    for (int angle : angles) {
        const int code = angle == 90    ? cv::ROTATE_90_CLOCKWISE
                         : angle == 180 ? cv::ROTATE_180
                                        : cv::ROTATE_90_COUNTERCLOCKWISE;
        cv::Mat next;
        cv::rotate(out, next, code);
        out = next;
    }
    return out;
}

TurnedImage turnedBy(const cv::Mat& image, const std::vector<int>& angles) {
    TurnedImage t(image);
    for (int angle : angles)
        t = t.turned(QuarterTurn::from_degrees(angle));
    return t;
}

// What `paint` draws of an item of `shown` size at `scale`, as BGR.
template <typename Paint> cv::Mat painted(cv::Size shown, double scale, Paint paint) {
    const QSize out(int(std::ceil(shown.width * scale)), int(std::ceil(shown.height * scale)));
    QImage image(out, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        p.scale(scale, scale);
        QStyleOptionGraphicsItem option;
        option.exposedRect = QRectF(0, 0, shown.width, shown.height);
        paint(&p, &option);
    }
    const cv::Mat bgra(image.height(), image.width(), CV_8UC4, image.bits(),
                       size_t(image.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(bgra, bgr, cv::COLOR_BGRA2BGR);
    return bgr;
}

const std::vector<std::vector<int>> kSequences = {
    {90}, {180}, {-90}, {90, 90}, {90, -90}, {-90, 180, 90}, {90, 90, 90, 90, -90}};

} // namespace

// Odd sizes, so that a swapped or shifted axis shows; the larger one is
// turned in several bands of columns, each read in several chunks of rows.
TEST(TurnedImage, ReadersGetTheWholeTurnAfterAnySequenceOfTurns) {
    for (const cv::Size size : {cv::Size(7, 5), cv::Size(2101, 613)})
        for (const auto& angles : kSequences) {
            SCOPED_TRACE(::testing::PrintToString(angles) + " " + std::to_string(size.width));
            const cv::Mat stored = numbered(size);
            const cv::Mat expected = rotatedWhole(stored, angles);
            const TurnedImage t = turnedBy(stored, angles);
            EXPECT_EQ(t.stored().data, stored.data) << "a turn touches no pixel";
            ASSERT_EQ(t.size(), expected.size());
            EXPECT_EQ(cv::norm(t.image(), expected, cv::NORM_INF), 0);
            // Regions, cut to the image where they reach out of it.
            for (const cv::Rect r : {cv::Rect(0, 0, 1, 1), cv::Rect(1, 2, 3, 2),
                                     cv::Rect(-2, 3, 4, 9), cv::Rect(expected.cols - 1, 0, 5, 2)}) {
                const cv::Rect inside = r & cv::Rect(cv::Point(), expected.size());
                EXPECT_EQ(cv::norm(t.region(r), expected(inside), cv::NORM_INF), 0) << r;
            }
            // Stored in any other orientation, it shows the same.
            for (int q = 0; q < 4; ++q) {
                const QuarterTurn to = QuarterTurn::clockwise(q);
                EXPECT_EQ(
                    cv::norm(TurnedImage(t.stored_as(to), to).image(), expected, cv::NORM_INF), 0)
                    << q;
            }
            TurnedImage kept = t;
            const cv::Mat& made = kept.materialise();
            EXPECT_FALSE(kept.pending());
            EXPECT_EQ(kept.materialise().data, made.data) << "made once";
            EXPECT_EQ(cv::norm(made, expected, cv::NORM_INF), 0);
        }
}

// A layer with reduced levels: its turned pixels bring their levels along,
// and the canvas draws the untouched pixels and levels through the turn as
// it draws the turned image, at every level.
TEST(TurnedImage, TheCanvasPaintsAsTheWholeTurnAtEveryLevel) {
    struct Case {
        cv::Size size;
        std::vector<double> scales;
    };
    // Levels are whole blocks of the image when its sides are multiples of
    // the reduction; an odd size is compared at full resolution.
    const Case cases[] = {{{9, 7}, {1.0, 2.0}}, {{4112, 48}, {1.0, 0.5, 0.25, 1.0 / 16}}};
    for (const Case& k : cases) {
        const cv::Mat stored = numbered(k.size, true);
        const bool levelled = plyscope::wants_levels(stored.size());
        if (levelled) {
            ASSERT_TRUE(plyscope::levels_of(stored));
        }
        for (const auto& angles : kSequences) {
            SCOPED_TRACE(::testing::PrintToString(angles) + " " + std::to_string(k.size.width));
            const TurnedImage t = turnedBy(stored, angles);
            cv::Mat whole;
            whole.allocator = plyscope::layer_allocator();
            rotatedWhole(stored, angles).copyTo(whole);
            TileImageItem lazy(t, t);
            TileImageItem made(whole, whole); // levels of its own, made on first need
            const cv::Mat turned = t.image();
            if (levelled) {
                const auto levels = plyscope::registered_levels(turned);
                ASSERT_TRUE(levels) << "the levels turned with the pixels";
                const auto own = plyscope::levels_of(whole);
                ASSERT_EQ(levels->size(), own->size());
                for (size_t i = 0; i < own->size(); ++i)
                    EXPECT_EQ(cv::norm((*levels)[i], (*own)[i], cv::NORM_INF), 0) << i;
            }
            for (double scale : k.scales) {
                SCOPED_TRACE(scale);
                const auto draw = [scale, size = whole.size()](TileImageItem& item) {
                    return painted(size, scale, [&](QPainter* p, auto* o) { item.paint(p, o); });
                };
                const cv::Mat expected = draw(made);
                EXPECT_EQ(cv::norm(draw(lazy), expected, cv::NORM_INF), 0);
                if (scale == 1.0) {
                    EXPECT_EQ(cv::norm(expected, whole, cv::NORM_INF), 0);
                }
            }
        }
    }
}

// A fill grows over the untouched blurred pixels of a turned layer: the
// same region, seed, mask and picture as a fill on the turned image.
TEST(TurnedImage, AFillOnATurnedLayerIsTheFillOnTheTurnedImage) {
    // Wires on a ground, so that a fill has edges to stop at.
    cv::Mat base(23, 31, CV_8UC3, cv::Scalar(30, 30, 30));
    cv::rectangle(base, cv::Rect(3, 4, 20, 3), cv::Scalar(200, 180, 60), cv::FILLED);
    cv::rectangle(base, cv::Rect(20, 4, 3, 15), cv::Scalar(200, 180, 60), cv::FILLED);
    cv::Mat earlier = cv::Mat::zeros(base.size(), CV_8UC3);
    earlier(cv::Rect(0, 20, 31, 3)).setTo(cv::Scalar(0, 0, 255));

    for (const auto& angles : kSequences) {
        SCOPED_TRACE(::testing::PrintToString(angles));
        const cv::Mat blurred = rotatedWhole(base, angles);
        const cv::Mat mask = rotatedWhole(earlier, angles);
        MaskItem lazy(turnedBy(base, angles), turnedBy(earlier, angles));
        MaskItem made(blurred, mask);
        ASSERT_EQ(QSize(lazy.w, lazy.h), QSize(made.w, made.h));
        // A seed on the wire and one on the ground, in the layer as shown.
        const cv::Point wire = turnedBy(cv::Mat(base.size(), CV_8UC1), angles)
                                   .turn()
                                   .shown_rect({5, 5, 1, 1}, base.size())
                                   .tl();
        for (const auto& [seed, colour] : {std::pair{wire, cv::Vec3b(10, 250, 20)},
                                           std::pair{cv::Point(0, 0), cv::Vec3b(250, 20, 90)}}) {
            const auto a = lazy.add_mask_at(seed.x, seed.y, colour);
            const auto b = made.add_mask_at(seed.x, seed.y, colour);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(a->seed, b->seed);
        }
        const cv::Mat filled = made.get_final_mask().image();
        EXPECT_GT(cv::countNonZero(filled.reshape(1)), 60);
        EXPECT_EQ(cv::norm(lazy.get_final_mask().image(), filled, cv::NORM_INF), 0);
        const cv::Size size(made.w, made.h);
        const auto draw = [size](MaskItem& item) {
            return painted(size, 1.0, [&](QPainter* p, auto* o) { item.paint(p, o); });
        };
        EXPECT_EQ(cv::norm(draw(lazy), draw(made), cv::NORM_INF), 0);
    }
}

namespace {

class TurnedWindowTest : public LayersTest, public ::testing::WithParamInterface<std::vector<int>> {
protected:
    // Setting > Rotate Image: all layers by `angle`, items turned.
    void turnAll(int angle) {
        window->ui->actionRotate_Image->trigger();
        auto& ui = *window->RotateImageWindow_ui->ui;
        ui.radioButton->click();
        ui.radioButton_3->click();
        ui.comboBox->setCurrentIndex(angle == 90 ? 0 : angle == 180 ? 1 : 2);
        QTest::mouseClick(ui.pushButton, Qt::LeftButton);
    }

    // The layer as the canvas exports it.
    cv::Mat exported() {
        const QString path = dir.filePath("shot.png");
        QString error;
        EXPECT_TRUE(window->viewer->save_image(path, &error)) << error.toStdString();
        return cv::imread(path.toStdString(), cv::IMREAD_COLOR);
    }

    // `image` with the filled pixels of `mask` over it, as the canvas shows it.
    static cv::Mat withFill(const cv::Mat& image, const cv::Mat& mask) {
        cv::Mat out = image.clone(), grey;
        cv::cvtColor(mask, grey, cv::COLOR_BGR2GRAY);
        mask.copyTo(out, grey != 0);
        return out;
    }

    // The fill of layer 0 in the layer set, as shown.
    cv::Mat fill() { return window->viewer->mask_list[0].image(); }
};

} // namespace

// Turned in the main window (odd sizes, with a fill): the canvas, the
// synchronous display, the summary's pictures and the AI's tiles read the
// turned layer; a fill and its undo on it are those on the turned image.
TEST_P(TurnedWindowTest, EveryReaderSeesTheLayerAsTurned) {
    const cv::Mat layer0 = texture(41, 29, 3), layer1 = texture(41, 29, 4);
    const std::vector<int>& angles = GetParam();
    openLayers({layer0, layer1});
    tool(window->panel1->fill_btn);
    click({20.5, 14.5});
    const cv::Mat firstFill = fill().clone();
    ASSERT_GT(cv::countNonZero(firstFill.reshape(1)), 0);
    tool(window->panel1->select_btn);
    for (int angle : angles)
        turnAll(angle);

    const cv::Mat image = rotatedWhole(layer0, angles);
    const cv::Mat mask = rotatedWhole(firstFill, angles);
    ImageViewer& v = *window->viewer;
    EXPECT_EQ(v.img_list[0].pending(), !turnedBy(layer0, angles).turn().identity())
        << "no pixel turned yet";
    const cv::Mat onCanvas = withFill(image, mask);
    EXPECT_EQ(cv::norm(exported(), onCanvas, cv::NORM_INF), 0) << "the export";
    EXPECT_EQ(cv::norm(fill(), mask, cv::NORM_INF), 0);
    const auto& sync = window->Synchronousui->multi_item->image_layers;
    EXPECT_EQ(cv::norm(sync.at(1).second.image(), rotatedWhole(layer1, angles), cv::NORM_INF), 0)
        << "the synchronous display";
    const TurnedImage& summary = window->summaryui->primitive_image;
    EXPECT_EQ(cv::norm(summary.region({2, 3, 9, 4}), image({2, 3, 9, 4}), cv::NORM_INF), 0);

    // A second fill, then its undo and redo, on the turned layer.
    MaskItem made(v.imgBlur_list[0].image(), mask);
    made.threshold = window->manager->mask_Threshold;
    tool(window->panel1->fill_btn);
    const QPointF at(image.cols - 2.5, 1.5);
    click(at);
    tool(window->panel1->select_btn);
    ASSERT_TRUE(window->manager->mask_item);
    const MaskItem::FillEntry seed = window->manager->mask_item->mask_list.back();
    ASSERT_TRUE(made.add_mask_at(seed.x, seed.y,
                                 cv::Vec3b(uchar(seed.blue), uchar(seed.green), uchar(seed.red))));
    const cv::Mat twice = made.get_final_mask().image();
    EXPECT_EQ(cv::norm(fill(), twice, cv::NORM_INF), 0) << "the fill after the turn";
    window->undo_stack->undo();
    EXPECT_EQ(cv::norm(fill(), mask, cv::NORM_INF), 0) << "undone";
    window->undo_stack->redo();
    EXPECT_EQ(cv::norm(fill(), twice, cv::NORM_INF), 0) << "redone";

    // Readers of the whole layer get it turned, once.
    const std::optional<AiSnapshot> ai = window->ai_context();
    ASSERT_TRUE(ai);
    EXPECT_EQ(cv::norm(ai->img, image, cv::NORM_INF), 0) << "the AI's image";
    EXPECT_FALSE(v.img_list[0].pending());
    EXPECT_EQ(v.pixmap_item->img.stored().data, v.img_list[0].stored().data)
        << "the canvas shows the turned pixels, not a second copy";
    EXPECT_EQ(sync.at(0).second.stored().data, v.img_list[0].stored().data) << "nor the sync";
    EXPECT_EQ(summary.stored().data, v.img_list[0].stored().data) << "nor the summary";
    EXPECT_EQ(cv::norm(exported(), withFill(image, twice), cv::NORM_INF), 0);
}

INSTANTIATE_TEST_SUITE_P(Sequences, TurnedWindowTest, ::testing::ValuesIn(kSequences));

// A measuring line snapped to the edges of a turned layer: only the part
// around it is turned, and it lands where it lands on the turned image.
TEST_F(TurnedWindowTest, ALineSnapsToTheEdgesOfTheTurnedLayer) {
    // A bright wire, 9 pixels wide, down an odd-sized dark layer: across
    // once it lies turned.
    cv::Mat layer(61, 81, CV_8UC3, cv::Scalar(40, 45, 50));
    layer.colRange(33, 42).setTo(cv::Scalar(200, 190, 180));
    cv::GaussianBlur(layer, layer, cv::Size(0, 0), 1.0);
    cv::Mat noise(layer.size(), layer.type());
    cv::randn(noise, 0, 3);
    layer += noise;
    openLayers({layer, layer});
    turnAll(90);
    ASSERT_TRUE(window->viewer->img_list[0].pending());
    window->panel3->SnapEdges_CheckBox->setChecked(true);
    window->manager->unit = "um";
    tool(window->panel1->line_btn);
    const QPointF from(30.5, 30.5), to(30.5, 44.5); // across the wire, ends off its edges
    drag(from, to);
    tool(window->panel1->select_btn);
    const AnnotationData* data = nullptr;
    for (QGraphicsItem* item : window->viewer->scene->items())
        if (dynamic_cast<QGraphicsLineItem*>(item) && annotation_data(item))
            data = annotation_data(item);
    ASSERT_TRUE(data && data->edge_snap());
    const auto onScene = [this](QPointF p) { return view()->mapToScene(view()->mapFromScene(p)); };
    const std::optional<EdgeWidth> expected =
        snap_to_edges(rotatedWhole(layer, {90}), onScene(from), onScene(to));
    ASSERT_TRUE(expected);
    EXPECT_NEAR(data->edge_snap()->line.p1().x(), expected->a.x(), 1e-6);
    EXPECT_NEAR(data->edge_snap()->line.p1().y(), expected->a.y(), 1e-6);
    EXPECT_NEAR(data->edge_snap()->line.p2().x(), expected->b.x(), 1e-6);
    EXPECT_NEAR(data->edge_snap()->line.p2().y(), expected->b.y(), 1e-6);
    EXPECT_TRUE(window->viewer->img_list[0].pending()) << "the layer itself is not turned";
}
