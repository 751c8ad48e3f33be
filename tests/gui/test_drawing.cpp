// Drawing, editing and undo in the real main window, driven by mouse and key
// events on the canvas as a user would.
#include "annotation/AnnotationManager.h"
#include "annotation/AnnotationTree.h"
#include "annotation/MeasureEllipseItem.h"
#include "annotation/MeasureLineItem.h"
#include "annotation/MeasurePolygonItem.h"
#include "annotation/MeasureRectItem.h"
#include "annotation/MeasurementText.h"
#include "annotation/RotateDialog.h"
#include "annotation/UnitDialog.h"
#include "app/CollapsiblePanel.h"
#include "summary/SummaryWindow.h"
#include "support/MainWindowFixture.h"
#include "ui_Main_ui.h"
#include "viewer/ShapeCells.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QUndoStack>
#include <cmath>

namespace {

// Drives the main window with synthetic mouse events on one 800 by 600 layer. A test picks a tool,
// sends a gesture, then reads the scene, the undo stack or the panels. Dialogs take their replies
// from the queues in answers, so a reply has to be enqueued before the gesture that opens the
// dialog.
class DrawingTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The tests compare shown texts word for word, so the language is fixed here.
        i18n::set_language("en");
        loadLayers({QSize(800, 600)});
    }

    QGraphicsView* view() { return window->ui->graphicsView; }
    AnnotationManager* manager() { return window->manager; }
    QUndoStack* stack() { return window->undo_stack; }

    // Takes scene coordinates but delivers whole viewport pixels, since mapFromScene gives a
    // QPoint. A fraction of a scene unit survives only if the view's scale turns it into whole
    // pixels, which is why some tests zoom in first.
    void send(QEvent::Type type, QPointF scenePos, Qt::KeyboardModifiers mods = {}) {
        const QPoint at = view()->mapFromScene(scenePos);
        // Qt's convention: a move names no causing button but reports the left one as held, while
        // a release names the left button and reports none as held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), view()->viewport()->mapToGlobal(QPointF(at)), button, held,
                      mods);
        QApplication::sendEvent(view()->viewport(), &e);
    }
    // The stop halfway gives the canvas a move before the final one, and the release comes where
    // the last move ended, so it adds no further distance.
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers mods = {}) {
        send(QEvent::MouseButtonPress, from, mods);
        send(QEvent::MouseMove, (from + to) / 2, mods);
        send(QEvent::MouseMove, to, mods);
        send(QEvent::MouseButtonRelease, to, mods);
    }
    void click(QPointF at) {
        send(QEvent::MouseButtonPress, at);
        send(QEvent::MouseButtonRelease, at);
    }
    void tool(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Sets only the unit, which is enough to let the measuring tools draw. PixelCalibration keeps
    // its starting value of 1, so a 100 by 50 pixel rectangle reads 5000.00 um².
    void calibrated() { manager()->unit = "um"; }

    // The newest item of a type on the canvas.
    template <class T> T* newest() {
        // Items come bottom first, so the last match wins. That is the newest one only while the
        // items share a Z value, because Qt then stacks them by insertion. Without a match the
        // result is null, which several tests use to show that a helper line is gone.
        T* found = nullptr;
        for (QGraphicsItem* item : window->viewer->scene->items(Qt::AscendingOrder))
            if (auto* t = dynamic_cast<T*>(item); t && annotation_data(item))
                found = t;
        return found;
    }
    // Counts top-level rows only: a group with two members is one row.
    int treeRows() { return window->ui->treeView->model()->rowCount(); }
    // Answers the next calibration dialog with a length and a unit.
    void answerUnit(int length, const QString& unit, bool accept = true) {
        // Captures by value because the answer runs later, after this method has returned. The
        // cast is unchecked, so the next dialog to open must be the UnitDialog.
        answers.dialogAnswers.enqueue([=](QDialog* d) {
            auto* dialog = static_cast<UnitDialog*>(d);
            dialog->length_box->setValue(length);
            dialog->unit_box->setCurrentText(unit);
            return accept ? QDialog::Accepted : QDialog::Rejected;
        });
    }
};

} // namespace

TEST_F(DrawingTest, MeasuringNeedsACalibrationFirst) {
    tool(window->panel1->line_btn);
    int warnings = 0;
    // Counts exact matches among everything asked, so a second warning for the same click would
    // fail the test too.
    for (const auto& a : answers.asked)
        warnings += a.text == "Please calibrate before measuring.";
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(window->panel1->calibrate_btn->isChecked());
    EXPECT_EQ(manager()->mode, AnnotationManager::MODE_CALIBRATION);

    // Emptied so that the check after the loop covers only these four tools, which must work
    // without a calibration.
    answers.asked.clear();
    for (QPushButton* b : {window->panel1->fill_btn, window->panel1->rotate_btn,
                           window->panel1->calibrate_btn, window->panel1->select_btn})
        tool(b);
    EXPECT_TRUE(answers.asked.isEmpty());
}

TEST_F(DrawingTest, CalibrationBarSetsUnitsPerPixel) {
    QSignalSpy told(manager(), &AnnotationManager::calibrated);
    tool(window->panel1->calibrate_btn);
    answerUnit(50, "um");
    // The bar is 250 px long, so a length of 50 um gives 50 / 250 = 0.2 um per pixel.
    drag({100, 100}, {350, 100});
    ASSERT_EQ(told.size(), 1);
    EXPECT_DOUBLE_EQ(told[0][0].toDouble(), 0.2);
    EXPECT_EQ(told[0][1].toString(), "um");
    EXPECT_DOUBLE_EQ(manager()->PixelCalibration, 0.2);
    EXPECT_EQ(manager()->unit, "um");
    EXPECT_EQ(window->Pixel_label->text(), "0.2 um / px");
    EXPECT_TRUE(window->panel1->select_btn->isChecked()) << "back to the select tool";
    EXPECT_EQ(newest<MeasureLineItem>(), nullptr) << "the bar leaves no item";
    // Calibrating is not an undo step.
    EXPECT_EQ(stack()->count(), 0);

    // 99.5 px counts as 100 px.
    view()->setTransform(QTransform::fromScale(2, 2));
    tool(window->panel1->calibrate_btn);
    answerUnit(10, "mm");
    // At scale 2 the 99.5 px become 199 whole view pixels, so the half reaches the canvas. The
    // length is then rounded to 100 and 10 / 100 gives 0.1; unrounded it would be about 0.1005.
    drag({100, 100}, {199.5, 100});
    EXPECT_DOUBLE_EQ(manager()->PixelCalibration, 0.1);

    // 0.4 px counts as 0: accepting changes nothing.
    view()->setTransform(QTransform::fromScale(5, 5));
    tool(window->panel1->calibrate_btn);
    answerUnit(7, "m");
    // 0.4 px is two view pixels at scale 5, so this is a real drag whose length still rounds to 0.
    // No scale can be derived from that, so the earlier unit and factor stay and the calibration
    // tool remains chosen.
    drag({100, 100}, {100.4, 100});
    EXPECT_EQ(manager()->unit, "mm");
    EXPECT_DOUBLE_EQ(manager()->PixelCalibration, 0.1);
    EXPECT_TRUE(window->panel1->calibrate_btn->isChecked());

    // A cancelled dialog says nothing either; the tool stays.
    answerUnit(30, "m", false);
    drag({100, 100}, {130, 100});
    // The 50 um and the 10 mm bar each sent the signal; the zero-length bar and the cancelled
    // dialog did not.
    EXPECT_EQ(told.size(), 2) << "one per accepted bar of some length";
    EXPECT_EQ(manager()->unit, "mm");
    EXPECT_TRUE(window->panel1->calibrate_btn->isChecked());
    EXPECT_EQ(newest<MeasureLineItem>(), nullptr);
}

TEST_F(DrawingTest, TinyCalibrationsShowAsZero) {
    manager()->PixelCalibration = 0.00004;
    manager()->unit = "um";
    // Called by hand because the two fields were written directly, without a calibration gesture
    // to refresh the label. The tiny factor must come out as 0.0, not in exponent form.
    window->changunit();
    EXPECT_EQ(window->Pixel_label->text(), "0.0 um / px");
}

TEST_F(DrawingTest, ShiftMakesSquaresAndSnapsLines) {
    calibrated();
    tool(window->panel1->rect_btn);
    // The longer side sets the square: 30 across and 15 down becomes 30 by 30. The next drag goes
    // 30 left and 5 down, so its square grows left and down from the press point, to x 180 and y
    // 210.
    drag({110, 110}, {140, 125}, Qt::ShiftModifier);
    EXPECT_EQ(newest<MeasureRectItem>()->rect(), QRectF(110, 110, 30, 30));
    drag({210, 210}, {180, 215}, Qt::ShiftModifier);
    EXPECT_EQ(newest<MeasureRectItem>()->rect(), QRectF(180, 210, 30, 30));

    tool(window->panel1->line_btn);
    struct Case {
        double rawDegrees, snapped;
    };
    // Lines snap to the nearest multiple of 45 degrees: 30 is 15 away from 45 but 30 away from 0.
    // Each case lies at least 7 degrees from a tie, so rounding the end point to whole pixels
    // cannot tip it to the other side.
    for (Case c : {Case{30, 45}, Case{15, 0}, Case{60, 45}, Case{80, 90}, Case{-100, -90}}) {
        const double r = c.rawDegrees * M_PI / 180;
        const QPointF start(300, 300);
        // Whole-pixel end points: the angle is close to the raw one.
        const QPointF end(std::round(300 + 200 * std::cos(r)), std::round(300 + 200 * std::sin(r)));
        drag(start, end, Qt::ShiftModifier);
        const QLineF l = newest<MeasureLineItem>()->line();
        const double a = std::atan2(l.dy(), l.dx()) * 180 / M_PI;
        EXPECT_NEAR(a, c.snapped, 1e-9) << c.rawDegrees;
        // Snapping turns the line about its start and keeps the drawn length, instead of
        // projecting the end point onto the snapped direction.
        EXPECT_NEAR(l.length(), QLineF(start, end).length(), 1e-9);
    }
}

TEST_F(DrawingTest, ThreeClicksMakeACircle) {
    // The three points form a right angle at the origin, so the side from (10, 0) to (0, 10) is
    // the diameter: centre (5, 5), radius √50, about 7.07.
    const QRectF r = AnnotationManager::compute_circle({0, 0}, {10, 0}, {0, 10});
    EXPECT_NEAR(r.x(), 5 - std::sqrt(50.0), 1e-9);
    EXPECT_NEAR(r.width(), 2 * std::sqrt(50.0), 1e-9);
    // Points on one straight line have no circle through them; the result is an empty rectangle.
    EXPECT_EQ(AnnotationManager::compute_circle({0, 0}, {1, 1}, {2, 2}), QRectF(0, 0, 0, 0));

    calibrated();
    tool(window->panel1->ThreeCircle_btn);
    click({100, 100});
    click({110, 100});
    EXPECT_EQ(manager()->point_list.size(), 2);
    click({100, 110});
    auto* circle = newest<MeasureEllipseItem>();
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle->rect().center().x(), 105, 1e-9);
    EXPECT_NEAR(circle->rect().width(), 2 * std::sqrt(50.0), 1e-9);
    // The collected points must be gone after the third click, or the next circle would start with
    // old ones.
    EXPECT_TRUE(manager()->point_list.isEmpty());
    EXPECT_TRUE(manager()->points.isEmpty());
    EXPECT_EQ(stack()->count(), 1);
}

TEST_F(DrawingTest, PolygonsFinishOnADoubleClick) {
    calibrated();
    tool(window->panel1->poly_btn);
    click({100, 100});
    click({200, 100});
    // A user's double click arrives as press, release, double click, release. The first press adds
    // the third corner and the double click only closes the polygon, so no fourth, duplicate
    // corner appears.
    send(QEvent::MouseButtonPress, {150, 200});
    send(QEvent::MouseButtonRelease, {150, 200});
    send(QEvent::MouseButtonDblClick, {150, 200});
    send(QEvent::MouseButtonRelease, {150, 200});
    auto* triangle = newest<MeasurePolygonItem>();
    ASSERT_TRUE(triangle);
    EXPECT_EQ(triangle->polygon(), QPolygonF({{100, 100}, {200, 100}, {150, 200}}));
    EXPECT_EQ(triangle->name, "POLYGON 1");
    EXPECT_EQ(stack()->count(), 1);
    EXPECT_TRUE(manager()->point_list.isEmpty());

    // One click and a double click make nothing; switching tools drops it.
    send(QEvent::MouseButtonPress, {300, 300});
    send(QEvent::MouseButtonRelease, {300, 300});
    send(QEvent::MouseButtonDblClick, {300, 300});
    send(QEvent::MouseButtonRelease, {300, 300});
    EXPECT_EQ(stack()->count(), 1);
    click({350, 300});
    click({350, 350});
    // Two corners are pending here. Changing the tool has to drop both the points and the
    // unfinished shape, so the triangle is again the newest polygon.
    tool(window->panel1->select_btn);
    EXPECT_EQ(stack()->count(), 1) << "a discarded polygon leaves no step";
    EXPECT_EQ(newest<MeasurePolygonItem>(), triangle);
    EXPECT_TRUE(manager()->point_list.isEmpty());
}

TEST_F(DrawingTest, DrawUndoRedoBringsBackItemLabelAndTreeRow) {
    // Steps 4 and 5 of a typical session.
    tool(window->panel1->calibrate_btn);
    answerUnit(50, "um");
    drag({100, 100}, {350, 100}); // 0.2 um per pixel
    tool(window->panel1->rect_btn);
    // 100 by 50 pixels at 0.2 um each are 20 by 10 um, hence the area of 200.00 um².
    drag({100, 100}, {200, 150});
    auto* rect = newest<MeasureRectItem>();
    ASSERT_TRUE(rect);
    EXPECT_TRUE(ShapeCells::in_cell(rect));
    ASSERT_TRUE(rect->label_shown());
    EXPECT_EQ(rect->measure_label->toPlainText(), QString::fromUtf8("Area: 200.00 um²"));
    EXPECT_EQ(treeRows(), 1);
    // Saves a picture only when the variable is set; no check depends on it.
    if (const QByteArray dir = qgetenv("PLYSCOPE_SHOT_DIR"); !dir.isEmpty()) {
        QApplication::processEvents(); // let the status bar lay out its new text
        window->grab().save(QString::fromUtf8(dir) + "/drawn_rectangle.png");
    }

    QTest::keyPress(view(), Qt::Key_Z, Qt::ControlModifier);
    // Undo takes the item out of the scene without deleting it. The pointer stays usable, and redo
    // must put this same object back along with its label, cell and tree row.
    EXPECT_EQ(rect->scene(), nullptr);
    EXPECT_EQ(treeRows(), 0);
    QTest::keyPress(view(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(rect->scene(), window->viewer->scene);
    EXPECT_TRUE(ShapeCells::in_cell(rect));
    ASSERT_TRUE(rect->label_shown());
    EXPECT_EQ(rect->measure_label->toPlainText(), QString::fromUtf8("Area: 200.00 um²"));
    EXPECT_EQ(treeRows(), 1);
}

TEST_F(DrawingTest, ResizeUndoRedoShowsTheMatchingArea) {
    calibrated();
    tool(window->panel1->rect_btn);
    drag({100, 100}, {200, 150});
    tool(window->panel1->select_btn);
    auto* rect = newest<MeasureRectItem>();
    // The press is 3 px inside the corner at (200, 150), yet the corner follows the mouse position
    // itself. The size becomes 197 by 97, so 19109; keeping the grab offset would give 200 by 100.
    drag({197, 147}, {297, 197}); // br handle: the corner goes to (297, 197)
    EXPECT_EQ(rect->measure_label->toPlainText(), QString::fromUtf8("Area: 19109.00 um²"));
    stack()->undo();
    EXPECT_EQ(rect->measure_label->toPlainText(), QString::fromUtf8("Area: 5000.00 um²"));
    stack()->redo();
    EXPECT_EQ(rect->measure_label->toPlainText(), QString::fromUtf8("Area: 19109.00 um²"));
}

TEST_F(DrawingTest, MovingTwoSelectedItemsMakesTwoMoveSteps) {
    calibrated();
    tool(window->panel1->rect_btn);
    drag({100, 100}, {150, 150});
    drag({300, 100}, {350, 150});
    tool(window->panel1->select_btn);
    for (QGraphicsItem* item : window->viewer->scene->items())
        if (dynamic_cast<MeasureRectItem*>(item))
            item->setSelected(true);
    const int before = stack()->count();
    drag({100, 125}, {120, 135}); // pressed on an outline: they are unfilled
    // One drag pushes a separate step for each moved item, so it takes two undos to bring both
    // back.
    ASSERT_EQ(stack()->count(), before + 2);
    EXPECT_EQ(stack()->command(before)->text(), "Move");
    EXPECT_EQ(stack()->command(before + 1)->text(), "Move");
    // The newest rectangle is the one that was not pressed, so this shows that the whole selection
    // moves. The move changes pos() and leaves rect() alone.
    EXPECT_EQ(newest<MeasureRectItem>()->pos(), QPointF(20, 10));
    stack()->undo();
    stack()->undo();
    for (QGraphicsItem* item : window->viewer->scene->items()) {
        if (dynamic_cast<MeasureRectItem*>(item)) {
            EXPECT_EQ(item->pos(), QPointF(0, 0));
        }
    }
}

TEST_F(DrawingTest, SelectingAnItemFillsThePanelsWithoutAStep) {
    calibrated();
    window->panel2->LineWeight_SpinBox->setValue(7);
    tool(window->panel1->rect_btn);
    drag({100, 100}, {150, 150});
    // Makes the panel differ from the item, so selecting must bring the 7 back. Filling the box
    // must not be taken for a user's change, which would push a restyle step.
    window->panel2->LineWeight_SpinBox->setValue(3);
    tool(window->panel1->select_btn);
    const int before = stack()->count();
    auto* rect = newest<MeasureRectItem>();
    rect->setSelected(true);
    EXPECT_EQ(window->panel2->LineWeight_SpinBox->value(), 7);
    EXPECT_EQ(rect->pen().width(), 7) << "the item keeps its look";
    EXPECT_EQ(stack()->count(), before) << "restyling it as it is changes nothing";

    // A panel change restyles the selected item; undo restores it.
    window->panel2->LineWeight_SpinBox->setValue(12);
    EXPECT_EQ(rect->pen().width(), 12);
    stack()->undo();
    EXPECT_EQ(rect->pen().width(), 7);
}

TEST_F(DrawingTest, DeletingAGroupsMembersRemovesTheGroupUntilUndone) {
    calibrated();
    tool(window->panel1->rect_btn);
    drag({100, 100}, {150, 150});
    drag({300, 100}, {350, 150});
    tool(window->panel1->select_btn);
    for (QGraphicsItem* item : window->viewer->scene->items())
        if (dynamic_cast<MeasureRectItem*>(item))
            item->setSelected(true);
    // The name prompt opens during the button click, so its answer has to be waiting.
    answers.texts.enqueue({"Pads", true});
    QTest::mouseClick(window->panel3->GroupImage_btn, Qt::LeftButton);
    ASSERT_EQ(treeRows(), 1) << "one group row holding both";
    QTest::keyPress(view(), Qt::Key_Delete);
    EXPECT_EQ(treeRows(), 0);
    // A single undo must restore both members and the group that held them.
    stack()->undo();
    ASSERT_EQ(treeRows(), 1);
    EXPECT_EQ(window->ui->treeView->model()->index(0, 0).data().toString(), "Pads");
    EXPECT_EQ(window->ui->treeView->model()->rowCount(window->ui->treeView->model()->index(0, 0)),
              2);
}

TEST_F(DrawingTest, LevellingAngleIsTheSameBothWays) {
    struct Case {
        double dx, dy, degrees;
    };
    // Drawing the line in the opposite direction gives the same angle, atan(10 / 100), about 5.71
    // degrees. Only vertical lines keep the sign of their direction.
    for (Case c : {Case{100, 10, 5.710593137499643}, Case{-100, -10, 5.710593137499643},
                   Case{0, 10, 90}, Case{0, -10, -90}})
        EXPECT_NEAR(RotateDialog::get_angle(c.dx, c.dy), c.degrees, 1e-12) << c.dx << "," << c.dy;
    RotateDialog dialog(InitArg{}, 100, 10);
    EXPECT_EQ(dialog.angle_label->text(), "Horizontal Correction Angle: 5.71");
    EXPECT_EQ(RotateDialog(InitArg{}, 10, 0).angle_label->text(),
              "Horizontal Correction Angle: 0.0");

    QSignalSpy told(manager(), &AnnotationManager::levelled);
    tool(window->panel1->rotate_btn);
    // Cancelled: nothing is told and the layer stays.
    answers.dialogAnswers.enqueue([](QDialog*) { return QDialog::Rejected; });
    // Runs 100 left and 10 up, the reversed case from above, so the accepted drag further down
    // reports a positive 5.71 as well.
    drag({300, 300}, {200, 290});
    EXPECT_EQ(told.size(), 0);
    EXPECT_EQ(window->viewer->img_list[0].size(), cv::Size(800, 600));
    EXPECT_TRUE(window->panel1->rotate_btn->isChecked());
    EXPECT_EQ(newest<MeasureLineItem>(), nullptr) << "the levelling line is removed";

    answers.dialogAnswers.enqueue([](QDialog*) { return QDialog::Accepted; });
    drag({300, 300}, {200, 290});
    ASSERT_EQ(told.size(), 1);
    EXPECT_NEAR(told[0][0].toDouble(), 5.710593137499643, 1e-9);
    // The main window has taken the angle over and levelled the layer.
    EXPECT_NE(window->viewer->img_list[0].size(), cv::Size(800, 600));
    EXPECT_TRUE(window->panel1->select_btn->isChecked());
    EXPECT_EQ(newest<MeasureLineItem>(), nullptr) << "the levelling line is removed";
}

TEST_F(DrawingTest, SelectionAndDieSizeReachTheSummary) {
    calibrated();
    tool(window->panel1->rect_btn);
    drag({100, 100}, {150, 140});
    tool(window->panel1->line_btn);
    drag({300, 100}, {400, 100});
    tool(window->panel1->select_btn);
    newest<MeasureLineItem>()->setSelected(true);
    // Indexes count from the first shape: the rectangle is 0, so the selected line is 1.
    ASSERT_EQ(window->summaryui->index_list, QList<int>({1}));
    ASSERT_EQ(window->summaryui->measurement_data.size(), 1);
    EXPECT_EQ(window->summaryui->measurement_data[0].type, "Line");
    EXPECT_EQ(window->summaryui->measurement_data[0].x_end, 400);

    EXPECT_FALSE(window->summaryui->isVisible());
    QTest::mouseClick(window->panel1->Calculation_btn, Qt::LeftButton);
    EXPECT_TRUE(window->summaryui->isVisible());
    QTest::mouseClick(window->panel1->Calculation_btn, Qt::LeftButton);
    EXPECT_FALSE(window->summaryui->isVisible());

    window->on_die_size_confirmed(12.5, 8, "/tmp/die.png");
    EXPECT_EQ(window->TotalArea_value_label->text(), QString::fromUtf8("12.5 × 8 = 100"));
    EXPECT_EQ(window->summaryui->die_size_a, 12.5);
}

// A selection's measurement indexes count every item below a shape (labels
// included), from the first shape up, ordered by stacking value and then by
// age: as they are when the whole scene is sorted so, whatever is selected.
TEST_F(DrawingTest, MeasurementIndexesCountTheItemsBelowFromTheFirstShape) {
    calibrated();
    tool(window->panel1->rect_btn);
    drag({100, 100}, {150, 140});
    drag({200, 100}, {260, 150});
    tool(window->panel1->line_btn);
    drag({300, 100}, {400, 100});
    tool(window->panel1->circle_btn);
    drag({100, 300}, {180, 360});
    tool(window->panel1->select_btn);
    QList<QGraphicsItem*> shapes;
    for (QGraphicsItem* item : window->viewer->scene->items())
        if (annotation_data(item))
            shapes.append(item);
    ASSERT_EQ(shapes.size(), 4);
    // items() lists the topmost first; sorted by creation, shapes 0 to 3 are the two rectangles,
    // the line and the circle, as drawn.
    shapes = in_creation_order(shapes);
    // Makes stacking order differ from age, so sorting by age alone would give wrong indexes.
    shapes[1]->setZValue(shapes[1]->zValue() + 5); // the second rectangle on top

    // The indexes by their definition: the scene sorted whole.
    QList<QGraphicsItem*> all = window->viewer->scene->items();
    const auto made = [](const QGraphicsItem* i) {
        const AnnotationData* d = annotation_data(i);
        return d ? d->creation_order : 0;
    };
    // Items without annotation data all count as age 0, so ties occur; the stable sort leaves
    // those in the order the scene gave them.
    std::stable_sort(all.begin(), all.end(), [&](QGraphicsItem* a, QGraphicsItem* b) {
        return a->zValue() != b->zValue() ? a->zValue() < b->zValue() : made(a) < made(b);
    });
    const qsizetype base = all.indexOf(shapes[0]);
    // Guards the premise of the index: a shape sorted before the oldest one would get a negative
    // number.
    for (QGraphicsItem* item : all)
        if (annotation_data(item) && all.indexOf(item) < base)
            FAIL() << "a shape below the oldest one";
    const auto indexOf = [&](QGraphicsItem* s) { return static_cast<int>(all.indexOf(s) - base); };

    // Some choices are listed out of order, and some leave out shape 0. Neither may matter:
    // indexes still start at shape 0 and follow the stacking, so for {3, 1} the circle comes
    // before the raised rectangle.
    for (const QList<int>& chosen : {QList<int>{0}, QList<int>{1}, QList<int>{3, 1},
                                     QList<int>{2, 0, 3}, QList<int>{0, 1, 2, 3}}) {
        SCOPED_TRACE(::testing::PrintToString(chosen));
        window->viewer->scene->clearSelection();
        QList<int> expected;
        for (int c : chosen)
            shapes[c]->setSelected(true);
        // Walks the sorted scene rather than the chosen list, because the summary must list
        // indexes in ascending order, not in the order of selecting.
        for (QGraphicsItem* item : all)
            if (item->isSelected() && annotation_data(item))
                expected.append(indexOf(item));
        EXPECT_EQ(window->summaryui->index_list, expected);
    }
}
