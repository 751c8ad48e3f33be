// The viewer's part of the overlay alignment: hiding the canvas items while
// two layers are blended, the blend itself, and fitting one layer into
// another's size.
#include "ImageViewer.h"
#include "OverlayItems.h"
#include "TileImageItem.h"

#include <QGraphicsScene>
#include <QSet>
#include <algorithm>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <utility>

void ImageViewer::save_overlay_state() {
    if (m_overlayHidden)
        return; // already saved for this session
    QList<QGraphicsItem*> hidden;
    for (QGraphicsItem* item : scene->items()) {
        if (item == pixmap_item || !item->isVisible())
            continue;
        item->setVisible(false);
        hidden.append(item);
    }
    m_overlayHidden = hidden;
}

void ImageViewer::restore_overlay_state() {
    if (!m_overlayHidden)
        return;
    chang_image(overlay.img_index);
    // Only items still on the canvas come back (an undo may have taken one
    // away in the meantime).
    const QList<QGraphicsItem*> present = scene->items();
    const QSet<QGraphicsItem*> onCanvas(present.cbegin(), present.cend());
    for (QGraphicsItem* item : std::as_const(*m_overlayHidden))
        if (onCanvas.contains(item))
            item->setVisible(true);
    m_overlayHidden.reset();
    overlay.ref.release();
    overlay.target.release();
    overlay.mask.release();
    overlay.preview.release();
    overlay.estimate.reset();
    overlay.run_type = false;
}

void ImageViewer::remove_overlay_items() {
    overlay.estimate.reset();
    qDeleteAll(std::exchange(overlay.lines, {}));
    // The list is emptied before the markers go, so that nothing finds a
    // marker that is being destroyed in it.
    qDeleteAll(std::exchange(overlay.points, {}));
}

void ImageViewer::update_overlay_display() {
    if (mode != MODE_OVERLAY || !pixmap_item || overlay.ref.empty())
        return;
    const cv::Mat& top = overlay.preview.empty() ? overlay.target : overlay.preview;
    if (top.size() != overlay.ref.size() || top.type() != overlay.ref.type())
        return;
    cv::Mat blend;
    cv::addWeighted(overlay.ref, 1.0 - overlay.alpha, top, overlay.alpha, 0.0, blend);
    pixmap_item->set_image(blend, blend);
    scene->setSceneRect(pixmap_item->boundingRect());
    update_alignment();
}

ImageViewer::Fitted ImageViewer::pad_to_same_size(const cv::Mat& img, cv::Size size) {
    if (img.empty() || size.width <= 0 || size.height <= 0)
        return {};
    Fitted out = fit_place(img.size(), size);
    const int w = std::max(1, static_cast<int>(img.cols * out.scale));
    const int h = std::max(1, static_cast<int>(img.rows * out.scale));
    cv::Mat resized;
    cv::resize(img, resized, cv::Size(w, h));
    out.image = cv::Mat::zeros(size, img.type());
    resized.copyTo(out.image(cv::Rect(out.x, out.y, w, h)));
    return out;
}

cv::Matx23d ImageViewer::fit_transform(const Fitted& fitted, cv::Size source) {
    if (source.width <= 0 || source.height <= 0)
        return cv::Matx23d::eye();
    const double sx = static_cast<int>(source.width * fitted.scale) / double(source.width);
    const double sy = static_cast<int>(source.height * fitted.scale) / double(source.height);
    return {sx, 0, fitted.x + 0.5 * sx - 0.5, 0, sy, fitted.y + 0.5 * sy - 0.5};
}

ImageViewer::Fitted ImageViewer::fit_place(cv::Size img, cv::Size size) {
    Fitted out;
    if (img.empty() || size.width <= 0 || size.height <= 0)
        return out;
    out.scale = std::min(static_cast<double>(size.width) / img.width,
                         static_cast<double>(size.height) / img.height);
    out.x = (size.width - std::max(1, static_cast<int>(img.width * out.scale))) / 2;
    out.y = (size.height - std::max(1, static_cast<int>(img.height * out.scale))) / 2;
    return out;
}
