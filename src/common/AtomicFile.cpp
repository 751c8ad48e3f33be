/*
 * Builds the new content behind a separate descriptor and gives it the target's name only at the
 * end. Calls run open(), then write() or writes through handle(), then commit(). Outside that span
 * m_fd is -1, and write() and commit() return false without setting an error. Other failures go
 * through fail(), which drops the unfinished file, so a new attempt starts again at open().
 */
#include "AtomicFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace plyscope {

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// A hidden name beside `path` that nothing else uses yet.
QString hiddenName(const QString& path) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    const QFileInfo info(path);
    return info.dir().filePath(
        QStringLiteral(".%1.%2~").arg(info.fileName()).arg(QString::number(random(), 36)));
}

} // namespace

AtomicFile::AtomicFile(const QString& path) : m_path(path) {}

AtomicFile::~AtomicFile() {
    discard();
}

bool AtomicFile::fail(const QString& cause) {
    m_error = QStringLiteral("cannot write %1: %2").arg(m_path, cause);
    discard();
    return false;
}

// errno is turned into text before fail() runs, because the close and unlink in discard() may
// change it.
bool AtomicFile::failWithErrno() {
    return fail(QString::fromLocal8Bit(std::strerror(errno)));
}

// Safe to repeat: both members are reset, so a second call closes and unlinks nothing.
void AtomicFile::discard() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_tempName.isEmpty())
        ::unlink(native(m_tempName).constData());
    m_tempName.clear();
}

bool AtomicFile::open() {
    discard();
    struct stat st {};
    // lstat looks at the link itself where stat would look at its destination. A missing target
    // passes, since commit() can create it.
    if (::lstat(native(m_path).constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode))
            return fail(QStringLiteral("it is a symbolic link, which is not written through"));
        if (!S_ISREG(st.st_mode))
            return fail(QStringLiteral("it is not a regular file"));
    }
    const QString folder = QFileInfo(m_path).absolutePath();
    // The target's own folder keeps both files on one file system, which linkat and rename need.
    m_fd = ::open(native(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (m_fd >= 0)
        return true;
    // These three codes can mean that unnamed files are not supported; any other is a real
    // failure.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return failWithErrno();
    // No unnamed files here: a hidden name, created only if nothing has it.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = hiddenName(m_path);
        m_fd = ::open(native(name).constData(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC,
                      0666);
        if (m_fd >= 0) {
            m_tempName = name;
            return true;
        }
        if (errno != EEXIST)
            return failWithErrno();
    }
    return failWithErrno();
}

bool AtomicFile::write(const char* data, qint64 n) {
    if (m_fd < 0)
        return false;
    while (n > 0) {
        // A write may be partial: if 4 of 10 bytes are taken, data moves on by 4 and the loop
        // retries the remaining 6.
        const ssize_t done = ::write(m_fd, data, static_cast<size_t>(n));
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return failWithErrno();
        }
        data += done;
        n -= done;
    }
    return true;
}

bool AtomicFile::commit() {
    if (m_fd < 0)
        return false;
    struct stat target {};
    // The mode is copied while the file is still unpublished, so the new content never appears
    // under the target's name with other permissions.
    if (::stat(native(m_path).constData(), &target) == 0 &&
        ::fchmod(m_fd, target.st_mode & 07777) != 0)
        return failWithErrno();
    // Flushed before any naming, so the target's name cannot come to point at content that is not
    // yet on disk.
    if (::fsync(m_fd) != 0)
        return failWithErrno();
    if (m_tempName.isEmpty()) {
        // An unnamed file gets a name: the target's own when there is none
        // yet, else a hidden one that the rename below moves over it.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, native(m_path).constData(),
                     AT_SYMLINK_FOLLOW) == 0) {
            discard();
            return true;
        }
        // linkat never replaces an existing entry, so EEXIST here means the target exists and the
        // rename is needed.
        if (errno != EEXIST)
            return failWithErrno();
        for (int attempt = 0; attempt < 16 && m_tempName.isEmpty(); ++attempt) {
            const QString name = hiddenName(m_path);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, native(name).constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                m_tempName = name;
            else if (errno != EEXIST)
                return failWithErrno();
        }
        if (m_tempName.isEmpty())
            return failWithErrno();
    }
    if (::rename(native(m_tempName).constData(), native(m_path).constData()) != 0)
        return failWithErrno();
    // The hidden name is gone after the rename; clearing it leaves discard() only the descriptor
    // to close.
    m_tempName.clear();
    discard();
    return true;
}

} // namespace plyscope
