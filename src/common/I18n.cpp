/*
 * Answers texts from one hash per language, built from text_rows() on first use. The current
 * language is kept as an index that selects the hash, so switching it rebuilds nothing. Texts
 * already handed out do not change; callers must look them up again.
 */
#include "I18n.h"

#include <QHash>

namespace i18n {
namespace {

struct Table {
    // language index -> key -> text
    QHash<QString, QString> byLanguage[3];
};

const Table& table() {
    static const Table tbl = [] {
        Table t;
        // The slots 0, 1, 2 must match the order of languages(), whose positions are used as
        // indexes here. A repeated key keeps its last row.
        for (const TextRow& row : text_rows()) {
            const QString key = QString::fromUtf8(row.key);
            t.byLanguage[0].insert(key, QString::fromUtf8(row.zh));
            t.byLanguage[1].insert(key, QString::fromUtf8(row.en));
            t.byLanguage[2].insert(key, QString::fromUtf8(row.cn));
        }
        return t;
    }();
    return tbl;
}

int g_language = 0;

QString lookup(int language, const QString& key) {
    const auto& map = table().byLanguage[language];
    auto it = map.constFind(key);
    return it == map.constEnd() ? QStringLiteral("[%1]").arg(key) : it.value();
}

} // namespace

const QStringList& languages() {
    static const QStringList codes = {QStringLiteral("zh"), QStringLiteral("en"),
                                      QStringLiteral("cn")};
    return codes;
}

QString t(const QString& key) {
    return lookup(g_language, key);
}

QString text(const QString& language, const QString& key) {
    const int index = languages().indexOf(language);
    // indexOf gives -1 for an unknown code, which must not reach the array in lookup().
    return index < 0 ? QStringLiteral("[%1]").arg(key) : lookup(index, key);
}

bool set_language(const QString& code) {
    // The match is exact: "en" gives 1, while "EN" gives -1 and leaves the language as it was.
    const int index = languages().indexOf(code);
    if (index < 0)
        return false;
    g_language = index;
    return true;
}

QString current_language() {
    return languages().at(g_language);
}

} // namespace i18n
