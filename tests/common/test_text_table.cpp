/*
 * Checks the table of interface texts and the lookup that reads it. One test walks the rows
 * themselves for gaps and duplicate keys; the others switch the current language and then look
 * keys up. That language is shared by the whole process, so the tests that change it hold a guard.
 */
#include "common/I18n.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct LanguageGuard {
    // Runs on every way out of a test, a failed ASSERT included, so the next test starts in "zh".
    ~LanguageGuard() { i18n::set_language(QStringLiteral("zh")); }
};

} // namespace

// The table's 168 keys with one of ours among them (the overlay's
// coinciding points), then the messages added since, all in three languages.
TEST(TextTable, HasTheSameKeysInEveryLanguage) {
    const auto& rows = i18n::text_rows();
    // An ASSERT, because rows[168] is read below and needs at least 169 rows.
    ASSERT_GE(rows.size(), 169u);
    QSet<QString> keys;
    for (const auto& row : rows) {
        keys.insert(QString::fromUtf8(row.key));
        EXPECT_STRNE(row.zh, "") << row.key;
        EXPECT_STRNE(row.en, "") << row.key;
        EXPECT_STRNE(row.cn, "") << row.key;
    }
    // The set drops repeated keys, so a duplicate makes it smaller than the table.
    EXPECT_EQ(keys.size(), static_cast<qsizetype>(rows.size())) << "keys must be unique";
    EXPECT_STREQ(rows.front().key, "default");
    EXPECT_STREQ(rows[168].key, "Auto_Ghost");
}

TEST(TextTable, LooksUpInTheCurrentLanguage) {
    LanguageGuard guard;
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"zh", "MessageBox3", "目前處於疊圖模式。"},
        {"cn", "MessageBox3", "当前处于叠图模式。"},
        {"en", "MessageBox3", "Currently in overlay mode."},
        {"en", "TotalArea", "Die Size"},
        {"en", "Superimpose", "Overlay"},
        {"en", "Overlay_Step",
         "Please select 4 points. \nOrder: Reference Point 1 -> Correction Point 1 -> "
         "Reference Point 2 -> Correction Point 2"},
        {"zh", "Wrong_msg", "名稱不可重複！"},
        {"cn", "AI_OcrNotEnough", "未取得两组大于 0 的数值，请手动输入。"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(i18n::set_language(QString::fromLatin1(c.language)));
        EXPECT_EQ(i18n::t(QString::fromLatin1(c.key)), QString::fromUtf8(c.text))
            << c.language << " " << c.key;
    }
}

TEST(TextTable, UnknownLanguageIsIgnoredAndUnknownKeyIsVisible) {
    LanguageGuard guard;
    ASSERT_TRUE(i18n::set_language(QStringLiteral("en")));
    // Starting from "en" rather than the guard's "zh" shows that a refused language leaves the
    // current one alone instead of resetting it.
    EXPECT_FALSE(i18n::set_language(QStringLiteral("fr")));
    EXPECT_EQ(i18n::current_language(), QStringLiteral("en"));
    EXPECT_EQ(i18n::t(QStringLiteral("NoSuchKey")), QStringLiteral("[NoSuchKey]"));
}
