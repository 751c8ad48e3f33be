#pragma once
// Shared by the project-file tests.
#include "common/InstallationSettings.h"

#include <QFile>
#include <QString>

// Sealed-text secrets for tests only: a made-up pass phrase, never one that
// any installation uses (fixtures/settings/test.ini holds the same).
inline SealedTextSecrets testSecrets(char first = 'A', int ivSplit = 5, int saltSplit = 77) {
    SealedTextSecrets s;
    for (int i = 0; i < 128; ++i)
        s.passphrase += QChar(0x21 + (first - 0x21 + i * 7) % 94);
    s.iv_split = ivSplit;
    s.salt_split = saltSplit;
    return s;
}

inline QString fixture(const QString& relative) {
    return QStringLiteral(PLYSCOPE_FIXTURES_DIR "/") + relative;
}

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
