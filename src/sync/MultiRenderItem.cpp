/*
 * Paints one image region around a shared cursor position for several named layers, side by side
 * in a grid. The constructor only stores and indexes the images, so nothing is drawn until
 * set_layers() names the layers to show. Those names and the cell layout determine the grid's
 * size, which is passed on to the scene and its views, while cursor and image changes only cause a
 * repaint. paint() looks up each name and crops its layer afresh.
 */
#include "MultiRenderItem.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

MultiRenderItem::MultiRenderItem(Layers layers) : image_layers(std::move(layers)) {
    setZValue(999);
    // Only the part of the grid the view shows is converted and drawn.
    setFlag(ItemUsesExtendedStyleOption);
    // Positions stay valid because set_image() replaces entries in place; with duplicate names the
    // last one wins.
    for (size_t i = 0; i < image_layers.size(); ++i)
        m_index.insert(image_layers[i].first, static_cast<int>(i));
}

void MultiRenderItem::set_layers(const QStringList& names) {
    // Must come before the names change, since boundingRect() depends on them and the scene has to
    // drop the old bounds first.
    prepareGeometryChange();
    layer_names = names;
    update_scene_rect();
    update();
}

void MultiRenderItem::set_image(const QString& name, const plyscope::TurnedImage& image) {
    const auto found = m_index.constFind(name);
    if (found == m_index.cend())
        return;
    image_layers[static_cast<size_t>(*found)].second = image;
    update();
}

void MultiRenderItem::set_cursor(double x, double y) {
    cursor_pos = QPointF(x, y);
    update();
}

void MultiRenderItem::set_layout(int rx, int ry, int perRow) {
    prepareGeometryChange();
    // At least 1 each: inline_ is a divisor in rows() and cell_origin().
    range_x = std::max(1, rx);
    range_y = std::max(1, ry);
    inline_ = std::max(1, perRow);
    update_scene_rect();
    update();
}

int MultiRenderItem::columns() const {
    return std::min<int>(inline_, static_cast<int>(layer_names.size()));
}

int MultiRenderItem::rows() const {
    const int n = static_cast<int>(layer_names.size());
    // Rounds up: 7 names at 3 per row give 3 rows, and no names give 0.
    return (n + inline_ - 1) / inline_;
}

QPoint MultiRenderItem::cell_origin(int k) const {
    // With 200 x 200 cells, 3 per row, k = 4 is column 1, row 1: (200, 218 + 18) = (200, 236).
    return QPoint((k % inline_) * range_x, (k / inline_) * (range_y + NAME_STRIP) + NAME_STRIP);
}

QRectF MultiRenderItem::boundingRect() const {
    if (layer_names.isEmpty())
        return {};
    return QRectF(0, 0, range_x * columns(), (range_y + NAME_STRIP) * rows());
}

void MultiRenderItem::update_scene_rect() {
    QGraphicsScene* s = scene();
    if (!s)
        return;
    // The scene rectangle is set first because the views' size hints may be read from it when the
    // layout is refreshed.
    s->setSceneRect(boundingRect());
    for (QGraphicsView* view : s->views()) {
        view->updateGeometry();
        if (QWidget* parent = view->parentWidget())
            parent->adjustSize();
    }
}

void MultiRenderItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    if (layer_names.isEmpty())
        return;
    const QRect visible = option && !option->exposedRect.isEmpty()
                              ? option->exposedRect.toAlignedRect()
                              : boundingRect().toAlignedRect();
    painter->save();
    // Half-way cursor positions go to the even pixel.
    const int cx = static_cast<int>(std::nearbyint(cursor_pos.x()));
    const int cy = static_cast<int>(std::nearbyint(cursor_pos.y()));
    const int ix = cx - range_x / 2;
    const int iy = cy - range_y / 2;
    const QPen cross(QColor(255, 0, 0), 1);
    const QPen nameColour(Qt::white);

    for (int k = 0; k < layer_names.size(); ++k) {
        const auto found = m_index.constFind(layer_names[k]);
        if (found == m_index.cend())
            continue; // its cell stays empty; later cells keep their places
        const plyscope::TurnedImage& layer = image_layers[static_cast<size_t>(*found)].second;
        // Clips the region to the layer. With the cursor at x = 30 and range_x = 200, ix is -70,
        // so x0 is 0 and the image starts 70 pixels into the cell.
        const int x0 = std::max(0, ix);
        const int y0 = std::max(0, iy);
        const int x1 = std::min(layer.size().width, ix + range_x);
        const int y1 = std::min(layer.size().height, iy + range_y);
        if (x1 <= x0 || y1 <= y0)
            continue;

        const QPoint origin = cell_origin(k);
        const QRect area(origin, QSize(range_x, range_y));
        const QRect inLayer(origin + QPoint(x0 - ix, y0 - iy), QSize(x1 - x0, y1 - y0));
        if (inLayer != area)
            painter->fillRect(area & visible, Qt::black);
        // Only the shown part of the region is converted, to the 32-bit form
        // the painter copies without converting again.
        if (const QRect shown = inLayer & visible; !shown.isEmpty()) {
            // Maps the visible corner from item coordinates back to layer pixels.
            const QPoint from = shown.topLeft() - inLayer.topLeft() + QPoint(x0, y0);
            cv::cvtColor(layer.region(cv::Rect(from.x(), from.y(), shown.width(), shown.height())),
                         m_cell, cv::COLOR_BGR2BGRA);
            // Borrows m_cell's memory without copying, so it must be drawn before the next cell
            // overwrites that buffer.
            const QImage part(m_cell.data, m_cell.cols, m_cell.rows,
                              static_cast<qsizetype>(m_cell.step), QImage::Format_RGB32);
            painter->drawImage(shown.topLeft(), part);
        }

        // QRectF gives the true middle, 100 for a width of 200, matching cx - ix; QRect's integer
        // centre would be 99.
        const QPointF c = QRectF(area).center();
        painter->setPen(cross);
        painter->drawLine(QPointF(c.x(), c.y() - CROSS_ARM), QPointF(c.x(), c.y() + CROSS_ARM));
        painter->drawLine(QPointF(c.x() - CROSS_ARM, c.y()), QPointF(c.x() + CROSS_ARM, c.y()));

        painter->setPen(nameColour);
        painter->drawText(QPointF(origin.x(), origin.y() - NAME_STRIP + 12),
                          layer_names[k].left(NAME_CHARS));
    }
    painter->restore();
}
