#pragma once
// A small JSON text writer for the prediction service's wire format and our
// command-line output: ", " between members and elements, ": " between key and
// value, every character outside printable ASCII written as a \uXXXX escape
// (UTF-16 code units, lower-case hex), reals in their shortest round-trip
// form, integers as integers. Qt's JSON writer cannot produce this form.
//
// Not thread-safe per object; distinct writers may be used on any thread.
#include <QByteArray>
#include <QLatin1StringView>
#include <QStringView>
#include <vector>

namespace plyscope::ai {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The key of the next member; a value or a begin… call must follow.
    JsonWriter& key(QStringView name);

    JsonWriter& value(QStringView text);
    JsonWriter& value(QLatin1StringView text);
    JsonWriter& value(const char* text) { return value(QLatin1StringView(text)); }
    // Throws std::domain_error for NaN and infinities, which JSON cannot hold.
    JsonWriter& value(double number);
    JsonWriter& value(long long number);
    JsonWriter& value(int number) { return value(static_cast<long long>(number)); }
    JsonWriter& value(bool flag);

    // The text written so far; the writer is left empty.
    QByteArray take();

private:
    void separate();
    template <class Char> void writeString(const Char* p, qsizetype n);

    QByteArray m_out;
    std::vector<bool> m_empty; // per open container: nothing written into it yet
    bool m_afterKey = false;
};

} // namespace plyscope::ai
