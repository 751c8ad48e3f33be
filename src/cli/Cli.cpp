/*
 * Turns a command line into one run of a named subcommand and an exit status. run_cli takes the
 * global options, looks the next word up in the table from commands(), and hands the remaining
 * words to that entry in a Context. The commands defined here check their arguments, call the core
 * libraries and give up by throwing through fail; run_cli catches that and prints the error line.
 * Results for standard output leave as raw bytes through writeStdout, which first flushes the
 * Context's text stream.
 */
#include "Cli.h"
#include "ReportCommand.h"
#include "StitchCommand.h"

#include "AiCommands.h"
#include "annotation/core/GeoJson.h"
#include "common/ImageInput.h"
#include "common/InstallationSettings.h"
#include "common/RealFormat.h"
#include "common/VisibleText.h"
#include "project/core/ClassUtility.h"
#include "project/core/LiteralNotation.h"
#include "project/core/PackFiles.h"
#include "project/core/SafeFiles.h"
#include "project/core/SideFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <opencv2/imgcodecs.hpp>
#include <utility>

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 2;

// Lives for one command run. The streams are references to the caller's, so they must outlive it.
struct Context {
    QString settingsPath; // from --settings; empty = the usual lookup
    QStringList args;     // the subcommand's own arguments
    QTextStream& out;
    QTextStream& err;

    // Reads the settings anew on each call, so commands that never ask for them do not depend on a
    // settings file.
    InstallationSettings settings() const { return InstallationSettings::load(settingsPath); }
};

using Command = std::function<int(Context&)>;

namespace pj = plyscope::project;

// A failure of a command: its text becomes the one line on stderr.
struct CliError {
    QString text;
};

// Being noreturn, it can end a function that returns a value, as pkgCommand does, with no return
// after it.
[[noreturn]] void fail(const QString& text) {
    throw CliError{text};
}

void writeStdout(Context& ctx, const QByteArray& bytes) {
    // The text stream has its own buffer; without this flush, text written earlier could appear
    // after these bytes.
    ctx.out.flush();
    QFile out;
    // The write may only fill a buffer, so the flush is checked too; a full disk can show up there
    // first. QFile does not close a stdout handle it was given.
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
        fail(QStringLiteral("cannot write to standard output"));
}

// An empty path means standard input. Both sources share the same size limit, and the name is used
// only in messages.
QByteArray readInput(const QString& path) {
    QFile in;
    const QString name = path.isEmpty() ? QStringLiteral("standard input") : path;
    if (path.isEmpty()) {
        if (!in.open(stdin, QIODevice::ReadOnly))
            fail(QStringLiteral("cannot open %1: %2").arg(name, in.errorString()));
    } else {
        plyscope::open_regular_file(in, path);
    }
    // Literal text is never longer than what a sealed file may hold.
    return plyscope::read_bounded(in, pj::kMaxInflatedBytes, name);
}

// Throws as the readers would, holding one element of a list at a time.
void checkLiteral(const QByteArray& text) {
    pj::check_literal({text.constData(), static_cast<size_t>(text.size())});
}

// The codec over the installation's secrets; refuses without valid ones.
std::unique_ptr<pj::ClassUtility> makeUtility(const Context& ctx) {
    // The settings supply the reason when they have no usable secrets, and it becomes the
    // command's error text unchanged.
    QString why;
    const std::optional<SealedTextSecrets> secrets = ctx.settings().sealedText(&why);
    if (!secrets)
        fail(why);
    return std::make_unique<pj::ClassUtility>(*secrets);
}

// Both bounds are inclusive. For the pkg commands the count includes the subcommand word, so "pkg
// list FILE" needs exactly 2.
void expectArgs(const Context& ctx, qsizetype min, qsizetype max, const char* usage) {
    if (ctx.args.size() < min || ctx.args.size() > max)
        fail(QStringLiteral("usage: plyscope-cli %1").arg(QLatin1String(usage)));
}

int literalCommand(Context& ctx) {
    expectArgs(ctx, 0, 0, "literal  (reads standard input)");
    const QByteArray text = readInput({});
    // The whole text is rewritten in memory before anything is printed, so refused input leaves
    // standard output empty.
    const std::string written =
        pj::rewrite_literal({text.constData(), static_cast<size_t>(text.size())});
    writeStdout(ctx, QByteArray::fromStdString(written + "\n"));
    return kOk;
}

// "-o OUT" and one argument, in either order, each at most once (either may
// be missing); anything else fails with the usage.
std::pair<QString, QString> outputAndArgument(const Context& ctx, const char* usage) {
    QString out, argument;
    for (qsizetype i = 0; i < ctx.args.size(); ++i) {
        // A trailing "-o" without a value, or a second "-o", fails this test. It then also fails
        // the next one because it starts with a dash, and so ends at the usage message.
        if (ctx.args[i] == QLatin1String("-o") && i + 1 < ctx.args.size() && out.isEmpty())
            out = ctx.args[++i];
        else if (argument.isEmpty() && !ctx.args[i].startsWith(u'-'))
            argument = ctx.args[i];
        else
            fail(QStringLiteral("usage: plyscope-cli %1").arg(QLatin1String(usage)));
    }
    return {out, argument};
}

int sealCommand(Context& ctx) {
    const auto [outPath, inPath] = outputAndArgument(ctx, "seal [-o OUT] [IN]");
    const QByteArray text = readInput(inPath);
    checkLiteral(text); // refuse what the readers would refuse
    // Sealing comes after the check and before the output is opened, so bad text or missing
    // secrets leave an existing output file untouched.
    const QByteArray sealed = makeUtility(ctx)->seal_text(text);
    if (outPath.isEmpty()) {
        writeStdout(ctx, sealed);
    } else {
        QString why;
        if (!pj::write_file_atomically(outPath, sealed, &why))
            fail(why);
    }
    return kOk;
}

int geojsonCommand(Context& ctx) {
    const char* usage = "export-geojson FOLDER -o OUT.geojson";
    const auto [outPath, folder] = outputAndArgument(ctx, usage);
    // The helper allows either part to be missing because seal does; this command needs both.
    if (folder.isEmpty() || outPath.isEmpty())
        fail(QStringLiteral("usage: plyscope-cli %1").arg(QLatin1String(usage)));
    if (!QFileInfo(folder).isDir())
        fail(QStringLiteral("%1 is not a folder").arg(folder));
    const pj::MeasurementRead read =
        pj::read_measurement_file(*makeUtility(ctx), folder, std::nullopt);
    if (!read.error.isEmpty())
        fail(QStringLiteral("the measurement file of %1: %2").arg(folder, read.error));
    // An empty measurement list is a failure, so no GeoJSON file without features is written for
    // it.
    if (read.records.empty())
        fail(QStringLiteral("no measurements in %1").arg(folder));
    const GeoJsonExport out = geojson_of(read.records);
    QString why;
    if (!pj::write_file_atomically(outPath, out.text, &why))
        fail(why);
    // The counts go to the error stream as information; the status is still 0 when some records
    // were skipped.
    ctx.err << out.features << " features written";
    if (out.skipped > 0)
        ctx.err << ", " << out.skipped << " records without a geometry skipped";
    ctx.err << "\n";
    return kOk;
}

int unsealCommand(Context& ctx) {
    expectArgs(ctx, 1, 1, "unseal FILE");
    QFile file;
    plyscope::open_regular_file(file, ctx.args[0]);
    // CFB decryption does not itself notice a wrong key, so the literal check that follows does,
    // and nothing is printed until it passes.
    const QByteArray plain = makeUtility(ctx)->str_decode(file, "aes_cfb");
    try {
        checkLiteral(plain);
    } catch (const pj::FormatError&) {
        fail(QStringLiteral("%1 does not unseal to literal notation (wrong pass phrase or a "
                            "damaged file)")
                 .arg(ctx.args[0]));
    }
    writeStdout(ctx, plain);
    return kOk;
}

QString calibrationValue(const pj::Calibration& c) {
    // Below 2^53, about 9.007e15, a double holds whole numbers exactly and the cast fits qint64.
    // An integral 2.0 prints as "2"; larger or non-integral values go through format_real.
    if (c.integral && std::abs(c.pixel_size) < 9.0e15)
        return QString::number(static_cast<qint64>(c.pixel_size));
    return QString::fromStdString(plyscope::format_real(c.pixel_size));
}

int pkgList(Context& ctx) {
    expectArgs(ctx, 2, 2, "pkg list FILE");
    // Sizes come from the image headers: nothing is decoded.
    const pj::PackContents pack = pj::read_pack(ctx.args[1]);
    // The headers must come back in layer order, since the loop below pairs sizes[i] with
    // layers[i].
    const std::vector<plyscope::ImageHeader> sizes = pj::layer_headers(pack);
    QByteArray out;
    // Names and units are escaped: a tab or line break in them cannot forge
    // a field or a line.
    for (size_t i = 0; i < sizes.size(); ++i)
        out += QStringLiteral("%1\t%2x%3\n")
                   .arg(plyscope::visible_text(pack.layers[i].name))
                   .arg(sizes[i].width)
                   .arg(sizes[i].height)
                   .toUtf8();
    out += QStringLiteral("calibration\t%1\t%2\n")
               .arg(calibrationValue(pack.calibration),
                    plyscope::visible_text(pack.calibration.pixel_unit))
               .toUtf8();
    // The list is printed only when complete, so a pack that fails to read gives no partial
    // output.
    writeStdout(ctx, out);
    return kOk;
}

int pkgPack(Context& ctx) {
    const char* usage = "pkg pack -o OUT [--cal X --unit U] IMAGE...";
    QString outPath, unit;
    double cal = 1.0;
    QStringList images;
    // Starts at 1 to skip the word "pack". Options and images may be mixed, and a repeated option
    // takes its last value.
    for (qsizetype i = 1; i < ctx.args.size(); ++i) {
        const QString& a = ctx.args[i];
        const bool hasValue = i + 1 < ctx.args.size();
        if (a == QLatin1String("-o") && hasValue) {
            outPath = ctx.args[++i];
        } else if (a == QLatin1String("--cal") && hasValue) {
            bool ok = false;
            cal = ctx.args[++i].toDouble(&ok);
            if (!ok || !std::isfinite(cal) || cal <= 0)
                fail(QStringLiteral("--cal needs a positive number"));
        } else if (a == QLatin1String("--unit") && hasValue) {
            unit = ctx.args[++i];
        } else if (a.startsWith(u'-')) {
            fail(QStringLiteral("usage: plyscope-cli %1").arg(QLatin1String(usage)));
        } else {
            images << a;
        }
    }
    if (outPath.isEmpty() || images.isEmpty())
        fail(QStringLiteral("usage: plyscope-cli %1").arg(QLatin1String(usage)));
    // Layers are known by their base names, which also name their side
    // files: two images may not share one.
    QSet<QString> names;
    // Checked before any image is opened, so a name clash costs no decoding.
    for (const QString& image : images) {
        const QString name = pj::layer_name_of(image);
        if (names.contains(name))
            fail(QStringLiteral("two images share the layer name \"%1\" (%2)")
                     .arg(plyscope::visible_text(name), image));
        names.insert(name);
    }
    // Layers as the window opens them: within the layer budget, and in
    // cache files when large.
    std::vector<plyscope::ImageHeader> sizes;
    // All headers are read first, so the whole set can be judged by its dimensions before any
    // pixels are loaded. sizes[i] belongs to images[i].
    for (const QString& image : images)
        sizes.push_back(plyscope::read_image_file_header(image));
    cv::MatAllocator* allocator = pj::check_layers_fit(images, sizes);
    std::vector<pj::LayerToSave> layers;
    for (const QString& image : images) {
        // Each image uses the allocator chosen for the whole set, not one chosen by its own size.
        cv::Mat m = plyscope::read_image_file(image, cv::IMREAD_COLOR, allocator);
        // A layer opened from an image file keeps its full source path.
        layers.push_back({QFileInfo(image).absoluteFilePath(), std::move(m)});
    }
    QString why;
    // Saving is the last step, so an unreadable image ends the command before the output is
    // touched.
    if (!pj::save_pkg(outPath, layers, cal, unit, &why))
        fail(why);
    return kOk;
}

int pkgUnpack(Context& ctx) {
    expectArgs(ctx, 3, 3, "pkg unpack FILE DIR");
    const pj::PackContents pack = pj::read_pack(ctx.args[1]);
    QSet<QString> seen;
    for (const pj::PackedLayer& layer : pack.layers)
        seen.insert(layer.fileName);
    // The set is smaller than the list exactly when a name repeats: 3 layers with 2 distinct names
    // give 2 against 3. Without this check the later layer would replace the earlier one's file.
    if (seen.size() != static_cast<qsizetype>(pack.layers.size()))
        fail(QStringLiteral("two layers of %1 share one file name").arg(ctx.args[1]));
    const QDir dir(ctx.args[2]);
    // Creates the folder itself along with missing parents, and succeeds if it already exists.
    if (!dir.mkpath(QStringLiteral(".")))
        fail(QStringLiteral("cannot create the folder %1").arg(ctx.args[2]));
    // The stored bytes as they are: no re-encoding.
    for (const pj::PackedLayer& layer : pack.layers) {
        QString why;
        if (!pj::write_file_atomically(dir.filePath(layer.fileName), pj::layer_bytes(pack, layer),
                                       &why))
            fail(why);
    }
    return kOk;
}

int pkgCommand(Context& ctx) {
    // value(0) gives an empty string when there is no argument, so a bare "pkg" reaches the usage
    // message instead of reading past the list.
    const QString sub = ctx.args.value(0);
    if (sub == QLatin1String("list"))
        return pkgList(ctx);
    if (sub == QLatin1String("pack"))
        return pkgPack(ctx);
    if (sub == QLatin1String("unpack"))
        return pkgUnpack(ctx);
    fail(QStringLiteral("usage: plyscope-cli pkg list|pack|unpack ..."));
}

// The usage text serves both the full help and a command's own help. Its continuation lines carry
// their own indentation, because printHelp indents just the first line.
struct CommandInfo {
    QString usage;
    Command run;
};

// Subcommands, by name. Each is a thin adapter over a core library.
const std::map<QString, CommandInfo>& commands() {
    // Built on first use and then shared. The map sorts by name, so the help lists "detect" first
    // whatever the order here.
    static const std::map<QString, CommandInfo> table = {
        {"literal",
         {"literal                  literal text on stdin -> its canonical written form",
          literalCommand}},
        {"seal", {"seal [-o OUT] [IN]       literal text (checked) -> sealed bytes", sealCommand}},
        {"unseal", {"unseal FILE              sealed file -> plaintext on stdout", unsealCommand}},
        {"pkg",
         {"pkg list FILE            \"name<TAB>WxH\" per layer, then the calibration\n"
          "  pkg pack -o OUT [--cal X --unit U] IMAGE...\n"
          "  pkg unpack FILE DIR      stored layer images into DIR",
          pkgCommand}},
        {"export-geojson",
         {"export-geojson FOLDER -o OUT.geojson\n"
          "                           the folder's measurements as GeoJSON features",
          geojsonCommand}},
        {"detect",
         {"detect IMAGE [--conf X] [--deadline S]\n"
          "                           wire bonds found by the prediction service -> JSON",
          [](Context& c) { return cli_detect(c.settingsPath, c.args, c.out, c.err); }}},
        {"ocr",
         {"ocr IMAGE [--variant V] [--color R,G,B] [--min-area N] [--deadline S]\n"
          "                           label numbers read by the prediction service -> JSON",
          [](Context& c) { return cli_ocr(c.settingsPath, c.args, c.out, c.err); }}},
        {"report",
         {kReportUsage, [](Context& c) { return report_command(c.args, c.settingsPath); }}},
        {"stitch", {kStitchUsage, [](Context& c) { return stitch_command(c.args, c.err); }}},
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
    // Global options count only before the command name; the first other word ends the loop with i
    // on it. In "--settings a.ini pkg list x", i stops at "pkg" and the rest is "list x".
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
    const QStringList rest = args.mid(i + 1);
    // Help is looked for anywhere after the command name, even where an option's value would
    // stand, and it is answered before the command does any work.
    if (rest.contains(QLatin1String("-h")) || rest.contains(QLatin1String("--help"))) {
        out << "Usage: plyscope-cli " << found->second.usage << "\n";
        return kOk;
    }
    Context ctx{settingsPath, rest, out, err};
    // One clear line on stderr for every failure.
    QString why;
    try {
        // detect and ocr report their own failures and return 2 directly, so their errors are not
        // printed a second time below.
        return found->second.run(ctx);
    } catch (const CliError& e) {
        why = e.text;
    } catch (const std::exception& e) {
        why = QString::fromLocal8Bit(plyscope::failure_text(e));
    }
    // simplified() turns line breaks and runs of spaces into single spaces, which keeps a message
    // of several lines on one line.
    err << "plyscope-cli: " << name << ": " << why.simplified() << "\n";
    return kFailed;
}
