/*
 * Builds a small form with a unit list and a whole-number length, then hands both back through
 * get_values. The widgets belong to the dialog, so the values must be read while it still exists.
 */
#include "UnitDialog.h"

#include "common/I18n.h"
#include "common/UserPreferences.h"
#include "dialogs/Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

UnitDialog::UnitDialog(const InitArg& initarg, QWidget* parent) : QDialog(parent) {
    setWindowTitle(initarg.program_name);
    setWindowIcon(window_icon(initarg));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(i18n::t(QStringLiteral("ScaleUnit")) + QLatin1Char(':'), this));
    unit_box = new QComboBox(this);
    // These strings are not translated, because get_values returns the chosen one as it stands.
    // The first entry, "m", stays selected when the remembered unit is not in the list.
    unit_box->addItems(
        {QStringLiteral("m"), QStringLiteral("mm"), QStringLiteral("um"), QStringLiteral("nm")});
    // The unit of the last calibration, for the next scale bar is most
    // likely on the same kind of picture.
    if (const int last = unit_box->findText(user_preferences::last_unit()); last >= 0)
        unit_box->setCurrentIndex(last);
    layout->addWidget(unit_box);
    layout->addWidget(new QLabel(i18n::t(QStringLiteral("ScaleLength")) + QLatin1Char(':'), this));
    length_box = new QSpinBox(this);
    // The length is never zero or fractional, so half a millimetre is entered as 500 um.
    length_box->setRange(1, 10000);
    length_box->setValue(1);
    layout->addWidget(length_box);
    auto* fixed = new QPushButton(i18n::t(QStringLiteral("Fixed")), this);
    connect(fixed, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(fixed);
}

std::pair<QString, int> UnitDialog::get_values() const {
    return {unit_box->currentText(), length_box->value()};
}
