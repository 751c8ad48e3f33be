/*
 * Builds a table window and carries its rows from measurement to export. Add and Update pair
 * index_list with measurement_data by position, let rowOf() compute a row from each pair and the
 * current image, and append it to the model or replace a row there. Both lists, the pixel size and
 * the image must therefore be filled before either slot runs. Export works on the copy that
 * report() takes of the rows, the column choices, the die size and the error value.
 */
#include "SummaryWindow.h"

#include "common/I18n.h"
#include "dialogs/BusyWork.h"
#include "dialogs/Dialogs.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>

namespace sm = plyscope::summary;

// QMainWindow adds the window flag itself, so this stands as a window of its own even with a
// parent; the parent still owns and deletes it.
SummaryWindow::SummaryWindow(QWidget* parent) : QMainWindow(parent, Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Summary"));
    resize(800, 600);

    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    actionExport = file->addAction(QStringLiteral("Export"));
    actionExport->setObjectName(QStringLiteral("actionExport"));
    actionQuit = file->addAction(QStringLiteral("Quit"));
    actionQuit->setObjectName(QStringLiteral("actionQuit"));
    QMenu* columns = menuBar()->addMenu(QStringLiteral("Columns"));
    auto checkable = [&](const char* name, const char* text, bool checked) {
        QAction* a = columns->addAction(QString::fromLatin1(text));
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        a->setChecked(checked);
        return a;
    };
    actionArea = checkable("actionArea", "Area", true);
    actionPerimeter = checkable("actionPerimeter", "Perimeter", true);
    actionPicture = checkable("actionPicture", "Picture", false);
    actionSummary = checkable("actionSummary", "Summary", false);
    QMenu* settings = menuBar()->addMenu(QStringLiteral("Settings"));
    actionError_Value = settings->addAction(QStringLiteral("Error Value"));
    actionError_Value->setObjectName(QStringLiteral("actionError_Value"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    model = new SummaryTableModel(this);
    tableView = new QTableView(central);
    tableView->setObjectName(QStringLiteral("tableView"));
    // The view has no selection model until a model is set, and selectedRows() relies on one.
    tableView->setModel(model);
    // Rows grow to the height of their pictures. Columns take the width of
    // their contents whenever the rows change, and the user may widen them.
    tableView->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const auto fitColumns = [this] { tableView->resizeColumnsToContents(); };
    connect(model, &QAbstractItemModel::modelReset, this, fitColumns);
    connect(model, &QAbstractItemModel::rowsInserted, this, fitColumns);
    connect(model, &QAbstractItemModel::dataChanged, this, fitColumns);
    connect(model, &QAbstractItemModel::layoutChanged, this, fitColumns);
    layout->addWidget(tableView);
    auto button = [&](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), central);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto* first = new QHBoxLayout;
    first->addWidget(addButton = button("addButton", "Add"));
    first->addWidget(deleteButton = button("deleteButton", "Delete"));
    auto* second = new QHBoxLayout;
    second->addWidget(updateButton = button("updateButton", "Update"));
    second->addWidget(clearButton = button("clearButton", "Clear"));
    layout->addLayout(first);
    layout->addLayout(second);
    setCentralWidget(central);
    setStatusBar(new QStatusBar(this));

    connect(actionExport, &QAction::triggered, this, &SummaryWindow::onMenuBarExportClicked);
    connect(actionQuit, &QAction::triggered, this, &SummaryWindow::onMenuBarQuitClicked);
    connect(actionError_Value, &QAction::triggered, this, &SummaryWindow::onMenuBarErrorClicked);
    // Buttons act on press. "Update" is connected by the main window, which
    // refreshes the shape data first.
    connect(addButton, &QPushButton::pressed, this, &SummaryWindow::onAddButtonClicked);
    connect(deleteButton, &QPushButton::pressed, this, &SummaryWindow::onDeleteButtonClicked);
    connect(clearButton, &QPushButton::pressed, this, &SummaryWindow::onClearButtonClicked);
}

// The argument is ignored: the window's present visibility decides, so a checkable action
// connected here can't force a state.
void SummaryWindow::toggle_window(bool) {
    setVisible(!isVisible());
}

// Computes the row of one shape, or nothing when compute_row gives none; Add then appends nothing
// and Update leaves the old row standing. Without a pending turn the stored pixels are handed over
// directly; otherwise compute_row gets the image size and a reader for the region it asks for.
std::optional<sm::SummaryRow> SummaryWindow::rowOf(int index, const sm::MeasurementEntry& e) const {
    // Through a pending turn only the picture's part of the layer is turned.
    if (!primitive_image.pending())
        return sm::compute_row(index, e, pixel_size, pixel_unit, primitive_image.stored());
    return sm::compute_row(index, e, pixel_size, pixel_unit, primitive_image.size(),
                           [this](const cv::Rect& r) { return primitive_image.region(r); });
}

void SummaryWindow::onAddButtonClicked() {
    // Nothing on offer: no selection, or only items the summary does not
    // measure (free labels).
    if (index_list.isEmpty()) {
        dialogs().information(this, windowTitle(), i18n::t(QStringLiteral("SummaryNothingToAdd")));
        return;
    }
    const QList<sm::SummaryRow>& rows = model->rows();
    // Add is refused only when each index on offer already has a row; a single new one lets it go
    // on.
    const bool allKnown = std::all_of(index_list.begin(), index_list.end(), [&](int i) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const sm::SummaryRow& r) { return r.index == i; });
    });
    if (!rows.isEmpty() && allKnown) {
        dialogs().information(this, windowTitle(), QStringLiteral("Existed measurement."));
        return;
    }
    int added = 0;
    // The two lists belong together by position, and the shorter one sets the end: with five
    // indices and three entries only positions 0 to 2 are looked at.
    for (qsizetype n = 0; n < index_list.size() && n < measurement_data.size(); ++n) {
        const sm::MeasurementEntry& e = measurement_data[n];
        if (sm::is_zero_size(e))
            continue;
        if (const std::optional<sm::SummaryRow> row = rowOf(index_list[n], e)) {
            model->appendRow(*row);
            ++added;
        }
    }
    // Reached with zero when each entry had no size or gave no row, and also when measurement_data
    // is empty.
    if (added == 0)
        dialogs().information(this, windowTitle(), i18n::t(QStringLiteral("SummaryNoSize")));
}

// The selection lists cells, so a row with three selected cells turns up three times and is taken
// once here. The ascending order is what lets Delete walk the rows from the bottom up.
QList<int> SummaryWindow::selectedRows() const {
    QList<int> rows;
    for (const QModelIndex& i : tableView->selectionModel()->selectedIndexes())
        if (!rows.contains(i.row()))
            rows.append(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void SummaryWindow::onUpdateButtonClicked() {
    QList<int> rows = selectedRows();
    // With nothing selected the whole table is refreshed.
    if (rows.isEmpty())
        for (int r = 0; r < model->rowCount(); ++r)
            rows.append(r);
    for (int r : rows) {
        // The row is matched by its shape index, not by its place in the table: a row of index 7
        // with index_list 3, 7 gives n = 1 and so measurement_data[1].
        const qsizetype n = index_list.indexOf(model->rows()[r].index);
        if (n < 0 || n >= measurement_data.size())
            continue; // the shape is gone: the row stays
        if (const std::optional<sm::SummaryRow> row = rowOf(index_list[n], measurement_data[n]))
            model->replaceRow(r, *row);
    }
}

void SummaryWindow::onDeleteButtonClicked() {
    const QList<int> rows = selectedRows();
    // Bottom up, because each removal shifts the rows below it: removing row 1 first would turn
    // row 3 into row 2.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        model->removeRowAt(*it);
    tableView->clearSelection();
}

// Empties the table only; index_list and measurement_data stay, so the same shapes can be added
// again.
void SummaryWindow::onClearButtonClicked() {
    model->clear();
}

void SummaryWindow::onMenuBarErrorClicked() {
    QInputDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Error Value"));
    dialog.setLabelText(QStringLiteral("Please enter the Die size error value (%):"));
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setDoubleDecimals(2);
    dialog.setDoubleRange(0.01, 20.0);
    // The dialog works in percent and the field holds a fraction: 0.03 is shown as 3.00, and 2.5
    // is stored as 0.025. Cancelling leaves the field as it was.
    dialog.setDoubleValue(error_value * 100);
    if (dialogs().execDialog(&dialog) == QDialog::Accepted)
        error_value = dialog.doubleValue() / 100;
}

void SummaryWindow::onMenuBarQuitClicked() {
    close();
}

sm::SummaryReport SummaryWindow::report() const {
    sm::SummaryReport r;
    r.rows = model->rows();
    // These values are taken by position: area, perimeter, picture, summary.
    r.columns = {actionArea->isChecked(), actionPerimeter->isChecked(), actionPicture->isChecked(),
                 actionSummary->isChecked()};
    r.die_size_a = die_size_a;
    r.die_size_b = die_size_b;
    r.die_size_image_path = die_size_image_path;
    r.error_value = error_value;
    return r;
}

void SummaryWindow::onMenuBarExportClicked() {
    if (model->rows().isEmpty()) {
        dialogs().information(this, windowTitle(), QStringLiteral("No data."));
        return;
    }
    QString path =
        dialogs().getSaveFileName(this, QString(), QString(), QStringLiteral("Excel (*.xlsx)"));
    if (path.isEmpty())
        return;
    // Checked without regard to case: "report" becomes "report.xlsx", while "report.XLSX" stays as
    // it is.
    if (!path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        path += QLatin1String(".xlsx");
    // A long table is written beside the window, with a bar of the rows written.
    const sm::SummaryReport r = report();
    QString message;
    // Atomic because the export writes it while the progress callback reads it. The lambdas hold
    // this, the path, the report and the message by reference, so the call below must not return
    // before the work has ended.
    std::atomic<double> done{0};
    run_beside_measured(
        this, i18n::t(QStringLiteral("ExportingWorkbook")),
        [&] {
            message = sm::export_summary(path, r, [&](qint64 rows, qint64 total) {
                // A total of 0 counts as finished instead of dividing by zero; 50 of 200 rows
                // gives 0.25.
                done = total > 0 ? double(rows) / double(total) : 1.0;
            });
        },
        [&] { return done.load(); });
    // An empty message means success; otherwise it is the text to show.
    if (!message.isEmpty())
        dialogs().warning(this, windowTitle(), message);
    else
        statusBar()->showMessage(
            i18n::t(QStringLiteral("SavedWorkbook")).arg(QDir::toNativeSeparators(path)), 8000);
}
