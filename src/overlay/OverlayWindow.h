#pragma once
// The overlay alignment's tool window: blend transparency, the preview of
// the aligned target, removing the markers, the automatic alignment ("Auto":
// from the markers, or from where the layers lie, on their shared edges),
// and "Adjust", which replaces the target layer's image, blurred copy and
// fill mask with their aligned versions at the reference layer's size. Made once, reused for every
// overlay session; closing it (Adjust, Cancel or the title bar) emits closed.
#include <QPointF>
#include <QString>
#include <QWidget>
#include <memory>
#include <opencv2/core/mat.hpp>
#include <optional>

class ImageViewer;
namespace Ui {
class OverlayForm;
}

class OverlayWindow : public QWidget {
    Q_OBJECT
public:
    explicit OverlayWindow(QWidget* parent = nullptr);
    ~OverlayWindow() override;

    void setImageViewer(ImageViewer* viewer);
    // A new session on `viewer`: preview off, transparency 4 of 10, where
    // "Adjust" writes the aligned layer; then shown.
    void start(ImageViewer* viewer, const QString& filepath, const QString& filename);
    // "Adjust": aligns the target layer and closes the window.
    void setPreviewImage();
    void checkBox_change();
    void Slider_change();
    void point_reset();
    // "Auto": estimates the transform of the kind chosen (from the four
    // markers when placed), with progress and Cancel; on success shows the
    // preview, which "Adjust" then applies; otherwise says why and leaves
    // the markers as they are.
    void auto_align();
    // The target aligned by the automatic estimate, else by the four
    // markers, and its transform; nothing with fewer than four markers or
    // coinciding correction points.
    std::pair<cv::Mat, cv::Mat> update_overlay_preview() const;
    // The similarity transform (2 x 3) carrying c1 onto r1 and c2 onto r2;
    // nothing when c1 and c2 coincide.
    static std::optional<cv::Mat> alignment_matrix(const QPointF& r1, const QPointF& c1,
                                                   const QPointF& r2, const QPointF& c2);
    // The window's texts in the current language.
    void update_uitext();

    std::unique_ptr<Ui::OverlayForm> ui;
    ImageViewer* viewer = nullptr;
    QString filepath; // project folder with a trailing separator
    QString filename; // the target layer's base name

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void set_markers_visible(bool visible);
};
