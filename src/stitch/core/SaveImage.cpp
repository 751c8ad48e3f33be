#include "stitch/core/SaveImage.h"

#include "stitch/core/StitchTypes.h"

#include "common/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <memory>
#include <opencv2/imgcodecs.hpp>
#include <tiffio.h>
#include <turbojpeg.h>
#include <unistd.h>

namespace plyscope::stitch {

namespace {

enum class Format { Jpeg, Png, Tiff, None };

Format formatOf(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString ext = dot < 0 ? QString() : path.mid(dot + 1).toLower();
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return Format::Jpeg;
    if (ext == QLatin1String("png"))
        return Format::Png;
    if (ext == QLatin1String("tif") || ext == QLatin1String("tiff"))
        return Format::Tiff;
    return Format::None;
}

[[noreturn]] void fail(const QString& text) {
    throw StitchError(text.toStdString());
}

void writeAtomically(const QString& path, const char* data, qint64 size) {
    AtomicFile file(path);
    if (!file.open() || !file.write(data, size) || !file.commit())
        fail(file.error());
}

void writeJpeg(const cv::Mat& img, const QString& path, int quality) {
    if (img.cols > JPEG_MAX_SIDE || img.rows > JPEG_MAX_SIDE)
        fail(QStringLiteral("the panorama is %1 x %2 pixels; JPEG allows at most %3 a side "
                            "(save it as PNG or TIFF)")
                 .arg(img.cols)
                 .arg(img.rows)
                 .arg(JPEG_MAX_SIDE));
    std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitCompress(), tjDestroy);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // TurboJPEG reads the BGR samples directly and stores them as RGB.
    if (!tj || tjCompress2(tj.get(), img.data, img.cols, static_cast<int>(img.step), img.rows,
                           TJPF_BGR, &bytes, &size, TJSAMP_444, quality, TJFLAG_ACCURATEDCT) != 0) {
        const QString why = QString::fromUtf8(tjGetErrorStr2(tj.get()));
        tjFree(bytes);
        fail(QStringLiteral("cannot encode the JPEG: %1").arg(why));
    }
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(bytes, tjFree);
    writeAtomically(path, reinterpret_cast<const char*>(bytes), static_cast<qint64>(size));
}

void writePng(const cv::Mat& img, const QString& path) {
    std::vector<uchar> bytes;
    if (!cv::imencode(".png", img, bytes, {cv::IMWRITE_PNG_COMPRESSION, 3}))
        fail(QStringLiteral("cannot encode the PNG"));
    writeAtomically(path, reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qint64>(bytes.size()));
}

// BigTIFF, LZW, RGB, written in strips of rows from the BGR image.
void writeTiff(const cv::Mat& img, const QString& path) {
    AtomicFile file(path);
    if (!file.open())
        fail(file.error());
    // Failures are told by the texts below, not by the library on stderr.
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    // libtiff closes the descriptor it is given: it gets its own copy.
    const int fd = ::dup(file.handle());
    std::unique_ptr<TIFF, void (*)(TIFF*)> tif(
        fd >= 0 ? TIFFFdOpen(fd, QFile::encodeName(path).constData(), "w8") : nullptr, TIFFClose);
    if (!tif) {
        if (fd >= 0)
            ::close(fd);
        file.failWithErrno();
        fail(file.error());
    }
    const uint32_t rowsPerStrip = 64;
    TIFFSetField(tif.get(), TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(img.cols));
    TIFFSetField(tif.get(), TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(img.rows));
    TIFFSetField(tif.get(), TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif.get(), TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif.get(), TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tif.get(), TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    TIFFSetField(tif.get(), TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    // errno tells the cause of a failed write ("No space left on device").
    auto failed = [&] {
        if (errno != 0)
            file.failWithErrno();
        else
            file.fail(QStringLiteral("the TIFF writer failed"));
        fail(file.error());
    };
    std::vector<uchar> rgb(static_cast<size_t>(img.cols) * 3 * rowsPerStrip);
    for (int y0 = 0, strip = 0; y0 < img.rows; y0 += static_cast<int>(rowsPerStrip), ++strip) {
        const int rows = std::min<int>(static_cast<int>(rowsPerStrip), img.rows - y0);
        for (int y = 0; y < rows; ++y) {
            const uchar* s = img.ptr<uchar>(y0 + y);
            uchar* d = rgb.data() + static_cast<size_t>(y) * img.cols * 3;
            for (int x = 0; x < img.cols; ++x) {
                d[3 * x] = s[3 * x + 2];
                d[3 * x + 1] = s[3 * x + 1];
                d[3 * x + 2] = s[3 * x];
            }
        }
        const tmsize_t bytes = static_cast<tmsize_t>(rows) * img.cols * 3;
        errno = 0;
        if (TIFFWriteEncodedStrip(tif.get(), static_cast<uint32_t>(strip), rgb.data(), bytes) < 0)
            failed();
    }
    errno = 0;
    if (!TIFFFlush(tif.get()))
        failed();
    tif.reset();
    if (!file.commit())
        fail(file.error());
}

} // namespace

bool is_supported_image_path(const QString& path) {
    return formatOf(path) != Format::None;
}

void save_large_image(const cv::Mat& panorama, const QString& path, int jpg_quality) {
    const Format format = formatOf(path);
    if (format == Format::None)
        throw StitchError("Unsupported format");
    if (panorama.empty() || panorama.channels() != 3)
        fail(QStringLiteral("there is no panorama to save"));
    cv::Mat img = panorama;
    if (img.depth() != CV_8U)
        img.convertTo(img, CV_8U); // saturates to 0..255
    switch (format) {
    case Format::Jpeg:
        writeJpeg(img, path, jpg_quality);
        break;
    case Format::Png:
        writePng(img, path);
        break;
    case Format::Tiff:
        writeTiff(img, path);
        break;
    case Format::None:
        break;
    }
}

} // namespace plyscope::stitch
