/*
 * Reads two kinds of pack file, writes one of them, and decodes the layer images they hold. The
 * readers pull every field through DeviceReader, which checks lengths against what the device
 * still has. A path is tried as PKG first and, when the magic number differs, as a legacy pack
 * from offset 0. read_pack keeps only offsets and an open file, from which layer_bytes later
 * fetches single images under a lock; load_pack checks that the layers fit before it decodes them
 * one by one. save_pkg records where each image landed, so a later save can store the same bytes
 * again through read_encoded_source.
 */
#include "PackFiles.h"

#include "ClassUtility.h"
#include "LiteralNotation.h"
#include "SafeFiles.h"

#include "common/ImageInput.h"
#include "common/VisibleText.h"
#include "layers/core/LayerMemory.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <numeric>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace plyscope::project {

namespace {

// Reads numbers and byte runs from a random-access device, checking every
// length against what remains before reading or allocating.
class DeviceReader {
public:
    DeviceReader(QIODevice& device, std::string what) : what(std::move(what)), d(device) {}

    quint64 size() const { return static_cast<quint64>(d.size()); }
    quint64 pos() const { return static_cast<quint64>(d.pos()); }
    // The subtraction is unsigned, so it relies on the position not passing the size; seek refuses
    // offsets beyond the end for that reason.
    quint64 remaining() const { return size() - pos(); }

    // Compares n with what is left instead of adding it to the position: a length field near 2^64
    // would make such a sum wrap and pass.
    void need(quint64 n, const char* field) const {
        if (n > remaining())
            throw FormatError(what + " is cut short: " + field + " needs " + std::to_string(n) +
                              " bytes, " + std::to_string(remaining()) + " remain");
    }
    // The length is checked before the read, so an absurd length field fails without an allocation
    // of that size. A short result after that check means the device failed, hence the different
    // message.
    QByteArray bytes(quint64 n, const char* field) {
        need(n, field);
        QByteArray b = d.read(static_cast<qint64>(n));
        if (static_cast<quint64>(b.size()) != n)
            throw FormatError(what + " could not be read: " + d.errorString().toStdString());
        return b;
    }
    // need runs first, which also keeps pos() + n from overflowing.
    void skip(quint64 n, const char* field) {
        need(n, field);
        seek(pos() + n, field);
    }
    // An offset equal to the size is accepted: it is where an empty run at the very end of the
    // file begins.
    void seek(quint64 offset, const char* field) {
        if (offset > size() || !d.seek(static_cast<qint64>(offset)))
            throw FormatError(what + " is cut short: " + field + " points past its end");
    }
    quint64 bigEndian(int n, const char* field) { return number(n, field, true); }
    quint64 littleEndian(int n, const char* field) { return number(n, field, false); }

    const std::string what;

private:
    QIODevice& d;
    // Folds n bytes, at most 8, into one value, most significant byte first; little-endian input
    // is walked from its last byte. The bytes 01 02 give 0x0102 = 258 when big and 0x0201 = 513
    // otherwise.
    quint64 number(int n, const char* field, bool big) {
        const QByteArray b = bytes(static_cast<quint64>(n), field);
        quint64 v = 0;
        for (int i = 0; i < n; ++i) {
            const quint64 byte = static_cast<unsigned char>(b[big ? i : n - 1 - i]);
            v = (v << 8) | byte;
        }
        return v;
    }
};

// A QString as QDataStream writes it: byte length (0xFFFFFFFF for a null
// string), then UTF-16 big-endian code units.
QString readStreamString(DeviceReader& r) {
    const quint64 len = r.bigEndian(4, "a file name length");
    if (len == 0xFFFFFFFFu)
        return {};
    // Code units take two bytes each, so an odd length cannot be a string; halving it below would
    // silently drop the last byte.
    if (len % 2)
        throw FormatError(r.what + " holds a file name of odd byte length");
    const QByteArray b = r.bytes(len, "a file name");
    QString s(static_cast<qsizetype>(len / 2), Qt::Uninitialized);
    // Each pair of bytes makes one code unit, high byte first: 00 41 becomes U+0041, "A". The
    // casts to unsigned char keep bytes from 0x80 up from being sign-extended.
    for (qsizetype i = 0; i < s.size(); ++i)
        s[i] = QChar(static_cast<char16_t>((static_cast<unsigned char>(b[2 * i]) << 8) |
                                           static_cast<unsigned char>(b[2 * i + 1])));
    return s;
}

// The layer count of a PKG header, or nothing when the magic number is not
// the PKG one. The version is not checked.
std::optional<quint64> readPkgHeader(DeviceReader& r) {
    // The size test comes first so that a file of fewer than four bytes answers nothing instead of
    // throwing. Once the magic number matches, a short header does throw. The four bytes are
    // consumed even on a mismatch, so a caller that tries another format must seek back to the
    // start.
    if (r.remaining() < 4 || r.bigEndian(4, "the magic number") != kPkgMagic)
        return std::nullopt;
    r.bigEndian(2, "the version");
    return r.bigEndian(2, "the layer count");
}

// Valid JSON is not enough: an array at the top level is refused too, because the callers look up
// keys.
QJsonObject parseMeta(const QByteArray& meta, const std::string& what) {
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(meta, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw FormatError(what + " has a layer description that is not a JSON object");
    return doc.object();
}

// A missing key yields an undefined value, which is not a string, so absent and wrongly typed
// entries end in the same failure.
QString metaString(const QJsonObject& meta, const char* key, const std::string& what) {
    const QJsonValue v = meta.value(QLatin1String(key));
    if (!v.isString())
        throw FormatError(what + " has a layer description without the text \"" + key + "\"");
    return v.toString();
}

} // namespace

bool is_layer_image_extension(const QString& extension) {
    for (const char* known : {".jpg", ".jpeg", ".png", ".bmp"})
        if (extension.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

namespace {

// Extensions pick an image codec and end up in file names: only those of
// layer images, in any letter case.
QString checkedFormat(const QString& format, const std::string& what) {
    if (!is_layer_image_extension(format))
        throw FormatError(what + " names an unsupported image format \"" +
                          visible_text(format, 40).toStdString() + "\"");
    return format;
}

// One PKG record: the reader is just past the timestamp-free header fields.
struct PkgRecord {
    QJsonObject meta;
    // Stays empty when the record is read without its image; dataOffset and dataLength are set
    // either way.
    QByteArray data;
    quint64 dataOffset = 0, dataLength = 0;
};

PkgRecord readPkgRecord(DeviceReader& r, bool withData) {
    // Unused fields still have to be read in order: the name has a variable length, so the
    // position of what follows is known only after it.
    readStreamString(r);           // file name, not used
    r.bigEndian(8, "a timestamp"); // not used
    const quint64 metaLength = r.bigEndian(8, "a meta length");
    PkgRecord rec;
    rec.meta = parseMeta(r.bytes(metaLength, "a layer description"), r.what);
    rec.dataLength = r.bigEndian(8, "an image data length");
    // Taken after the length field and before the image, so it is the offset of the image's first
    // byte, which layer_bytes seeks to later.
    rec.dataOffset = r.pos();
    // Both branches check that the image lies inside the file, so a truncated pack is noticed even
    // when no image is read.
    if (withData)
        rec.data = r.bytes(rec.dataLength, "an image");
    else
        r.skip(rec.dataLength, "an image");
    return rec;
}

// These four keys are the ones read_pkg demands; a name changed here has to change there as well.
QJsonObject metaFor(const QString& base, const QString& ext, double pixelSize,
                    const QString& unit) {
    QJsonObject meta;
    meta.insert(QStringLiteral("filename"), base);
    meta.insert(QStringLiteral("file_format"), ext);
    meta.insert(QStringLiteral("pixel_size"), pixelSize);
    meta.insert(QStringLiteral("pixel_unit"), unit);
    return meta;
}

// One legacy record's file name, from its comment; the reader stands at the
// record's start, which ends at `end`.
QString readLegacyFileName(DeviceReader& r, quint64 end) {
    r.skip(24, "a record header");
    // The length is compared with what the record has left, counted as zero when the header
    // already ran past `end`, so the unsigned difference cannot wrap. Equality is refused as well:
    // with 20 bytes left a comment may take 19, which leaves one for the skipped byte.
    const quint64 commentLength = r.littleEndian(8, "a comment length");
    // The comment and the skipped byte after it lie inside the record.
    if (commentLength >= end - std::min(end, r.pos()))
        throw FormatError(r.what + " has a record that ends before its image");
    const QByteArray comment = decode_pack_comment(r.bytes(commentLength, "a comment"));
    const Literal value =
        read_literal(std::string_view(comment.constData(), static_cast<size_t>(comment.size())));
    // A comment that is not a map, a map without the key and a value that is not a string all lead
    // to the same failure.
    const LiteralMap* map = value.map();
    const Literal* name = map ? map->find("filename") : nullptr;
    if (!name || !name->string())
        throw FormatError(r.what + " has a record comment without a \"filename\"");
    return checked_file_name(QString::fromStdString(*name->string()));
}

// Offsets count from the start of the file, and `end` is the first byte after the record, so one
// record may start where another ends.
struct LegacyIndexEntry {
    quint64 start;
    quint64 end;
};

// The record index. Each record must lie after the index and inside the
// file, and no two records may share a byte: a record is read (and copied)
// once, so a file can never make the readers hold or write more than it is.
std::vector<LegacyIndexEntry> readLegacyIndex(DeviceReader& r) {
    // A 16-bit count bounds the index at 65535 entries of 16 bytes, about 1 MB, and need confirms
    // that those bytes exist before the vector reserves room.
    const quint64 n = r.littleEndian(2, "the record count");
    r.need(16 * n, "the record index");
    // The count takes 2 bytes and each entry 16: with 3 records the index ends at 50, the lowest
    // start a record may have.
    const quint64 indexEnd = 2 + 16 * n;
    std::vector<LegacyIndexEntry> index;
    index.reserve(n);
    for (quint64 i = 0; i < n; ++i) {
        const quint64 start = r.littleEndian(8, "a record start");
        const quint64 end = r.littleEndian(8, "a record end");
        if (start > r.size() || end > r.size())
            throw FormatError(r.what + " is cut short: record " + std::to_string(i) +
                              " lies past its end");
        if (start < indexEnd || end <= start)
            throw FormatError(r.what + " is damaged: record " + std::to_string(i) +
                              " does not lie between its index and its end");
        index.push_back({start, end});
    }
    // Sorts record numbers rather than the entries, so the returned index keeps the file's order,
    // which becomes the layer order, and the messages can name records by their place in it.
    std::vector<quint64> byStart(n);
    std::iota(byStart.begin(), byStart.end(), 0);
    std::stable_sort(byStart.begin(), byStart.end(),
                     [&](quint64 a, quint64 b) { return index[a].start < index[b].start; });
    for (quint64 k = 1; k < n; ++k) {
        const quint64 a = byStart[k - 1], b = byStart[k];
        // Comparing neighbours in start order is enough: when each record ends at or before the
        // next one's start, no two further apart can meet. Records 50 to 80 and 80 to 120 pass; 50
        // to 81 and 80 to 120 do not.
        if (index[b].start < index[a].end)
            throw FormatError(r.what + " is damaged: records " + std::to_string(std::min(a, b)) +
                              " and " + std::to_string(std::max(a, b)) + " overlap");
    }
    return index;
}

const char* kPkgWhat = "the PKG file";
const char* kLegacyWhat = "the legacy pack file";

} // namespace

namespace {

bool isJpegExtension(const QString& extension) {
    return extension.compare(QLatin1String(".jpg"), Qt::CaseInsensitive) == 0 ||
           extension.compare(QLatin1String(".jpeg"), Qt::CaseInsensitive) == 0;
}

// The bytes at (path, offset, length) as they are now, or nothing.
std::optional<QByteArray> sourceBytes(const QString& path, qint64 offset, qint64 length) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || offset < 0 || offset > file.size())
        return std::nullopt;
    const qint64 available = file.size() - offset;
    // A negative length asks for everything from the offset to the end of the file.
    if (length < 0)
        length = available;
    // Checked against the bytes available after the offset, so offset + length is never computed
    // and cannot overflow.
    if (length > available || !file.seek(offset))
        return std::nullopt;
    QByteArray bytes = file.read(length);
    if (bytes.size() != length)
        return std::nullopt;
    return bytes;
}

QByteArray digestOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

namespace {

// The size and modification time of the file at `path`, or nothing.
std::optional<std::pair<qint64, qint64>> sizeAndTime(const QString& path) {
    struct stat st {};
    // Only regular files qualify: for a directory or a pipe, size and time would say nothing about
    // the bytes a read returns.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // Seconds and nanoseconds are joined into one number, so 2 s and 5 ns become 2000000005 and
    // two times within the same second still differ.
    return std::pair{static_cast<qint64>(st.st_size),
                     static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

} // namespace

std::optional<EncodedSource> file_source(const QString& path) {
    const auto known = sizeAndTime(path);
    if (!known || ::access(QFile::encodeName(path).constData(), R_OK) != 0)
        return std::nullopt;
    // The digest is left empty, which sends read_encoded_source down its size-and-time branch; the
    // offset must be 0 there and the length a real size, not -1.
    return EncodedSource{
        path,         0, known->first, {}, split_extension(QFileInfo(path).fileName()).extension,
        known->second};
}

std::optional<QByteArray> read_encoded_source(const EncodedSource& source) {
    if (source.digest.isEmpty()) {
        // Told by size and time: both must hold before and after the read.
        const std::pair<qint64, qint64> expected{source.length, source.modifiedNs};
        // sizeAndTime answers nothing for a file that is gone, and an empty optional equals no
        // pair, so that case is refused here as well.
        if (source.offset != 0 || sizeAndTime(source.path) != expected)
            return std::nullopt;
        std::optional<QByteArray> bytes = sourceBytes(source.path, 0, source.length);
        // The second look catches a file that was rewritten while it was being read, when the
        // bytes could mix old and new content.
        if (!bytes || sizeAndTime(source.path) != expected)
            return std::nullopt;
        return bytes;
    }
    // Here the bytes themselves are compared by digest, so a new modification time alone does not
    // matter, and a pack rewritten with the image at another offset is refused.
    std::optional<QByteArray> bytes = sourceBytes(source.path, source.offset, source.length);
    if (!bytes || digestOf(*bytes) != source.digest)
        return std::nullopt;
    return bytes;
}

bool save_pkg(const QString& path, const std::vector<LayerToSave>& layers, double pixel_size,
              const QString& pixel_unit, QString* error, const std::function<void(int)>& progress,
              std::vector<EncodedSource>* written) {
    // Collected while writing but handed to `written` only once the save has succeeded, so a
    // failed save leaves the caller's list as it was.
    std::vector<EncodedSource> places;
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, why);
        return false;
    };
    // The header stores the count in 16 bits: 65536 layers would be written as 0.
    if (layers.size() > 0xFFFF)
        return fail(QStringLiteral("a PKG file holds at most 65535 layers"));
    // JSON has no number for NaN or infinity, and read_pkg refuses a description whose pixel size
    // is not a number.
    if (!std::isfinite(pixel_size))
        return fail(QStringLiteral("the pixel size is not a number"));
    // Holds the reason when a layer, not the disk, stops the save. The writer callback can only
    // answer false, so the text is carried out here and replaces `error` afterwards.
    QString layerError;
    const bool ok = write_file_atomically(
        path,
        [&](QIODevice& file) {
            QDataStream out(&file);
            // Pins the layout of the strings written below, whatever Qt release runs the code;
            // readStreamString and the offset count depend on it.
            out.setVersion(QDataStream::Qt_6_0);
            out.setByteOrder(QDataStream::BigEndian);
            out << kPkgMagic << kPkgVersion << static_cast<quint16>(layers.size());
            // Where each image lands, counted as written (the device is a stream).
            qint64 at = 4 + 2 + 2;
            for (const LayerToSave& layer : layers) {
                // The layers lie contiguously in the vector, so the distance from its first
                // element is the layer's index.
                if (progress)
                    progress(static_cast<int>(&layer - layers.data()));
                // A refused file name is turned into a layer error and a false answer here, so the
                // exception does not leave the writer callback.
                SplitName split;
                try {
                    split = split_extension(checked_file_name(layer.file));
                } catch (const FormatError& e) {
                    layerError = QString::fromStdString(e.what());
                    return false;
                }
                // A TIFF layer (a stitched panorama) is stored as PNG:
                // lossless, and a layer format every package reader knows.
                const bool tiff =
                    split.extension.compare(QLatin1String(".tif"), Qt::CaseInsensitive) == 0 ||
                    split.extension.compare(QLatin1String(".tiff"), Qt::CaseInsensitive) == 0;
                // An unchanged layer keeps its bytes: every encoding of a
                // JPEG loses quality again.
                std::optional<QByteArray> original;
                // The source's own extension must be storable too: the unchanged bytes of a TIFF
                // file cannot go into a pack, so such a layer is encoded as PNG below.
                if (layer.source && is_layer_image_extension(layer.source->extension))
                    original = read_encoded_source(*layer.source);
                // The extension follows the bytes that will be stored. With kept bytes it is the
                // source's; without them, "scan.jpg" marked lossless becomes ".png", while the
                // name field of the record still says "scan.jpg".
                if (original)
                    split.extension = layer.source->extension;
                else if (tiff || (layer.lossless && isJpegExtension(split.extension)))
                    split.extension = QStringLiteral(".png");
                std::vector<uchar> encoded;
                bool encodedOk = false;
                if (original) {
                    encoded.assign(original->cbegin(), original->cend());
                    // Frees the first copy at once, so that a large image is not held twice while
                    // it is written.
                    original.reset();
                    encodedOk = true;
                } else {
                    // OpenCV reports some failures by throwing and others by returning false;
                    // swallowing the exception leaves encodedOk false, so both reach the same
                    // message below.
                    try {
                        encodedOk =
                            !layer.image.empty() && is_layer_image_extension(split.extension) &&
                            cv::imencode(split.extension.toStdString(), layer.image, encoded);
                    } catch (const cv::Exception&) {
                    }
                    page_out(layer.image); // a large layer goes back to its cache file
                }
                if (!encodedOk) {
                    layerError = QStringLiteral("layer %1 cannot be encoded as \"%2\"")
                                     .arg(layer.file, split.extension);
                    return false;
                }
                // Built only after the extension is settled, since file_format has to name the
                // format of the stored bytes.
                const QByteArray meta =
                    QJsonDocument(metaFor(split.base, split.extension, pixel_size, pixel_unit))
                        .toJson();
                out << layer.file << static_cast<quint64>(QDateTime::currentSecsSinceEpoch())
                    << static_cast<quint64>(meta.size());
                // Written raw because the stream operator for a QByteArray would put its own
                // 32-bit length in front, while the format has the 64-bit length written just
                // above.
                out.writeRawData(meta.constData(), static_cast<int>(meta.size()));
                out << static_cast<quint64>(encoded.size());
                // Adds up the name (4 bytes of length, 2 per code unit), timestamp, meta length,
                // meta and data length. For "a.png" with 100 bytes of meta that is 14 + 8 + 8 +
                // 100 + 8 = 138, so a first layer's image lies at 8 + 138 = 146.
                at += 4 + 2 * layer.file.size() + 8 + 8 + meta.size() + 8;
                places.push_back(
                    {path, at, static_cast<qint64>(encoded.size()),
                     QCryptographicHash::hash(
                         QByteArrayView(encoded.data(), static_cast<qsizetype>(encoded.size())),
                         QCryptographicHash::Sha256),
                     split.extension});
                at += static_cast<qint64>(encoded.size());
                // In pieces: a large layer's encoding can pass what one
                // write takes (an int's worth of bytes).
                constexpr size_t kPiece = size_t{1} << 30;
                // This inner `at` counts within the encoded image and hides the file offset of the
                // same name. An encoding of 2.5 GiB goes out as pieces of 1, 1 and 0.5 GiB.
                for (size_t at = 0; at < encoded.size(); at += kPiece) {
                    const int piece = static_cast<int>(std::min(kPiece, encoded.size() - at));
                    if (out.writeRawData(reinterpret_cast<const char*>(encoded.data() + at),
                                         piece) != piece)
                        return false;
                }
            }
            // The stream operators above return no failure of their own; a write that failed shows
            // only in the status.
            return out.status() == QDataStream::Ok;
        },
        error);
    // Without a layer error the failure came from writing, and the text already placed in `error`
    // stands.
    if (!ok && !layerError.isEmpty())
        return fail(layerError);
    if (ok && written)
        *written = std::move(places);
    return ok;
}

std::optional<QStringList> load_pkg_file(QIODevice& file) {
    DeviceReader r(file, kPkgWhat);
    const std::optional<quint64> n = readPkgHeader(r);
    if (!n)
        return std::nullopt;
    QStringList names;
    for (quint64 i = 0; i < *n; ++i) {
        const PkgRecord rec = readPkgRecord(r, false);
        names << checked_file_name(metaString(rec.meta, "filename", r.what));
    }
    return names;
}

std::optional<PackContents> read_pkg(QIODevice& file, bool withImages) {
    DeviceReader r(file, kPkgWhat);
    const std::optional<quint64> n = readPkgHeader(r);
    if (!n)
        return std::nullopt;
    PackContents out;
    for (quint64 i = 0; i < *n; ++i) {
        PkgRecord rec = readPkgRecord(r, withImages);
        PackedLayer layer;
        layer.name = checked_file_name(metaString(rec.meta, "filename", r.what));
        layer.fileName =
            layer.name + checkedFormat(metaString(rec.meta, "file_format", r.what), r.what);
        layer.data = std::move(rec.data);
        // Set whether or not the image was read, so that layer_bytes can fetch it later.
        layer.offset = rec.dataOffset;
        layer.length = rec.dataLength;
        const QJsonValue size = rec.meta.value(QStringLiteral("pixel_size"));
        const QString unit = metaString(rec.meta, "pixel_unit", r.what);
        if (!size.isDouble() || !std::isfinite(size.toDouble()) || size.toDouble() <= 0)
            throw FormatError(r.what + " has a layer description without a valid \"pixel_size\"");
        // A record of size 1 leaves an earlier calibration in place: sizes 0.5, 1 give 0.5, and
        // 0.5, 1, 0.25 give 0.25. The unit is required even of a record whose size is 1.
        if (size.toDouble() != 1.0)
            out.calibration = {size.toDouble(), unit,
                               size.toVariant().typeId() == QMetaType::LongLong};
        out.layers.push_back(std::move(layer));
    }
    return out;
}

QStringList load_old_pack_file(QIODevice& file) {
    DeviceReader r(file, kLegacyWhat);
    QStringList names;
    for (const LegacyIndexEntry& e : readLegacyIndex(r)) {
        // The index may list records in another order than they lie in the file, so each one is
        // reached by its own offset.
        r.seek(e.start, "a record");
        names << layer_name_of(readLegacyFileName(r, e.end));
    }
    return names;
}

PackContents read_old_pack(QIODevice& file, bool withImages) {
    DeviceReader r(file, kLegacyWhat);
    PackContents out;
    out.legacy = true;
    for (const LegacyIndexEntry& e : readLegacyIndex(r)) {
        r.seek(e.start, "a record");
        PackedLayer layer;
        layer.fileName = readLegacyFileName(r, e.end);
        layer.name = layer_name_of(layer.fileName);
        r.skip(1, "a record");
        layer.offset = r.pos();
        // Cannot go below zero: readLegacyFileName made sure that at least the skipped byte was
        // left after the comment. A record ending right there gives a length of 0.
        layer.length = e.end - r.pos();
        if (withImages)
            layer.data = r.bytes(layer.length, "an image");
        else
            r.skip(layer.length, "an image");
        out.layers.push_back(std::move(layer));
    }
    return out;
}

namespace {

// Runs `read` on the file (opened for reading if it is not open), naming
// the file in its failures.
template <typename Read> auto readNamingFile(QFile& f, Read read) {
    const QString path = f.fileName();
    // A file that is already open is used as it is, which lets layer_bytes read again from the
    // very file that read_pack opened.
    if (!f.isOpen()) {
        // Failures to open are rethrown as FormatError, so callers have one type to catch for an
        // unusable pack.
        try {
            open_regular_file(f, path);
        } catch (const InputError& e) {
            throw FormatError(e.what());
        }
    }
    try {
        // The readers seek, which a pipe cannot do. Thrown inside the try block so that the path
        // is put in front of the text.
        if (f.isSequential())
            throw FormatError("it is not a regular file");
        return read(f);
    } catch (const FormatError& e) {
        throw FormatError(path.toStdString() + ": " + e.what());
    }
}

template <typename Read> auto readNamingFile(const QString& path, Read read) {
    QFile f(path);
    return readNamingFile(f, read);
}

} // namespace

struct PackSource {
    QFile file;
    std::mutex lock; // one reader at a time: a read is a seek and a read
};

QStringList scan_pack_names(const QString& path) {
    return readNamingFile(path, [](QFile& f) {
        if (std::optional<QStringList> names = load_pkg_file(f))
            return *names;
        // The PKG attempt has consumed the first bytes, while a legacy pack starts with its record
        // count at offset 0. Only a wrong magic number leads here; a damaged PKG throws instead.
        f.seek(0);
        return load_old_pack_file(f);
    });
}

PackContents read_pack(const QString& path) {
    // Shared so that the file stays open as long as some copy of the contents lives; the copies
    // also share its one position and lock.
    auto source = std::make_shared<PackSource>();
    source->file.setFileName(path);
    PackContents pack = readNamingFile(source->file, [](QFile& f) {
        if (std::optional<PackContents> pkg = read_pkg(f, false))
            return std::move(*pkg);
        f.seek(0);
        return read_old_pack(f, false);
    });
    pack.source = std::move(source);
    return pack;
}

QByteArray layer_bytes(const PackContents& pack, const PackedLayer& layer, bool headOnly) {
    // The head is at most 1048576 bytes: a layer of 5000000 bytes is cut to that, one of 300000 is
    // read whole.
    const quint64 length =
        headOnly ? std::min<quint64>(layer.length, quint64{1} << 20) : layer.length;
    if (!layer.data.isEmpty() || !pack.source)
        return headOnly ? layer.data.left(static_cast<qsizetype>(length)) : layer.data;
    // Held across both the seek and the read: another thread moving the shared file position in
    // between would make this one return the wrong bytes.
    std::lock_guard lock(pack.source->lock);
    return readNamingFile(pack.source->file, [&](QFile& f) {
        DeviceReader r(f, pack.legacy ? kLegacyWhat : kPkgWhat);
        r.seek(layer.offset, "an image");
        return r.bytes(length, "an image");
    });
}

LoadedProject load_pack(const QString& path, const std::function<void(int, int)>& progress) {
    // Each image is read when it is decoded: of a large package, only one
    // encoded image is held at a time.
    PackContents packed = read_pack(path);
    QStringList names;
    for (const PackedLayer& layer : packed.layers)
        names << layer.fileName;
    // Works from the image headers, so a pack that is too large is refused before the first image
    // is decoded.
    check_layers_fit(names, layer_headers(packed));
    LoadedProject out;
    out.calibration = packed.calibration;
    const int total = static_cast<int>(packed.layers.size());
    for (const PackedLayer& layer : packed.layers) {
        cv::Mat image = decode_layer_image(layer_bytes(packed, layer), packed.legacy);
        out.layers.push_back({layer.name, layer.fileName, std::move(image)});
        // Called after the layer is stored, so the first count reported is 1 and the last equals
        // the total.
        if (progress)
            progress(static_cast<int>(out.layers.size()), total);
    }
    return out;
}

cv::Mat decode_layer_image(const QByteArray& data, bool legacy, cv::MatAllocator* allocator) {
    // A PKG image is brought to 8-bit BGR by the decoder. A legacy one is decoded with its own
    // depth and channels and converted by to_bgr8, which may allocate a new matrix, so the
    // allocator is not passed on for it.
    cv::Mat image = decode_image(data, legacy ? cv::IMREAD_UNCHANGED : cv::IMREAD_COLOR,
                                 legacy ? nullptr : allocator);
    return legacy ? to_bgr8(image) : image;
}

std::vector<ImageHeader> layer_headers(const PackContents& pack) {
    // Gets one entry per layer in pack order; check_layers_fit matches names to sizes by that
    // index.
    std::vector<ImageHeader> headers;
    for (const PackedLayer& layer : pack.layers) {
        try {
            // Headers sit near the start; only an unusual image needs the
            // rest of its bytes to find it.
            const QByteArray head = layer_bytes(pack, layer, true);
            try {
                headers.push_back(read_image_header(head));
                continue;
            } catch (const FormatError&) {
                // When the head was already the whole image, a second read would fail the same
                // way. The rethrown error reaches the outer handler, which adds the layer's name.
                if (static_cast<quint64>(head.size()) == layer.length)
                    throw;
            }
            headers.push_back(read_image_header(layer_bytes(pack, layer)));
        } catch (const FormatError& e) {
            throw FormatError("the layer \"" + visible_text(layer.fileName).toStdString() +
                              "\": " + e.what());
        }
    }
    return headers;
}

cv::MatAllocator* check_layers_fit(const QStringList& names, const std::vector<ImageHeader>& sizes,
                                   const std::vector<bool>& held) {
    // Sums every layer, held ones included, because the allocator is chosen for the set as a
    // whole; the room needed is summed separately below.
    qint64 total = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        try {
            check_pixel_budget(sizes[i], layer_pixel_budget(sizes[i].format));
        } catch (const FormatError& e) {
            throw FormatError("the layer \"" +
                              visible_text(names.value(qsizetype(i))).toStdString() +
                              "\": " + e.what());
        }
        total += sizes[i].pixels() * kLoadedBytesPerPixel;
    }
    cv::MatAllocator* allocator = allocator_for_layer_set(total);
    const bool everyLayer = allocator == companion_allocator();
    qint64 inMemory = 0, onDisk = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        // `held` may be shorter than `sizes` or empty; layers beyond its end count as not held.
        if (i < held.size() && held[i])
            continue;
        // The conditional below picks which of the two sums grows. Its size test looks at the
        // image alone, 3 bytes a pixel, but the amount added covers the whole loaded layer: 1000 x
        // 1000 pixels add 7000000 bytes.
        const ImageHeader& size = sizes[i];
        (cache_files_in_use() &&
                 (everyLayer || size.pixels() * 3 >= static_cast<qint64>(kFileBackedBytes))
             ? onDisk
             : inMemory) += size.pixels() * kLoadedBytesPerPixel;
    }
    const QString what = sizes.size() == 1
                             ? QStringLiteral("the layer \"%1\", its blurred copy and its levels")
                                   .arg(visible_text(names.value(0)))
                             : QStringLiteral("the %1 layers").arg(sizes.size());
    check_memory_fits(inMemory, what);
    check_cache_space_fits(onDisk, what);
    return allocator;
}

cv::Mat to_bgr8(const cv::Mat& image) {
    // For 8-bit input this shares the pixels of `image` instead of copying them, so a 3-channel
    // result is the caller's own data under a second header. 16-bit samples are scaled into new
    // memory: 65535 becomes 255 and 25700 becomes 100.
    cv::Mat eight;
    if (image.depth() == CV_8U)
        eight = image;
    else if (image.depth() == CV_16U)
        image.convertTo(eight, CV_8U, 255.0 / 65535.0);
    else
        throw FormatError("a layer image has an unsupported sample depth");
    cv::Mat bgr;
    switch (eight.channels()) {
    case 3:
        return eight;
    case 1:
        cv::cvtColor(eight, bgr, cv::COLOR_GRAY2BGR);
        return bgr;
    case 4:
        cv::cvtColor(eight, bgr, cv::COLOR_BGRA2BGR);
        return bgr;
    // Two-channel images, such as gray with alpha, end here as well.
    default:
        throw FormatError("a layer image has an unsupported number of channels");
    }
}

} // namespace plyscope::project
