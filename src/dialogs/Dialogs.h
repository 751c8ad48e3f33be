#pragma once
// Every modal question the application asks goes through this interface, so
// that tests can answer it instead of a person. The production form calls
// Qt's static dialogs; a test installs its own answering form with
// installDialogs() and removes it again with installDialogs(nullptr).
// GUI thread only.
#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QIcon;
class QUrl;
class QWidget;
struct InitArg;

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Message boxes. `buttons` and the answer are QMessageBox standard buttons.
    virtual QMessageBox::StandardButton
    warning(QWidget* parent, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok) = 0;
    virtual QMessageBox::StandardButton
    information(QWidget* parent, const QString& title, const QString& text,
                QMessageBox::StandardButtons buttons = QMessageBox::Ok) = 0;
    virtual QMessageBox::StandardButton
    critical(QWidget* parent, const QString& title, const QString& text,
             QMessageBox::StandardButtons buttons = QMessageBox::Ok) = 0;
    // `defaultButton` is the one Enter presses (none: the toolkit's choice).
    virtual QMessageBox::StandardButton
    question(QWidget* parent, const QString& title, const QString& text,
             QMessageBox::StandardButtons buttons,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) = 0;

    // Input dialogs; `ok` tells whether the user accepted.
    virtual QString getItem(QWidget* parent, const QString& title, const QString& label,
                            const QStringList& items, int current, bool editable, bool* ok) = 0;
    virtual QString getText(QWidget* parent, const QString& title, const QString& label,
                            const QString& text, bool* ok) = 0;

    // Colour dialog; an invalid colour means cancelled.
    virtual QColor getColor(const QColor& initial, QWidget* parent, const QString& title) = 0;

    // File dialogs; an empty answer means cancelled.
    virtual QStringList getOpenFileNames(QWidget* parent, const QString& caption,
                                         const QString& dir, const QString& filter) = 0;
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    virtual QString getExistingDirectory(QWidget* parent, const QString& caption,
                                         const QString& dir) = 0;

    // Runs one of our own modal dialogs; answers QDialog::Accepted or Rejected.
    virtual int execDialog(QDialog* dialog) = 0;

    // Hands a URL to the desktop (the help page in the web browser).
    virtual bool openUrl(const QUrl& url) = 0;
};

// The form in use: the installed one, or the production form.
Dialogs& dialogs();

// The window icon of our windows and dialogs: init_path + "favicon.ico",
// or the compiled-in copy when that file is missing.
QIcon window_icon(const InitArg& arg);

// Installs `d` (not owned) as the form in use; nullptr restores production.
void installDialogs(Dialogs* d);
