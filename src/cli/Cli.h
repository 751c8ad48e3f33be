#pragma once
// plyscope-cli: the command-line companion over the core libraries, for
// batch work, scripting and tests. Exit 0 on success, 2 on bad input or
// failure with one clear line on stderr.
#include <QStringList>

class QTextStream;

// `args` excludes the program name.
int run_cli(const QStringList& args, QTextStream& out, QTextStream& err);
