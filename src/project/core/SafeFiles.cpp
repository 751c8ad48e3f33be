/*
 * Replaces a project file in one step and reduces outside names to plain file names. The
 * byte-array writer goes through the callback writer, which hands its callback a device over an
 * AtomicFile and commits only after the callback answers true. Layer names are checked, split from
 * their extension and checked again.
 */
#include "SafeFiles.h"

#include "FormatError.h"

#include "common/AtomicFile.h"
#include "common/VisibleText.h"

#include <QIODevice>

namespace plyscope::project {

namespace {

// Writes to an AtomicFile as a device, so that a failed write keeps the
// system's cause (a buffered QFile loses it on a partial write).
class AtomicFileDevice : public QIODevice {
public:
    explicit AtomicFileDevice(AtomicFile& file) : m_file(file) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Answers n or -1, never a partial count, so a caller can compare one write's result with the
    // size it asked for.
    qint64 writeData(const char* data, qint64 n) override { return m_file.write(data, n) ? n : -1; }

private:
    AtomicFile& m_file;
};

} // namespace

bool write_file_atomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                           QString* error) {
    AtomicFile target(path);
    bool ok = target.open();
    if (ok) {
        AtomicFileDevice device(target);
        // A cause recorded by a failed write is kept; the general text is set only when there is
        // none.
        ok = write(device)
                 ? target.commit()
                 : target.error().isEmpty() && target.fail(QStringLiteral("writing failed"));
    }
    if (!ok && error)
        *error = target.error();
    return ok;
}

bool write_file_atomically(const QString& path, const QByteArray& data, QString* error) {
    return write_file_atomically(
        path, [&](QIODevice& f) { return f.write(data) == data.size(); }, error);
}

QString checked_file_name(const QString& raw) {
    // Without a separator cut is -1 and the whole name is kept; "a/b\c" gives "c", while "dir/"
    // leaves an empty name, which is refused.
    const qsizetype cut = std::max(raw.lastIndexOf(u'/'), raw.lastIndexOf(u'\\'));
    const QString name = raw.mid(cut + 1);
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(QChar(0)))
        throw FormatError("refused the unsafe file name \"" + visible_text(raw).toStdString() +
                          "\"");
    return name;
}

SplitName split_extension(const QString& fileName) {
    qsizetype firstNonDot = 0;
    while (firstNonDot < fileName.size() && fileName[firstNonDot] == u'.')
        ++firstNonDot;
    // "..a.b" splits into "..a" and ".b"; without a dot the index is -1, so the name stays whole.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < firstNonDot)
        return {fileName, {}};
    return {fileName.left(dot), fileName.mid(dot)};
}

QStringList shared_layer_names(const QStringList& names) {
    QStringList shared;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (!shared.contains(names[i]) && names.indexOf(names[i], i + 1) > 0)
            shared << names[i];
    return shared;
}

QString layer_name_of(const QString& fileName) {
    const QString base = split_extension(checked_file_name(fileName)).base;
    return checked_file_name(base);
}

} // namespace plyscope::project
