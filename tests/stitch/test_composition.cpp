// The canvas, the blending of both kinds and the writing of panoramas.
#include "stitch/core/Composition.h"
#include "stitch/core/SaveImage.h"

#include "StitchPictures.h"
#include "common/ImageInput.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <optional>
#include <tiffio.h>
#include <turbojpeg.h>

using namespace plyscope::stitch;
using plyscope::stitch::testing::scene;

namespace {

const StepLog kQuiet = [](const QString&) {};

cv::Matx33d shifted(double x, double y) {
    return {1, 0, x, 0, 1, y, 0, 0, 1};
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Canvas, CornersAreTruncatedTowardZero) {
    const std::vector<cv::Size> sizes = {{200, 100}, {200, 100}};
    QStringList lines;
    const GlobalCanvas c = compute_global_canvas(sizes, {shifted(0, 0), shifted(-3.7, 10.5)},
                                                 [&](const QString& l) { lines << l; });
    EXPECT_EQ(c.shift(0, 2), 3); // xmin -3.7 -> -3
    EXPECT_EQ(c.size, cv::Size(203, 110));
    EXPECT_EQ(lines, QStringList({"Image 1 perspective transformation",
                                  "Image 2 perspective transformation"}));
}

TEST(Canvas, AbsurdTransformsAreRefused) {
    const std::vector<cv::Size> sizes = {{200, 100}};
    EXPECT_THROW(compute_global_canvas(sizes, {cv::Matx33d(1e6, 0, 0, 0, 1e6, 0, 0, 0, 1)}, kQuiet),
                 StitchError);
}

TEST(Compose, OneTileGivesItsCropBack) {
    const cv::Mat img = scene({320, 240});
    for (int method : {0, 1, 2}) {
        const cv::Mat pano =
            compose_panorama({img}, {shifted(0, 0)}, {StripRecord{}}, method, kQuiet);
        ASSERT_EQ(pano.size(), img.size());
        cv::Mat diff;
        cv::absdiff(pano, img, diff);
        double worst = 0;
        cv::minMaxLoc(diff.reshape(1), nullptr, &worst);
        // The band pyramid rounds by a few levels; the others copy.
        EXPECT_LE(worst, method == 0 ? 4 : 0) << "method " << method;
    }
}

// Crops read again for the blend give the panorama of held crops, and the
// held ones are let go before the blend.
TEST(Compose, ReadCropsGiveTheSamePanorama) {
    const cv::Mat whole = scene({500, 240});
    const std::vector<cv::Mat> crops = {whole.colRange(0, 300).clone(),
                                        whole.colRange(200, 500).clone()};
    const std::vector<cv::Matx33d> T = {shifted(0, 0), shifted(200, 0)};
    for (int method : {0, 1}) {
        const cv::Mat held =
            compose_panorama(std::vector<cv::Mat>{crops[0].clone(), crops[1].clone()}, T,
                             {StripRecord{}, StripRecord{}}, method, kQuiet);
        std::vector<size_t> reads;
        const cv::Mat read = compose_panorama(TileSource({crops[0].clone(), crops[1].clone()},
                                                         [&](size_t i) {
                                                             reads.push_back(i);
                                                             return crops[i].clone();
                                                         }),
                                              T, {StripRecord{}, StripRecord{}}, method, kQuiet);
        EXPECT_EQ(cv::norm(held, read, cv::NORM_INF), 0) << "method " << method;
        std::sort(reads.begin(), reads.end());
        EXPECT_EQ(reads, (std::vector<size_t>{0, 1})) << "each crop is read once, for the blend";
    }
}

// The band blender works in strips of rows; they must give exactly the
// panorama of one blend over the whole canvas, with the same progress lines,
// even when the strips meet the tiles out of their order.
TEST(Compose, BlendStripsGiveTheWholeCanvasBlend) {
    using plyscope::stitch::testing::raster_tiles;
    const std::vector<cv::Mat> byRow =
        raster_tiles(scene({520, 420}), {300, 240}, {220, 180}, 2, 2);
    // Column by column: the first strip reaches tiles 0 and 2 before 1.
    const std::vector<cv::Mat> crops = {byRow[0], byRow[2], byRow[1], byRow[3]};
    const std::vector<cv::Matx33d> T = {
        shifted(0, 0), shifted(0.4, 180.3),
        cv::Matx33d(0.9998, -0.02, 220.2, 0.02, 0.9998, -0.6, 0, 0, 1), shifted(219.7, 179.8)};
    const std::vector<StripRecord> masks(4);

    QStringList wholeLog, stripLog;
    const cv::Mat whole = compose_panorama(
        crops, T, masks, 0, [&](const QString& l) { wholeLog << l; }, {}, 2, 0.2, 1 << 20);
    std::vector<size_t> reads;
    const cv::Mat strips = compose_panorama(
        TileSource(crops,
                   [&](size_t i) {
                       reads.push_back(i);
                       return crops[i].clone();
                   }),
        T, masks, 0, [&](const QString& l) { stripLog << l; }, {}, 2, 0.2, 40);

    ASSERT_EQ(whole.size(), strips.size());
    EXPECT_EQ(cv::norm(whole, strips, cv::NORM_INF), 0);
    EXPECT_EQ(stripLog, wholeLog);
    std::sort(reads.begin(), reads.end());
    EXPECT_EQ(reads, (std::vector<size_t>{0, 1, 2, 3})) << "each crop is read once";

    // The strips' cores cover the canvas once, on the pyramid grid.
    const std::vector<BlendStrip> cut = blend_strips(whole.size(), 2, 40);
    ASSERT_EQ(cut.size(), 11u);
    int row = 0;
    for (const BlendStrip& s : cut) {
        EXPECT_EQ(s.core.y, row);
        EXPECT_EQ(s.window.y % 4, 0);
        EXPECT_EQ(s.window & s.core, s.core);
        row = s.core.br().y;
    }
    EXPECT_EQ(row, whole.rows);
}

// Written as it is blended, strip by strip, a TIFF panorama has exactly the
// pixels of one blend over the whole canvas (the rows that no tile reaches
// black, as there), and reads back as an image file by its strips.
TEST(Compose, StreamedTiffHasThePixelsOfTheWholeCanvasBlend) {
    const cv::Mat whole = scene({520, 560});
    const std::vector<cv::Mat> crops = {whole(cv::Rect(0, 0, 300, 120)).clone(),
                                        whole(cv::Rect(200, 0, 300, 120)).clone(),
                                        whole(cv::Rect(50, 400, 300, 120)).clone()};
    const std::vector<cv::Matx33d> T = {shifted(0, 0), shifted(200.3, 0.4), shifted(50, 400)};
    const std::vector<StripRecord> masks(3);
    QTemporaryDir dir;
    for (int method : {0, 1}) {
        SCOPED_TRACE(method);
        QStringList wholeLog, streamLog;
        const cv::Mat expected = compose_panorama(
            crops, T, masks, method, [&](const QString& l) { wholeLog << l; }, {}, 2, 0.2, 1 << 20);

        const QString path = dir.filePath(QStringLiteral("pano%1.tif").arg(method));
        std::optional<TiffStripWriter> tiff;
        std::vector<int> bands;
        const RowSink sink{[&](cv::Size size) { tiff.emplace(path, size); },
                           [&](const cv::Mat& rows) {
                               bands.push_back(rows.rows);
                               tiff->append(rows);
                           }};
        stream_panorama(
            crops, T, masks, method, [&](const QString& l) { streamLog << l; }, sink, {}, 2, 0.2,
            40);
        EXPECT_FALSE(QFile::exists(path)) << "visible before it is committed";
        tiff->commit();
        EXPECT_EQ(streamLog, wholeLog);
        if (method == 0) {
            EXPECT_EQ(bands.size(), blend_strips(expected.size(), 2, 40).size());
        }

        const cv::Mat back = plyscope::read_image_file(path, cv::IMREAD_COLOR);
        ASSERT_EQ(back.size(), expected.size());
        EXPECT_EQ(cv::norm(back, expected, cv::NORM_INF), 0);
        EXPECT_EQ(cv::countNonZero(back.rowRange(200, 300).reshape(1)), 0);
    }
}

// A cancel asked while the band blender goes through its strips stops it
// at the next strip, though every tile has had its lines already.
TEST(Compose, CancelStopsTheBlendAtTheNextStrip) {
    const cv::Mat whole = scene({500, 240});
    QStringList lines;
    const StepLog log = [&](const QString& l) { lines << l; };
    const CancelCheck cancelled = [&] {
        return lines.count(QStringLiteral("Apply compensation and feed")) == 2;
    };
    EXPECT_THROW(
        compose_panorama({whole.colRange(0, 300).clone(), whole.colRange(200, 500).clone()},
                         {shifted(0, 0), shifted(200, 0)}, {StripRecord{}, StripRecord{}}, 0, log,
                         cancelled, 2, 0.2, 40),
        StitchCancelled);
    EXPECT_EQ(lines.filter("stitching").size(), 3) << lines.join('\n').toStdString();
    EXPECT_FALSE(lines.contains("Output Results"));
}

TEST(Compose, OwnershipWeightsAddUpToOneAcrossTheSeam) {
    // Two flat tiles overlapping by 100 columns: equal tiles must come out
    // flat (weights summing to 1); unequal ones show a ramp at the seam.
    const cv::Size size(300, 200);
    for (int method : {1, 2}) {
        const cv::Mat same = cv::Mat(size, CV_8UC3, cv::Scalar(200, 200, 200));
        const cv::Mat flat = compose_panorama({same, same}, {shifted(0, 0), shifted(200, 0)},
                                              {StripRecord{}, StripRecord{}}, method, kQuiet);
        ASSERT_EQ(flat.size(), cv::Size(500, 200));
        double lo = 0, hi = 0;
        cv::minMaxLoc(flat.reshape(1), &lo, &hi);
        EXPECT_GE(lo, 199) << method;
        EXPECT_LE(hi, 200) << method;

        // Two checkerboards in opposite phase: equal means, so equal gains,
        // and any value between their two levels is a mix of both tiles.
        cv::Mat even(size, CV_8UC3), odd(size, CV_8UC3);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                const bool on = (x / 2 + y / 2) % 2;
                even.at<cv::Vec3b>(y, x) = cv::Vec3b::all(on ? 150 : 50);
                odd.at<cv::Vec3b>(y, x) = cv::Vec3b::all(on ? 50 : 150);
            }
        const cv::Mat pano = compose_panorama({even, odd}, {shifted(0, 0), shifted(200, 0)},
                                              {StripRecord{}, StripRecord{}}, method, kQuiet);
        const cv::Mat row = pano.row(100);
        int ramp = 0;
        for (int x = 0; x < row.cols; ++x) {
            const int v = row.at<cv::Vec3b>(x)[0];
            EXPECT_TRUE(v >= 49 && v <= 150) << x;
            ramp += v > 52 && v < 148;
        }
        EXPECT_GT(ramp, 0);  // both tiles contribute in a band...
        EXPECT_LE(ramp, 12); // ...of at most about ten pixels
    }
}

TEST(Compose, ContentMaskDropsWhatLiesBeyondTheStrips) {
    const cv::Mat img(100, 200, CV_8UC3);
    StripRecord r;
    r[0] = cv::Rect(10, 0, 40, 100); // left strip starting 10 columns in
    r[3] = cv::Rect(0, 80, 200, 15); // bottom strip ending 5 rows short
    const cv::Mat m = build_content_mask(img, r);
    EXPECT_EQ(cv::countNonZero(m.colRange(0, 10)), 0);
    EXPECT_EQ(cv::countNonZero(m.rowRange(95, 100)), 0);
    EXPECT_EQ(cv::countNonZero(m), 190 * 95);
}

TEST(Compose, ManyTilesGetWideOwnerLabels) {
    EXPECT_EQ(owner_label_type(128), CV_8S);
    EXPECT_EQ(owner_label_type(129), CV_16S);
    // 130 small tiles in a row: labels past 127 must not wrap round.
    std::vector<cv::Mat> imgs;
    std::vector<cv::Matx33d> T;
    for (int k = 0; k < 130; ++k) {
        imgs.emplace_back(20, 20, CV_8UC3, cv::Scalar(k % 2 ? 60 : 180, 90, 90));
        T.push_back(shifted(20 * k, 0));
    }
    const cv::Mat pano = compose_panorama(imgs, T, std::vector<StripRecord>(130), 1, kQuiet);
    ASSERT_EQ(pano.size(), cv::Size(2600, 20));
    // The last tiles still own their pixels.
    EXPECT_NEAR(pano.at<cv::Vec3b>(10, 2590)[0], 60, 2);
    EXPECT_NEAR(pano.at<cv::Vec3b>(10, 2570)[0], 180, 2);
    EXPECT_NEAR(pano.at<cv::Vec3b>(10, 2550)[0], 60, 2);
}

TEST(Save, ByExtension) {
    QTemporaryDir dir;
    const cv::Mat img = scene({130, 70});

    const QString jpg = dir.filePath("pano.JPG");
    save_large_image(img, jpg);
    const QByteArray jpeg = readAll(jpg);
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
    tjhandle tj = tjInitDecompress();
    int w = 0, h = 0, sub = -1, space = -1;
    ASSERT_EQ(tjDecompressHeader3(tj, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                                  static_cast<unsigned long>(jpeg.size()), &w, &h, &sub, &space),
              0);
    tjDestroy(tj);
    EXPECT_EQ(sub, TJSAMP_444);
    EXPECT_EQ(cv::Size(w, h), img.size());

    const QString png = dir.filePath("pano.png");
    save_large_image(img, png);
    const cv::Mat back = cv::imread(png.toStdString());
    EXPECT_EQ(cv::norm(back, img, cv::NORM_INF), 0);

    const QString tiff = dir.filePath("pano.tiff");
    save_large_image(img, tiff);
    TIFF* tif = TIFFOpen(tiff.toLocal8Bit().constData(), "r");
    ASSERT_NE(tif, nullptr);
    EXPECT_TRUE(TIFFIsBigTIFF(tif));
    uint16_t compression = 0;
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &compression);
    EXPECT_EQ(compression, COMPRESSION_LZW);
    std::vector<uint32_t> rgba(static_cast<size_t>(img.total()));
    ASSERT_TRUE(TIFFReadRGBAImageOriented(tif, uint32_t(img.cols), uint32_t(img.rows), rgba.data(),
                                          ORIENTATION_TOPLEFT, 0));
    TIFFClose(tif);
    const cv::Vec3b p = img.at<cv::Vec3b>(33, 77);
    const uint32_t q = rgba[33 * size_t(img.cols) + 77];
    EXPECT_EQ(TIFFGetR(q), p[2]);
    EXPECT_EQ(TIFFGetG(q), p[1]);
    EXPECT_EQ(TIFFGetB(q), p[0]);

    const QString bmp = dir.filePath("pano.bmp");
    try {
        save_large_image(img, bmp);
        FAIL() << "a BMP was accepted";
    } catch (const StitchError& e) {
        EXPECT_STREQ(e.what(), "Unsupported format");
    }
    EXPECT_FALSE(QFile::exists(bmp));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// A panorama written in strips takes the target's place only once it is
// whole: abandoned (a failed or cancelled run), short of rows, or given rows
// that do not fit, it leaves an existing file as it was and no new one.
TEST(Save, UnfinishedTiffLeavesTheTargetAsItWas) {
    const cv::Mat rows = scene({50, 10});
    const std::function<void(TiffStripWriter&)> endings[] = {
        [](TiffStripWriter&) {},
        [](TiffStripWriter& w) { EXPECT_THROW(w.commit(), StitchError); },
        [](TiffStripWriter& w) {
            EXPECT_THROW(w.append(cv::Mat(5, 49, CV_8UC3, cv::Scalar::all(1))), StitchError);
        },
        [&](TiffStripWriter& w) {
            EXPECT_THROW(w.append(scene({50, 25})), StitchError);
        },
    };
    for (bool existing : {false, true})
        for (size_t e = 0; e < std::size(endings); ++e) {
            SCOPED_TRACE(::testing::Message() << "existing " << existing << ", ending " << e);
            QTemporaryDir dir;
            const QString path = dir.filePath("pano.tif");
            if (existing) {
                QFile old(path);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("old panorama");
            }
            {
                TiffStripWriter writer(path, {50, 30});
                writer.append(rows);
                endings[e](writer);
            }
            EXPECT_EQ(QFile::exists(path), existing);
            if (existing) {
                EXPECT_EQ(readAll(path), "old panorama");
            }
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                      existing ? 1 : 0);
        }
}

TEST(Save, TooWideForJpegIsRefusedAndWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.jpg");
    EXPECT_THROW(save_large_image(cv::Mat(1, JPEG_MAX_SIDE + 1, CV_8UC3, cv::Scalar::all(9)), path),
                 StitchError);
    EXPECT_FALSE(QFile::exists(path));
}
