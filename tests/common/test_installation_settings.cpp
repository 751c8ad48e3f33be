/*
 * Writes small ini files into temporary folders, loads them through InstallationSettings and
 * checks which path is chosen, which values are accepted and what is written back. The lookup test
 * steers the choice through environment variables held by EnvGuard objects, which restore the old
 * state at scope end. The other tests hand load a path inside their own folder, so none depends on
 * a file left by another.
 */
#include "common/I18n.h"
#include "common/InstallationSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets an environment variable for the scope of a test.
class EnvGuard {
public:
    // The old state is captured in the initialisers, before the body changes the variable. A null
    // value removes the variable; an empty but non-null one sets it to an empty string.
    EnvGuard(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvGuard() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* m_name;
    // Tells an unset variable from one set to empty, since qgetenv gives an empty array for both.
    bool m_had;
    QByteArray m_old;
};

// Returns void because ASSERT_TRUE leaves the function with a plain return; a failed open ends
// this helper, not the calling test. Opening truncates the old content, and the destructor of
// QFile flushes the new.
void writeIni(const QString& path, const QString& body) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(body.toUtf8());
}

} // namespace

TEST(InstallationSettings, LookupOrderIsExplicitThenEnvironmentThenUserFile) {
    QTemporaryDir dir;
    EnvGuard xdg("XDG_CONFIG_HOME", dir.path().toUtf8());
    {
        // The null value removes any setting inherited from the shell, which would otherwise win
        // over the user file.
        EnvGuard env("PLYSCOPE_SETTINGS", QByteArray());
        EXPECT_EQ(InstallationSettings::locate(), dir.path() + "/plyscope/plyscope.ini");
        EXPECT_EQ(InstallationSettings::locate("/x/given.ini"), "/x/given.ini");
    }
    // XDG_CONFIG_HOME is still set here, so this shows the variable winning over the user file.
    EnvGuard env("PLYSCOPE_SETTINGS", (dir.path() + "/env.ini").toUtf8());
    EXPECT_EQ(InstallationSettings::locate(), dir.path() + "/env.ini");
    EXPECT_EQ(InstallationSettings::locate("/x/given.ini"), "/x/given.ini");
}

TEST(InstallationSettings, ReadsTheServiceAndValidatesTheSecrets) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/plyscope.ini";
    const QString good(128, QLatin1Char('k'));
    writeIni(path, "[sealed_text]\npassphrase=" + good +
                       "\niv_split=3\nsalt_split=100\n"
                       "[prediction_service]\nurl=https://127.0.0.1:2000/Model\n"
                       "path=/v1/predict\ntype=UAT\ntimeout_s=12\n");
    const auto s = InstallationSettings::load(path);
    EXPECT_EQ(s.predictionService().url, "https://127.0.0.1:2000/Model");
    EXPECT_EQ(s.predictionService().path, "/v1/predict");
    EXPECT_EQ(s.predictionService().type, "UAT");
    EXPECT_EQ(s.predictionService().timeout_s, 12);
    const auto secrets = s.sealedText();
    ASSERT_TRUE(secrets);
    EXPECT_EQ(secrets->passphrase, good);
    EXPECT_EQ(secrets->iv_split, 3);
    EXPECT_EQ(secrets->salt_split, 100);

    struct Bad {
        QString passphrase;
        int iv, salt;
        const char* mentions;
    };
    // Each row spoils one value and keeps the others valid, so the error can only come from that
    // one. The splits 0 and 16 for iv and 128 for salt are refused, where 3 and 100 passed above.
    const Bad bad[] = {
        {QString(127, 'k'), 3, 100, "128 printable"},
        {QString(127, 'k') + " ", 3, 100, "128 printable"},
        {good, 0, 100, "iv_split"},
        {good, 16, 100, "iv_split"},
        {good, 3, 128, "salt_split"},
    };
    int n = 0;
    i18n::set_language("en"); // the texts below are the English ones
    for (const Bad& b : bad) {
        // One file per case: QSettings caches files by name, size and time.
        const QString badPath = dir.path() + QString("/bad%1.ini").arg(n++);
        writeIni(badPath, QString("[sealed_text]\npassphrase=%1\niv_split=%2\nsalt_split=%3\n")
                              .arg(b.passphrase)
                              .arg(b.iv)
                              .arg(b.salt));
        QString error;
        EXPECT_FALSE(InstallationSettings::load(badPath).sealedText(&error));
        EXPECT_TRUE(error.contains(b.mentions)) << error.toStdString();
        // Trimmed, so that the row ending in a space also catches a message showing just its 127
        // letters.
        EXPECT_FALSE(error.contains(b.passphrase.trimmed())) << "the pass phrase must not be shown";
    }
    i18n::set_language("zh");
}

TEST(InstallationSettings, FirstStartMakesPrivateRandomSecretsOnce) {
    QTemporaryDir dir;
    // The folder "sub" does not exist yet, so making the secrets must create it too.
    const QString path = dir.path() + "/sub/plyscope.ini";
    auto s = InstallationSettings::load(path);
    EXPECT_FALSE(s.sealedText());
    ASSERT_TRUE(s.ensureSealedTextSecrets());
    const auto made = s.sealedText();
    ASSERT_TRUE(made);
    // Owner bits are left out of the mask, so they may take any value.
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                        QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(path).permissions() & others, QFile::Permissions());

    // Read back from the file, and a second start keeps what the first made.
    auto again = InstallationSettings::load(path);
    ASSERT_TRUE(again.ensureSealedTextSecrets());
    ASSERT_TRUE(again.sealedText());
    EXPECT_EQ(again.sealedText()->passphrase, made->passphrase);
    EXPECT_EQ(again.sealedText()->iv_split, made->iv_split);

    // Another installation gets other secrets.
    auto other = InstallationSettings::load(dir.path() + "/other.ini");
    ASSERT_TRUE(other.ensureSealedTextSecrets());
    EXPECT_NE(other.sealedText()->passphrase, made->passphrase);
}

TEST(InstallationSettings, AMalformedPassphraseIsNeverOverwritten) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/plyscope.ini";
    writeIni(path, "[sealed_text]\npassphrase=short\niv_split=3\nsalt_split=5\n");
    auto s = InstallationSettings::load(path);
    // Success here means only that nothing had to be made: the malformed entry counts as present,
    // and sealedText still refuses it.
    EXPECT_TRUE(s.ensureSealedTextSecrets());
    EXPECT_FALSE(s.sealedText());
    // Read through QSettings directly, because sealedText yields nothing for a malformed entry.
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("sealed_text/passphrase").toString(),
              "short");
}

TEST(InstallationSettings, LayerMemoryBudgetIsReadInMegabytesAndBadValuesKeepTheDefault) {
    QTemporaryDir dir;
    const QString path = dir.filePath("plyscope.ini");
    constexpr qint64 kMiB = qint64{1} << 20;
    // Zero is a valid budget and stays 0, while -5 and "lots" fall back to 1024 MB; 256 becomes
    // 268435456 bytes.
    const struct {
        const char* body;
        qint64 bytes;
    } cases[] = {
        {"", 1024 * kMiB},
        {"[layer_cache]\nmemory_budget_mb=256\n", 256 * kMiB},
        {"[layer_cache]\nmemory_budget_mb=0\n", 0},
        {"[layer_cache]\nmemory_budget_mb=-5\n", 1024 * kMiB},
        {"[layer_cache]\nmemory_budget_mb=lots\n", 1024 * kMiB},
    };
    for (const auto& c : cases) {
        // The same path is rewritten for each case. The bodies all differ in length, so the
        // QSettings cache, which compares sizes, notices each change; a new case needs its own
        // length or its own file.
        writeIni(path, QString::fromLatin1(c.body));
        EXPECT_EQ(InstallationSettings::load(path).layerCache().memory_budget_bytes, c.bytes)
            << c.body;
    }
    EXPECT_EQ(InstallationSettings::load(dir.filePath("none.ini")).layerCache().memory_budget_bytes,
              1024 * kMiB);
}
