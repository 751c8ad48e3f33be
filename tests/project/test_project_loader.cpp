#include "../support/Crafted.h"
#include "TestSupport.h"
#include "layers/core/LayerLevels.h"
#include "layers/core/LayerMemory.h"
#include "layers/core/PyramidCache.h"
#include "project/core/PackFiles.h"
#include "project/core/ProjectLoaderWorker.h"
#include "project/core/SideFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sys/resource.h>
#include <unistd.h>

using namespace plyscope::project;

namespace {

std::shared_ptr<ClassUtility> codec() {
    // One codec for the whole run: its key is derived once and remembered.
    static std::shared_ptr<ClassUtility> u = std::make_shared<ClassUtility>(testSecrets());
    return u;
}

// A noisy picture, different for every seed, so that layers cannot be
// mistaken for one another.
cv::Mat picture(int w, int h, int seed) {
    cv::Mat m(h, w, CV_8UC3);
    cv::RNG rng(static_cast<uint64_t>(seed) + 1);
    rng.fill(m, cv::RNG::UNIFORM, 0, 256);
    return m;
}

QString writeImage(const QDir& dir, const QString& name, const cv::Mat& image) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(cv::imwrite(path.toStdString(), image)) << path.toStdString();
    return path;
}

bool sameImage(const cv::Mat& a, const cv::Mat& b) {
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

// Everything one run sent, in order.
struct Signals {
    std::vector<std::pair<int, QString>> progress;
    std::vector<ProjectLoadResult> finished;
    QStringList errors;
    QStringList order; // "progress", "finished" or "error" per signal

    std::vector<int> percents() const {
        std::vector<int> v;
        for (const auto& p : progress)
            v.push_back(p.first);
        return v;
    }
};

void record(ProjectLoaderWorker& worker, Signals& s) {
    QObject::connect(&worker, &ProjectLoaderWorker::progress, [&s](int percent, const QString& t) {
        s.progress.emplace_back(percent, t);
        s.order << "progress";
    });
    QObject::connect(&worker, &ProjectLoaderWorker::finished, [&s](const ProjectLoadResult& r) {
        s.finished.push_back(r);
        s.order << "finished";
    });
    QObject::connect(&worker, &ProjectLoaderWorker::error, [&s](const QString& text) {
        s.errors << text;
        s.order << "error";
    });
}

Signals runDirect(ProjectLoadRequest request, bool cancelFirst = false) {
    ProjectLoaderWorker worker(std::move(request));
    Signals s;
    record(worker, s);
    if (cancelFirst)
        worker.cancel();
    worker.run();
    return s;
}

ProjectLoadRequest imageRequest(const QStringList& paths,
                                std::optional<double> img_rate = std::nullopt) {
    return {kLoadModeImage, paths, img_rate, codec(), 2 * static_cast<int>(paths.size()) + 1, {}};
}

ProjectLoadRequest pkgRequest(const QString& path, int layers) {
    return {kLoadModePkg, {path}, std::nullopt, codec(), 2 * layers + 1, {}};
}

// The run ended with finished() alone, after every progress signal.
ProjectLoadResult finishedOnce(const Signals& s) {
    EXPECT_TRUE(s.errors.isEmpty()) << s.errors.join(" | ").toStdString();
    EXPECT_EQ(s.order.count("finished"), 1);
    EXPECT_EQ(s.order.back(), "finished");
    return s.finished.empty() ? ProjectLoadResult() : s.finished.front();
}

} // namespace

TEST(ProjectLoader, SendsProgressInOrderWithItsTextsAndDeliversTheLayers) {
    struct Case {
        int layers;
        std::vector<int> percents;
    };
    const Case cases[] = {
        {1, {0, 33, 50, 66, 66, 100}},
        {3, {0, 14, 28, 42, 50, 57, 71, 85, 85, 100}},
        // More layers than cores: the values still come in layer order.
        {8, {0, 5, 11, 17, 23, 29, 35, 41, 47, 50, 52, 58, 64, 70, 76, 82, 88, 94, 94, 100}},
    };
    const char* formats[] = {".png", ".bmp", ".jpg"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layers);
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        QStringList paths;
        std::vector<cv::Mat> images;
        for (int i = 0; i < c.layers; ++i) {
            // Each layer its own width, to see that layer i's image lands at i.
            images.push_back(picture(40 + i, 30, i));
            paths << writeImage(dir, QStringLiteral("layer %1").arg(i) + formats[i % 3],
                                images.back());
        }

        const Signals s = runDirect(imageRequest(paths));
        EXPECT_EQ(s.percents(), c.percents);
        QStringList texts;
        for (const auto& p : s.progress)
            texts << p.second;
        QStringList expected;
        for (int i = 0; i <= c.layers; ++i)
            expected << "Loading image...";
        for (int i = 0; i <= c.layers; ++i)
            expected << "Loading masks...";
        expected << "Loading measurements..."
                 << "Finishing...";
        EXPECT_EQ(texts, expected);

        const ProjectLoadResult r = finishedOnce(s);
        EXPECT_EQ(r.filepath, QDir(tmp.path()).absolutePath() + "/");
        EXPECT_EQ(r.file_list, paths);
        ASSERT_EQ(r.files_name.size(), c.layers);
        EXPECT_EQ(r.files_name.front(), "layer 0");
        ASSERT_EQ(r.img_list.size(), size_t(c.layers));
        ASSERT_EQ(r.imgBlur_list.size(), size_t(c.layers));
        ASSERT_EQ(r.mask_list.size(), size_t(c.layers));
        EXPECT_EQ(r.fill_entries.size(), size_t(c.layers));
        EXPECT_TRUE(r.records->empty());
        EXPECT_EQ(r.cal.pixel_size, 1.0);
        EXPECT_TRUE(r.cal.pixel_unit.isEmpty());
        for (int i = 0; i < c.layers; ++i) {
            EXPECT_EQ(r.img_list[i].size(), images[i].size()) << i;
            EXPECT_EQ(r.img_list[i].type(), CV_8UC3);
            if (i % 3 != 2) { // PNG and BMP are lossless
                EXPECT_TRUE(sameImage(r.img_list[i], images[i])) << i;
            }
            EXPECT_TRUE(r.mask_list[i].empty());
            // A 5 x 5 Gaussian of sigma 11 weighs the 25 pixels almost
            // equally: within one grey level of the 5 x 5 mean.
            cv::Mat mean;
            cv::blur(r.img_list[i], mean, cv::Size(5, 5));
            EXPECT_LE(cv::norm(r.imgBlur_list[i], mean, cv::NORM_INF), 1.0) << i;
        }
    }
}

TEST(ProjectLoader, LargeLayersComeBackIntactAndLiveOnTheirOwn) {
    // Large enough for the memory that the loader gets from the system in
    // huge pages.
    cv::Mat large(1800, 2400, CV_8UC3);
    for (int y = 0; y < large.rows; ++y)
        for (int x = 0; x < large.cols; ++x)
            large.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x ^ y), uchar(x / 10), uchar(y / 8));
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const QStringList paths = {writeImage(dir, "large.png", large),
                               writeImage(dir, "small.bmp", picture(30, 20, 12))};
    const ProjectLoadResult r = finishedOnce(runDirect(imageRequest(paths)));
    ASSERT_EQ(r.img_list.size(), 2u);
    EXPECT_TRUE(sameImage(r.img_list[0], large));
    cv::Mat mean;
    cv::blur(large, mean, cv::Size(5, 5));
    EXPECT_LE(cv::norm(r.imgBlur_list[0], mean, cv::NORM_INF), 1.0);

    // The images are ordinary matrices for whoever takes them over.
    cv::Mat image = r.img_list[0];
    const cv::Mat copy = image.clone();
    image.setTo(cv::Scalar(1, 2, 3));
    EXPECT_TRUE(sameImage(copy, large));
    cv::Mat turned;
    cv::rotate(image, turned, cv::ROTATE_90_CLOCKWISE);
    EXPECT_EQ(turned.size(), cv::Size(1800, 2400));
    EXPECT_EQ(turned.at<cv::Vec3b>(0, 0), cv::Vec3b(1, 2, 3));
}

// A JPEG layer large enough to live in a cache file, loaded without the
// pyramid cache, is decoded by rows into that file and blurred as it comes:
// the pixels of a whole decode, and its whole blur.
TEST(ProjectLoader, ALargeJpegLayerDecodedByRowsIsTheWholeDecodeBlurred) {
    cv::Mat coarse = picture(90, 100, 4), large;
    cv::resize(coarse, large, cv::Size(9000, 10000), 0, 0, cv::INTER_CUBIC); // 270 MB
    QTemporaryDir tmp;
    const QString path = writeImage(QDir(tmp.path()), "large.jpg", large);
    large.release();
    const ProjectLoadResult r = finishedOnce(runDirect(imageRequest({path})));
    ASSERT_EQ(r.img_list.size(), 1u);
    EXPECT_TRUE(plyscope::is_file_backed(r.img_list[0]));
    const cv::Mat whole = cv::imread(path.toStdString());
    EXPECT_TRUE(sameImage(r.img_list[0], whole));
    cv::Mat blurred;
    cv::GaussianBlur(whole, blurred, cv::Size(5, 5), 11);
    EXPECT_TRUE(sameImage(r.imgBlur_list[0], blurred));
    const auto levels = plyscope::registered_levels(r.img_list[0]);
    ASSERT_TRUE(levels);
    cv::Mat half;
    cv::resize(whole, half, cv::Size(4500, 5000), 0, 0, cv::INTER_AREA);
    EXPECT_TRUE(sameImage(levels->front(), half));
}

TEST(ProjectLoader, FailuresEndWithOneErrorThatNamesTheFile) {
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    // Layer 0 takes longer to decode than the broken layer after it, so its
    // progress must be waited for before the error is sent.
    cv::Mat large(2000, 3000, CV_8UC3);
    for (int y = 0; y < large.rows; ++y)
        for (int x = 0; x < large.cols; ++x)
            large.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x), uchar(y), uchar(x + y));
    const QString good0 = writeImage(dir, "good0.png", large);
    const QString good2 = writeImage(dir, "good2.png", picture(20, 10, 2));
    const QString notImage = dir.filePath("notes.jpg");
    {
        QFile f(notImage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("these are notes, not a picture");
    }
    const QString missing = dir.filePath("missing.png");

    // A PKG cut short, and one whose second layer's image bytes are spoilt.
    const QString whole = dir.filePath("whole.pkg");
    ASSERT_TRUE(save_pkg(whole, {{"a.png", picture(20, 10, 3)}, {"b.png", picture(20, 10, 4)}}, 1,
                         "", nullptr));
    const QByteArray bytes = fileBytes(whole);
    const QString cut = dir.filePath("cut.pkg");
    const QString spoilt = dir.filePath("spoilt.pkg");
    {
        QFile c(cut), s(spoilt);
        ASSERT_TRUE(c.open(QIODevice::WriteOnly) && s.open(QIODevice::WriteOnly));
        c.write(bytes.left(bytes.size() - 10));
        QByteArray damaged = bytes;
        const qsizetype second = damaged.lastIndexOf("\x89PNG");
        ASSERT_GT(second, 0);
        damaged.replace(second, 40, QByteArray(40, 'x'));
        s.write(damaged);
    }

    // Layers whose headers declare 23000 x 23000 pixels each (within the
    // budget of one image), forty of them: far more than any memory.
    const QByteArray vast = crafted::png1bit(23000, 23000, false);
    QStringList vastFiles;
    QList<std::pair<QString, QByteArray>> vastLayers;
    for (int i = 0; i < 40; ++i) {
        vastFiles << dir.filePath(QStringLiteral("vast%1.png").arg(i));
        QFile f(vastFiles.back());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(vast);
        vastLayers.append({QStringLiteral("vast%1").arg(i), vast});
    }
    const QString vastPkg = dir.filePath("vast.pkg");
    {
        QFile f(vastPkg);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(crafted::pkgFile(vastLayers));
    }
    const QString overBudget = dir.filePath("over.png");
    {
        QFile f(overBudget);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(crafted::png1bit(60000, 60000, false));
    }

    struct Case {
        const char* what;
        ProjectLoadRequest request;
        QString named; // the text must contain it
        std::vector<int> percents;
        bool cancel = false;
    };
    const Case cases[] = {
        // Every header is read before any layer is decoded: a layer that is
        // no image ends the load before layer 0 reports.
        {"undecodable image", imageRequest({good0, notImage, good2}), "notes.jpg", {0}},
        {"missing image", imageRequest({missing, good0}), "missing.png", {0}},
        {"damaged pkg", pkgRequest(cut, 2), "cut.pkg", {0}},
        {"pkg with a layer that does not decode", pkgRequest(spoilt, 2), "spoilt.pkg", {0}},
        {"missing pkg", pkgRequest(dir.filePath("none.pkg"), 1), "none.pkg", {0}},
        {"unknown mode", {"zip", {good0}, std::nullopt, codec(), 3, {}}, "zip", {}},
        {"cancelled", imageRequest({good0, good2}), "cancelled", {0}, true},
        // Refused at once with a clear text, instead of failing half-way.
        {"image layers that cannot fit", imageRequest(vastFiles), "40 layers need about", {0}},
        {"pkg layers that cannot fit", pkgRequest(vastPkg, 40), "40 layers need about", {0}},
        {"a layer over the pixel budget", imageRequest({good0, overBudget}), "over.png", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Signals s = runDirect(c.request, c.cancel);
        EXPECT_TRUE(s.finished.empty());
        ASSERT_EQ(s.errors.size(), 1);
        EXPECT_EQ(s.order.back(), "error");
        EXPECT_TRUE(s.errors.front().contains(c.named)) << s.errors.front().toStdString();
        EXPECT_EQ(s.percents(), c.percents);
    }
}

// Layers that do not fit in memory end the load with memoryShortage (the
// window words it in its language), before anything is allocated for them.
TEST(ProjectLoader, LayersBeyondMemoryAreRefusedBeforeDecoding) {
    qputenv("PLYSCOPE_LAYERS_IN_HEAP", "1"); // this test's own process
    QTemporaryDir tmp;
    const QString big = QDir(tmp.path()).filePath("big.png");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(crafted::png1bit(20000, 20000)); // 2.8 GB as a layer, 200 KB as a file
    }
    // Room for the process as it is and a little more, far from 2.8 GB.
    long long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        EXPECT_EQ(std::fscanf(statm, "%lld", &pages), 1);
        std::fclose(statm);
    }
    const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t{512} << 20);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &before), 0);
    const rlimit cap{limit, before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &cap), 0);

    ProjectLoaderWorker worker(imageRequest({big}));
    Signals s;
    record(worker, s);
    std::vector<std::pair<qint64, qint64>> shortages;
    QObject::connect(
        &worker, &ProjectLoaderWorker::memoryShortage,
        [&](qint64 needed, qint64 available) { shortages.emplace_back(needed, available); });
    worker.run();
    setrlimit(RLIMIT_AS, &before);

    EXPECT_TRUE(s.finished.empty());
    EXPECT_TRUE(s.errors.isEmpty()) << s.errors.join(" | ").toStdString();
    ASSERT_EQ(shortages.size(), 1u);
    EXPECT_EQ(shortages[0].first, qint64{20000} * 20000 * kLoadedBytesPerPixel);
    EXPECT_LT(shortages[0].second, qint64{1} << 30);
}

namespace {

// A small real JPEG whose frame header declares `width` x `height`: its
// header reads as that size, its data holds far less.
QString jpegDeclaring(const QDir& dir, const QString& name, int width, int height) {
    std::vector<uchar> bytes;
    EXPECT_TRUE(cv::imencode(".jpg", picture(16, 16, 3), bytes));
    for (size_t i = 0; i + 9 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 5] = uchar(height >> 8), bytes[i + 6] = uchar(height);
            bytes[i + 7] = uchar(width >> 8), bytes[i + 8] = uchar(width);
            break;
        }
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    return path;
}

// Layers that need cache files get them in a folder of this run.
class LayerCacheFolder {
public:
    LayerCacheFolder() {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.path()));
        qunsetenv("PLYSCOPE_LAYERS_IN_HEAP");
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

// Read by rows into cache files, a JPEG layer is not held to the pixel cap
// of whole decodes (which an image of another format still is); what it
// needs of the disk is checked instead.
TEST(ProjectLoader, AJpegLayerBeyondTheWholeDecodeCapIsCheckedAgainstTheDiskInstead) {
    const LayerCacheFolder cache;
    ASSERT_TRUE(plyscope::cache_files_in_use());
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const QString png = dir.filePath("vast.png");
    {
        QFile f(png);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(crafted::png1bit(40000, 40000, false));
    }
    const QString jpeg = jpegDeclaring(dir, "vast.jpg", 40000, 40000);
    ASSERT_GT(qint64{40000} * 40000, plyscope::kMaxLayerPixels);

    const Signals refusedPng = runDirect(imageRequest({png}));
    ASSERT_EQ(refusedPng.errors.size(), 1);
    EXPECT_TRUE(refusedPng.errors[0].contains("million pixels an image may have"))
        << refusedPng.errors[0].toStdString();

    // Nothing lets this one decode (its data is a 16 x 16 image's), but it
    // is not refused for its size: it fails on the disk or on its data.
    const Signals jpegRun = runDirect(imageRequest({jpeg}));
    EXPECT_TRUE(jpegRun.finished.empty());
    ASSERT_EQ(jpegRun.errors.size(), 1);
    EXPECT_FALSE(jpegRun.errors[0].contains("million pixels")) << jpegRun.errors[0].toStdString();
}

TEST(ProjectLoader, ALayerTheCacheDiskCannotTakeIsRefusedWithItsNeedAndWhatIsFree) {
    const LayerCacheFolder cache;
    ASSERT_TRUE(plyscope::cache_files_in_use());
    QTemporaryDir tmp;
    const QString jpeg = jpegDeclaring(QDir(tmp.path()), "wide.jpg", 60000, 30000);
    plyscope::set_cache_disk_reserve(qint64{1} << 62); // the disk keeps all it has
    const Signals s = runDirect(imageRequest({jpeg}));
    plyscope::set_cache_disk_reserve(qint64{1} << 30);
    EXPECT_TRUE(s.finished.empty());
    ASSERT_EQ(s.errors.size(), 1);
    // 60000 x 30000 pixels at 7 bytes: the image, its blurred copy, its levels.
    const QString& text = s.errors[0];
    EXPECT_TRUE(text.contains("wide.jpg")) << text.toStdString();
    EXPECT_TRUE(text.contains("need about 12.6 GB in the cache folder")) << text.toStdString();
    EXPECT_TRUE(text.contains("0.0 GB free")) << text.toStdString();
    EXPECT_TRUE(text.contains(plyscope::layer_cache_folder())) << text.toStdString();
}

TEST(ProjectLoader, PkgProjectsBringTheirLayersAndCalibration) {
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const cv::Mat metal = picture(30, 20, 5);
    const cv::Mat via = picture(25, 20, 6);
    const QString calibrated = dir.filePath("calibrated.pkg");
    const QString plain = dir.filePath("plain.pkg");
    // A layer opened from an image file is stored with its full source path.
    ASSERT_TRUE(save_pkg(calibrated, {{"/somewhere/else/metal1.png", metal}, {"via.PNG", via}},
                         0.25, "um", nullptr));
    ASSERT_TRUE(save_pkg(plain, {{"metal1.png", metal}, {"via.PNG", via}}, 1, "", nullptr));

    struct Case {
        QString path;
        double pixel_size;
        QString unit;
        bool integral;
    };
    for (const Case& c : {Case{calibrated, 0.25, "um", false}, Case{plain, 1, "", true}}) {
        SCOPED_TRACE(c.path.toStdString());
        const Signals s = runDirect(pkgRequest(c.path, 2));
        const ProjectLoadResult r = finishedOnce(s);
        EXPECT_EQ(s.percents(), (std::vector<int>{0, 20, 40, 50, 60, 80, 80, 100}));
        EXPECT_EQ(r.cal.pixel_size, c.pixel_size);
        EXPECT_EQ(r.cal.pixel_unit, c.unit);
        EXPECT_EQ(r.cal.integral, c.integral);
        EXPECT_EQ(r.files_name, QStringList({"metal1", "via"}));
        EXPECT_EQ(r.file_list, QStringList({"metal1.png", "via.PNG"}));
        EXPECT_EQ(r.filepath, QDir(tmp.path()).absolutePath() + "/");
        ASSERT_EQ(r.img_list.size(), 2u);
        EXPECT_TRUE(sameImage(r.img_list[0], metal));
        EXPECT_TRUE(sameImage(r.img_list[1], via));
        EXPECT_EQ(r.imgBlur_list[1].size(), via.size());
        EXPECT_EQ(r.mask_list.size(), 2u);
    }

    // A file without the PKG magic number is read as a legacy pack, whose
    // grey and 16-bit RGBA layers arrive as 8-bit BGR, uncalibrated.
    const QString legacy = dir.filePath("legacy.pkg");
    ASSERT_TRUE(QFile::copy(fixture("legacy/out_of_order/pack.pkg"), legacy));
    const ProjectLoadResult r = finishedOnce(runDirect(pkgRequest(legacy, 2)));
    EXPECT_EQ(r.files_name, QStringList({"Layer 3", "Second"}));
    EXPECT_EQ(r.file_list, QStringList({"Layer 3.png", "Second.png"}));
    EXPECT_EQ(r.cal.pixel_size, 1.0);
    EXPECT_TRUE(r.cal.pixel_unit.isEmpty());
    ASSERT_EQ(r.img_list.size(), 2u);
    EXPECT_EQ(r.img_list[0].type(), CV_8UC3);
    EXPECT_EQ(r.img_list[1].type(), CV_8UC3);
    EXPECT_EQ(r.img_list[1].size(), cv::Size(4, 1));

    // A JPEG layer of a pack decodes by rows as a JPEG file does: the pixels
    // of a whole decode, blurred as a whole.
    const QString withJpeg = dir.filePath("jpeg.pkg");
    ASSERT_TRUE(save_pkg(withJpeg, {{"die.jpg", picture(301, 203, 8)}}, 1, "", nullptr));
    const ProjectLoadResult j = finishedOnce(runDirect(pkgRequest(withJpeg, 1)));
    const PackContents pack = read_pack(withJpeg);
    ASSERT_EQ(pack.layers.size(), 1u);
    EXPECT_EQ(plyscope::read_image_header(layer_bytes(pack, pack.layers[0])).format,
              plyscope::ImageFormat::Jpeg);
    const cv::Mat whole =
        plyscope::decode_image(layer_bytes(pack, pack.layers[0]), cv::IMREAD_COLOR);
    ASSERT_EQ(j.img_list.size(), 1u);
    EXPECT_TRUE(sameImage(j.img_list[0], whole));
    cv::Mat blurred;
    cv::GaussianBlur(whole, blurred, cv::Size(5, 5), 11);
    EXPECT_TRUE(sameImage(j.imgBlur_list[0], blurred));
}

TEST(ProjectLoader, SideFilesOfTheFolderComeBackAsFillEntriesAndRecords) {
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const QStringList paths = {writeImage(dir, "metal1.png", picture(300, 200, 7)),
                               writeImage(dir, "via.png", picture(300, 200, 8)),
                               writeImage(dir, "poly.png", picture(300, 200, 9))};
    ClassUtility& u = *codec();
    const QString folder = tmp.path();

    // metal1: two fills, one grown on via, and one whose base layer is not
    // in this project (skipped, the one after it still comes).
    const FillEntry onVia{10, 20, 0, 0, 255, 3, "via", "metal1"};
    const FillEntry gone{11, 21, 0, 255, 0, 2, "gone", "metal1"};
    const FillEntry own{50, 60, 255, 0, 0, 5, "metal1", "metal1"};
    ASSERT_TRUE(save_mask(u, folder, "metal1", {onVia, gone, own}, nullptr));
    // via: a fill of an older build, seed in its display scale.
    {
        QFile f(mask_file_path(folder, "via"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(u.seal_text("[((101, 51), (0, 0, 255), 3)]"));
    }
    // poly: a mask file that cannot be unsealed: no fills, no failure.
    {
        QFile f(mask_file_path(folder, "poly"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(200, '\x07'));
    }
    std::vector<ItemInfo> records(2);
    records[0].type = "Rectangle";
    records[0].x = 1;
    records[0].y = 2;
    records[0].x_end = 30;
    records[0].y_end = 40;
    records[0].color = QColor(255, 0, 0);
    records[0].name = "RECT 1";
    records[1].type = "Text";
    records[1].x = 5;
    records[1].y = 6;
    records[1].text_item = "die 1";
    records[1].name = "TEXT 1";
    ASSERT_TRUE(save_temp(u, folder, records, nullptr));

    struct Case {
        std::optional<double> img_rate;
        std::vector<FillEntry> via;
    };
    const Case cases[] = {
        {std::nullopt, {}},
        {0.5, {{202, 102, 0, 0, 255, 3, "via", "via"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.img_rate ? *c.img_rate : -1);
        const ProjectLoadResult r = finishedOnce(runDirect(imageRequest(paths, c.img_rate)));
        ASSERT_EQ(r.fill_entries.size(), 3u);
        EXPECT_EQ(r.fill_entries[0], (std::vector<FillEntry>{onVia, own}));
        EXPECT_EQ(r.fill_entries[1], c.via);
        EXPECT_TRUE(r.fill_entries[2].empty());
        ASSERT_EQ(r.side_file_errors.size(), 1);
        EXPECT_TRUE(r.side_file_errors.front().startsWith("poly.3ml"));
        EXPECT_EQ(r.records->to_vector(), records);
    }
}

TEST(ProjectLoader, RunsOnItsOwnThreadAndHandsTheResultOverByQueuedSignals) {
    static int argc = 1;
    static char name[] = "test_project_loader";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv); // kept for the rest of the run

    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const QStringList paths = {writeImage(dir, "a.png", picture(64, 48, 10)),
                               writeImage(dir, "b.png", picture(64, 48, 11))};

    // Wired as the main window wires it.
    auto* thread = new QThread;
    auto* worker = new ProjectLoaderWorker(imageRequest(paths));
    worker->moveToThread(thread);
    QPointer<ProjectLoaderWorker> alive(worker);
    QObject receiver; // lives on this (the GUI) thread

    std::vector<int> percents;
    std::vector<ProjectLoadResult> results;
    bool allOnThisThread = true;
    QEventLoop loop;
    QObject::connect(thread, &QThread::started, worker, &ProjectLoaderWorker::run);
    QObject::connect(worker, &ProjectLoaderWorker::progress, &receiver, [&](int p, const QString&) {
        allOnThisThread &= QThread::currentThread() == receiver.thread();
        percents.push_back(p);
    });
    QObject::connect(worker, &ProjectLoaderWorker::finished, &receiver,
                     [&](const ProjectLoadResult& r) {
                         allOnThisThread &= QThread::currentThread() == receiver.thread();
                         results.push_back(r);
                     });
    QObject::connect(worker, &ProjectLoaderWorker::error, &receiver,
                     [&](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    QObject::connect(worker, &ProjectLoaderWorker::finished, thread, &QThread::quit);
    QObject::connect(worker, &ProjectLoaderWorker::finished, worker, &QObject::deleteLater);
    QObject::connect(worker, &ProjectLoaderWorker::error, thread, &QThread::quit);
    QObject::connect(worker, &ProjectLoaderWorker::error, worker, &QObject::deleteLater);
    // The run is over when the thread has ended, after the last signal.
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);

    QTimer::singleShot(120000, &loop, [&] {
        ADD_FAILURE() << "the load never ended";
        thread->quit();
    });
    thread->start();
    loop.exec();

    EXPECT_TRUE(thread->wait(60000));
    EXPECT_TRUE(allOnThisThread);
    EXPECT_EQ(percents, (std::vector<int>{0, 20, 40, 50, 60, 80, 80, 100}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].files_name, QStringList({"a", "b"}));
    EXPECT_TRUE(sameImage(results[0].img_list[1], picture(64, 48, 11)));
    // The worker went with its thread's end.
    EXPECT_TRUE(alive.isNull());
    delete thread;
}

TEST(ProjectLoader, OpensTheSampleProjectWhoseScaleBarIsAsDocumented) {
    const QDir sample(fixture("../../samples/project"));
    QStringList paths;
    for (const char* name : {"1_metal2.jpg", "2_via.jpg", "3_metal1.jpg", "4_poly.jpg"})
        paths << sample.absoluteFilePath(name);
    const ProjectLoadResult r = finishedOnce(runDirect(imageRequest(paths)));
    EXPECT_EQ(r.files_name, QStringList({"1_metal2", "2_via", "3_metal1", "4_poly"}));
    ASSERT_EQ(r.img_list.size(), 4u);
    for (const cv::Mat& image : r.img_list)
        EXPECT_EQ(image.size(), cv::Size(1600, 1200));

    // samples/README.md: the bar runs from x = 100 to x = 299 on row 1120.
    for (const cv::Mat& image : r.img_list) {
        cv::Mat grey;
        cv::cvtColor(image.row(1120), grey, cv::COLOR_BGR2GRAY);
        // The bright run that starts first; its label follows after a gap.
        int first = 0;
        while (first < grey.cols && grey.at<uchar>(0, first) <= 160)
            ++first;
        int last = first;
        while (last + 1 < grey.cols && grey.at<uchar>(0, last + 1) > 160)
            ++last;
        EXPECT_EQ(first, 100);
        EXPECT_EQ(last, 299);
    }
}

// --- the pyramid cache ---------------------------------------------------------

namespace {

// Wide enough to have reduced levels, which is what the cache keeps.
cv::Mat wideLayer(int seed) {
    return picture(4200, 64, seed);
}

// Whether the pixels of `image` lie in a mapping of the file at `path`.
bool mappedFrom(const cv::Mat& image, const QString& path) {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const auto at = reinterpret_cast<quintptr>(image.data);
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        const QList<QByteArray> range = f.value(0).split('-');
        if (f.size() < 6 || range.size() != 2)
            continue;
        if (at >= range[0].toULongLong(nullptr, 16) && at < range[1].toULongLong(nullptr, 16))
            return QString::fromLocal8Bit(f[5]) == path;
    }
    return false;
}

ProjectLoadResult loadWith(const std::shared_ptr<plyscope::layers::PyramidCache>& cache,
                           const QStringList& paths) {
    ProjectLoadRequest request = imageRequest(paths);
    request.pyramids = cache;
    return finishedOnce(runDirect(std::move(request)));
}

bool sameLevels(const cv::Mat& a, const cv::Mat& b) {
    const auto la = plyscope::registered_levels(a), lb = plyscope::registered_levels(b);
    if (!la || !lb || la->size() != lb->size())
        return false;
    for (size_t k = 0; k < la->size(); ++k)
        if (!sameImage((*la)[k], (*lb)[k]))
            return false;
    return true;
}

} // namespace

// A layer met again is the one stored after its first load, mapped from its
// entry and not decoded; changing it in memory leaves the entry as it was.
TEST(PyramidCache, AReopenedLayerIsItsEntryMappedWithNothingDecoded) {
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const cv::Mat truth = wideLayer(1);
    const QString path = writeImage(dir, "wide.png", truth);
    const auto cache =
        std::make_shared<plyscope::layers::PyramidCache>(dir.filePath("cache"), qint64{1} << 30);
    const QString entry = cache->entry_path(path);

    const ProjectLoadResult first = loadWith(cache, {path});
    ASSERT_EQ(first.img_list.size(), 1u);
    EXPECT_FALSE(mappedFrom(first.img_list[0], entry));
    ASSERT_TRUE(QFile::exists(entry));

    ProjectLoadResult again = loadWith(cache, {path});
    ASSERT_EQ(again.img_list.size(), 1u);
    EXPECT_TRUE(mappedFrom(again.img_list[0], entry));
    EXPECT_TRUE(mappedFrom(again.imgBlur_list[0], entry));
    EXPECT_TRUE(sameImage(again.img_list[0], truth));
    EXPECT_TRUE(sameImage(again.imgBlur_list[0], first.imgBlur_list[0]));
    EXPECT_TRUE(sameLevels(again.img_list[0], first.img_list[0]));

    again.img_list[0].setTo(cv::Scalar(1, 2, 3));
    again.imgBlur_list[0].setTo(cv::Scalar(4, 5, 6));
    const ProjectLoadResult third = loadWith(cache, {path});
    EXPECT_TRUE(mappedFrom(third.img_list[0], entry));
    EXPECT_TRUE(sameImage(third.img_list[0], truth));
    EXPECT_TRUE(sameImage(third.imgBlur_list[0], first.imgBlur_list[0]));
}

// A layer that comes mapped from its entry needs no room on the cache
// folder's disk: a disk that takes nothing refuses only the layer decoded.
TEST(PyramidCache, ALayerFromItsEntryNeedsNoRoomOnTheCacheDisk) {
    const LayerCacheFolder layerCache;
    ASSERT_TRUE(plyscope::cache_files_in_use());
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    cv::Mat large;
    cv::resize(picture(90, 100, 5), large, cv::Size(9000, 10000), 0, 0, cv::INTER_NEAREST);
    const QString path = writeImage(dir, "large.jpg", large); // 270 MB as a layer
    large.release();
    const auto cache =
        std::make_shared<plyscope::layers::PyramidCache>(dir.filePath("cache"), qint64{4} << 30);
    const ProjectLoadResult first = loadWith(cache, {path});
    ASSERT_EQ(first.img_list.size(), 1u);
    ASSERT_TRUE(plyscope::is_file_backed(first.img_list[0]));
    ASSERT_TRUE(QFile::exists(cache->entry_path(path)));

    plyscope::set_cache_disk_reserve(qint64{1} << 62);
    const ProjectLoadResult again = loadWith(cache, {path});
    const Signals uncached = runDirect(imageRequest({path}));
    plyscope::set_cache_disk_reserve(qint64{1} << 30);
    ASSERT_EQ(again.img_list.size(), 1u);
    EXPECT_TRUE(mappedFrom(again.img_list[0], cache->entry_path(path)));
    EXPECT_TRUE(sameImage(again.img_list[0], first.img_list[0]));
    ASSERT_EQ(uncached.errors.size(), 1);
    EXPECT_TRUE(uncached.errors[0].contains("in the cache folder"))
        << uncached.errors[0].toStdString();
}

// The entry of a file that changed, or an entry damaged on disk, is never
// shown: the file is decoded again and its entry made anew.
TEST(PyramidCache, AChangedFileOrADamagedEntryIsDecodedAgain) {
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const auto cache =
        std::make_shared<plyscope::layers::PyramidCache>(dir.filePath("cache"), qint64{1} << 30);
    const QString path = dir.filePath("wide.png");
    const QString entry = cache->entry_path(path);
    const auto flipByte = [&](qint64 at) {
        QFile f(entry);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(at);
        const char c = f.read(1).at(0);
        f.seek(at);
        f.write(QByteArray(1, char(c ^ 0x5A)));
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"the file changed", [&] { writeImage(dir, "wide.png", wideLayer(7)); }},
        {"a pixel of the image", [&] { flipByte(4096 + 10); }},
        {"a pixel of the last level", [&] { flipByte(QFileInfo(entry).size() - 2); }},
        {"the header", [&] { flipByte(20); }},
        {"cut short", [&] { QFile::resize(entry, QFileInfo(entry).size() / 2); }},
        {"not an entry at all",
         [&] {
             QFile f(entry);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("junk");
         }},
    };
    cv::Mat truth = wideLayer(3);
    writeImage(dir, "wide.png", truth);
    loadWith(cache, {path});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile::exists(entry));
        c.change();
        truth = cv::imread(path.toStdString());
        const ProjectLoadResult r = loadWith(cache, {path});
        ASSERT_EQ(r.img_list.size(), 1u);
        EXPECT_FALSE(mappedFrom(r.img_list[0], entry));
        EXPECT_TRUE(sameImage(r.img_list[0], truth));
        // Made anew, and used from then on.
        const ProjectLoadResult next = loadWith(cache, {path});
        EXPECT_TRUE(mappedFrom(next.img_list[0], entry));
        EXPECT_TRUE(sameImage(next.img_list[0], truth));
    }
}

// Beyond its limit the cache lets the entries used least recently go, and
// keeps nothing that alone is larger than the limit.
TEST(PyramidCache, EntriesUsedLeastRecentlyGoFirst) {
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const QStringList paths = {writeImage(dir, "a.png", wideLayer(1)),
                               writeImage(dir, "b.png", wideLayer(2)),
                               writeImage(dir, "c.png", wideLayer(3))};
    const QString folder = dir.filePath("cache");
    auto roomy = std::make_shared<plyscope::layers::PyramidCache>(folder, qint64{1} << 30);
    loadWith(roomy, {paths[0], paths[1]});
    const qint64 one = QFileInfo(roomy->entry_path(paths[0])).size();
    ASSERT_GT(one, 0);
    ASSERT_TRUE(QFile::exists(roomy->entry_path(paths[1])));

    // Room for two: a is used again, so b is the one to go for c.
    QThread::msleep(20);
    loadWith(roomy, {paths[0]});
    auto two = std::make_shared<plyscope::layers::PyramidCache>(folder, one * 5 / 2);
    loadWith(two, {paths[2]});
    EXPECT_TRUE(QFile::exists(two->entry_path(paths[0])));
    EXPECT_FALSE(QFile::exists(two->entry_path(paths[1])));
    EXPECT_TRUE(QFile::exists(two->entry_path(paths[2])));

    // A layer larger than the whole limit is not kept, and costs no entry.
    auto tiny = std::make_shared<plyscope::layers::PyramidCache>(folder, one / 2);
    const ProjectLoadResult r = loadWith(tiny, {paths[1]});
    EXPECT_TRUE(sameImage(r.img_list[0], wideLayer(2)));
    EXPECT_FALSE(QFile::exists(tiny->entry_path(paths[1])));
    EXPECT_TRUE(QFile::exists(tiny->entry_path(paths[0])));
}

// A JPEG layer is decoded by rows straight into its new entry, blurred and
// reduced on the way: its first load is already the entry, which a change in
// memory no longer reaches once it is made. A layer whose data turn out
// damaged part way leaves no entry and no part of one.
TEST(PyramidCache, AJpegLayerIsMadeInItsEntryAndADamagedOneLeavesNothing) {
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    const auto cache =
        std::make_shared<plyscope::layers::PyramidCache>(dir.filePath("cache"), qint64{1} << 30);
    cv::Mat scene = picture(4300, 1100, 5); // several bands of rows
    cv::GaussianBlur(scene, scene, cv::Size(9, 9), 3);
    const QString path = writeImage(dir, "wide.jpg", scene);
    const cv::Mat truth = cv::imread(path.toStdString());
    const QString entry = cache->entry_path(path);

    ProjectLoadResult first = loadWith(cache, {path});
    ASSERT_EQ(first.img_list.size(), 1u);
    EXPECT_TRUE(mappedFrom(first.img_list[0], entry));
    EXPECT_TRUE(mappedFrom(first.imgBlur_list[0], entry));
    EXPECT_TRUE(sameImage(first.img_list[0], truth));
    cv::Mat blurred;
    cv::GaussianBlur(truth, blurred, cv::Size(5, 5), 11);
    EXPECT_TRUE(sameImage(first.imgBlur_list[0], blurred));
    const cv::Mat firstLevel = plyscope::registered_levels(first.img_list[0])->front().clone();

    first.img_list[0].setTo(cv::Scalar(1, 2, 3));
    const ProjectLoadResult again = loadWith(cache, {path});
    EXPECT_TRUE(mappedFrom(again.img_list[0], entry));
    EXPECT_TRUE(sameImage(again.img_list[0], truth));
    EXPECT_TRUE(sameImage(again.imgBlur_list[0], blurred));
    EXPECT_TRUE(sameImage(plyscope::registered_levels(again.img_list[0])->front(), firstLevel));

    const QByteArray good = fileBytes(path);
    const qsizetype sos = good.indexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(sos, 0);
    const QString damaged = dir.filePath("damaged.jpg");
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(good.left(sos + (good.size() - sos) * 2 / 3) + QByteArray("\xFF\xD9", 2));
    }
    ProjectLoadRequest request = imageRequest({damaged});
    request.pyramids = cache;
    const Signals s = runDirect(std::move(request));
    EXPECT_TRUE(s.finished.empty());
    ASSERT_EQ(s.errors.size(), 1);
    EXPECT_TRUE(s.errors.front().contains("damaged.jpg")) << s.errors.front().toStdString();
    EXPECT_TRUE(s.errors.front().contains("damaged (")) << s.errors.front().toStdString();
    EXPECT_EQ(QDir(cache->folder()).entryList(QDir::Files),
              QStringList{QFileInfo(entry).fileName()});
}
