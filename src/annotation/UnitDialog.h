#pragma once
// Asks for the real length and unit of a drawn scale bar. Created fresh for
// each calibration, with the unit of the last accepted calibration chosen;
// its one button accepts, closing the window cancels.
#include "common/InitArg.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

class UnitDialog : public QDialog {
    Q_OBJECT
public:
    explicit UnitDialog(const InitArg& initarg, QWidget* parent = nullptr);

    // (unit, length): the unit is "m", "mm", "um" or "nm".
    std::pair<QString, int> get_values() const;

    QComboBox* unit_box = nullptr;
    QSpinBox* length_box = nullptr;
};
