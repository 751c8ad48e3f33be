/*
 * Computes a line's inclination once, at construction, and shows it above a single confirming
 * button. The caller reads Rotateangle afterwards.
 */
#include "RotateDialog.h"

#include "common/I18n.h"
#include "common/RealFormat.h"
#include "dialogs/Dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

RotateDialog::RotateDialog(const InitArg& initarg, double dx, double dy, QWidget* parent)
    : QDialog(parent), Rotateangle(get_angle(dx, dy)) {
    setWindowTitle(initarg.program_name);
    setWindowIcon(window_icon(initarg));
    auto* layout = new QVBoxLayout(this);
    // Only the label is rounded to two decimals; Rotateangle keeps full precision.
    const QString shown =
        QString::fromStdString(plyscope::format_real(plyscope::round_decimal(Rotateangle, 2)));
    angle_label =
        new QLabel(i18n::t(QStringLiteral("CorrectionAngle")) + QStringLiteral(": ") + shown, this);
    layout->addWidget(angle_label);
    auto* fixed = new QPushButton(i18n::t(QStringLiteral("Fixed")), this);
    connect(fixed, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(fixed);
}

double RotateDialog::get_angle(double dx, double dy) {
    // Folding by 180 makes the drawing direction irrelevant: (-10, -10) gives -135, then 45, the
    // same as (10, 10). Exactly 90 and -90 both stay as they are.
    double a = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    if (a > 90)
        a -= 180;
    else if (a < -90)
        a += 180;
    return a;
}
