// Layer images from TIFF files of every common layout, read in parts.
#include "common/ImageInput.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <tiffio.h>

namespace {

struct Layout {
    const char* name;
    bool big;             // BigTIFF
    bool tiled;           // 32 x 32 tiles, else rows
    uint16_t compression; // COMPRESSION_*
    int samples;          // 1 grey, 3 RGB, 4 RGBA
    uint32_t rowsPerStrip;
};

// A picture of 61 x 47 pixels: sizes that fit no tile or strip evenly.
cv::Mat picture() {
    cv::Mat bgr(47, 61, CV_8UC3);
    cv::randu(bgr, 0, 256);
    return bgr;
}

// Writes `bgr` (grey: its blue channel) in the layout; answers the BGR
// image a reader must give back.
cv::Mat writeTiff(const QString& path, const cv::Mat& bgr, const Layout& l) {
    TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), l.big ? "w8" : "w");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(bgr.cols));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(bgr.rows));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(l.samples));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, l.samples == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, l.compression);
    if (l.samples == 4) {
        const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
    }
    cv::Mat samples;
    cv::Mat expected = bgr.clone();
    if (l.samples == 1) {
        cv::extractChannel(bgr, samples, 0);
        cv::cvtColor(samples, expected, cv::COLOR_GRAY2BGR);
    } else {
        cv::cvtColor(bgr, samples, l.samples == 3 ? cv::COLOR_BGR2RGB : cv::COLOR_BGR2RGBA);
    }
    if (l.tiled) {
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, uint32_t(32));
        TIFFSetField(tif, TIFFTAG_TILELENGTH, uint32_t(32));
        std::vector<uchar> tile(TIFFTileSize(tif));
        for (int y = 0; y < bgr.rows; y += 32)
            for (int x = 0; x < bgr.cols; x += 32) {
                std::fill(tile.begin(), tile.end(), 0);
                const cv::Rect part = cv::Rect(x, y, 32, 32) & cv::Rect(0, 0, bgr.cols, bgr.rows);
                cv::Mat into(32, 32, samples.type(), tile.data());
                samples(part).copyTo(into(cv::Rect(0, 0, part.width, part.height)));
                TIFFWriteTile(tif, tile.data(), x, y, 0, 0);
            }
    } else {
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, l.rowsPerStrip);
        for (int y = 0; y < bgr.rows; ++y)
            TIFFWriteScanline(tif, samples.ptr(y), y, 0);
    }
    TIFFClose(tif);
    return expected;
}

} // namespace

TEST(TiffLayers, EveryCommonLayoutReadsBackExactly) {
    const Layout layouts[] = {
        {"rows, uncompressed", false, false, COMPRESSION_NONE, 3, 8},
        {"one strip, LZW", false, false, COMPRESSION_LZW, 3, 47},
        {"rows, deflate, grey", false, false, COMPRESSION_ADOBE_DEFLATE, 1, 5},
        {"rows, RGBA", false, false, COMPRESSION_LZW, 4, 16},
        {"tiles, LZW", false, true, COMPRESSION_LZW, 3, 0},
        {"BigTIFF rows, LZW", true, false, COMPRESSION_LZW, 3, 16},
        {"BigTIFF tiles, grey", true, true, COMPRESSION_NONE, 1, 0},
    };
    QTemporaryDir dir;
    const cv::Mat bgr = picture();
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        const QString path = dir.filePath("layer.tif");
        const cv::Mat expected = writeTiff(path, bgr, l);
        const cv::Mat got = plyscope::read_image_file(path, cv::IMREAD_COLOR);
        ASSERT_EQ(got.type(), CV_8UC3);
        ASSERT_EQ(got.size(), expected.size());
        EXPECT_EQ(cv::norm(got, expected, cv::NORM_INF), 0);
    }
}

// A panorama written in strips has its directory at the end, past the first
// mebibyte: its size is found there, not by reading the whole file.
TEST(TiffLayers, TheSizeIsFoundWhereverTheDirectoryLies) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pano.tif");
    cv::Mat wide(700, 1000, CV_8UC3); // 2.1 MB of rows before the directory
    cv::randu(wide, 0, 256);
    writeTiff(path, wide, {"BigTIFF rows", true, false, COMPRESSION_NONE, 3, 64});
    const plyscope::ImageHeader h = plyscope::read_image_file_header(path);
    EXPECT_EQ(h.format, plyscope::ImageFormat::Tiff);
    EXPECT_EQ(h.width, 1000);
    EXPECT_EQ(h.height, 700);
}

TEST(TiffLayers, ACutShortFileIsRefusedWithItsName) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.tif");
    writeTiff(path, picture(), {"rows, LZW", false, false, COMPRESSION_LZW, 3, 4});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The pixel data comes first; keep the directory at the end, spoil the rows.
    QByteArray bytes = f.readAll();
    for (qsizetype i = 200; i < 2200 && i < bytes.size() - 600; ++i)
        bytes[i] = char(0xFF);
    f.seek(0);
    f.write(bytes);
    f.close();
    try {
        plyscope::read_image_file(path, cv::IMREAD_COLOR);
        FAIL() << "a damaged TIFF was read";
    } catch (const plyscope::InputError& e) {
        EXPECT_NE(std::string(e.what()).find("cut.tif"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
    }
}
