/*
 * Keeps large decoded layers on disk, one entry file per image path, so that a later opening maps
 * the pixels instead of computing them again. An entry is a header followed by page-aligned
 * planes: the image, its blurred copy, then its levels. Writing goes from begin through write_rows
 * to commit, into a file that has no name until its header is written; store does all three for a
 * layer in memory. find checks header, layout, image identity and sampled rows in that order
 * before mapping, and deletes an entry that fails. The modification time of an entry serves as its
 * last use, which make_room evicts by.
 */
#include "PyramidCache.h"

#include "layers/core/LayerLevels.h"
#include "layers/core/LayerMemory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace plyscope::layers {

namespace {

constexpr char kMagic[8] = {'P', 'L', 'Y', 'P', 'Y', 'R', '\r', '\n'};
// An entry with another version fails parseHeader and is removed by find, so this must change
// whenever the layout of header or planes does.
constexpr quint32 kVersion = 1;
constexpr qint64 kPage = 4096;
constexpr qint64 kHeadBytes = 64 * 1024;
// At least 2: sampleHash divides by one less than this. Changing it changes the sample hash, so
// entries already kept would no longer match.
constexpr int kSampleRows = 16;
constexpr int kHashBytes = 32;
// A header is a few hundred bytes; anything far larger is damage.
constexpr quint32 kMaxHeader = 1 << 20;
// Room the disk keeps free besides a new entry.
constexpr unsigned long long kDiskReserve = 1ull << 30;
const QString kSuffix = QStringLiteral(".pyr");

// Rounds up to a whole page and leaves multiples alone: 1 gives 4096, 4096 stays 4096, 4097 gives
// 8192.
qint64 pageAligned(qint64 n) {
    return (n + kPage - 1) / kPage * kPage;
}

QByteArray sha256(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Rows are packed, three bytes a pixel with no padding. The size is worked out in 64 bits because
// 40000 x 30000 pixels already take 3.6 GB. The offset stays 0 until makeHeader places the plane.
struct Plane {
    qint32 cols = 0;
    qint32 rows = 0;
    qint64 offset = 0;
    qint64 bytes() const { return qint64{cols} * rows * 3; }
};

// SHA-256 of kSampleRows rows spread over each plane, as the file `fd`
// holds them. They are read with pread: a mapping would bring each sampled
// row in with the whole large page around it (2 MiB on some systems) and
// keep it resident.
QByteArray sampleHash(int fd, const std::vector<Plane>& planes) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray row;
    for (const Plane& plane : planes) {
        if (plane.rows <= 0)
            continue;
        row.resize(plane.cols * 3);
        for (int k = 0; k < kSampleRows; ++k) {
            // Both the first and the last row are among the samples: with 1000 rows, k = 0, 1 and
            // 15 give rows 0, 66 and 999. A plane of fewer than 16 rows has some rows hashed more
            // than once.
            const int y = static_cast<int>(qint64{k} * (plane.rows - 1) / (kSampleRows - 1));
            // A row that can't be read in full is hashed as zeros, so the failure shows up as a
            // different hash, not as an error.
            if (::pread(fd, row.data(), size_t(row.size()),
                        plane.offset + qint64{y} * plane.cols * 3) != row.size())
                row.fill('\0');
            hash.addData(row);
        }
    }
    return hash.result();
}

// Little-endian writing and checked reading of the header.
void put(QByteArray& out, const void* v, int n) {
    out.append(static_cast<const char*>(v), n);
}
// Writes exactly the width of T, so the type passed here must be the one Reader::get reads back;
// hence the casts to quint32 at the calls.
template <typename T> void put(QByteArray& out, T v) {
    put(out, &v, sizeof v); // the machines we run on are little-endian
}

// A cursor over the header bytes. A read that would pass the end returns false and leaves both the
// target and the position as they were.
class Reader {
public:
    explicit Reader(QByteArrayView b) : m_b(b) {}
    template <typename T> bool get(T& v) {
        if (m_pos + qsizetype(sizeof v) > m_b.size())
            return false;
        std::memcpy(&v, m_b.data() + m_pos, sizeof v);
        m_pos += sizeof v;
        return true;
    }
    bool bytes(QByteArray& v, qsizetype n) {
        if (n < 0 || m_pos + n > m_b.size())
            return false;
        v = m_b.sliced(m_pos, n).toByteArray();
        m_pos += n;
        return true;
    }
    qsizetype pos() const { return m_pos; }

private:
    QByteArrayView m_b;
    qsizetype m_pos = 0;
};

// The header of an entry, with the offsets of its planes.
QByteArray makeHeader(const FileIdentity& file, std::vector<Plane>& planes,
                      const QByteArray& sample) {
    const QByteArray path = file.path.toUtf8();
    // 68 is magic 8, version 4, header length 4, file size 8, time 8, head hash 32 and plane count
    // 4. Each plane adds 16 bytes, the path its length field of 4 and its text, and two hashes end
    // it. Five planes and a 40-byte path make 68 + 80 + 4 + 40 + 64 = 256, so the first plane
    // starts at 4096.
    const qint64 fixed = 68 + qint64(planes.size()) * 16 + 4 + path.size() + 2 * kHashBytes;
    qint64 at = pageAligned(fixed);
    for (Plane& p : planes) {
        p.offset = at;
        // Two planes of 1000 x 1000 after a one-page header start at 4096 and 3006464, the first
        // page boundary at or after 4096 + 3000000.
        at = pageAligned(at + p.bytes());
    }
    QByteArray h;
    put(h, kMagic, sizeof kMagic);
    put(h, kVersion);
    put(h, static_cast<quint32>(pageAligned(fixed)));
    put(h, file.size);
    put(h, file.modifiedNs);
    put(h, file.headHash.constData(), kHashBytes);
    put(h, static_cast<quint32>(planes.size()));
    for (const Plane& p : planes) {
        put(h, p.cols);
        put(h, p.rows);
        put(h, p.offset);
    }
    put(h, static_cast<quint32>(path.size()));
    h.append(path);
    h.append(sample);
    // Covers all that precedes it, so it has to be appended last. The padding up to the first
    // plane is not included.
    h.append(sha256(h));
    return h;
}

struct Entry {
    FileIdentity file;
    std::vector<Plane> planes;
    QByteArray sample;
};

// The entry described by `header`, or none when it is damaged.
std::optional<Entry> parseHeader(QByteArrayView header) {
    Reader r(header);
    char magic[8];
    quint32 version = 0, headerBytes = 0, count = 0, pathBytes = 0;
    Entry e;
    // The fields must be read in the order makeHeader puts them. At least two planes are demanded
    // because planesFit and find use planes 0 and 1 unasked.
    if (!r.get(magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || !r.get(version) ||
        version != kVersion || !r.get(headerBytes) || !r.get(e.file.size) ||
        !r.get(e.file.modifiedNs) || !r.bytes(e.file.headHash, kHashBytes) || !r.get(count) ||
        count < 2 || count > 64)
        return std::nullopt;
    for (quint32 i = 0; i < count; ++i) {
        Plane p;
        if (!r.get(p.cols) || !r.get(p.rows) || !r.get(p.offset))
            return std::nullopt;
        e.planes.push_back(p);
    }
    QByteArray path, hash;
    if (!r.get(pathBytes) || !r.bytes(path, pathBytes) || !r.bytes(e.sample, kHashBytes))
        return std::nullopt;
    const qsizetype hashed = r.pos();
    // The position before the hash is read marks the end of what it covers, whatever padding
    // follows in `header`.
    if (!r.bytes(hash, kHashBytes) || hash != sha256(header.first(hashed)))
        return std::nullopt;
    e.file.path = QString::fromUtf8(path);
    return e;
}

// Whether the planes are what a layer, its blurred copy and its levels
// are, laid out as the format says within `fileBytes`.
bool planesFit(const std::vector<Plane>& planes, qint64 headerBytes, qint64 fileBytes) {
    const Plane& image = planes[0];
    if (image.cols <= 0 || image.rows <= 0 || planes[1].cols != image.cols ||
        planes[1].rows != image.rows)
        return false;
    qint64 at = headerBytes;
    for (size_t i = 0; i < planes.size(); ++i) {
        const Plane& p = planes[i];
        // Each level is half the one before, rounded down: 1001 columns give 500, then 250. The
        // first level halves the blurred copy, which has the size of the image.
        if (i >= 2 && (p.cols != planes[i - 1].cols / 2 || p.rows != planes[i - 1].rows / 2 ||
                       (i == 2 && (p.cols != image.cols / 2 || p.rows != image.rows / 2))))
            return false;
        if (p.cols <= 0 || p.rows <= 0 || p.offset != at)
            return false;
        at = pageAligned(at + p.bytes());
    }
    const Plane& last = planes.back();
    // The last plane is not padded, so the file ends exactly with its pixels; a file cut short or
    // grown is refused.
    return last.offset + last.bytes() == fileBytes;
}

// Logs only when a file really went, so an entry another process removed first causes no message.
// Layers already mapped from the file keep their pixels, as the system frees it only after the
// last mapping goes.
void removeEntry(const QString& path, const char* why) {
    if (QFile::remove(path))
        qInfo("pyramid cache: removed %s (%s)", qPrintable(path), why);
}

} // namespace

std::optional<FileIdentity> identify(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    QFile f(info.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Size and time are taken from the open file, so they describe the same file the head is read
    // from even if the path is replaced meanwhile.
    struct stat st {};
    if (fstat(f.handle(), &st) != 0)
        return std::nullopt;
    FileIdentity id;
    id.path = info.absoluteFilePath();
    id.size = static_cast<qint64>(st.st_size);
    id.modifiedNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    // Only the first 64 KiB are hashed, which keeps this quick for huge images; for changes
    // further in, the identity rests on size and modification time.
    id.headHash = sha256(f.read(kHeadBytes));
    return id;
}

PyramidCache::PyramidCache(QString folder, qint64 limitBytes)
    : m_folder(std::move(folder)), m_limit(limitBytes) {
    // A failure is not reported here. begin then finds no free space for the folder and declines
    // to keep anything.
    if (QDir().mkpath(m_folder))
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString PyramidCache::default_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/plyscope/pyramids");
}

// The name depends on the path alone, not on the content, so an image that changed finds its old
// entry, and a new entry replaces it. Forty hex digits are the first 20 bytes of the hash.
QString PyramidCache::entry_path(const QString& path) const {
    return m_folder + QLatin1Char('/') +
           QString::fromLatin1(sha256(path.toUtf8()).toHex().left(40)) + kSuffix;
}

std::optional<CachedLayer> PyramidCache::find(const FileIdentity& file) const {
    const QString name = entry_path(file.path);
    const QByteArray native = QFile::encodeName(name);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    // One page is enough for most headers and for the length field; a file shorter than that can't
    // be an entry, since planes start at 4096 or later.
    QByteArray header(kPage, '\0');
    const bool read =
        fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::pread(fd, header.data(), kPage, 0) == kPage;
    quint32 headerBytes = 0;
    // The header length lies at byte 12, after the 8 of the magic and the 4 of the version.
    if (read)
        std::memcpy(&headerBytes, header.constData() + 12, sizeof headerBytes);
    // A long path can push the header past one page; it is then read again whole. The length is
    // not yet verified here, so it is bounded before it sizes a buffer.
    if (read && headerBytes > kPage && headerBytes <= kMaxHeader && headerBytes <= st.st_size) {
        header.resize(headerBytes);
        if (::pread(fd, header.data(), headerBytes, 0) != qint64(headerBytes))
            headerBytes = 0;
    }
    const std::optional<Entry> entry =
        read && headerBytes >= 68 ? parseHeader(header) : std::nullopt;
    if (!entry || !planesFit(entry->planes, headerBytes, st.st_size)) {
        ::close(fd);
        removeEntry(name, "damaged");
        return std::nullopt;
    }
    if (!(entry->file == file)) {
        ::close(fd);
        removeEntry(name, "its image file changed");
        return std::nullopt;
    }
    const auto& planes = entry->planes;
    // Compares 16 rows of each plane, not all pixels, so that opening an entry of many gigabytes
    // stays quick.
    if (sampleHash(fd, planes) != entry->sample) {
        ::close(fd);
        removeEntry(name, "damaged");
        return std::nullopt;
    }
    const size_t bytes = static_cast<size_t>(st.st_size);
    // A private mapping may be writable though the file is open read-only: changed pixels go to
    // copies of their pages and never reach the entry.
    void* map = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    ::close(fd); // the mapping keeps the file
    if (map == MAP_FAILED)
        return std::nullopt;
    // Unmaps the whole file when the last owner goes, so the planes must share this one pointer.
    const std::shared_ptr<void> mapping(map, [bytes](void* p) { munmap(p, bytes); });
    auto* base = static_cast<uchar*>(map);
    std::vector<cv::Mat> mats;
    for (const Plane& p : planes)
        mats.push_back(mapped_image(mapping, base + p.offset, p.rows, p.cols, CV_8UC3));
    CachedLayer layer{mats[0], mats[1]};
    set_levels(layer.image, Levels(mats.begin() + 2, mats.end()));
    // Its time of last use, for the eviction.
    utimensat(AT_FDCWD, native.constData(), nullptr, 0);
    return layer;
}

// What an entry holds until commit. The file has no name, so when this is destroyed early, closing
// the descriptor is enough for the system to discard the file.
struct EntryInMaking::Making {
    FileIdentity file;
    QString name; // the entry's path
    int fd = -1;  // the unnamed file
    std::atomic_bool failed{false};
    std::vector<Plane> planes;
    ~Making() {
        if (fd >= 0)
            ::close(fd);
    }
    // Reports errno, so it must follow the failing call directly. It also marks the entry as
    // failed, after which write_rows and commit refuse; it returns false so that callers can
    // return its result.
    bool warn(const char* what) {
        qWarning("pyramid cache: %s not kept, %s: %s", qPrintable(file.path), what,
                 std::strerror(errno));
        failed = true;
        return false;
    }
};

// These are defined here because destroying the unique_ptr needs the complete Making. A moved-from
// entry holds none and must not be written to or committed.
EntryInMaking::EntryInMaking() : m(std::make_unique<Making>()) {}
EntryInMaking::EntryInMaking(EntryInMaking&&) noexcept = default;
EntryInMaking& EntryInMaking::operator=(EntryInMaking&&) noexcept = default;
EntryInMaking::~EntryInMaking() = default;

namespace {

// All of `bytes` at `offset`, or false.
bool writeAt(int fd, const uchar* data, qint64 bytes, qint64 offset) {
    while (bytes > 0) {
        // pwrite may write less than asked, so the loop goes on from where it stopped. An
        // interrupted call is repeated; a write of nothing counts as failure, or the loop might
        // never end.
        const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(bytes), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        bytes -= n;
        offset += n;
    }
    return true;
}

} // namespace

// Bands may come in any order, as each write carries its own offset. Every row of every plane has
// to be written before commit, which doesn't check for gaps: a row left out reads as zeros.
bool EntryInMaking::write_rows(int plane, int y, const cv::Mat& rows) {
    Making& k = *m;
    if (k.failed || k.fd < 0)
        return false;
    if (plane < 0 || size_t(plane) >= k.planes.size() || rows.type() != CV_8UC3 ||
        rows.cols != k.planes[size_t(plane)].cols || y < 0 ||
        y + rows.rows > k.planes[size_t(plane)].rows) {
        // No system call failed here, so errno is set by hand for warn to report.
        errno = EINVAL;
        return k.warn("rows of another shape");
    }
    const Plane& p = k.planes[size_t(plane)];
    const qint64 rowBytes = qint64{p.cols} * 3;
    // With 1000 columns and a plane at 4096, row 10 goes to 4096 + 10 * 3000 = 34096.
    const qint64 at = p.offset + qint64{y} * rowBytes;
    bool ok = true;
    if (rows.isContinuous())
        ok = writeAt(k.fd, rows.data, rowBytes * rows.rows, at);
    else
        for (int r = 0; ok && r < rows.rows; ++r)
            ok = writeAt(k.fd, rows.ptr(r), rowBytes, at + r * rowBytes);
    return ok || k.warn("its pixels could not be written");
}

std::optional<CachedLayer> EntryInMaking::commit() {
    Making& k = *m;
    if (k.failed || k.fd < 0)
        return std::nullopt;
    const auto warned = [&](const char* what) {
        k.warn(what);
        return std::nullopt;
    };
    // Each sampled row read back as it was written.
    const QByteArray sample = sampleHash(k.fd, k.planes);
    const QByteArray header = makeHeader(k.file, k.planes, sample);
    if (!writeAt(k.fd, reinterpret_cast<const uchar*>(header.constData()), header.size(), 0))
        return warned("its header could not be written");
    // The entry is whole: it gets a name of its own, then the entry's.
    static std::atomic_int serial{0};
    const QByteArray named = QFile::encodeName(k.name);
    // linkat refuses a name that exists, so the file is linked under a temporary one and renamed,
    // which replaces an older entry in one step. The process id and the serial keep simultaneous
    // commits apart.
    const QByteArray temporary =
        named + ".making." + QByteArray::number(::getpid()) + "." + QByteArray::number(serial++);
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(k.fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) !=
        0)
        return warned("it could not be named");
    if (::rename(temporary.constData(), named.constData()) != 0) {
        k.warn("it could not be named");
        ::unlink(temporary.constData());
        return std::nullopt;
    }
    ::close(k.fd);
    // Marks the entry as finished: a second commit or a late write_rows returns at once, and the
    // destructor doesn't close the descriptor again.
    k.fd = -1;
    // Mapped by its name, as a found entry is.
    const qint64 total = k.planes.back().offset + k.planes.back().bytes();
    const int fd = ::open(named.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    void* map = fd >= 0 ? mmap(nullptr, static_cast<size_t>(total), PROT_READ | PROT_WRITE,
                               MAP_PRIVATE, fd, 0)
                        : MAP_FAILED;
    if (fd >= 0)
        ::close(fd);
    // The entry already has its name by now, so it stays on disk for a later find although this
    // call returns none.
    if (map == MAP_FAILED)
        return warned("it could not be mapped");
    const auto bytes = static_cast<size_t>(total);
    const std::shared_ptr<void> mapping(map, [bytes](void* p) { munmap(p, bytes); });
    auto* base = static_cast<uchar*>(map);
    std::vector<cv::Mat> mats;
    for (const Plane& p : k.planes)
        mats.push_back(mapped_image(mapping, base + p.offset, p.rows, p.cols, CV_8UC3));
    CachedLayer layer{mats[0], mats[1]};
    set_levels(layer.image, Levels(mats.begin() + 2, mats.end()));
    return layer;
}

std::optional<EntryInMaking> PyramidCache::begin(const FileIdentity& file, cv::Size size) const {
    const std::vector<cv::Size> levelSizes = level_sizes(size);
    if (levelSizes.empty())
        return std::nullopt;
    EntryInMaking entry;
    EntryInMaking::Making& k = *entry.m;
    k.file = file;
    k.name = entry_path(file.path);
    k.planes = {{size.width, size.height, 0}, {size.width, size.height, 0}};
    for (const cv::Size level : levelSizes)
        k.planes.push_back({level.width, level.height, 0});
    // Called for its effect on the offsets only; the total below depends on them.
    makeHeader(file, k.planes, QByteArray(kHashBytes, '\0')); // places the planes
    const qint64 total = k.planes.back().offset + k.planes.back().bytes();
    // Tested before make_room, so that an image which could never fit doesn't empty the cache
    // first.
    if (total > m_limit) {
        qInfo("pyramid cache: %s not kept, its %.1f GB are beyond the cache's limit of %.1f GB",
              qPrintable(file.path), total / 1e9, m_limit / 1e9);
        return std::nullopt;
    }
    struct statvfs disk {};
    const QByteArray folder = QFile::encodeName(m_folder);
    // When the disk can't be asked, it counts as full and nothing is kept. Space that evicting
    // older entries would free is not counted either, since make_room runs later.
    const unsigned long long free =
        statvfs(folder.constData(), &disk) == 0
            ? static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize
            : 0;
    if (free < static_cast<unsigned long long>(total) + kDiskReserve) {
        qWarning("pyramid cache: %s not kept, the disk of %s has %.1f GB free, too little for "
                 "%.1f GB",
                 qPrintable(file.path), folder.constData(), free / 1e9, total / 1e9);
        return std::nullopt;
    }
    make_room(total, k.name);
    // Its blocks are not reserved ahead (that would make every write first
    // convert them): the system reserves them as the rows are written, and a
    // full disk fails that write.
    k.fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // Gives the file its final size at once, so rows can be written at any offset and planesFit
    // will find the exact length.
    if (k.fd < 0 || ::ftruncate(k.fd, static_cast<off_t>(total)) != 0) {
        k.warn("no file can be made for it");
        return std::nullopt;
    }
    return entry;
}

bool PyramidCache::store(const FileIdentity& file, const cv::Mat& image,
                         const cv::Mat& blurred) const {
    const std::shared_ptr<const Levels> levels = registered_levels(image);
    // The levels have to be as many as level_sizes gives, because begin lays out its planes from
    // that list and the loop below numbers them by position.
    if (!levels || levels->empty() || image.type() != CV_8UC3 || blurred.type() != CV_8UC3 ||
        blurred.size() != image.size() || level_sizes(image.size()).size() != levels->size())
        return false;
    std::optional<EntryInMaking> entry = begin(file, image.size());
    if (!entry)
        return false;
    // The order is the one find relies on: image, blurred copy, then levels from largest to
    // smallest.
    std::vector<cv::Mat> planes{image, blurred};
    planes.insert(planes.end(), levels->begin(), levels->end());
    for (size_t p = 0; p < planes.size(); ++p) {
        const cv::Mat& plane = planes[p];
        // Band by band, each band going back to its cache file once written.
        const int band = std::max(1, (32 << 20) / std::max(1, plane.cols * 3));
        // A band is about 32 MiB: at 10000 columns, 33554432 / 30000 = 1118 rows. It is at least
        // one row, without which a very wide plane would never advance.
        for (int y = 0; y < plane.rows; y += band) {
            const int end = std::min(plane.rows, y + band);
            page_in_rows(plane, y, end, false);
            // The result is kept until the band is paged out, so that happens after a failed write
            // too.
            const bool written = entry->write_rows(int(p), y, plane.rowRange(y, end));
            page_out_rows(plane, y, end);
            if (!written)
                return false;
        }
    }
    // The layer keeps the memory it has; the entry is for the next time.
    return entry->commit().has_value();
}

// `keep` is the entry about to be replaced: it is neither counted nor removed. It is compared as
// text with absolute paths, so the cache folder has to be given as one.
void PyramidCache::make_room(qint64 incoming, const QString& keep) const {
    QFileInfoList entries =
        QDir(m_folder).entryInfoList({QLatin1Char('*') + kSuffix}, QDir::Files | QDir::NoSymLinks);
    qint64 held = 0;
    for (const QFileInfo& e : entries)
        if (e.absoluteFilePath() != keep)
            held += e.size();
    // Oldest first; find renews the time of an entry it returns, so this is the order of last use.
    std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() < b.lastModified();
    });
    for (const QFileInfo& e : entries) {
        // With a limit of 10 GB, 9 held and 3 incoming, removing an oldest entry of 4 leaves 5 + 3
        // = 8 and the loop stops. begin has already refused anything above the limit by itself.
        if (held + incoming <= m_limit)
            break;
        if (e.absoluteFilePath() == keep)
            continue;
        held -= e.size();
        removeEntry(e.absoluteFilePath(), "least recently used");
    }
}

} // namespace plyscope::layers
