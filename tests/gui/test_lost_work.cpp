// Ways work was once lost or written wrong, in the real main window on real
// files: opens that fail or replace unsaved work, closing over unsaved work,
// turns that delete measurements, packages saved elsewhere, moves in F2
// mode, and the bytes of the layers a package stores.
#include "ItemOperations.h"

#include "annotation/AnnotationTree.h"
#include "annotation/MaskItem.h"
#include "app/ClassKeyboard.h"
#include "layers/core/LayerLevels.h"
#include "layers/core/LayerMemory.h"
#include "project/core/PackFiles.h"
#include "project/core/ProjectLoaderWorker.h"
#include "rotation/RotateImageWindow.h"
#include "summary/SummaryWindow.h"
#include "ui_RotateImage_ui.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>
#include <opencv2/imgcodecs.hpp>

namespace {

namespace pj = plyscope::project;

// A missing file and an empty one both give an empty array, so a comparison of two reads proves
// something only when one side is known to hold bytes.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates an existing file. An empty array succeeds as 0 == 0 and leaves a zero-byte
// file behind, which the "empty .png" case relies on.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Everything a user would call the open project.
struct Snapshot {
    std::vector<ItemInfo> records;
    int treeRows = 0;
    std::vector<cv::Mat> masks;
    std::vector<cv::Mat> layers;
    // One list of fill seeds for each MaskItem in the scene, in stacking order.
    std::vector<std::vector<MaskItem::FillEntry>> seeds;
    QString filepath;
    double calibration = 0;
    QString unit;
    int undoIndex = 0;
    int undoCount = 0;
    QStringList layerNames;
};

class LostWorkTest : public ItemOperationsFixture {
protected:
    // Gives each test the same unsaved project: three measurements and one flood fill, with the
    // select tool active again. The fill is not counted by itemCount(), so the count is 3, the
    // number the deletion question is later expected to name. Dialogs recorded while drawing are
    // cleared, so that questions() counts from zero.
    void SetUp() override {
        ItemOperationsFixture::SetUp();
        drawKind(Kind::Rect);
        drawKind(Kind::Line, {30, 110});
        drawKind(Kind::Text, {150, 30});
        tool(window->panel1->fill_btn);
        click({150, 120});
        tool(window->panel1->select_btn);
        ASSERT_FALSE(window->viewer->mask_list[0].empty());
        ASSERT_EQ(itemCount(), 3);
        answers.asked.clear();
    }

    Snapshot snapshot() {
        Snapshot s;
        s.records = records();
        s.treeRows = window->treeView->model()->rowCount();
        for (const plyscope::TurnedImage& m : window->viewer->mask_list)
            s.masks.push_back(m.image().clone());
        for (const plyscope::TurnedImage& m : window->viewer->img_list)
            s.layers.push_back(m.image().clone());
        for (QGraphicsItem* item : window->viewer->scene->items(Qt::AscendingOrder))
            if (auto* mask = dynamic_cast<MaskItem*>(item))
                s.seeds.push_back(mask->mask_list);
        s.filepath = window->filepath;
        s.calibration = window->manager->PixelCalibration;
        s.unit = window->manager->unit;
        s.undoIndex = window->undo_stack->index();
        s.undoCount = window->undo_stack->count();
        for (int i = 0; i < window->selectimg_ComboBox->count(); ++i)
            s.layerNames << window->selectimg_ComboBox->itemText(i);
        return s;
    }

    // True when both lists have the same length and each pair has the same size and pixels. The
    // size is compared first because cv::norm needs equal sizes, and empty images skip the norm.
    // NORM_INF is the largest single difference, so 0 means that no channel of a pixel differs.
    static bool sameImages(const std::vector<cv::Mat>& a, const std::vector<cv::Mat>& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].size() != b[i].size() ||
                (!a[i].empty() && cv::norm(a[i], b[i], cv::NORM_INF) != 0))
                return false;
        return true;
    }

    // Takes a fresh snapshot and compares field by field. These are EXPECT checks, so one failing
    // open reports everything it disturbed and not just the first difference.
    void expectUnchanged(const Snapshot& before) {
        const Snapshot now = snapshot();
        EXPECT_EQ(now.records, before.records);
        EXPECT_EQ(now.treeRows, before.treeRows);
        EXPECT_TRUE(sameImages(now.masks, before.masks)) << "fills";
        EXPECT_TRUE(sameImages(now.layers, before.layers)) << "layers";
        EXPECT_EQ(now.seeds, before.seeds);
        EXPECT_EQ(now.filepath, before.filepath);
        EXPECT_EQ(now.calibration, before.calibration);
        EXPECT_EQ(now.unit, before.unit);
        EXPECT_EQ(now.undoIndex, before.undoIndex);
        EXPECT_EQ(now.undoCount, before.undoCount);
        EXPECT_EQ(now.layerNames, before.layerNames);
    }

    // Counts just the entries of kind "question". Warnings, errors and file choices land in the
    // same list and must not be mistaken for a request to confirm.
    int questions() const {
        return static_cast<int>(std::count_if(answers.asked.begin(), answers.asked.end(),
                                              [](const auto& a) { return a.kind == "question"; }));
    }
    // Searches from the newest entry back and returns nullptr when nothing was asked. Callers
    // assert questions() == 1 before they dereference it. The pointer goes into answers.asked, so
    // it is not to be kept across a clear or another dialog.
    const AnsweringDialogs::Asked* lastQuestion() const {
        for (auto it = answers.asked.crbegin(); it != answers.asked.crend(); ++it)
            if (it->kind == "question")
                return &*it;
        return nullptr;
    }

    // Setting > Rotate Image with the given choices, then "Fixed".
    void turn(QAbstractButton* scope, QAbstractButton* handling, int angleIndex = 0) {
        window->ui->actionRotate_Image->trigger();
        auto& ui = *window->RotateImageWindow_ui->ui;
        // The scope goes first because choosing it can change the handling:
        // TheCurrentImageScopeKeepsTheItems expects such a click to move the choice to
        // radioButton_5. Clicked the other way round, the requested handling could be lost.
        scope->click();
        handling->click();
        // The index picks the angle: 0 is 90 degrees clockwise, 1 is 180 degrees and 2 is 90
        // degrees counterclockwise, the order of the codes table in the filled layer test.
        ui.comboBox->setCurrentIndex(angleIndex);
        QTest::mouseClick(ui.pushButton, Qt::LeftButton);
    }
    // Also used to build the arguments of turn(), before that triggers the menu action, so the
    // rotate window has to exist without having been opened.
    Ui::RotateImageForm& rot() { return *window->RotateImageWindow_ui->ui; }

    // A second project in its own folder: two JPEG layers.
    QStringList otherPictures() {
        QDir(dir.path()).mkpath("other");
        QStringList out;
        for (int i = 0; i < 2; ++i) {
            out << dir.filePath(QString("other/pic%1.jpg").arg(i));
            // EXPECT and not ASSERT, since a fatal assertion returns void and cannot stand in a
            // function that returns a value.
            EXPECT_TRUE(cv::imwrite(out.last().toStdString(), texture(120, 90, 7 + i)));
        }
        return out;
    }
};

} // namespace

// A file that cannot be opened leaves the open project exactly as it was:
// items, tree, fills, calibration, history and project folder.
TEST_F(LostWorkTest, AFailedOpenChangesNothing) {
    QDir(dir.path()).mkpath("bad");
    const QString jpeg = dir.filePath("bad/whole.jpg");
    ASSERT_TRUE(cv::imwrite(jpeg.toStdString(), texture(120, 90, 3)));
    const QByteArray jpegBytes = bytesOf(jpeg);
    const QString pkg = dir.filePath("bad/whole.pkg");
    ASSERT_TRUE(pj::save_pkg(pkg, {{"a.png", texture(60, 40, 4)}, {"b.png", texture(60, 40, 5)}}, 1,
                             "", nullptr));
    const QByteArray pkgBytes = bytesOf(pkg);

    struct Case {
        const char* name;
        bool package;
        QString file;
        QByteArray bytes; // empty: no file at all
    };
    QByteArray badImage = pkgBytes;
    badImage.replace(badImage.indexOf("\x89PNG"), 8, "garbage!");
    // Cut inside its data but closed with an end marker: only decoding the
    // rows finds it, part way down.
    const qsizetype sos = jpegBytes.indexOf("\xFF\xDA");
    const QByteArray cutInside =
        jpegBytes.left(sos + (jpegBytes.size() - sos) / 2) + QByteArray("\xFF\xD9", 2);
    const Case cases[] = {
        {"truncated JPEG", false, "bad/cut.jpg", jpegBytes.left(jpegBytes.size() / 2)},
        {"JPEG cut inside its data", false, "bad/cut_inside.jpg", cutInside},
        {"text named .jpg", false, "bad/notes.jpg", "measure the pads twice\n"},
        {"empty .png", false, "bad/empty.png", QByteArray("")},
        {"missing picture", false, "bad/gone.jpg", {}},
        {"text named .pkg", true, "bad/notes.pkg", "not a package\n"},
        {"truncated package", true, "bad/cut.pkg", pkgBytes.left(pkgBytes.size() - 100)},
        {"package with a broken image", true, "bad/broken.pkg", badImage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.file);
        if (!c.bytes.isNull()) {
            ASSERT_TRUE(writeBytes(path, c.bytes));
        }
        const Snapshot before = snapshot();
        answers.asked.clear();
        answers.buttons.enqueue(QMessageBox::Discard); // the unsaved work may go
        if (c.package) {
            answers.fileNames.enqueue(path);
            window->open_pkg();
        } else {
            answers.fileLists.enqueue({jpeg, path});
            window->open_image();
        }
        ASSERT_TRUE(waitForLoad());
        answers.buttons.clear();
        ASSERT_FALSE(answers.asked.isEmpty());
        EXPECT_EQ(answers.asked.last().title, "Error") << answers.asked.last().text.toStdString();
        EXPECT_FALSE(answers.asked.last().text.isEmpty());
        expectUnchanged(before);
        EXPECT_TRUE(window->has_unsaved_work());
    }
}

// Closing the window or opening another project over unsaved work asks
// Save (PKG) / Discard / Cancel; Cancel leaves everything as it was.
TEST_F(LostWorkTest, UnsavedWorkIsSavedDiscardedOrKeptBeforeItCouldGo) {
    enum Action { Close, OpenPictures, OpenPackage };
    // The pictures and the package lie in folders of their own, "other" and "pkgs", so that a
    // change of window->filepath shows that the other project was really opened.
    const QStringList pictures = otherPictures();
    QDir(dir.path()).mkpath("pkgs");
    const QString otherPkg = dir.filePath("pkgs/other.pkg");
    ASSERT_TRUE(pj::save_pkg(otherPkg, {{"p.png", texture(80, 60, 9)}}, 1, "", nullptr));
    struct Case {
        Action action;
        QMessageBox::StandardButton answer;
        bool saveDialogCancelled = false;
    };
    // The order matters. The first five cases end in a refusal and share the project from SetUp.
    // Then Close with Save writes saved0.pkg, OpenPictures with Save writes saved1.pkg and moves
    // on to the pictures, and the last case discards work drawn on those pictures.
    const Case cases[] = {
        {Close, QMessageBox::Cancel},        {Close, QMessageBox::Save, true},
        {OpenPictures, QMessageBox::Cancel}, {OpenPictures, QMessageBox::Save, true},
        {OpenPackage, QMessageBox::Cancel},  {Close, QMessageBox::Save},
        {OpenPictures, QMessageBox::Save},   {OpenPackage, QMessageBox::Discard},
    };
    // The summary window open too: closing still asks first.
    QTest::mouseClick(window->panel1->Calculation_btn, Qt::LeftButton);
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " " << c.answer);
        // Once a case has saved or replaced the project nothing is unsaved, and the next one would
        // have no question to provoke, so a rectangle is drawn to make the work unsaved again.
        if (!window->has_unsaved_work()) {
            // Work on the project opened by the case before (calibrated, as
            // drawing needs).
            window->manager->unit = "um";
            drawKind(Kind::Rect, {20, 20});
        }
        ASSERT_TRUE(window->has_unsaved_work());
        const Snapshot before = snapshot();
        answers.asked.clear();
        answers.buttons.enqueue(c.answer);
        const QString pkg = dir.filePath(QString("saved%1.pkg").arg(saved));
        // An empty name stands for a file dialog the user cancelled. The counter in the package
        // name rises after a real save, so a cancelled one uses up no number.
        if (c.answer == QMessageBox::Save)
            answers.fileNames.enqueue(c.saveDialogCancelled ? QString() : pkg);
        bool closed = false;
        switch (c.action) {
        case Close:
            closed = window->close();
            break;
        case OpenPictures:
            answers.fileLists.enqueue(pictures);
            window->open_image();
            break;
        case OpenPackage:
            answers.fileNames.enqueue(otherPkg);
            window->open_pkg();
            break;
        }
        ASSERT_TRUE(waitForLoad());
        // Fatal, because the next checks dereference lastQuestion(). Exactly one question also
        // means that the save path does not ask a second time.
        ASSERT_EQ(questions(), 1);
        EXPECT_EQ(lastQuestion()->title, "Unsaved work");
        EXPECT_EQ(lastQuestion()->offered,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // Save counts as consent only when a file was chosen as well. Cancelling the file dialog
        // has to act like Cancel in the question, or the work would be lost without having been
        // written.
        const bool goesOn = c.answer == QMessageBox::Discard ||
                            (c.answer == QMessageBox::Save && !c.saveDialogCancelled);
        if (!goesOn) {
            expectUnchanged(before);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(window->summaryui->isVisible());
            continue;
        }
        if (c.answer == QMessageBox::Save) {
            ++saved;
            ASSERT_TRUE(QFileInfo::exists(pkg));
            // The package must list the layers of the project being left, not those of the project
            // being opened.
            EXPECT_EQ(pj::scan_pack_names(pkg), before.layerNames);
            // The package's own measurement file holds what was unsaved.
            const auto kept =
                pj::read_measurement_file(*testUtility(), QFileInfo(pkg).path() + "/", {});
            EXPECT_EQ(kept.records.size(), before.records.size());
        }
        if (c.action == Close) {
            EXPECT_TRUE(closed);
            // close() only hides the window as far as this test needs: the same object is shown
            // again, because the remaining cases go on with it.
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        } else {
            EXPECT_NE(window->filepath, before.filepath) << "the other project is open";
            EXPECT_FALSE(window->has_unsaved_work());
        }
    }
    // Saved work asks nothing.
    answers.asked.clear();
    answers.fileNames.enqueue(dir.filePath("clean.pkg"));
    ASSERT_TRUE(window->save_pkg());
    EXPECT_TRUE(window->close());
    EXPECT_EQ(questions(), 0);
}

// Every action that can delete measurements asks first, naming how many,
// with Cancel as the default; Cancel deletes (and turns) nothing.
TEST_F(LostWorkTest, DeletingMeasurementsAsksFirst) {
    enum Action { TurnCurrent, TurnAll, CleanAll };
    // For each action Cancel comes before Yes. Cancel keeps the three items, which the Yes round
    // then deletes, and the loop below draws new ones for the next action.
    for (Action action : {TurnCurrent, TurnAll, CleanAll}) {
        for (QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Yes}) {
            SCOPED_TRACE(testing::Message() << action << " " << answer);
            // Starts at however many items are left. After a deletion the count runs 0, 1, 2 and
            // the ellipses are placed at x = 20, 30 and 40; after a Cancel there are still three
            // and nothing is drawn.
            while (itemCount() < 3)
                drawKind(Kind::Ellipse, {20.0 + 10 * itemCount(), 20});
            const Snapshot before = snapshot();
            answers.asked.clear();
            answers.buttons.enqueue(answer);
            switch (action) {
            case TurnCurrent:
                // radioButton_2 is the current image scope, radioButton_4 the handling that
                // removes the items. The all layers case below differs just in its scope button.
                turn(rot().radioButton_2, rot().radioButton_4);
                break;
            case TurnAll:
                turn(rot().radioButton, rot().radioButton_4);
                break;
            case CleanAll:
                QTest::mouseClick(window->panel1->cleanAll_btn, Qt::LeftButton);
                break;
            }
            ASSERT_EQ(questions(), 1);
            EXPECT_TRUE(lastQuestion()->text.contains("3 measurements"))
                << lastQuestion()->text.toStdString();
            // Cancel as the default means that a stray Enter deletes nothing.
            EXPECT_EQ(lastQuestion()->defaultButton, QMessageBox::Cancel);
            if (answer == QMessageBox::Cancel) {
                expectUnchanged(before);
            } else {
                // The scene and the tree are checked apart, since an item gone from one could
                // still be listed in the other.
                EXPECT_EQ(itemCount(), 0);
                EXPECT_EQ(window->treeView->model()->rowCount(), 0);
            }
        }
    }
    // Nothing to delete, nothing to ask.
    answers.asked.clear();
    turn(rot().radioButton, rot().radioButton_4);
    QTest::mouseClick(window->panel1->cleanAll_btn, Qt::LeftButton);
    EXPECT_EQ(questions(), 0);
}

// "Current Image" cannot turn the items: it keeps them rather than choose
// to delete them.
TEST_F(LostWorkTest, TheCurrentImageScopeKeepsTheItems) {
    const auto before = records();
    // Picks the handling that turns the items first, so that the change of scope has something to
    // move away from.
    rot().radioButton_3->click();
    // The scope button is passed twice. The second click lands on a button already checked, so the
    // handling is left to whatever the scope click chose.
    turn(rot().radioButton_2, rot().radioButton_2); // the scope alone
    EXPECT_TRUE(rot().radioButton_5->isChecked());
    EXPECT_EQ(questions(), 0);
    EXPECT_EQ(records(), before);
}

// A package saved into another folder leaves the image folder's side files
// byte for byte, also after a turn that deleted the measurements; its own
// folder gets the side files of what it holds, and the project goes on there.
TEST_F(LostWorkTest, APackageSavedElsewhereLeavesTheImageFolderAlone) {
    ASSERT_TRUE(window->save_temp());
    const QString imageFolder = window->filepath;
    const QByteArray savedItems = bytesOf(imageFolder + "temp");
    answers.buttons.enqueue(QMessageBox::Yes);
    turn(rot().radioButton, rot().radioButton_4);
    ASSERT_EQ(itemCount(), 0);
    const QStringList sideFiles = {imageFolder + "temp", imageFolder + "layer0.3ml"};
    QList<QByteArray> held;
    for (const QString& f : sideFiles) {
        held << bytesOf(f);
        ASSERT_FALSE(held.last().isEmpty()) << f.toStdString();
    }
    EXPECT_EQ(held[0], savedItems) << "the turn writes no measurement file";
    const cv::Mat shownFill = window->viewer->mask_list[0].image().clone();

    QTemporaryDir elsewhere;
    answers.fileNames.enqueue(elsewhere.filePath("turned.pkg"));
    ASSERT_TRUE(window->save_pkg());
    for (qsizetype i = 0; i < sideFiles.size(); ++i)
        EXPECT_EQ(bytesOf(sideFiles[i]), held[i]) << sideFiles[i].toStdString();
    EXPECT_EQ(window->filepath, elsewhere.path() + "/");
    EXPECT_TRUE(pj::read_measurement_file(*testUtility(), window->filepath, {}).records.empty());

    // A later save goes with the package too.
    ASSERT_TRUE(window->save_temp());
    for (qsizetype i = 0; i < sideFiles.size(); ++i)
        EXPECT_EQ(bytesOf(sideFiles[i]), held[i]) << sideFiles[i].toStdString();

    answers.fileNames.enqueue(elsewhere.filePath("turned.pkg"));
    window->open_pkg();
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(cv::norm(window->viewer->mask_list[0].image(), shownFill, cv::NORM_INF), 0);
    reopen(); // the image files still come back with their own work
    EXPECT_EQ(itemCount(), 3);
}

// Dragging a shape is one undoable step in every mode, F2 mode too.
TEST_F(LostWorkTest, MovesInF2ModeAreUndoSteps) {
    QGraphicsItem* rect = nullptr;
    // SetUp drew a single rectangle, so the loop can run on without a break and still end with
    // that one.
    for (QGraphicsItem* item : window->viewer->scene->items())
        if (dynamic_cast<MeasureRectItem*>(item))
            rect = item;
    ASSERT_TRUE(rect);
    QTest::keyClick(window.get(), Qt::Key_F2);
    ASSERT_TRUE(window->keyboard->f2);
    // index() is the number of commands applied, which makes it also the position the next pushed
    // command will take.
    const int steps = window->undo_stack->index();
    const QPointF before = rect->pos();
    // An unfilled rectangle is taken by its outline.
    const QRectF bounds = rect->sceneBoundingRect();
    // One unit inside the left edge and halfway down, so the press lands on the side and stays
    // away from the corners.
    const QPointF on(bounds.left() + 1, bounds.center().y());
    drag(on, on + QPointF(12, 8));
    ASSERT_EQ(rect->pos(), before + QPointF(12, 8));
    ASSERT_EQ(window->undo_stack->index(), steps + 1);
    // The text at position steps belongs to the command just pushed. With 4 commands applied
    // before the drag, the move would be number 4, counting from 0.
    EXPECT_EQ(window->undo_stack->text(steps), "Move");
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rect->pos(), before);
    EXPECT_EQ(window->undo_stack->index(), steps);
    // A click without a move is no step.
    click(on);
    EXPECT_EQ(window->undo_stack->index(), steps);
}

// A package stores unchanged layers as the very bytes they were opened
// from, and changed (turned) JPEG layers without another lossy pass.
TEST_F(LostWorkTest, APackageKeepsTheBytesOfUnchangedLayers) {
    const QStringList pictures = otherPictures();
    answers.buttons.enqueue(QMessageBox::Discard);
    answers.fileLists.enqueue(pictures);
    window->open_image();
    ASSERT_TRUE(waitForLoad());
    ASSERT_EQ(window->filepath, dir.filePath("other") + "/");
    const auto storedBytes = [](const QString& pkg) {
        const pj::PackContents pack = pj::read_pack(pkg);
        QList<QByteArray> out;
        for (const pj::PackedLayer& layer : pack.layers)
            out << pj::layer_bytes(pack, layer);
        return out;
    };
    answers.fileNames.enqueue(dir.filePath("first.pkg"));
    ASSERT_TRUE(window->save_pkg());
    const QList<QByteArray> first = storedBytes(dir.filePath("first.pkg"));
    ASSERT_EQ(first.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(first[i], bytesOf(pictures[i])) << i;

    // Reopened from the package and saved again: still the same bytes.
    answers.fileNames.enqueue(dir.filePath("first.pkg"));
    window->open_pkg();
    ASSERT_TRUE(waitForLoad());
    answers.fileNames.enqueue(dir.filePath("second.pkg"));
    ASSERT_TRUE(window->save_pkg());
    EXPECT_EQ(storedBytes(dir.filePath("second.pkg")), first);

    // A turned layer is stored losslessly: it reopens with exactly the
    // pixels shown; the other layer keeps its bytes.
    turn(rot().radioButton_2, rot().radioButton_5, 2);
    const cv::Mat shown = window->viewer->img_list[0].image().clone();
    answers.fileNames.enqueue(dir.filePath("third.pkg"));
    ASSERT_TRUE(window->save_pkg());
    const pj::PackContents third = pj::read_pack(dir.filePath("third.pkg"));
    EXPECT_EQ(third.layers[0].fileName, "pic0.png");
    EXPECT_EQ(pj::layer_bytes(third, third.layers[1]), first[1]);
    answers.fileNames.enqueue(dir.filePath("third.pkg"));
    window->open_pkg();
    ASSERT_TRUE(waitForLoad());
    ASSERT_EQ(window->viewer->img_list[0].size(), shown.size());
    EXPECT_EQ(cv::norm(window->viewer->img_list[0].image(), shown, cv::NORM_INF), 0);
    EXPECT_EQ(window->selectimg_ComboBox->itemText(0), "pic0");
}

namespace {

// A layer turned with its fill, small or large (file-backed in cache files
// and drawn from reduced levels), for every scope and angle.
struct FilledTurn {
    // filledTurnName uses these values as indexes into its own table of names, so the two have to
    // keep the same order.
    enum Size { Small, WideInHeap, WideInCacheFiles, DieInHeap } size;
    int scope; // RotateImageWindow::ALL_LAYERS or CURRENT_LAYER
    int angleIndex;
};

// Hands layers made in memory straight to the window, so that size and kind of storage can be
// chosen per case without writing large image files first.
class FilledLayerTurnTest : public LayersTest, public ::testing::WithParamInterface<FilledTurn> {
protected:
    // A die-like layer: dark ground, a long wire across it.
    static cv::Mat dieLayer(cv::Size size, bool fileBacked, int shade) {
        cv::Mat img;
        // The allocator has to be set before create(), which is the call that takes the memory.
        // Set afterwards it would leave the pixels on the heap.
        if (fileBacked)
            img.allocator = plyscope::companion_allocator();
        img.create(size, CV_8UC3);
        // The shade goes into the red channel, the third in OpenCV's BGR order, and tells the
        // three layers apart.
        img.setTo(cv::Scalar(30, 30, 30 + shade));
        // The wire covers rows 144 to 207. Both ends are multiples of 16 (9 * 16 and 13 * 16), so
        // at a sixteenth of the size it fills four whole rows of blocks and its colour is not
        // mixed with the ground.
        img(cv::Rect(60, 144, size.width - 120, 64)).setTo(cv::Scalar(60, 160, 220));
        return img;
    }

    // Takes the layers over as a finished load would.
    void takeOver(const std::vector<cv::Mat>& images) {
        // The lists of the result run in parallel, one entry per layer, so each pass adds to all
        // of them. Masks and fill entries start empty. The names become metal, via1 and via2,
        // which the test needs again to read the mask file.
        pj::ProjectLoadResult result;
        result.filepath = dir.path() + "/";
        for (size_t i = 0; i < images.size(); ++i) {
            const QString name = i == 0 ? QString("metal") : QString("via%1").arg(i);
            result.files_name << name;
            result.file_list << dir.filePath(name + ".png");
            result.img_list.push_back(images[i]);
            result.imgBlur_list.push_back(plyscope::prepare_layer(images[i]));
            result.mask_list.emplace_back();
            result.fill_entries.emplace_back();
            result.sources.emplace_back();
        }
        window->project_loaded(result);
    }

    // The colour the fill item draws at scene point `at`, at `scale`.
    static QColor drawn(MaskItem* mask, QPointF at, double scale) {
        // Paints the item alone, without the view, onto a transparent 64 by 64 image. The
        // translation puts `at` on pixel (32, 32): scale * (x - at.x + 32 / scale) is 32 for x =
        // at.x. The exposed rectangle covers the same area, 64 units wide at scale 1 and 1024 at
        // 1/16.
        QImage out(64, 64, QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        QPainter p(&out);
        p.scale(scale, scale);
        p.translate(-at.x() + 32 / scale, -at.y() + 32 / scale);
        QStyleOptionGraphicsItem option;
        option.exposedRect =
            QRectF(at.x() - 32 / scale, at.y() - 32 / scale, 64 / scale, 64 / scale);
        mask->paint(&p, &option);
        p.end();
        return out.pixelColor(32, 32);
    }

    // Matches the layer name kept in the item, since each layer may have its own fill in the
    // scene. Returns nullptr when there is none.
    MaskItem* fillOf(const QString& layer) {
        for (QGraphicsItem* item : window->viewer->scene->items())
            if (auto* m = dynamic_cast<MaskItem*>(item); m && m->layout_name == layer)
                return m;
        return nullptr;
    }
};

} // namespace

TEST_P(FilledLayerTurnTest, TheFillTurnsWithItsLayerAndReplaysFromItsFile) {
    const FilledTurn c = GetParam();
    // A die layer as users have them: turned and levelled in many bands.
    const cv::Size size = c.size == FilledTurn::Small       ? cv::Size(400, 300)
                          : c.size == FilledTurn::DieInHeap ? cv::Size(8600, 6500)
                                                            : cv::Size(4400, 1100);
    const bool cached = c.size == FilledTurn::WideInCacheFiles;
    const std::vector<cv::Mat> images = {dieLayer(size, cached, 0), dieLayer(size, cached, 20),
                                         dieLayer(size, cached, 40)};
    ASSERT_EQ(plyscope::is_file_backed(images[0]), cached);
    takeOver(images);
    const cv::Mat blurred = window->viewer->imgBlur_list[0].image().clone();
    tool(window->panel1->fill_btn);
    click({200, 176});
    tool(window->panel1->select_btn);
    const cv::Mat filled = window->viewer->mask_list[0].image().clone();
    ASSERT_GT(cv::countNonZero(filled.reshape(1)), 3 * (size.width - 200));
    const cv::Vec3b colour = filled.at<cv::Vec3b>(176, 200);

    // All layers turn from another layer shown; the filled one is shown again.
    const bool all = c.scope == RotateImageWindow::ALL_LAYERS;
    if (all)
        window->selectimg_ComboBox->setCurrentIndex(2);
    window->ui->actionRotate_Image->trigger();
    auto& ui = *window->RotateImageWindow_ui->ui;
    (all ? ui.radioButton : ui.radioButton_2)->click();
    (c.scope == RotateImageWindow::ALL_LAYERS ? ui.radioButton_3 : ui.radioButton_5)->click();
    ui.comboBox->setCurrentIndex(c.angleIndex);
    QTest::mouseClick(ui.pushButton, Qt::LeftButton);
    window->selectimg_ComboBox->setCurrentIndex(0);

    static const int codes[] = {cv::ROTATE_90_CLOCKWISE, cv::ROTATE_180,
                                cv::ROTATE_90_COUNTERCLOCKWISE};
    cv::Mat expected;
    cv::rotate(filled, expected, codes[c.angleIndex]);
    const cv::Mat& now = window->viewer->mask_list[0].image();
    ASSERT_EQ(now.size(), expected.size());
    EXPECT_EQ(cv::norm(now, expected, cv::NORM_INF), 0) << "the layer's fill turned";

    MaskItem* mask = fillOf("metal");
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->scene(), window->viewer->scene);
    EXPECT_TRUE(mask->isVisible());
    EXPECT_EQ(mask->accumulated_mask.data, window->viewer->mask_list[0].stored().data)
        << "the fill item and the layer set share the mask";
    // Where the wire went, the fill shows, whole and zoomed out.
    cv::Mat marker = cv::Mat::zeros(filled.size(), CV_8UC1);
    marker.at<uchar>(176, size.width / 2) = 255; // whole blocks of the wire at 1/16
    cv::Mat turnedMarker;
    cv::rotate(marker, turnedMarker, codes[c.angleIndex]);
    cv::Point at;
    cv::minMaxLoc(turnedMarker, nullptr, nullptr, nullptr, &at);
    // On the canvas itself, where the wire went, whole and zoomed out.
    for (double zoom : {1.0, 1.0 / 8}) {
        view()->setTransform(QTransform::fromScale(zoom, zoom));
        view()->centerOn(QPointF(at.x + 0.5, at.y + 0.5));
        const QImage canvas = view()->viewport()->grab().toImage();
        EXPECT_EQ(canvas.pixelColor(view()->mapFromScene(QPointF(at.x + 0.5, at.y + 0.5))),
                  QColor(colour[2], colour[1], colour[0]))
            << "on the canvas at " << zoom;
    }
    for (double scale : {1.0, 1.0 / 16}) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(drawn(mask, QPointF(at.x + 0.5, at.y + 0.5), scale),
                  QColor(colour[2], colour[1], colour[0]));
    }

    // The mask file still describes the image file, which did not turn: its
    // seeds replayed there give the fill as it was.
    const auto saved = pj::read_mask_file(*testUtility(), window->filepath, "metal",
                                          {"metal", "via1", "via2"}, {});
    ASSERT_EQ(saved.entries.size(), 1u)
        << saved.error.toStdString() << " " << window->filepath.toStdString() << " "
        << QDir(window->filepath).entryList().join(",").toStdString();
    MaskItem replay(blurred);
    for (const MaskItem::FillEntry& e : saved.entries) {
        replay.threshold = e.threshold;
        ASSERT_TRUE(
            replay.add_mask_at(e.x, e.y, cv::Vec3b(uchar(e.blue), uchar(e.green), uchar(e.red))));
    }
    EXPECT_EQ(cv::norm(replay.accumulated_mask, filled, cv::NORM_INF), 0);
}

// Three sizes by two scopes by three angles give 18 cases, and the 8600 by 6500 die adds one more,
// run once for its size. The scope is written as a number, where 1 stands for all layers.
const FilledTurn kFilledTurns[] = {{FilledTurn::Small, 1, 0},
                                   {FilledTurn::Small, 1, 1},
                                   {FilledTurn::Small, 1, 2},
                                   {FilledTurn::Small, 2, 0},
                                   {FilledTurn::Small, 2, 1},
                                   {FilledTurn::Small, 2, 2},
                                   {FilledTurn::WideInHeap, 1, 0},
                                   {FilledTurn::WideInHeap, 1, 1},
                                   {FilledTurn::WideInHeap, 1, 2},
                                   {FilledTurn::WideInHeap, 2, 0},
                                   {FilledTurn::WideInHeap, 2, 1},
                                   {FilledTurn::WideInHeap, 2, 2},
                                   {FilledTurn::WideInCacheFiles, 1, 0},
                                   {FilledTurn::WideInCacheFiles, 1, 1},
                                   {FilledTurn::WideInCacheFiles, 1, 2},
                                   {FilledTurn::WideInCacheFiles, 2, 0},
                                   {FilledTurn::WideInCacheFiles, 2, 1},
                                   {FilledTurn::WideInCacheFiles, 2, 2},
                                   {FilledTurn::DieInHeap, 1, 0}};

// Test names may hold just letters and digits, so the negative angle is spelled out. {WideInHeap,
// 2, 2} becomes "WideInHeapCurrentLayerminus90".
std::string filledTurnName(const ::testing::TestParamInfo<FilledTurn>& info) {
    static const char* angles[] = {"90", "180", "minus90"};
    static const char* sizes[] = {"Small", "WideInHeap", "WideInCacheFiles", "DieInHeap"};
    return std::string(sizes[info.param.size]) +
           (info.param.scope == 1 ? "AllLayers" : "CurrentLayer") + angles[info.param.angleIndex];
}

INSTANTIATE_TEST_SUITE_P(EverySizeScopeAndAngle, FilledLayerTurnTest,
                         ::testing::ValuesIn(kFilledTurns), filledTurnName);
