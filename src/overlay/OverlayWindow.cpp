/*
 * Runs one overlay session at a time on an ImageViewer and keeps the session's state in
 * `viewer->overlay`, not in the window. The slider, the preview box and the automatic estimate
 * write there and have the viewer redraw. The preview and "Adjust" both get their image from
 * update_overlay_preview, so what is applied is computed the same way as what was shown. "Adjust"
 * then writes the result into the viewer's layer lists, records the total transform and closes the
 * window. start() must supply the viewer first; until then the slots return without doing
 * anything.
 */
#include "OverlayWindow.h"

#include "common/I18n.h"
#include "core/LayerAlignment.h"
#include "dialogs/BusyWork.h"
#include "dialogs/Dialogs.h"
#include "layers/core/LargeWarp.h"
#include "layers/core/LayerLevels.h"
#include "layers/core/LayerMemory.h"
#include "ui_Overlay_ui.h"
#include "viewer/ImageViewer.h"
#include "viewer/OverlayItems.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

OverlayWindow::OverlayWindow(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::OverlayForm>()) {
    ui->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Overlay"));
    // Closing this tool window must not count as closing the application's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    update_uitext();

    connect(ui->transparencySlider, &QSlider::valueChanged, this, &OverlayWindow::Slider_change);
    connect(ui->previewCheckBox, &QCheckBox::toggled, this, &OverlayWindow::checkBox_change);
    connect(ui->resetButton, &QPushButton::clicked, this, &OverlayWindow::point_reset);
    connect(ui->autoButton, &QPushButton::clicked, this, &OverlayWindow::auto_align);
    connect(ui->adjustButton, &QPushButton::clicked, this, &OverlayWindow::setPreviewImage);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

// Defined here because the header only forward-declares Ui::OverlayForm, and unique_ptr needs the
// complete type to delete it.
OverlayWindow::~OverlayWindow() = default;

void OverlayWindow::update_uitext() {
    using i18n::t;
    ui->transparencyLabel->setText(t(QStringLiteral("Transparency")));
    ui->stepLabel->setText(t(QStringLiteral("Overlay_Step")));
    ui->previewCheckBox->setText(t(QStringLiteral("Preview")));
    ui->adjustButton->setText(t(QStringLiteral("Adjust")));
    ui->cancelButton->setText(t(QStringLiteral("Cancel")));
    ui->resetButton->setText(t(QStringLiteral("Reset")));
    ui->autoButton->setText(t(QStringLiteral("AlignAuto")));
    ui->motionLabel->setText(t(QStringLiteral("AlignMotion")));
    // The entries in the order of plyscope::align::Motion; similarity first
    // chosen.
    const int motion = ui->motionComboBox->count() ? ui->motionComboBox->currentIndex() : 1;
    // Clearing also loses the current index, which is why it was read above and is put back after
    // the refill.
    ui->motionComboBox->clear();
    for (const char* key : {"AlignTranslation", "AlignSimilarity", "AlignAffine"})
        ui->motionComboBox->addItem(t(QString::fromLatin1(key)));
    ui->motionComboBox->setCurrentIndex(motion);
    // The wrapped instructions differ in length between languages: the
    // window is made tall enough to show them whole.
    if (layout()->hasHeightForWidth())
        resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
}

void OverlayWindow::setImageViewer(ImageViewer* v) {
    viewer = v;
}

void OverlayWindow::start(ImageViewer* v, const QString& folder, const QString& target) {
    // Set before the widgets: resetting them can fire checkBox_change and Slider_change, which
    // write to `viewer`.
    setImageViewer(v);
    ui->previewCheckBox->setChecked(false);
    ui->transparencySlider->setValue(4);
    ui->autoLabel->clear();
    filepath = folder;
    filename = target;
    show();
}

std::optional<cv::Mat> OverlayWindow::alignment_matrix(const QPointF& r1, const QPointF& c1,
                                                       const QPointF& r2, const QPointF& c2) {
    const double toDegrees = 180.0 / std::numbers::pi;
    // Example: r1 (50,50), r2 (50,70), c1 (10,10), c2 (20,10) give angle_r 90, angle_c 0 and
    // lengths 20 and 10, so a rotation by -90 and a scale of 2. OpenCV counts positive angles
    // counter-clockwise on screen while atan2 with y downwards counts clockwise, hence angle_c -
    // angle_r.
    const double angle_r = std::atan2(r2.y() - r1.y(), r2.x() - r1.x()) * toDegrees;
    const double angle_c = std::atan2(c2.y() - c1.y(), c2.x() - c1.x()) * toDegrees;
    const double length_r = std::hypot(r2.x() - r1.x(), r2.y() - r1.y());
    const double length_c = std::hypot(c2.x() - c1.x(), c2.y() - c1.y());
    if (length_c == 0)
        return std::nullopt;
    cv::Mat M = cv::getRotationMatrix2D(cv::Point2f(float(c1.x()), float(c1.y())),
                                        angle_c - angle_r, length_r / length_c);
    // The rotation and scaling leave c1 where it is, so adding r1 - c1 puts it exactly on r1. In
    // the example the shift is (40,40), and c2 lands on (50,70).
    M.at<double>(0, 2) += r1.x() - c1.x();
    M.at<double>(1, 2) += r1.y() - c1.y();
    return M;
}

std::pair<cv::Mat, cv::Mat> OverlayWindow::update_overlay_preview() const {
    if (!viewer || viewer->overlay.target.empty())
        return {};
    // The markers alternate between the layers: p[0] and p[2] are the reference points, p[1] and
    // p[3] the matching target points.
    const auto& p = viewer->overlay.points;
    std::optional<cv::Mat> M;
    // The estimate is copied, so the returned matrix owns its data and does not point into the
    // session state.
    if (viewer->overlay.estimate)
        M = cv::Mat(*viewer->overlay.estimate, true);
    else if (p.size() >= 4)
        M = alignment_matrix(p[0]->pos(), p[1]->pos(), p[2]->pos(), p[3]->pos());
    if (!M)
        return {};
    // It may become a layer.
    return {plyscope::align::aligned_image(viewer->overlay.target, cv::Matx23d(*M),
                                           viewer->overlay.ref.size()),
            *M};
}

// Does not check `viewer`; the caller must have done so.
void OverlayWindow::set_markers_visible(bool visible) {
    for (OverlayMarker* marker : std::as_const(viewer->overlay.points))
        marker->setVisible(visible);
    for (OverlayLine* line : std::as_const(viewer->overlay.lines))
        line->setVisible(visible);
}

void OverlayWindow::checkBox_change() {
    if (!viewer)
        return;
    cv::Mat warped;
    if (ui->previewCheckBox->isChecked())
        warped = update_overlay_preview().first;
    // With the box ticked but no transform available, `warped` is empty: the markers stay visible
    // so that they can still be placed or moved.
    set_markers_visible(warped.empty());
    viewer->overlay.preview = warped;
    viewer->update_overlay_display();
}

void OverlayWindow::Slider_change() {
    if (!viewer)
        return;
    // The cast comes before the division, otherwise integer division would give 0 for every
    // position below the maximum; 4 of 10 gives 0.4.
    viewer->overlay.alpha =
        static_cast<double>(ui->transparencySlider->value()) / ui->transparencySlider->maximum();
    viewer->update_overlay_display();
}

void OverlayWindow::point_reset() {
    if (!viewer)
        return;
    viewer->remove_overlay_items();
    // If the preview was on, this fires checkBox_change, which drops the stored preview image and
    // redraws.
    ui->previewCheckBox->setChecked(false);
}

void OverlayWindow::setPreviewImage() {
    if (!viewer)
        return;
    OverlayState& state = viewer->overlay;
    if (state.points.size() < 4 && !state.estimate) {
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                          i18n::t(QStringLiteral("MessageBox4")), QMessageBox::Ok);
        return;
    }
    const auto [warped, M] = update_overlay_preview();
    if (warped.empty()) {
        // Two correction points on one spot give no direction and no scale:
        // nothing can be aligned, and nothing is changed.
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                          i18n::t(QStringLiteral("OverlaySamePoints")), QMessageBox::Ok);
        return;
    }
    // A negative index turns into a huge size_t, so the one comparison below rejects it too.
    const auto target = static_cast<size_t>(state.target_img_index);
    if (target >= viewer->img_list.size())
        return;
    viewer->imgBlur_list[target] = plyscope::prepare_layer(warped);
    viewer->img_list[target] = warped;
    if (!state.mask.empty()) {
        // The mask gets the same matrix and output size as the image, so the two still match pixel
        // for pixel.
        cv::Mat mask;
        plyscope::warp_affine(state.mask, mask, M, state.ref.size(), cv::INTER_CUBIC);
        viewer->mask_list[target] = mask;
    }
    // The aligned layer beside the project is a convenience copy: a failed
    // write leaves the alignment in place.
    try {
        cv::imwrite((filepath + filename + QStringLiteral("_Gen.jpg")).toStdString(), warped);
    } catch (const cv::Exception&) {
    }
    // The product applies `fit` first and `align` second. `fit` gets the row 0 0 1 so that the two
    // can be multiplied: if it halves and `align` moves by 10, x = 100 goes to 50 and then to 60.
    const cv::Matx23d align(M);
    const cv::Matx33d fit(state.fit(0, 0), state.fit(0, 1), state.fit(0, 2), state.fit(1, 0),
                          state.fit(1, 1), state.fit(1, 2), 0, 0, 1);
    state.adjusted = align * fit;
    // Set before close(), which emits closed() from closeEvent, so that directly connected
    // receivers already see the finished state.
    state.run_type = true;
    close();
}

void OverlayWindow::auto_align() {
    if (!viewer || viewer->overlay.target.empty() || viewer->overlay.ref.empty())
        return;
    namespace align = plyscope::align;
    OverlayState& state = viewer->overlay;
    align::Request request;
    // An empty selection (-1) is clamped to 0, translation, so the cast always gives a valid
    // Motion.
    request.motion =
        static_cast<align::Motion>(std::clamp(ui->motionComboBox->currentIndex(), 0, 2));
    request.targetArea = state.target_area;
    const auto& p = state.points;
    // Without four usable markers, request.start keeps its default.
    if (p.size() >= 4)
        if (const std::optional<cv::Mat> M =
                alignment_matrix(p[0]->pos(), p[1]->pos(), p[2]->pos(), p[3]->pos()))
            request.start = cv::Matx23d(*M);
    // The images are the session's own copies: nothing changes them while
    // the estimate runs (the progress dialog is modal).
    const cv::Mat ref = state.ref, target = state.target;
    align::Alignment found;
    const bool finished = run_cancellable(
        this, i18n::t(QStringLiteral("AlignEstimating")).arg(filename),
        [&](const std::function<void(double)>& progress, const std::function<bool()>& cancelled) {
            found = align::align_layers(ref, target, request, {progress, cancelled});
        });
    using i18n::t;
    // A cancel or a failure returns before `state.estimate` is written, so an earlier estimate
    // stays in force.
    if (!finished || found.status == align::Alignment::Cancelled) {
        ui->autoLabel->setText(t(QStringLiteral("AlignCancelled")));
        return;
    }
    if (found.status != align::Alignment::Aligned) {
        const QString why = t(found.status == align::Alignment::NothingInCommon
                                  ? QStringLiteral("AlignNothingInCommon")
                                  : QStringLiteral("AlignNotConverged"));
        ui->autoLabel->setText(why);
        dialogs().warning(this, t(QStringLiteral("Warning")), why, QMessageBox::Ok);
        return;
    }
    // Stored before the preview is refreshed, because update_overlay_preview reads it and prefers
    // it to the markers.
    state.estimate = found.transform;
    // Confidence is the share of checked patches that agree with the transform: 18 of 24 is 0.75,
    // shown as 75.
    ui->autoLabel->setText(t(QStringLiteral("AlignDone"))
                               .arg(found.residual, 0, 'f', 2)
                               .arg(qRound(100 * found.confidence)));
    // setChecked(true) on a ticked box emits no toggled signal, so the refresh has to be called
    // directly in that case.
    if (ui->previewCheckBox->isChecked())
        checkBox_change(); // shown again with the estimate
    else
        ui->previewCheckBox->setChecked(true);
}

void OverlayWindow::closeEvent(QCloseEvent* event) {
    // Emitted before the base class handles the event, so directly connected slots run while the
    // window is still open.
    emit closed();
    QWidget::closeEvent(event);
}
