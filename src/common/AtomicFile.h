#pragma once
// Writing a file so that it is either left as it was or replaced whole.
//
// The new content goes into an unnamed file in the target's folder (Linux's
// O_TMPFILE), which a crash or a kill leaves nowhere to be seen; commit()
// flushes it to disk and renames it over the target. Where the file system
// has no unnamed files, a hidden temporary name beside the target is used
// and removed on failure.
//
// Links are never followed: a target that is a symbolic link (or anything
// but a regular file) is refused, and the rename replaces a directory entry
// and never writes through one, even if a link appears meanwhile.
//
// Failures name the target and the cause as the system reports it ("No
// space left on device"). An AtomicFile is used by one thread at a time.
#include <QString>

namespace plyscope {

class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile(); // discards whatever was not committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the file to write. False with error() set when the target is a
    // link or not a regular file, or the folder cannot take a new file.
    bool open();
    // The descriptor to write to (readable and writable, seekable).
    int handle() const { return m_fd; }
    // Writes all `n` bytes at the current position; false with error() set.
    bool write(const char* data, qint64 n);
    // Makes the content durable and puts it in place of the target, with
    // the target's permissions (a new file gets 0666 less the umask).
    bool commit();

    // "cannot write PATH: CAUSE", after a failure.
    QString error() const { return m_error; }
    // Records a failure of a writer that used handle() itself.
    bool fail(const QString& cause);
    // Records errno's text as the failure's cause.
    bool failWithErrno();

private:
    void discard();

    QString m_path;
    QString m_tempName; // the hidden name, when the file system has no unnamed files
    int m_fd = -1;
    QString m_error;
};

} // namespace plyscope
