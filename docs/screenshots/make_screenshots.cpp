// Makes the README's pictures from the running application: the sample
// project calibrated, with shapes of several kinds, a group and a fill; the
// summary window with rows; the splice window with a finished panorama.
// Every step goes through the real widgets, as a user's clicks would.
//
// Usage: plyscope-screenshots SAMPLES_DIR OUT_DIR   (see scripts/screenshots.sh)
#include "annotation/UnitDialog.h"
#include "app/Application.h"
#include "app/CollapsiblePanel.h"
#include "app/MainWindow.h"
#include "common/I18n.h"
#include "project/core/ClassUtility.h"
#include "stitch/SplicedWindow.h"
#include "summary/SummaryWindow.h"
#include "support/AnsweringDialogs.h"
#include "ui_Main_ui.h"
#include "ui_Spliced_ui.h"
#include "viewer/ImageViewer.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cstdio>

namespace {

// Exit code 2 covers every failure here, a wrong argument count as well as a file or window that
// did not come, and a calling script can test for it.
[[noreturn]] void fail(const QString& why) {
    std::fprintf(stderr, "plyscope-screenshots: %s\n", qPrintable(why));
    std::exit(2);
}

// Polls busy() until it turns false, giving up after 120000 ms, that is two minutes. The condition
// is tested before the first sleep, so work that has already ended costs no wait.
void waitWhile(const std::function<bool()>& busy, const char* what) {
    QElapsedTimer timer;
    timer.start();
    while (busy()) {
        if (timer.elapsed() > 120000)
            fail(QStringLiteral("timed out waiting for %1").arg(QLatin1String(what)));
        // qWait runs the event loop while it sleeps. A plain sleep would hold back the queued
        // signals and timers through which background work reports to the widgets, and busy()
        // might never change.
        QTest::qWait(20);
    }
}

// Saves a window as PNG. Colours of 5-6-5 bits look the same on a screen
// shot and keep the file small.
void shoot(QWidget* window, const QString& path) {
    // Gives pending layout and paint events time to run, so that the grab shows the final state.
    QTest::qWait(200);
    const QImage image = window->grab()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB16)
                             .convertToFormat(QImage::Format_RGB888);
    // PNG is lossless, so the quality argument only sets the compression: a value as low as 9 asks
    // for a small file at the cost of time.
    if (!image.save(path, "PNG", 9))
        fail(QStringLiteral("cannot write %1").arg(path));
    std::printf("%s: %lld bytes\n", qPrintable(path), QFileInfo(path).size());
}

// Mouse input on the canvas, at scene (layer pixel) positions.
class Canvas {
public:
    explicit Canvas(MainWindow& window) : m_window(window) {}

    // Sends one left-button event to the viewport, the widget on which a graphics view takes its
    // mouse input. The scene position goes through the view's current transform, so callers keep
    // using layer pixels after a zoom.
    void send(QEvent::Type type, QPointF scenePos) {
        QGraphicsView* view = m_window.ui->graphicsView;
        const QPoint at = view->mapFromScene(scenePos);
        // Qt's convention for mouse events: a move names no button as its cause but lists the left
        // one as held, while a release names the left button and no longer lists it as held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
    }
    void click(QPointF at) {
        send(QEvent::MouseButtonPress, at);
        send(QEvent::MouseButtonRelease, at);
    }
    void drag(QPointF from, QPointF to) {
        send(QEvent::MouseButtonPress, from);
        // The stop halfway makes the drag look like a real one: from (100, 1120) to (300, 1120) it
        // passes (200, 1120).
        send(QEvent::MouseMove, (from + to) / 2);
        send(QEvent::MouseMove, to);
        send(QEvent::MouseButtonRelease, to);
    }
    void zoomAt(QPointF scenePos, int steps) {
        QGraphicsView* view = m_window.ui->graphicsView;
        // Taken once before the loop, so all steps turn the wheel at the same viewport point even
        // though each may move the scene under it.
        const QPointF at = view->mapFromScene(scenePos);
        for (int i = 0; i < steps; ++i) {
            // An angle delta of 120 is one notch of a usual mouse wheel, and positive means away
            // from the user.
            QWheelEvent e(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->viewport(), &e);
        }
    }
    void tool(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

private:
    MainWindow& m_window;
};

// Copies the JPEG files of one folder into another, which must exist already, and returns the new
// paths. QFile::copy does not overwrite, so a name already present in the target ends the run.
QStringList copyImages(const QString& from, const QString& to) {
    QStringList copies;
    // Sorting by name fixes the order of the result: layers follow their number prefix, and tiles
    // named tile_11, tile_12 and so on come row by row, as the raster stitching expects.
    for (const QFileInfo& f : QDir(from).entryInfoList({"*.jpg"}, QDir::Files, QDir::Name)) {
        const QString copy = QDir(to).filePath(f.fileName());
        if (!QFile::copy(f.filePath(), copy))
            fail(QStringLiteral("cannot copy %1").arg(f.filePath()));
        copies << copy;
    }
    if (copies.isEmpty())
        fail(QStringLiteral("no pictures in %1").arg(from));
    return copies;
}

} // namespace

int main(int argc, char** argv) {
    // Must happen before QApplication is built, since that loads the platform plugin. A value set
    // by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        fail(QStringLiteral("usage: plyscope-screenshots SAMPLES_DIR OUT_DIR"));
    const QDir samples(args[1]), out(args[2]);
    // The application opens only copies in here, so files it may write beside its images stay out
    // of SAMPLES_DIR. Declared before the window, the folder is removed after the window is gone.
    QTemporaryDir work;
    QDir(work.path()).mkdir(QStringLiteral("project"));
    QDir(work.path()).mkdir(QStringLiteral("tiles"));
    const QStringList layers =
        copyImages(samples.filePath(QStringLiteral("project")), work.filePath("project"));
    const QStringList tiles =
        copyImages(samples.filePath(QStringLiteral("tiles")), work.filePath("tiles"));

    init_app_resources();
    // Holds queued replies for the dialogs. Each reply has to be enqueued before the call or click
    // that asks for it.
    AnsweringDialogs answers;
    const auto utility = std::make_shared<plyscope::project::ClassUtility>(
        SealedTextSecrets{QString(128, QLatin1Char('p')), 5, 70});
    MainWindow window(InstallationSettings{}, utility);
    window.resize(1280, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        fail(QStringLiteral("the window did not show"));
    answers.items.enqueue({QStringLiteral("English"), true});
    window.changeLanguage();

    // The sample project, calibrated on its scale bar (200 px = 50 um).
    answers.fileLists.enqueue(layers);
    window.open_image();
    waitWhile([&] { return window.is_loading(); }, "the project to open");
    Canvas canvas(window);
    canvas.tool(window.panel1->calibrate_btn);
    // Runs when the drag below brings up the unit dialog; the cast relies on that dialog being the
    // next one. 200 px for 50 um gives 0.25 um per pixel, so a pad of 70 px measures 17.5 um.
    answers.dialogAnswers.enqueue([](QDialog* d) {
        auto* dialog = static_cast<UnitDialog*>(d);
        dialog->length_box->setValue(50);
        dialog->unit_box->setCurrentText(QStringLiteral("um"));
        return QDialog::Accepted;
    });
    canvas.drag({100, 1120}, {300, 1120});

    // The top-left part of the die, closer, in a colour that stands out.
    canvas.zoomAt({430, 420}, 1);
    answers.colors.enqueue(QColor(255, 40, 170));
    QTest::mouseClick(window.panel4->Palette_btn, Qt::LeftButton);

    // Pads measured with rectangles (grouped), a circle and a diameter; the
    // width of five tracks; a polygon; a text label; one track filled.
    canvas.tool(window.panel1->rect_btn);
    // The corners are those of the sample's pads: the top row starts at x = 200 with a step of 120
    // and a side of 70, hence 200 to 270 and 320 to 390.
    canvas.drag({200, 130}, {270, 200});
    canvas.drag({320, 130}, {390, 200});
    canvas.tool(window.panel1->circle_btn);
    canvas.drag({110, 370}, {180, 440});
    canvas.tool(window.panel1->diameter_btn);
    canvas.drag({440, 130}, {510, 200});
    canvas.tool(window.panel1->line_btn);
    // The metal2 tracks start at x = 278, are 14 px wide and repeat every 30 px, so five of them
    // end at 278 + 4 * 30 + 14 = 412.
    canvas.drag({278, 600}, {412, 600});
    canvas.tool(window.panel1->poly_btn);
    canvas.click({520, 330});
    canvas.click({740, 330});
    // Qt reports a double click as press, release, double click, release; the third event takes
    // the place of a second press. It ends the polygon at its third corner.
    canvas.send(QEvent::MouseButtonPress, {630, 470});
    canvas.send(QEvent::MouseButtonRelease, {630, 470});
    canvas.send(QEvent::MouseButtonDblClick, {630, 470});
    canvas.send(QEvent::MouseButtonRelease, {630, 470});
    canvas.tool(window.panel1->label_btn);
    answers.texts.enqueue({QStringLiteral("pad 1"), true});
    canvas.click({205, 215});
    canvas.tool(window.panel1->fill_btn);
    // x = 435 lies inside the sixth track, which spans 428 to 442, just right of the five measured
    // ones.
    canvas.click({435, 700});
    canvas.tool(window.panel1->select_btn);

    // Collected before grouping and used again for the summary, so these pointers must stay valid
    // across the group step.
    QList<QGraphicsItem*> shapes;
    for (QGraphicsItem* item : window.viewer->scene->items(Qt::AscendingOrder))
        if (item->flags() & QGraphicsItem::ItemIsSelectable)
            shapes << item;
    // Starts from an empty selection so that the group gets just the two pad rectangles. The
    // limits below leave out the diameter, which starts near x = 440, and the circle, which
    // reaches down to about y = 440.
    window.viewer->scene->clearSelection();
    for (QGraphicsItem* item : shapes)
        if (item->sceneBoundingRect().bottom() < 215 && item->sceneBoundingRect().left() < 400)
            item->setSelected(true);
    answers.texts.enqueue({QStringLiteral("pads"), true});
    QTest::mouseClick(window.panel3->GroupImage_btn, Qt::LeftButton);
    window.ui->treeView->expandAll();

    // The summary: every shape, added to the table.
    for (QGraphicsItem* item : shapes)
        item->setSelected(true);
    QTest::mouseClick(window.panel1->Calculation_btn, Qt::LeftButton);
    SummaryWindow* summary = window.summaryui.get();
    QTest::mouseClick(summary->addButton, Qt::LeftButton);
    // Cleared before the main window is shot, so that the shapes appear without selection marks.
    window.viewer->scene->clearSelection();
    summary->resize(820, 420);
    shoot(&window, out.filePath(QStringLiteral("screenshot.png")));
    shoot(summary, out.filePath(QStringLiteral("summary.png")));
    summary->close();

    // The six sample tiles stitched as a raster of three columns, 20 %.
    answers.fileLists.enqueue(tiles);
    window.open_image();
    waitWhile([&] { return window.is_loading(); }, "the tiles to open");
    window.panel1->splice_btn->setChecked(true);
    SplicedWindow* splice = window.splicedui.get();
    if (!splice)
        fail(QStringLiteral("the splice window did not open"));
    splice->resize(1100, 700);
    splice->ui->comboBox->setCurrentIndex(2); // raster
    // Six tiles in three columns make two rows. With 20 % overlap, tiles 615 px wide start 492 px
    // apart and share 123 px.
    splice->ui->spinBox_2->setValue(3);
    splice->ui->comboBox_2->setCurrentIndex(1); // 20 %
    QTest::mouseClick(splice->ui->pushButton, Qt::LeftButton);
    // The wait tests the flag at once, so it relies on the click having set spliced_running before
    // returning.
    waitWhile([&] { return splice->spliced_running; }, "the stitching");
    shoot(splice, out.filePath(QStringLiteral("splice.png")));
    splice->close();
    return 0;
}
