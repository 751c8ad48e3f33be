// Every kind of annotation item crossed with every operation that touches
// all items, in the real main window on real files: no crash, the records
// survive a save and reopen unchanged, and measurement labels stay alive,
// keep their style and follow their shape's visibility.
#include "ItemOperations.h"

#include "annotation/AnnotationTree.h"
#include "annotation/DiameterCircleItem.h"
#include "annotation/MeasurePathItem.h"
#include "rotation/RotateImageWindow.h"
#include "ui_RotateImage_ui.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QUndoStack>

namespace {

// Operations that the matrix test crosses with each Kind. An entry here needs three partners: a
// name in opName(), a place in kOps and a case in the test's switch. Without the kOps entry it
// would compile but never run.
enum class Op {
    Export,
    CtrlS,
    SaveReopen,
    Turn90Items,
    Turn90Delete,
    Turn90Keep,
    Turn180Items,
    Turn180Delete,
    Turn180Keep,
    Level,
    Recalibrate,
    UndoRedo,
    Group,
    HideShow,
    Delete,
    DeleteRecalibrateUndo,
    OpenOverUnsavedCancelled,
    CloseOverUnsavedCancelled,
};

// The result becomes part of the test name, so each operation needs its own text made of letters,
// digits or underscores only.
const char* opName(Op op) {
    switch (op) {
    case Op::Export: return "Export";
    case Op::CtrlS: return "CtrlS";
    case Op::SaveReopen: return "SaveReopen";
    case Op::Turn90Items: return "Turn90Items";
    case Op::Turn90Delete: return "Turn90Delete";
    case Op::Turn90Keep: return "Turn90Keep";
    case Op::Turn180Items: return "Turn180Items";
    case Op::Turn180Delete: return "Turn180Delete";
    case Op::Turn180Keep: return "Turn180Keep";
    case Op::Level: return "Level";
    case Op::Recalibrate: return "Recalibrate";
    case Op::UndoRedo: return "UndoRedo";
    case Op::Group: return "Group";
    case Op::HideShow: return "HideShow";
    case Op::Delete: return "Delete";
    case Op::DeleteRecalibrateUndo: return "DeleteRecalibrateUndo";
    case Op::OpenOverUnsavedCancelled: return "OpenOverUnsavedCancelled";
    case Op::CloseOverUnsavedCancelled: return "CloseOverUnsavedCancelled";
    }
    // Reached only by a value with no case above. GoogleTest does not accept a question mark in a
    // parameterised test name, so a forgotten entry shows up at registration.
    return "?";
}

const Kind kKinds[] = {Kind::Rect,       Kind::Ellipse,  Kind::Line,     Kind::Polygon,
                       Kind::ThreePoint, Kind::Diameter, Kind::Freehand, Kind::Text};
// Together with the eight kinds above, these eighteen operations make 8 x 18 = 144 tests.
const Op kOps[] = {Op::Export,        Op::CtrlS,         Op::SaveReopen,   Op::Turn90Items,
                   Op::Turn90Delete,  Op::Turn90Keep,    Op::Turn180Items, Op::Turn180Delete,
                   Op::Turn180Keep,   Op::Level,         Op::Recalibrate,  Op::UndoRedo,
                   Op::Group,         Op::HideShow,      Op::Delete,       Op::DeleteRecalibrateUndo,
                   Op::OpenOverUnsavedCancelled,         Op::CloseOverUnsavedCancelled};

// Joins the shared main-window fixture to a (Kind, Op) parameter, so every pair starts from its
// own fixture object and leftovers on the undo stack cannot leak between pairs.
class ItemOperationTest : public ItemOperationsFixture,
                          public ::testing::WithParamInterface<std::tuple<Kind, Op>> {
protected:
    // Drives the rotate dialog as a user would: open it, pick the layers, pick what happens to the
    // items, pick the angle, confirm. The callers pass index 0 for the quarter turn and 1 for the
    // half turn, and one of radioButton_3, _4 or _5 as the handling.
    void turn(int angleIndex, QAbstractButton* handling) {
        window->ui->actionRotate_Image->trigger();
        auto& dialog = *window->RotateImageWindow_ui;
        dialog.ui->radioButton->click(); // all layers
        handling->click();
        // Only the deleting choice queues a Yes. It has to be in the queue before pushButton is
        // clicked, because the question is answered from there while the click is still being
        // handled.
        if (handling == dialog.ui->radioButton_4)
            answers.buttons.enqueue(QMessageBox::Yes); // the items may go
        dialog.ui->comboBox->setCurrentIndex(angleIndex);
        QTest::mouseClick(dialog.ui->pushButton, Qt::LeftButton);
    }
};

} // namespace

// Each run draws one item, styles it, takes a snapshot of the records, performs one operation with
// its own checks, and then goes through the common checks at the end.
TEST_P(ItemOperationTest, KeepsRecordsAndLabels) {
    const auto [kind, op] = GetParam();
    QGraphicsItem* item = drawKind(kind);
    ASSERT_TRUE(item);
    restyleWithNothingSelected();
    ASSERT_NO_FATAL_FAILURE(expectLabelsStyled());
    // Taken after the restyling, so later comparisons also cover the changed style and not just
    // the geometry.
    const auto before = records();
    auto& rot = *window->RotateImageWindow_ui->ui;
    // Set by the two deleting turns, the only operations that should leave the canvas empty at the
    // end.
    bool gone = false;

    switch (op) {
    case Op::Export: {
        // Answers are queued before the call that needs them, here the file name that save_image()
        // will ask for.
        const QString out = dir.filePath("export.png");
        answers.fileNames.enqueue(out);
        window->save_image();
        EXPECT_TRUE(QFileInfo(out).size() > 0);
        EXPECT_EQ(records(), before);
        EXPECT_EQ(savedRecords(), before) << "the measurement file is written after the picture";
        break;
    }
    case Op::CtrlS: {
        const QString out = dir.filePath("export.jpg");
        answers.fileNames.enqueue(out);
        // Goes through the key event on the view instead of calling save_image(), so the
        // shortcut's wiring is tested too, this time with a JPEG name.
        QTest::keyClick(view(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(QFileInfo(out).size() > 0);
        EXPECT_EQ(savedRecords(), before);
        break;
    }
    case Op::SaveReopen:
        break; // the round trip below is the operation
    case Op::Turn90Items: turn(0, rot.radioButton_3); break;
    case Op::Turn90Delete: turn(0, rot.radioButton_4); gone = true; break;
    case Op::Turn90Keep: turn(0, rot.radioButton_5); break;
    case Op::Turn180Items: turn(1, rot.radioButton_3); break;
    case Op::Turn180Delete: turn(1, rot.radioButton_4); gone = true; break;
    // The half turn that keeps the items also compares the records in full; the quarter turn
    // relies on the item count and round trip below.
    case Op::Turn180Keep:
        turn(1, rot.radioButton_5);
        EXPECT_EQ(records(), before);
        break;
    case Op::Level:
        tool(window->panel1->rotate_btn);
        answers.dialogAnswers.enqueue([](QDialog*) { return QDialog::Accepted; });
        // The line drops 10 pixels over 160, a tilt of about 3.6 degrees, so levelling must give
        // the 200 x 160 picture a different size.
        drag({20, 140}, {180, 150});
        EXPECT_NE(window->viewer->img_list[0].size(), cv::Size(200, 160));
        EXPECT_EQ(records(), before) << "levelling leaves the items where they are";
        break;
    case Op::Recalibrate:
        calibrate(30, "mm");
        break;
    case Op::UndoRedo: {
        QUndoStack* stack = window->undo_stack;
        // Remembering the index lets the test prove that redo climbs back to the same step, not
        // merely that it stops somewhere.
        const int steps = stack->index();
        while (stack->canUndo())
            stack->undo();
        for (QGraphicsItem* i : window->viewer->scene->items())
            EXPECT_FALSE(annotation_data(i)) << "the bottom of the stack has no item";
        while (stack->canRedo())
            stack->redo();
        EXPECT_EQ(stack->index(), steps);
        EXPECT_EQ(records(), before);
        break;
    }
    case Op::Group:
        tool(window->panel1->select_btn);
        item->setSelected(true);
        // The pair is the text typed for the group name and whether the prompt was accepted.
        answers.texts.enqueue({"Pads", true});
        QTest::mouseClick(window->panel3->GroupImage_btn, Qt::LeftButton);
        EXPECT_EQ(annotation_data(item)->SyncLayer, "Pads");
        break;
    case Op::HideShow: {
        AnnotationTreeView* tree = window->treeView;
        const QModelIndex row = tree->model()->index(0, 0);
        tree->toggle_visibility(row);
        EXPECT_FALSE(item->isVisible());
        // Zooming, recalibrating, undoing and redoing refresh labels: a
        // hidden shape's label stays hidden through all of them.
        wheel(+120);
        calibrate(30, "mm");
        window->undo_stack->undo();
        window->undo_stack->redo();
        ASSERT_NO_FATAL_FAILURE(expectLabelsStyled());
        // The index is fetched again because a plain QModelIndex must not be kept across changes
        // to its model.
        tree->toggle_visibility(tree->model()->index(0, 0));
        EXPECT_TRUE(item->isVisible());
        break;
    }
    case Op::Delete:
        tool(window->panel1->select_btn);
        item->setSelected(true);
        QTest::keyClick(view(), Qt::Key_Delete);
        // The deleted item leaves the scene but must stay alive, since undo is expected to put the
        // same object back and the test still uses its pointer.
        EXPECT_EQ(item->scene(), nullptr);
        window->undo_stack->undo();
        EXPECT_EQ(item->scene(), window->viewer->scene);
        EXPECT_EQ(records(), before);
        break;
    case Op::OpenOverUnsavedCancelled:
    case Op::CloseOverUnsavedCancelled: {
        // The drawn item is unsaved: the question comes first, and Cancel
        // leaves it all as it was.
        ASSERT_TRUE(window->has_unsaved_work());
        // Emptying the log first means that a question found in it below was raised by this
        // operation.
        answers.asked.clear();
        answers.buttons.enqueue(QMessageBox::Cancel);
        if (op == Op::CloseOverUnsavedCancelled) {
            // QWidget::close() returns false when the window refuses the close event, which is
            // what Cancel must lead to.
            EXPECT_FALSE(window->close());
        } else {
            answers.fileLists.enqueue(paths);
            window->open_image();
            ASSERT_TRUE(waitForLoad());
        }
        ASSERT_FALSE(answers.asked.isEmpty());
        EXPECT_EQ(answers.asked.last().kind, "question");
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(records(), before);
        EXPECT_EQ(item->scene(), window->viewer->scene);
        break;
    }
    // The item is off the scene while the calibration changes, so it has to catch up when it
    // returns. One undo must bring it back, which means calibrate() may not leave a step of its
    // own on top of the deletion.
    case Op::DeleteRecalibrateUndo: {
        tool(window->panel1->select_btn);
        item->setSelected(true);
        QTest::keyClick(view(), Qt::Key_Delete);
        calibrate(30, "mm");
        window->undo_stack->undo();
        ASSERT_EQ(item->scene(), window->viewer->scene);
        const AnnotationData* data = annotation_data(item);
        // A MeasurementText item is left out of the calibration and unit checks; the other kinds
        // must carry the new values.
        if (!dynamic_cast<MeasurementText*>(item)) {
            EXPECT_DOUBLE_EQ(data->PixelCalibration, window->manager->PixelCalibration);
            EXPECT_EQ(data->unit, "mm");
        }
        // Not every item has a measurement label, so the pointer is tested before its text is
        // compared.
        if (data->measure_label) {
            EXPECT_EQ(data->measure_label->toPlainText(), expectedLabelText(item))
                << "measured in the new calibration";
        }
        break;
    }
    }

    // From here on the checks are common to all operations and no longer use item, which reopening
    // the files may replace.
    ASSERT_NO_FATAL_FAILURE(expectLabelsStyled());
    const auto now = records();
    if (gone)
        EXPECT_TRUE(now.empty());
    else
        EXPECT_EQ(now.size(), 1u);
    // Whatever happened, saving and reopening gives back what the canvas held.
    ASSERT_NO_FATAL_FAILURE(expectRoundTrips());
    // Checked a second time because the labels on the canvas now come from the reopened files.
    ASSERT_NO_FATAL_FAILURE(expectLabelsStyled());
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindAndOperation, ItemOperationTest,
    ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kOps)),
    [](const ::testing::TestParamInfo<std::tuple<Kind, Op>>& info) {
        // Joins the two names with an underscore, giving endings such as _Turn90Items, so that a
        // single pair can be picked with a test filter.
        return std::string(kindName(std::get<0>(info.param))) + "_" +
               opName(std::get<1>(info.param));
    });
