/*
 * Walks the text by code point, so a surrogate pair is judged and counted as one character, and
 * writes each out as itself or as an escape until the limit is met.
 */
#include "VisibleText.h"

#include <QList>

namespace plyscope {

namespace {

bool acts(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString visible_text(QStringView raw, qsizetype max) {
    QString out;
    qsizetype shown = 0;
    for (char32_t c : raw.toUcs4()) {
        // Counts input characters, not output: an escape such as \x00 counts as one. With max 3,
        // "abc" stays whole and "abcd" gives "abc...".
        if (shown++ == max) {
            out += QStringLiteral("...");
            break;
        }
        // Doubling the backslash keeps a typed \n apart from an escaped line break.
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (!acts(c))
            out += QString::fromUcs4(&c, 1);
        else if (c < 0x100)
            out += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        else if (c < 0x10000)
            out += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
    }
    return out;
}

} // namespace plyscope
