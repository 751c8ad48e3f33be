#pragma once
// Crafted inputs written byte by byte from the file layouts: images whose
// headers declare what their data does not hold, PKG files and legacy pack
// files whose lengths and offsets lie.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtEndian>
#include <utility>

namespace crafted {

inline QByteArray bigEndian32(quint32 v) {
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}
inline QByteArray bigEndian64(quint64 v) {
    QByteArray b(8, '\0');
    qToBigEndian(v, b.data());
    return b;
}
inline QByteArray littleEndian64(quint64 v) {
    QByteArray b(8, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// The zlib stream of `data` (qCompress puts a 4-byte length before it).
inline QByteArray zlibStream(const QByteArray& data) {
    return qCompress(data, 9).mid(4);
}

// CRC-32 as PNG chunks carry it.
inline quint32 crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= static_cast<quint8>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const char* type, const QByteArray& body) {
    const QByteArray typed = QByteArray(type, 4) + body;
    return bigEndian32(static_cast<quint32>(body.size())) + typed + bigEndian32(crc32(typed));
}

// A black 1-bit greyscale PNG of width x height. With `allRows` its image
// data holds every row (tens of kilobytes even for 20000 x 20000); without,
// one row only, so that only its header tells the size.
inline QByteArray png1bit(int width, int height, bool allRows = true) {
    const QByteArray row = QByteArray(1 + (width + 7) / 8, '\0');
    QByteArray rows;
    if (allRows) {
        rows.reserve(row.size() * height);
        for (int y = 0; y < height; ++y)
            rows += row;
    } else {
        rows = row;
    }
    QByteArray ihdr =
        bigEndian32(static_cast<quint32>(width)) + bigEndian32(static_cast<quint32>(height));
    ihdr +=
        QByteArray("\x01\x00\x00\x00\x00", 5); // depth 1, grey, deflate, no filter, no interlace
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) +
           pngChunk("IDAT", zlibStream(rows)) + pngChunk("IEND", {});
}

// A PKG file of (layer name, image bytes) records, each stored with the
// given format and calibration unit.
inline QByteArray pkgFile(const QList<std::pair<QString, QByteArray>>& layers,
                          const QString& format = QStringLiteral(".png"),
                          const QString& unit = {}) {
    QByteArray out = bigEndian32(0x504B4746) + QByteArray("\x00\x01", 2);
    out += char(layers.size() >> 8);
    out += char(layers.size() & 0xFF);
    for (const auto& [name, image] : layers) {
        const QString file = name + format;
        out += bigEndian32(static_cast<quint32>(file.size() * 2));
        for (QChar c : file)
            out += QByteArray(1, char(c.unicode() >> 8)) + char(c.unicode() & 0xFF);
        const QByteArray meta = QJsonDocument(QJsonObject{{"file_format", format},
                                                          {"filename", name},
                                                          {"pixel_size", 0.5},
                                                          {"pixel_unit", unit}})
                                    .toJson();
        out += bigEndian64(0) + bigEndian64(static_cast<quint64>(meta.size())) + meta;
        out += bigEndian64(static_cast<quint64>(image.size())) + image;
    }
    return out;
}

// One legacy pack record: three unused numbers, the comment naming
// `fileName`, one skipped byte and the image.
inline QByteArray legacyRecord(const QString& fileName, const QByteArray& image) {
    const QByteArray comment =
        zlibStream(QStringLiteral("{'filename': '%1'}").arg(fileName).toUtf8()).mid(2).toBase64();
    return littleEndian64(0) + littleEndian64(0) + littleEndian64(0) +
           littleEndian64(static_cast<quint64>(comment.size())) + comment + '\0' + image;
}

// A legacy pack file: the records laid out in order after an index of
// `spans` (start, end) given as offsets into the records, so that index
// entries may repeat or overlap records.
inline QByteArray legacyPack(const QByteArray& records,
                             const QList<std::pair<qint64, qint64>>& spans) {
    QByteArray out;
    out += char(spans.size() & 0xFF);
    out += char(spans.size() >> 8);
    const qint64 base = 2 + 16 * spans.size();
    for (const auto& [start, end] : spans)
        out += littleEndian64(static_cast<quint64>(base + start)) +
               littleEndian64(static_cast<quint64>(base + end));
    return out + records;
}

} // namespace crafted
