#pragma once
// Shared by the fuzz targets: outside bytes as the readers take them.
#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <string_view>

inline QByteArray fuzzBytes(const std::uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline std::string_view fuzzText(const std::uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A property that must hold for every input; a violation is a finding.
inline void fuzzCheck(bool holds) {
    if (!holds)
        std::abort();
}
