#pragma once
// Shows the inclination of a drawn levelling line and lets the user confirm
// it. The angle is fixed when the dialog is made.
#include "common/InitArg.h"

#include <QDialog>

class QLabel;

class RotateDialog : public QDialog {
    Q_OBJECT
public:
    RotateDialog(const InitArg& initarg, double dx, double dy, QWidget* parent = nullptr);

    // The line's angle in degrees within [-90, 90], whichever way it was
    // drawn; positive turns clockwise on screen (scene y grows downwards).
    static double get_angle(double dx, double dy);

    double Rotateangle = 0.0; // not rounded
    QLabel* angle_label = nullptr;
};
