#pragma once
// The summary report as an xlsx workbook: the detail table of all rows and,
// with the "Summary" column option, the per-group summary with totals, the
// confirmed die size and its deviation from the measured area (red beyond
// the error tolerance), and the die-size picture.
//
// Rows and columns in this interface count from 1 (A = 1), as people read a
// sheet. Built with libxlsxwriter; GUI thread or any other, one builder per
// thread.
#include "SummaryRows.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace plyscope::summary {

// The "Columns" options: what the report writes.
struct ExportColumns {
    bool area = true;
    bool perimeter = true;
    bool picture = false;
    bool summary = false;
};

// Everything the report is made of.
struct SummaryReport {
    QList<SummaryRow> rows;
    ExportColumns columns;
    std::optional<double> die_size_a;
    std::optional<double> die_size_b;
    std::optional<QString> die_size_image_path;
    double error_value = 0.03; // allowed relative deviation, as a fraction
};

// A failure while building or saving; `kind` names its class for the user.
class ExportError : public std::runtime_error {
public:
    ExportError(QString kind, const QString& message)
        : std::runtime_error(message.toStdString()), kind(std::move(kind)) {}
    QString kind;
};

// A row's cells as the workbook takes them: UTF-8 texts, empty for no
// cell, and numbers read from the row's texts.
struct RowCells {
    std::string shape, area_unit, length_unit, group;
    std::optional<double> area, perimeter;
};
RowCells cells_of(const SummaryRow& row);

// Rows handed from the thread that makes them to the thread that writes the
// workbook, in order and in batches of kBatch, at most kMaxWaiting batches
// waiting. One maker thread calls put() and, at the end, finish(); one
// writer thread calls take() and close().
class RowFeed {
public:
    // Maker side. put() waits while the writer is behind; false once the
    // writer has given up (the maker should then stop).
    bool put(SummaryRow&& row);
    // No more rows; with `ok` false the rows so far are not to be written.
    void finish(bool ok);

    // Writer side: the next rows in order with their cells (made on the
    // maker's thread), empty after the last. Throws FeedFailed when the
    // maker finished without success.
    struct FeedFailed {};
    using Batch = std::vector<std::pair<SummaryRow, RowCells>>;
    Batch take();
    // The writer gives up: waiting rows are dropped, put() answers false.
    void close();

private:
    static constexpr size_t kBatch = 1024;
    static constexpr size_t kMaxWaiting = 32; // batches
    bool send();                              // the batch being filled, to the writer

    std::mutex lock;
    std::condition_variable changed;
    std::deque<Batch> waiting; // under lock
    bool finished = false;                       // under lock
    bool failed = false;                         // under lock
    bool closed = false;                         // under lock
    Batch filling;             // the maker's own
};

// Builds one workbook into the file `path` (written when save() runs).
class SummaryWorkbook {
public:
    SummaryWorkbook(const SummaryReport& report, const QString& path,
                    std::function<void(qint64 done, qint64 total)> progress = {});
    // The rows come from `feed` instead of report.rows, as they are made;
    // they are kept only when the summary block needs them.
    SummaryWorkbook(const SummaryReport& report, const QString& path, RowFeed& feed);
    ~SummaryWorkbook();
    SummaryWorkbook(const SummaryWorkbook&) = delete;
    SummaryWorkbook& operator=(const SummaryWorkbook&) = delete;

    // The sheets of the report. Throws ExportError (an unreadable image).
    void build_workbook();
    // Writes the file and releases the workbook. Throws ExportError.
    void save();

    // The detail table with its header in `start_row`; answers the row of
    // the last data row (start_row + number of rows).
    int write_raw(lxw_worksheet* sheet, int start_row);
    // The summary block from `start_row`; with `with_die_size` the die-size
    // rows and picture follow, without it (and with "Area") the ratio
    // column. Answers the last row and the last column written.
    std::pair<int, int> write_summary(lxw_worksheet* sheet, int start_row, bool with_die_size);
    // The die-size rows below the "Total" row and the die-size picture two
    // columns right of `last_col`; answers the last row written.
    int write_die_size(lxw_worksheet* sheet, int total_row, int area_col, int last_col);
    // Merges columns 1 to `col_index` of `row_index` into one cell holding
    // `text`, centred both ways.
    void merge_cell(lxw_worksheet* sheet, int row_index, int col_index, const QString& text);

private:
    void check(int error) const;
    // The workbook streams its rows to disk (constant memory): a row can be
    // written only until a later row is begun. The summary block, written
    // column by column, keeps its cells here until flushCells() writes them
    // row by row.
    void putCell(int row, int col, std::function<void()> write);
    void flushCells();
    void insertImage(lxw_worksheet* sheet, int row, int col, QByteArray png, double width,
                     double height);
    struct Field;
    void writeRow(lxw_worksheet* sheet, int row, const std::vector<Field>& fields,
                  const SummaryRow& r, const RowCells& cells);

    const SummaryReport& report;
    RowFeed* feed = nullptr;       // until its rows were taken
    QList<SummaryRow> fedRows;     // what came from the feed, when kept
    const QList<SummaryRow>* rows; // report.rows or fedRows
    lxw_workbook* workbook = nullptr;
    lxw_format* centred = nullptr;
    lxw_format* decimal2 = nullptr;
    lxw_format* percent2 = nullptr;
    lxw_format* red = nullptr;
    std::deque<QByteArray> images; // kept until the workbook is written
    std::map<std::pair<int, int>, std::function<void()>> pendingCells; // by (row, column)
    QByteArray scratchFolder; // the workbook's own temporary files
    double areaTotal = 0;     // of the last summary block
    std::function<void(qint64, qint64)> progress;
    qint64 rowsWritten = 0; // detail rows, over every sheet that has them
};

// A picture file as it goes into the workbook: PNG, JPEG and GIF bytes as
// they are, anything else converted to PNG, with its size in pixels.
// Throws ExportError when the file cannot be read as an image.
struct EmbeddedImage {
    QByteArray bytes;
    int width = 0;
    int height = 0;
};
EmbeddedImage embedded_image(const QString& path);

// The size at which the die-size picture is shown: its own, or 600 pixels
// high (twenty 20-pixel rows) when taller, the width scaled with it.
std::pair<int, int> die_image_size(int width, int height);

// The die-size formula, "=12.5*8": both numbers as printf's %g writes them.
QString die_size_formula(double a, double b);

// Builds the workbook and puts it at `path`, replacing a file there only
// when the whole workbook was written. Answers the empty text on success,
// else the message for the user: the in-use text when the file cannot be
// opened for writing, otherwise "Export failed." with the kind and text of
// the failure.
// `progress`, when given, is told the detail rows written so far and of
// how many, from the thread that exports, every few thousand rows.
using ExportProgress = std::function<void(qint64 done, qint64 total)>;
QString export_summary(const QString& path, const SummaryReport& report,
                       const ExportProgress& progress = {});

// The same with rows made while the workbook is written: `make` runs on a
// thread of its own and hands the rows, in table order, to `put`, and the
// calling thread writes them as they come (report.rows is not read). put()
// answers false once the export has failed; `make` should then return. An
// exception from `make` ends the export with no file written and is thrown
// again here, on the calling thread.
using RowMaker = std::function<void(const std::function<bool(SummaryRow&&)>& put)>;
QString export_summary(const QString& path, const SummaryReport& report, const RowMaker& make);

} // namespace plyscope::summary
