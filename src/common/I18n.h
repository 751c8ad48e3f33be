#pragma once
// The text table and the current language. Every language-dependent text is
// looked up by key; the language is one value for the whole application and
// starts as traditional Chinese ("zh"). GUI thread only.
#include <QString>
#include <QStringList>
#include <vector>

namespace i18n {

struct TextRow {
    const char* key;
    const char* zh;
    const char* en;
    const char* cn;
};

// All rows in table order; the three languages share the same keys.
const std::vector<TextRow>& text_rows();

// The language codes in the order of the language choice: "zh", "en", "cn".
const QStringList& languages();

// The text of `key` in the current language. A key that is not in the table
// answers "[key]" so that a missing entry is visible on screen, not blank.
QString t(const QString& key);

// The text of `key` in the given language (same fallback as t()).
QString text(const QString& language, const QString& key);

// Makes `code` the current language; an unknown code is ignored and false returned.
bool set_language(const QString& code);

QString current_language();

} // namespace i18n
