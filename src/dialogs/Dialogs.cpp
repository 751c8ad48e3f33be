/*
 * Puts Qt's own dialogs behind the Dialogs interface and picks which form callers get. dialogs()
 * answers the object left by installDialogs, or else one shared QtDialogs. Its methods pass
 * straight through to Qt, apart from the question box and the save dialog: these are built by
 * hand, to translate the buttons and to let the default suffix follow the chosen filter.
 */
#include "Dialogs.h"

#include "common/I18n.h"
#include "common/InitArg.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QRegularExpression>
#include <QUrl>

namespace {

// "PNG Files (*.png)" -> "png"; "TIFF Files (*.tif *.tiff)" -> "tif".
QString filter_extension(const QString& filter) {
    // Takes the first pattern only. A filter without a plain extension, such as "All Files (*)",
    // does not match; captured(1) is then empty, and the save dialog adds no suffix.
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^ )*]+)"));
    return pattern.match(filter).captured(1);
}

class QtDialogs final : public Dialogs {
public:
    QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) override {
        return QMessageBox::warning(parent, title, text, buttons);
    }
    QMessageBox::StandardButton information(QWidget* parent, const QString& title,
                                            const QString& text,
                                            QMessageBox::StandardButtons buttons) override {
        return QMessageBox::information(parent, title, text, buttons);
    }
    QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons) override {
        return QMessageBox::critical(parent, title, text, buttons);
    }
    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton) override {
        // Built here because the static QMessageBox::question gives no access to its buttons,
        // whose text is changed below.
        QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
        box.setDefaultButton(defaultButton);
        // The answers in the application's language (Qt's own are English).
        static const std::pair<QMessageBox::StandardButton, const char*> keys[] = {
            {QMessageBox::Save, "Save"},
            {QMessageBox::Discard, "Discard"},
            {QMessageBox::Cancel, "Cancel"},
            {QMessageBox::Yes, "Yes"},
            {QMessageBox::No, "No"}};
        // button() gives null for a standard button that was not asked for, so the table may list
        // more than the box shows. A button outside the table keeps Qt's text.
        for (const auto& [standard, key] : keys)
            if (QAbstractButton* b = box.button(standard))
                b->setText(i18n::t(QString::fromLatin1(key)));
        box.exec();
        // When the box is closed and no button stands for Escape, clickedButton() is null and the
        // answer is NoButton.
        return box.standardButton(box.clickedButton());
    }
    QString getItem(QWidget* parent, const QString& title, const QString& label,
                    const QStringList& items, int current, bool editable, bool* ok) override {
        // On cancel Qt gives back the item at `current`, so only `ok` tells a cancel from a
        // choice.
        return QInputDialog::getItem(parent, title, label, items, current, editable, ok);
    }
    QString getText(QWidget* parent, const QString& title, const QString& label,
                    const QString& text, bool* ok) override {
        // An accepted empty text and a cancel both answer an empty string; `ok` tells them apart.
        return QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, ok);
    }
    QColor getColor(const QColor& initial, QWidget* parent, const QString& title) override {
        return QColorDialog::getColor(initial, parent, title);
    }
    QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) override {
        return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
    }
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override {
        // A name typed without an extension takes the chosen filter's, before
        // the dialog asks about replacing an existing file.
        QFileDialog dialog(parent, caption, dir, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        const auto follow = [&dialog](const QString& chosen) {
            dialog.setDefaultSuffix(filter_extension(chosen));
        };
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
        // filterSelected comes only when the user picks a filter, so the suffix for the first one
        // is set here. Under "TIFF Files (*.tif *.tiff)" a typed "plot" becomes "plot.tif".
        follow(dialog.selectedNameFilter());
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.selectedFiles().value(0);
    }
    QString getExistingDirectory(QWidget* parent, const QString& caption,
                                 const QString& dir) override {
        return QFileDialog::getExistingDirectory(parent, caption, dir);
    }
    int execDialog(QDialog* dialog) override { return dialog->exec(); }
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

// Borrowed, and read at each call of dialogs(): an installed object must be removed here before it
// is destroyed.
Dialogs* g_installed = nullptr;


} // namespace

Dialogs& dialogs() {
    static QtDialogs production;
    return g_installed ? *g_installed : production;
}

// No separator is put between the two parts, so init_path must end with one for the icon to be
// looked up inside that folder.
QIcon window_icon(const InitArg& arg) {
    const QString file = arg.init_path + QStringLiteral("favicon.ico");
    if (QFileInfo::exists(file))
        return QIcon(file);
    return QIcon(QStringLiteral(":/icon/favicon.ico"));
}

void installDialogs(Dialogs* d) {
    g_installed = d;
}
