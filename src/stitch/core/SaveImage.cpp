/*
 * Encodes a panorama in the format its file extension names and puts it in place through an
 * AtomicFile. JPEG and PNG are compressed whole in memory and then handed over in one write. TIFF
 * goes through TiffStripWriter, which copies incoming rows into one strip buffer and lets libtiff
 * write each full strip into the AtomicFile's descriptor. The writer needs its calls in order:
 * construction, append from top to bottom until the full height is reached, then one commit.
 */
#include "stitch/core/SaveImage.h"

#include "stitch/core/StitchTypes.h"

#include "common/AtomicFile.h"
#include "layers/core/LayerMemory.h"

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

// Takes the text after the last dot of the whole path, in lower case: "scan.TIFF" gives Tiff. A
// dot in a folder name does no harm, since "out.png/scan" yields "png/scan", which matches
// nothing.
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

// The chain stops at the first step that fails, so the error text belongs to that step.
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
    // A null pointer with size 0 makes TurboJPEG allocate the output itself, so it must be
    // released with tjFree.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // TurboJPEG reads the BGR samples directly and stores them as RGB.
    if (!tj || tjCompress2(tj.get(), img.data, img.cols, static_cast<int>(img.step), img.rows,
                           TJPF_BGR, &bytes, &size, TJSAMP_444, quality, TJFLAG_ACCURATEDCT) != 0) {
        const QString why = QString::fromUtf8(tjGetErrorStr2(tj.get()));
        // fail() throws and nothing owns the buffer yet, so it is freed by hand first.
        tjFree(bytes);
        fail(QStringLiteral("cannot encode the JPEG: %1").arg(why));
    }
    // From here the buffer is freed even when writing the file throws.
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

} // namespace

bool is_supported_image_path(const QString& path) {
    return formatOf(path) != Format::None;
}

bool is_tiff_path(const QString& path) {
    return formatOf(path) == Format::Tiff;
}

// Rows are gathered into TIFF strips of kRowsPerStrip, turned from BGR to
// RGB on the way; a strip goes to the file once it is full (or the image
// ends), so the writer holds one strip whatever the bands it is given.
struct TiffStripWriter::State {
    static constexpr int kRowsPerStrip = 64;

    explicit State(const QString& target) : file(target), path(target) {}

    // errno tells the cause of a failed write ("No space left on device").
    [[noreturn]] void failed() {
        // Callers set errno to 0 just before the libtiff call, so a nonzero value here comes from
        // that call and not from an older failure.
        if (errno != 0)
            file.failWithErrno();
        else
            file.fail(QStringLiteral("the TIFF writer failed"));
        fail(file.error());
    }
    void setField(uint32_t tag, uint32_t value) {
        if (!TIFFSetField(tif.get(), tag, value))
            fail(QStringLiteral("cannot write %1: the TIFF writer refused a field").arg(path));
    }
    // Writes only the rows gathered so far, so the last strip may be short: 150 rows make strips
    // of 64, 64 and 22. The cast comes first so that the product is not computed in int.
    void writeStrip() {
        const tmsize_t bytes = static_cast<tmsize_t>(filled) * size.width * 3;
        errno = 0;
        if (TIFFWriteEncodedStrip(tif.get(), strip, rgb.data(), bytes) != bytes)
            failed();
        ++strip;
        filled = 0;
    }

    // Declared before `tif`, hence destroyed after it: an abandoned TIFF is closed while its
    // AtomicFile still exists.
    AtomicFile file;
    QString path;
    std::unique_ptr<TIFF, void (*)(TIFF*)> tif{nullptr, TIFFClose};
    cv::Size size;
    std::vector<uchar> rgb; // the strip being filled
    int filled = 0;         // its rows so far
    uint32_t strip = 0;     // its number
    // Unlike `filled`, this runs over the whole image and is not reset per strip.
    int rows = 0;           // rows received
    bool committed = false;
};

TiffStripWriter::TiffStripWriter(const QString& path, cv::Size size)
    : d(std::make_unique<State>(path)) {
    if (size.width < 1 || size.height < 1)
        fail(QStringLiteral("there is no panorama to save"));
    if (!d->file.open())
        fail(d->file.error());
    // Failures are told by the texts here, not by the library on stderr.
    TIFFSetErrorHandler(nullptr);
    // libtiff keeps these handlers globally, so the setting reaches beyond this writer.
    TIFFSetWarningHandler(nullptr);
    // libtiff closes the descriptor it is given: it gets its own copy.
    const int fd = ::dup(d->file.handle());
    // "w8" selects BigTIFF, whose 64-bit offsets allow files over 4 GB. The path only gives
    // libtiff a name; the data goes to the descriptor.
    d->tif.reset(fd >= 0 ? TIFFFdOpen(fd, QFile::encodeName(path).constData(), "w8") : nullptr);
    if (!d->tif) {
        // libtiff does not take over the descriptor when opening fails.
        if (fd >= 0)
            ::close(fd);
        d->file.failWithErrno();
        fail(d->file.error());
    }
    d->size = size;
    d->setField(TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(size.width));
    d->setField(TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(size.height));
    d->setField(TIFFTAG_SAMPLESPERPIXEL, 3);
    d->setField(TIFFTAG_BITSPERSAMPLE, 8);
    d->setField(TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    d->setField(TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    d->setField(TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    // Must follow the compression tag: libtiff knows the predictor field only once the LZW codec
    // is chosen.
    d->setField(TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    d->setField(TIFFTAG_ROWSPERSTRIP, State::kRowsPerStrip);
    d->rgb.resize(static_cast<size_t>(size.width) * 3 * State::kRowsPerStrip);
}

TiffStripWriter::~TiffStripWriter() = default; // the AtomicFile discards an uncommitted file

void TiffStripWriter::append(const cv::Mat& rows) {
    // The whole band is checked before a row is copied, so a refused band leaves the writer's
    // state unchanged.
    if (d->committed || rows.type() != CV_8UC3 || rows.cols != d->size.width ||
        rows.rows > d->size.height - d->rows)
        fail(QStringLiteral("cannot write %1: rows that do not fit the panorama").arg(d->path));
    for (int y = 0; y < rows.rows; ++y) {
        const uchar* s = rows.ptr<uchar>(y);
        uchar* t = d->rgb.data() + static_cast<size_t>(d->filled) * d->size.width * 3;
        for (int x = 0; x < rows.cols; ++x) {
            t[3 * x] = s[3 * x + 2];
            t[3 * x + 1] = s[3 * x + 1];
            t[3 * x + 2] = s[3 * x];
        }
        ++d->rows;
        // The second condition writes out the short last strip; without it, up to 63 rows would
        // stay in the buffer.
        if (++d->filled == State::kRowsPerStrip || d->rows == d->size.height)
            d->writeStrip();
    }
}

void TiffStripWriter::commit() {
    if (d->committed || d->rows != d->size.height)
        fail(QStringLiteral("cannot write %1: the panorama has %2 of its %3 rows")
                 .arg(d->path)
                 .arg(d->rows)
                 .arg(d->size.height));
    // The flush comes before the close because TIFFClose returns nothing, so a failed write could
    // not be noticed there.
    errno = 0;
    if (!TIFFFlush(d->tif.get()))
        d->failed();
    // Closes libtiff's descriptor before the file takes the target's place, so that nothing is
    // written to it afterwards.
    d->tif.reset();
    if (!d->file.commit())
        fail(d->file.error());
    d->committed = true;
}

void save_large_image(const cv::Mat& panorama, const QString& path, int jpg_quality) {
    const Format format = formatOf(path);
    if (format == Format::None)
        throw StitchError("Unsupported format");
    if (panorama.empty() || panorama.channels() != 3)
        fail(QStringLiteral("there is no panorama to save"));
    // Copies only the header; a conversion below allocates new pixels for `img` and leaves the
    // caller's panorama alone.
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
    case Format::Tiff: {
        // Band by band: of a panorama in a cache file, only the band being
        // written is resident.
        TiffStripWriter tiff(path, img.size());
        // A multiple of the 64-row strip, so every full band ends on a strip boundary. 1200 rows
        // go as 512, 512 and 176.
        constexpr int kBandRows = 512;
        for (int top = 0; top < img.rows; top += kBandRows) {
            const int end = std::min(top + kBandRows, img.rows);
            tiff.append(img.rowRange(top, end));
            // Comes after append, which has copied the band's rows by then.
            plyscope::page_out_rows(img, top, end);
        }
        tiff.commit();
        break;
    }
    // Already refused above; listed so that the switch covers every Format.
    case Format::None:
        break;
    }
}

} // namespace plyscope::stitch
