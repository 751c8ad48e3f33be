#pragma once
// The canvas view. Its owner routes wheel and mouse input: the wheel goes to
// the router only (it never scrolls the view), press/move/release/double
// click go to the router first and then to the view's standard handling
// (selection, rubber band, dragging of items). Arrow keys are left to the
// window (they scroll the canvas only in its F2 mode) unless an item on the
// canvas is being edited. A rubber band selects in far cells too (see
// ShapeCells.h): every cell is near while the view handles it.
#include <QGraphicsView>

class CanvasInput {
public:
    virtual ~CanvasInput() = default;
    virtual void canvasWheel(QWheelEvent* event) = 0;
    virtual void canvasPress(QMouseEvent* event) = 0;
    virtual void canvasMove(QMouseEvent* event) = 0;
    virtual void canvasRelease(QMouseEvent* event) = 0;
    virtual void canvasDoubleClick(QMouseEvent* event) = 0;
};

class CanvasView : public QGraphicsView {
    Q_OBJECT
public:
    explicit CanvasView(QWidget* parent = nullptr);
    void setInputRouter(CanvasInput* router) { m_router = router; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CanvasInput* m_router = nullptr;
};
