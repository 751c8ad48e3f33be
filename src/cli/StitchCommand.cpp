#include "StitchCommand.h"

#include "common/AtomicFile.h"
#include "common/ImageInput.h"

#include "stitch/core/HeapReuse.h"
#include "stitch/core/LayoutManager.h"
#include "stitch/core/SaveImage.h"
#include "stitch/core/Spliced.h"
#include "stitch/core/TileExtraction.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <optional>
#include <stdexcept>

using namespace plyscope::stitch;

const char* const kStitchUsage =
    "stitch [--layout line|column|raster] [--cols N] [--overlap 10|20|30|40]\n"
    "         [--method auto|noghost|manual] [--motion stage|free] [--refine]\n"
    "         [--transforms FILE] [--report FILE] -o OUT TILE|FOLDER...\n"
    "                           a panorama of the tiles (JPEG, PNG or TIFF by OUT's extension);\n"
    "                           the automatic methods take the tiles as a stage moved them\n"
    "                           (--motion stage, the default) or let them turn and scale\n"
    "                           (--motion free: ORB features, a similarity per pair); --refine places them\n"
    "                           closer still, at some extra time per pair; --report writes\n"
    "                           every pair's offset, confidence and residual (JSON or TSV by\n"
    "                           FILE's extension), also when the run fails";

namespace {

[[noreturn]] void fail(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

struct Options {
    QString layout = QStringLiteral("LINE");
    int cols = 3;
    double rate = 0.1;
    int method = METHOD_AUTO;
    bool refine = false;
    int motion = MOTION_STAGE;
    QString out;
    QString transforms;
    QString report;
    QStringList tiles;
};

QString value(const QStringList& args, qsizetype& i) {
    if (i + 1 >= args.size())
        fail(args[i] + QStringLiteral(" needs a value"));
    return args[++i];
}

Options parse(const QStringList& args) {
    Options o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--layout")) {
            const QString v = value(args, i);
            if (v == QLatin1String("line"))
                o.layout = QStringLiteral("LINE");
            else if (v == QLatin1String("column"))
                o.layout = QStringLiteral("I");
            else if (v == QLatin1String("raster"))
                o.layout = QStringLiteral("Z");
            else
                fail(QStringLiteral("--layout is line, column or raster"));
        } else if (a == QLatin1String("--cols")) {
            bool ok = false;
            o.cols = value(args, i).toInt(&ok);
            if (!ok || o.cols < 1)
                fail(QStringLiteral("--cols needs a whole number of at least 1"));
        } else if (a == QLatin1String("--overlap")) {
            const int percent = value(args, i).toInt();
            if (percent != 10 && percent != 20 && percent != 30 && percent != 40)
                fail(QStringLiteral("--overlap is 10, 20, 30 or 40"));
            o.rate = percent / 100.0;
        } else if (a == QLatin1String("--method")) {
            const QString v = value(args, i);
            const QStringList names = {"auto", "noghost", "manual"};
            o.method = static_cast<int>(names.indexOf(v));
            if (o.method < 0)
                fail(QStringLiteral("--method is auto, noghost or manual"));
        } else if (a == QLatin1String("--refine")) {
            o.refine = true;
        } else if (a == QLatin1String("--motion")) {
            const QString v = value(args, i);
            if (v == QLatin1String("stage"))
                o.motion = MOTION_STAGE;
            else if (v == QLatin1String("free"))
                o.motion = MOTION_FREE;
            else
                fail(QStringLiteral("--motion is stage or free"));
        } else if (a == QLatin1String("--report")) {
            o.report = value(args, i);
            const QString suffix = QFileInfo(o.report).suffix().toLower();
            if (suffix != QLatin1String("json") && suffix != QLatin1String("tsv"))
                fail(QStringLiteral("--report writes a .json or a .tsv file"));
        } else if (a == QLatin1String("-o")) {
            o.out = value(args, i);
        } else if (a == QLatin1String("--transforms")) {
            o.transforms = value(args, i);
        } else if (a.startsWith(u'-')) {
            fail(QStringLiteral("unknown option ") + a);
        } else {
            o.tiles << a;
        }
    }
    if (o.out.isEmpty() || o.tiles.isEmpty())
        fail(QStringLiteral("usage: plyscope-cli ") +
             QString::fromLatin1(kStitchUsage).section('\n', 0, 1).simplified());
    // Refuse at once what could only fail after the whole run.
    if (!is_supported_image_path(o.out))
        fail(QStringLiteral("Unsupported format: %1 (the panorama is written as .jpg, .jpeg, "
                            ".png, .tif or .tiff)")
                 .arg(o.out));
    return o;
}

// Files as given; a folder stands for its images in name order.
QStringList tileFiles(const QStringList& given) {
    QStringList files;
    for (const QString& g : given) {
        const QFileInfo info(g);
        if (!info.isDir()) {
            files << g;
            continue;
        }
        const QStringList images =
            QDir(g).entryList({"*.jpg", "*.jpeg", "*.png", "*.bmp", "*.tif", "*.tiff"}, QDir::Files,
                              QDir::Name | QDir::IgnoreCase);
        if (images.isEmpty())
            fail(QStringLiteral("the folder %1 holds no image").arg(g));
        for (const QString& name : images)
            files << QDir(g).filePath(name);
    }
    return files;
}

// One line per tile: its name, then the 2 x 3 matrix (row by row) that maps
// the tile's pixel coordinates into the panorama.
void writeTransforms(const QString& path, const StitchModel& model, const StitchInput& in,
                     const std::vector<cv::Matx33d>& transforms) {
    QByteArray text;
    size_t k = 0;
    for (const ImageMeta& m : model.images) {
        if (!m.visable || k >= transforms.size())
            continue;
        // Crop coordinates start at the crop's corner inside the tile.
        const ManualRecord& r = in.manual_info[k];
        const cv::Matx33d cropToTile(1, 0, r.x - m.pos.x(), 0, 1, r.y - m.pos.y(), 0, 0, 1);
        const cv::Matx33d T = transforms[k] * cropToTile.inv();
        text += m.source.name.toUtf8();
        for (int e = 0; e < 6; ++e)
            text += ' ' + QByteArray::number(T.val[e], 'g', 12);
        text += '\n';
        ++k;
    }
    plyscope::AtomicFile file(path);
    if (!file.open() || !file.write(text.constData(), text.size()) || !file.commit())
        fail(file.error());
}

// The quality report of the run, JSON or TSV by the file's extension; a
// run that registered nothing (the manual method, a failure before the
// pairs) writes an empty one.
void writeReport(const QString& path, const StitchQuality& quality, const QStringList& names) {
    const bool json = QFileInfo(path).suffix().toLower() == QLatin1String("json");
    const std::string text = json ? quality_json(quality, names) : quality_tsv(quality, names);
    plyscope::AtomicFile file(path);
    if (!file.open() || !file.write(text.data(), static_cast<qint64>(text.size())) ||
        !file.commit())
        fail(file.error());
}

} // namespace

int stitch_command(const QStringList& args, QTextStream& err) {
    const Options o = parse(args);
    // The tiles are decoded, stitched and the panorama written in one go:
    // their buffers are reused all along.
    HeapReuse::share_between_threads(); // no worker thread has run yet
    const HeapReuse heap;
    // Outputs that cannot be written (a link, a folder that does not exist
    // or takes no file) fail now rather than after the whole run.
    for (const QString& path : {o.out, o.transforms, o.report}) {
        plyscope::AtomicFile probe(path);
        if (!path.isEmpty() && !probe.open())
            fail(probe.error());
    }
    StitchModel model;
    model.layout_mode = o.layout;
    model.manual_mode = o.method == METHOD_MANUAL;
    const QStringList files = tileFiles(o.tiles);
    // Only each tile's size and content rectangle are kept from this first
    // reading: the run reads every tile again when it needs it, so that
    // only the tiles being worked on are in memory, whatever their number.
    const auto read = [&files](size_t k) {
        return plyscope::read_image_file(files[static_cast<qsizetype>(k)], cv::IMREAD_COLOR);
    };
    std::vector<cv::Size> sizes(static_cast<size_t>(files.size()));
    std::vector<ContentRect> contents(sizes.size());
    std::vector<std::exception_ptr> failures(sizes.size());
    cv::parallel_for_(cv::Range(0, static_cast<int>(files.size())), [&](const cv::Range& r) {
        for (int k = r.start; k < r.end; ++k)
            try {
                const cv::Mat img = read(static_cast<size_t>(k));
                sizes[static_cast<size_t>(k)] = img.size();
                if (!model.manual_mode) // hand placement has no strips to cut at
                    contents[static_cast<size_t>(k)] = build_content_mask(img);
            } catch (...) {
                failures[static_cast<size_t>(k)] = std::current_exception();
            }
    });
    for (qsizetype k = 0; k < files.size(); ++k) {
        if (failures[static_cast<size_t>(k)])
            std::rethrow_exception(failures[static_cast<size_t>(k)]);
        const cv::Size size = sizes[static_cast<size_t>(k)];
        model.images.emplace_back(ImageSource{cv::Mat(), QFileInfo(files[k]).completeBaseName(),
                                              size.width, size.height});
    }
    // Tiles too small to stitch are told before anything is tried.
    if (const std::vector<int> small = too_small_tiles(sizes, o.method); !small.empty())
        fail(too_small_text(sizes, small, o.method));
    LayoutManager::apply(model, o.cols);
    StitchInput in;
    try {
        in = default_hand_over(model, o.rate, contents);
    } catch (const StitchError& e) {
        fail(QString::fromUtf8(e.what()));
    }
    const auto [rows, cols] = stitch_grid(o.layout, static_cast<int>(in.areas.size()), o.cols);

    Spliced worker;
    worker.refine = o.refine;
    worker.motion = o.motion;
    QString last;
    QObject::connect(&worker, &Spliced::message, [&](const QString& text, int) {
        err << text << Qt::endl;
        last = text;
    });
    // Every tile is shown here, so crop k is a part of file k.
    std::vector<cv::Size> cropSizes;
    for (const cv::Rect& area : in.areas)
        cropSizes.push_back(area.size());
    const auto reread = [&](size_t k) -> cv::Mat {
        const cv::Mat img = read(k);
        if (img.size() != sizes[k])
            throw StitchError(QStringLiteral("cannot read the image %1 again: it has changed")
                                  .arg(files[static_cast<qsizetype>(k)])
                                  .toStdString());
        return img(in.areas[k]);
    };
    // A TIFF is written as the panorama is blended, never held whole; it
    // takes the target's place only once the run has succeeded.
    std::optional<TiffStripWriter> tiff;
    if (is_tiff_path(o.out))
        worker.sink = {[&](cv::Size size) { tiff.emplace(o.out, size); },
                       [&](const cv::Mat& band) { tiff->append(band); }};
    worker.run(TileSource(std::move(cropSizes), reread), in.rectitem, in.manual_info, rows, cols,
               o.method);
    if (!o.report.isEmpty()) {
        QStringList names;
        for (const ImageMeta& m : model.images)
            if (m.visable)
                names << m.source.name;
        writeReport(o.report, worker.quality, names);
    }
    if (!worker.succeeded)
        fail(last.startsWith(QLatin1String("Error: ")) ? last.mid(7) : last);
    if (const std::vector<int> loose = worker.quality.layout_tiles(); !loose.empty())
        err << QStringLiteral("warning: no overlap of images %1 could be matched: they are placed "
                              "by the layout alone, as far as the stage is exact")
                   .arg(tile_ranges(loose))
            << Qt::endl;
    // The placements first: when they cannot be written, no panorama is.
    if (!o.transforms.isEmpty())
        writeTransforms(o.transforms, model, in, worker.transforms);
    if (tiff)
        tiff->commit();
    else
        worker.save_large_image(o.out);
    return 0;
}
