/*
 * Answers modal questions from queues filled beforehand, so code that opens dialogs runs through
 * without a user. A call first appends a record to the asked list and then takes the next queued
 * answer, or a fallback when its queue is empty. The four message boxes share one button queue
 * through a common helper, and the single-path file dialogs share another, so answers must be
 * queued in the order the questions will come. Opened URLs are logged in a list of their own.
 */
#include "AnsweringDialogs.h"

QMessageBox::StandardButton AnsweringDialogs::answerBox(const QString& kind, const QString& title,
                                                        const QString& text,
                                                        QMessageBox::StandardButtons offered) {
    asked.append({kind, title, text, {}, offered});
    // A queued button is returned even if it wasn't offered. The fallback looks at the offer:
    // Ok|Cancel gives Ok, Yes|No gives Cancel.
    if (!buttons.isEmpty())
        return buttons.dequeue();
    return offered.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
}

QMessageBox::StandardButton AnsweringDialogs::warning(QWidget*, const QString& title,
                                                      const QString& text,
                                                      QMessageBox::StandardButtons b) {
    return answerBox(QStringLiteral("warning"), title, text, b);
}

QMessageBox::StandardButton AnsweringDialogs::information(QWidget*, const QString& title,
                                                          const QString& text,
                                                          QMessageBox::StandardButtons b) {
    return answerBox(QStringLiteral("information"), title, text, b);
}

QMessageBox::StandardButton AnsweringDialogs::critical(QWidget*, const QString& title,
                                                       const QString& text,
                                                       QMessageBox::StandardButtons b) {
    return answerBox(QStringLiteral("critical"), title, text, b);
}

QMessageBox::StandardButton AnsweringDialogs::question(QWidget*, const QString& title,
                                                       const QString& text,
                                                       QMessageBox::StandardButtons b,
                                                       QMessageBox::StandardButton defaultButton) {
    const QMessageBox::StandardButton answer =
        answerBox(QStringLiteral("question"), title, text, b);
    // The helper doesn't know the default button, so it is added to the record just appended. It
    // is only recorded and doesn't affect the answer.
    asked.last().defaultButton = defaultButton;
    return answer;
}

QString AnsweringDialogs::getItem(QWidget*, const QString& title, const QString& label,
                                  const QStringList& list, int current, bool, bool* ok) {
    asked.append({QStringLiteral("getItem"), title, label, list});
    // The fallback is the preselected entry with ok set to false, as if cancelled; an index
    // outside the list gives an empty string. Queued text isn't checked against the list.
    auto answer = items.isEmpty() ? std::make_pair(list.value(current), false) : items.dequeue();
    if (ok)
        *ok = answer.second;
    return answer.first;
}

QString AnsweringDialogs::getText(QWidget*, const QString& title, const QString& label,
                                  const QString& text, bool* ok) {
    asked.append({QStringLiteral("getText"), title, label, {}});
    // As with a cancelled input, the fallback hands back the initial text with ok set to false.
    auto answer = texts.isEmpty() ? std::make_pair(text, false) : texts.dequeue();
    if (ok)
        *ok = answer.second;
    return answer.first;
}

QColor AnsweringDialogs::getColor(const QColor&, QWidget*, const QString& title) {
    asked.append({QStringLiteral("getColor"), title, {}, {}});
    return colors.isEmpty() ? QColor() : colors.dequeue();
}

QStringList AnsweringDialogs::getOpenFileNames(QWidget*, const QString& caption, const QString&,
                                               const QString&) {
    asked.append({QStringLiteral("getOpenFileNames"), caption, {}, {}});
    return fileLists.isEmpty() ? QStringList() : fileLists.dequeue();
}

QString AnsweringDialogs::getOpenFileName(QWidget*, const QString& caption, const QString&,
                                          const QString&) {
    asked.append({QStringLiteral("getOpenFileName"), caption, {}, {}});
    // Takes from the same queue as the save and directory dialogs: a test that opens and then
    // saves must queue the two paths in that order.
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString AnsweringDialogs::getSaveFileName(QWidget*, const QString& caption, const QString&,
                                          const QString&) {
    asked.append({QStringLiteral("getSaveFileName"), caption, {}, {}});
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString AnsweringDialogs::getExistingDirectory(QWidget*, const QString& caption, const QString&) {
    asked.append({QStringLiteral("getExistingDirectory"), caption, {}, {}});
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

bool AnsweringDialogs::openUrl(const QUrl& url) {
    openedUrls.append(url);
    // Reports success without launching anything.
    return true;
}

int AnsweringDialogs::execDialog(QDialog* dialog) {
    asked.append({QStringLiteral("dialog"), dialog->windowTitle(), {}, {}});
    // The dialog is never executed. The queued function is called on it directly, and its return
    // value stands for the dialog's result.
    return dialogAnswers.isEmpty() ? QDialog::Rejected : dialogAnswers.dequeue()(dialog);
}
