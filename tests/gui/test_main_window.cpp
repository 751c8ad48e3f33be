/*
 * Drives a real main window with synthetic key, wheel and mouse events, then checks what its
 * labels, layer selector, zoom, scroll bars and undo stack show. Dialog replies are queued in the
 * fixture's answers before the call that asks, and the questions asked are recorded there for
 * later checks. Keyboard state carries over from one event to the next: Tab counts as held until
 * its release is sent, and F2 switches a mode on and off. Tests that need a canvas picture load
 * blank-named layers by size, so a layer can be told by its width.
 */
#include "annotation/AnnotationManager.h"
#include "annotation/MeasureEllipseItem.h"
#include "annotation/MeasureLineItem.h"
#include "annotation/MeasureRectItem.h"
#include "annotation/MeasurementText.h"
#include "app/ClassKeyboard.h"
#include "app/CollapsiblePanel.h"
#include "common/RealFormat.h"
#include "support/MainWindowFixture.h"
#include "ui_CollapsiblePanel_ui.h"
#include "ui_Main_ui.h"
#include "viewer/TileImageItem.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QUndoStack>
#include <QWheelEvent>

namespace {

// Wheel and mouse events go to the viewport, where a Qt scroll area receives them, while keys go
// to the graphics view itself.
class MainWindowTest : public MainWindowFixture {
protected:
    QWidget* viewport() { return window->ui->graphicsView->viewport(); }

    // The event is delivered synchronously, so its effect can be checked on the next line. Qt
    // counts angle deltas in eighths of a degree, which makes 120 one notch of 15 degrees; the
    // pixel delta stays null.
    void wheel(QPoint angleDelta, QPoint at = {200, 200}) {
        QWheelEvent e(QPointF(at), viewport()->mapToGlobal(QPointF(at)), QPoint(), angleDelta,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport(), &e);
    }
    // Sends the press alone. A key that acts while held, such as Tab, stays down until keyUp() is
    // called.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyPress(window->ui->graphicsView, k, mods);
    }
    void keyUp(Qt::Key k) { QTest::keyRelease(window->ui->graphicsView, k); }
    // The reply has to be queued before changeLanguage() asks for it. Passing false for ok stands
    // for a cancelled dialog, whatever entry is given.
    void chooseLanguage(const QString& entry, bool ok = true) {
        answers.items.enqueue({entry, ok});
        window->changeLanguage();
    }
    int layer() { return window->selectimg_ComboBox->currentIndex(); }
};

// Makes the undo stack's work visible as a number. QUndoStack::push() takes ownership of the
// command and calls redo() at once, so the count is 1 right after the push, 0 after an undo and 1
// again after a redo. The integer is not owned and must outlive every undo and redo.
class PushCounter : public QUndoCommand {
public:
    explicit PushCounter(int* value) : m_value(value) {}
    void redo() override { ++*m_value; }
    void undo() override { --*m_value; }

private:
    int* m_value;
};

} // namespace

TEST_F(MainWindowTest, StartsInTraditionalChineseWithItsStatusBar) {
    EXPECT_EQ(window->windowTitle(), "Plyscope");
    EXPECT_EQ(window->ui->menuFiles->title(), "檔案");
    EXPECT_EQ(window->TotalArea_label->text(), "晶粒尺寸");
    EXPECT_EQ(window->TotalArea_over_label->text(), " : ");
    EXPECT_EQ(window->TotalArea_value_label->text(), "-");
    EXPECT_EQ(window->PixelCalibration_label->text(), "像素校正");
    EXPECT_EQ(window->Pixel_label->text(), "1 / px");
    EXPECT_TRUE(window->mouse_label->text().isEmpty());
    EXPECT_TRUE(window->panel2->isVisible());
    EXPECT_TRUE(window->panel3->isVisible());
    EXPECT_TRUE(window->panel4->isVisible());
    EXPECT_FALSE(window->panel5->isVisible());
    EXPECT_FALSE(window->panel6->isVisible());
}

TEST_F(MainWindowTest, EnglishRetextsEverythingButTheFileActions) {
    // Moved off the first entry beforehand, so the checks below can tell whether giving the
    // entries new texts also keeps the selection.
    window->panel2->TextPosition_ComboBox->setCurrentIndex(3);
    chooseLanguage("English");

    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_EQ(answers.asked[0].title, "Change Language");
    EXPECT_EQ(answers.asked[0].items, QStringList({"繁體", "English", "简体"}));

    EXPECT_EQ(window->TotalArea_label->text(), "Die Size");
    EXPECT_EQ(window->PixelCalibration_label->text(), "Pixel Calibration");
    EXPECT_EQ(window->Pixel_label->text(), "1 / px");
    EXPECT_EQ(window->selectimg_label->text(), "Picture");
    EXPECT_EQ(window->ui->menuFiles->title(), "Files");
    EXPECT_EQ(window->ui->menuOpen->title(), "Open");
    EXPECT_EQ(window->ui->menuSeting->title(), "Setting");
    EXPECT_EQ(window->ui->actionFill_Mask->text(), "Fill / Mask");
    EXPECT_EQ(window->actionHelp->text(), "Help");
    EXPECT_EQ(window->panel1->select_btn->toolTip(), "Select");
    EXPECT_EQ(window->panel1->superimpose_btn->toolTip(), "Overlay");
    EXPECT_EQ(window->panel1->Calculation_btn->text(), "Calculation");
    EXPECT_EQ(window->panel2->ui->label->text(), "Text / Draw");
    EXPECT_EQ(window->panel6->H_Length_label->text(), "Horizontal Length");
    EXPECT_EQ(window->panel4->Palette_label->text(), "    ");
    EXPECT_EQ(window->panel2->TextPosition_ComboBox->currentIndex(), 3);
    EXPECT_EQ(window->panel2->TextPosition_ComboBox->currentText(), "LeftDown");
    EXPECT_EQ(window->panel2->TextPosition_ComboBox->itemText(0), "Default");

    // The file actions read the same in each language; actionJPG is checked again after the switch
    // to Simplified Chinese.
    for (QAction* a : {window->ui->actionJPG, window->ui->actionJPG_2})
        EXPECT_EQ(a->text(), "Picture");
    for (QAction* a : {window->ui->actionPKG, window->ui->actionPKG_2})
        EXPECT_EQ(a->text(), "PKG");
    EXPECT_EQ(window->ui->actionTemp->text(), "Temp");

    // The die size label reads the same in Traditional and Simplified Chinese, so it only proves
    // that English is gone. The menu title, 文件 instead of 檔案, shows which of the two is active.
    chooseLanguage("简体");
    EXPECT_EQ(window->TotalArea_label->text(), "晶粒尺寸");
    EXPECT_EQ(window->ui->menuFiles->title(), "文件");
    EXPECT_EQ(window->ui->actionJPG->text(), "Picture");
}

TEST_F(MainWindowTest, CancelledOrUnknownLanguageChangesNothing) {
    // A valid entry with a cancelled dialog first, then an accepted dialog with an entry that is
    // not offered: each must be refused for its own reason.
    chooseLanguage("English", false);
    EXPECT_EQ(i18n::current_language(), "zh");
    chooseLanguage("Deutsch", true);
    EXPECT_EQ(i18n::current_language(), "zh");
    EXPECT_EQ(window->TotalArea_label->text(), "晶粒尺寸");
}

TEST_F(MainWindowTest, F2NoticeFollowsTheLanguage) {
    key(Qt::Key_F2);
    EXPECT_TRUE(window->keyboard->f2);
    EXPECT_EQ(window->mouse_label->text(), "F2 " + i18n::t("Model"));
    chooseLanguage("English");
    EXPECT_EQ(window->mouse_label->text(), "F2 Model");
    // The second press leaves the mode but does not clear the notice, so the label and the flag
    // disagree here on purpose.
    key(Qt::Key_F2);
    EXPECT_FALSE(window->keyboard->f2);
    EXPECT_EQ(window->mouse_label->text(), "F2 Model") << "stays until the next canvas move";
}

TEST_F(MainWindowTest, TabWheelStepsThroughTheLayersWithinTheEnds) {
    // Three different widths, so the width of the canvas picture identifies the layer on show.
    loadLayers({QSize(400, 300), QSize(500, 300), QSize(600, 300)});
    ASSERT_EQ(layer(), 0);
    key(Qt::Key_Tab);
    ASSERT_TRUE(window->keyboard->tab) << "Tab must reach the window, not move the focus";

    struct Step {
        QPoint delta;
        int expected;
    };
    // The steps run in sequence, each starting from the layer the last one left: 0, 1, 2, 2, 1, 0,
    // 0, 1, 0. The last has a vertical delta of 0, which counts as not upward and so goes from
    // layer 1 back to 0.
    const Step steps[] = {
        {{0, 120}, 1},  {{0, 120}, 2},  {{0, 120}, 2},  // stops at the last layer
        {{0, -120}, 1}, {{0, -120}, 0}, {{0, -120}, 0}, // and at the first
        {{0, 120}, 1},  {{120, 0}, 0},                  // horizontal only: previous
    };
    const double zoom = window->viewer->zoom;
    for (const Step& s : steps) {
        wheel(s.delta);
        EXPECT_EQ(layer(), s.expected);
    }
    EXPECT_EQ(window->viewer->zoom, zoom) << "stepping layers does not zoom";
    EXPECT_EQ(window->viewer->pixmap_item->w, 400) << "the canvas shows the selected layer";

    // Tab is still held, so only the mode can stop this step; in normal mode the same notch would
    // go to layer 1.
    window->viewer->mode = ImageViewer::MODE_OVERLAY;
    wheel({0, 120});
    EXPECT_EQ(layer(), 0) << "no stepping in overlay mode";
    window->viewer->mode = ImageViewer::MODE_NORMAL;

    keyUp(Qt::Key_Tab);
    wheel({0, 120});
    EXPECT_EQ(layer(), 0);
    EXPECT_NE(window->viewer->zoom, zoom) << "without Tab the wheel zooms";
}

TEST_F(MainWindowTest, TabStepsLayersWhateverWidgetHasTheFocus) {
    loadLayers({QSize(400, 300), QSize(500, 300)});
    // Widgets that would normally use Tab to move the focus. The key goes straight to each of
    // them, yet the window must take it as the layer modifier.
    QWidget* const focused[] = {window->selectimg_ComboBox, window->panel1->select_btn,
                                window->ui->treeView, window->panel3->Area_CheckBox};
    for (QWidget* widget : focused) {
        SCOPED_TRACE(widget->metaObject()->className());
        // Back to the first layer, since each round expects one step from 0 to 1.
        window->selectimg_ComboBox->setCurrentIndex(0);
        QTest::keyPress(widget, Qt::Key_Tab);
        wheel({0, 120});
        EXPECT_EQ(layer(), 1);
        QTest::keyRelease(widget, Qt::Key_Tab);
        EXPECT_FALSE(window->keyboard->tab);
    }
    EXPECT_EQ(window->selectimg_ComboBox->currentText(), window->selectimg_ComboBox->itemText(1))
        << "the selector did not take Tab as a search key";
}

TEST_F(MainWindowTest, F2ModeKeepsWheelAndMouseAwayFromTheCanvas) {
    // Much larger than the view, so that the scroll bars have room to move; otherwise the arrow
    // key checks could not pass.
    loadLayers({QSize(3000, 2000)});
    key(Qt::Key_F2);
    // Read after F2 is pressed, as the starting point for the arrow steps further down.
    const int h = window->ui->graphicsView->horizontalScrollBar()->value();
    const int v = window->ui->graphicsView->verticalScrollBar()->value();
    wheel({0, 120});
    wheel({0, -120});
    EXPECT_EQ(window->viewer->zoom, 1.0);
    EXPECT_EQ(window->ui->graphicsView->verticalScrollBar()->value(), v) << "never scrolls";
    QTest::mouseMove(viewport(), {100, 100});
    EXPECT_EQ(window->mouse_label->text(), "F2 " + i18n::t("Model"));
    QTest::mousePress(viewport(), Qt::RightButton, {}, {100, 100});
    EXPECT_FALSE(window->viewer->panning);
    QTest::mouseRelease(viewport(), Qt::RightButton, {}, {100, 100});

    // The arrows scroll by 10 units, by 1 with Control.
    key(Qt::Key_Right);
    EXPECT_EQ(window->ui->graphicsView->horizontalScrollBar()->value(), h + 10);
    key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(window->ui->graphicsView->verticalScrollBar()->value(), v + 1);
    // Leaves the mode, so the next arrow press must add nothing to the 10 units already scrolled.
    key(Qt::Key_F2);
    key(Qt::Key_Right);
    EXPECT_EQ(window->ui->graphicsView->horizontalScrollBar()->value(), h + 10)
        << "arrows do nothing outside F2 mode";
}

TEST_F(MainWindowTest, MovingOverTheCanvasShowsImageCoordinates) {
    QTest::mouseMove(viewport(), {50, 50});
    EXPECT_TRUE(window->mouse_label->text().isEmpty()) << "nothing before a project";
    loadLayers({QSize(400, 300)});
    QTest::mouseMove(viewport(), {120, 80});
    // The position is optional and is dereferenced next, so the test stops here if the move did
    // not set it.
    ASSERT_TRUE(window->viewer->image_pos);
    const QPointF p = *window->viewer->image_pos;
    // The expected text is built from the viewer's own position, which keeps the test independent
    // of how the picture is placed. The pattern below then checks the form separately: a sign if
    // needed, digits, a point and at least one decimal.
    EXPECT_EQ(window->mouse_label->text(),
              QString("Coordinates : (%1, %2)")
                  .arg(QString::fromStdString(plyscope::format_real(p.x())),
                       QString::fromStdString(plyscope::format_real(p.y()))));
    EXPECT_TRUE(QRegularExpression(R"(^Coordinates : \(-?\d+\.\d+, -?\d+\.\d+\)$)")
                    .match(window->mouse_label->text())
                    .hasMatch())
        << window->mouse_label->text().toStdString();
}

TEST_F(MainWindowTest, OverlayGuardWarnsOnlyInOverlayMode) {
    EXPECT_FALSE(window->mode_error());
    EXPECT_TRUE(answers.asked.isEmpty());
    window->viewer->mode = ImageViewer::MODE_OVERLAY;
    // Set directly rather than through chooseLanguage(), whose dialog would be recorded too and
    // make the count of questions 2.
    i18n::set_language("en");
    EXPECT_TRUE(window->mode_error());
    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_EQ(answers.asked[0].kind, "warning");
    EXPECT_EQ(answers.asked[0].title, "Warning");
    EXPECT_EQ(answers.asked[0].text, "Currently in overlay mode.");
}

TEST_F(MainWindowTest, UndoAndRedoKeysDriveTheUndoStack) {
    int value = 0;
    window->undo_stack->push(new PushCounter(&value));
    ASSERT_EQ(value, 1);
    // Undo is tried with Shift held as well, and redo with Control+Y. Z without Control must leave
    // the value alone.
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(value, 0);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(value, 1);
    key(Qt::Key_Z);
    EXPECT_EQ(value, 1);
}

TEST_F(MainWindowTest, HelpOpensTheHelpPageFileInTheBrowser) {
    window->actionHelp->trigger();
    ASSERT_EQ(answers.openedUrls.size(), 1);
    const QUrl url = answers.openedUrls[0];
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_TRUE(url.toString().startsWith("file:///"));
    // toLocalFile() gives a plain decoded path, which suits both the existence check and the
    // comparison with the Chinese file name.
    EXPECT_TRUE(QFileInfo::exists(url.toLocalFile())) << url.toString().toStdString();
    EXPECT_TRUE(url.toLocalFile().endsWith("快捷鍵說明.html"));
}

TEST_F(MainWindowTest, WheelZoomKeepsLabelsBesideTheirShapes) {
    loadLayers({QSize(800, 600)});
    AnnotationManager* m = window->manager;
    // Set before the shapes are placed, because the label texts are worked out from it: one pixel
    // counts as 0.25 um.
    m->PixelCalibration = 0.25;
    m->unit = "um";
    struct Placed {
        QGraphicsItem* item;
        const char* anchor;
    };
    // The anchor is a setting of the manager, not an argument, so it is set anew before each shape
    // is styled. The label is updated last, once the shape is in the scene.
    auto place = [&](QGraphicsItem* item, const char* anchor) {
        m->anchor_text = anchor;
        m->apply_style(item);
        m->make_selectable(item, 1);
        window->viewer->scene->add_annotation(item);
        m->update_measurement_label(item);
        return Placed{item, anchor};
    };
    const Placed shapes[] = {
        place(new MeasureRectItem(QRectF(150, 150, 200, 120)), "Center"),
        place(new MeasureLineItem(QLineF(420, 320, 620, 260), "line"), "default"),
        place(new MeasureEllipseItem(QRectF(420, 380, 160, 120)), "LeftTop"),
    };
    const QByteArray shots = qgetenv("PLYSCOPE_SHOT_DIR");
    // Step 0 checks the starting zoom; each later step first turns the wheel one notch over (250,
    // 210), the centre of the rectangle: 150 + 200 / 2 and 150 + 120 / 2.
    for (int step = 0; step < 3; ++step) {
        if (step > 0)
            wheel({0, 120}, window->ui->graphicsView->mapFromScene(QPointF(250, 210)));
        const double s = window->ui->graphicsView->transform().m11();
        auto* rect = static_cast<MeasureRectItem*>(shapes[0].item);
        ASSERT_TRUE(rect->measure_label);
        const QRectF r = rect->measure_label->boundingRect();
        // The label keeps its size on screen, so its bounds are divided by the zoom to get scene
        // units. At zoom 2 a label 80 wide covers 40 units, and its centre lies 20 to the right of
        // its position.
        const QPointF centre = rect->measure_label->pos() + QPointF(r.width(), r.height()) / s / 2;
        EXPECT_NEAR(centre.x(), 250, 1e-6) << "zoom " << s;
        EXPECT_NEAR(centre.y(), 210, 1e-6) << "zoom " << s;
        auto* ellipse = static_cast<MeasureEllipseItem*>(shapes[2].item);
        // The ellipse begins at x = 420. Of the gap, 6 / s shrinks as the zoom grows and 5 does
        // not: the limit is 409 at zoom 1 and 412 at zoom 2.
        EXPECT_LT(ellipse->measure_label->pos().x(), 420 - 6 / s - 5) << "left of the shape";
        // Pictures of the window are saved only when the environment variable names a folder; the
        // checks do not depend on them.
        if (!shots.isEmpty())
            window->grab().save(QString("%1/labels_zoom%2.png").arg(QString(shots)).arg(step));
    }
    auto* line = static_cast<MeasureLineItem*>(shapes[1].item);
    // The line spans 200 by 60 pixels, about 208.81 long, and times 0.25 the label reads 52.20 um.
    // It is read after two zoom steps, so the zoom must not enter into the measured length.
    EXPECT_EQ(line->measure_label->toPlainText(),
              "Length: " + QString::number(QLineF(420, 320, 620, 260).length() * 0.25, 'f', 2) +
                  " um");
}
