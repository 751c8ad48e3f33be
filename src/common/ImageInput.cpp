#include "ImageInput.h"

#include "layers/core/LayerMemory.h"

#include <QFile>
#include <algorithm>
#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <optional>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <tiffio.h>
#include <turbojpeg.h>
// After <cstdio>: the libjpeg header needs FILE.
#include <jpeglib.h>
#include <unistd.h>
#include <vector>

namespace plyscope {

namespace {

[[noreturn]] void fail(const std::string& text) {
    throw InputError(text);
}

// Unsigned numbers at an offset, checked against the end of the bytes.
class Bytes {
public:
    explicit Bytes(QByteArrayView b) : m_b(b) {}
    qint64 size() const { return m_b.size(); }
    bool has(qint64 pos, qint64 n) const {
        return pos >= 0 && n >= 0 && pos <= size() && n <= size() - pos;
    }
    quint64 number(qint64 pos, int n, bool bigEndian) const {
        if (!has(pos, n))
            fail("the image is cut short in its header");
        quint64 v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | byte(pos + (bigEndian ? i : n - 1 - i));
        return v;
    }
    quint8 byte(qint64 pos) const { return static_cast<quint8>(m_b[pos]); }
    bool startsWith(const char* sig, qsizetype n) const {
        return m_b.size() >= n && m_b.first(n) == QByteArrayView(sig, n);
    }

private:
    QByteArrayView m_b;
};

int checkedSide(quint64 v, const char* format) {
    if (v == 0 || v > static_cast<quint64>(std::numeric_limits<int>::max()))
        fail(std::string("the ") + format + " header declares an impossible size");
    return static_cast<int>(v);
}

// ---- JPEG ----

bool isSof(quint8 m) {
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

struct JpegScan {
    int width = 0;
    int height = 0;
    bool complete = false; // the end marker was reached
};

// Walks the marker segments and entropy-coded data up to the end marker.
// With `headerOnly`, stops at the frame header.
JpegScan scanJpeg(const Bytes& b, bool headerOnly) {
    JpegScan s;
    qint64 pos = 2;
    const qint64 n = b.size();
    while (pos < n) {
        if (b.byte(pos) != 0xFF) { // stray bytes between segments: skipped, as decoders do
            ++pos;
            continue;
        }
        while (pos < n && b.byte(pos) == 0xFF)
            ++pos;
        if (pos >= n)
            break;
        const quint8 m = b.byte(pos++);
        if (m == 0xD9) {
            s.complete = s.width > 0;
            break;
        }
        if (m == 0x00 || m == 0x01 || m == 0xD8 || (m >= 0xD0 && m <= 0xD7))
            continue; // no length follows
        if (!b.has(pos, 2))
            break;
        const qint64 length = static_cast<qint64>(b.number(pos, 2, true));
        if (length < 2)
            fail("the JPEG image is damaged (a segment of impossible length)");
        if (!b.has(pos, length))
            break;
        if (isSof(m)) {
            if (length < 8)
                fail("the JPEG image is damaged (a short frame header)");
            const quint64 h = b.number(pos + 3, 2, true);
            if (h == 0)
                fail("the JPEG image declares its height later in the file, which is not "
                     "supported");
            s.height = checkedSide(h, "JPEG");
            s.width = checkedSide(b.number(pos + 5, 2, true), "JPEG");
            if (headerOnly)
                return s;
        }
        pos += length;
        if (m != 0xDA)
            continue;
        // Entropy-coded data runs to the next marker that is neither a
        // stuffed 0xFF 0x00 nor a restart marker.
        for (; pos + 1 < n; ++pos) {
            if (b.byte(pos) != 0xFF)
                continue;
            const quint8 next = b.byte(pos + 1);
            if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7))
                break;
        }
        if (pos + 1 >= n)
            pos = n;
    }
    if (s.width == 0)
        fail("the JPEG image is cut short before its size");
    return s;
}

// ---- PNG ----

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// Whether the chunks run, whole, up to IEND with image data among them.
bool pngComplete(const Bytes& b) {
    qint64 pos = 8;
    bool data = false;
    while (b.has(pos, 8)) {
        const qint64 length = static_cast<qint64>(b.number(pos, 4, true));
        if (length > 0x7FFFFFFF)
            fail("the PNG image is damaged (a chunk of impossible length)");
        const quint64 type = b.number(pos + 4, 4, true);
        if (!b.has(pos, 12 + length))
            return false;
        if (type == 0x49444154) // IDAT
            data = true;
        if (type == 0x49454E44) // IEND
            return data;
        pos += 12 + length;
    }
    return false;
}

// ---- BMP ----

struct BmpHeader {
    int width = 0;
    int height = 0;
    qint64 dataBytes = -1; // all the rows, where the layout fixes them; else -1
    qint64 dataOffset = 0;
};

BmpHeader readBmp(const Bytes& b) {
    BmpHeader h;
    h.dataOffset = static_cast<qint64>(b.number(10, 4, false));
    const quint64 dib = b.number(14, 4, false);
    quint64 bpp = 0, compression = 0;
    qint64 w = 0, rows = 0;
    if (dib == 12) {
        w = static_cast<qint64>(b.number(18, 2, false));
        rows = static_cast<qint64>(b.number(20, 2, false));
        bpp = b.number(24, 2, false);
    } else if (dib >= 40) {
        w = static_cast<qint32>(b.number(18, 4, false));
        rows = static_cast<qint32>(b.number(22, 4, false));
        bpp = b.number(28, 2, false);
        compression = b.number(30, 4, false);
    } else {
        fail("the BMP image has an unknown header");
    }
    if (w <= 0 || rows == 0 || rows == std::numeric_limits<qint32>::min())
        fail("the BMP header declares an impossible size");
    h.width = checkedSide(static_cast<quint64>(w), "BMP");
    h.height = checkedSide(static_cast<quint64>(std::abs(rows)), "BMP");
    // Uncompressed rows (and bit fields) have a fixed length; a product
    // beyond 64 bits is more than any file holds.
    const qint64 rowBytes = (static_cast<qint64>(h.width) * static_cast<qint64>(bpp) + 31) / 32 * 4;
    if ((compression == 0 || compression == 3) && bpp > 0 && bpp <= 32 &&
        __builtin_mul_overflow(rowBytes, qint64{h.height}, &h.dataBytes))
        h.dataBytes = std::numeric_limits<qint64>::max();
    return h;
}

// ---- TIFF ----

// Classic or BigTIFF, either byte order.
bool isTiff(const Bytes& b) {
    return b.startsWith("II*\0", 4) || b.startsWith("MM\0*", 4) || b.startsWith("II+\0", 4) ||
           b.startsWith("MM\0+", 4);
}

ImageHeader readTiff(const Bytes& b) {
    const bool big = b.byte(0) == 'M';
    const bool bigTiff = b.number(2, 2, big) == 43;
    const quint64 ifdOffset = bigTiff ? b.number(8, 8, big) : b.number(4, 4, big);
    if (ifdOffset > static_cast<quint64>(b.size()))
        fail("the TIFF image is cut short in its header");
    const qint64 ifd = static_cast<qint64>(ifdOffset);
    const quint64 count = bigTiff ? b.number(ifd, 8, big) : b.number(ifd, 2, big);
    const int entrySize = bigTiff ? 20 : 12;
    const qint64 first = ifd + (bigTiff ? 8 : 2);
    if (count > 0xFFFF || !b.has(first, static_cast<qint64>(count) * entrySize))
        fail("the TIFF image is cut short in its header");
    quint64 width = 0, height = 0;
    for (quint64 i = 0; i < count; ++i) {
        const qint64 e = first + static_cast<qint64>(i) * entrySize;
        const quint64 tag = b.number(e, 2, big);
        if (tag != 256 && tag != 257)
            continue;
        const quint64 type = b.number(e + 2, 2, big);
        const qint64 value = e + (bigTiff ? 12 : 8);
        quint64 v = 0;
        if (type == 3) // SHORT
            v = b.number(value, 2, big);
        else if (type == 4) // LONG
            v = b.number(value, 4, big);
        else if (type == 16 && bigTiff) // LONG8
            v = b.number(value, 8, big);
        else
            fail("the TIFF header declares its size in an unknown way");
        (tag == 256 ? width : height) = v;
    }
    ImageHeader h;
    h.format = ImageFormat::Tiff;
    h.width = checkedSide(width, "TIFF");
    h.height = checkedSide(height, "TIFF");
    return h;
}

const char* formatName(ImageFormat f) {
    switch (f) {
    case ImageFormat::Jpeg:
        return "JPEG";
    case ImageFormat::Png:
        return "PNG";
    case ImageFormat::Bmp:
        return "BMP";
    case ImageFormat::Tiff:
        return "TIFF";
    case ImageFormat::Gif:
        return "GIF";
    }
    return "";
}

std::string gigabytes(qint64 bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f GB", static_cast<double>(bytes) / 1e9);
    return text;
}

} // namespace

ImageHeader read_image_header(QByteArrayView bytes) {
    const Bytes b(bytes);
    ImageHeader h;
    if (b.startsWith(kPngSignature, 8)) {
        if (b.number(8, 4, true) != 13 || b.number(12, 4, true) != 0x49484452) // IHDR
            fail("the PNG image is damaged (no header chunk)");
        h.format = ImageFormat::Png;
        h.width = checkedSide(b.number(16, 4, true), "PNG");
        h.height = checkedSide(b.number(20, 4, true), "PNG");
    } else if (b.startsWith("\xFF\xD8\xFF", 3)) {
        const JpegScan s = scanJpeg(b, true);
        h.format = ImageFormat::Jpeg;
        h.width = s.width;
        h.height = s.height;
    } else if (b.startsWith("BM", 2)) {
        const BmpHeader bmp = readBmp(b);
        h.format = ImageFormat::Bmp;
        h.width = bmp.width;
        h.height = bmp.height;
    } else if (isTiff(b)) {
        h = readTiff(b);
    } else if (b.startsWith("GIF87a", 6) || b.startsWith("GIF89a", 6)) {
        h.format = ImageFormat::Gif;
        h.width = checkedSide(b.number(6, 2, false), "GIF");
        h.height = checkedSide(b.number(8, 2, false), "GIF");
    } else {
        fail("it is not a JPEG, PNG, BMP or TIFF image");
    }
    return h;
}

void check_pixel_budget(const ImageHeader& h, qint64 budget) {
    if (h.pixels() > budget)
        fail("the image is " + std::to_string(h.width) + " x " + std::to_string(h.height) +
             " pixels, more than the " + std::to_string(budget / 1000000) +
             " million pixels an image may have");
}

qint64 layer_pixel_budget(ImageFormat format) {
    const bool inParts = format == ImageFormat::Jpeg || format == ImageFormat::Tiff;
    return inParts && cache_files_in_use() ? kMaxLayerInPartsPixels : kMaxLayerPixels;
}

ImageHeader check_image(QByteArrayView bytes, qint64 budget) {
    const ImageHeader h = read_image_header(bytes);
    check_pixel_budget(h, budget);
    const Bytes b(bytes);
    bool complete = true;
    switch (h.format) {
    case ImageFormat::Jpeg:
        complete = scanJpeg(b, false).complete;
        break;
    case ImageFormat::Png:
        complete = pngComplete(b);
        break;
    case ImageFormat::Bmp: {
        const BmpHeader bmp = readBmp(b);
        complete = bmp.dataBytes < 0 || b.has(bmp.dataOffset, bmp.dataBytes);
        break;
    }
    case ImageFormat::Tiff:
    case ImageFormat::Gif:
        break; // the codecs read by recorded offsets and blocks and fail on a missing one
    }
    if (!complete)
        fail(std::string("the ") + formatName(h.format) + " image is cut short or damaged");
    return h;
}

namespace {

qint64 budgetFor(const cv::MatAllocator* allocator) {
    return is_layer_allocator(allocator) ? kMaxLayerPixels : kMaxImagePixels;
}

// ---- JPEG decoding ----

// The orientation of a JPEG's Exif block (1 to 8; 1 when there is none or it
// cannot be read): how the picture must be turned to stand upright.
int jpegOrientation(const Bytes& b) {
    qint64 pos = 2;
    while (b.has(pos, 4) && b.byte(pos) == 0xFF) {
        const quint8 m = b.byte(pos + 1);
        if (m == 0xDA || m == 0xD9)
            break;
        const qint64 length = static_cast<qint64>(b.number(pos + 2, 2, true));
        if (length < 2 || !b.has(pos + 2, length))
            break;
        const qint64 at = pos + 4;                                              // segment contents
        if (m == 0xE1 && length >= 16 && b.number(at, 4, true) == 0x45786966 && // "Exif"
            b.number(at + 4, 2, true) == 0) {
            const qint64 tiff = at + 6;
            const qint64 end = pos + 2 + length;
            const bool big = b.byte(tiff) == 'M';
            const qint64 ifd = tiff + static_cast<qint64>(b.number(tiff + 4, 4, big));
            if (ifd + 2 > end)
                return 1;
            const qint64 count = static_cast<qint64>(b.number(ifd, 2, big));
            for (qint64 i = 0; i < count && ifd + 2 + (i + 1) * 12 <= end; ++i) {
                const qint64 e = ifd + 2 + i * 12;
                if (b.number(e, 2, big) == 0x0112) {
                    const int v = static_cast<int>(b.number(e + 8, 2, big));
                    return v >= 1 && v <= 8 ? v : 1;
                }
            }
            return 1;
        }
        pos += 2 + length;
    }
    return 1;
}

// `image` turned upright by an Exif orientation, into memory of `allocator`.
cv::Mat applyOrientation(const cv::Mat& image, int orientation, cv::MatAllocator* allocator) {
    if (orientation <= 1)
        return image;
    cv::Mat out;
    if (allocator)
        out.allocator = allocator;
    switch (orientation) {
    case 2:
        cv::flip(image, out, 1);
        break;
    case 3:
        cv::rotate(image, out, cv::ROTATE_180);
        break;
    case 4:
        cv::flip(image, out, 0);
        break;
    case 5:
        cv::transpose(image, out);
        break;
    case 6:
        cv::rotate(image, out, cv::ROTATE_90_CLOCKWISE);
        break;
    case 7:
        cv::flip(image, out, -1);
        cv::transpose(out, out);
        break;
    case 8:
        cv::rotate(image, out, cv::ROTATE_90_COUNTERCLOCKWISE);
        break;
    default:
        return image;
    }
    return out;
}

// Whether the JPEG's frame is arithmetic coded (SOF9 to SOF15).
bool arithmeticCoded(const Bytes& b) {
    for (qint64 pos = 2; b.has(pos, 4) && b.byte(pos) == 0xFF;) {
        const quint8 m = b.byte(pos + 1);
        if (isSof(m))
            return m >= 0xC9;
        if (m == 0xDA || m == 0xD9)
            break;
        pos += 2 + static_cast<qint64>(b.number(pos + 2, 2, true));
    }
    return false;
}

// Every 8 x 8 block of Huffman-coded data takes at least one bit, whatever
// its sampling (up to 4 x 4): a frame that declares far more pixels than
// its data can hold is refused before its memory is taken.
void checkJpegDataSuffices(const Bytes& b, const ImageHeader& header) {
    if (!arithmeticCoded(b) && b.size() < header.pixels() / (64 * 16 * 8))
        fail("the JPEG image holds too little data for the " + std::to_string(header.width) +
             " x " + std::to_string(header.height) + " pixels its header declares");
}

// TurboJPEG opened on `bytes`, whose frame has been checked against
// `header`; nothing for the forms it does not convert (CMYK, YCCK), left to
// the general decoder.
struct TurboJpeg {
    std::unique_ptr<void, int (*)(tjhandle)> tj{nullptr, tjDestroy};
    const unsigned char* data = nullptr;
    unsigned long size = 0;
    int width = 0;
    int height = 0;
    int space = 0;
};

std::optional<TurboJpeg> openTurboJpeg(QByteArrayView bytes, const ImageHeader& header) {
    TurboJpeg j;
    j.tj.reset(tjInitDecompress());
    if (!j.tj)
        fail("the JPEG decoder cannot start");
    j.data = reinterpret_cast<const unsigned char*>(bytes.data());
    j.size = static_cast<unsigned long>(bytes.size());
    int subsampling = 0;
    if (tjDecompressHeader3(j.tj.get(), j.data, j.size, &j.width, &j.height, &subsampling,
                            &j.space) != 0)
        fail(std::string("the JPEG image is damaged (") + tjGetErrorStr2(j.tj.get()) + ")");
    if (j.width != header.width || j.height != header.height)
        fail("the JPEG image is damaged (its frames disagree on its size)");
    if (j.space == TJCS_CMYK || j.space == TJCS_YCCK)
        return std::nullopt;
    return j;
}

// A JPEG decoded by libjpeg-turbo with every warning taken as damage: data
// cut short inside the file, a frame that lies about its size, entropy-coded
// data that does not fit its tables. Colour (BGR) or grey, as `flags` asks;
// nothing for a form it does not convert (CMYK), for the general decoder.
std::optional<cv::Mat> decodeJpeg(QByteArrayView bytes, int flags, cv::MatAllocator* allocator,
                                  const ImageHeader& header) {
    const bool colour = flags == cv::IMREAD_COLOR;
    if (!colour && flags != cv::IMREAD_GRAYSCALE && flags != cv::IMREAD_UNCHANGED)
        return std::nullopt;
    const Bytes b(bytes);
    checkJpegDataSuffices(b, header);
    const std::optional<TurboJpeg> jpeg = openTurboJpeg(bytes, header);
    if (!jpeg)
        return std::nullopt;
    const int width = jpeg->width, height = jpeg->height, space = jpeg->space;
    const bool grey =
        flags == cv::IMREAD_GRAYSCALE || (flags == cv::IMREAD_UNCHANGED && space == TJCS_GRAY);
    cv::Mat image;
    if (allocator)
        image.allocator = allocator;
    image.create(height, width, grey ? CV_8UC1 : CV_8UC3);
    if (tjDecompress2(jpeg->tj.get(), jpeg->data, jpeg->size, image.data, width,
                      static_cast<int>(image.step), height, grey ? TJPF_GRAY : TJPF_BGR,
                      TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0)
        fail(std::string("the JPEG image is damaged (") + tjGetErrorStr2(jpeg->tj.get()) + ")");
    page_out(image);
    // As the general decoder does: colour and grey reads stand the picture
    // upright, an unchanged read keeps it as stored.
    if (flags == cv::IMREAD_UNCHANGED)
        return image;
    return applyOrientation(image, jpegOrientation(b), allocator);
}

// ---- JPEG by scanlines ----

// Progressive scans beyond this are refused, as TurboJPEG's scan limit does:
// a crafted file of endless tiny scans would otherwise decode for ever.
constexpr int kMaxJpegScans = 500;

struct JpegErrors {
    jpeg_error_mgr mgr{};
    std::jmp_buf jump{};
    char text[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void jpegErrorExit(j_common_ptr c) {
    auto* e = reinterpret_cast<JpegErrors*>(c->err);
    c->err->format_message(c, e->text);
    std::longjmp(e->jump, 1);
}

void jpegMessage(j_common_ptr c, int level) {
    if (level < 0) // a warning: data that does not fit, cut short, ...
        jpegErrorExit(c);
}

void jpegProgress(j_common_ptr c) {
    auto* d = reinterpret_cast<j_decompress_ptr>(c);
    if (d->progressive_mode && d->input_scan_number > kMaxJpegScans) {
        auto* e = reinterpret_cast<JpegErrors*>(c->err);
        std::snprintf(e->text, sizeof e->text, "more than %d scans", kMaxJpegScans);
        std::longjmp(e->jump, 1);
    }
}

} // namespace

struct JpegRowDecoder::State {
    jpeg_decompress_struct info{};
    JpegErrors errors;
    jpeg_progress_mgr progress{};
    bool created = false;
    bool finished = false;
    int done = 0;
    cv::Size size;
};

namespace {

// The steps that may jump back from libjpeg hold nothing that needs a
// destructor: each answers false with the decoder's text in the state.

bool jpegStart(JpegRowDecoder::State& s, const unsigned char* data, unsigned long size,
               bool& convertible) {
    if (setjmp(s.errors.jump))
        return false;
    jpeg_create_decompress(&s.info);
    s.created = true;
    s.info.progress = &s.progress;
    jpeg_mem_src(&s.info, data, size);
    jpeg_read_header(&s.info, TRUE);
    convertible = s.info.jpeg_color_space != JCS_CMYK && s.info.jpeg_color_space != JCS_YCCK;
    if (!convertible)
        return true;
    s.info.out_color_space = JCS_EXT_BGR;
    return true;
}

bool jpegStartRows(JpegRowDecoder::State& s) {
    if (setjmp(s.errors.jump))
        return false;
    jpeg_start_decompress(&s.info);
    return true;
}

bool jpegRows(JpegRowDecoder::State& s, JSAMPARRAY rows, int n) {
    if (setjmp(s.errors.jump))
        return false;
    for (int got = 0; got < n;)
        got += static_cast<int>(
            jpeg_read_scanlines(&s.info, rows + got, static_cast<JDIMENSION>(n - got)));
    return true;
}

bool jpegFinish(JpegRowDecoder::State& s) {
    if (setjmp(s.errors.jump))
        return false;
    jpeg_finish_decompress(&s.info);
    return true;
}

[[noreturn]] void failJpeg(const JpegRowDecoder::State& s) {
    fail(std::string("the JPEG image is damaged (") + s.errors.text + ")");
}

} // namespace

JpegRowDecoder::JpegRowDecoder(std::unique_ptr<State> state) : m(std::move(state)) {}

JpegRowDecoder::~JpegRowDecoder() {
    if (m->created)
        jpeg_destroy_decompress(&m->info);
}

std::unique_ptr<JpegRowDecoder> JpegRowDecoder::open(QByteArrayView bytes) {
    const ImageHeader h = check_image(bytes, layer_pixel_budget(ImageFormat::Jpeg));
    if (h.format != ImageFormat::Jpeg)
        return nullptr;
    const Bytes b(bytes);
    checkJpegDataSuffices(b, h);
    if (jpegOrientation(b) != 1)
        return nullptr;
    if (bytes.size() > std::numeric_limits<int>::max())
        fail("the JPEG image is larger than 2 GB encoded, more than can be decoded");
    auto state = std::make_unique<State>();
    State& s = *state;
    s.info.err = jpeg_std_error(&s.errors.mgr);
    s.errors.mgr.error_exit = jpegErrorExit;
    s.errors.mgr.emit_message = jpegMessage;
    s.progress.progress_monitor = jpegProgress;
    std::unique_ptr<JpegRowDecoder> decoder(new JpegRowDecoder(std::move(state)));
    bool convertible = true;
    if (!jpegStart(s, reinterpret_cast<const unsigned char*>(bytes.data()),
                   static_cast<unsigned long>(bytes.size()), convertible))
        failJpeg(s);
    if (!convertible)
        return nullptr;
    // A progressive (multi-scan) JPEG keeps the coefficients of the whole
    // image in memory while it decodes, whatever its rows are read into:
    // they are counted against memory before the codec takes them.
    if (jpeg_has_multiple_scans(&s.info))
        check_memory_fits(
            h.pixels() * 2 * s.info.num_components,
            QStringLiteral("the progressive JPEG's %1 x %2 pixels").arg(h.width).arg(h.height));
    if (!jpegStartRows(s))
        failJpeg(s);
    if (static_cast<qint64>(s.info.image_width) != h.width ||
        static_cast<qint64>(s.info.image_height) != h.height ||
        s.info.output_width != s.info.image_width || s.info.output_height != s.info.image_height ||
        s.info.output_components != 3)
        fail("the JPEG image is damaged (its frames disagree on its size)");
    s.size = cv::Size(h.width, h.height);
    return decoder;
}

cv::Size JpegRowDecoder::size() const {
    return m->size;
}

int JpegRowDecoder::rows_done() const {
    return m->done;
}

int JpegRowDecoder::read(const cv::Mat& rows) {
    if (rows.cols != m->size.width || rows.type() != CV_8UC3 ||
        rows.rows > m->size.height - m->done)
        throw std::invalid_argument("JpegRowDecoder::read: rows of another shape");
    const int n = rows.rows;
    std::vector<JSAMPROW> pointers(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        pointers[static_cast<size_t>(i)] = const_cast<uchar*>(rows.ptr(i));
    if (n > 0 && !jpegRows(*m, pointers.data(), n))
        failJpeg(*m);
    m->done += n;
    if (m->done == m->size.height && !m->finished) {
        // The rest of the data (later scans' ends, the end marker) is read
        // too: damage after the last row counts as well.
        if (!jpegFinish(*m))
            failJpeg(*m);
        m->finished = true;
    }
    return m->done;
}

cv::Mat decode_image(QByteArrayView bytes, int flags, cv::MatAllocator* allocator) {
    const ImageHeader h = check_image(bytes, budgetFor(allocator));
    if (bytes.size() > std::numeric_limits<int>::max())
        fail(std::string("the ") + formatName(h.format) +
             " image is larger than 2 GB encoded, more than can be decoded");
    // Layers were counted against memory or disk before (check_layers_fit);
    // any other decode is counted here, before the codec allocates.
    if (!allocator)
        check_memory_fits(h.pixels() * 3,
                          QStringLiteral("the image's %1 x %2 pixels").arg(h.width).arg(h.height));
    cv::Mat image;
    if (allocator)
        image.allocator = allocator;
    // A codec writes the whole image before it answers, so a file-backed
    // image is resident while it is decoded: one such decode runs at a time,
    // and its pages go back to the file as soon as it is done.
    static std::mutex largeDecodes;
    std::unique_lock<std::mutex> gate(largeDecodes, std::defer_lock);
    // Its pages come in at once rather than one fault at a time.
    std::optional<PagedInAllocations> pagedIn;
    if (allocator && static_cast<size_t>(h.pixels()) * 3 >= kFileBackedBytes) {
        gate.lock();
        pagedIn.emplace();
    }
    std::optional<cv::Mat> jpeg;
    if (h.format == ImageFormat::Jpeg)
        jpeg = decodeJpeg(bytes, flags, allocator, h);
    if (jpeg) {
        image = std::move(*jpeg);
    } else {
        try {
            const cv::Mat raw(1, static_cast<int>(bytes.size()), CV_8U,
                              const_cast<char*>(bytes.data()));
            cv::imdecode(raw, flags, &image);
            page_out(image);
        } catch (const cv::Exception& e) {
            if (e.code == cv::Error::StsNoMem)
                throw;
            image.release();
        }
    }
    if (image.empty())
        fail(std::string("the ") + formatName(h.format) + " image does not decode");
    const bool asDeclared = image.cols == h.width && image.rows == h.height;
    const bool turned = image.cols == h.height && image.rows == h.width;
    if (!asDeclared && !turned)
        fail(std::string("the ") + formatName(h.format) +
             " image decodes to another size than "
             "its header declares");
    return image;
}

std::optional<CoarseImage> decode_coarse(QByteArrayView bytes, int side) {
    const ImageHeader h = check_image(bytes, layer_pixel_budget(ImageFormat::Jpeg));
    if (h.format != ImageFormat::Jpeg || std::max(h.width, h.height) / 2 < side)
        return std::nullopt;
    if (bytes.size() > std::numeric_limits<int>::max())
        fail("the JPEG image is larger than 2 GB encoded, more than can be decoded");
    const std::optional<TurboJpeg> jpeg = openTurboJpeg(bytes, h);
    if (!jpeg)
        return std::nullopt;
    const int width = jpeg->width, height = jpeg->height;
    int denom = 2;
    for (const int d : {8, 4}) {
        const tjscalingfactor f{1, d};
        if (std::max(TJSCALED(width, f), TJSCALED(height, f)) >= side) {
            denom = d;
            break;
        }
    }
    const tjscalingfactor f{1, denom};
    cv::Mat image(TJSCALED(height, f), TJSCALED(width, f), CV_8UC3);
    // A first view: the fast inverse transform and upsampling are good enough.
    if (tjDecompress2(jpeg->tj.get(), jpeg->data, jpeg->size, image.data, image.cols,
                      static_cast<int>(image.step), image.rows, TJPF_BGR,
                      TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS | TJFLAG_FASTDCT |
                          TJFLAG_FASTUPSAMPLE) != 0)
        fail(std::string("the JPEG image is damaged (") + tjGetErrorStr2(jpeg->tj.get()) + ")");
    const int orientation = jpegOrientation(Bytes(bytes));
    // Orientations 5 to 8 exchange the sides.
    const bool sideways = orientation >= 5 && orientation <= 8;
    return CoarseImage{applyOrientation(image, orientation, nullptr),
                       sideways ? cv::Size(height, width) : cv::Size(width, height)};
}

std::optional<CoarseImage> read_coarse_image(const QString& path, int side) {
    if (read_image_file_header(path).format != ImageFormat::Jpeg)
        return std::nullopt;
    const QByteArray bytes = read_file_bounded(path, kMaxEncodedImageBytes);
    try {
        return decode_coarse(bytes, side);
    } catch (const InputError& e) {
        fail("cannot read the image " + path.toStdString() + ": " + e.what());
    }
}

QByteArray read_bounded(QIODevice& device, qint64 limit, const QString& what) {
    auto tooLarge = [&] {
        fail(what.toStdString() + " is larger than " + std::to_string(limit) +
             " bytes, more than such an input can be");
    };
    if (!device.isSequential()) {
        const qint64 rest = device.size() - device.pos();
        if (rest > limit)
            tooLarge();
    }
    QByteArray out;
    constexpr qint64 kChunk = qint64{1} << 20;
    for (;;) {
        const qint64 want = std::min(kChunk, limit + 1 - out.size());
        const qint64 at = out.size();
        out.resize(at + want);
        const qint64 got = device.read(out.data() + at, want);
        if (got < 0)
            fail("cannot read " + what.toStdString() + ": " + device.errorString().toStdString());
        out.resize(at + got);
        if (out.size() > limit)
            tooLarge();
        if (got == 0)
            return out;
    }
}

void open_regular_file(QFile& file, const QString& path) {
    const auto notRegular = [&] {
        fail("cannot read " + path.toStdString() +
             ": it is not a regular file (a device, a pipe or a folder)");
    };
    // Checked before opening too: opening a FIFO for reading waits for a writer.
    struct stat before {};
    if (::stat(QFile::encodeName(path).constData(), &before) == 0 && !S_ISREG(before.st_mode))
        notRegular();
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot open " + path.toStdString() + ": " + file.errorString().toStdString());
    struct stat opened {};
    if (::fstat(file.handle(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        file.close();
        notRegular();
    }
}

QByteArray read_file_bounded(const QString& path, qint64 limit) {
    QFile f;
    open_regular_file(f, path);
    return read_bounded(f, limit, path);
}

namespace {

// ---- TIFF files, row by row or tile by tile ----

// libtiff's complaints about one file, kept for the failure's text.
struct TiffComplaints {
    std::string last;
};

int keepTiffError(TIFF*, void* user, const char*, const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    static_cast<TiffComplaints*>(user)->last = text;
    return 1;
}

int ignoreTiffWarning(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

// The largest single allocation libtiff may make for one file: a tile, a
// row, a directory's arrays. Strips are read row by row, so no strip needs
// to fit.
constexpr tmsize_t kMaxTiffAllocation = tmsize_t{256} << 20;

// The TIFF file at `path` opened for reading within kMaxTiffAllocation, its
// complaints kept in `complaints`; null when libtiff cannot open it.
std::unique_ptr<TIFF, void (*)(TIFF*)> openTiff(const QString& path, TiffComplaints& complaints) {
    const std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(
        TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxTiffAllocation);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), keepTiffError, &complaints);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), ignoreTiffWarning, nullptr);
    // "m": read with read(), not through a mapping of the whole file.
    return {TIFFOpenExt(QFile::encodeName(path).constData(), "rm", options.get()), TIFFClose};
}

[[noreturn]] void failDamagedTiff(const TiffComplaints& complaints) {
    fail("the TIFF image is damaged" +
         (complaints.last.empty() ? std::string() : " (" + complaints.last + ")"));
}

// The size of the TIFF file at `path`, from its first directory wherever it
// lies (a panorama written in strips has it at the end): the file is not
// read whole for it.
ImageHeader tiffFileHeader(const QString& path) {
    TiffComplaints complaints;
    const std::unique_ptr<TIFF, void (*)(TIFF*)> tif = openTiff(path, complaints);
    uint32_t width = 0, height = 0;
    if (!tif || !TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height))
        failDamagedTiff(complaints);
    ImageHeader header;
    header.format = ImageFormat::Tiff;
    header.width = checkedSide(width, "TIFF");
    header.height = checkedSide(height, "TIFF");
    return header;
}

// A TIFF of 8-bit grey or RGB samples (any compression libtiff decodes,
// stored in rows or tiles, classic or BigTIFF) straight into a BGR image of
// its size: only a row or a tile is held besides the result. Other layouts
// answer nothing, for the whole-file decoder.
std::optional<cv::Mat> read_tiff_by_parts(const QString& path, cv::MatAllocator* allocator) {
    TiffComplaints complaints;
    const std::unique_ptr<TIFF, void (*)(TIFF*)> tif = openTiff(path, complaints);
    const auto damaged = [&] { failDamagedTiff(complaints); };
    if (!tif)
        damaged();
    uint32_t width = 0, height = 0;
    uint16_t samples = 1, bits = 1, planar = PLANARCONFIG_CONTIG, format = SAMPLEFORMAT_UINT;
    uint16_t photometric = 0, orientation = ORIENTATION_TOPLEFT, compression = COMPRESSION_NONE;
    if (!TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height) ||
        !TIFFGetField(tif.get(), TIFFTAG_PHOTOMETRIC, &photometric))
        damaged();
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_ORIENTATION, &orientation);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_COMPRESSION, &compression);
    ImageHeader header;
    header.format = ImageFormat::Tiff;
    header.width = checkedSide(width, "TIFF");
    header.height = checkedSide(height, "TIFF");
    check_pixel_budget(header, is_layer_allocator(allocator) ? layer_pixel_budget(ImageFormat::Tiff)
                                                             : kMaxImagePixels);

    if (photometric == PHOTOMETRIC_YCBCR && compression == COMPRESSION_JPEG &&
        TIFFSetField(tif.get(), TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB))
        photometric = PHOTOMETRIC_RGB; // the codec answers RGB
    const bool rgb = photometric == PHOTOMETRIC_RGB && samples >= 3;
    const bool grey = photometric == PHOTOMETRIC_MINISBLACK && samples >= 1;
    if (bits != 8 || format != SAMPLEFORMAT_UINT || planar != PLANARCONFIG_CONTIG ||
        orientation != ORIENTATION_TOPLEFT || !(rgb || grey) || samples > 16)
        return std::nullopt;

    if (!allocator)
        check_memory_fits(
            header.pixels() * 3,
            QStringLiteral("the image's %1 x %2 pixels").arg(header.width).arg(header.height));
    cv::Mat out;
    if (allocator)
        out.allocator = allocator;
    out.create(header.height, header.width, CV_8UC3);
    // Sample i of the file to channel c of BGR.
    const std::vector<int> pairs =
        rgb ? std::vector<int>{0, 2, 1, 1, 2, 0} : std::vector<int>{0, 0, 0, 1, 0, 2};
    const auto put = [&](const uchar* from, tmsize_t stride, int x, int y, int cols, int rows) {
        for (int r = 0; r < rows; ++r) {
            const cv::Mat in(1, cols, CV_8UC(samples), const_cast<uchar*>(from + r * stride));
            cv::Mat to = out(cv::Rect(x, y + r, cols, 1));
            cv::mixChannels(&in, 1, &to, 1, pairs.data(), 3);
        }
    };
    if (TIFFIsTiled(tif.get())) {
        uint32_t tileWidth = 0, tileHeight = 0;
        TIFFGetField(tif.get(), TIFFTAG_TILEWIDTH, &tileWidth);
        TIFFGetField(tif.get(), TIFFTAG_TILELENGTH, &tileHeight);
        const tmsize_t tileBytes = TIFFTileSize(tif.get());
        if (tileWidth == 0 || tileHeight == 0 || tileBytes <= 0 || tileBytes > kMaxTiffAllocation)
            damaged();
        std::vector<uchar> tile(static_cast<size_t>(tileBytes));
        const tmsize_t stride = TIFFTileRowSize(tif.get());
        for (uint32_t y = 0; y < height; y += tileHeight) {
            for (uint32_t x = 0; x < width; x += tileWidth) {
                if (TIFFReadTile(tif.get(), tile.data(), x, y, 0, 0) < 0)
                    damaged();
                put(tile.data(), stride, static_cast<int>(x), static_cast<int>(y),
                    static_cast<int>(std::min(tileWidth, width - x)),
                    static_cast<int>(std::min(tileHeight, height - y)));
            }
            // Rows written go back to their cache file (when there is one).
            page_out_rows(out, 0, static_cast<int>(std::min(y + tileHeight, height)));
        }
    } else {
        const tmsize_t rowBytes = TIFFScanlineSize(tif.get());
        if (rowBytes < static_cast<tmsize_t>(width) * samples || rowBytes > kMaxTiffAllocation)
            damaged();
        std::vector<uchar> row(static_cast<size_t>(rowBytes));
        const int pageOutRows = std::max(1, (64 << 20) / std::max(1, header.width * 3));
        for (uint32_t y = 0; y < height; ++y) {
            if (TIFFReadScanline(tif.get(), row.data(), y, 0) < 0)
                damaged();
            if (y % pageOutRows == 0)
                page_in_rows(out, static_cast<int>(y), static_cast<int>(y) + pageOutRows, true);
            put(row.data(), rowBytes, 0, static_cast<int>(y), header.width, 1);
            if ((y + 1) % pageOutRows == 0)
                page_out_rows(out, 0, static_cast<int>(y + 1));
        }
        page_out(out);
    }
    return out;
}

} // namespace

cv::Mat read_image_file(const QString& path, int flags, cv::MatAllocator* allocator) {
    // A TIFF (a stitched panorama, say) may be far larger than any other
    // layer file: it is read in parts, never whole.
    QFile file;
    open_regular_file(file, path);
    const bool tiff = isTiff(Bytes(file.read(4)));
    file.close();
    if (flags == cv::IMREAD_COLOR && tiff) {
        try {
            if (std::optional<cv::Mat> image = read_tiff_by_parts(path, allocator))
                return std::move(*image);
        } catch (const MemoryShortage& e) {
            throw MemoryShortage("cannot read the image " + path.toStdString() + ": " + e.what(),
                                 e.needed(), e.available());
        } catch (const InputError& e) {
            fail("cannot read the image " + path.toStdString() + ": " + e.what());
        }
    }
    const QByteArray bytes = read_file_bounded(path, kMaxEncodedImageBytes);
    try {
        return decode_image(bytes, flags, allocator);
    } catch (const MemoryShortage& e) {
        throw MemoryShortage("cannot read the image " + path.toStdString() + ": " + e.what(),
                             e.needed(), e.available());
    } catch (const InputError& e) {
        fail("cannot read the image " + path.toStdString() + ": " + e.what());
    }
}

ImageHeader read_image_file_header(const QString& path) {
    QFile f;
    open_regular_file(f, path);
    // Headers sit near the start, after metadata segments of at most a few
    // hundred kilobytes; only an unusual file needs to be read whole. A
    // TIFF's directory may lie anywhere: libtiff finds it.
    QByteArray head = f.read(qint64{1} << 20);
    try {
        if (isTiff(Bytes(head)))
            return tiffFileHeader(path);
        try {
            return read_image_header(head);
        } catch (const InputError&) {
            if (head.size() < (qint64{1} << 20))
                throw;
        }
        head += read_bounded(f, kMaxEncodedImageBytes - head.size(), path);
        return read_image_header(head);
    } catch (const InputError& e) {
        fail("cannot read the image " + path.toStdString() + ": " + e.what());
    }
}

qint64 available_memory_bytes() {
    qint64 available = -1;
    if (FILE* f = std::fopen("/proc/meminfo", "r")) {
        char line[256];
        long long kb = 0;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "MemAvailable: %lld kB", &kb) == 1) {
                available = static_cast<qint64>(kb) * 1024;
                break;
            }
        std::fclose(f);
    }
    if (available < 0)
        available = static_cast<qint64>(sysconf(_SC_AVPHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        qint64 used = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            long long pages = 0;
            if (std::fscanf(f, "%lld", &pages) == 1)
                used = static_cast<qint64>(pages) * sysconf(_SC_PAGESIZE);
            std::fclose(f);
        }
        available = std::min(available, static_cast<qint64>(limit.rlim_cur) - used);
    }
    return std::max<qint64>(available, 0);
}

void check_memory_fits(qint64 bytes, const QString& what) {
    const qint64 available = available_memory_bytes();
    if (bytes > available)
        throw MemoryShortage(what.toStdString() + " need about " + gigabytes(bytes) +
                                 " of memory, but only " + gigabytes(available) + " are available",
                             bytes, available);
}

bool is_memory_failure(const std::exception& e) {
    if (dynamic_cast<const MemoryShortage*>(&e) || dynamic_cast<const std::bad_alloc*>(&e))
        return true;
    const auto* cv = dynamic_cast<const cv::Exception*>(&e);
    return cv && cv->code == cv::Error::StsNoMem;
}

std::string failure_text(const std::exception& e) {
    if (is_memory_failure(e) && !dynamic_cast<const MemoryShortage*>(&e))
        return "there is not enough memory for this work";
    if (const auto* cv = dynamic_cast<const cv::Exception*>(&e))
        return "the image library failed: " + cv->err;
    return e.what();
}

} // namespace plyscope
