#pragma once
// plyscope-cli's detect and ocr commands: thin adapters over the AI core.
// The worker's log lines go to `err`, the JSON result to `out`; the answer is
// the exit status (0, or 2 with one closing line on `err`).
#include <QString>
#include <QStringList>

class QTextStream;

int cli_detect(const QString& settingsPath, const QStringList& args, QTextStream& out,
               QTextStream& err);
int cli_ocr(const QString& settingsPath, const QStringList& args, QTextStream& out,
            QTextStream& err);
