#pragma once
// The synchronous display window: one view, sized to the grid of the render
// item, that shows the region around the canvas cursor in several layers.
// Made once and kept for the whole run; closing it only hides it.
#include "MultiRenderItem.h"

#include <QGraphicsView>
#include <QWidget>

class QGraphicsScene;

// A view whose size hint is its scene rectangle, so its window fits the grid.
class AutoResizeGraphicsView : public QGraphicsView {
    Q_OBJECT
public:
    explicit AutoResizeGraphicsView(QWidget* parent = nullptr);
    QSize sizeHint() const override;
};

class SynchronousWindow : public QWidget {
    Q_OBJECT
public:
    explicit SynchronousWindow(QWidget* parent = nullptr);

    // A new render item over these layers (name -> image, layer order),
    // showing all of them with the window's grid settings.
    void setMultiRender(MultiRenderItem::Layers image_layer);
    // Passes range_x, range_y and inline_ to the render item, if any.
    void setMulticonfig();
    void toggle_window(bool checked);

    int range_x = 200;
    int range_y = 200;
    int inline_ = 3; // cells per grid row
    MultiRenderItem* multi_item = nullptr;
    QGraphicsScene* scene = nullptr;
    AutoResizeGraphicsView* view = nullptr;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};
