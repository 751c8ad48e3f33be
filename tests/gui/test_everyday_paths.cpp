// The paths a user takes every day, each of which once lost or misplaced
// work: fills across turns, saves and other projects, side files that
// cannot be read, no pass phrase, and the small drawing and editing steps.
#include "ItemOperations.h"

#include "annotation/AnnotationTree.h"
#include "annotation/ItemCommand.h"
#include "annotation/MaskItem.h"
#include "project/core/ClassUtility.h"
#include "rotation/RotateImageWindow.h"
#include "summary/SummaryWindow.h"
#include "ui_RotateImage_ui.h"
#include "viewer/OverlayItems.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <opencv2/imgproc.hpp>

namespace {

// A chip-like layer: dark ground, a bright pad and a long wire.
cv::Mat chip(int shade) {
    // Mat takes rows before columns, so the layer is 200 wide and 160 high. The shade goes into
    // the third channel of the ground alone, which is red in OpenCV's order, so layers of
    // different shades still share one pad and one wire.
    cv::Mat img(160, 200, CV_8UC3, cv::Scalar(30, 30, 30 + shade));
    // The pad covers x 40 to 89 and y 30 to 69, and the wire below it x 110 to 179 and y 100 to
    // 111. The seeds (60, 50) and (120, 105) used by the tests rely on these bounds.
    img(cv::Rect(40, 30, 50, 40)).setTo(cv::Scalar(220, 220, 220));
    img(cv::Rect(110, 100, 70, 12)).setTo(cv::Scalar(60, 160, 220));
    return img;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives empty bytes, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test starts with two layers that differ only in ground shade and a calibrated scale. The
// helpers work through the window's own buttons and read the mask files back from disk, so a test
// can compare the canvas with what was stored.
class EverydayTest : public ItemOperationsFixture {
protected:
    // The base is called by its qualified name, so a SetUp in a class between the two would not
    // run.
    void SetUp() override {
        LayersTest::SetUp();
        openLayers({chip(0), chip(20)});
        paths = {dir.filePath("layer0.png"), dir.filePath("layer1.png")};
        calibrate(50, "um");
    }

    void fill(QPointF at) {
        tool(window->panel1->fill_btn);
        click(at);
        // Going back to the select tool keeps later clicks and drags from filling.
        tool(window->panel1->select_btn);
    }
    std::vector<MaskItem::FillEntry> maskFile(const QString& folder, const QString& layer) {
        // The entries are read from disk with the test's own keys, not taken from the window, so
        // they show what was really written.
        return plyscope::project::read_mask_file(*testUtility(), folder, layer,
                                                 {"layer0", "layer1"}, {})
            .entries;
    }
    // Goes through the rotate dialog as a user does. The choice radioButton_4, which drops the
    // measurements, is left for the test that needs it. Index 0 is a quarter turn clockwise.
    void turnAll(int angleIndex) {
        window->ui->actionRotate_Image->trigger();
        auto& ui = *window->RotateImageWindow_ui->ui;
        ui.radioButton->click();
        ui.radioButton_3->click();
        ui.comboBox->setCurrentIndex(angleIndex);
        QTest::mouseClick(ui.pushButton, Qt::LeftButton);
    }
    // The clone is needed because a Mat copy shares its pixels, and a later fill or undo could
    // change the copy kept for comparison.
    cv::Mat mask0() { return window->viewer->mask_list[0].image().clone(); }
    static bool same(const cv::Mat& a, const cv::Mat& b) {
        // Sizes are compared first because cv::norm throws when they differ. A largest difference
        // of 0 means that every channel of every pixel agrees.
        return a.size() == b.size() && cv::norm(a, b, cv::NORM_INF) == 0;
    }
};

} // namespace

// Mask entries are kept in the coordinates of the image file, not of the turned canvas. The test
// follows two seeds, one set before a turn and one after it, through a plain reopen and then
// through a package.
TEST_F(EverydayTest, FillsOfATurnedLayerReopenWhereTheyWereUntilAPackageIsSaved) {
    fill({60, 50}); // the pad
    const auto original = maskFile(window->filepath, "layer0");
    ASSERT_EQ(original.size(), 1u);

    turnAll(0); // 90 degrees: 200 x 160 becomes 160 x 200
    EXPECT_EQ(maskFile(window->filepath, "layer0"), original)
        << "the image files did not turn, so neither does their mask file";
    // A fill made on the turned layer: the wire, now upright.
    const cv::Mat turnedWire = window->viewer->img_list[0].image();
    // A clockwise turn of an image 160 high takes (x, y) to (159 - y, x). The wire point (140,
    // 105) therefore lands at (54, 140).
    fill({160 - 1 - 105, 140});
    const cv::Mat canvas = mask0();
    ASSERT_EQ(canvas.size(), cv::Size(160, 200));

    // Reopening the unchanged image files shows both fills where they were.
    reopen();
    cv::Mat back;
    // The files on disk are still 200 x 160, so the canvas kept from the turned view is turned
    // back before it is compared with the reopened one.
    cv::rotate(canvas, back, cv::ROTATE_90_COUNTERCLOCKWISE);
    ASSERT_TRUE(same(mask0(), back));

    // Turned again and saved as a package into the project folder: the
    // folder's mask files follow the package, which reopens as shown.
    turnAll(1);
    // Taken before saving, since opening the package replaces the canvas it is compared with.
    const cv::Mat shown = mask0();
    answers.fileNames.enqueue(dir.filePath("proj.pkg"));
    window->save_pkg();
    // The save used up the first queued name, so the open needs its own.
    answers.fileNames.enqueue(dir.filePath("proj.pkg"));
    window->open_pkg();
    // Loading goes on after open_pkg returns, so the canvas may be read only once it has finished.
    ASSERT_TRUE(waitForLoad());
    EXPECT_TRUE(same(mask0(), shown));
}

TEST_F(EverydayTest, APackageSavedElsewhereCarriesItsFillsAndItems) {
    fill({60, 50});
    tool(window->panel1->rect_btn);
    drag({100, 20}, {150, 60});
    turnAll(1);
    const cv::Mat shown = mask0();
    // Recorded after the turn, so the package has to bring the rectangle back in its turned place.
    const auto items = records();
    QTemporaryDir other;
    answers.fileNames.enqueue(other.filePath("elsewhere.pkg"));
    window->save_pkg();
    // The seed was set at x = 60 before the turn, and it must still read 60 although the canvas
    // has turned since.
    EXPECT_EQ(maskFile(dir.path() + "/", "layer0").front().x, 60)
        << "the image folder still describes its own images";
    answers.fileNames.enqueue(other.filePath("elsewhere.pkg"));
    window->open_pkg();
    ASSERT_TRUE(waitForLoad());
    EXPECT_TRUE(same(mask0(), shown));
    EXPECT_EQ(records(), items);
}

TEST_F(EverydayTest, ALevelledLayerLeavesItsMaskFileAsTheImageOnDisk) {
    fill({60, 50});
    const auto original = maskFile(window->filepath, "layer0");
    tool(window->panel1->rotate_btn);
    // The levelling asks for confirmation in a dialog, and this queued answer accepts it.
    answers.dialogAnswers.enqueue([](QDialog*) { return QDialog::Accepted; });
    // The line drops 15 pixels over 160, about 5.4 degrees, so levelling it is not a whole quarter
    // turn.
    drag({20, 140}, {180, 155});
    // Without a change of size the layer was not levelled, and the checks below would prove
    // nothing.
    ASSERT_NE(window->viewer->img_list[0].size(), cv::Size(200, 160));
    EXPECT_EQ(maskFile(window->filepath, "layer0"), original);
    const cv::Mat before = mask0();
    reopen();
    EXPECT_EQ(mask0().size(), cv::Size(200, 160));
    // Mat::at takes the row first, so (50, 60) is the pad seed at x = 60, y = 50. The point in the
    // next check, x = 10, y = 150, lies outside both pad and wire.
    EXPECT_NE(mask0().at<cv::Vec3b>(50, 60), cv::Vec3b(0, 0, 0));
    EXPECT_EQ(mask0().at<cv::Vec3b>(150, 10), cv::Vec3b(0, 0, 0)) << "the ground is not filled";
    (void)before;
}

TEST_F(EverydayTest, SeedsOutsideTheirImageAreSkippedReportedAndKept) {
    using plyscope::project::FillEntry;
    // The layer is 200 x 160, so 500 is past its edge and -3 before it. A bad seed stands ahead of
    // each good one, so a replay that stopped at the first failure would leave both shapes
    // uncoloured.
    const std::vector<FillEntry> entries = {
        {500, 500, 0, 0, 255, 2, "layer0", "layer0"},  // outside
        {60, 50, 0, 255, 0, 2, "layer0", "layer0"},    // the pad
        {-3, 20, 255, 0, 0, 2, "layer0", "layer0"},    // outside
        {120, 105, 255, 0, 0, 2, "layer0", "layer0"}}; // the wire
    QString error;
    ASSERT_TRUE(
        plyscope::project::save_mask(*testUtility(), window->filepath, "layer0", entries, &error));
    answers.asked.clear();
    reopen();
    EXPECT_EQ(window->viewer->mask_list[0].image().at<cv::Vec3b>(50, 60), cv::Vec3b(0, 255, 0));
    EXPECT_EQ(window->viewer->mask_list[0].image().at<cv::Vec3b>(105, 120), cv::Vec3b(255, 0, 0))
        << "fills after a bad seed still replay";
    // The whole list is compared, order included, so the two skipped seeds must still be in their
    // places.
    EXPECT_EQ(maskFile(window->filepath, "layer0"), entries) << "nothing dropped from the file";
    ASSERT_EQ(warnings().size(), 1);
    // Both skipped seeds of the layer share one warning, and the number in brackets is their
    // count.
    EXPECT_TRUE(warnings()[0].contains("layer0 (2)")) << warnings()[0].toStdString();
}

// The history outlives the change of project, and both projects use the same layer names. A step
// must therefore know which project it belongs to, or undoing A's fills would write into B's
// layer0.
TEST_F(EverydayTest, FillStepsOfAnotherProjectNeverWriteItsFiles) {
    // Project A: a fill, then a cleared fill.
    fill({60, 50});
    fill({120, 105});
    QTest::mouseClick(window->panel5->ClearFill_btn, Qt::LeftButton);
    fill({60, 50});
    tool(window->panel1->rect_btn);
    drag({100, 20}, {150, 60});

    // Project B, same layer names, with a fill of its own.
    QTemporaryDir other;
    QStringList bPaths;
    for (int i = 0; i < 2; ++i) {
        bPaths << other.filePath(QString("layer%1.png").arg(i));
        ASSERT_TRUE(cv::imwrite(bPaths.last().toStdString(), chip(40)));
    }
    // Queued before open_image, which asks about the unsaved work of A before it takes the file
    // list.
    answers.buttons.enqueue(QMessageBox::Discard); // A's rectangle is not saved
    answers.fileLists.enqueue(bPaths);
    window->open_image();
    ASSERT_TRUE(waitForLoad());
    // This point lies on the ground, outside pad and wire, so B's fill differs from those of A.
    fill({150, 20});
    const auto bEntries = maskFile(other.path(), "layer0");
    ASSERT_EQ(bEntries.size(), 1u);
    // A's entries are recorded after its last fill. The undo and redo runs below must leave them
    // exactly so.
    const auto aEntries = maskFile(dir.path(), "layer0");
    const cv::Mat bCanvas = mask0();

    // Undo the whole history: B's own fill goes, A's steps change nothing.
    QUndoStack* stack = window->undo_stack;
    while (stack->canUndo())
        stack->undo();
    EXPECT_TRUE(maskFile(other.path(), "layer0").empty()) << "only B's own fill was undone";
    // countNonZero takes a single channel, so reshape(1) lays the three channels out as one wider
    // row. Zero then means a fully black canvas.
    EXPECT_EQ(cv::countNonZero(mask0().reshape(1)), 0);
    EXPECT_EQ(maskFile(dir.path(), "layer0"), aEntries) << "nor are A's files written";
    while (stack->canRedo())
        stack->redo();
    EXPECT_EQ(maskFile(other.path(), "layer0"), bEntries);
    EXPECT_TRUE(same(mask0(), bCanvas));
    // No step touched layer1, so going through the history must not create a mask file for it.
    EXPECT_FALSE(QFile::exists(other.filePath("layer1.3ml")));
}

// Files that cannot be decoded are copied aside before the program writes its own over them. The
// test keeps the foreign bytes, reopens, works on, and compares the copies again.
TEST_F(EverydayTest, UnreadableSideFilesAreReportedAndTheirBytesKept) {
    // Side files sealed by another installation.
    plyscope::project::ClassUtility foreign(SealedTextSecrets{QString(128, 'f'), 3, 40});
    QString error;
    ASSERT_TRUE(plyscope::project::save_mask(foreign, window->filepath, "layer0",
                                             {{60, 50, 0, 255, 0, 2, "layer0", "layer0"}}, &error));
    ASSERT_TRUE(plyscope::project::save_temp(foreign, window->filepath, {}, &error));
    const QString mask = window->filepath + "layer0.3ml";
    const QString temp = window->filepath + "temp";
    // Read before reopening, as the reference for every later comparison.
    const QByteArray maskBytes = bytesOf(mask), tempBytes = bytesOf(temp);

    answers.asked.clear();
    reopen();
    // Both failures come in a single warning that names each file.
    ASSERT_EQ(warnings().size(), 1);
    EXPECT_TRUE(warnings()[0].contains("layer0.3ml")) << warnings()[0].toStdString();
    EXPECT_TRUE(warnings()[0].contains("temp")) << warnings()[0].toStdString();
    EXPECT_EQ(bytesOf(mask + ".unreadable"), maskBytes);
    EXPECT_EQ(bytesOf(temp + ".unreadable"), tempBytes);

    // Working on writes the files anew; the copies stay as they were.
    fill({60, 50});
    // The fill has already rewritten the mask file. Saving rewrites the temp file, so both
    // originals are now replaced.
    ASSERT_TRUE(window->save_temp());
    EXPECT_NE(bytesOf(mask), maskBytes);
    EXPECT_EQ(bytesOf(mask + ".unreadable"), maskBytes);
    EXPECT_EQ(bytesOf(temp + ".unreadable"), tempBytes);
    // A second failing open keeps a second copy beside the first.
    ASSERT_TRUE(plyscope::project::save_temp(foreign, window->filepath, {}, &error));
    reopen();
    // The name .unreadable is already taken, so the next copy gets a number instead of overwriting
    // the first.
    EXPECT_TRUE(QFile::exists(temp + ".unreadable-2"));
}

TEST_F(EverydayTest, WithoutAPassPhraseImagesStillOpenAndSideFilesAreLeftAlone) {
    fill({60, 50});
    // The mask file is written by a window that has its keys, so there is something to protect
    // when the next window cannot read it.
    const QByteArray maskBytes = bytesOf(window->filepath + "layer0.3ml");
    // Assigning the new window directly would build it before the old one is destroyed. The reset
    // makes sure that the two never exist together.
    window.reset();
    window = std::make_unique<MainWindow>(InstallationSettings{}, nullptr);
    window->show();
    answers.asked.clear();
    reopen();
    EXPECT_EQ(window->viewer->layerCount(), 2);
    for (const auto& a : answers.asked)
        EXPECT_NE(a.title, "Error") << a.text.toStdString();
    fill({120, 105});
    // The new window cannot seal a mask file, so a fill must leave the old bytes alone.
    EXPECT_EQ(bytesOf(dir.filePath("layer0.3ml")), maskBytes);
}

TEST_F(EverydayTest, AFreehandPathStartsAtThePress) {
    auto* path = dynamic_cast<MeasurePathItem*>(drawKind(Kind::Freehand, {70, 80}));
    ASSERT_TRUE(path);
    const QList<QPointF> points = path->get_points();
    // Checked first, because front and back are not allowed on an empty list.
    ASSERT_GE(points.size(), 2);
    EXPECT_EQ(points.front(), QPointF(70, 80));
    EXPECT_EQ(points.back(), QPointF(130, 105));
}

TEST_F(EverydayTest, ANewDiameterCircleLiesLevelAndTakesOneStep) {
    const int steps = window->undo_stack->count();
    auto* circle = dynamic_cast<DiameterCircleItem*>(drawKind(Kind::Diameter, {40, 40}));
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->angle, 0.0);
    EXPECT_EQ(window->undo_stack->count(), steps + 1);
    // The stack counts from 0, so with n steps before drawing the new one has index n.
    EXPECT_EQ(window->undo_stack->text(steps), "Add Item");

    // A press with another tool right on its diameter's end leaves it alone.
    const QPointF end = circle->diameter_points().first;
    tool(window->panel1->line_btn);
    drag(end, end + QPointF(0, 40));
    EXPECT_EQ(circle->angle, 0.0);
    window->undo_stack->undo(); // the line
    // Selected with the select tool, its end turns it, in one step.
    tool(window->panel1->select_btn);
    circle->setSelected(true);
    // The index is compared here, not the count. The undone line stays in the stack until the next
    // step replaces it, so the count can be the same before and after the turn.
    const int before = window->undo_stack->index();
    drag(end, end + QPointF(0, 30));
    EXPECT_NE(circle->angle, 0.0);
    EXPECT_EQ(window->undo_stack->index(), before + 1);
}

TEST_F(EverydayTest, DraggingByACentredLabelIsAMoveStep) {
    window->panel3->Area_CheckBox->setChecked(true);
    // Filled: an unfilled shape is picked only near its outline.
    window->panel3->FillColor_CheckBox->setChecked(true);
    window->panel2->TextPosition_ComboBox->setCurrentIndex(kCenter);
    auto* rect = dynamic_cast<MeasureRectItem*>(drawKind(Kind::Rect, {40, 40}));
    ASSERT_TRUE(rect && rect->label_shown());
    // The press falls on the label, not on bare fill, so the label must pass the drag on to its
    // shape.
    const QPointF on = rect->measure_label->sceneBoundingRect().center();
    const int steps = window->undo_stack->count();
    drag(on, on + QPointF(20, 10));
    ASSERT_EQ(window->undo_stack->count(), steps + 1);
    EXPECT_EQ(window->undo_stack->text(steps), "Move");
    // The geometry lies in the rectangle itself and its position starts at (0, 0), so the position
    // equals the drag.
    EXPECT_EQ(rect->pos(), QPointF(20, 10));
    window->undo_stack->undo();
    EXPECT_EQ(rect->pos(), QPointF(0, 0));
}

// Until four markers are down, a press places a new one even right beside an old one. After that a
// press grabs the marker under it.
TEST_F(EverydayTest, OverlayMarkersArePlacedBesideEachOtherUntilFour) {
    answers.items.enqueue({"layer0", true});
    answers.items.enqueue({"layer1", true});
    tool(window->panel1->superimpose_btn);
    ASSERT_EQ(window->viewer->mode, ImageViewer::MODE_OVERLAY);
    const auto markers = [&] { return window->viewer->overlay.points.size(); };
    click({60, 50});
    // This point is about 2.2 pixels from the first, close enough to be taken for a press on that
    // marker.
    click({62, 51}); // the correction point right beside its reference
    click({150, 120});
    click({151, 122});
    EXPECT_EQ(markers(), 4);
    // All four placed: a press on a marker drags it.
    const auto where = [&] {
        QList<QPointF> at;
        // The positions are copied out as points, so the list kept below does not follow the
        // markers when they move.
        for (OverlayMarker* m : std::as_const(window->viewer->overlay.points))
            at << m->scenePos();
        return at;
    };
    const QList<QPointF> placed = where();
    drag({60, 50}, {80, 60});
    EXPECT_EQ(markers(), 4);
    EXPECT_NE(where(), placed);
}

TEST_F(EverydayTest, ClosingTheMainWindowEndsTheProgram) {
    // By default Qt quits once the last visible window closes. The open summary window would keep
    // the program running unless closing the main window deals with it.
    QTest::mouseClick(window->panel1->Calculation_btn, Qt::LeftButton);
    ASSERT_TRUE(window->summaryui->isVisible());
    bool timedOut = false;
    // The close is put off until the event loop runs, because a quit requested before exec starts
    // has no effect.
    QTimer::singleShot(0, window.get(), [&] { window->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        // If closing does not end the loop, the guard ends it after 5 seconds with code 1, so the
        // test fails instead of hanging.
        timedOut = true;
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
}

TEST_F(EverydayTest, GroupsOfEveryKindComeBackWhole) {
    for (Kind kind : {Kind::Line, Kind::Text, Kind::Rect})
        drawKind(kind, {20.0 + 40 * static_cast<int>(kind), 60});
    tool(window->panel1->select_btn);
    // The scene also holds items without annotation data, and these are not part of the group.
    for (QGraphicsItem* item : window->viewer->scene->items())
        if (annotation_data(item))
            item->setSelected(true);
    answers.texts.enqueue({"Pads", true});
    QTest::mouseClick(window->panel3->GroupImage_btn, Qt::LeftButton);
    for (const ItemInfo& info : records())
        ASSERT_EQ(info.SyncLayer_type.value_or(""), "Pads") << info.name->toStdString();
    // The group is checked before and after the round trip, so a loss in grouping can be told from
    // a loss in storing.
    expectRoundTrips();
    for (const ItemInfo& info : records())
        EXPECT_EQ(info.SyncLayer_type.value_or(""), "Pads") << info.name->toStdString();
}

TEST_F(EverydayTest, DraggingAnyKindIsOneMoveStep) {
    for (Kind kind : {Kind::Rect, Kind::Ellipse, Kind::Line, Kind::Polygon, Kind::ThreePoint,
                      Kind::Diameter, Kind::Freehand, Kind::Text}) {
        SCOPED_TRACE(kindName(kind));
        QGraphicsItem* item = drawKind(kind, {60, 60});
        ASSERT_TRUE(item);
        // A point of the item itself: its middle, or a point near its outline
        // where the middle is not on it (a line, a path, an unfilled shape).
        const auto onItem = [&](QPointF p) {
            // Asks the view which items lie under the point, the same lookup that a press goes
            // through.
            return view()->items(view()->mapFromScene(p)).contains(item);
        };
        QPointF on = item->sceneBoundingRect().center();
        // Starting at 30 percent of the outline, it steps on by 5 percent until the view finds the
        // item there or the path ends.
        for (double t = 0.3; !onItem(on) && t < 1; t += 0.05)
            on = item->mapToScene(item->shape()).pointAtPercent(t);
        const int steps = window->undo_stack->index();
        const QPointF before = item->pos();
        drag(on, on + QPointF(15, 10));
        EXPECT_EQ(item->pos(), before + QPointF(15, 10));
        // The index may grow by more than one, because selecting the item can record a style step
        // before the move. The newest step must be the move.
        ASSERT_GE(window->undo_stack->index(), steps + 1);
        EXPECT_EQ(window->undo_stack->text(window->undo_stack->index() - 1), "Move");
        window->undo_stack->undo();
        EXPECT_EQ(item->pos(), before);
        window->undo_stack->undo(); // the selection's style step, if any
        window->viewer->scene->clearSelection();
        // The history goes before the items do, so no remaining step refers to a discarded item.
        // The next kind then starts on an empty canvas.
        window->undo_stack->clear();
        for (QGraphicsItem* i : window->viewer->scene->items())
            if (annotation_data(i))
                window->manager->discard(i);
    }
}

TEST_F(EverydayTest, AHiddenShapeZoomedAndDeletedLeavesNothingBehindOnTheCanvas) {
    QGraphicsItem* item = drawKind(Kind::Diameter, {50, 50});
    ASSERT_TRUE(item);
    // The drawn circle is the only entry, so row 0 is its row.
    window->treeView->toggle_visibility(window->treeView->model()->index(0, 0));
    ASSERT_FALSE(item->isVisible());
    for (int i = 0; i < 4; ++i)
        wheel(120); // its handle margins shrink on screen while it is hidden
    // Turning with "Delete Measurements" drops it and the history with it.
    window->ui->actionRotate_Image->trigger();
    auto& ui = *window->RotateImageWindow_ui->ui;
    ui.radioButton->click();
    ui.radioButton_4->click();
    answers.buttons.enqueue(QMessageBox::Yes);
    QTest::mouseClick(ui.pushButton, Qt::LeftButton);
    EXPECT_EQ(itemCount(), 0);
    // Zooming back out by the same four steps brings the place of the deleted item into view
    // again.
    for (int i = 0; i < 4; ++i)
        wheel(-120);
    // Painting happens within this call, so anything that still refers to the deleted item is met
    // while the test runs.
    window->grab(); // paints the whole canvas
}

TEST_F(EverydayTest, AnUndoThatMovesTheSelectionKeepsTheStepsAboveIt) {
    QGraphicsItem* thin = drawKind(Kind::Rect, {30, 30});
    window->viewer->scene->clearSelection();
    // The selection is cleared first, otherwise the new width would restyle the thin rectangle as
    // well.
    window->panel2->LineWeight_SpinBox->setValue(9);
    QGraphicsItem* thick = drawKind(Kind::Rect, {150, 150});
    QGraphicsItem* line = drawKind(Kind::Line, {30, 250});
    ASSERT_TRUE(thin && thick && line);
    window->viewer->scene->clearSelection();
    thick->setSelected(true);
    thin->setSelected(true); // two selected: the panel stays at 9
    const int steps = window->undo_stack->index();
    window->undo_stack->undo(); // the line
    // Taking the thick one off leaves the thin one selected alone, and the
    // panel follows it to its own width without cutting off the line's step.
    window->undo_stack->undo();
    // With the thick one gone, the panel changes from 9 to 4. If that change were recorded as a
    // step, the two undone additions above it would be cut off and the redos below would do
    // nothing.
    EXPECT_EQ(window->panel2->LineWeight_SpinBox->value(), 4);
    window->undo_stack->redo();
    window->undo_stack->redo();
    EXPECT_EQ(window->undo_stack->index(), steps);
    EXPECT_TRUE(thick->scene() && line->scene());
}

namespace {

// The file dialogs of the running application; every other question is
// answered by the test.
class RealFileDialogs : public AnsweringDialogs {
public:
    explicit RealFileDialogs(Dialogs& real) : m_real(real) {}
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override {
        return m_real.getSaveFileName(parent, caption, dir, filter);
    }

private:
    // Held by reference, so the wrapped dialogs must outlive this object.
    Dialogs& m_real;
};

// Types `name` into the next file dialog, with `filter` chosen when given,
// and presses Return.
void typeIntoNextFileDialog(const QString& name, const QString& filter = {}) {
    // Called before the save, because the dialog blocks its caller. The timer lives on the heap
    // and fires inside the dialog's own event loop, after this function has returned.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [=] {
        QFileDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                dialog = d;
        if (!dialog)
            return;
        poll->deleteLater();
        // Stopped at once, since the key presses below can run events and would let the timer fire
        // again. deleteLater removes it only after this handler has returned.
        poll->stop();
        // The file type is chosen as a user does, with the keys.
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // Presses Down until the wanted filter shows, at most once per entry so a missing filter
        // cannot loop forever. An empty filter keeps the dialog's first choice.
        for (int i = 0; i < types->count() && !filter.isEmpty() && types->currentText() != filter;
             ++i)
            QTest::keyClick(types, Qt::Key_Down);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    poll->start(10);
}

} // namespace

TEST_F(EverydayTest, ANameTypedWithoutExtensionTakesTheChosenFilters) {
    // The scripted answers are taken out before dialogs() is read, so that the forwarding reaches
    // the program's real dialogs.
    installDialogs(nullptr);
    RealFileDialogs real(dialogs());
    QDir(dir.path()).mkdir("out");
    // The trailing slash is kept, so a name can simply be appended.
    const QString out = dir.filePath("out/");
    struct Case {
        std::function<void(MainWindow&)> save;
        QString filter;
        QString typed;
        QString written;
    };
    // A name without an extension takes that of the chosen filter, or of the default one when none
    // is given. A typed extension wins, so kept.bmp stays a bmp under the PNG filter.
    const Case cases[] = {
        {&MainWindow::save_pkg, {}, "proj", "proj.pkg"},
        {&MainWindow::save_image, {}, "shot", "shot.jpg"},
        {&MainWindow::save_image, "PNG Files (*.png)", "shot", "shot.png"},
        {&MainWindow::save_image, "PNG Files (*.png)", "kept.bmp", "kept.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        typeIntoNextFileDialog(out + c.typed, c.filter);
        c.save(*window);
        EXPECT_TRUE(QFileInfo::exists(out + c.written));
        // The bare name must not appear beside the finished one. Where both are equal, as for
        // kept.bmp, there is nothing to rule out.
        EXPECT_FALSE(c.typed != c.written && QFileInfo::exists(out + c.typed));
    }
    // The reader reports a format only if its handler accepts the data, so this checks the content
    // as well as the name.
    EXPECT_EQ(QImageReader(out + "shot.png").format(), "png");
    // The local dialogs end with this test, so the scripted ones are put back first.
    installDialogs(&answers);
}

TEST_F(EverydayTest, TheExportedPictureShowsNoSelectionMarks) {
    QGraphicsItem* rect = drawKind(Kind::Rect, {30, 30});
    QGraphicsItem* circle = drawKind(Kind::Diameter, {100, 60});
    ASSERT_TRUE(rect && circle);
    rect->setSelected(true);
    circle->setSelected(true);
    const int steps = window->undo_stack->count();
    answers.fileNames.enqueue(dir.filePath("selected.png"));
    window->save_image();
    EXPECT_TRUE(rect->isSelected() && circle->isSelected()) << "the selection comes back";
    EXPECT_EQ(window->undo_stack->count(), steps);
    window->viewer->scene->clearSelection();
    answers.fileNames.enqueue(dir.filePath("plain.png"));
    window->save_image();
    const QImage selected(dir.filePath("selected.png")), plain(dir.filePath("plain.png"));
    // Two images that failed to load would compare equal, so one is proved to be real. PNG loses
    // nothing, so the comparison is exact.
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(selected, plain);
}

TEST_F(EverydayTest, GeoJsonExportWritesTheCanvasMeasurementsAndRefusesAnEmptyCanvas) {
    // Queued to show that the export stops before asking for a name: if it did ask, it would have
    // one to write to.
    answers.fileNames.enqueue(dir.filePath("never.geojson"));
    window->ui->actionGeoJSON->trigger();
    EXPECT_EQ(warnings().value(warnings().size() - 1), i18n::t("NoMeasurementsToExport"));
    EXPECT_FALSE(QFile::exists(dir.filePath("never.geojson")));
    // The unused name must go, or the next export would take it.
    answers.fileNames.clear();

    ASSERT_TRUE(drawKind(Kind::Rect, {30, 30}));
    ASSERT_TRUE(drawKind(Kind::Line, {100, 60}));
    const QString out = dir.filePath("shapes.geojson");
    answers.fileNames.enqueue(out);
    window->ui->actionGeoJSON->trigger();
    EXPECT_EQ(window->statusBar()->currentMessage(),
              i18n::t("SavedGeoJson").arg(2).arg(QDir::toNativeSeparators(out)));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(doc.object().value("type").toString(), "FeatureCollection");
    QStringList geometries;
    for (const QJsonValue& f : doc.object().value("features").toArray())
        geometries << f.toObject().value("geometry").toObject().value("type").toString();
    // Sorted because the order of the features is not what is tested, only that the rectangle
    // becomes a polygon and the line a line string.
    geometries.sort();
    EXPECT_EQ(geometries, QStringList({"LineString", "Polygon"}));
}

TEST_F(EverydayTest, SnapToEdgesMeasuresATrackEdgeToEdgeAndSaysWhenItCannot) {
    // A bright wire 9.5 px wide across a dark layer, edges at y = 75.25 and 84.75.
    cv::Mat layer(160, 200, CV_8UC3, cv::Scalar::all(40));
    // Rows 76 to 83 are fully bright, which makes 8 pixels. Rows 75 and 84 are three quarters
    // covered, 40 + 0.75 * 160 = 160, and add 1.5 to give 9.5.
    layer(cv::Rect(0, 76, 200, 8)).setTo(cv::Scalar::all(200));
    layer.row(75).setTo(cv::Scalar::all(40 + 0.75 * 160));
    layer.row(84).setTo(cv::Scalar::all(40 + 0.75 * 160));
    // The blur is symmetric, so it softens both edges like a real picture without shifting them.
    cv::GaussianBlur(layer, layer, cv::Size(0, 0), 1.0);
    openLayers({layer});
    calibrate(50, "um"); // 0.2 um a pixel
    window->panel3->SnapEdges_CheckBox->setChecked(true);

    // Drawn across the wire, each end a little off its edge.
    const int before = itemCount();
    tool(window->panel1->line_btn);
    // The drawn line runs from y = 72 to 88, over 16 pixels long, so a length near 9.5 can only
    // come from snapping.
    dragVia({{100, 72}, {100, 80}, {101, 88}});
    tool(window->panel1->select_btn);
    ASSERT_EQ(itemCount(), before + 1);
    QGraphicsItem* snapped = nullptr;
    // In ascending order the topmost item comes last, so the loop ends with the newest annotation.
    for (QGraphicsItem* item : window->viewer->scene->items(Qt::AscendingOrder))
        if (annotation_data(item))
            snapped = item;
    auto* line = dynamic_cast<QGraphicsLineItem*>(snapped);
    ASSERT_TRUE(line);
    const QLineF ends(line->mapToScene(line->line().p1()), line->mapToScene(line->line().p2()));
    EXPECT_NEAR(ends.length(), 9.5, 0.1);
    const AnnotationData* data = annotation_data(snapped);
    ASSERT_TRUE(data && data->measure_label);
    const QString label = data->measure_label->toPlainText();
    // 9.5 pixels at 0.2 um each are 1.9 um. A snapped line is labelled as a width with an
    // uncertainty, which must stay below 0.1 um.
    EXPECT_TRUE(label.startsWith("Width: 1.9")) << label.toStdString();
    EXPECT_TRUE(label.contains(QString::fromUtf8(" \u00B1 0.0")) && label.endsWith(" um"))
        << label.toStdString();

    // Moved by hand, it is a plain length again.
    snapped->moveBy(0, 20);
    window->manager->update_measurement_label(snapped);
    EXPECT_TRUE(data->measure_label->toPlainText().startsWith("Length: "));

    // Nothing to snap to: drawn as it was, and said.
    tool(window->panel1->line_btn);
    // This stretch is plain ground with no edge near it.
    dragVia({{20, 20}, {22, 30}, {24, 40}});
    EXPECT_EQ(window->statusBar()->currentMessage(), i18n::t("EdgesNotFound"));
    EXPECT_EQ(itemCount(), before + 2);
}

TEST_F(EverydayTest, SavesSayWhatTheyWroteAndEveryMessageFollowsTheLanguage) {
    const auto said = [&] { return window->statusBar()->currentMessage().toStdString(); };
    // value() gives an empty string when there is no warning yet, where last() would be invalid.
    const auto lastWarning = [&] { return warnings().value(warnings().size() - 1); };
    for (const char* language : {"en", "zh", "cn"}) {
        SCOPED_TRACE(language);
        i18n::set_language(language);
        window->save_temp();
        EXPECT_EQ(said(),
                  i18n::t("SavedTemp").arg(QDir::toNativeSeparators(dir.path())).toStdString());
        answers.fileNames.enqueue(dir.filePath("picture.png"));
        window->save_image();
        EXPECT_EQ(said(), i18n::t("SavedPicture")
                              .arg(QDir::toNativeSeparators(dir.filePath("picture.png")))
                              .toStdString());
        answers.fileNames.enqueue(dir.filePath("project.pkg"));
        window->save_pkg();
        EXPECT_EQ(said(), i18n::t("SavedPkg")
                              .arg(QDir::toNativeSeparators(dir.filePath("project.pkg")))
                              .toStdString());

        // Failures are told in the language chosen.
        answers.fileNames.enqueue(dir.filePath("picture.xyz"));
        window->save_image();
        EXPECT_EQ(lastWarning().toStdString(), i18n::t("PictureType").arg("xyz").toStdString());
        // The folder does not exist, so the package cannot be written.
        answers.fileNames.enqueue(dir.filePath("no such folder/project.pkg"));
        window->save_pkg();
        // Only the beginning is compared, because the reason for the failure follows on the next
        // line.
        EXPECT_TRUE(lastWarning().startsWith(i18n::t("PkgNotSaved") + '\n'));
        if (QString(language) != "en") {
            // The two encodings agree only for plain ASCII text. A difference shows that the
            // message holds other characters, as Chinese text does.
            EXPECT_NE(lastWarning().toLatin1(), lastWarning().toUtf8()) << "not in English";
        }
    }
}
