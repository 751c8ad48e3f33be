#include "ReportCommand.h"

#include "common/ImageInput.h"
#include "common/InstallationSettings.h"
#include "common/RealFormat.h"
#include "common/VisibleText.h"
#include "project/core/ClassUtility.h"
#include "project/core/FormatError.h"
#include "project/core/PackFiles.h"
#include "project/core/SideFiles.h"
#include "summary/core/SummaryRows.h"
#include "summary/core/SummaryWorkbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <opencv2/imgcodecs.hpp>
#include <stdexcept>
#include <utility>

namespace sm = plyscope::summary;
namespace pj = plyscope::project;

const char* const kReportUsage =
    "report FOLDER --layer NAME -o OUT.xlsx [--cal X --unit U]\n"
    "         [--columns area,perimeter,picture,summary] [--die A,B] [--die-image FILE]\n"
    "         [--error PERCENT]   the summary workbook of the folder's measurements";

namespace {

// Being noreturn lets layerImage end on a call to it without a return, and lets callers use a
// value right after the check that guards it.
[[noreturn]] void fail(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

[[noreturn]] void usage() {
    // Sections 0 to 1 are the first two lines of the usage text; simplified() folds their line
    // break and indentation into single spaces, so the message stays on one line.
    fail(QStringLiteral("usage: plyscope-cli %1")
             .arg(QString::fromLatin1(kReportUsage).section('\n', 0, 1).simplified()));
}

double number(const QString& text, const char* what) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        fail(QStringLiteral("%1 needs a number, not \"%2\"").arg(QLatin1String(what), text));
    return v;
}

// The layer image NAME.jpg, .png or .bmp of the folder (any letter case).
cv::Mat layerImage(const QString& folder, const QString& name) {
    // Sorting by name makes the choice repeatable when several files match: with both L1.bmp and
    // L1.png present, L1.bmp is read.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& f : files) {
        const QString ext = f.suffix().toLower();
        // completeBaseName() cuts at the last dot only, so "a.b.jpg" answers to the layer name
        // "a.b". The name must match exactly; just the extension is lowered first.
        if (f.completeBaseName() != name ||
            !(ext == QLatin1String("jpg") || ext == QLatin1String("png") ||
              ext == QLatin1String("bmp") || ext == QLatin1String("jpeg")))
            continue;
        return plyscope::read_image_file(f.filePath(), cv::IMREAD_COLOR);
    }
    fail(QStringLiteral("no layer image %1 in %2").arg(name, folder));
}

// The calibration rows are made at, and its unit.
struct Scale {
    sm::PixelSize pixel;
    QString unit;
    bool operator==(const Scale& o) const {
        return pixel.value == o.pixel.value && pixel.integral == o.pixel.integral && unit == o.unit;
    }
};

// Why a record's coordinates are no shape on any image (beyond what an int
// holds), or nothing.
QString coordinateFault(const ItemInfo& info, int record) {
    for (const std::optional<double>& v : {info.x, info.y, info.x_end, info.y_end}) {
        const double t = std::trunc(v.value_or(0));
        if (!(t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max()))
            return QStringLiteral("record %1 of the measurement file (%2) has the coordinate %3, "
                                  "beyond any image")
                .arg(record)
                .arg(plyscope::visible_text(info.type, 40),
                     QString::fromStdString(plyscope::format_real(*v)));
    }
    return {};
}

} // namespace

int report_command(const QStringList& args, const QString& settingsPath) {
    QString folder, layer, out, unit, dieImage;
    std::optional<double> cal;
    sm::SummaryReport report;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (!a.startsWith(u'-')) {
            if (!folder.isEmpty())
                usage();
            folder = a;
        } else if (!hasValue) {
            usage();
        } else if (a == QLatin1String("--layer")) {
            layer = args[++i];
        } else if (a == QLatin1String("-o")) {
            out = args[++i];
        } else if (a == QLatin1String("--cal")) {
            cal = number(args[++i], "--cal");
            if (*cal <= 0)
                fail(QStringLiteral("--cal needs a positive number"));
        } else if (a == QLatin1String("--unit")) {
            unit = args[++i];
        } else if (a == QLatin1String("--columns")) {
            report.columns = {false, false, false, false};
            for (const QString& c : args[++i].split(u',', Qt::SkipEmptyParts)) {
                if (c == QLatin1String("area"))
                    report.columns.area = true;
                else if (c == QLatin1String("perimeter"))
                    report.columns.perimeter = true;
                else if (c == QLatin1String("picture"))
                    report.columns.picture = true;
                else if (c == QLatin1String("summary"))
                    report.columns.summary = true;
                else
                    fail(QStringLiteral("unknown column \"%1\"").arg(c));
            }
        } else if (a == QLatin1String("--die")) {
            const QStringList ab = args[++i].split(u',');
            if (ab.size() != 2)
                fail(QStringLiteral("--die needs two numbers A,B"));
            report.die_size_a = number(ab[0], "--die");
            report.die_size_b = number(ab[1], "--die");
        } else if (a == QLatin1String("--die-image")) {
            report.die_size_image_path = args[++i];
        } else if (a == QLatin1String("--error")) {
            const double percent = number(args[++i], "--error");
            if (percent < 0.01 || percent > 20.0)
                fail(QStringLiteral("--error needs a percentage from 0.01 to 20"));
            report.error_value = percent / 100;
        } else {
            usage();
        }
    }
    if (folder.isEmpty() || layer.isEmpty() || out.isEmpty())
        usage();
    if (!QFileInfo(folder).isDir())
        fail(QStringLiteral("%1 is not a folder").arg(folder));
    if (report.die_size_image_path && !QFileInfo(*report.die_size_image_path).isFile())
        fail(QStringLiteral("no die-size image %1").arg(*report.die_size_image_path));

    QString why;
    const std::optional<SealedTextSecrets> secrets =
        InstallationSettings::load(settingsPath).sealedText(&why);
    if (!secrets)
        fail(why);
    pj::ClassUtility utility(*secrets);
    // The layer comes first: rows are made while the records are read.
    // Pictures are cut only for the picture column: a million of them
    // would not fit in memory for nothing.
    const cv::Mat layerPicture = layerImage(folder, layer);
    const cv::Mat image = report.columns.picture ? layerPicture : cv::Mat();

    std::vector<sm::MeasurementEntry> entries; // the summary shapes, in file order
    // The project's calibration: the one given, else the one all its shapes
    // were saved at (as the window restores it), else none.
    const auto scaleOf = [&](const RecordsCalibration& saved) {
        Scale s{cal ? sm::PixelSize{*cal, false} : sm::PixelSize{}, unit};
        if (!cal && saved.cal) {
            s.pixel = sm::PixelSize{*saved.cal, false};
            if (unit.isEmpty())
                s.unit = saved.unit;
        }
        return s;
    };
    const auto sized = [](sm::MeasurementEntry e, const Scale& scale) {
        e.calibration = scale.pixel.value;
        return !sm::is_zero_size(e);
    };
    const auto noneSized = [&](const Scale& scale) {
        return std::none_of(entries.begin(), entries.end(),
                            [&](const sm::MeasurementEntry& e) { return sized(e, scale); });
    };
    const auto makeRow = [&](int n, sm::MeasurementEntry e, const Scale& scale) {
        e.calibration = scale.pixel.value;
        return sm::is_zero_size(e) ? std::nullopt
                                   : sm::compute_row(n, e, scale.pixel, scale.unit, image);
    };

    // The rows are made as the records are read, on a thread of their own,
    // while the workbook is written. They are made at the calibration known
    // so far, which is the project's unless a later shape was saved at
    // another one; then the rest is only read and the rows are made again.
    // Each record is kept only as its entry: a million records are never
    // held whole.
    CalibrationTally tally;
    struct MakeAgain {};
    const auto readAndMake = [&](const auto& put) {
        std::optional<Scale> used; // of the rows made so far
        Scale known = scaleOf({});
        size_t knownKinds = 0; // the tally's calibrations that `known` follows
        bool making = true, again = false, made = false;
        QString fault;
        int record = 0;
        const QString error =
            pj::read_measurement_records(utility, folder, std::nullopt, [&](ItemInfo&& info) {
                const int r = record++;
                // Every shape tells the project's calibration, summary shape
                // or not (a polygon saved at another one unsets it).
                tally.add(info);
                if (tally.kinds() != knownKinds) {
                    knownKinds = tally.kinds();
                    known = scaleOf(tally.result());
                    if (used && !(known == *used))
                        again = true;
                }
                if (!sm::is_summary_type(info.type))
                    return; // no summary shape: its coordinates do not matter
                if (fault.isEmpty())
                    fault = coordinateFault(info, r);
                entries.push_back(sm::measurement_entry(info));
                making = making && !again && fault.isEmpty();
                if (!making)
                    return;
                used = known;
                if (auto row =
                        makeRow(static_cast<int>(entries.size() - 1), entries.back(), known)) {
                    made = true;
                    making = put(std::move(*row));
                }
            });
        if (!error.isEmpty())
            fail(QStringLiteral("the measurement file of %1: %2").arg(folder, error));
        if (!fault.isEmpty())
            fail(fault);
        if (again)
            throw MakeAgain{};
        if (!made && noneSized(known))
            fail(QStringLiteral("no measured shapes with a size in %1").arg(folder));
    };
    QString message;
    try {
        message = sm::export_summary(out, report, readAndMake);
    } catch (const MakeAgain&) {
        const Scale scale = scaleOf(tally.result());
        if (noneSized(scale))
            fail(QStringLiteral("no measured shapes with a size in %1").arg(folder));
        message = sm::export_summary(out, report, [&](const auto& put) {
            for (size_t n = 0; n < entries.size(); ++n) {
                const sm::MeasurementEntry e = std::exchange(entries[n], {});
                if (auto row = makeRow(static_cast<int>(n), e, scale); row && !put(std::move(*row)))
                    return;
            }
        });
    }
    if (!message.isEmpty())
        fail(message);
    return 0;
}
