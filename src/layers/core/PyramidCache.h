#pragma once
// The pyramid cache: the decoded pixels of a layer image file, its blurred
// copy and its reduced levels, kept on disk so that reopening the file shows
// it in full detail at once, with nothing decoded or blurred again.
//
// One entry file per image file, in the cache folder (by default
// <cache>/plyscope/pyramids), named by a hash of the file's absolute path.
// An entry remembers the identity of the file it was made from (absolute
// path, size, modification time, a hash of its first 64 KiB) and is used
// only while the file still has that identity: the entry of a changed file
// is removed when it is looked up. Only layers large enough to have reduced
// levels (wants_levels) are kept; smaller ones decode in a moment.
//
// Entry format, version 1. Numbers are little-endian; offsets count from the
// start of the entry.
//    0  8 bytes  magic "PLYPYR\r\n"
//    8  u32      version, 1
//   12  u32      header bytes H: everything before the first pixel
//   16  i64      the image file's size in bytes
//   24  i64      its modification time, nanoseconds since 1970
//   32  32 bytes SHA-256 of its first 64 KiB
//   64  u32      plane count P (2 + levels): the image, the blurred copy,
//                then the levels from 1/2 down, each 8-bit BGR
//   68  P times  i32 columns, i32 rows, i64 offset: rows of columns x 3
//                bytes, no padding, from a page-aligned offset
//   ..  u32      bytes of the absolute path, then the path in UTF-8
//   ..  32 bytes SHA-256 of sampled pixels: 16 rows spread evenly over
//                every plane, in plane order
//   ..  32 bytes SHA-256 of every header byte before it
// The entry ends with the last pixel of the last plane. An entry is made in
// a file without a name, which gets its name only once it is whole; one that
// does not read back as this format says (magic, version, header hash,
// sizes, pixel sample) is damaged: it is removed, never shown, and the layer
// is decoded and stored anew. Entries are a cache and are not synced to the
// disk (that would hold the load up by the disk's speed): pixels that a
// system crash kept from the disk read back as zeros, which the pixel sample
// finds when it meets them.
//
// A new layer is made in its entry (begin): the decoder and the blur hand
// their rows to it as they make them, so storing the layer costs no second
// pass and no copy of the whole; commit() then names it.
//
// A found entry is mapped copy-on-write: the layer's image, blurred copy and
// levels are views of the mapping, held as file-backed layer memory
// (LayerMemory.h), that never change the entry file; the mapping lives while
// any of them does. The entry's modification time is its time of last use,
// set at every use. A store that would take the folder beyond its limit
// first removes the entries used least recently.
//
// Failures never throw: a lookup that fails finds nothing; a store that
// fails (no space on the disk, a folder that cannot be written) answers
// false after one warning line in the log that says why, and the work goes
// on without the cache.
//
// Threads: find and store may run on several threads at once, for different
// files; a PyramidCache is not changed after it is made.
#include <QByteArray>
#include <QString>
#include <memory>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <vector>

namespace plyscope::layers {

// What identifies the contents of an image file without reading all of it.
struct FileIdentity {
    QString path; // absolute
    qint64 size = 0;
    qint64 modifiedNs = 0;
    QByteArray headHash; // SHA-256 of the first 64 KiB
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at `path` now; none when it cannot be read.
std::optional<FileIdentity> identify(const QString& path);

// A layer as the cache holds it. The image's levels are registered with it
// (registered_levels).
struct CachedLayer {
    cv::Mat image;   // 8-bit BGR
    cv::Mat blurred; // its blurred copy, as prepare_layer makes it
};

class PyramidCache;

// An entry being made, in a file that has no name yet: its planes are
// written row by row as they are made (written, not mapped: the system then
// takes the rows as they are, instead of first clearing every page of a new
// mapping), then commit() names it and maps it as find() does. Dropped
// without commit(), it leaves nothing behind.
class EntryInMaking {
public:
    EntryInMaking(EntryInMaking&&) noexcept;
    EntryInMaking& operator=(EntryInMaking&&) noexcept;
    ~EntryInMaking();

    // Rows [y, y + rows.rows) of plane `plane`: 0 the image, 1 its blurred
    // copy, 2 on its levels from 1/2 down (level_sizes), all 8-bit BGR.
    // Answers false, after a warning in the log, when they cannot be written
    // (a full disk): the entry is given up, and commit() then makes nothing.
    // Threads may write different planes at once.
    bool write_rows(int plane, int y, const cv::Mat& rows);

    // Once every row of every plane is written: writes the header, names the
    // entry and answers it mapped copy-on-write, as find() would (the levels
    // registered with the image). Nothing, after a warning in the log, when
    // it cannot be named (the cache then keeps nothing) or mapped.
    std::optional<CachedLayer> commit();

private:
    friend class PyramidCache;
    EntryInMaking();
    struct Making;
    std::unique_ptr<Making> m;
};

class PyramidCache {
public:
    // A cache in `folder` (made owner-only when missing) that keeps at most
    // `limitBytes` of entries.
    PyramidCache(QString folder, qint64 limitBytes);

    // <cache>/plyscope/pyramids
    static QString default_folder();

    const QString& folder() const { return m_folder; }
    qint64 limit() const { return m_limit; }

    // The entry for the file of identity `file`, mapped; none when there is
    // none, or it was made from another content of the file, or it is
    // damaged (both removed).
    std::optional<CachedLayer> find(const FileIdentity& file) const;

    // Stores `image` (whose levels are registered) and `blurred` as the
    // layer of the file of identity `file` (taken before it was read).
    // Answers false when nothing was stored: a layer without levels, one
    // beyond the limit, no room on the disk or a failed write (logged).
    bool store(const FileIdentity& file, const cv::Mat& image, const cv::Mat& blurred) const;

    // A new entry for the file of identity `file` (taken before it is read)
    // whose image is `size`, to be filled and committed; none for a layer
    // without levels, one beyond the limit, or no room on the disk (logged).
    // Makes room for it first (least recently used entries go).
    std::optional<EntryInMaking> begin(const FileIdentity& file, cv::Size size) const;

    // The path of the entry for the image file at absolute `path`.
    QString entry_path(const QString& path) const;

private:
    // Removes entries, least recently used first, until `incoming` more
    // bytes fit within the limit; `keep` (the entry being replaced) counts
    // as gone.
    void make_room(qint64 incoming, const QString& keep) const;

    QString m_folder;
    qint64 m_limit = 0;
};

} // namespace plyscope::layers
