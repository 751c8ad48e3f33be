#pragma once
// Project pack files: the PKG file (written and read) and the legacy pack
// file (read only), both with the extension ".pkg".
//
// PKG (big-endian, as QDataStream Qt_6_0 writes it): magic "PKGF", version 1,
// a 16-bit layer count, then per layer the file name (QString), a 64-bit
// timestamp, a 64-bit meta length and the meta JSON (filename, file_format,
// pixel_size, pixel_unit), a 64-bit data length and the encoded image.
//
// Legacy pack (little-endian): a 16-bit record count, an index of 64-bit
// (start, end) offsets, and records of three unused 64-bit fields, a 64-bit
// comment length, the pack comment (a map whose "filename" is the layer's
// file name), one skipped byte and the encoded image up to the end offset.
//
// Every length, offset and count is checked against what remains of the
// file before anything is allocated; layer names are checked to be plain
// file names. Readers take a random-access device (a QFile or a QBuffer) and
// throw FormatError with a text for the user. All functions are reentrant:
// the loader runs them on its worker thread, the pre-scans run on the GUI
// thread.
#include "FormatError.h"

#include "common/ImageInput.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <vector>

class QIODevice;

namespace plyscope::project {

constexpr quint32 kPkgMagic = 0x504B4746; // "PKGF"
constexpr quint16 kPkgVersion = 1;

// A project's pixel calibration: units per pixel (1 when uncalibrated) and
// its unit (empty when uncalibrated). `integral` tells that the file stored
// the size as a whole number, which is printed without a fraction.
struct Calibration {
    double pixel_size = 1.0;
    QString pixel_unit;
    bool integral = true;
};

// One layer as stored: its layer name, its file name (name + extension) and
// the encoded image bytes exactly as in the file.
struct PackedLayer {
    QString name;
    QString fileName;
    QByteArray data; // the encoded image, unless the pack was read without them
    // Where the encoded image lies in the pack file.
    quint64 offset = 0;
    quint64 length = 0;
};

struct PackSource;

struct PackContents {
    std::vector<PackedLayer> layers;
    Calibration calibration;
    bool legacy = false;
    // The pack file, held open while the images are not held: the very file
    // that was read, even if another takes its name meanwhile.
    std::shared_ptr<PackSource> source;
};

// One decoded layer: an 8-bit, 3-channel BGR image.
struct ProjectLayer {
    QString name;
    QString fileName;
    cv::Mat image;
};

struct LoadedProject {
    std::vector<ProjectLayer> layers;
    Calibration calibration;
};

// Where a layer's encoded image lies (a whole image file, or the image of a
// PKG record) and what tells those bytes as they were decoded, so that a
// layer that has not changed since can be stored again as those very bytes:
// a digest of them, or for a whole file without one, the file's size and
// modification time.
struct EncodedSource {
    QString path;
    qint64 offset = 0;
    qint64 length = -1;    // -1: to the end of the file
    QByteArray digest;     // SHA-256; empty: the file is told by `length` and `modifiedNs`
    QString extension;     // of the format the bytes are in, with its dot
    qint64 modifiedNs = 0; // the file's modification time, ns since 1970 (no digest)
};

// The whole file at `path` as a source told by its size and modification
// time as they are now (taken before it is read): a large layer file is not
// read once more to be remembered. Nothing when it cannot be read.
std::optional<EncodedSource> file_source(const QString& path);
// The source's bytes, when they are still those that were decoded; nothing
// when the file changed, went or cannot be read.
std::optional<QByteArray> read_encoded_source(const EncodedSource& source);

// A layer to write: the layer's file_list entry (a full source path or a
// file name with extension, whose extension picks the encoder) and its image.
// With a `source` that still holds the bytes the image was decoded from (in
// a layer image format), those bytes are stored, in their format, instead of
// encoding the image again. Otherwise, with `lossless`, a layer of a lossy
// format (JPEG) is stored as PNG rather than lose more of its quality.
struct LayerToSave {
    QString file;
    cv::Mat image;
    std::optional<EncodedSource> source = std::nullopt;
    bool lossless = false;
};

// Whether a layer image may be stored with this extension (with its dot):
// .jpg, .jpeg, .png or .bmp in any letter case.
bool is_layer_image_extension(const QString& extension);

// ---- PKG ----

// Writes a PKG file atomically. Answers false with `error` set when an image
// cannot be encoded, there are more than 65,535 layers or writing fails; the
// previous file at `path` is then untouched. `progress(layer)` (optional)
// hears of each layer before it is encoded; it may be called from the
// thread that saves.
// `written` (optional) receives where each layer's image now lies in the new
// file, as the source of a later save.
bool save_pkg(const QString& path, const std::vector<LayerToSave>& layers, double pixel_size,
              const QString& pixel_unit, QString* error,
              const std::function<void(int)>& progress = nullptr,
              std::vector<EncodedSource>* written = nullptr);

// The layer names of a PKG file, without reading its images; nothing when
// the magic number is not the PKG one (a legacy pack file, then).
std::optional<QStringList> load_pkg_file(QIODevice& file);
// The whole PKG file, with the calibration of its last record whose pixel
// size is not 1; nothing when the magic number is not the PKG one. A pixel
// size that is not a positive number is refused.
std::optional<PackContents> read_pkg(QIODevice& file, bool withImages = true);

// ---- legacy pack ----

QStringList load_old_pack_file(QIODevice& file);
PackContents read_old_pack(QIODevice& file, bool withImages = true);

// ---- either kind, by path ----

// Layer names of a pack file of either kind (the pre-scan before loading).
QStringList scan_pack_names(const QString& path);
// The stored layers of a pack file of either kind: where each encoded image
// lies, which layer_bytes reads when it is needed.
PackContents read_pack(const QString& path);
// A layer's encoded image: its data, or read from the pack file; with
// `headOnly`, at most its first megabyte.
QByteArray layer_bytes(const PackContents& pack, const PackedLayer& layer, bool headOnly = false);
// Reads and decodes a pack file of either kind; `progress(done, total)` is
// called after each decoded layer. Legacy images of 1 or 4 channels or 16
// bits are converted to 8-bit BGR.
LoadedProject load_pack(const QString& path,
                        const std::function<void(int, int)>& progress = nullptr);

// Decodes one stored layer image to 8-bit 3-channel BGR (decode_image:
// bounded, complete, as declared), into memory from `allocator` when given
// (PKG layers only). Throws FormatError when the bytes do not decode or hold
// a depth other than 8 or 16 bits.
cv::Mat decode_layer_image(const QByteArray& data, bool legacy,
                           cv::MatAllocator* allocator = nullptr);

// The declared sizes of the stored layer images, from their headers alone
// (read from the pack file as far as they go when the images are not held).
std::vector<ImageHeader> layer_headers(const PackContents& pack);

// A loaded layer holds its image and its blurred copy, 3 bytes a pixel each,
// and its reduced levels, a third of the image.
constexpr qint64 kLoadedBytesPerPixel = 7;
// Throws FormatError when a layer is beyond its pixel budget
// (layer_pixel_budget) or the layers, once loaded, cannot fit: those in
// cache files in the cache folder's disk, the others in memory. `names` name
// the layers in the texts. Layers marked in `held` (when given) are in memory
// that needs no room (mapped from the pyramid cache): only their pixel
// budget is checked. Answers the allocator of the layers' images
// (allocator_for_layer_set).
cv::MatAllocator* check_layers_fit(const QStringList& names, const std::vector<ImageHeader>& sizes,
                                   const std::vector<bool>& held = {});

// Converts 1-, 3- or 4-channel images of 8 or 16 bits to 8-bit BGR (alpha
// dropped, 16-bit values scaled by 255/65535). Throws FormatError otherwise.
cv::Mat to_bgr8(const cv::Mat& image);

} // namespace plyscope::project
