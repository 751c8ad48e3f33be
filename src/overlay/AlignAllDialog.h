#pragma once
// "Align All Layers": every layer's transform onto a chosen reference layer,
// estimated in one run with progress and Cancel, shown in a table with its
// residual and confidence; "Apply" asks once more (the alignment replaces
// the layer images and cannot be undone) and accepts the dialog. The
// dialog changes nothing itself: whoever runs it applies results().
// GUI thread only.
#include "core/LayerAlignment.h"

#include <QDialog>
#include <QStringList>
#include <opencv2/core/mat.hpp>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class AlignAllDialog : public QDialog {
    Q_OBJECT
public:
    struct Row {
        int layer = 0;
        plyscope::align::Alignment result; // transform: layer pixel -> reference pixel
    };

    // `layers` (shared, only read) named `names`; `reference` preselected.
    AlignAllDialog(const std::vector<cv::Mat>& layers, const QStringList& names, int reference,
                   QWidget* parent = nullptr);

    // "Estimate": every other layer onto the reference, from where it lies
    // once fitted into the reference's size. A cancel keeps no row.
    void estimate();
    // "Apply": the question, then accepted on yes.
    void apply();

    int reference() const;
    const std::vector<Row>& results() const { return rows; }

    QComboBox* reference_combo = nullptr;
    QComboBox* motion_combo = nullptr;
    QPushButton* estimate_btn = nullptr;
    QPushButton* apply_btn = nullptr;
    QPushButton* cancel_btn = nullptr;
    QTableWidget* table = nullptr;
    QLabel* note = nullptr;

private:
    void show_rows();

    std::vector<cv::Mat> layers;
    QStringList names;
    std::vector<Row> rows;
    int estimated_reference = -1;
};
