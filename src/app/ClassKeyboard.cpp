/*
 * Handles a key press in two steps: keys that work in either mode come first, then the arrow keys,
 * which scroll only while F2 mode is on. The flags outlast the event: ctrl is refreshed on each
 * press, and tab stays set until handle_key_release sees Tab go up.
 */
#include "ClassKeyboard.h"

#include <QKeyEvent>

ClassKeyboard::ClassKeyboard(QObject* parent) : QObject(parent) {}

void ClassKeyboard::handle_key_press(QKeyEvent* event) {
    // Control is the only modifier that matters: Ctrl+Shift+Z still undoes.
    ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Delete:
        emit sig_delete();
        return;
    case Qt::Key_Escape:
        emit sig_cancel();
        return;
    case Qt::Key_Tab:
        tab = true;
        return;
    case Qt::Key_F2:
        // F2 toggles the mode, so its release needs no handling.
        f2 = !f2;
        return;
    case Qt::Key_S:
        if (ctrl)
            emit sig_save();
        return;
    case Qt::Key_Z:
        if (ctrl)
            emit sig_undo();
        return;
    case Qt::Key_Y:
        if (ctrl)
            emit sig_redo();
        return;
    default:
        break;
    }
    // Outside F2 mode the arrow keys emit nothing.
    if (!f2)
        return;
    switch (event->key()) {
    case Qt::Key_Left:
        emit sig_move(QStringLiteral("left"), ctrl);
        break;
    case Qt::Key_Right:
        emit sig_move(QStringLiteral("right"), ctrl);
        break;
    case Qt::Key_Up:
        emit sig_move(QStringLiteral("up"), ctrl);
        break;
    case Qt::Key_Down:
        emit sig_move(QStringLiteral("down"), ctrl);
        break;
    default:
        break;
    }
}

void ClassKeyboard::handle_key_release(QKeyEvent* event) {
    if (event->key() == Qt::Key_Tab)
        tab = false;
}
