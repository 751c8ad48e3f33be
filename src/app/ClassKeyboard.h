#pragma once
// Keyboard state of the main window: turns the key presses and releases that
// reach the main window into a few signals and three flags. F2 mode hands the
// canvas's mouse to the view alone and lets the arrow keys scroll; a held Tab
// makes the wheel step through the layers.
#include <QObject>

class QKeyEvent;

class ClassKeyboard : public QObject {
    Q_OBJECT
public:
    explicit ClassKeyboard(QObject* parent = nullptr);

    void handle_key_press(QKeyEvent* event);
    void handle_key_release(QKeyEvent* event);

    bool ctrl = false; // Control held at the last key press
    bool f2 = false;   // F2 mode
    bool tab = false;  // Tab held

signals:
    void sig_delete();
    // Escape: drop the shape being drawn.
    void sig_cancel();
    void sig_save();
    void sig_undo();
    void sig_redo();
    // direction: "left", "right", "up" or "down"; fine: Control was held
    void sig_move(const QString& direction, bool fine);
};
