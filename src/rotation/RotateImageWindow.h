#pragma once
// The Rotate Image dialog: which layers turn (all or the current one), by a
// quarter or half turn, and what happens to the annotation items (turned,
// deleted or kept). It is made once and keeps its choices between openings;
// confirming emits Rotate and the main window does the turning.
//
// The static operations are the image and point arithmetic of turning and
// levelling, shared with the main window.
#include <QDialog>
#include <QList>
#include <QPointF>
#include <memory>
#include <opencv2/core/mat.hpp>
#include <opencv2/core/matx.hpp>
#include <optional>

class QButtonGroup;
class QGraphicsScene;
namespace Ui {
class RotateImageForm;
}

class RotateImageWindow : public QDialog {
    Q_OBJECT
public:
    // Ids of the two button groups.
    enum Scope { ALL_LAYERS = 1, CURRENT_LAYER = 2 };
    enum Handling { TURN_ITEMS = 1, DELETE_ITEMS = 2, KEEP_ITEMS = 3 };

    explicit RotateImageWindow(QWidget* parent = nullptr);
    ~RotateImageWindow() override;

    // All texts from the text table in the current language.
    void update_uitext();
    // "Current Image" cannot turn the items (the other layers would no
    // longer match them): it disables that choice and keeps them instead.
    void chang_select();
    // Angle box index 0, 1, 2 -> 90, 180, -90, and the turned icon preview.
    void chang_angle();
    void apply_finish();

    // A new contiguous image turned by 90 (clockwise), 180 or -90 degrees;
    // any other angle gives the image unchanged.
    static cv::Mat apply_rotation_np(const cv::Mat& image, int angle);
    // Points of a w x h layer carried along the same turn; any other angle
    // gives no points.
    static QList<QPointF> apply_rotation_point(const QList<QPointF>& points, double w, double h,
                                               int angle);
    // The blurred working copy every layer has (5 x 5, sigma 11).
    static cv::Mat Gaussian_image(const cv::Mat& image);

    struct KeptAll {
        cv::Mat image;                // turned and cut to the crop box
        std::optional<cv::Rect> crop; // none when nothing but black is left
        cv::Matx23d transform;        // source pixel -> result pixel, crop included
    };
    // Turns by `angle` degrees (positive = counter-clockwise on screen) on a
    // canvas large enough to keep every pixel, then cuts it to the crop box:
    // the given one, or the bounding box of the non-black pixels.
    static KeptAll rotate_image_keep_all(const cv::Mat& image, double angle,
                                         std::optional<cv::Rect> crop = std::nullopt);

    int scope() const;
    int handling() const;

    std::unique_ptr<Ui::RotateImageForm> ui;
    int angle = 90;
    QButtonGroup* group1 = nullptr;
    QButtonGroup* group2 = nullptr;

signals:
    void Rotate();

private:
    QGraphicsScene* m_iconScene = nullptr;
    QGraphicsScene* m_previewScene = nullptr;
};
