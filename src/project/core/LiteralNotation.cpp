/*
 * Turns the text of the literal notation into Literal trees and writes trees back in one canonical
 * form. The text is first checked as UTF-8; a recursive-descent reader then walks it with a single
 * cursor, and each parsing step leaves the cursor just past what it took. A list at the top can be
 * streamed to a callback element by element, while other text puts the cursor back at the start,
 * so the same reader can then parse it whole. The writer visits each value and appends to one
 * output string, recursing through lists, tuples and maps. Text or values that break the notation
 * end in a FormatError, and whatever was handed over or appended before it stays so.
 */
#include "LiteralNotation.h"

#include "common/RealFormat.h"

#include <QChar>
#include <charconv>
#include <cmath>
#include <limits>

namespace plyscope::project {

namespace {

// ---------------------------------------------------------------- UTF-8 ---

// Decodes the code point at `pos` of valid UTF-8 and advances `pos`.
char32_t nextCodePoint(std::string_view s, size_t& pos) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could compare as negative and
    // be taken for ASCII.
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(pos);
    if (c < 0x80) {
        ++pos;
        return c;
    }
    // n counts the continuation bytes, and the mask keeps the lead byte's payload. For E2 82 AC, n
    // is 2, 0xE2 & 0x0F gives 2, and two shifts by six make 0x20AC. No bounds are checked, so the
    // text must have passed invalidUtf8At.
    const int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    char32_t cp = c & (0x3F >> n);
    for (int i = 1; i <= n; ++i)
        cp = (cp << 6) | (b(pos + i) & 0x3F);
    pos += n + 1;
    return cp;
}

// Offset of the first byte that breaks UTF-8 (overlong forms, surrogates and
// code points beyond U+10FFFF included), or npos.
size_t invalidUtf8At(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int n;
        char32_t min;
        // C0 and C1 could only begin overlong forms, 80 to BF are continuation bytes, and F5
        // upwards would pass U+10FFFF, so none of them may lead.
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            min = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            min = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            min = 0x10000;
        } else {
            return i;
        }
        // The sequence takes bytes i to i + n. One cut off by the end of the text is reported at
        // its lead byte: in "abc" followed by E2 82, i is 3, n is 2 and the size is 5, so the
        // result is 3.
        if (i + n >= s.size())
            return i;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return i;
        // Decoding must wait until the lead and continuation bytes are checked. The minimum then
        // catches overlong forms: E0 80 80 decodes to 0, below 0x800. The copy p keeps i on the
        // lead byte for the error.
        size_t p = i;
        const char32_t cp = nextCodePoint(s, p);
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i = p;
    }
    return std::string_view::npos;
}

// Checks nothing itself: codePoint refuses surrogates and values beyond U+10FFFF before calling,
// and an octal escape reaches at most 0x1FF. For example, 0xE9 becomes C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// --------------------------------------------------------------- reader ---

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
// Includes the digits, so a caller that tells numbers from names must test isDigit first.
bool isNameChar(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Holds a view, not a copy: the text must outlive the reader. After a successful readAll the
// cursor stands at the end, so a reader serves for one value.
class Reader {
public:
    explicit Reader(std::string_view text) : s(text) {}

    Literal readAll() {
        // Checking once up front lets string() copy bytes above 0x7F as they come and still
        // produce valid UTF-8.
        if (const size_t bad = invalidUtf8At(s); bad != std::string_view::npos)
            fail("the text is not valid UTF-8", bad);
        Literal v = value(0);
        skipSpace();
        if (pos != s.size())
            fail("unexpected text after the value");
        return v;
    }

    // A list read element by element (see read_literal_sequence). False,
    // having read nothing, when the text is not a list.
    bool readList(const std::function<void(Literal&&)>& element) {
        if (const size_t bad = invalidUtf8At(s); bad != std::string_view::npos)
            fail("the text is not valid UTF-8", bad);
        skipSpace();
        if (peek() != '[' || atEnd()) {
            // Undoes the skipped white space, so that readAll can follow on the same reader.
            pos = 0;
            return false;
        }
        ++pos;
        // Depth 0 stands for the list itself, so its elements get depth 1 just as under readAll,
        // and both ways refuse the same nesting.
        forEachItem(']', 0, element);
        skipSpace();
        // Text after the closing bracket is noticed only here, when all elements have already been
        // handed over.
        if (pos != s.size())
            fail("unexpected text after the value");
        return true;
    }

private:
    std::string_view s;
    size_t pos = 0;

    [[noreturn]] void fail(const std::string& what, size_t at) const {
        throw FormatError("literal notation: " + what + " at offset " + std::to_string(at));
    }
    [[noreturn]] void fail(const std::string& what) const { fail(what, pos); }

    bool atEnd() const { return pos >= s.size(); }
    // A NUL byte in the text looks the same as the end here; atEnd() tells them apart.
    char peek() const { return atEnd() ? '\0' : s[pos]; }
    void skipSpace() {
        while (!atEnd() && isSpace(s[pos]))
            ++pos;
    }
    void expect(char c) {
        skipSpace();
        if (peek() != c || atEnd())
            fail(std::string("expected '") + c + "'");
        ++pos;
    }

    Literal value(int depth) {
        // depth counts the brackets around this value, so 0 to 255 pass: 256 nested empty lists
        // can be read, and a value inside the innermost one is refused.
        if (depth >= kMaxLiteralDepth)
            fail("values nested too deeply");
        skipSpace();
        if (atEnd())
            fail("a value is missing");
        const char c = s[pos];
        switch (c) {
        case '[': {
            ++pos;
            return LiteralList{items(']', depth)};
        }
        case '(':
            ++pos;
            return parenthesised(depth);
        case '{':
            ++pos;
            return mapBody(depth);
        case '\'':
        // The quote is left unread, because string() needs it to know which character closes the
        // string.
        case '"':
            return string();
        case '-':
        case '+': {
            // The sign travels as a flag because std::from_chars takes no leading '+' and white
            // space may follow the sign, as in "- 5". A second sign is refused.
            ++pos;
            skipSpace();
            if (atEnd() || !(isDigit(s[pos]) || s[pos] == '.'))
                fail("a sign must stand before a number");
            return number(c == '-');
        }
        default:
            // Must come before the name test, which accepts digits too.
            if (isDigit(c) || c == '.')
                return number(false);
            if (isNameChar(c))
                return name();
            fail(std::string("unexpected character '") + c + "'");
        }
    }

    // Items up to `close`, separated by commas, a trailing comma allowed,
    // each handed over as soon as it is read.
    template <class Take> void forEachItem(char close, int depth, const Take& take) {
        skipSpace();
        // The condition is tested again after a comma, which lets [1, 2,] end. [,] and [1,,2] fail
        // in value(), as does text that stops after a comma.
        while (peek() != close || atEnd()) {
            take(value(depth + 1));
            skipSpace();
            if (peek() == ',' && !atEnd()) {
                ++pos;
                skipSpace();
                continue;
            }
            // An item without a comma after it must be the last, so [1 2] is refused here.
            if (peek() != close || atEnd())
                fail(std::string("expected ',' or '") + close + "'");
        }
        ++pos;
    }

    std::vector<Literal> items(char close, int depth) {
        std::vector<Literal> out;
        forEachItem(close, depth, [&](Literal&& item) { out.push_back(std::move(item)); });
        return out;
    }

    // After "(": the empty tuple, a tuple (there is a comma), or the value
    // itself in parentheses.
    Literal parenthesised(int depth) {
        skipSpace();
        if (peek() == ')' && !atEnd()) {
            ++pos;
            return LiteralTuple{};
        }
        // Parentheses that only group still count as a level, so a long run of "(" meets the depth
        // limit too.
        Literal first = value(depth + 1);
        skipSpace();
        if (peek() == ')' && !atEnd()) {
            ++pos;
            return first;
        }
        if (peek() != ',' || atEnd())
            fail("expected ',' or ')'");
        ++pos;
        // The first item was read before the comma showed this to be a tuple, so it is put in
        // front afterwards. For (1,) the rest is empty and the tuple has one item.
        std::vector<Literal> rest = items(')', depth);
        rest.insert(rest.begin(), std::move(first));
        return LiteralTuple{std::move(rest)};
    }

    Literal mapBody(int depth) {
        LiteralMap m;
        // Room for a record's usual fields: growing one entry at a time
        // moves them again and again.
        m.entries.reserve(16);
        skipSpace();
        while (peek() != '}' || atEnd()) {
            skipSpace();
            if (peek() != '\'' && peek() != '"')
                fail("map keys must be strings");
            // string() yields a Literal holding a std::string, so the pointer is not null. It
            // points into a temporary, and the key is copied out before that temporary dies.
            std::string key = *string().string();
            expect(':');
            // A repeated key goes through set() as well: {'a': 1, 'b': 2, 'a': 3} gives 'a': 3,
            // then 'b': 2.
            m.set(std::move(key), value(depth + 1));
            skipSpace();
            if (peek() == ',' && !atEnd()) {
                ++pos;
                skipSpace();
                continue;
            }
            if (peek() != '}' || atEnd())
                fail("expected ',' or '}'");
        }
        ++pos;
        return m;
    }

    Literal name() {
        const size_t start = pos;
        // Takes the longest run of name characters, so None1 is refused as one unknown word, not
        // read as None with text after it.
        while (!atEnd() && isNameChar(s[pos]))
            ++pos;
        const std::string_view word = s.substr(start, pos - start);
        if (word == "None")
            return LiteralNone{};
        if (word == "True")
            return true;
        if (word == "False")
            return false;
        fail("unknown name '" + std::string(word) + "'", start);
    }

    // Starts at a digit or a point, with the sign already taken. It settles the extent and kind of
    // the number itself: a point or an exponent makes it a real, so 1e3 is not an integer.
    Literal number(bool negative) {
        const size_t start = pos;
        size_t intDigits = 0, fracDigits = 0;
        while (!atEnd() && isDigit(s[pos]))
            ++pos, ++intDigits;
        bool isReal = false;
        if (peek() == '.' && !atEnd()) {
            isReal = true;
            ++pos;
            while (!atEnd() && isDigit(s[pos]))
                ++pos, ++fracDigits;
        }
        // Digits on either side of the point are enough: "5." and ".5" pass, a lone "." does not.
        if (intDigits + fracDigits == 0)
            fail("a number needs digits", start);
        const size_t mantissaEnd = pos;
        long long exponent = 0;
        if (peek() == 'e' || peek() == 'E') {
            isReal = true;
            ++pos;
            bool negExp = false;
            if (peek() == '+' || peek() == '-')
                negExp = s[pos++] == '-';
            if (atEnd() || !isDigit(s[pos]))
                fail("an exponent needs digits");
            while (!atEnd() && isDigit(s[pos])) {
                // Further digits are read but no longer added, so the exponent stays below
                // 10,000,000,000 and cannot overflow however long it is written.
                if (exponent < 1'000'000'000)
                    exponent = exponent * 10 + (s[pos] - '0');
                ++pos;
            }
            if (negExp)
                exponent = -exponent;
        }
        // Refuses 12ab, 0x10 and 1.2.3 as a whole instead of stopping at the first part that looks
        // like a number.
        if (!atEnd() && (isNameChar(s[pos]) || s[pos] == '.'))
            fail("malformed number", start);
        const std::string_view token = s.substr(start, pos - start);
        return isReal ? real(token, negative, start, mantissaEnd, exponent)
                      : integer(token, negative, start);
    }

    Literal integer(std::string_view digits, bool negative, size_t start) {
        // Digits that are all zeros, such as 0 or 000, read as zero, and a minus sign before them
        // is lost.
        const size_t firstNonZero = digits.find_first_not_of('0');
        if (firstNonZero == std::string_view::npos)
            return std::int64_t{0};
        if (firstNonZero != 0)
            fail("an integer must not have leading zeros", start);
        // The sign must be in the text before conversion: -9223372036854775808 fits in 64 bits,
        // while the same digits without it do not. The text is then also ready to be kept as a
        // BigInteger.
        std::string text = negative ? "-" : "";
        text += digits;
        std::int64_t v = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        if (r.ec == std::errc::result_out_of_range)
            return BigInteger{std::move(text)};
        return v;
    }

    Literal real(std::string_view token, bool negative, size_t start, size_t mantissaEnd,
                 long long exponent) {
        double v = 0;
        const auto r = std::from_chars(token.data(), token.data() + token.size(), v);
        if (r.ec == std::errc::result_out_of_range) {
            // Decimal exponent of the first significant digit decides
            // between underflow (nearest double is zero) and overflow.
            const std::string_view mantissa = s.substr(start, mantissaEnd - start);
            // lead is the power of ten of the first nonzero digit. For 1e999 it is 0, and 0 + 999
            // is positive: too large. For 0.01e-400, intLen is 1 and first is 3, so lead is -2 and
            // the sum -402 gives zero. The written exponent alone would not do, since a long
            // mantissa can outweigh it.
            const size_t point = mantissa.find('.');
            const size_t intLen = point == std::string_view::npos ? mantissa.size() : point;
            const size_t first = mantissa.find_first_of("123456789");
            const long long lead = first < intLen ? static_cast<long long>(intLen - first) - 1
                                                  : -static_cast<long long>(first - intLen);
            if (lead + exponent > 0)
                fail("the real is too large to be represented", start);
            v = 0.0;
        } else if (r.ec != std::errc() || r.ptr != token.data() + token.size()) {
            fail("malformed real", start);
        }
        // Negating last keeps the sign of zero: -0.0 and an underflowing -1e-999 both give
        // negative zero.
        return negative ? -v : v;
    }

    Literal string() {
        const size_t start = pos;
        const char quote = s[pos++];
        std::string out;
        for (;;) {
            if (atEnd())
                fail("the string is not closed", start);
            const char c = s[pos];
            // Comparing single bytes is enough, since no byte of a multi-byte UTF-8 character
            // equals an ASCII quote or backslash. The other kind of quote is ordinary text.
            if (c == quote) {
                ++pos;
                return out;
            }
            if (c == '\n' || c == '\r')
                fail("a line break inside a string must be escaped");
            if (c != '\\') {
                out += c;
                ++pos;
                continue;
            }
            ++pos;
            // escape() reads its first character without a check and relies on this one.
            if (atEnd())
                fail("the string is not closed", start);
            escape(out);
        }
    }

    // After a backslash.
    void escape(std::string& out) {
        // Offset of the backslash, so that errors point at the start of the escape.
        const size_t at = pos - 1;
        const char e = s[pos++];
        switch (e) {
        case '\\':
        case '\'':
        case '"':
            out += e;
            return;
        case 'n':
            out += '\n';
            return;
        case 'r':
            out += '\r';
            return;
        case 't':
            out += '\t';
            return;
        case 'a':
            out += '\a';
            return;
        case 'b':
            out += '\b';
            return;
        case 'f':
            out += '\f';
            return;
        case 'v':
            out += '\v';
            return;
        case '\n':
            return;
        case '\r':
            // CR LF counts as one line break; an LF left behind would be refused by string() as an
            // unescaped break.
            if (peek() == '\n' && !atEnd())
                ++pos;
            return;
        case 'x':
            // The digits name a code point, not a raw byte: \xe9 adds the two bytes of U+00E9.
            return codePoint(out, 2, at);
        case 'u':
            return codePoint(out, 4, at);
        case 'U':
            return codePoint(out, 8, at);
        default:
            break;
        }
        if (e >= '0' && e <= '7') {
            char32_t cp = static_cast<char32_t>(e - '0');
            // Takes at most three octal digits in all: \101 is 65, the letter A, and in \1012 the
            // 2 is plain text.
            for (int i = 0; i < 2 && !atEnd() && s[pos] >= '0' && s[pos] <= '7'; ++i)
                cp = cp * 8 + static_cast<char32_t>(s[pos++] - '0');
            appendUtf8(out, cp);
            return;
        }
        fail("unknown escape in a string", at);
    }

    void codePoint(std::string& out, int digits, size_t at) {
        // Eight hex digits fill exactly 32 bits, so no value wraps round before the range check.
        char32_t cp = 0;
        for (int i = 0; i < digits; ++i) {
            const int h = atEnd() ? -1 : hexValue(s[pos]);
            if (h < 0)
                fail("an escape needs " + std::to_string(digits) + " hex digits", at);
            cp = cp * 16 + static_cast<char32_t>(h);
            ++pos;
        }
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            fail("the escape names no character", at);
        appendUtf8(out, cp);
    }
};

// --------------------------------------------------------------- writer ---

bool isPrintable(char32_t cp) {
    // The plain space belongs to Separator_Space, refused below, so it has to be let through
    // first.
    if (cp == U' ')
        return true;
    if (cp < 0x20 || cp == 0x7F)
        return false;
    // Which code points count as unassigned depends on the Unicode tables of Qt. The written form
    // may differ with them, but either form reads back as the same text.
    switch (QChar::category(cp)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Separator_Space:
        return false;
    default:
        return true;
    }
}

void writeString(std::string& out, const std::string& text) {
    // Strings may come from code and not from the reader, and nextCodePoint below would run past
    // the end of a truncated sequence.
    if (invalidUtf8At(text) != std::string_view::npos)
        throw FormatError("literal notation: a string to write is not valid UTF-8");
    const bool hasSingle = text.find('\'') != std::string::npos;
    const bool hasDouble = text.find('"') != std::string::npos;
    // Only the quote in use needs escaping: it's is written "it's", while a text with both kinds
    // goes in single quotes with its single quotes escaped.
    const char quote = hasSingle && !hasDouble ? '"' : '\'';
    static const char hex[] = "0123456789abcdef";
    out += quote;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        const char32_t cp = nextCodePoint(text, pos);
        if (cp == U'\\' || cp == static_cast<char32_t>(quote)) {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == U'\t') {
            out += "\\t";
        } else if (cp == U'\n') {
            out += "\\n";
        } else if (cp == U'\r') {
            out += "\\r";
        } else if (!isPrintable(cp)) {
            const int digits = cp < 0x100 ? 2 : cp < 0x10000 ? 4 : 8;
            out += '\\';
            out += digits == 2 ? 'x' : digits == 4 ? 'u' : 'U';
            for (int i = digits - 1; i >= 0; --i)
                out += hex[(cp >> (4 * i)) & 0xF];
        } else {
            out.append(text, start, pos - start);
        }
    }
    out += quote;
}

// Declared ahead because writeItems and write call each other.
void write(std::string& out, const Literal& v);

void writeItems(std::string& out, const std::vector<Literal>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (i)
            out += ", ";
        write(out, items[i]);
    }
}

void write(std::string& out, const Literal& v) {
    // One overload for each kind of value: bool has its own, so True is not written as the integer
    // 1.
    struct Visitor {
        std::string& out;
        void operator()(const LiteralNone&) { out += "None"; }
        void operator()(bool b) { out += b ? "True" : "False"; }
        void operator()(std::int64_t i) { out += std::to_string(i); }
        void operator()(const BigInteger& b) { out += b.digits; }
        void operator()(double d) {
            // The reader knows no word for infinity or NaN, so text written for one could not be
            // read back.
            if (!std::isfinite(d))
                throw FormatError("literal notation: a non-finite real has no written form");
            out += format_real(d);
        }
        void operator()(const std::string& s) { writeString(out, s); }
        void operator()(const LiteralList& l) {
            out += '[';
            writeItems(out, l.items);
            out += ']';
        }
        void operator()(const LiteralTuple& t) {
            out += '(';
            writeItems(out, t.items);
            // Without the comma, (1) would read back as the bare value 1.
            if (t.items.size() == 1)
                out += ',';
            out += ')';
        }
        void operator()(const LiteralMap& m) {
            out += '{';
            for (size_t i = 0; i < m.entries.size(); ++i) {
                if (i)
                    out += ", ";
                writeString(out, m.entries[i].key);
                out += ": ";
                write(out, m.entries[i].value);
            }
            out += '}';
        }
    };
    std::visit(Visitor{out}, v.value);
}

} // namespace

Literal read_literal(std::string_view utf8) {
    return Reader(utf8).readAll();
}

void read_literal_sequence(std::string_view utf8, const std::function<void(Literal&&)>& element) {
    Reader reader(utf8);
    if (reader.readList(element))
        return;
    // readList has handed over nothing and rewound, so this starts from the beginning. The value
    // is complete before its first element goes out, so a fault in a tuple means that none is
    // delivered.
    Literal whole = reader.readAll();
    const std::vector<Literal>* items = whole.sequence();
    if (!items)
        throw FormatError("literal notation: the text is not a list");
    // sequence() gives only const access, so each item is copied into a temporary that the
    // callback may move from. A list in parentheses comes this way too.
    for (const Literal& item : *items)
        element(Literal(item));
}

void check_literal(std::string_view utf8) {
    Reader reader(utf8);
    if (!reader.readList([](Literal&&) {}))
        reader.readAll();
}

std::string rewrite_literal(std::string_view utf8) {
    Reader reader(utf8);
    std::string out;
    bool first = true;
    if (reader.readList([&](Literal&& element) {
            // The opening bracket is written with the first element, so out stays empty when the
            // text is no list. "[ 1,2, ]" grows as "[1", then ", 2", then "]".
            out += first ? "[" : ", ";
            first = false;
            append_literal(out, element);
        })) {
        // first is still true only when no element came, and then both brackets are due.
        out += first ? "[]" : "]";
        return out;
    }
    return write_literal(reader.readAll());
}

std::string write_literal(const Literal& value) {
    std::string out;
    write(out, value);
    return out;
}

// When this throws, out keeps the part already appended, so the caller must drop or cut it back.
void append_literal(std::string& out, const Literal& value) {
    write(out, value);
}

} // namespace plyscope::project
