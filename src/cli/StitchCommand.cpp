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
#include <opencv2/imgcodecs.hpp>
#include <stdexcept>

using namespace plyscope::stitch;

const char* const kStitchUsage =
    "stitch [--layout line|column|raster] [--cols N] [--overlap 10|20|30|40]\n"
    "         [--method auto|noghost|manual] [--refine] [--transforms FILE] -o OUT TILE|FOLDER...\n"
    "                           a panorama of the tiles (JPEG, PNG or TIFF by OUT's extension);\n"
    "                           --refine places the tiles to a fraction of a pixel (automatic\n"
    "                           methods), at some extra time per pair";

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
    QString out;
    QString transforms;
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

} // namespace

int stitch_command(const QStringList& args, QTextStream& err) {
    const Options o = parse(args);
    // The tiles are decoded, stitched and the panorama written in one go:
    // their buffers are reused all along.
    const HeapReuse heap;
    // Outputs that cannot be written (a link, a folder that does not exist
    // or takes no file) fail now rather than after the whole run.
    for (const QString& path : {o.out, o.transforms}) {
        plyscope::AtomicFile probe(path);
        if (!path.isEmpty() && !probe.open())
            fail(probe.error());
    }
    StitchModel model;
    model.layout_mode = o.layout;
    model.manual_mode = o.method == METHOD_MANUAL;
    const QStringList files = tileFiles(o.tiles);
    for (const QString& file : files) {
        const cv::Mat img = plyscope::read_image_file(file, cv::IMREAD_COLOR);
        model.images.emplace_back(ImageSource::make(img, QFileInfo(file).completeBaseName()));
    }
    LayoutManager::apply(model, o.cols);
    StitchInput in;
    try {
        in = default_hand_over(model, o.rate);
    } catch (const StitchError& e) {
        fail(QString::fromUtf8(e.what()));
    }
    const auto [rows, cols] = stitch_grid(o.layout, static_cast<int>(in.imgs.size()), o.cols);

    Spliced worker;
    worker.refine = o.refine;
    QString last;
    QObject::connect(&worker, &Spliced::message, [&](const QString& text, int) {
        err << text << Qt::endl;
        last = text;
    });
    // The tiles live in files (every one is shown here, so tile k is file
    // k): the run lets go of them before the blend and reads each again when
    // it comes to it, so the blend holds only the tiles it is working on.
    std::vector<cv::Rect> cuts;
    for (const cv::Mat& crop : in.imgs) {
        cv::Size whole;
        cv::Point at;
        crop.locateROI(whole, at);
        cuts.emplace_back(at, crop.size());
    }
    const auto reread = [&files, &cuts](size_t k) -> cv::Mat {
        const cv::Mat img =
            plyscope::read_image_file(files[static_cast<qsizetype>(k)], cv::IMREAD_COLOR);
        if ((cuts[k] & cv::Rect(cv::Point(), img.size())) != cuts[k])
            throw StitchError(QStringLiteral("cannot read the image %1 again")
                                  .arg(files[static_cast<qsizetype>(k)])
                                  .toStdString());
        return img(cuts[k]);
    };
    for (ImageMeta& m : model.images)
        m.source.image.release();
    worker.run(std::move(in.imgs), in.rectitem, in.manual_info, rows, cols, o.method, reread);
    if (worker.panorama.empty())
        fail(last.startsWith(QLatin1String("Error: ")) ? last.mid(7) : last);
    // The placements first: when they cannot be written, no panorama is.
    if (!o.transforms.isEmpty())
        writeTransforms(o.transforms, model, in, worker.transforms);
    worker.save_large_image(o.out);
    return 0;
}
