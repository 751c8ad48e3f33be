// Shapes kept in canvas cells: found, selected, stacked and painted as on a
// plain scene, and far cells painted from rasters that follow every change.
#include "annotation/AnnotationManager.h"
#include "annotation/ItemCommand.h"
#include "annotation/MeasureRectItem.h"
#include "annotation/MeasurementText.h"
#include "viewer/CanvasScene.h"
#include "viewer/CanvasView.h"
#include "viewer/ImageViewer.h"
#include "viewer/ShapeCells.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {

constexpr int kSide = 800; // scene side
constexpr int kPitch = 10; // via pitch: 41 vias to a 64-unit cell
// 800 / 10 gives 80 vias a row, so populate() lays 6400 of them, and index i sits at column i %
// 80, row i / 80.
constexpr int kPerRow = kSide / kPitch;

// Two real views of the same shapes: the canvas (cells) and a plain scene.
class ShapeCellsTest : public ::testing::Test {
protected:
    // With no frame and no scroll bars, a 400 x 300 view has a viewport of the same size, which
    // zoom() counts on when it centres. The two views must match here, since their hits and pixels
    // are compared directly.
    void SetUp() override {
        for (QGraphicsView* v : {static_cast<QGraphicsView*>(&view), &plainView}) {
            v->setFrameShape(QFrame::NoFrame);
            v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            v->setDragMode(QGraphicsView::RubberBandDrag);
            v->resize(400, 300);
            v->show();
            // Painting and mouse events need a window that is really on screen; an ASSERT in SetUp
            // also keeps the test body from running without one.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
        }
        plainView.setScene(&plain);
        // Searched item by item: its shapes' bounds follow the view's scale,
        // which an index would not hear of.
        plain.setItemIndexMethod(QGraphicsScene::NoIndex);
        // A fixed scene rect keeps the scrollable area equal in both views; otherwise it would
        // grow with the items added.
        canvas().setSceneRect(0, 0, kSide, kSide);
        plain.setSceneRect(0, 0, kSide, kSide);
        manager.undo_stack = &stack;
    }

    CanvasScene& canvas() { return *viewer.scene; }

    // A 3 x 3 via at every pitch, and a few larger shapes over them.
    void populate() {
        for (int i = 0; i < kPerRow * kPerRow; ++i)
            addPair(QRectF((i % kPerRow) * kPitch, (i / kPerRow) * kPitch, 3, 3));
        for (QRectF r : {QRectF(55, 55, 120, 70), QRectF(300, 10, 40, 300)})
            addPair(r);
    }

    // Each call appends one shape to each list, so an index names the same shape in `shapes` and
    // in `mirror`. Shapes added around this helper would break that match.
    void addPair(QRectF r) {
        for (bool onCanvas : {true, false}) {
            auto* item = new MeasureRectItem(r);
            manager.apply_style(item);
            manager.make_selectable(item, 1);
            if (onCanvas) {
                canvas().add_annotation(item);
                shapes.push_back(item);
            } else {
                plain.addItem(item);
                mirror.push_back(item);
            }
        }
    }

    // Both views at scale `s` (a power of two, so that both size their
    // shapes' margins alike) showing `topLeft` at their corner.
    void zoom(double s, QPointF topLeft = {}) {
        for (QGraphicsView* v : {static_cast<QGraphicsView*>(&view), &plainView}) {
            v->setTransform(QTransform::fromScale(s, s));
            // Half a viewport in scene units is 200 / s by 150 / s, so adding it to the corner
            // gives the centre: at scale 1 with corner (40, 40) the view centres on (240, 190) and
            // shows x 40 to 440, y 40 to 340.
            v->centerOn(topLeft + QPointF(200 / s, 150 / s));
        }
        // The canvas is told its scale explicitly, after the transform is set; near and far cells
        // depend on it.
        canvas().follow_view_scale(s);
    }

    // Indexes of the shapes among `items`, in their order.
    std::vector<int> indexes(const QList<QGraphicsItem*>& items, bool ofCanvas) const {
        const auto& list = ofCanvas ? shapes : mirror;
        std::vector<int> out;
        for (QGraphicsItem* item : items) {
            const auto it = std::find(list.begin(), list.end(), item);
            EXPECT_TRUE(!ofCanvas || it != list.end())
                << "only shapes are found on the canvas, never its cells";
            // An item outside the list has already failed the test on the canvas; on the plain
            // scene it is skipped without complaint.
            if (it != list.end())
                out.push_back(static_cast<int>(it - list.begin()));
        }
        return out;
    }
    // A set drops order and repeats, so comparisons through it check membership alone; order is
    // checked in the stacking test.
    std::set<int> sorted(const std::vector<int>& v) const { return {v.begin(), v.end()}; }

    std::set<int> selected(bool ofCanvas) const {
        const auto& list = ofCanvas ? shapes : mirror;
        std::set<int> out;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->isSelected())
                out.insert(static_cast<int>(i));
        return out;
    }

    // Events go to the viewport, which is where a scroll area takes its mouse input. `button` is
    // the one that caused the event, hence none for a move, while `held` is the state after it,
    // hence none for a release.
    void mouse(QGraphicsView& v, QEvent::Type type, QPointF scenePos) {
        const QPoint at = v.mapFromScene(scenePos);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), v.viewport()->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(v.viewport(), &e);
    }
    void band(QGraphicsView& v, QPointF from, QPointF to) {
        mouse(v, QEvent::MouseButtonPress, from);
        mouse(v, QEvent::MouseMove, (from + to) / 2);
        // QGraphicsView updates a rubber band's selection on moves, not on release, so the last
        // move has to reach `to` itself.
        mouse(v, QEvent::MouseMove, to);
        mouse(v, QEvent::MouseButtonRelease, to);
    }

    // The canvas as it paints now, and as it paints with every cell near.
    QImage painted() {
        // Work queued by a change is delivered before the grab, so the picture shows the state
        // after it.
        QApplication::processEvents();
        return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage paintedNear() {
        // The guard lives until the returned image is built, so the whole grab runs with the cells
        // awake.
        const ShapeCells::Awake awake(&canvas().cells());
        return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Share of pixels that differ between two images of one size.
    static double differing(const QImage& a, const QImage& b) {
        // Images of different sizes count as wholly different, so a size mismatch fails the upper
        // limits instead of reading out of range.
        if (a.size() != b.size())
            return 1.0;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return double(n) / (a.width() * a.height());
    }

    // Order matters: `viewer` takes the view and `manager` takes the viewer. Destruction runs
    // backwards, so the manager goes before the stack it points to, and the stack's commands go
    // before the scenes and views.
    CanvasView view;
    ImageViewer viewer{&view};
    QGraphicsScene plain;
    QGraphicsView plainView;
    QUndoStack stack;
    AnnotationManager manager{&viewer, nullptr, InitArg{}};
    std::vector<QGraphicsItem*> shapes, mirror;
};

// Every search is run on both scenes and compared by index, at one scale with all cells near and
// two with far ones.
TEST_F(ShapeCellsTest, ShapesAreFoundAndSelectedAsOnAPlainScene) {
    populate();
    for (double s : {4.0, 1.0, 0.5}) {
        zoom(s);
        SCOPED_TRACE(s);
        // A 3-unit via is 12 pixels wide at scale 4, but 3 at scale 1 and 1.5 at scale 0.5.
        EXPECT_EQ(canvas().cells().far_count() > 0, s < 4);
        // Searches of the scene itself see far cells only when woken (the
        // view wakes them for the left button, see below).
        std::optional<ShapeCells::Awake> awake(std::in_place, &canvas().cells());
        // The points include a via's inside (1, 1), the large rect's left edge area (55.5, 80) and
        // its exact corner (175, 125), a gap between vias (402, 399), and a spot outside the scene
        // (-5, -5).
        for (QPointF p : {QPointF(1, 1), QPointF(55.5, 80), QPointF(301, 150), QPointF(402, 399),
                          QPointF(175, 125), QPointF(799, 799), QPointF(-5, -5)})
            EXPECT_EQ(sorted(indexes(canvas().items(p), true)),
                      sorted(indexes(plain.items(p), false)))
                << p.x() << "," << p.y();
        for (QRectF r : {QRectF(0, 0, 64, 64), QRectF(60, 60, 5, 5), QRectF(250, 250, 300, 17),
                         QRectF(-100, -100, 1000, 1000)})
            for (Qt::ItemSelectionMode mode : {Qt::IntersectsItemShape, Qt::ContainsItemShape})
                EXPECT_EQ(sorted(indexes(canvas().items(r, mode), true)),
                          sorted(indexes(plain.items(r, mode), false)));
        // The guard ends here so that the mouse input below meets far cells as they are in normal
        // use.
        awake.reset();
        // A rubber band and a click through the real views.
        band(view, {12, 12}, {97, 63});
        band(plainView, {12, 12}, {97, 63});
        // Two empty selections would also compare equal, so one must first be shown to hold
        // something.
        EXPECT_FALSE(selected(true).empty());
        EXPECT_EQ(selected(true), selected(false));
        // (21, 21) lies in the via spanning 20 to 23 both ways; the click must replace the band's
        // selection, leaving that one shape.
        mouse(view, QEvent::MouseButtonPress, {21, 21});
        mouse(view, QEvent::MouseButtonRelease, {21, 21});
        mouse(plainView, QEvent::MouseButtonPress, {21, 21});
        mouse(plainView, QEvent::MouseButtonRelease, {21, 21});
        EXPECT_EQ(selected(true).size(), 1u);
        EXPECT_EQ(selected(true), selected(false));
    }
    const QList<QGraphicsItem*> all = canvas().items();
    EXPECT_EQ(std::count_if(shapes.begin(), shapes.end(),
                            [&](QGraphicsItem* shape) { return all.contains(shape); }),
              qsizetype(shapes.size()))
        << "the scene lists them all";
}

TEST_F(ShapeCellsTest, StackingValuesOrderShapesAmongOtherItemsAsBefore) {
    // A layer below, a fill, a shape, its label and a marker above: the
    // canvas stacks them as the plain scene does, for searches and paint.
    const auto stack_ = [](QGraphicsScene& scene, bool onCanvas) {
        // Insertion order fixes the indexes used below: 0 layer, 1 fill, 2 shape, 3 label, 4
        // marker.
        std::vector<QGraphicsItem*> made;
        const auto rect = [&](double z, QColor c, QRectF r) {
            auto* item = new QGraphicsRectItem(r);
            item->setBrush(c);
            item->setZValue(z);
            scene.addItem(item);
            made.push_back(item);
        };
        rect(-1000, Qt::gray, QRectF(0, 0, 400, 400));   // layer
        rect(-500, Qt::green, QRectF(10, 10, 200, 200)); // fill
        auto* shape = new MeasureRectItem(QRectF(20, 20, 100, 100));
        shape->setBrush(Qt::blue);
        shape->setZValue(100);
        if (onCanvas)
            static_cast<CanvasScene&>(scene).add_annotation(shape);
        else
            scene.addItem(shape);
        made.push_back(shape);
        auto* label = new MeasurementText("Area: 1", Qt::black, Qt::yellow);
        label->setPos(30, 30);
        if (onCanvas)
            static_cast<CanvasScene&>(scene).add_annotation(label);
        else
            scene.addItem(label);
        made.push_back(label);
        rect(9999, Qt::red, QRectF(100, 100, 5, 5)); // marker
        return made;
    };
    const auto onCanvas = stack_(canvas(), true);
    const auto onPlain = stack_(plain, false);
    EXPECT_TRUE(ShapeCells::in_cell(onCanvas[2]));
    EXPECT_FALSE(ShapeCells::in_cell(onCanvas[3])) << "labels are sized on screen";
    zoom(1);
    for (QPointF p : {QPointF(101, 101), QPointF(31, 31), QPointF(50, 50), QPointF(15, 15)}) {
        // Vectors keep the order of items(), topmost first, so this compares stacking as well as
        // membership. At (101, 101) the marker, shape, fill and layer all overlap.
        std::vector<size_t> a, b;
        for (QGraphicsItem* i : canvas().items(p))
            a.push_back(std::find(onCanvas.begin(), onCanvas.end(), i) - onCanvas.begin());
        for (QGraphicsItem* i : plain.items(p))
            b.push_back(std::find(onPlain.begin(), onPlain.end(), i) - onPlain.begin());
        EXPECT_EQ(a, b) << p.x() << "," << p.y();
    }
    QApplication::processEvents();
    const QImage c = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage d = plainView.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // No tolerance here: every pixel must match, and unequal sizes would give 1.0.
    EXPECT_EQ(differing(c, d), 0.0);
}

TEST_F(ShapeCellsTest, FarCellsPaintWhatTheirShapesWouldAndFollowEveryChange) {
    populate();
    zoom(4);
    EXPECT_EQ(canvas().cells().far_count(), 0) << "vias of 12 screen pixels stay near";
    zoom(1, {40, 40});
    ASSERT_GT(canvas().cells().far_count(), 0);
    QImage before = painted();
    // Asked after painted(), since it is painting that calls for the rasters.
    EXPECT_GT(canvas().cells().raster_count(), 0);
    // 0.002 of a 400 x 300 image is 240 pixels.
    EXPECT_LT(differing(before, paintedNear()), 0.002);

    // Row 22, column 22 is index 80 * 22 + 22 = 1782, inside the part of the scene shown.
    auto* via = static_cast<MeasureRectItem*>(shapes[kPerRow * 22 + 22]); // at (220, 220)
    ASSERT_TRUE(ShapeCells::in_cell(via));
    ASSERT_FALSE(canvas().items(QPointF(221, 221)).contains(via)) << "its cell is far";
    const QRectF oldRect = via->rect();
    // The steps build on each other and must keep this order: "show" needs "hide", "undo" needs
    // the pushed resize, and "add back" needs the shape that "delete" took out. The move to (2, 1)
    // stays in force to the end.
    const auto changes = std::vector<std::pair<const char*, std::function<void()>>>{
        {"restyle", [&] { manager.set_color(Qt::blue), manager.apply_style(via); }},
        {"move", [&] { via->setPos(2, 1); }},
        {"select", [&] { via->setSelected(true); }},
        {"hide", [&] { via->setVisible(false); }},
        {"show", [&] { via->setVisible(true); }},
        {"resize step",
         [&] {
             // QUndoStack::push runs the command's redo at once, so the push itself applies the
             // new rect.
             stack.push(new PropertyChangeCommand(
                 via, "rect", oldRect, QRectF(218, 218, 6, 5),
                 [](QGraphicsItem* i, const QVariant& v) {
                     // The setter changes nothing but the rect, so the picture must follow without
                     // a shape_changed() call in this test.
                     static_cast<MeasureRectItem*>(i)->setRect(v.toRectF());
                 },
                 "Resize"));
         }},
        {"undo", [&] { stack.undo(); }},
        {"delete", [&] { canvas().removeItem(via); }},
        {"add back", [&] { canvas().add_annotation(via); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        const QImage now = painted();
        EXPECT_GT(differing(now, before), 0.0) << "the change shows";
        EXPECT_LT(differing(now, paintedNear()), 0.002) << "as the shapes themselves paint it";
        // Each step is measured against the one before, so a raster left stale would show no
        // difference and fail.
        before = now;
    }
    EXPECT_GT(canvas().cells().far_count(), 0);
    // Grown big on screen, a shape wakes its cell: it is then hit as before.
    via->setRect(QRectF(200, 200, 40, 40));
    // After this notice the shape covers x 202 to 242, its rect being shifted by the earlier move,
    // so (242, 220) lies on its right edge. No guard is held, and a count of 1 also rules out a
    // double hit.
    CanvasScene::shape_changed(via);
    EXPECT_EQ(canvas().items(QPointF(242, 220)).count(via), 1);
}

} // namespace
