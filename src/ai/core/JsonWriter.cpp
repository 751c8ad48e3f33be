/*
 * Builds JSON text piece by piece in one byte buffer. Each key, value or opening bracket first
 * calls separate(), which decides from the stack of open containers and the after-key mark whether
 * a comma is due. Strings of both widths go through writeString, which escapes them to plain
 * ASCII. The caller must balance the begin and end calls and finish with take().
 */
#include "JsonWriter.h"

#include "common/RealFormat.h"

#include <stdexcept>
#include <string>

namespace plyscope::ai {

// For {"a": 1, "b": 2}, the key a finds the object empty and writes no comma, the value 1 only
// clears the after-key mark, and the key b writes the comma. At the top level no container is
// open, so nothing is written.
void JsonWriter::separate() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_empty.empty()) {
        if (!m_empty.back())
            m_out += ", ";
        m_empty.back() = false;
    }
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    m_out += '{';
    // Pushed after separate(), which has to mark the enclosing container, not this new one, as no
    // longer empty.
    m_empty.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    m_out += '}';
    // Needs a matching begin call, since popping an empty stack is undefined.
    m_empty.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    m_out += '[';
    m_empty.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    m_out += ']';
    m_empty.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(QStringView name) {
    separate();
    writeString(name.utf16(), name.size());
    m_out += ": ";
    m_afterKey = true;
    return *this;
}

template <class Char> void JsonWriter::writeString(const Char* p, qsizetype n) {
    static const char hex[] = "0123456789abcdef";
    const auto code = [&](qsizetype i) {
        // Going through the unsigned type stops sign extension: the Latin-1 byte 0xE9 held in a
        // signed char would otherwise become 0xFFE9 instead of 0x00E9.
        return static_cast<char16_t>(static_cast<std::make_unsigned_t<Char>>(p[i]));
    };
    const auto plain = [](char16_t c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; };
    // Room for the text, its two quotes and some escapes; text with many escapes simply makes the
    // buffer grow further.
    m_out.reserve(m_out.size() + n + n / 8 + 2);
    m_out += '"';
    for (qsizetype i = 0; i < n;) {
        // Runs of plain characters (all of a base64 image) are copied at once.
        const qsizetype start = i;
        while (i < n && plain(code(i)))
            ++i;
        if (i > start) {
            if constexpr (sizeof(Char) == 1) {
                m_out.append(reinterpret_cast<const char*>(p + start), i - start);
            } else {
                // UTF-16 input is narrowed unit by unit, which loses nothing because plain()
                // admits only values below 0x7F.
                const qsizetype at = m_out.size();
                m_out.resize(at + (i - start));
                char* out = m_out.data() + at;
                for (qsizetype k = start; k < i; ++k)
                    *out++ = static_cast<char>(code(k));
            }
            continue;
        }
        const char16_t c = code(i++);
        switch (c) {
        case '"':
            m_out += "\\\"";
            break;
        case '\\':
            m_out += "\\\\";
            break;
        case '\n':
            m_out += "\\n";
            break;
        case '\r':
            m_out += "\\r";
            break;
        case '\t':
            m_out += "\\t";
            break;
        case '\b':
            m_out += "\\b";
            break;
        case '\f':
            m_out += "\\f";
            break;
        default: {
            // Non-BMP characters arrive as two surrogates, each escaped alone.
            const char esc[6] = {
                '\\',        'u', hex[(c >> 12) & 0xF], hex[(c >> 8) & 0xF], hex[(c >> 4) & 0xF],
                hex[c & 0xF]};
            m_out.append(esc, 6);
        }
        }
    }
    m_out += '"';
}

JsonWriter& JsonWriter::value(QStringView text) {
    separate();
    writeString(text.utf16(), text.size());
    return *this;
}

JsonWriter& JsonWriter::value(QLatin1StringView text) {
    separate();
    writeString(text.data(), text.size());
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    // Formatted before separate(), so that a number that is refused leaves the text and the comma
    // state untouched.
    const std::string text = plyscope::format_real(number);
    if (text.empty())
        throw std::domain_error("JSON cannot hold a number that is not finite");
    separate();
    m_out += text;
    return *this;
}

JsonWriter& JsonWriter::value(long long number) {
    separate();
    m_out += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    m_out += flag ? "true" : "false";
    return *this;
}

QByteArray JsonWriter::take() {
    // Resetting the state along with the text lets the same writer start a new document without a
    // stray comma.
    m_empty.clear();
    m_afterKey = false;
    return std::exchange(m_out, {});
}

} // namespace plyscope::ai
