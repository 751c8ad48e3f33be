#pragma once
// The small frameless progress window shown while a project loads.
#include <QDialog>

class QLabel;
class QProgressBar;

class LoadingDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoadingDialog(QWidget* parent = nullptr);
    void setText(const QString& text);
    void setProgress(int value);

    QLabel* label = nullptr;
    QProgressBar* bar = nullptr;
};
