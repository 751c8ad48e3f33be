/*
 * Stacks a centred label over a progress bar; the setters pass values straight to these two
 * widgets, which the dialog owns as their parent.
 */
#include "LoadingDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

LoadingDialog::LoadingDialog(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
    resize(300, 90);
    auto* layout = new QVBoxLayout(this);
    label = new QLabel(QStringLiteral("Preparing..."), this);
    label->setAlignment(Qt::AlignCenter);
    bar = new QProgressBar(this);
    bar->setRange(0, 100);
    layout->addWidget(label);
    layout->addWidget(bar);
}

void LoadingDialog::setText(const QString& text) {
    label->setText(text);
}

void LoadingDialog::setProgress(int value) {
    // QProgressBar ignores a value outside 0 to 100.
    bar->setValue(value);
}
