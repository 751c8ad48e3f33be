#include "SafeFiles.h"

#include "FormatError.h"

#include <QSaveFile>

namespace plyscope::project {

bool write_file_atomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                           QString* error) {
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, why);
        return false;
    };
    QSaveFile file(path);
    // Never fall back to writing the target in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (!write(file)) {
        const QString why = file.error() != QFileDevice::NoError ? file.errorString()
                                                                 : QStringLiteral("writing failed");
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool write_file_atomically(const QString& path, const QByteArray& data, QString* error) {
    return write_file_atomically(
        path, [&](QIODevice& f) { return f.write(data) == data.size(); }, error);
}

QString checked_file_name(const QString& raw) {
    const qsizetype cut = std::max(raw.lastIndexOf(u'/'), raw.lastIndexOf(u'\\'));
    const QString name = raw.mid(cut + 1);
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(QChar(0)))
        throw FormatError("refused the unsafe file name \"" + raw.left(200).toStdString() + "\"");
    return name;
}

SplitName split_extension(const QString& fileName) {
    qsizetype firstNonDot = 0;
    while (firstNonDot < fileName.size() && fileName[firstNonDot] == u'.')
        ++firstNonDot;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < firstNonDot)
        return {fileName, {}};
    return {fileName.left(dot), fileName.mid(dot)};
}

QString layer_name_of(const QString& fileName) {
    const QString base = split_extension(checked_file_name(fileName)).base;
    return checked_file_name(base);
}

} // namespace plyscope::project
