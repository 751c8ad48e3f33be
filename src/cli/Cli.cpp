#include "Cli.h"

#include "AiCommands.h"
#include "common/InstallationSettings.h"

#include <QTextStream>
#include <functional>
#include <map>

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 2;

struct Context {
    QString settingsPath; // from --settings; empty = the usual lookup
    QStringList args;     // the subcommand's own arguments
    QTextStream& out;
    QTextStream& err;

    InstallationSettings settings() const { return InstallationSettings::load(settingsPath); }
};

using Command = std::function<int(Context&)>;

struct CommandInfo {
    QString usage;
    Command run;
};

// Subcommands, by name. Each is a thin adapter over a core library.
const std::map<QString, CommandInfo>& commands() {
    static const std::map<QString, CommandInfo> table = {
        {"detect",
         {"detect IMAGE [--conf X]",
          [](Context& c) { return cli_detect(c.settingsPath, c.args, c.out, c.err); }}},
        {"ocr",
         {"ocr IMAGE [--variant V] [--color R,G,B] [--min-area N]",
          [](Context& c) { return cli_ocr(c.settingsPath, c.args, c.out, c.err); }}},
    };
    return table;
}

void printHelp(QTextStream& out) {
    out << "Usage: plyscope-cli [--settings FILE] COMMAND [ARGS...]\n"
           "\n"
           "Command-line companion of Plyscope, the layer inspection and measurement tool.\n"
           "\n"
           "Options:\n"
           "  --settings FILE  installation settings file (default: $PLYSCOPE_SETTINGS,\n"
           "                   plyscope.ini beside the program, or\n"
           "                   $XDG_CONFIG_HOME/plyscope/plyscope.ini)\n"
           "  -h, --help       show this help\n"
           "\n"
           "Commands:\n";
    if (commands().empty())
        out << "  (none yet)\n";
    for (const auto& [name, info] : commands())
        out << "  " << info.usage << "\n";
    out << "\nExit status: 0 on success, 2 on bad input or failure.\n";
}

} // namespace

int run_cli(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString settingsPath;
    int i = 0;
    for (; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            printHelp(out);
            return kOk;
        }
        if (a == QLatin1String("--settings")) {
            if (i + 1 >= args.size()) {
                err << "plyscope-cli: --settings needs a file name\n";
                return kFailed;
            }
            settingsPath = args.at(++i);
            continue;
        }
        break;
    }
    if (i >= args.size()) {
        err << "plyscope-cli: no command given (see --help)\n";
        return kFailed;
    }
    const QString name = args.at(i);
    const auto found = commands().find(name);
    if (found == commands().end()) {
        err << "plyscope-cli: unknown command \"" << name << "\" (see --help)\n";
        return kFailed;
    }
    Context ctx{settingsPath, args.mid(i + 1), out, err};
    return found->second.run(ctx);
}
