#pragma once
// Safe handling of the files and names of a project.
//
// Writing: files the user cares about (side files, PKG files, exports) are
// written as an AtomicFile: into an unnamed file in the target's folder, put
// in place of the target only when every byte is on disk, never through a
// symbolic link; a failed or killed write leaves the previous file intact
// and no partial file, and a failure says why.
//
// Names: layer names come from outside bytes (PKG meta, legacy pack
// comments) and become parts of side-file paths, so only a plain file name
// is accepted as a layer name.
//
// All functions are reentrant; any thread may call them.
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

namespace plyscope::project {

// Writes through `write` into a new file beside `path`, then puts it in
// place of `path`. Answers false, with `error` set ("cannot write PATH:
// CAUSE"), when `path` is a symbolic link or not a regular file, the file
// cannot be created, `write` answers false or any write or the rename
// fails; the previous file is then untouched.
bool write_file_atomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                           QString* error);
bool write_file_atomically(const QString& path, const QByteArray& data, QString* error);

// The last path component of `raw` ("/" and "\" both separate). Throws
// FormatError when it is empty, ".", "..", or holds a NUL.
QString checked_file_name(const QString& raw);

// A file name split before its extension, as ("Layer 3", ".png"); leading
// dots do not start an extension (".png" has none).
struct SplitName {
    QString base;
    QString extension; // with its dot, letter case kept; empty when none
};
SplitName split_extension(const QString& fileName);

// The layer name of a file name: checked_file_name, then without its
// extension. Throws FormatError when nothing usable remains.
QString layer_name_of(const QString& fileName);

// The layer names that occur more than once, in first-seen order: such
// layers would share one mask file.
QStringList shared_layer_names(const QStringList& names);

} // namespace plyscope::project
