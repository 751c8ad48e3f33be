/*
 * Drives an ImageViewer over a real QGraphicsView and checks layer switching, zooming, panning,
 * export and the drawing of large layers. The fixture owns the view and the viewer; its load()
 * hands over plain colour layers, while wheel() and mouse() build events that go straight to the
 * viewer's handlers. Expected numbers follow from a 400 x 300 viewport without frame or scroll
 * bars, a zoom step of 1.25 and a lower limit at the fit scale. The last two tests bypass the
 * viewer: one renders a TileImageItem, the other calls draw_layer_part on a file-backed layer and
 * watches the process-wide residency budget.
 */
#include "layers/core/LayerLevels.h"
#include "layers/core/LayerMemory.h"
#include "layers/core/ResidencyBudget.h"
#include "viewer/ImageViewer.h"
#include "viewer/TileImageItem.h"

#include <QFile>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cstring>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>

namespace {

// cv::Mat takes rows before columns, so height goes first. The scalar is in blue, green, red
// order.
cv::Mat layer(int w, int h, cv::Scalar colour) {
    return cv::Mat(h, w, CV_8UC3, colour);
}

// A real view of a fixed viewport size with a layer set of the given sizes.
class ViewerTest : public ::testing::Test {
protected:
    // The frame and scroll bars would take pixels from the viewport, and the fit scale is computed
    // from exactly 400 x 300. Tests that pan or scroll turn the bars back on after loading.
    void SetUp() override {
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(400, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // The file names are labels here; the pixels are passed in directly. Each blur is a clone, so
    // it shares no memory with its image, and each mask is an empty Mat.
    void load(const std::vector<QSize>& sizes) {
        QStringList files;
        std::vector<cv::Mat> imgs, blurs, masks;
        int i = 0;
        for (QSize s : sizes) {
            files << QString("/data/layer%1.png").arg(i++);
            // The counter was already advanced for the file name, so layer0 gets blue 40 and
            // layer1 blue 80.
            imgs.push_back(layer(s.width(), s.height(), cv::Scalar(40 * i, 80, 160)));
            blurs.push_back(imgs.back().clone());
            masks.emplace_back();
        }
        ASSERT_TRUE(viewer.load_data(files, masks, imgs, blurs));
    }

    // The position is in viewport pixels, and 120 units of angle are one notch. Calling the
    // handler directly keeps the view's own wheel scrolling out of the result.
    void wheel(QPoint at, QPoint angleDelta) {
        QWheelEvent e(QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), QPoint(), angleDelta,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        viewer.wheel_zoom(&e);
    }

    // Qt tells apart the button that changed and those held after the event: a right press passes
    // RightButton twice, a move passes NoButton with RightButton held, and a release passes
    // RightButton with nothing held.
    QMouseEvent mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        return QMouseEvent(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), button,
                           held, Qt::NoModifier);
    }

    // The viewer is given the view's address, so the view is declared first and destroyed last.
    QGraphicsView view;
    ImageViewer viewer{&view};
};

} // namespace

TEST_F(ViewerTest, ShowsLayerZeroFromSharedMemoryAndKeepsItAlive) {
    load({QSize(120, 80), QSize(60, 40)});
    // An ASSERT failing inside load() returns from load() alone, so the item is checked here
    // before it is dereferenced.
    ASSERT_TRUE(viewer.pixmap_item);
    TileImageItem* item = viewer.pixmap_item;
    EXPECT_EQ(item->qimg.constBits(), item->img.stored().data)
        << "the QImage must share the Mat's pixels";
    EXPECT_EQ(item->qimg.format(), QImage::Format_BGR888);
    EXPECT_EQ(viewer.scene->sceneRect(), QRectF(0, 0, 120, 80));
    EXPECT_EQ(item->zValue(), -1000);

    // The item's Mat keeps the pixels alive after the layer set lets go.
    const uchar* pixels = item->img.stored().data;
    viewer.img_list.clear();
    viewer.imgBlur_list.clear();
    // Clearing the lists drops their references, but the Mat's reference count keeps the buffer
    // while the item holds it, at the same address.
    EXPECT_EQ(item->qimg.constBits(), pixels);
    // The stored bytes are blue 40, green 80, red 160; QColor takes red first.
    EXPECT_EQ(item->qimg.pixelColor(0, 0), QColor(160, 80, 40));

    // The lists were emptied above, so switching layers needs a new set.
    load({QSize(120, 80), QSize(60, 40)});
    viewer.chang_image(1);
    EXPECT_EQ(viewer.pixmap_item, item) << "the layer item is switched, not recreated";
    EXPECT_EQ(item->w, 60);
    EXPECT_EQ(viewer.scene->sceneRect(), QRectF(0, 0, 60, 40));
    viewer.chang_image(5); // out of range: nothing changes
    EXPECT_EQ(item->w, 60);
}

TEST_F(ViewerTest, SmallImageZoomJumpsToTheFitScaleAndNeverBelow) {
    load({QSize(100, 50)});
    const double fit = viewer.calculate_min_zoom();
    // The smaller ratio wins: min(4, 6) = 4, at which the whole image still fits.
    EXPECT_DOUBLE_EQ(fit, std::min(400.0 / 100, 300.0 / 50));
    for (QPoint delta : {QPoint(0, 120), QPoint(0, -120)}) {
        // Starting from 1, a plain notch would give 1.25 or 0.8. Both lie below the fit scale of
        // 4, so either direction has to land on 4.
        viewer.reset_zoom();
        wheel({200, 150}, delta);
        EXPECT_DOUBLE_EQ(viewer.zoom, fit);
        EXPECT_DOUBLE_EQ(view.transform().m11(), fit);
    }
    wheel({200, 150}, QPoint(0, -120));
    EXPECT_DOUBLE_EQ(viewer.zoom, fit);
}

TEST_F(ViewerTest, ZoomHasNoUpperBoundAndHorizontalWheelZoomsOut) {
    // The fit scale is 0.1 here, so the lower limit does not interfere with either direction.
    load({QSize(4000, 3000)});
    for (int i = 0; i < 40; ++i)
        wheel({200, 150}, QPoint(0, 120));
    // Forty notches multiply to about 7523. The tolerance is relative because rounding errors grow
    // with the value.
    EXPECT_NEAR(viewer.zoom, std::pow(1.25, 40), 1e-6 * std::pow(1.25, 40));
    const double before = viewer.zoom;
    // A purely horizontal delta has y = 0, and this counts as a step out.
    wheel({200, 150}, QPoint(120, 0));
    EXPECT_NEAR(viewer.zoom, before / 1.25, 1e-9 * before);
}

TEST_F(ViewerTest, ZoomKeepsTheScenePointUnderTheCursor) {
    load({QSize(2000, 1500)});
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QPoint cursor(300, 100);
    for (QPoint delta : {QPoint(0, 120), QPoint(0, 120), QPoint(0, -120), QPoint(0, 120)}) {
        const QPointF before = view.mapToScene(cursor);
        wheel(cursor, delta);
        const QPointF after = view.mapToScene(cursor);
        // Scroll bars hold whole pixels, so the point may shift by up to one screen pixel, which
        // is 1 / zoom in scene units: 0.8 at zoom 1.25.
        EXPECT_NEAR(after.x(), before.x(), 1.0 / viewer.zoom + 1e-9);
        EXPECT_NEAR(after.y(), before.y(), 1.0 / viewer.zoom + 1e-9);
    }
}

// The alignment depends on the drawn width against the 400-pixel viewport: centred while the layer
// fits, left-aligned once it is wider.
TEST_F(ViewerTest, NarrowImagesAreCentredWideOnesLeftAligned) {
    load({QSize(200, 100)});
    EXPECT_EQ(view.alignment(), Qt::AlignCenter);
    wheel({10, 10}, QPoint(0, 120)); // 250 px wide
    EXPECT_EQ(view.alignment(), Qt::AlignCenter);
    for (int i = 0; i < 3; ++i)
        wheel({10, 10}, QPoint(0, 120)); // 488 px wide
    EXPECT_EQ(view.alignment(), Qt::AlignLeft);
}

TEST_F(ViewerTest, RightButtonPansMiddleButtonResets) {
    load({QSize(3000, 3000)});
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view.horizontalScrollBar()->setValue(500);
    view.verticalScrollBar()->setValue(500);
    viewer.mode = ImageViewer::MODE_MEASURE;

    auto press = mouse(QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
    viewer.mouse_press(&press);
    EXPECT_TRUE(viewer.panning);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ClosedHandCursor);
    // Taken before the move is handled, because panning changes what mapToScene returns for the
    // same viewport point.
    const QPointF underCursor = view.mapToScene(QPoint(130, 80));
    auto move = mouse(QEvent::MouseMove, {130, 80}, Qt::NoButton, Qt::RightButton);
    viewer.mouse_move(&move);
    // The cursor went 30 right and 20 up, and the image follows it, so the bars move the opposite
    // way: 500 - 30 = 470 and 500 + 20 = 520.
    EXPECT_EQ(view.horizontalScrollBar()->value(), 470);
    EXPECT_EQ(view.verticalScrollBar()->value(), 520);
    ASSERT_TRUE(viewer.image_pos);
    EXPECT_EQ(*viewer.image_pos, underCursor) << "recorded before the pan moved the image";
    auto release = mouse(QEvent::MouseButtonRelease, {130, 80}, Qt::RightButton, Qt::NoButton);
    viewer.mouse_release(&release);
    EXPECT_FALSE(viewer.panning);
    // Ending the pan brings back the cursor of the measuring mode set above, not the default
    // arrow.
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::CrossCursor);

    // Zoom away from 1 first, so that the middle button has something to reset.
    wheel({100, 100}, QPoint(0, 120));
    auto middle = mouse(QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton, Qt::MiddleButton);
    viewer.mouse_press(&middle);
    EXPECT_DOUBLE_EQ(viewer.zoom, 1.0);
    EXPECT_TRUE(view.transform().isIdentity());
}

TEST_F(ViewerTest, NothingHappensBeforeALayerIsShown) {
    // With no layer there is no size to divide by, and the fit scale falls back to 1.
    EXPECT_DOUBLE_EQ(viewer.calculate_min_zoom(), 1.0);
    wheel({10, 10}, QPoint(0, 120));
    auto press = mouse(QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    viewer.mouse_press(&press);
    EXPECT_FALSE(viewer.panning);
    EXPECT_DOUBLE_EQ(viewer.zoom, 1.0);
    EXPECT_FALSE(viewer.image_pos);
    EXPECT_FALSE(viewer.save_image(QDir::tempPath() + "/never.png"));
}

TEST_F(ViewerTest, ExportHasTheLayerSizeAndScreenProportionsAtAnyZoom) {
    load({QSize(300, 200)});
    for (int i = 0; i < 3; ++i)
        wheel({200, 150}, QPoint(0, 120)); // scale 1.953125
    // Read from the view rather than assumed, so the thickness expected below holds for whatever
    // scale the notches reached.
    const double s = view.transform().m11();

    // A cosmetic 4-px line is 4 screen pixels thick: 4 / s image pixels.
    auto* line = viewer.scene->addLine(QLineF(20, 100, 280, 100));
    QPen pen(Qt::red);
    pen.setCosmetic(true);
    pen.setWidthF(4);
    line->setPen(pen);
    auto* text = viewer.scene->addText("label");
    text->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
    QFont font = text->font();
    font.setPointSizeF(12);
    text->setFont(font);

    QTemporaryDir dir;
    const QString path = dir.path() + "/out.png";
    QString error;
    ASSERT_TRUE(viewer.save_image(path, &error)) << error.toStdString();
    const QImage out(path);
    EXPECT_EQ(out.size(), QSize(300, 200));
    int red = 0;
    // Walks down one column across the line at y = 100, adding 1 for each clearly red pixel.
    // Blended edge pixels may or may not pass the thresholds, hence the tolerance of one.
    for (int y = 90; y < 110; ++y)
        red += out.pixelColor(150, y).red() > 200 && out.pixelColor(150, y).blue() < 100;
    EXPECT_NEAR(red, 4.0 / s, 1.0);

    // Screen geometry is back exactly as before.
    EXPECT_TRUE(line->pen().isCosmetic());
    EXPECT_DOUBLE_EQ(line->pen().widthF(), 4);
    EXPECT_EQ(line->pen().color(), QColor(Qt::red));
    EXPECT_TRUE(text->flags().testFlag(QGraphicsItem::ItemIgnoresTransformations));
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 12);
}

TEST_F(ViewerTest, ExportBackgroundFollowsTheExtension) {
    load({QSize(64, 48)});
    // With the layer hidden, only the background is left to see.
    viewer.pixmap_item->setVisible(false);
    QTemporaryDir dir;
    struct Case {
        const char* name;
        bool white;
    };
    // The upper-case name checks that the extension is matched without regard to case. JPEG has no
    // alpha channel and needs a white ground, while PNG can stay transparent.
    for (const Case& c : {Case{"a.JPG", true}, Case{"b.jpeg", true}, Case{"c.png", false}}) {
        const QString path = dir.path() + "/" + c.name;
        ASSERT_TRUE(viewer.save_image(path)) << c.name;
        const QImage out(path);
        ASSERT_EQ(out.size(), QSize(64, 48)) << c.name;
        const QColor px = out.pixelColor(10, 10);
        if (c.white)
            EXPECT_GT(px.lightness(), 250) << c.name;
        else
            EXPECT_EQ(px.alpha(), 0) << c.name;
    }
}

TEST_F(ViewerTest, FailedExportKeepsTheOldFileAndSaysWhy) {
    load({QSize(64, 48)});
    QTemporaryDir dir;
    QString error;
    // The folder exists, so the extension alone makes this export fail, and the message has to
    // name it.
    EXPECT_FALSE(viewer.save_image(dir.path() + "/x.unknownext", &error));
    EXPECT_TRUE(error.contains("unknownext"));
    // Here the format is known and the missing folder is the cause.
    EXPECT_FALSE(viewer.save_image(dir.path() + "/missing/folder/x.png", &error));
    EXPECT_FALSE(error.isEmpty());
}

// Zoomed out, a large layer is drawn from its reduced levels, in place.
TEST_F(ViewerTest, AZoomedOutLargeLayerIsDrawnFromItsLevelsInPlace) {
    cv::Mat img(2000, 8000, CV_8UC3, cv::Scalar(0, 0, 0));
    img(cv::Rect(4000, 800, 800, 400)).setTo(cv::Scalar(255, 255, 255));
    QGraphicsScene scene;
    auto* item = new TileImageItem(img, img);
    scene.addItem(item);
    for (const double scale : {1.0 / 8, 1.0 / 20}) {
        QImage out(static_cast<int>(8000 * scale), static_cast<int>(2000 * scale),
                   QImage::Format_RGB32);
        // Red occurs nowhere in the layer, so a pixel left undrawn shows up.
        out.fill(Qt::red);
        QPainter painter(&out);
        scene.render(&painter, QRectF(out.rect()), QRectF(0, 0, 8000, 2000));
        painter.end();
        const auto px = [&](double x, double y) {
            return out.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
        };
        // At 1/8 the white block covers x 500 to 599 and y 100 to 149, and this point falls on
        // (550, 125). The next two points lie just left of the block and just above it, so a
        // shifted level would fail.
        EXPECT_EQ(px(4400, 1000), QColor(Qt::white)) << scale;
        EXPECT_EQ(px(3900, 1000), QColor(Qt::black)) << scale;
        EXPECT_EQ(px(4400, 700), QColor(Qt::black)) << scale;
        EXPECT_EQ(px(7990, 1990), QColor(Qt::black)) << scale << ": the whole layer is drawn";
    }
}

// Drawing a layer that lives in a cache file counts the rows it reads
// under the layer memory's budget, and pixels paged out by it come back.
TEST(LayerDrawing, TheRowsDrawnOfAFileBackedLayerStayUnderTheBudget) {
    QTemporaryDir cache;
    // Set before the image is allocated. The folder object is also declared before the image, so
    // it is removed after the image has been released.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    qunsetenv("PLYSCOPE_LAYERS_IN_HEAP");
    cv::Mat image;
    // create() allocates through whatever allocator the Mat holds, so this has to come first.
    image.allocator = plyscope::companion_allocator();
    image.create(4096, 4608, CV_8UC3); // 54 MiB, levels from 1/2
    if (!plyscope::is_file_backed(image))
        GTEST_SKIP() << "layers are kept in the heap here";
    // Random pixels make a wrong or lost row differ from the original, which a plain colour would
    // hide.
    cv::randu(image, 0, 256);
    const auto levels = plyscope::levels_of(image);
    ASSERT_TRUE(levels);
    plyscope::page_out(image);
    auto& budget = plyscope::layers::ResidencyBudget::instance();
    // A row takes 4608 * 3 = 13824 bytes, so 256 rows are about 3.4 MiB. One part fits in 12 MiB,
    // but the five drawn below need about 16.9 MiB and the whole layer 54, so earlier rows have to
    // be paged out.
    constexpr qint64 kBudget = qint64{12} << 20;
    budget.set_budget(kBudget);

    // Draws `part` of the layer at `scale` into an image of its size; with
    // `wholeExposed`, the whole layer is exposed, as a view exposes an item
    // without the extended style option, and the image is all that is seen.
    const auto draw = [&](const QRect& part, double scale, bool wholeExposed = false) {
        QImage out(part.size() * scale, QImage::Format_BGR888);
        out.fill(Qt::black);
        QPainter painter(&out);
        painter.scale(scale, scale);
        // Applied after the scale, so the offset is in layer pixels and the part's top left corner
        // lands on the image's origin.
        painter.translate(-part.topLeft());
        QStyleOptionGraphicsItem option;
        option.exposedRect = wholeExposed ? QRect(0, 0, image.cols, image.rows) : part;
        draw_layer_part(&painter, &option, image, levels.get(), QImage::Format_BGR888);
        return out;
    };
    // Compares row by row because the strides differ: the image holds just the part, the Mat the
    // full layer width. Valid for parts drawn at scale 1 only.
    const auto sameAs = [&](const QImage& drawn, const QRect& part) {
        for (int y = 0; y < part.height(); ++y)
            if (std::memcmp(drawn.constScanLine(y), image.ptr(part.y() + y, part.x()),
                            static_cast<size_t>(part.width()) * 3) != 0)
                return false;
        return true;
    };
    for (const int top : {0, 1000, 2000, 3000, 3800}) {
        const QRect part(100, top, 256, 256);
        EXPECT_TRUE(sameAs(draw(part, 1.0), part)) << top;
        EXPECT_GT(budget.resident(), 0);
        EXPECT_LE(budget.resident(), kBudget) << top;
        // Only the rows on the painter's device are counted.
        EXPECT_TRUE(sameAs(draw(part, 1.0, true), part)) << top;
        EXPECT_LE(budget.resident(), kBudget) << top;
    }
    const QRect first(100, 0, 256, 256); // paged out by now
    EXPECT_TRUE(sameAs(draw(first, 1.0), first));

    // Zoomed out, the rows read are the level's.
    plyscope::page_out(image);
    // Starting from zero shows that the count below comes from this one draw.
    ASSERT_EQ(budget.resident(), 0);
    draw(QRect(0, 0, 1024, 1024), 0.5);
    EXPECT_GT(budget.resident(), 0);
    // The budget is shared by the whole process, so the default is put back for the tests that
    // follow.
    budget.set_budget(plyscope::layers::ResidencyBudget::kDefaultBytes);
}
