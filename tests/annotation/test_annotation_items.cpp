// Annotation items on a real scene and view: handles, ticks, resizing,
// records, rebuilding and labels.
#include "annotation/AnnotationManager.h"
#include "annotation/DiameterCircleItem.h"
#include "annotation/MeasureEllipseItem.h"
#include "annotation/MeasureLineItem.h"
#include "annotation/MeasurePathItem.h"
#include "annotation/MeasurePolygonItem.h"
#include "annotation/MeasureRectItem.h"
#include "annotation/MeasurementText.h"
#include "viewer/ImageViewer.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <numbers>
#include <random>

namespace {

// Real view, viewer, undo stack and manager objects are wired together, so a test acts through
// synthetic mouse events or manager calls and then reads back geometry, rendered pixels, records
// or undo commands. Shapes enter through add(), which styles them from the manager's current
// colour and width. Unless a test calls setScale(), one scene unit is one viewport pixel, and the
// mouse positions in the tests rely on that.
class ItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a frame the viewport is the full 600 x 400, exactly the size of the scene
        // rectangle, so no scroll bars appear and scene (x, y) falls on viewport pixel (x, y).
        view.setFrameShape(QFrame::NoFrame);
        view.resize(600, 400);
        view.setSceneRect(0, 0, 600, 400);
        view.show();
        // A fatal failure here keeps the test body from running, so no test sends mouse events to
        // a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        manager.undo_stack = &stack;
    }

    // Zooms as the viewer does: the scene's items follow the new scale.
    void setScale(double s) {
        // The view's transform and the scale known to the scene's items are set separately and
        // must agree: handle squares and margins are sized in screen pixels divided by this scale.
        view.setTransform(QTransform::fromScale(s, s));
        viewer.scene->follow_view_scale(s);
    }

    // A new shape styled and made selectable, in the scene.
    template <class T> T* add(T* item, int width = 2, QColor colour = Qt::red) {
        // Colour and width go to the manager first because apply_style() takes no style argument
        // and works from the manager's current settings. After addItem() the scene owns the item,
        // so a test that wants it gone earlier has to delete it itself.
        manager.set_color(colour);
        manager.set_thickness(width);
        manager.apply_style(item);
        manager.make_selectable(item, 1);
        viewer.scene->addItem(item);
        return item;
    }

    // Sends one left-button event straight to the viewport, where the view turns it into a scene
    // event. As Qt expects, a move names no changed button but reports the left one as held, and a
    // release names the left button with nothing held any more. The position is rounded to a whole
    // viewport pixel.
    void mouse(QEvent::Type type, QPointF scenePos, Qt::KeyboardModifiers mods = {}) {
        const QPoint at = view.mapFromScene(scenePos);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), button, held,
                      mods);
        QApplication::sendEvent(view.viewport(), &e);
    }
    // The press carries no modifier, so Shift takes effect as a resize or rotation constraint
    // during the move and cannot change what the press itself does to the selection.
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers mods = {}) {
        mouse(QEvent::MouseButtonPress, from);
        mouse(QEvent::MouseMove, to, mods);
        mouse(QEvent::MouseButtonRelease, to, mods);
    }

    // Renders the scene at scale 1 and measures a red run along a column.
    int redRun(int x, int fromY, int toY) {
        // Renders the scene directly into an image of equal size, bypassing the view and its zoom.
        // Rows fromY and toY are both included, and red pixels are counted even when gaps separate
        // them, so the range must leave out other red strokes.
        QImage img(600, 400, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        viewer.scene->render(&p, QRectF(0, 0, 600, 400), QRectF(0, 0, 600, 400));
        p.end();
        int n = 0;
        for (int y = fromY; y <= toY; ++y) {
            const QColor c = img.pixelColor(x, y);
            // Accepts partly covered edge pixels: red over white at coverage c leaves green and
            // blue at 255 x (1 - c), which drops below 120 once a little over half of the pixel is
            // covered.
            n += c.red() > 150 && c.green() < 120 && c.blue() < 120;
        }
        return n;
    }

    // Declaration order matters: the viewer takes the view's address and the manager the viewer's,
    // so each must exist first. Destruction runs backwards, so the manager goes before the stack
    // it points to.
    QGraphicsView view;
    ImageViewer viewer{&view};
    QUndoStack stack;
    AnnotationManager manager{&viewer, nullptr, InitArg{}};
};

} // namespace

TEST_F(ItemsTest, MeasuringLineTicksFollowWidthAndCalibration) {
    manager.PixelCalibration = 0.5; // 74 px -> 37 units: ticks at 10, 20, 30
    // The line starts at x = 20 and one unit is 2 px, so the ticks at 10, 20 and 30 units stand in
    // columns 40, 60 and 80. A scale tick is 3 x half = 18 px high, an end tick 4 x half = 24 px.
    auto* line = add(new MeasureLineItem(QLineF(20, 200, 94, 200), "line"), 2);
    EXPECT_NEAR(redRun(20, 150, 199), 24, 2) << "end tick 4 x half, half = 6";
    EXPECT_NEAR(redRun(40, 150, 199), 18, 2) << "scale tick at 10 units = 20 px";
    // Counting starts at 202 because the 2 px line itself lies around y = 200; anything red
    // further down would be a tick on the wrong side.
    EXPECT_EQ(redRun(40, 202, 260), 0) << "ticks stand above a left-to-right line";
    EXPECT_NEAR(redRun(60, 150, 199), 18, 2);
    EXPECT_NEAR(redRun(80, 150, 199), 18, 2);
    // Column 50 is 30 px from the start, which is 15 units. The range ends at 197 to stay clear of
    // the line's own stroke.
    EXPECT_EQ(redRun(50, 150, 197), 0) << "no tick between 10 and 20 units";

    // The pen is changed on the existing item, without going through the manager, so the ticks
    // have to follow the item's own pen width at the next paint.
    line->setPen([] {
        QPen p(Qt::red, 10);
        p.setCosmetic(true);
        return p;
    }());
    // An end tick of 4 x 15 = 60 px reaches up to about y = 140. The range stops at 195, where the
    // upper edge of the 10 px line begins.
    EXPECT_NEAR(redRun(20, 100, 195), 60, 3) << "width 10: half = 15";

    // removeItem() hands ownership back to the caller, hence the delete. The old line has to go
    // before the next measurement, since its red ticks share column 20 with the new bar.
    viewer.scene->removeItem(line);
    delete line;
    // Without the "line" argument the item draws a plain bar at its ends instead of one-sided
    // ticks, so the measured range covers both sides of y = 200.
    add(new MeasureLineItem(QLineF(20, 200, 94, 200)), 4);
    EXPECT_NEAR(redRun(20, 150, 250), 12 + 4, 1)
        << "plain bar, centred: 2 x half (half = 6), plus the square caps of a 4 px pen";
    // Half of a 4 px stroke covers only about two rows below y = 200, so more than four red pixels
    // there prove that the bar extends under the line.
    EXPECT_GT(redRun(20, 200, 210), 4);
}

TEST_F(ItemsTest, TickSideGetsTheExtraBoundingMargin) {
    auto* ltr = add(new MeasureLineItem(QLineF(100, 100, 300, 100), "line"));
    auto* rtl = add(new MeasureLineItem(QLineF(300, 200, 100, 200), "line"));
    const QRectF a = ltr->boundingRect();
    const QRectF b = rtl->boundingRect();
    EXPECT_GT(100 - a.top(), a.bottom() - 100) << "left to right: room on top";
    EXPECT_GT(b.bottom() - 200, 200 - b.top()) << "right to left: room at the bottom";
    // Traced for t = 6 and a pen of 2: the tick side needs 30 + 2 + 2 = 34, the other side max(6,
    // 8) + 2 = 10.
    EXPECT_DOUBLE_EQ(100 - a.top(), 5 * 6 + 2 + 2); // My = (5t + wf) / s + 2
    EXPECT_DOUBLE_EQ(a.bottom() - 100, 6 + 2 + 2);  // M = max(6, t + wf) / s + 2
    setScale(2);
    // At scale 2 the 32 screen pixels for ticks and pen shrink to 16 scene units, while the final
    // 2 is not divided, giving 18.
    EXPECT_DOUBLE_EQ(100 - ltr->boundingRect().top(), 32.0 / 2 + 2);
}

TEST_F(ItemsTest, HandleSquaresAreSixScreenPixelsOrTheLineWidth) {
    struct Case {
        int width;
        double scale;
        QPointF inside, outside;
    };
    // tl handle sits at m = max(w/2, 3)/s inside the corner; squares of max(w, 6)/s
    const Case cases[] = {
        {4, 1, {6, 6}, {6.5, 3}},
        {10, 1, {10, 5}, {10.5, 5}},
        {4, 2, {3, 3}, {3.2, 1.5}},
    };
    // Worked through: width 4 at scale 1 gives a square from 0 to 6, so its far corner (6, 6)
    // still hits and x = 6.5 misses. Width 10 gives 0 to 10. Width 4 at scale 2 gives 0 to 3, so x
    // = 3.2 misses.
    for (const Case& c : cases) {
        setScale(c.scale);
        auto* rect = add(new MeasureRectItem(QRectF(0, 0, 100, 100)), c.width);
        EXPECT_STREQ(rect->handle_at(c.inside), "tl") << c.width << " @" << c.scale;
        EXPECT_EQ(rect->handle_at(c.outside), nullptr) << c.width << " @" << c.scale;
        // Deleting an item also takes it out of the scene, so shapes of different widths never lie
        // on top of each other.
        delete rect;
    }
}

TEST_F(ItemsTest, ShiftResizeMakesASquareKeepingTheOppositeCornerAndCanBeUndone) {
    auto* ellipse = add(new MeasureEllipseItem(QRectF(0, 0, 100, 60)));
    ellipse->setPos(100, 100);
    ellipse->setSelected(true); // the corner lies outside the ellipse: hit only when selected
    // The press lands on the bottom-right handle, 3 px inside the corner. Relative to the item the
    // cursor ends at (150, 200), and Shift takes the smaller extent for both sides: 150 x 150. The
    // corner goes to the cursor itself, without keeping the 3 px grab offset.
    drag({100 + 97, 100 + 57}, {100 + 150, 100 + 200}, Qt::ShiftModifier);
    EXPECT_EQ(ellipse->rect(), QRectF(0, 0, 150, 150));
    // Press, move and release together leave a single command, so one undo restores the original,
    // non-square 100 x 60.
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.command(0)->text(), "Resize");
    stack.undo();
    EXPECT_EQ(ellipse->rect(), QRectF(0, 0, 100, 60));
    stack.redo();
    EXPECT_EQ(ellipse->rect(), QRectF(0, 0, 150, 150));

    auto* rect = add(new MeasureRectItem(QRectF(300, 50, 100, 80)));
    drag({303, 53}, {340, 60}, Qt::ShiftModifier); // tl keeps bottom-right (400, 130)
    // From the cursor to the fixed corner (400, 130) it is 60 wide and 70 high. The smaller side
    // wins, so the top edge moves to 130 - 60 = 70 and not to the cursor's 60.
    EXPECT_EQ(rect->rect(), QRectF(340, 70, 60, 60));

    const int before = stack.count();
    mouse(QEvent::MouseButtonPress, {343, 73}); // on the tl handle, released unmoved
    mouse(QEvent::MouseButtonRelease, {343, 73});
    EXPECT_EQ(stack.count(), before) << "no undo step for an unchanged shape";
}

TEST_F(ItemsTest, PolygonScalesWithItsBoundsButNotWhenTheyAreFlat) {
    auto* poly = add(new MeasurePolygonItem(QPolygonF({{0, 0}, {100, 0}, {50, 100}})));
    poly->setSelected(true);
    drag({97, 97}, {197, 47}); // br corner of the bounds to (197, 47)
    // The bounds grow from 100 x 100 to 197 x 47, so x is multiplied by 1.97 and y by 0.47: the
    // tip (50, 100) lands on (98.5, 47).
    EXPECT_EQ(poly->polygon(), QPolygonF({{0, 0}, {197, 0}, {98.5, 47}}));

    // These bounds have zero width, and no factor can stretch 0 to a new width. The height of 100
    // could be scaled, yet the whole polygon is expected to stay as it was.
    const QPolygonF flat({{300, 0}, {300, 50}, {300, 100}});
    auto* line = add(new MeasurePolygonItem(flat));
    line->setSelected(true);
    drag({303, 97}, {400, 200});
    EXPECT_EQ(line->polygon(), flat);
}

TEST_F(ItemsTest, LineHandleWithShiftSnapsTo45Degrees) {
    auto* line = add(new MeasureLineItem(QLineF(100, 100, 200, 100), "line"));
    // The cursor's direction is atan2(60, 100), about 31 degrees, and the nearest multiple of 45
    // is 45. The first end stays fixed, and the new length is the full distance to the cursor,
    // about 116.6, not its projection onto the snapped direction.
    drag({200, 100}, {200, 160}, Qt::ShiftModifier); // ~31 deg down -> 45
    const QLineF l = line->line();
    EXPECT_EQ(l.p1(), QPointF(100, 100));
    EXPECT_NEAR(l.angle(), 315, 1e-9); // 45 degrees below the x axis
    EXPECT_NEAR(l.length(), std::hypot(100, 60), 1e-9);
}

TEST_F(ItemsTest, RecordsDescribeEveryShape) {
    // The records are read at zoom 2 on purpose: the margins below come out as 3 and 5, not
    // halved, so they do not depend on the view's scale.
    setScale(2);
    auto* rect = add(new MeasureRectItem(QRectF(10, 20, 30, 40)), 4);
    ItemInfo info = manager.get_item_info(rect);
    EXPECT_EQ(info.type, "Rectangle");
    EXPECT_EQ(info.x, 10);
    EXPECT_EQ(info.y_end, 60);
    EXPECT_EQ(info.margin, 3) << "max(6, 4) / 2";
    EXPECT_EQ(info.area, 1200);
    EXPECT_FALSE(info.text_color) << "never labelled";
    EXPECT_FALSE(info.pos);
    // An optional compares equal to false only when it holds false; an absent value would fail
    // here. The same goes for the empty SyncLayer_type below: both fields are written even for an
    // unlabelled, ungrouped shape.
    EXPECT_EQ(info.area_type, false);
    EXPECT_EQ(info.SyncLayer_type, "");

    auto* rtl = add(new MeasureLineItem(QLineF(90, 5, 10, 5), "line"), 4);
    info = manager.get_item_info(rtl);
    // The 10 is a tick half of 6 plus the pen width of 4, so a measuring line reports a larger
    // margin than a rectangle drawn with the same pen.
    EXPECT_EQ(info.margin, 5) << "max(6, 10) / 2";
    EXPECT_GT(*info.x, *info.x_end) << "direction kept";
    EXPECT_FALSE(info.brush);

    // A hidden label still reports its style.
    manager.update_measurement_label(rect);
    ASSERT_TRUE(rect->measure_label);
    // Turning area_type off and updating again hides the label but does not delete it, which is
    // why its colours, width and position can still be read.
    manager.area_type = false;
    manager.update_measurement_label(rect, 0, 0, "Area");
    info = manager.get_item_info(rect);
    EXPECT_EQ(info.area_type, false);
    EXPECT_TRUE(info.text_color && info.text_bg_color && info.text_width && info.pos);

    // Scene y grows downwards, so from the centre (20, 50) an angle of pi/2 leads to the lower end
    // (20, 100), and the opposite end is (20, 0).
    auto* vertical = add(new DiameterCircleItem(QRectF(0, 0, 40, 100), std::numbers::pi / 2));
    info = manager.get_item_info(vertical);
    EXPECT_EQ(info.type, "Diameter");
    EXPECT_DOUBLE_EQ(*info.y, 100) << "the lower end's y";
    EXPECT_DOUBLE_EQ(*info.y_end, 0) << "the upper end's y";
    EXPECT_DOUBLE_EQ(*info.length, 100);

    // Comparing with a default record checks every field at once: a foreign item must not leave a
    // stray position or colour behind.
    EXPECT_EQ(manager.get_item_info(viewer.scene->addRect(0, 0, 5, 5)), ItemInfo{})
        << "anything else is Unknown, alone";
}

// The fields are found by the item's kind: each kind must give the fields
// of that very item, and nothing else may pass for an annotation.
TEST_F(ItemsTest, EveryKindFindsItsOwnFieldsAndNothingElsePasses) {
    auto* free = new MeasurementText("note");
    free->is_free_label = true;
    const QList<QGraphicsItem*> kinds = {
        new MeasureRectItem(QRectF(0, 0, 5, 5)),
        new MeasureEllipseItem(QRectF(0, 0, 5, 5)),
        new MeasureLineItem(QLineF(0, 0, 5, 5), "line"),
        new MeasurePolygonItem(QPolygonF({{0, 0}, {5, 0}, {0, 5}})),
        new DiameterCircleItem(QRectF(0, 0, 5, 5)),
        new MeasurePathItem(),
        free,
    };
    for (QGraphicsItem* item : kinds) {
        viewer.scene->addItem(item);
        AnnotationData* data = annotation_data(item);
        ASSERT_NE(data, nullptr) << item->type();
        EXPECT_EQ(data, dynamic_cast<AnnotationData*>(item)) << item->type();
        data->name = QString::number(item->type());
        EXPECT_EQ(annotation_data(std::as_const(item))->name, QString::number(item->type()));
    }
    auto* rect = static_cast<MeasureRectItem*>(kinds[0]);
    manager.update_measurement_label(rect);
    ASSERT_TRUE(rect->measure_label);
    EXPECT_EQ(annotation_data(rect->measure_label.data()), nullptr) << "a shape's label";
    EXPECT_EQ(annotation_data(viewer.scene->addRect(0, 0, 5, 5)), nullptr);
    EXPECT_EQ(annotation_data(viewer.scene->addEllipse(0, 0, 5, 5)), nullptr);
    EXPECT_EQ(annotation_data(static_cast<QGraphicsItem*>(nullptr)), nullptr);
}

// Rubber bands meet a shape as the toolkit's own test of its bounds and hit
// area says: the quick answer for a band holding the whole outline never
// differs from the full one.
TEST_F(ItemsTest, SelectionAreasMeetShapesAsTheirHitAreasDo) {
    setScale(1.5);
    const QList<QGraphicsItem*> shapes = {
        add(new MeasureRectItem(QRectF(100, 100, 60, 40))),
        add(new MeasureEllipseItem(QRectF(200, 100, 50, 70))),
        add(new MeasureLineItem(QLineF(300, 120, 360, 180), "line")),
        add(new MeasurePolygonItem(QPolygonF({{400, 100}, {460, 110}, {430, 170}}))),
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(-30, 90), side(1, 120);
    for (QGraphicsItem* item : shapes) {
        const QPointF origin = item->boundingRect().topLeft();
        for (int i = 0; i < 300; ++i) {
            QPainterPath band;
            band.addRect(QRectF(origin + QPointF(at(random), at(random)),
                                QSizeF(side(random), side(random))));
            EXPECT_EQ(item->collidesWithPath(band), item->QGraphicsItem::collidesWithPath(band))
                << item->type() << " band " << band.boundingRect().x() << ","
                << band.boundingRect().y() << " " << band.boundingRect().width() << "x"
                << band.boundingRect().height();
        }
    }
    // Inside an unfilled rectangle, clear of its outline: not met.
    QPainterPath inside;
    inside.addRect(QRectF(115, 112, 30, 16));
    EXPECT_FALSE(shapes[0]->collidesWithPath(inside));
}

// Undo steps and saves put items in the order they were made, from any
// order they come in: the same as a stable sort by that order, which keeps
// what is not an annotation item first and as it came.
TEST_F(ItemsTest, ItemsComeInTheOrderTheyWereMade) {
    QList<QGraphicsItem*> made;
    for (int i = 0; i < 40; ++i)
        made.append(new MeasureRectItem(QRectF(i, i, 3, 3)));
    QGraphicsRectItem plainA, plainB; // made "before any"
    const auto expected = [&](QList<QGraphicsItem*> given, bool newestFirst) {
        std::stable_sort(given.begin(), given.end(), [&](QGraphicsItem* a, QGraphicsItem* b) {
            const auto order = [](QGraphicsItem* i) {
                const AnnotationData* d = annotation_data(i);
                return d ? d->creation_order : 0;
            };
            return newestFirst ? order(a) > order(b) : order(a) < order(b);
        });
        return given;
    };
    QList<QGraphicsItem*> reversed(made.rbegin(), made.rend());
    QList<QGraphicsItem*> shuffled = made;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3));
    QList<QGraphicsItem*> mixed = shuffled;
    mixed.insert(5, &plainB);
    mixed.insert(20, &plainA);
    for (const QList<QGraphicsItem*>& given : {made, reversed, shuffled, mixed})
        for (bool newestFirst : {false, true})
            EXPECT_EQ(in_creation_order(given, newestFirst), expected(given, newestFirst))
                << given.size() << (newestFirst ? " newest first" : " oldest first");
    qDeleteAll(made);
}

TEST_F(ItemsTest, RebuildingNamesCountsAndRestyles) {
    // The counter is followed through the test: the unnamed rectangle takes 7, the one with a kept
    // name moves it from 8 to 9, and the two records that cannot be built leave it at 9.
    manager.itemcount = 7;
    ItemInfo rect;
    rect.type = "Rectangle";
    rect.x = 1, rect.y = 2, rect.x_end = 31, rect.y_end = 42;
    rect.color = QColor(1, 2, 3);
    rect.width = 5;
    // add_item() returns the item together with its label, which is null when labels are off. The
    // item is not put into the scene, so here the test owns it and deletes it.
    auto [item, label] = manager.add_item(rect);
    ASSERT_TRUE(item);
    auto* r = dynamic_cast<MeasureRectItem*>(item);
    EXPECT_EQ(r->name, "RECT 7");
    EXPECT_EQ(r->pen().color(), QColor(1, 2, 3));
    EXPECT_TRUE(r->pen().isCosmetic());
    EXPECT_TRUE(r->flags().testFlag(QGraphicsItem::ItemIsSelectable));
    EXPECT_EQ(r->zValue(), 100);
    EXPECT_EQ(label, nullptr) << "area_type absent: labels off";
    EXPECT_EQ(r->SyncLayer, "") << "no SyncLayer_type: ungrouped";
    delete item;

    rect.name = "kept";
    rect.area_type = true;
    rect.SyncLayer_type = "G1";
    auto [named, shown] = manager.add_item(rect);
    EXPECT_EQ(dynamic_cast<MeasureRectItem*>(named)->name, "kept");
    EXPECT_EQ(dynamic_cast<MeasureRectItem*>(named)->SyncLayer, "G1");
    EXPECT_NE(shown, nullptr);
    EXPECT_EQ(manager.itemcount, 9) << "a kept name still advances the counter";
    delete named;

    ItemInfo odd;
    odd.type = "Hexagon";
    // An unknown type gives a null item and not a partly built one, so callers must check the
    // pointer before using it.
    EXPECT_EQ(manager.add_item(odd).first, nullptr);
    EXPECT_EQ(manager.itemcount, 9);
    ItemInfo broken;
    broken.type = "Line";
    broken.x = 0, broken.y = 0;
    QString error;
    EXPECT_EQ(manager.add_item(broken, &error).first, nullptr);
    // A record that lacks a coordinate is refused, and the message names the missing field.
    EXPECT_TRUE(error.contains("x_end")) << error.toStdString();

    // Both the manager's fill and the record's brush ask for green, so an alpha of 0 shows that
    // the path ignores either source.
    manager.set_fill(Qt::green);
    ItemInfo path;
    path.type = "Path";
    path.pointlist = QList<QPointF>{{0, 0}, {5, 5}, {9, 2}};
    path.brush = QColor(0, 255, 0);
    auto [p, none] = manager.add_item(path);
    EXPECT_EQ(static_cast<MeasurePathItem*>(p)->brush().color().alpha(), 0) << "never filled";
    EXPECT_EQ(static_cast<MeasurePathItem*>(p)->get_points(), *path.pointlist);
    delete p;
}

TEST_F(ItemsTest, TextRecordsRoundTrip) {
    ItemInfo text;
    text.type = "Text";
    text.x = 12.5, text.y = 30;
    // Characters outside ASCII are used so that a lossy conversion anywhere on the way would show
    // up in the comparison.
    text.text_item = QString::fromUtf8("晶片 A");
    text.text_color = QColor(10, 20, 30);
    text.text_bg_color = QColor(200, 210, 220);
    text.text_width = 17;
    text.SyncLayer_type = "";
    auto [item, label] = manager.add_item(text);
    ASSERT_TRUE(item);
    // A text item is itself the text, so no separate label comes back with it.
    EXPECT_EQ(label, nullptr);
    viewer.scene->addItem(item);
    const ItemInfo back = manager.get_item_info(item);
    EXPECT_EQ(back.type, "Text");
    EXPECT_EQ(back.x, 12.5);
    EXPECT_EQ(back.y, 30);
    EXPECT_EQ(back.text_item, text.text_item);
    EXPECT_EQ(back.text_color, text.text_color);
    EXPECT_EQ(back.text_bg_color, text.text_bg_color);
    EXPECT_EQ(back.text_width, 17);
    EXPECT_EQ(back.area_type, false);
    EXPECT_EQ(back.margin, 5);
}

TEST_F(ItemsTest, LabelsShowCalibratedValuesAndStayCentredAtAnyZoom) {
    manager.PixelCalibration = 0.1;
    manager.unit = "mm";
    manager.anchor_text = "Center";
    auto* rect = add(new MeasureRectItem(QRectF(100, 100, 100, 50)));
    MeasurementText* label = manager.update_measurement_label(rect);
    ASSERT_TRUE(label);
    // Area scales with the square of the calibration: 100 x 50 px = 5000, times 0.1 x 0.1, is
    // 50.00.
    EXPECT_EQ(label->toPlainText(), QString::fromUtf8("Area: 50.00 mm²"));
    EXPECT_TRUE(label->flags().testFlag(QGraphicsItem::ItemIgnoresTransformations));
    for (double s : {1.0, 2.5}) {
        setScale(s);
        label = manager.update_measurement_label(rect, 0, 1, "All");
        ASSERT_TRUE(label) << s;
        const QRectF r = label->boundingRect();
        // The label ignores the view's transformation, so its bounding rectangle is in screen
        // pixels and must be divided by the scale to get scene units. At 2.5, a label 100 px wide
        // covers 40 units, and its centre lies 20 units right of pos().
        const QPointF centre = label->pos() + QPointF(r.width() / s / 2, r.height() / s / 2);
        EXPECT_NEAR(centre.x(), 150, 1e-9) << s;
        EXPECT_NEAR(centre.y(), 125, 1e-9) << s;
    }

    // Moving the shape brings its label along.
    const QPointF before = rect->measure_label->pos();
    rect->setPos(10, 0);
    EXPECT_EQ(rect->measure_label->pos(), before + QPointF(10, 0));

    // A hidden label stays hidden through refreshes.
    manager.area_type = false;
    manager.update_measurement_label(rect, 0, 0, "Area");
    EXPECT_FALSE(rect->label_shown());
    rect->setPos(20, 0);
    // The same arguments positioned a visible label earlier in this test. Here they may refresh it
    // but must not bring it back.
    manager.update_measurement_label(rect, 0, 1, "All");
    EXPECT_FALSE(rect->label_shown());
}

TEST_F(ItemsTest, DiameterTurnsOnItsEndsAndMeasuresTheDiameter) {
    auto* fresh = new DiameterCircleItem(QRectF(0, 0, 100, 50));
    EXPECT_EQ(fresh->diameter_points().first, QPointF(100, 25));
    EXPECT_EQ(fresh->diameter_points().second, QPointF(0, 25));
    delete fresh;

    manager.PixelCalibration = 2;
    auto* upright = add(new DiameterCircleItem(QRectF(0, 0, 100, 50), std::numbers::pi / 2));
    // The horizontal diameter would give 100 px x 2 = 200, so 100 proves that the upright one is
    // measured.
    EXPECT_NEAR(*manager.get_item_info(upright).length, 100, 1e-9) << "50 px x 2";

    auto* circle = add(new DiameterCircleItem(QRectF(200, 0, 100, 100)));
    // An end turns only a circle being edited: unselected, a press there
    // is an ordinary press (it selects the circle).
    circle->setSelected(false);
    drag({300, 50}, {300, 50});
    EXPECT_EQ(circle->angle, 0);
    EXPECT_EQ(stack.count(), 0);
    circle->setSelected(true);
    drag({300, 50}, {260, 60}); // p1 end to (60, 60) relative to the centre's frame
    // The centre is (250, 50), so the cursor is offset by (10, 10) and the angle becomes pi/4.
    // Only the direction counts: the cursor does not have to lie on the circle's edge.
    EXPECT_NEAR(circle->angle, std::atan2(10, 10), 1e-9);
    EXPECT_TRUE(circle->isSelected());
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.command(0)->text(), "angle");
    stack.undo();
    EXPECT_NEAR(circle->angle, 0, 1e-9);

    auto* flat = add(new DiameterCircleItem(QRectF(0, 300, 100, 0)));
    // The cursor is offset by (30, 20) from the centre (50, 300), which would turn an ordinary
    // ellipse. With zero height the angle has to stay put.
    flat->update_angle_from_pos({80, 320});
    EXPECT_EQ(flat->angle, 0) << "a flat ellipse does not turn";
}

TEST_F(ItemsTest, PointsRoundTripForTurningLayers) {
    auto* rect = add(new MeasureRectItem(QRectF(0, 0, 40, 20)));
    // The corners run from the top left through top right and bottom right to bottom left.
    EXPECT_EQ(rect->get_points(), QList<QPointF>({{0, 0}, {40, 0}, {40, 20}, {0, 20}}));
    rect->set_points({{10, 0}, {20, 10}, {10, 20}, {0, 10}}); // a turned square
    EXPECT_EQ(rect->rect(), QRectF(0, 0, 20, 20)) << "the axis-aligned bounding box";

    auto* line = add(new MeasureLineItem(QLineF(1, 2, 3, 4), "line"));
    line->set_points({{5, 6}, {7, 8}});
    EXPECT_EQ(line->get_points(), QList<QPointF>({{5, 6}, {7, 8}}));

    auto* path = add(new MeasurePathItem());
    path->set_points({{0, 0}, {3, 4}});
    path->set_points({});
    EXPECT_EQ(path->get_points(), QList<QPointF>({{0, 0}, {3, 4}})) << "empty list: unchanged";

    auto* circle = add(new DiameterCircleItem(QRectF(0, 0, 10, 10), 0.3));
    const QList<QPointF> pts = circle->get_points();
    // The points alone must carry both the rectangle and the angle, since the copy starts from a
    // default item and is given nothing else.
    ASSERT_EQ(pts.size(), 6);
    auto* copy = add(new DiameterCircleItem());
    copy->set_points(pts);
    EXPECT_EQ(copy->rect, QRectF(0, 0, 10, 10));
    EXPECT_NEAR(copy->angle, 0.3, 1e-12);
}

// A diameter's record rebuilt and read again names the same ends, whatever
// the item's position: an upright diameter's ends differ in x only by the
// rounding of cos(+-pi/2), which a moved item and its rebuilt copy (placed
// in scene coordinates) round apart.
TEST_F(ItemsTest, DiameterRecordsKeepTheirEndsThroughRebuilding) {
    struct Case {
        QRectF rect; // item coordinates
        QPointF pos;
        double angle;
    };
    // Both upright directions are tried because either one must be saved with the lower end first,
    // whichever end the angle itself points at.
    const double up = -std::numbers::pi / 2, down = std::numbers::pi / 2;
    const Case cases[] = {
        {{-27.64, 9.12, 139.47, 54}, {30.67, 95.23}, up},
        {{-19.01, -15.56, 50.66, 22.79}, {20.85, 47.89}, up},
        {{-39.7, -10.55, 80, 80}, {100.7, 0}, up},
        {{-39.7, -10.55, 80, 80}, {100.7, 0}, down},
        {{-40.3, -10.55, 80, 80}, {12.35, 3.2}, up},
        {{-0.1, 0, 0.2, 300}, {1e5 / 3, 7}, up},
        {{-60.05, 20, 120, 50}, {0.3, 0.7}, down},
        {{10, 20, 30, 40}, {0, 0}, up},
        {{-40.3, -10.55, 80, 80}, {12.35, 3.2}, 0.3},
        {{-40.3, -10.55, 80, 80}, {5, 5}, -2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.x() << " " << c.pos.x() << " " << c.angle);
        auto* live = add(new DiameterCircleItem(c.rect, c.angle));
        live->setPos(c.pos);
        // The record holds scene coordinates. For the rectangle (-39.7, -10.55, 80, 80) at (100.7,
        // 0) the centre is (101, 29.45), so the saved ends are about (101, 69.45) and (101,
        // -10.55), and the rebuilt item needs no position of its own.
        const ItemInfo saved = manager.get_item_info(live);
        auto [rebuilt, label] = manager.add_item(saved); // the item owns its label
        ASSERT_TRUE(rebuilt);
        viewer.scene->addItem(rebuilt);
        const ItemInfo again = manager.get_item_info(rebuilt);
        for (auto field : {&ItemInfo::x, &ItemInfo::y, &ItemInfo::x_end, &ItemInfo::y_end})
            EXPECT_NEAR(*(again.*field), *(saved.*field), 1e-9);
        // cos(pi/2) is about 6e-17 in doubles, so for a radius of 40 the ends differ in x by some
        // 5e-15, less than the spacing of doubles near 101. Comparing x therefore cannot order
        // them, and y has to decide. The slanted cases skip this check.
        if (std::abs(std::cos(c.angle)) < 1e-9) {
            EXPECT_GT(*saved.y, *saved.y_end) << "upright: y is the lower end's";
        }
    }
}
