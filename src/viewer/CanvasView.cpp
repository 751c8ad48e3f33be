#include "CanvasView.h"

#include "CanvasScene.h"
#include "ShapeCells.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QWheelEvent>
#include <optional>

namespace {
CanvasScene* canvasOf(QGraphicsView* view) {
    auto* canvas = qobject_cast<CanvasScene*>(view->scene());
    if (canvas)
        canvas->sync_cells();
    return canvas;
}

// Wakes the cells while the left button selects: a press hits a small shape
// in a far cell as it would in a near one (for the router's searches too),
// and a rubber band (which the view runs within its own mouse handling)
// selects there too.
std::optional<ShapeCells::Awake> awakeFor(QGraphicsView* view, const QMouseEvent* event) {
    CanvasScene* canvas = canvasOf(view);
    if (!canvas || view->dragMode() != QGraphicsView::RubberBandDrag ||
        !(event->buttons() & Qt::LeftButton || event->button() == Qt::LeftButton))
        return std::nullopt;
    return std::optional<ShapeCells::Awake>(std::in_place, &canvas->cells());
}
} // namespace

CanvasView::CanvasView(QWidget* parent) : QGraphicsView(parent) {}

void CanvasView::paintEvent(QPaintEvent* event) {
    canvasOf(this);
    QGraphicsView::paintEvent(event);
}

void CanvasView::wheelEvent(QWheelEvent* event) {
    if (m_router)
        m_router->canvasWheel(event);
    // Accepted even without a router, so the wheel does not travel on to the parent widget.
    event->accept();
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
    const auto awake = awakeFor(this, event);
    if (m_router)
        m_router->canvasPress(event);
    QGraphicsView::mousePressEvent(event);
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
    const auto awake = awakeFor(this, event);
    if (m_router)
        m_router->canvasMove(event);
    QGraphicsView::mouseMoveEvent(event);
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
    const auto awake = awakeFor(this, event);
    if (m_router)
        m_router->canvasRelease(event);
    QGraphicsView::mouseReleaseEvent(event);
}

void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
    const auto awake = awakeFor(this, event);
    if (m_router)
        m_router->canvasDoubleClick(event);
    QGraphicsView::mouseDoubleClickEvent(event);
}

void CanvasView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!scene() || !scene()->focusItem()) {
            // An ignored key goes on to the parent widget; the base class would scroll the view
            // with it.
            event->ignore();
            return;
        }
        break;
    default:
        break;
    }
    QGraphicsView::keyPressEvent(event);
}
