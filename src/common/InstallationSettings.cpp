/*
 * Finds the settings file, reads it into memory with usable defaults, and creates the sealed-text
 * secrets when there are none. Loading picks one path and keeps it, and later error texts and
 * writes use that same path. Timeouts and cache limits that make no sense are replaced by defaults
 * while loading, but secrets are taken as found and checked only when asked for. A caller that may
 * need new secrets therefore generates them first and then asks for the checked ones.
 */
#include "InstallationSettings.h"

#include "I18n.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>

namespace {

constexpr int kPassphraseLength = 128;

// Accepts exactly 128 characters from 0x21 to 0x7E, which is printable ASCII without the space.
bool isValidPassphrase(const QString& p) {
    if (p.size() != kPassphraseLength)
        return false;
    for (QChar c : p)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return false;
    return true;
}

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

QString InstallationSettings::userSettingsPath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/plyscope/plyscope.ini");
}

// The first match wins: explicit path, environment variable, file beside the executable, user
// folder. The first two are returned even if no such file exists, so load() then gives defaults
// instead of trying the next place.
QString InstallationSettings::locate(const QString& explicitPath) {
    if (!explicitPath.isEmpty())
        return explicitPath;
    const QString fromEnv = qEnvironmentVariable("PLYSCOPE_SETTINGS");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // applicationDirPath() needs an application object, so this place is skipped before one
    // exists.
    if (QCoreApplication::instance()) {
        const QString beside =
            QCoreApplication::applicationDirPath() + QStringLiteral("/plyscope.ini");
        if (QFileInfo::exists(beside))
            return beside;
    }
    return userSettingsPath();
}

InstallationSettings InstallationSettings::load(const QString& explicitPath) {
    InstallationSettings s;
    s.m_path = locate(explicitPath);
    constexpr double kPyramidLimitGb = 20;
    s.m_layerCache.pyramid_limit_bytes = static_cast<qint64>(kPyramidLimitGb * 1e9);
    if (!QFileInfo::exists(s.m_path))
        return s;
    QSettings ini(s.m_path, QSettings::IniFormat);
    s.m_secrets.passphrase = ini.value("sealed_text/passphrase").toString();
    // A missing or non-numeric split becomes 0, which sealedText() refuses as out of range.
    s.m_secrets.iv_split = ini.value("sealed_text/iv_split", 0).toInt();
    s.m_secrets.salt_split = ini.value("sealed_text/salt_split", 0).toInt();
    s.m_service.url = ini.value("prediction_service/url").toString();
    s.m_service.path = ini.value("prediction_service/path").toString();
    s.m_service.type = ini.value("prediction_service/type").toString();
    s.m_service.ca_file = ini.value("prediction_service/ca_file").toString();
    // Each conversion overwrites this flag, so it must be tested before the next one.
    bool ok = false;
    const int timeout = ini.value("prediction_service/timeout_s", 30).toInt(&ok);
    s.m_service.timeout_s = ok && timeout > 0 ? timeout : 30;
    const int runTimeout = ini.value("prediction_service/run_timeout_s", 3600).toInt(&ok);
    s.m_service.run_timeout_s = ok && runTimeout > 0 ? runTimeout : 3600;
    const double limitGb = ini.value("layer_cache/pyramid_limit_gb", kPyramidLimitGb).toDouble(&ok);
    // The upper bound keeps the cast within qint64, and 0 is a valid limit. A value of 1.5 gives
    // 1500000000 bytes.
    if (ok && limitGb >= 0 && limitGb < 1e6)
        s.m_layerCache.pyramid_limit_bytes = static_cast<qint64>(limitGb * 1e9);
    const qint64 budgetMb = ini.value("layer_cache/memory_budget_mb", 1024).toLongLong(&ok);
    if (ok && budgetMb >= 0 && budgetMb < (qint64{1} << 30))
        s.m_layerCache.memory_budget_bytes = budgetMb << 20;
    return s;
}

std::optional<SealedTextSecrets> InstallationSettings::sealedText(QString* error) const {
    auto fail = [&](const QString& why) -> std::optional<SealedTextSecrets> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (m_secrets.passphrase.isEmpty())
        return fail(i18n::t(QStringLiteral("SettingsNoPassPhrase")).arg(m_path));
    if (!isValidPassphrase(m_secrets.passphrase))
        return fail(i18n::t(QStringLiteral("SettingsBadPassPhrase")).arg(m_path));
    if (m_secrets.iv_split < 1 || m_secrets.iv_split > 15)
        return fail(i18n::t(QStringLiteral("SettingsIvSplit")).arg(m_path));
    if (m_secrets.salt_split < 1 || m_secrets.salt_split > 127)
        return fail(i18n::t(QStringLiteral("SettingsSaltSplit")).arg(m_path));
    return m_secrets;
}

// Only an empty passphrase leads to new secrets. A malformed one is kept, and sealedText() reports
// it.
bool InstallationSettings::ensureSealedTextSecrets(QString* error) {
    if (!m_secrets.passphrase.isEmpty())
        return true;

    QRandomGenerator* rng = QRandomGenerator::system();
    SealedTextSecrets fresh;
    fresh.passphrase.reserve(kPassphraseLength);
    // The upper bound of bounded() is exclusive, so these draws stay within what sealedText()
    // accepts: characters up to 0x7E, splits up to 15 and 127.
    for (int i = 0; i < kPassphraseLength; ++i)
        fresh.passphrase += QChar(static_cast<char16_t>(rng->bounded(0x21, 0x7F)));
    fresh.iv_split = static_cast<int>(rng->bounded(1, 16));
    fresh.salt_split = static_cast<int>(rng->bounded(1, 128));

    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = i18n::t(QStringLiteral("SettingsNoFolder")).arg(m_path);
        return false;
    }
    // Create the file owner-only before any secret goes into it.
    if (!info.exists()) {
        QFile f(m_path);
        if (!f.open(QIODevice::WriteOnly)) {
            if (error)
                *error = i18n::t(QStringLiteral("SettingsNoFile")).arg(m_path, f.errorString());
            return false;
        }
        f.close();
    }
    // Also narrows a file that already existed with wider permissions.
    QFile::setPermissions(m_path, kOwnerOnly);
    {
        QSettings ini(m_path, QSettings::IniFormat);
        ini.setValue("sealed_text/passphrase", fresh.passphrase);
        ini.setValue("sealed_text/iv_split", fresh.iv_split);
        ini.setValue("sealed_text/salt_split", fresh.salt_split);
        ini.sync();
        // sync() forces the write now, so a failure shows here and not unnoticed in the
        // destructor.
        if (ini.status() != QSettings::NoError) {
            if (error)
                *error = i18n::t(QStringLiteral("SettingsNotWritten")).arg(m_path);
            return false;
        }
    }
    QFile::setPermissions(m_path, kOwnerOnly);
    // Set only after the write succeeded, so a failed call leaves the secrets in memory empty.
    m_secrets = fresh;
    return true;
}
