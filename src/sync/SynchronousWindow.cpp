/*
 * Keeps a window and its view fitted to the grid drawn by one render item, which is replaced whole
 * when new layers arrive. The item sets the scene's rectangle, the view reports that rectangle as
 * its size hint, and the layout sizes the window from it. The grid settings live in the window, so
 * they outlast an item and are handed to the next.
 */
#include "SynchronousWindow.h"

#include <QCloseEvent>
#include <QGraphicsScene>
#include <QVBoxLayout>

AutoResizeGraphicsView::AutoResizeGraphicsView(QWidget* parent) : QGraphicsView(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize AutoResizeGraphicsView::sizeHint() const {
    if (!scene())
        return QGraphicsView::sizeHint();
    const QRectF r = sceneRect();
    return QSize(static_cast<int>(r.width()), static_cast<int>(r.height()));
}

SynchronousWindow::SynchronousWindow(QWidget* parent) : QWidget(parent) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Synchronous"));
    setMinimumSize(150, 150);
    // A window that only accompanies the main window never keeps the
    // application running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);

    scene = new QGraphicsScene(this);
    view = new AutoResizeGraphicsView(this);
    view->setScene(scene);
    view->setBackgroundBrush(Qt::darkGray);
    view->setFrameShape(QFrame::NoFrame);
    // Without a frame or scroll bars, the size hint is just the area the grid needs.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

void SynchronousWindow::setMultiRender(MultiRenderItem::Layers image_layer) {
    if (multi_item) {
        // An item taken out of its scene belongs to the caller, hence the delete.
        scene->removeItem(multi_item);
        delete multi_item;
    }
    QStringList names;
    for (const auto& layer : image_layer)
        names << layer.first;
    multi_item = new MultiRenderItem(std::move(image_layer));
    // The item has no scene yet, so this just stores the sizes; set_layers(), called after
    // addItem(), fits the scene to the grid.
    multi_item->set_layout(range_x, range_y, inline_);
    scene->addItem(multi_item);
    multi_item->set_layers(names);
}

void SynchronousWindow::setMulticonfig() {
    if (multi_item)
        multi_item->set_layout(range_x, range_y, inline_);
}

void SynchronousWindow::toggle_window(bool checked) {
    // Hiding the window this way sends no close event, so closed() is not emitted.
    setVisible(checked);
}

void SynchronousWindow::closeEvent(QCloseEvent* event) {
    // Emitted while the window is still shown; it is hidden once the event has been accepted.
    emit closed();
    QWidget::closeEvent(event);
}
