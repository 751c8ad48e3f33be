#pragma once
// plyscope-cli report: the summary workbook of a project folder in batch.
#include <QString>
#include <QStringList>

// `args` are the command's own arguments. Throws std::runtime_error with
// the one line for stderr on bad input or failure; answers the exit status.
int report_command(const QStringList& args, const QString& settingsPath);

// The usage line of the command.
extern const char* const kReportUsage;
