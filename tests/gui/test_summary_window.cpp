// The summary window driven through its buttons and menus.
#include "common/I18n.h"
#include "summary/SummaryWindow.h"
#include "support/AnsweringDialogs.h"

#include <QFile>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace sm = plyscope::summary;

namespace {

// Builds an entry whose far corner is (w, h), leaving its start at the default. A polygon also
// gets points, forming a right triangle with legs w and h, so 40 x 30 has area 40 * 30 / 2 = 600
// and perimeter 40 + 30 + 50 = 120.
sm::MeasurementEntry shape(const char* type, int w, int h, const char* group = "",
                           double cal = 1.0) {
    sm::MeasurementEntry e;
    e.type = type;
    e.x_end = w;
    e.y_end = h;
    e.group = group;
    e.calibration = cal;
    if (e.type == "Polygon")
        e.points = {{0, 0}, {double(w), 0}, {0, double(h)}};
    return e;
}

// Reads the displayed text of one column from top to bottom, so the checks cover number formatting
// and row order as well as values.
QStringList column(const SummaryWindow& w, int col) {
    QStringList out;
    for (int r = 0; r < w.model->rowCount(); ++r)
        out << w.model->index(r, col).data().toString();
    return out;
}

} // namespace

TEST(SummaryWindow, AddSkipsZeroSizesAndKnownSelections) {
    AnsweringDialogs answers;
    SummaryWindow w;
    w.primitive_image = cv::Mat(60, 60, CV_8UC3, cv::Scalar::all(128));
    // The columns appear with the first added row, not with the window.
    EXPECT_EQ(w.model->columnCount(), 0);

    // Nothing offered: the user is told what can be added.
    QTest::mousePress(w.addButton, Qt::LeftButton);
    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_EQ(answers.asked[0].text, i18n::t("SummaryNothingToAdd"));
    // Only shapes without size: said so, nothing added.
    w.index_list = {4};
    w.measurement_data = {shape("Line", 0, 0)};
    // Each entry of index_list belongs to the measurement at the same position, so both lists are
    // set together before the button is pressed.
    QTest::mousePress(w.addButton, Qt::LeftButton);
    ASSERT_EQ(answers.asked.size(), 2);
    EXPECT_EQ(answers.asked[1].text, i18n::t("SummaryNoSize"));
    EXPECT_EQ(w.model->rowCount(), 0);
    // Emptied so that the later count of one also shows that the mixed selection below, with its
    // zero-length line, raised no message.
    answers.asked.clear();

    w.index_list = {0, 2, 3, 4};
    w.measurement_data = {shape("Rectangle", 40, 30), shape("Line", 0, 0), shape("Ellipse", 40, 30),
                          shape("Polygon", 40, 30)};
    QTest::mousePress(w.addButton, Qt::LeftButton);
    // Index 2, the zero-length line, is skipped without shifting the others: each row keeps the
    // index its shape was offered under.
    EXPECT_EQ(column(w, 0), (QStringList{"0", "3", "4"}));
    EXPECT_EQ(column(w, 1), (QStringList{"Rectangle", "Ellipse", "Polygon"}));
    // Areas: 40 * 30 = 1200 for the rectangle, pi * 20 * 15 = 942.48 for the ellipse and half of
    // 1200 for the triangle.
    EXPECT_EQ(column(w, 2), (QStringList{"1200", "942.48", "600.0"}));
    EXPECT_EQ(w.model->columnCount(), 8);
    EXPECT_FALSE(w.model->index(0, 6).data(Qt::DecorationRole).isNull());

    // Every offered index has a row: refused.
    w.index_list = {3};
    w.measurement_data = {shape("Ellipse", 40, 30)};
    QTest::mousePress(w.addButton, Qt::LeftButton);
    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_EQ(answers.asked[0].text, "Existed measurement.");
    EXPECT_EQ(answers.asked[0].title, "Summary");

    // One known and one new shape: both appended, the known one twice.
    w.index_list = {0, 5};
    w.measurement_data = {shape("Rectangle", 40, 30), shape("Line", 3, 4)};
    QTest::mousePress(w.addButton, Qt::LeftButton);
    EXPECT_EQ(column(w, 0), (QStringList{"0", "3", "4", "0", "5"}));
    // Column 4 holds the perimeter, or the length for a line: 2 * (40 + 30) = 140, and 5.0 for the
    // 3-4-5 line.
    EXPECT_EQ(column(w, 4), (QStringList{"140", "110.52", "120.0", "140", "5.0"}));
}

TEST(SummaryWindow, UpdateDeleteAndClearWorkOnSelectedRows) {
    AnsweringDialogs answers;
    SummaryWindow w;
    w.index_list = {0, 1, 2};
    w.measurement_data = {shape("Rectangle", 40, 30), shape("Rectangle", 10, 10),
                          shape("Line", 3, 4)};
    w.onAddButtonClicked();

    // New scale and shapes; only row 1 (two cells of it) is selected.
    w.pixel_size = {0.5, false};
    w.pixel_unit = "um";
    // The order is reversed and index 2 is gone, so rows must be matched to shapes by their index,
    // not by position.
    w.index_list = {1, 0};
    w.measurement_data = {shape("Rectangle", 20, 20, "G", 0.5),
                          shape("Rectangle", 40, 30, "", 0.5)};
    auto* sel = w.tableView->selectionModel();
    sel->select(w.model->index(1, 0), QItemSelectionModel::Select);
    sel->select(w.model->index(1, 3), QItemSelectionModel::Select);
    w.onUpdateButtonClicked();
    // Row 1 becomes (20 * 0.5) * (20 * 0.5) = 100.0. Row 0 keeps its old 1200 although a new shape
    // is offered for it, and a line has no area.
    EXPECT_EQ(column(w, 2), (QStringList{"1200", "100.0", ""}));
    EXPECT_EQ(column(w, 7), (QStringList{"", "G", ""}));

    // Nothing selected: every row whose shape still exists.
    sel->clearSelection();
    w.onUpdateButtonClicked();
    // Row 0 is now 20 x 15 in scaled units: area 300.0, perimeter 70.0. The line is no longer
    // offered, so its row keeps the 5.0 it had.
    EXPECT_EQ(column(w, 2), (QStringList{"300.0", "100.0", ""}));
    EXPECT_EQ(column(w, 4), (QStringList{"70.0", "40.0", "5.0"}));

    // The chosen rows are not adjacent: removing row 0 moves row 2 up, and deletion must still hit
    // the right one and leave index 1.
    sel->select(w.model->index(0, 1), QItemSelectionModel::Select);
    sel->select(w.model->index(2, 1), QItemSelectionModel::Select);
    QTest::mousePress(w.deleteButton, Qt::LeftButton);
    EXPECT_EQ(column(w, 0), (QStringList{"1"}));
    QTest::mousePress(w.clearButton, Qt::LeftButton);
    EXPECT_EQ(w.model->rowCount(), 0);
    // Clearing drops the columns too, back to the state of a new window.
    EXPECT_EQ(w.model->columnCount(), 0);
}

TEST(SummaryWindow, ErrorValueAndExport) {
    AnsweringDialogs answers;
    SummaryWindow w;
    // Runs when the input dialog opens. The dialog works in percent while error_value is a
    // fraction, so the held 20 is stored as 0.2.
    answers.dialogAnswers.enqueue([](QDialog* d) {
        auto* input = qobject_cast<QInputDialog*>(d);
        EXPECT_EQ(input->doubleValue(), 3.0);
        EXPECT_EQ(input->doubleMinimum(), 0.01);
        EXPECT_EQ(input->doubleMaximum(), 20.0);
        input->setDoubleValue(50); // beyond the range: held at 20
        return int(QDialog::Accepted);
    });
    w.actionError_Value->trigger();
    EXPECT_DOUBLE_EQ(w.error_value, 0.2);
    w.actionError_Value->trigger(); // cancelled: kept
    EXPECT_DOUBLE_EQ(w.error_value, 0.2);

    // Keeps only message boxes, so other recorded dialogs do not disturb the comparison.
    auto boxes = [&] {
        QStringList texts;
        for (const AnsweringDialogs::Asked& a : answers.asked)
            if (a.kind == "information" || a.kind == "warning")
                texts << a.text;
        return texts;
    };
    w.actionExport->trigger();
    EXPECT_EQ(boxes(), QStringList{"No data."});

    QTemporaryDir dir;
    w.index_list = {0};
    w.measurement_data = {shape("Rectangle", 4, 3)};
    w.onAddButtonClicked();
    answers.fileNames.enqueue(dir.filePath("report"));
    w.actionExport->trigger();
    // The name was given without an extension; the export adds .xlsx.
    EXPECT_TRUE(QFile::exists(dir.filePath("report.xlsx")));
    // Still just the earlier message: a successful export shows no box of its own.
    EXPECT_EQ(boxes(), QStringList{"No data."});
}

TEST(SummaryWindow, StaysOnTopAndHidesOnClose) {
    SummaryWindow w;
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    w.toggle_window();
    EXPECT_TRUE(w.isVisible());
    w.actionQuit->trigger();
    EXPECT_FALSE(w.isVisible());
    // Added while the window is hidden, to show that opening it again keeps the rows.
    w.model->appendRow({});
    w.toggle_window();
    EXPECT_EQ(w.model->rowCount(), 1);
}

TEST(SummaryWindow, ColumnsFitTheirTextsAndCanBeWidened) {
    AnsweringDialogs answers;
    SummaryWindow w;
    w.resize(500, 300);
    w.show();
    w.primitive_image = cv::Mat(60, 60, CV_8UC3, cv::Scalar::all(128));
    w.index_list = {0};
    w.measurement_data = {shape("Rectangle", 40, 30, "a group of pads")};
    QTest::mousePress(w.addButton, Qt::LeftButton);
    // Larger figures arrive later; every text still fits its column.
    w.index_list = {7};
    w.measurement_data = {shape("Rectangle", 4000, 3000)};
    QTest::mousePress(w.addButton, Qt::LeftButton);
    for (int r = 0; r < w.model->rowCount(); ++r)
        for (int c = 0; c < w.model->columnCount(); ++c) {
            const QModelIndex i = w.model->index(r, c);
            // The size hint is the width a cell needs for its content, so a narrower column would
            // cut the text. The 12000000 area of the second row needs more room than the first
            // row's 1200.
            EXPECT_GE(w.tableView->columnWidth(c), w.tableView->sizeHintForIndex(i).width())
                << i.data().toString().toStdString();
        }
    // Interactive lets the user drag the column edge; a mode that resizes to contents would not.
    EXPECT_EQ(w.tableView->horizontalHeader()->sectionResizeMode(2), QHeaderView::Interactive);
}
