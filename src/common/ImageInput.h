#pragma once
// Reading what comes from outside within bounded memory: any file or stream
// (read_bounded), and images (layer files, pack files, the die-size and
// label pictures, stitching tiles), decoded with honest results.
//
// Before anything is decoded, the image's header is read without decoding:
// only JPEG, PNG, BMP, TIFF (and GIF, which only Qt decodes) are accepted, the declared size must
// lie within the pixel budget, and a JPEG, PNG or uncompressed BMP must hold all of its data (a
// file cut short is refused instead of decoding to a grey or black hole). After decoding, the
// result must have the declared size.
//
// Every function is reentrant; failures throw InputError with a text that
// describes the image but does not name it (callers add the file name).
#include "common/InputError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <opencv2/core/mat.hpp>
#include <optional>

class QFile;
class QIODevice;

namespace plyscope {

// The most pixels one decoded image may have: the one budget of every
// decode of outside images. Raise it here once layers can live outside
// memory.
constexpr qint64 kMaxImagePixels = qint64{1} << 29; // about 536 million, 23170 x 23170

// Layer images may be larger: a large one lives in a cache file the system
// pages (LayerMemory.h), not in memory. OpenCV's decoders stop at the same
// size. Decodes into layer memory take this budget.
constexpr qint64 kMaxLayerPixels = qint64{1} << 30; // about 1074 million, 32768 x 32768

// A layer read in parts straight into cache files (a JPEG by rows, a TIFF by
// rows or tiles) holds no more than a band of itself in memory: what limits
// it is the cache folder's disk, checked before it is read. This cap only
// keeps its sides within what the image code indexes.
constexpr qint64 kMaxLayerInPartsPixels = qint64{1} << 34; // about 17 billion, 131072 x 131072

// The largest encoded image file read into memory: the budget's pixels at
// four bytes each (an uncompressed 32-bit BMP), with room for metadata.
constexpr qint64 kMaxEncodedImageBytes = kMaxImagePixels * 4 + (qint64{64} << 20);

enum class ImageFormat { Jpeg, Png, Bmp, Tiff, Gif };

struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
    qint64 pixels() const { return qint64{width} * height; }
};

// The format and declared size of an encoded image, from its header alone.
// Throws for an unknown format, a damaged header or a size of zero.
ImageHeader read_image_header(QByteArrayView bytes);

// Throws when the declared size is beyond `budget` pixels.
void check_pixel_budget(const ImageHeader& header, qint64 budget = kMaxImagePixels);

// The most pixels a layer in `format` may have: kMaxLayerInPartsPixels for
// the formats read in parts while cache files are in use
// (cache_files_in_use), else kMaxLayerPixels. A file of such a format that
// is not read in parts after all (a JPEG turned by its Exif orientation, a
// TIFF of another layout) is still held to kMaxLayerPixels when decoded.
qint64 layer_pixel_budget(ImageFormat format);

// read_image_header, then: the size within `budget` pixels, a JPEG that
// reaches its end marker, a PNG that reaches its IEND chunk, an uncompressed
// BMP that holds all its rows.
ImageHeader check_image(QByteArrayView bytes, qint64 budget = kMaxImagePixels);

// check_image, then cv::imdecode with `flags`; the result has the declared
// size (its sides swapped where the file's orientation turns it). `allocator`
// (optional) allocates the result; with a layer allocator (LayerMemory.h)
// the budget is kMaxLayerPixels.
cv::Mat decode_image(QByteArrayView bytes, int flags, cv::MatAllocator* allocator = nullptr);

// Opens the file at `path` for reading, refusing at once what is not a
// regular file (a device such as /dev/zero, a FIFO, a folder, a link to one
// of them): such an input has no size and would be read up to a cap, or
// block for ever. Throws InputError naming the path.
void open_regular_file(QFile& file, const QString& path);

// The rest of `device`, at most `limit` bytes: a stream (a pipe, a FIFO, a
// device such as /dev/zero) is read only as far as the limit. Throws when
// there is more, or on a read error. `what` names the input in the texts.
QByteArray read_bounded(QIODevice& device, qint64 limit, const QString& what);

// The whole file at `path`, at most `limit` bytes (read_bounded).
QByteArray read_file_bounded(const QString& path, qint64 limit);

// The file at `path` decoded with `flags` (decode_image); texts name the path.
// A TIFF of 8-bit grey or RGB samples read as colour is read in rows or
// tiles, so that only the result is held, whatever the file's size.
cv::Mat read_image_file(const QString& path, int flags, cv::MatAllocator* allocator = nullptr);

// The declared size of the image file at `path`, reading only as much of it
// as its header needs; texts name the path.
ImageHeader read_image_file_header(const QString& path);

// A JPEG decoded by scanlines, a band of rows at a time, into memory the
// caller gives: a large layer needs no buffer besides its own rows, and the
// caller can work on each band as it comes. The checks are those of
// decode_image with a layer allocator (header, layer_pixel_budget, data that
// reaches its end marker, every warning of the decoder taken as damage, the
// declared size), and the pixels are those decode_image gives.
//
// Failures throw InputError as decode_image does; the rows decoded before
// are then not to be used. Not thread-safe; one decoder per image, any
// thread.
class JpegRowDecoder {
public:
    // A decoder reading `bytes`, which must outlive it. Nothing for an image
    // this decoder does not take, left to decode_image: not a JPEG, one that
    // must be turned to stand upright (Exif), one not in colour or grey
    // (CMYK). Throws for damage found before the first row.
    static std::unique_ptr<JpegRowDecoder> open(QByteArrayView bytes);
    ~JpegRowDecoder();
    JpegRowDecoder(const JpegRowDecoder&) = delete;
    JpegRowDecoder& operator=(const JpegRowDecoder&) = delete;

    cv::Size size() const;
    int rows_done() const;

    // Decodes the next rows into `rows` (8-bit BGR of the image's width, as
    // many rows as it has and the image has left; a view into a larger
    // image will do) and answers rows_done(). The last row also checks the
    // rest of the data.
    int read(const cv::Mat& rows);

    struct State;

private:
    explicit JpegRowDecoder(std::unique_ptr<State> state);
    std::unique_ptr<State> m;
};

// A reduced image for showing a large layer before its full decode is done.
struct CoarseImage {
    cv::Mat image; // 8-bit BGR, standing upright as the full decode does
    cv::Size full; // the size of the full decode
};

// The side that a coarse image's longer side should reach at least.
constexpr int kCoarseSide = 2000;

// A JPEG decoded by TurboJPEG's scaled decoding at 1/8, 1/4 or 1/2 of its
// size: the strongest of these reductions whose longer side still reaches
// `side` (1/8 when even that is larger), turned upright like decode_image.
// Nothing for other formats, for a JPEG whose half is already smaller than
// `side` (its full decode is quick), or one TurboJPEG cannot convert (CMYK).
// The checks are those of JpegRowDecoder (layer_pixel_budget, complete
// data); a damaged image throws as decode_image does.
std::optional<CoarseImage> decode_coarse(QByteArrayView bytes, int side = kCoarseSide);

// decode_coarse of the file at `path`; only a JPEG is read beyond its header.
// Texts name the path.
std::optional<CoarseImage> read_coarse_image(const QString& path, int side = kCoarseSide);

// Memory that a new allocation may take without failing: the system's
// available memory, within the process's address-space limit.
qint64 available_memory_bytes();

// Throws, naming `what`, when `bytes` more cannot fit in available_memory_bytes().
void check_memory_fits(qint64 bytes, const QString& what);

} // namespace plyscope
