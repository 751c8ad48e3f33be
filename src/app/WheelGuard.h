#pragma once
// Keeps the wheel for scrolling a column of fields: the spin boxes and combo
// boxes under `root` take the wheel only while they have the keyboard focus
// (a click or Tab gives it to them); otherwise the scroll area around them
// takes the wheel. Widgets added under `root` later are not covered.
// GUI thread only.
#include <QObject>

class QWidget;

class WheelGuard : public QObject {
    Q_OBJECT
public:
    // Guards the fields under `root`; the guard is a child of `root`.
    static WheelGuard* install(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
