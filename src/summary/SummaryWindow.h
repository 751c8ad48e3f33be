#pragma once
// The summary window: collects the measured shapes (rectangles, ellipses,
// lines, polygons, freehand paths, diameter circles) that the main window
// hands over into a table, refreshes and deletes rows, keeps
// the confirmed die size with its error tolerance and exports the report.
// It never looks into the canvas; the main window sets its fields. Lives
// for the whole run; closing only hides it. GUI thread only.
#include "SummaryTableModel.h"
#include "layers/core/TurnedImage.h"
#include "summary/core/SummaryRows.h"
#include "summary/core/SummaryWorkbook.h"

#include <QMainWindow>
#include <opencv2/core/mat.hpp>
#include <optional>

class QAction;
class QPushButton;
class QTableView;

class SummaryWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SummaryWindow(QWidget* parent = nullptr);

    // Set by the main window. Rows are measured at each shape's own
    // calibration, as its label is; the pixel size says whether the project
    // is still uncalibrated (whole rectangle values print as whole numbers).
    plyscope::summary::PixelSize pixel_size;
    QString pixel_unit;
    plyscope::TurnedImage primitive_image; // the displayed layer, 8-bit BGR
    QList<int> index_list;
    QList<plyscope::summary::MeasurementEntry> measurement_data;
    std::optional<double> die_size_a;
    std::optional<double> die_size_b;
    std::optional<QString> die_size_image_path;
    double error_value = 0.03;

    SummaryTableModel* model = nullptr;
    QTableView* tableView = nullptr;
    QAction* actionExport = nullptr;
    QAction* actionQuit = nullptr;
    QAction* actionArea = nullptr;
    QAction* actionPerimeter = nullptr;
    QAction* actionPicture = nullptr;
    QAction* actionSummary = nullptr;
    QAction* actionError_Value = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* updateButton = nullptr;
    QPushButton* clearButton = nullptr;

    // The report as the table and options stand.
    plyscope::summary::SummaryReport report() const;

public slots:
    void toggle_window(bool checked = false);
    void onAddButtonClicked();
    void onUpdateButtonClicked();
    void onDeleteButtonClicked();
    void onClearButtonClicked();
    void onMenuBarErrorClicked();
    void onMenuBarQuitClicked();
    void onMenuBarExportClicked();

private:
    std::optional<plyscope::summary::SummaryRow>
    rowOf(int index, const plyscope::summary::MeasurementEntry& e) const;
    QList<int> selectedRows() const;
};
