#pragma once
// The canvas: owns the graphics scene shown in the main window's view, holds
// the layer set of the open project and shows one layer at a time through a
// single TileImageItem. Zooms at the cursor, pans with the right button,
// scrolls on request and renders the scene into an image file for export.
// GUI thread only.
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <vector>

class QGraphicsScene;
class QGraphicsView;
class QMouseEvent;
class QWheelEvent;
class TileImageItem;

class ImageViewer {
public:
    enum Mode { MODE_NORMAL = 0, MODE_OVERLAY = 1, MODE_MEASURE = 2 };

    explicit ImageViewer(QGraphicsView* view);
    ImageViewer(const ImageViewer&) = delete;
    ImageViewer& operator=(const ImageViewer&) = delete;

    // Adopts a new layer set (four lists of equal length, in project order),
    // shows layer 0 at zoom 1. Lists of unequal length are refused (false).
    bool load_data(const QStringList& file_list, const std::vector<cv::Mat>& mask_list,
                   const std::vector<cv::Mat>& img_list, const std::vector<cv::Mat>& imgBlur_list);

    // Shows layer `index`; an index outside the layer set changes nothing.
    void chang_image(int index);

    // The smallest zoom the wheel may reach: the scale at which the whole
    // layer just fits the viewport (1.0 while nothing is shown).
    double calculate_min_zoom() const;
    void wheel_zoom(QWheelEvent* event);
    void mouse_press(QMouseEvent* event);
    void mouse_move(QMouseEvent* event);
    void mouse_release(QMouseEvent* event);
    void img_move(int dx, int dy);
    void reset_zoom();
    void update_alignment();

    // Renders the scene over the shown layer's area at scale 1 into
    // `file_path` (format by extension), with screen-sized pens and label
    // fonts converted so they keep their on-screen proportion to the image.
    // The file is replaced only when the whole image was written. Answers
    // false with `error` set on failure.
    bool save_image(const QString& file_path, QString* error = nullptr);

    int layerCount() const { return static_cast<int>(img_list.size()); }
    bool hasImage() const { return pixmap_item != nullptr; }

    QGraphicsView* view = nullptr;
    QGraphicsScene* scene = nullptr;
    TileImageItem* pixmap_item = nullptr;
    QPointF scene_pos;
    std::optional<QPointF> image_pos;
    cv::Mat mask_item; // the shown layer's fill-mask image; empty = none
    double zoom = 1.0;
    const double zoom_step = 1.25;
    bool panning = false;
    QPoint pan_start;
    QStringList file_list;
    std::vector<cv::Mat> img_list;
    std::vector<cv::Mat> imgBlur_list;
    std::vector<cv::Mat> mask_list;
    int mode = MODE_NORMAL;

private:
    void updatePositions(const QPoint& viewPos);
};
