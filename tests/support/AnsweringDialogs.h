#pragma once
// A Dialogs form for tests: answers every modal question from queued
// answers (or a neutral default) and records what was asked. Installed for
// the lifetime of the object.
#include "dialogs/Dialogs.h"

#include <QDialog>
#include <QList>
#include <QQueue>
#include <QUrl>
#include <functional>

class AnsweringDialogs : public Dialogs {
public:
    struct Asked {
        QString kind; // "warning", "information", "critical", "question", "getItem", ...
        QString title;
        QString text;
        QStringList items;
        QMessageBox::StandardButtons offered = QMessageBox::NoButton;      // message boxes
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton; // questions
    };

    AnsweringDialogs() { installDialogs(this); }
    ~AnsweringDialogs() override { installDialogs(nullptr); }

    // Queued answers, consumed in order. Without one: OK / cancel / invalid.
    QQueue<QMessageBox::StandardButton> buttons;
    QQueue<std::pair<QString, bool>> items; // getItem: (text, ok)
    QQueue<std::pair<QString, bool>> texts; // getText: (text, ok)
    QQueue<QColor> colors;                  // getColor; invalid = cancelled
    QQueue<QStringList> fileLists;
    QQueue<QString> fileNames;
    // execDialog: each answer may fill the dialog's fields, then answers
    // Accepted or Rejected. Without one the dialog is rejected.
    QQueue<std::function<int(QDialog*)>> dialogAnswers;

    QList<Asked> asked;
    QList<QUrl> openedUrls;

    QMessageBox::StandardButton warning(QWidget*, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) override;
    QMessageBox::StandardButton information(QWidget*, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons) override;
    QMessageBox::StandardButton critical(QWidget*, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons) override;
    QMessageBox::StandardButton question(QWidget*, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton) override;
    QString getItem(QWidget*, const QString& title, const QString& label, const QStringList& items,
                    int current, bool editable, bool* ok) override;
    QString getText(QWidget*, const QString& title, const QString& label, const QString& text,
                    bool* ok) override;
    QColor getColor(const QColor& initial, QWidget*, const QString& title) override;
    QStringList getOpenFileNames(QWidget*, const QString& caption, const QString& dir,
                                 const QString& filter) override;
    QString getOpenFileName(QWidget*, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString getSaveFileName(QWidget*, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString getExistingDirectory(QWidget*, const QString& caption, const QString& dir) override;
    int execDialog(QDialog* dialog) override;
    bool openUrl(const QUrl& url) override;

private:
    QMessageBox::StandardButton answerBox(const QString& kind, const QString& title,
                                          const QString& text,
                                          QMessageBox::StandardButtons offered);
};
