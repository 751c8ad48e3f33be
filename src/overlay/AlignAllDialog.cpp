/*
 * Estimates, in one cancellable run, how each of several layers has to move to lie on a chosen
 * reference layer, and lets the user accept or drop the outcome. estimate() calls
 * align::align_layers() layer by layer, then stores the outcomes in rows together with the
 * reference they belong to. show_rows() redraws the table from rows and switches Apply on or off
 * to match. Changing either combo box empties rows, so apply() needs a fresh estimate; once it
 * accepts the dialog, rows stays readable through results().
 */
#include "AlignAllDialog.h"

#include "common/I18n.h"
#include "dialogs/BusyWork.h"
#include "dialogs/Dialogs.h"
#include "viewer/ImageViewer.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>
#include <numbers>

namespace align = plyscope::align;
using i18n::t;

namespace {

// Shift, turn and scale of a transform, as a person reads them; the whole
// matrix goes in the tooltip (an affine one shears as well).
QString describe(const cv::Matx23d& m) {
    // The turn is the direction the x axis ends up in. For a matrix with rows 0, -2 and 2, 0 it is
    // atan2(2, 0) = 90°.
    const double turn = std::atan2(m(1, 0), m(0, 0)) * 180 / std::numbers::pi;
    // The square root of the area factor, so one number stands for both axes: stretching x by 4
    // and leaving y alone has determinant 4 and reads ×2. The absolute value keeps a mirrored
    // matrix from giving NaN.
    const double scale = std::sqrt(std::abs(m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0)));
    return QStringLiteral("Δx %1, Δy %2, %3°, ×%4")
        .arg(m(0, 2), 0, 'f', 2)
        .arg(m(1, 2), 0, 'f', 2)
        .arg(turn, 0, 'f', 3)
        .arg(scale, 0, 'f', 4);
}

} // namespace

AlignAllDialog::AlignAllDialog(const std::vector<cv::Mat>& layers_, const QStringList& names_,
                               int reference, QWidget* parent)
    : QDialog(parent), layers(layers_), names(names_) {
    setWindowTitle(t(QStringLiteral("AlignAllLayers")));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    reference_combo = new QComboBox(this);
    reference_combo->addItems(names);
    // An index outside the list moves to its nearest end, so -1 preselects the first layer.
    reference_combo->setCurrentIndex(std::clamp(reference, 0, static_cast<int>(names.size()) - 1));
    motion_combo = new QComboBox(this);
    // estimate() casts the chosen position straight to align::Motion, so these keys must stay in
    // the order of that enum.
    for (const char* key : {"AlignTranslation", "AlignSimilarity", "AlignAffine"})
        motion_combo->addItem(t(QString::fromLatin1(key)));
    motion_combo->setCurrentIndex(static_cast<int>(align::Motion::Similarity));
    form->addRow(t(QStringLiteral("AlignReference")), reference_combo);
    form->addRow(t(QStringLiteral("AlignMotion")), motion_combo);
    top->addLayout(form);

    table = new QTableWidget(0, 5, this);
    table->setHorizontalHeaderLabels(
        {t(QStringLiteral("AlignLayer")), t(QStringLiteral("AlignTransform")),
         t(QStringLiteral("AlignResidual")), t(QStringLiteral("AlignConfidence")),
         t(QStringLiteral("AlignResult"))});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->hide();
    top->addWidget(table);
    note = new QLabel(this);
    note->setWordWrap(true);
    top->addWidget(note);

    auto* buttons = new QHBoxLayout;
    estimate_btn = new QPushButton(t(QStringLiteral("AlignEstimate")), this);
    apply_btn = new QPushButton(t(QStringLiteral("AlignApply")), this);
    cancel_btn = new QPushButton(t(QStringLiteral("Cancel")), this);
    // Nothing is estimated yet; show_rows() enables the button once a row is aligned.
    apply_btn->setEnabled(false);
    buttons->addWidget(estimate_btn);
    buttons->addStretch();
    buttons->addWidget(apply_btn);
    buttons->addWidget(cancel_btn);
    top->addLayout(buttons);
    resize(640, 360);

    connect(estimate_btn, &QPushButton::clicked, this, &AlignAllDialog::estimate);
    connect(apply_btn, &QPushButton::clicked, this, &AlignAllDialog::apply);
    connect(cancel_btn, &QPushButton::clicked, this, &QDialog::reject);
    // A result belongs to the choices it was made with.
    const auto stale = [this] {
        rows.clear();
        show_rows();
    };
    // Connected last, so that filling the combo boxes above does not call show_rows() before the
    // table, the note and the button exist.
    connect(reference_combo, &QComboBox::currentIndexChanged, this, stale);
    connect(motion_combo, &QComboBox::currentIndexChanged, this, stale);
}

int AlignAllDialog::reference() const {
    return reference_combo->currentIndex();
}

// Collects into a local list and replaces rows only after the run, so the table keeps matching
// rows while the work goes on.
void AlignAllDialog::estimate() {
    const int ref = reference();
    // An empty combo box answers -1, and there may be more names than images.
    if (ref < 0 || static_cast<size_t>(ref) >= layers.size())
        return;
    const cv::Mat& reference = layers[static_cast<size_t>(ref)];
    // Layer indices without the reference: with reference 1 of four layers this holds 0, 2, 3.
    // Position k in it is therefore not a layer number, which is why each Row carries its own.
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(layers.size()); ++i)
        if (i != ref)
            order.push_back(i);
    align::Request request;
    request.motion = static_cast<align::Motion>(motion_combo->currentIndex());
    std::vector<Row> found;
    // Position in order of the layer being worked on, written by the work and read by the text
    // callback below; atomic, so the two may run on different threads.
    std::atomic<int> current{0};
    const bool finished = run_cancellable(
        this, QString(),
        [&](const std::function<void(double)>& progress, const std::function<bool()>& cancelled) {
            for (size_t k = 0; k < order.size() && !cancelled(); ++k) {
                current = static_cast<int>(k);
                const cv::Mat& layer = layers[static_cast<size_t>(order[k])];
                align::Request one = request;
                // Where the overlay puts it: fitted into the reference's size.
                one.start = ImageViewer::fit_transform(
                    ImageViewer::fit_place(layer.size(), reference.size()), layer.size());
                // Each layer gets an equal share of the bar: with four layers to align, the second
                // one half done shows (1 + 0.5) / 4 = 0.375.
                const double n = static_cast<double>(order.size());
                const align::Hooks hooks{[&](double s) { progress((k + s) / n); }, cancelled};
                found.push_back({order[k], align::align_layers(reference, layer, one, hooks)});
            }
        },
        [&] {
            const int k = current;
            return t(QStringLiteral("AlignEstimatingOf"))
                .arg(names.value(order[static_cast<size_t>(k)]))
                .arg(k + 1)
                .arg(order.size());
        });
    // A cancel can show up as an unfinished run or as a layer that align_layers() gave up midway;
    // either one discards the layers already done as well.
    const bool cancelled = !finished || std::any_of(found.begin(), found.end(), [](const Row& r) {
        return r.result.status == align::Alignment::Cancelled;
    });
    rows = cancelled ? std::vector<Row>() : std::move(found);
    // Kept for apply(), which compares it with the reference chosen at that moment.
    estimated_reference = ref;
    show_rows();
    // Must follow show_rows(), which clears the note.
    if (cancelled)
        note->setText(t(QStringLiteral("AlignCancelled")));
}

void AlignAllDialog::show_rows() {
    table->setRowCount(static_cast<int>(rows.size()));
    int aligned = 0;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const align::Alignment& a = rows[static_cast<size_t>(r)].result;
        // Without success the transform is only the start the estimate was given, so it is left
        // out of the table along with the residual. The confidence is shown either way.
        const bool ok = a.status == align::Alignment::Aligned;
        aligned += ok ? 1 : 0;
        auto* transform = new QTableWidgetItem(ok ? describe(a.transform) : QString());
        if (ok)
            transform->setToolTip(QStringLiteral("[%1, %2, %3; %4, %5, %6]")
                                      .arg(a.transform(0, 0), 0, 'g', 6)
                                      .arg(a.transform(0, 1), 0, 'g', 6)
                                      .arg(a.transform(0, 2), 0, 'f', 3)
                                      .arg(a.transform(1, 0), 0, 'g', 6)
                                      .arg(a.transform(1, 1), 0, 'g', 6)
                                      .arg(a.transform(1, 2), 0, 'f', 3));
        table->setItem(r, 0, new QTableWidgetItem(names.value(rows[static_cast<size_t>(r)].layer)));
        table->setItem(r, 1, transform);
        table->setItem(r, 2,
                       new QTableWidgetItem(ok ? QString::number(a.residual, 'f', 2) : QString()));
        // The confidence is a share from 0 to 1: 10 agreeing patches of 16 checked give 0.625,
        // shown as 63 %.
        table->setItem(
            r, 3, new QTableWidgetItem(QStringLiteral("%1 %").arg(qRound(100 * a.confidence))));
        // Cancelled needs no text of its own, because estimate() drops the rows of such a run.
        const char* result = ok                                              ? "AlignAligned"
                             : a.status == align::Alignment::NothingInCommon ? "AlignNoCommon"
                                                                             : "AlignNoConvergence";
        table->setItem(r, 4, new QTableWidgetItem(t(QString::fromLatin1(result))));
    }
    // Also removes the message of an earlier cancel; a caller with something to say writes it
    // after this call.
    note->clear();
    apply_btn->setEnabled(aligned > 0);
}

void AlignAllDialog::apply() {
    int aligned = 0;
    for (const Row& r : rows)
        aligned += r.result.status == align::Alignment::Aligned ? 1 : 0;
    // Checked here as well as through the button state, since apply() is public and can be called
    // without a click.
    if (aligned == 0 || estimated_reference != reference())
        return;
    const auto answer = dialogs().question(
        this, t(QStringLiteral("AlignAllLayers")),
        t(QStringLiteral("AlignAllConfirm")).arg(aligned).arg(names.value(reference())),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Rows that failed stay in results() too, so the caller has to look at each status before
    // using a transform.
    if (answer == QMessageBox::Yes)
        accept();
}
