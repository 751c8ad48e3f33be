#pragma once
// Installation settings: one INI file, read with QSettings. Nothing secret
// and no service address is compiled into the program.
//
// The file is looked up in this order: an explicit path (the CLI's
// --settings), the environment variable PLYSCOPE_SETTINGS, plyscope.ini
// beside the executable, $XDG_CONFIG_HOME/plyscope/plyscope.ini (by default
// ~/.config/plyscope/plyscope.ini).
//
// The pass phrase is never logged or shown; error texts name the setting,
// never its value.
#include <QString>
#include <optional>

struct SealedTextSecrets {
    QString passphrase; // 128 printable ASCII characters, no spaces
    int iv_split = 0;   // 1..15
    int salt_split = 0; // 1..127
};

struct PredictionServiceSettings {
    QString url;     // base URL, e.g. https://127.0.0.1:2000/Model
    QString path;    // route, e.g. /v1/predict
    QString type;    // environment tag, e.g. UAT
    QString ca_file; // optional extra trusted certificate (PEM)
    int timeout_s = 30;
    // Bounds a whole detection or label-reading run, however many requests
    // it makes.
    int run_timeout_s = 3600;
};

struct LayerCacheSettings {
    // The most the pyramid cache of prepared layers keeps on disk; 0: no
    // cache. [layer_cache] pyramid_limit_gb, 20 GB when the file leaves it out.
    qint64 pyramid_limit_bytes = 0;
    // The most of the layers' file-backed memory kept resident, all layers
    // together; 0: no budget. [layer_cache] memory_budget_mb, 1024 MiB when
    // the file leaves it out (and in settings made empty).
    qint64 memory_budget_bytes = qint64{1024} << 20;
};

class InstallationSettings {
public:
    // Loads the settings file found by the lookup order. A file that does not
    // exist yet simply has no settings.
    static InstallationSettings load(const QString& explicitPath = {});

    // The file the lookup order chooses (it may not exist yet).
    static QString locate(const QString& explicitPath = {});
    // $XDG_CONFIG_HOME/plyscope/plyscope.ini, or ~/.config/plyscope/plyscope.ini.
    static QString userSettingsPath();

    const QString& path() const { return m_path; }

    // The sealed-text secrets, or nothing with `error` set when they are
    // missing or malformed.
    std::optional<SealedTextSecrets> sealedText(QString* error = nullptr) const;
    bool hasPassphrase() const { return !m_secrets.passphrase.isEmpty(); }

    const PredictionServiceSettings& predictionService() const { return m_service; }

    // Settings made empty (not loaded) have no pyramid cache.
    const LayerCacheSettings& layerCache() const { return m_layerCache; }

    // For the GUI's first start: when no pass phrase is configured at all, a
    // random pass phrase and split pair are made, written to the settings
    // file (mode 0600) and used from then on. A configured but malformed pass
    // phrase is left alone (overwriting it would lock the user out of files
    // sealed with it). Answers false with `error` set when writing fails.
    bool ensureSealedTextSecrets(QString* error = nullptr);

private:
    QString m_path;
    SealedTextSecrets m_secrets;
    PredictionServiceSettings m_service;
    LayerCacheSettings m_layerCache;
};
