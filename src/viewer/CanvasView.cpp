/*
 * Hands wheel and mouse events to an input router before the graphics view deals with them, and
 * filters the arrow keys. Without a router, mouse events get the standard handling alone and the
 * wheel does nothing.
 */
#include "CanvasView.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QWheelEvent>

CanvasView::CanvasView(QWidget* parent) : QGraphicsView(parent) {}

void CanvasView::wheelEvent(QWheelEvent* event) {
    if (m_router)
        m_router->canvasWheel(event);
    // Accepted even without a router, so the wheel does not travel on to the parent widget.
    event->accept();
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
    if (m_router)
        m_router->canvasPress(event);
    // Runs second, so whatever the router changed is already in place when the items receive the
    // press.
    QGraphicsView::mousePressEvent(event);
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
    if (m_router)
        m_router->canvasMove(event);
    QGraphicsView::mouseMoveEvent(event);
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_router)
        m_router->canvasRelease(event);
    QGraphicsView::mouseReleaseEvent(event);
}

void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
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
