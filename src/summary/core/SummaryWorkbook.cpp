/*
 * Writes the measurement report as an xlsx workbook and then puts it at the target path in one
 * step. The workbook is built in a temporary folder, read back and written atomically; callers get
 * an empty string, or a message for the user. Rows come either from the report or from a maker
 * thread, which passes them in batches through a bounded queue while the detail table is being
 * written. The writer keeps only its current row, so tables must be written from top to bottom;
 * the summary block, composed column by column, therefore queues its cells and writes them at the
 * end. When a summary is wanted, the first detail table must come first, for it also collects the
 * fed rows that the later tables read.
 */
#include "SummaryWorkbook.h"

#include "common/ImageInput.h"
#include "common/RealFormat.h"
#include "project/core/SafeFiles.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <exception>
#include <opencv2/imgcodecs.hpp>
#include <thread>
#include <xlsxwriter.h>

namespace plyscope::summary {

namespace {

// Error kinds carried by ExportError and shown to the user in front of the message, as "OSError:
// ...".
const char* kPictureKind = "ImageReadError";
const char* kWriterKind = "XlsxWriterError";
const char* kFileKind = "OSError";

std::string utf8(const QString& text) {
    // Most texts of a row are ASCII ("Rectangle", a group name): copied
    // straight, without the detour through a QByteArray.
    std::string out(static_cast<size_t>(text.size()), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // One character beyond ASCII, as in "mm²", drops the copy begun here and converts the
        // whole text.
        if (c >= 0x80)
            return text.toStdString();
        out[static_cast<size_t>(i)] = static_cast<char>(c);
    }
    return out;
}

// The number of a cell text, as QString::toDouble reads it. The plain
// decimal texts the rows are made of are read by from_chars, which gives
// the same correctly rounded value without the locale machinery.
std::optional<double> numberOf(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    char plain[32];
    const qsizetype n = text.size();
    bool simple = n < qsizetype(sizeof plain);
    for (qsizetype i = 0; simple && i < n; ++i) {
        const char16_t c = text[i].unicode();
        simple = (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'e' || c == u'E';
        plain[i] = static_cast<char>(c);
    }
    double v = 0;
    if (simple) {
        const auto [end, ec] = std::from_chars(plain, plain + n, v);
        if (ec == std::errc() && end == plain + n)
            return v;
    }
    return text.toDouble();
}

// Column letters as in formulas (1 -> "A", 27 -> "AA").
QString columnLetter(int col) {
    QString letters;
    // There is no digit for zero, hence the col - 1: 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1,
    // "A", together "AB".
    for (; col > 0; col = (col - 1) / 26)
        letters.prepend(QChar(u'A' + (col - 1) % 26));
    return letters;
}

// Reads up to 4 bytes, most significant first. The caller must have checked that they lie inside
// b.
quint32 bigEndian(const QByteArray& b, qsizetype at, int bytes) {
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | static_cast<quint8>(b.at(at + i));
    return v;
}

// The resolution the writer reads from an embedded picture (it shrinks
// pictures above 96 dpi and grows those below), so that the shown size can
// be kept in pixels. PNG pHYs in dots per metre, JPEG JFIF density.
std::pair<double, double> pictureDpi(const QByteArray& b) {
    double x = 0, y = 0;
    if (b.startsWith("\x89PNG\r\n\x1a\n")) {
        // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so the next
        // one starts 12 + length further on. The first follows the 8-byte signature.
        for (qsizetype at = 8; at + 12 <= b.size();) {
            const quint32 length = bigEndian(b, at, 4);
            const QByteArray type = b.mid(at + 4, 4);
            if (type == "pHYs" && length >= 9 && at + 17 <= b.size()) {
                // Unit 1 is the metre. With another unit the chunk gives only the pixel's
                // proportions, and the default of 96 stands.
                if (static_cast<quint8>(b.at(at + 16)) == 1) {
                    // An inch is 0.0254 m: 3780 dots per metre are 96.012 dpi.
                    x = bigEndian(b, at + 8, 4) * 0.0254;
                    y = bigEndian(b, at + 12, 4) * 0.0254;
                }
                break;
            }
            // The resolution chunk has to precede the image data, so there is no use in searching
            // further.
            if (type == "IEND" || type == "IDAT")
                break;
            at += 12 + static_cast<qsizetype>(length);
        }
    } else if (b.startsWith("\xff\xd8")) {
        // Segments begin after the 2-byte start marker. The length counts its own two bytes but
        // not the marker, hence the step of 2 + length.
        for (qsizetype at = 2; at + 4 <= b.size();) {
            const quint32 marker = bigEndian(b, at, 2);
            const quint32 length = bigEndian(b, at + 2, 2);
            if (marker == 0xFFE0 && at + 16 <= b.size() &&
                b.mid(at + 4, 5) == QByteArray("JFIF\0", 5)) {
                // Density units: 1 is per inch, 2 per centimetre (100 becomes 254 dpi); 0 states
                // only proportions and leaves the default.
                const int units = static_cast<quint8>(b.at(at + 11));
                const double dx = bigEndian(b, at + 12, 2), dy = bigEndian(b, at + 14, 2);
                if (units == 1) {
                    x = dx;
                    y = dy;
                } else if (units == 2) {
                    x = dx * 2.54;
                    y = dy * 2.54;
                }
                break;
            }
            // Stops where the compressed data starts, or where no marker is found in the expected
            // place.
            if (marker == 0xFFDA || (marker & 0xFF00) != 0xFF00)
                break;
            at += 2 + static_cast<qsizetype>(length);
        }
    }
    // Each axis falls back by itself, so a stored density of 0 cannot scale a picture to nothing.
    return {x > 0 ? x : 96.0, y > 0 ? y : 96.0};
}

QByteArray pngOf(const QImage& picture) {
    // QImage copies on write, so clearing the resolution here leaves the caller's picture as it
    // was.
    QImage image = picture;
    // No resolution chunk: the writer then takes the picture at 96 dpi,
    // one pixel per pixel.
    image.setDotsPerMeterX(0);
    image.setDotsPerMeterY(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw ExportError(kPictureKind, QStringLiteral("cannot encode a row picture"));
    return png;
}

} // namespace

EmbeddedImage embedded_image(const QString& path) {
    QByteArray bytes;
    try {
        // The size limit and check_image come before either decoder gets the bytes.
        bytes = plyscope::read_file_bounded(path, plyscope::kMaxEncodedImageBytes);
        plyscope::check_image(bytes);
    } catch (const plyscope::InputError& e) {
        // The path is added only when the message does not name it already.
        const QString why = QString::fromUtf8(e.what());
        throw ExportError(kPictureKind, why.contains(path) ? why
                                                           : QStringLiteral("cannot read the image "
                                                                            "%1: %2")
                                                                 .arg(path, why));
    }
    const QImage image = QImage::fromData(bytes);
    cv::Mat decoded;
    // OpenCV is the second decoder, for formats that Qt cannot read here.
    if (image.isNull()) {
        // A header over the existing bytes, without a copy; the const_cast is sound because
        // imdecode only reads them.
        const cv::Mat raw(1, static_cast<int>(bytes.size()), CV_8U,
                          const_cast<char*>(bytes.constData()));
        // An exception leaves decoded empty, and the test below reports the failure with the path.
        try {
            decoded = cv::imdecode(raw, cv::IMREAD_COLOR);
        } catch (const cv::Exception&) {
        }
    }
    if (image.isNull() && decoded.empty())
        throw ExportError(kPictureKind, QStringLiteral("cannot read the image %1").arg(path));
    EmbeddedImage out;
    out.width = image.isNull() ? decoded.cols : image.width();
    out.height = image.isNull() ? decoded.rows : image.height();
    // PNG, JPEG and GIF go into the workbook byte for byte, so a JPEG is not compressed a second
    // time. Whatever else could be decoded is converted to PNG.
    const bool kept = bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.startsWith("\xff\xd8\xff") ||
                      bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
    if (kept) {
        out.bytes = bytes;
    } else if (!image.isNull()) {
        out.bytes = pngOf(image.convertToFormat(QImage::Format_ARGB32));
    } else {
        std::vector<uchar> png;
        if (!cv::imencode(".png", decoded, png))
            throw ExportError(kPictureKind,
                              QStringLiteral("cannot convert the image %1").arg(path));
        out.bytes = QByteArray(reinterpret_cast<const char*>(png.data()),
                               static_cast<qsizetype>(png.size()));
    }
    return out;
}

std::pair<int, int> die_image_size(int width, int height) {
    constexpr int kMaxHeight = 600; // 30 rows of 20 pixels
    if (height <= kMaxHeight)
        return {width, height};
    // The width shrinks in proportion: 1600 by 1200 becomes 800 by 600. The width alone has no
    // limit.
    return {static_cast<int>(std::nearbyint(width * double(kMaxHeight) / height)), kMaxHeight};
}

QString die_size_formula(double a, double b) {
    // printf's %g without the locale's decimal comma.
    auto g = [](double v) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
        return QString::fromLatin1(buf, r.ptr - buf);
    };
    // 12.5 and 8 give "=12.5*8". Six significant digits are kept, so 1234.567 is written as
    // 1234.57.
    return QStringLiteral("=%1*%2").arg(g(a), g(b));
}

SummaryWorkbook::SummaryWorkbook(const SummaryReport& report, const QString& path, RowFeed& feed)
    : SummaryWorkbook(report, path) {
    this->feed = &feed;
    // fedRows is empty until the first write_raw has drained the feed, and is filled only if the
    // summary is wanted.
    rows = &fedRows;
}

// Keeps a pointer to the rows of the caller's report, so that report must outlive the workbook.
SummaryWorkbook::SummaryWorkbook(const SummaryReport& report, const QString& path,
                                 std::function<void(qint64, qint64)> progress)
    : report(report), rows(&report.rows), progress(std::move(progress)) {
    // Rows go to a temporary file as they are written, beside the workbook:
    // a million rows cost no more memory than a hundred.
    scratchFolder = QFile::encodeName(QFileInfo(path).absolutePath());
    lxw_workbook_options options{};
    // In this mode a row is flushed as soon as a later one is begun and cannot be written to
    // afterwards. The order of the writes in this class follows from that.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = scratchFolder.data();
    workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!workbook)
        throw ExportError(kWriterKind, QStringLiteral("cannot create the workbook"));
    centred = workbook_add_format(workbook);
    format_set_align(centred, LXW_ALIGN_CENTER);
    format_set_align(centred, LXW_ALIGN_VERTICAL_CENTER);
    decimal2 = workbook_add_format(workbook);
    format_set_num_format(decimal2, "0.00");
    percent2 = workbook_add_format(workbook);
    format_set_num_format(percent2, "0.00%");
    red = workbook_add_format(workbook);
    format_set_pattern(red, LXW_PATTERN_SOLID);
    format_set_fg_color(red, 0xFF0000);
    format_set_bg_color(red, 0xFF0000);
}

// The pointer is still set only if save() was not reached, for instance after an exception while
// writing.
SummaryWorkbook::~SummaryWorkbook() {
    if (workbook)
        lxw_workbook_free(workbook);
}

// Turns the writer's error codes into ExportError, so a write that fails ends the export instead
// of leaving a gap in a table.
void SummaryWorkbook::check(int error) const {
    if (error != LXW_NO_ERROR)
        throw ExportError(kWriterKind,
                          QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(error))));
}

void SummaryWorkbook::save() {
    // workbook_close frees the workbook even when it fails, so the pointer is given up first;
    // otherwise the destructor would free it again.
    lxw_workbook* book = std::exchange(workbook, nullptr);
    check(workbook_close(book));
}

void SummaryWorkbook::build_workbook() {
    if (!report.columns.summary) {
        // Without the summary there is one sheet with the detail table alone.
        write_raw(workbook_add_worksheet(workbook, "Sheet"), 1);
        return;
    }
    // Must come before the summary: when rows are fed, this call collects the ones that
    // write_summary totals.
    write_raw(workbook_add_worksheet(workbook, "Raw data"), 1);
    write_summary(workbook_add_worksheet(workbook, "Summary"), 1, true);
    lxw_worksheet* combined = workbook_add_worksheet(workbook, "Sheet");
    const int total = write_summary(combined, 1, false).first;
    // One row stays empty between the blocks: with 3 groups the header is in row 1, the total in
    // row 5 and the detail header in row 7.
    write_raw(combined, total + 2);
}

void SummaryWorkbook::insertImage(lxw_worksheet* sheet, int row, int col, QByteArray bytes,
                                  double width, double height) {
    // If Qt cannot decode the bytes, the shown size stands in for the picture's own, and only the
    // resolution is corrected.
    const QImage probe = QImage::fromData(bytes);
    const double ownWidth = probe.isNull() ? width : probe.width();
    const double ownHeight = probe.isNull() ? height : probe.height();
    const auto [xDpi, yDpi] = pictureDpi(bytes);
    images.push_back(std::move(bytes));
    lxw_image_options options{};
    options.object_position = LXW_OBJECT_MOVE_DONT_SIZE; // anchored by one cell
    // The writer itself scales by 96 / dpi, which the last factor undoes. A picture 2000 wide to
    // be shown 1000 wide gets 0.5 at 96 dpi, but 1.0 at 192 dpi, where the writer already halves
    // it.
    options.x_scale = width / ownWidth * xDpi / 96.0;
    options.y_scale = height / ownHeight * yDpi / 96.0;
    const QByteArray& kept = images.back();
    // Rows and columns count from 1 throughout this class, as in formulas, and from 0 in the
    // writer's calls.
    check(
        worksheet_insert_image_buffer_opt(sheet, row - 1, static_cast<lxw_col_t>(col - 1),
                                          reinterpret_cast<const unsigned char*>(kept.constData()),
                                          static_cast<size_t>(kept.size()), &options));
}

// Holds a write back under its cell position until flushCells. A second write for the same
// position replaces the first.
void SummaryWorkbook::putCell(int row, int col, std::function<void()> write) {
    pendingCells[{row, col}] = std::move(write);
}

// Must run once a block is complete and before the sheet's next table is begun. The queue is left
// empty for the next sheet.
void SummaryWorkbook::flushCells() {
    for (auto& [at, write] : pendingCells)
        write();
    pendingCells.clear();
}

void SummaryWorkbook::merge_cell(lxw_worksheet* sheet, int row_index, int col_index,
                                 const QString& text) {
    // Queued under column 1, where the merged range starts. It spans columns 1 to col_index of one
    // row.
    putCell(row_index, 1, [=, this] {
        check(worksheet_merge_range(sheet, row_index - 1, 0, row_index - 1,
                                    static_cast<lxw_col_t>(col_index - 1), utf8(text).c_str(),
                                    centred));
    });
}

// One column of the detail table. The same list drives the header and the cells, so the two cannot
// drift apart.
struct SummaryWorkbook::Field {
    enum Kind { Index, Shape, Area, AreaUnit, Perimeter, LengthUnit, Picture, Group } kind;
    const char* header;
};

// Does the text and number conversion apart from the writing. For fed rows RowFeed::put calls it,
// so that work falls to the maker's thread.
RowCells cells_of(const SummaryRow& r) {
    return {utf8(r.shape), utf8(r.area_unit), utf8(r.length_unit),
            utf8(r.group), numberOf(r.area),  numberOf(r.perimeter)};
}

void SummaryWorkbook::writeRow(lxw_worksheet* sheet, int row, const std::vector<Field>& fields,
                               const SummaryRow& r, const RowCells& cells) {
    const auto cell = [&](int col, const char* value) {
        check(worksheet_write_string(sheet, row - 1, static_cast<lxw_col_t>(col - 1), value,
                                     nullptr));
    };
    // An empty text leaves the cell unwritten, and so does a missing number below.
    const auto text = [&](int col, const std::string& value) {
        if (!value.empty())
            cell(col, value.c_str());
    };
    const auto number = [&](int col, std::optional<double> value) {
        if (value)
            check(worksheet_write_number(sheet, row - 1, static_cast<lxw_col_t>(col - 1), *value,
                                         nullptr));
    };
    for (size_t i = 0; i < fields.size(); ++i) {
        const int col = static_cast<int>(i) + 1;
        switch (fields[i].kind) {
        case Field::Index: {
            // An int needs at most 11 characters, so the terminator always has room.
            char digits[16];
            *std::to_chars(digits, digits + sizeof digits - 1, r.index).ptr = '\0';
            // The index is stored as text, not as a number.
            cell(col, digits);
            break;
        }
        case Field::Shape:
            text(col, cells.shape);
            break;
        case Field::Area:
            number(col, cells.area);
            break;
        case Field::AreaUnit:
            text(col, cells.area_unit);
            break;
        case Field::Perimeter:
            number(col, cells.perimeter);
            break;
        case Field::LengthUnit:
            text(col, cells.length_unit);
            break;
        case Field::Group:
            text(col, cells.group);
            break;
        case Field::Picture:
            if (!r.picture.isNull()) {
                // Encoded without a resolution, so the picture is shown at one pixel per pixel.
                insertImage(sheet, row, col, pngOf(r.picture), r.picture.width(),
                            r.picture.height());
                // Row heights are in points, and a pixel at 96 dpi is 0.75 of one: a picture 100
                // pixels high gets 78 points where it needs 75. This has to happen before the next
                // row is begun.
                check(worksheet_set_row(sheet, row - 1, r.picture.height() * 0.78, nullptr));
            }
            break;
        }
    }
}

// Writes the header at start_row and one row for each shape below it. Returns the last row used,
// which is start_row itself if there are no shapes.
int SummaryWorkbook::write_raw(lxw_worksheet* sheet, int start_row) {
    const ExportColumns& c = report.columns;
    std::vector<Field> fields = {{Field::Index, "Measurement Index"}, {Field::Shape, "Shape"}};
    if (c.area)
        fields.insert(fields.end(), {{Field::Area, "Area"}, {Field::AreaUnit, "Unit"}});
    if (c.perimeter)
        fields.insert(fields.end(), {{Field::Perimeter, "Perimeter"}, {Field::LengthUnit, "Unit"}});
    if (c.picture)
        fields.push_back({Field::Picture, "View"});
    fields.push_back({Field::Group, "Group"});
    for (size_t i = 0; i < fields.size(); ++i)
        check(worksheet_write_string(sheet, start_row - 1, static_cast<lxw_col_t>(i),
                                     fields[i].header, nullptr));

    int row = start_row;
    // Taking the pointer out makes sure the feed is drained once; the next call finds null and
    // goes on to the kept rows.
    if (RowFeed* from = std::exchange(feed, nullptr)) {
        // The first detail table takes the rows as they are made; a later
        // table and the summary block read the ones kept.
        try {
            // An empty batch marks the end of the rows. A failed maker shows up as FeedFailed
            // thrown by take().
            for (RowFeed::Batch batch = from->take(); !batch.empty(); batch = from->take())
                for (auto& [r, cells] : batch) {
                    writeRow(sheet, ++row, fields, r, cells);
                    // Moved only after writeRow has used it. Without a summary the row is dropped
                    // here, so memory does not grow with the table.
                    if (c.summary)
                        fedRows.append(std::move(r));
                }
        } catch (...) {
            // Releases a maker that waits for room in the queue, as nobody will take from it any
            // more.
            from->close();
            throw;
        }
        return row;
    }
    // The detail table is written once, or twice with the summary sheets.
    const qint64 allRows = rows->size() * (c.summary ? 2 : 1);
    for (const SummaryRow& r : *rows) {
        ++row;
        // rowsWritten runs on across both tables: 5000 rows with the summary report at 4096, 8192
        // and finally 10000 of 10000.
        if (progress && (++rowsWritten % 4096 == 0 || rowsWritten == allRows))
            progress(rowsWritten, allRows);
        writeRow(sheet, row, fields, r, cells_of(r));
    }
    return row;
}

// Writes one row per group and a total row, then either the die size rows or the area ratio
// column. Returns the last row and last column used.
std::pair<int, int> SummaryWorkbook::write_summary(lxw_worksheet* sheet, int start_row,
                                                   bool with_die_size) {
    const ExportColumns& c = report.columns;
    const std::vector<GroupTotals> groups = group_summary(*rows);
    // With start_row 1 and 3 groups, the groups fill rows 2 to 4 and the total is row 5.
    const int first = start_row + 1;
    const int total = start_row + static_cast<int>(groups.size()) + 1;
    const QString areaUnit = area_unit(*rows);
    const QString lengthUnit = length_unit(*rows);

    // These helpers capture by value because the writes run in flushCells, after the arguments are
    // gone.
    auto text = [&](int row, int col, const QString& value) {
        if (!value.isEmpty())
            putCell(row, col, [=, this] {
                check(worksheet_write_string(sheet, row - 1, static_cast<lxw_col_t>(col - 1),
                                             utf8(value).c_str(), nullptr));
            });
    };
    auto number = [&](int row, int col, double value, lxw_format* format) {
        putCell(row, col, [=, this] {
            check(worksheet_write_number(sheet, row - 1, static_cast<lxw_col_t>(col - 1), value,
                                         format));
        });
    };
    // Formulas carry their result too: readers that keep stored results
    // (LibreOffice trusts them in files that say Excel wrote them) would
    // otherwise show 0.
    auto formula = [&](int row, int col, const QString& f, lxw_format* format,
                       std::optional<double> result) {
        putCell(row, col, [=, this] {
            const std::string text = utf8(f);
            const auto c = static_cast<lxw_col_t>(col - 1);
            check(
                result
                    ? worksheet_write_formula_num(sheet, row - 1, c, text.c_str(), format, *result)
                    : worksheet_write_formula_str(sheet, row - 1, c, text.c_str(), format, ""));
        });
    };
    auto sumOf = [&](int col) {
        const QString letter = columnLetter(col);
        // Ends at the row above the total: "=SUM(C2:C4)" in the example.
        return QStringLiteral("=SUM(%1%2:%1%3)").arg(letter).arg(first).arg(total - 1);
    };

    merge_cell(sheet, start_row, 2, QStringLiteral("GroupName"));
    for (size_t i = 0; i < groups.size(); ++i)
        merge_cell(sheet, first + static_cast<int>(i), 2, groups[i].group);
    merge_cell(sheet, total, 2, QStringLiteral("Total"));

    // Takes a pointer to a member, so one lambda serves the areas, the perimeters and the counts.
    auto sum = [&](auto GroupTotals::*value) {
        double s = 0;
        for (const GroupTotals& g : groups)
            s += g.*value;
        return s;
    };
    // Kept in the object because write_die_size needs it for the deviation.
    areaTotal = sum(&GroupTotals::area);

    // The merged group name takes columns 1 and 2. With both values chosen, area is in 3 and 4,
    // perimeter in 5 and 6, the count in 7 and the ratio in 8; a value left out moves the later
    // ones to the left.
    int col = 3;
    int areaCol = 0;
    // A value column and its unit column.
    auto valueColumns = [&](const char* header, double GroupTotals::*value, const QString& unit) {
        text(start_row, col, QString::fromUtf8(header));
        text(start_row, col + 1, QStringLiteral("Unit"));
        for (size_t i = 0; i < groups.size(); ++i) {
            number(first + static_cast<int>(i), col, groups[i].*value, decimal2);
            text(first + static_cast<int>(i), col + 1, unit);
        }
        // The stored result adds the same rounded group values that the formula refers to.
        formula(total, col, sumOf(col), decimal2, sum(value));
        text(total, col + 1, unit);
        // Advances the shared column, so the order of the calls below is the order of the columns.
        col += 2;
    };
    if (c.area) {
        areaCol = col;
        valueColumns("Area", &GroupTotals::area, areaUnit);
    }
    if (c.perimeter)
        valueColumns("Perimeter", &GroupTotals::perimeter, lengthUnit);
    text(start_row, col, QStringLiteral("Count"));
    for (size_t i = 0; i < groups.size(); ++i)
        number(first + static_cast<int>(i), col, groups[i].count, nullptr);
    formula(total, col, sumOf(col), nullptr, sum(&GroupTotals::count));
    int lastCol = col;

    if (with_die_size) {
        // Queues further cells of this sheet, so it has to come before flushCells.
        const int last = write_die_size(sheet, total, areaCol, lastCol);
        flushCells();
        return {last, lastCol};
    }

    if (c.area) {
        const int ratio = ++lastCol;
        const QString area = columnLetter(areaCol);
        text(start_row, ratio, QStringLiteral("Functional Block Area Ratio"));
        double ratios = 0;
        for (int r = first; r < total; ++r) {
            std::optional<double> result;
            // With a total of 0 no result is stored and the cell holds an empty text, just as the
            // formula's own IF gives.
            if (areaTotal != 0)
                result = groups[r - first].area / areaTotal;
            ratios += result.value_or(0);
            // The $ fixes the total's row: group row 2 reads =IF(C$5=0,"",C2/C$5).
            formula(r, ratio,
                    QStringLiteral("=IF(%1$%2=0,\"\",%1%3/%1$%2)").arg(area).arg(total).arg(r),
                    percent2, result);
        }
        formula(total, ratio, sumOf(ratio), percent2, ratios);
    }
    flushCells();
    return {total, lastCol};
}

// Adds two rows under the total, the die area and its deviation from the measured area, and a
// picture beside the table. Returns the last row used, or total_row if the two rows are left out.
int SummaryWorkbook::write_die_size(lxw_worksheet* sheet, int total_row, int area_col,
                                    int last_col) {
    int last = total_row;
    const QString areaUnit = area_unit(*rows);
    // Both sides, an area column and a unit are needed; area_col is 0 without that column and is
    // not used then.
    if (report.die_size_a && report.die_size_b && report.columns.area && !areaUnit.isEmpty()) {
        const int die = total_row + 1;
        const int deviation = total_row + 2;
        const QString area = columnLetter(area_col);
        merge_cell(sheet, die, 2, QStringLiteral("Die size"));
        // The product of the numbers as the formula writes them.
        const QString dieFormula = die_size_formula(*report.die_size_a, *report.die_size_b);
        // mid(1) drops the equals sign. Reading the factors back gives the stored result the same
        // rounding that the formula's text has.
        const QStringList factors = dieFormula.mid(1).split(u'*');
        const double dieArea = factors[0].toDouble() * factors[1].toDouble();
        putCell(die, area_col, [=, this] {
            check(worksheet_write_formula_num(sheet, die - 1, static_cast<lxw_col_t>(area_col - 1),
                                              utf8(dieFormula).c_str(), decimal2, dieArea));
        });
        putCell(die, area_col + 1, [=, this] {
            // The unit belongs one column to the right of the area; counted from 0, that column's
            // index is area_col.
            check(worksheet_write_string(sheet, die - 1, static_cast<lxw_col_t>(area_col),
                                         utf8(areaUnit).c_str(), nullptr));
        });
        merge_cell(sheet, deviation, 2, QStringLiteral("誤差值(%)"));
        const QString f = QStringLiteral("=(%1-%2)/%1")
                              .arg(area + QString::number(die), area + QString::number(total_row));
        // A die area of 100 against a measured total of 95 gives 0.05, shown as 5.00%. The result
        // stored for a die area of 0 is 0.
        const double deviates = dieArea != 0 ? (dieArea - areaTotal) / dieArea : 0.0;
        putCell(deviation, area_col, [=, this] {
            check(worksheet_write_formula_num(sheet, deviation - 1,
                                              static_cast<lxw_col_t>(area_col - 1), utf8(f).c_str(),
                                              percent2, deviates));
        });

        // Red when the deviation leaves [-e, e]; the bounds in the shortest
        // form of e.
        const std::string e = format_real(report.error_value);
        // The bounds are fractions like the cell's value: 0.05 allows 5% either way, and the
        // bounds themselves do not turn red.
        std::string low = "-" + e, high = e;
        lxw_conditional_format rule{};
        rule.type = LXW_CONDITIONAL_TYPE_CELL;
        rule.criteria = LXW_CONDITIONAL_CRITERIA_NOT_BETWEEN;
        rule.min_value_string = low.data();
        rule.max_value_string = high.data();
        rule.format = red;
        check(worksheet_conditional_format_cell(sheet, deviation - 1,
                                                static_cast<lxw_col_t>(area_col - 1), &rule));
        last = deviation;
    }
    // An unset path or one that is not a file just leaves the picture out, while a file that
    // cannot be read as an image ends the export.
    if (report.die_size_image_path && !report.die_size_image_path->isEmpty() &&
        QFileInfo(*report.die_size_image_path).isFile()) {
        EmbeddedImage picture = embedded_image(*report.die_size_image_path);
        const auto [w, h] = die_image_size(picture.width, picture.height);
        // Placed at the top with one empty column after the table. Pictures are not cells, so the
        // row order does not bind them and they skip the queue.
        insertImage(sheet, 1, last_col + 2, std::move(picture.bytes), w, h);
    }
    return last;
}

namespace {

// Builds a workbook with `build` (into the file it is given) and puts it at
// `path`; see export_summary.
QString exportBuilt(const QString& path, const std::function<void(const QString&)>& build) {
    const QString inUse =
        QStringLiteral("The file is in use by another program. Save failed.\n") + path;
    auto failed = [&](const QString& kind, const QString& message) {
        return QStringLiteral("Export failed.\n%1\n\n%2: %3").arg(path, kind, message);
    };
    // The file is replaced by a rename, which a write-protected file would
    // not stop; it must be writable as it is.
    if (QFileInfo::exists(path)) {
        // Append keeps the open from truncating: the old content must survive if the export fails
        // later.
        QFile target(path);
        if (!target.open(QIODevice::WriteOnly | QIODevice::Append))
            return inUse;
    }
    QByteArray bytes;
    try {
        // The folder is deleted at the end of the try block, so the finished workbook is read into
        // memory before that.
        QTemporaryDir scratch;
        if (!scratch.isValid())
            throw ExportError(kFileKind, scratch.errorString());
        const QString built = scratch.filePath(QStringLiteral("report.xlsx"));
        // Has to close the workbook as well, since the file is read right afterwards.
        build(built);
        QFile file(built);
        if (!file.open(QIODevice::ReadOnly))
            throw ExportError(kFileKind, file.errorString());
        bytes = file.readAll();
    } catch (const ExportError& e) {
        return failed(e.kind, QString::fromStdString(e.what()));
    } catch (const std::exception& e) {
        return failed(QStringLiteral("Error"), QString::fromLocal8Bit(e.what()));
    } catch (const RowFeed::FeedFailed&) {
        return failed(QStringLiteral("Error"), QStringLiteral("the rows could not be made"));
    }
    // Tells whether the writing stage was reached at all; if it was not, the target is reported as
    // being in use.
    bool opened = false;
    QString why;
    const bool written = project::write_file_atomically(
        path,
        [&](QIODevice& out) {
            opened = true;
            // A short write counts as a failure.
            return out.write(bytes) == bytes.size();
        },
        &why);
    // An empty message means success.
    if (written)
        return {};
    return opened ? failed(kFileKind, why) : inUse;
}

} // namespace

QString export_summary(const QString& path, const SummaryReport& report,
                       const ExportProgress& progress) {
    return exportBuilt(path, [&](const QString& built) {
        // A new workbook object per export; if building throws, its destructor frees what save()
        // did not take.
        SummaryWorkbook book(report, built, progress);
        book.build_workbook();
        book.save();
    });
}

// Runs the maker on a thread of its own while this thread writes the workbook, so a row can be
// written while later ones are still being made.
QString export_summary(const QString& path, const SummaryReport& report, const RowMaker& make) {
    RowFeed feed;
    std::exception_ptr makerFailed;
    std::thread maker([&] {
        bool ok = true;
        try {
            // put returns false once the feed is closed, which tells the maker to stop.
            make([&](SummaryRow&& row) { return feed.put(std::move(row)); });
        } catch (...) {
            // An exception must not leave the thread function, as that would end the program; it
            // is kept for the calling thread.
            makerFailed = std::current_exception();
            ok = false;
        }
        // Needed on both paths: without it take() would wait for ever after the last batch.
        feed.finish(ok);
    });
    const QString message = exportBuilt(path, [&](const QString& built) {
        SummaryWorkbook book(report, built, feed);
        book.build_workbook();
        book.save();
    });
    // Has to come before the join: a maker waiting for room would otherwise never return, for
    // example when the target was in use and no row was taken.
    feed.close(); // a maker still at work for a failed export stops
    maker.join();
    // Read only after the join, so the maker's thread no longer touches it. The maker's own
    // exception takes precedence over the message that its failure caused.
    if (makerFailed)
        std::rethrow_exception(makerFailed);
    return message;
}

// Called on the maker's thread, the only one that uses the batch being filled, so no lock is taken
// for a single row. A closed feed is noticed only when a batch is full.
bool RowFeed::put(SummaryRow&& row) {
    RowCells cells = cells_of(row);
    filling.emplace_back(std::move(row), std::move(cells));
    return filling.size() < kBatch || send();
}

bool RowFeed::send() {
    std::unique_lock hold(lock);
    // Holds the maker back when the writer is slower, which bounds the number of rows in memory.
    // close() ends the wait too.
    changed.wait(hold, [&] { return waiting.size() < kMaxWaiting || closed; });
    if (closed)
        return false;
    // The exchange leaves an empty batch behind for the next rows.
    waiting.push_back(std::exchange(filling, {}));
    filling.reserve(kBatch);
    changed.notify_all();
    return true;
}

// The maker's last call. It hands over the partly filled batch, but not an empty one, which take()
// would pass on as the end of the rows.
void RowFeed::finish(bool ok) {
    if (ok && !filling.empty())
        send();
    std::lock_guard hold(lock);
    finished = true;
    failed = !ok;
    // Batches still waiting are dropped, since a failed run is not to yield a report.
    if (failed)
        waiting.clear();
    changed.notify_all();
}

// Called by the writing thread. It blocks until a batch is ready or the maker has finished;
// batches come out in the order they were sent.
RowFeed::Batch RowFeed::take() {
    std::unique_lock hold(lock);
    changed.wait(hold, [&] { return !waiting.empty() || finished; });
    // Tested before the queue, so a failure is never mistaken for the normal end.
    if (failed)
        throw FeedFailed{};
    if (waiting.empty())
        return {};
    Batch batch = std::move(waiting.front());
    waiting.pop_front();
    // Wakes a maker that waits for room. Both sides wait on this one condition, hence notify_all.
    changed.notify_all();
    return batch;
}

// Called by the reading side when it wants no more rows. A second call does no harm, which matters
// because a failed table closes the feed before export_summary does.
void RowFeed::close() {
    std::lock_guard hold(lock);
    closed = true;
    waiting.clear();
    changed.notify_all();
}

} // namespace plyscope::summary
