#include "JsonWriter.h"

#include "common/RealFormat.h"

#include <stdexcept>
#include <string>

namespace plyscope::ai {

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
    m_empty.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    m_out += '}';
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
    m_out.reserve(m_out.size() + n + 2);
    m_out += '"';
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = static_cast<char16_t>(static_cast<std::make_unsigned_t<Char>>(p[i]));
        switch (c) {
        case '"':
            m_out += "\\\"";
            continue;
        case '\\':
            m_out += "\\\\";
            continue;
        case '\n':
            m_out += "\\n";
            continue;
        case '\r':
            m_out += "\\r";
            continue;
        case '\t':
            m_out += "\\t";
            continue;
        case '\b':
            m_out += "\\b";
            continue;
        case '\f':
            m_out += "\\f";
            continue;
        default:
            break;
        }
        if (c >= 0x20 && c < 0x7F) {
            m_out += static_cast<char>(c);
        } else {
            // Non-BMP characters arrive as two surrogates, each escaped alone.
            const char esc[6] = {
                '\\',        'u', hex[(c >> 12) & 0xF], hex[(c >> 8) & 0xF], hex[(c >> 4) & 0xF],
                hex[c & 0xF]};
            m_out.append(esc, 6);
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
    m_empty.clear();
    m_afterKey = false;
    return std::exchange(m_out, {});
}

} // namespace plyscope::ai
