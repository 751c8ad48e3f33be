// The xlsx report, read back by a real spreadsheet reader (openpyxl).
#include "summary/core/SummaryWorkbook.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plyscope::summary;

namespace {

// Runs export_summary() into a temporary folder and checks the resulting workbook through a Python
// script that prints it as JSON. readBack() returns the sheets, sheet() picks one by name, and
// expectRow() and format() look at its cells, while writeImage() and md5() tell whether an
// embedded picture kept the bytes of its file. Each test has its own folder, so none depends on
// files left by another. Picture extents come back in EMU, hence this factor: 800 pixels are
// 7620000.
constexpr int kEmuPerPixel = 9525;

// The workbook as the reader sees it, one object per sheet.
QJsonArray readBack(const QString& path) {
    QProcess p;
    // The interpreter and the script's folder are compiled in through macros, so the build has to
    // define both.
    p.start(QStringLiteral(PLYSCOPE_PYTHON),
            {QStringLiteral(PLYSCOPE_FIXTURES_DIR "/../summary/read_workbook.py"), path});
    // These are EXPECT and not ASSERT because googletest's fatal checks work only in functions
    // that return void.
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Output that is not JSON ends up as an empty array, which the callers notice by the number of
    // sheets or by a missing name.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object()["sheets"].toArray();
}

QJsonObject sheet(const QJsonArray& sheets, const QString& name) {
    for (const QJsonValue& s : sheets)
        if (s["name"] == name)
            return s.toObject();
    // The failure is recorded and an empty object returned, so later lookups yield undefined
    // values and the test can run on.
    ADD_FAILURE() << "no sheet " << name.toStdString();
    return {};
}

std::string show(const QJsonValue& v) {
    // A JSON document needs an array or object at its top, hence the wrapping. It also turns an
    // undefined value into null, so an absent cell and an expected blank both read "[null]", while
    // the text "3" and the number 3 stay different.
    return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
}
QString format(const QJsonObject& s, const char* name) {
    // A cell that does not exist gives an empty string here, not "General".
    return s["cells"][QLatin1String(name)]["f"].toString();
}

SummaryRow row(int index, const char* shape, const char* area, const char* perimeter,
               const char* unit, const char* group) {
    SummaryRow r;
    r.index = index;
    r.shape = shape;
    r.area = area;
    // Needs both an area and a unit: a line in "um" gets no "um²", and an uncalibrated rectangle
    // gets no lone "²".
    r.area_unit = *area && *unit ? QString(unit) + "²" : QString();
    r.perimeter = perimeter;
    r.length_unit = unit;
    r.group = group;
    return r;
}

QString writeImage(const QTemporaryDir& dir, const char* name, int w, int h, const char* format) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 220));
    const QString path = dir.filePath(QLatin1String(name));
    EXPECT_TRUE(image.save(path, format));
    return path;
}

QByteArray md5(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex();
}

// Rows count from 1 as in the spreadsheet, and values start at column A. The column name is one
// letter, so a row may have at most 26 values.
void expectRow(const QJsonObject& s, int row, const QList<QJsonValue>& values) {
    for (int c = 0; c < values.size(); ++c) {
        const QString name = QString(QChar(u'A' + c)) + QString::number(row);
        // Looking up a missing name gives an undefined value, which matches the blanks the tests
        // pass as none.
        const QJsonValue found = s["cells"][name]["v"];
        EXPECT_EQ(show(found), show(values[c])) << name.toStdString();
    }
}

} // namespace

TEST(SummaryWorkbook, CombinedSheetSummarySheetAndRawData) {
    QTemporaryDir dir;
    SummaryReport report;
    // The indexes 0 and 3 differ from the positions 0 and 1, so a table that numbered its rows
    // itself would fail. Both rows share group A, which makes one total row of 30.75 and 31.
    report.rows = {row(0, "Rectangle", "10.5", "13", "um", "A"),
                   row(3, "Rectangle", "20.25", "18", "um", "A")};
    report.columns.summary = true;
    report.die_size_a = 12.3456789;
    report.die_size_b = 8;
    // Larger than the size it is shown at, so the test can tell scaling in the sheet from
    // resampling of the file.
    report.die_size_image_path = writeImage(dir, "die.png", 1200, 900, "PNG");
    report.error_value = 0.05;
    const QString path = dir.filePath("report.xlsx");
    std::vector<std::pair<qint64, qint64>> told; // the detail table is written twice
    // An empty string means success; any other text is the error message.
    ASSERT_EQ(export_summary(path, report,
                             [&](qint64 d, qint64 t) {
                                 told.push_back({d, t});
                             }),
              "");
    // Two rows in each of the two detail tables, "Sheet" and "Raw data", make 4 steps, reported in
    // a single call.
    EXPECT_EQ(told, (std::vector<std::pair<qint64, qint64>>{{4, 4}}));

    const QJsonArray sheets = readBack(path);
    ASSERT_EQ(sheets.size(), 3);
    EXPECT_EQ(sheets[0]["name"], "Raw data");
    EXPECT_EQ(sheets[1]["name"], "Summary");
    EXPECT_EQ(sheets[2]["name"], "Sheet");
    // Stands for a cell that must be blank.
    const QJsonValue none(QJsonValue::Undefined);

    // With one group the block takes rows 1 to 3: heading, group and total. Row 4 separates it
    // from the detail table, whose heading is row 5 and whose first record is row 6. A second
    // group would push all of this down by one.
    const QJsonObject combined = sheet(sheets, "Sheet");
    expectRow(combined, 1,
              {"GroupName", none, "Area", "Unit", "Perimeter", "Unit", "Count",
               "Functional Block Area Ratio"});
    // C$3 pins the row of the total, and the IF leaves the ratio blank instead of dividing by zero
    // when the total area is 0.
    expectRow(combined, 2, {"A", none, 30.75, "um²", 31, "um", 2, "=IF(C$3=0,\"\",C2/C$3)"});
    expectRow(
        combined, 3,
        {"Total", none, "=SUM(C2:C2)", "um²", "=SUM(E2:E2)", "um", "=SUM(G2:G2)", "=SUM(H2:H2)"});
    expectRow(combined, 4, {none, none, none, none, none, none, none, none});
    expectRow(combined, 5,
              {"Measurement Index", "Shape", "Area", "Unit", "Perimeter", "Unit", "Group", none});
    // The index is text, the values are numbers.
    expectRow(combined, 6, {"0", "Rectangle", 10.5, "um²", 13, "um", "A", none});
    expectRow(combined, 7, {"3", "Rectangle", 20.25, "um²", 18, "um", "A", none});
    // An index of digits must still be stored as a string, while the area beside it is numeric.
    EXPECT_EQ(combined["cells"]["A6"]["t"], "s");
    EXPECT_EQ(combined["cells"]["C6"]["t"], "n");
    // The sums carry a two-decimal format; counts and detail values keep the default.
    for (const char* c : {"C2", "E2", "C3", "E3"})
        EXPECT_EQ(format(combined, c), "0.00") << c;
    for (const char* c : {"G2", "G3", "C6"})
        EXPECT_EQ(format(combined, c), "General") << c;
    EXPECT_EQ(format(combined, "H2"), "0.00%");
    EXPECT_EQ(format(combined, "H3"), "0.00%");
    // The group name spans A and B, the columns that hold index and shape in the detail table
    // below.
    EXPECT_EQ(combined["merged"], (QJsonArray{"A1:B1", "A2:B2", "A3:B3"}));
    // The error rule and the die picture belong to the "Summary" sheet alone.
    EXPECT_TRUE(combined["rules"].toArray().isEmpty());
    EXPECT_TRUE(combined["pictures"].toArray().isEmpty());

    const QJsonObject summary = sheet(sheets, "Summary");
    // The same block as above but without the ratio column, so H stays blank.
    expectRow(summary, 1, {"GroupName", none, "Area", "Unit", "Perimeter", "Unit", "Count", none});
    expectRow(summary, 3,
              {"Total", none, "=SUM(C2:C2)", "um²", "=SUM(E2:E2)", "um", "=SUM(G2:G2)", none});
    // The factor 12.3456789 is cut to six significant digits, and the unit is that of the rows.
    expectRow(summary, 4, {"Die size", none, "=12.3457*8", "um²", none});
    // Worked through: 12.3457 * 8 = 98.7656, and (98.7656 - 30.75) / 98.7656 is about 0.689, far
    // outside the 5% limit, so the rule below would colour the cell.
    expectRow(summary, 5, {"誤差值(%)", none, "=(C4-C3)/C4", none, none});
    EXPECT_EQ(format(summary, "C4"), "0.00");
    EXPECT_EQ(format(summary, "C5"), "0.00%");
    EXPECT_EQ(summary["merged"], (QJsonArray{"A1:B1", "A2:B2", "A3:B3", "A4:B4", "A5:B5"}));
    const QJsonArray rules = summary["rules"].toArray();
    ASSERT_EQ(rules.size(), 1);
    EXPECT_EQ(rules[0]["range"], "C5");
    EXPECT_EQ(rules[0]["type"], "cellIs");
    EXPECT_EQ(rules[0]["operator"], "notBetween");
    // The single error_value of 0.05 becomes a range around zero, so a deviation in either
    // direction is marked.
    EXPECT_EQ(rules[0]["formula"], (QJsonArray{"-0.05", "0.05"}));
    // ARGB with full opacity. Start and end are the same red, which gives a plain fill.
    EXPECT_EQ(rules[0]["start"], "FFFF0000");
    EXPECT_EQ(rules[0]["end"], "FFFF0000");
    // The die-size picture: at I1, shown 800 x 600, its file byte for byte.
    const QJsonArray pictures = summary["pictures"].toArray();
    ASSERT_EQ(pictures.size(), 1);
    // Columns count from 0 here, so 8 is I, one blank column after Count in G.
    EXPECT_EQ(pictures[0]["col"], 8);
    EXPECT_EQ(pictures[0]["row"], 0);
    EXPECT_EQ(pictures[0]["colOff"], 0);
    EXPECT_EQ(pictures[0]["rowOff"], 0);
    // The picture moves with its cell but is not stretched when rows or columns are resized.
    EXPECT_EQ(pictures[0]["editAs"], "oneCell");
    EXPECT_EQ(pictures[0]["cx"], 800 * kEmuPerPixel);
    EXPECT_EQ(pictures[0]["cy"], 600 * kEmuPerPixel);
    EXPECT_EQ(pictures[0]["md5"], QString(md5(*report.die_size_image_path)));

    const QJsonObject raw = sheet(sheets, "Raw data");
    expectRow(raw, 1, {"Measurement Index", "Shape", "Area", "Unit", "Perimeter", "Unit", "Group"});
    // Without a summary block the heading is row 1, so the second record is in row 3.
    expectRow(raw, 3, {"3", "Rectangle", 20.25, "um²", 18, "um", "A"});
    EXPECT_TRUE(raw["merged"].toArray().isEmpty());
}

TEST(SummaryWorkbook, DetailTableColumnsAndPictures) {
    QTemporaryDir dir;
    SummaryReport report;
    SummaryRow rect = row(2, "Rectangle", "1200", "140", "", "");
    rect.picture = QImage(40, 30, QImage::Format_RGB888);
    rect.picture.fill(Qt::green);
    report.rows = {rect, row(5, "Line", "", "5.0", "", "=G1")};
    // In order: area, perimeter, picture, summary. Without area both its value and its unit column
    // vanish, and Perimeter moves up to C.
    report.columns = {false, true, true, false};
    const QString path = dir.filePath("raw.xlsx");
    ASSERT_EQ(export_summary(path, report), "");

    const QJsonArray sheets = readBack(path);
    ASSERT_EQ(sheets.size(), 1);
    const QJsonObject s = sheets[0].toObject();
    EXPECT_EQ(s["name"], "Sheet");
    const QJsonValue none(QJsonValue::Undefined);
    expectRow(s, 1, {"Measurement Index", "Shape", "Perimeter", "Unit", "View", "Group", none});
    // The missing units and the empty group leave their cells blank, and the picture puts no value
    // into E2.
    expectRow(s, 2, {"2", "Rectangle", 140, none, none, none, none});
    // A group name that looks like a formula stays text.
    expectRow(s, 3, {"5", "Line", 5, none, none, "=G1", none});
    EXPECT_EQ(s["cells"]["F3"]["t"], "s");
    // The picture sits in E2 at its own size; its row is 30 x 0.78 points
    // high, the line's row keeps the default.
    const QJsonArray pictures = s["pictures"].toArray();
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0]["col"], 4);
    EXPECT_EQ(pictures[0]["row"], 1);
    EXPECT_EQ(pictures[0]["cx"], 40 * kEmuPerPixel);
    EXPECT_EQ(pictures[0]["cy"], 30 * kEmuPerPixel);
    // An image that exists just in memory has no file to copy, so it is embedded as PNG.
    EXPECT_TRUE(pictures[0]["png"].toBool());
    EXPECT_DOUBLE_EQ(s["heights"]["2"].toDouble(), 23.4);
    EXPECT_FALSE(s["heights"].toObject().contains("3"));
}

TEST(SummaryWorkbook, DieSizeRowsNeedAreaAndAUnitThePictureAnExistingFile) {
    QTemporaryDir dir;
    const QString jpeg = writeImage(dir, "die.jpg", 300, 200, "JPEG");
    const QString bmp = writeImage(dir, "die.bmp", 30, 20, "BMP");
    // Each case removes one thing: the area column, the unit or the picture file. The die rows
    // need the first two, and the picture is placed whether or not they are there.
    struct Case {
        const char* name;
        bool area;
        const char* unit;
        QString image;
        int pictureCol; // zero-based; -1 for none
        // A JPEG goes in unchanged, so it is not PNG and keeps its bytes. A BMP is converted to
        // PNG, so its bytes differ.
        bool png;
        bool sameBytes;
        bool dieRows;
    } cases[] = {
        // Perimeter (C, D) and Count (E): the picture goes to G.
        {"area off", false, "um", jpeg, 6, false, true, false},
        {"no unit", true, "", bmp, 8, true, false, false},
        {"missing picture", true, "um", dir.filePath("gone.png"), -1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SummaryReport report;
        report.rows = {row(0, "Rectangle", "10", "14", c.unit, "g")};
        report.columns.area = c.area;
        report.columns.summary = true;
        report.die_size_a = 2;
        report.die_size_b = 5;
        report.die_size_image_path = c.image;
        const QString path = dir.filePath(QString("%1.xlsx").arg(c.name));
        // A picture path that leads nowhere is no error: the export succeeds and leaves the
        // picture out.
        ASSERT_EQ(export_summary(path, report), "");
        const QJsonObject s = sheet(readBack(path), "Summary");
        EXPECT_EQ(s["cells"].toObject().contains("A4"), c.dieRows);
        // A missing C4 reads as an empty string, so this line serves both outcomes.
        EXPECT_EQ(s["cells"]["C4"]["v"].toString(), c.dieRows ? "=2*5" : "");
        EXPECT_EQ(s["rules"].toArray().size(), c.dieRows ? 1 : 0);
        const QJsonArray pictures = s["pictures"].toArray();
        // Fatal, since the checks below index the first picture.
        ASSERT_EQ(pictures.size(), c.pictureCol < 0 ? 0 : 1);
        if (c.pictureCol < 0)
            continue;
        EXPECT_EQ(pictures[0]["col"], c.pictureCol);
        EXPECT_EQ(pictures[0]["png"].toBool(), c.png);
        EXPECT_EQ(pictures[0]["md5"] == QString(md5(c.image)), c.sameBytes);
        const QImage shown = QImage(c.image);
        // Both test pictures are small enough to be shown at their own size, 300 x 200 and 30 x
        // 20.
        EXPECT_EQ(pictures[0]["cx"], shown.width() * kEmuPerPixel);
        EXPECT_EQ(pictures[0]["cy"], shown.height() * kEmuPerPixel);
    }
}

TEST(SummaryWorkbook, FailuresKeepTheOldFileAndSayWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.xlsx");
    {
        // The inner block closes the file, so its content is on disk before the export meets it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old report");
    }
    SummaryReport report;
    report.rows = {row(0, "Rectangle", "10", "14", "um", "")};
    report.columns.summary = true;
    report.die_size_image_path = dir.filePath("broken.png");
    {
        QFile broken(*report.die_size_image_path);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // Starts with a valid PNG signature but holds no image. Unlike a missing file, one that
        // exists and cannot be decoded makes the export fail.
        broken.write("\x89PNG\r\n\x1a\nnot really");
    }
    // Compares just the beginning, because the reader's own error text follows.
    EXPECT_TRUE(export_summary(path, report)
                    .startsWith("Export failed.\n" + path + "\n\nImageReadError: "));
    EXPECT_EQ(md5(path), QCryptographicHash::hash("old report", QCryptographicHash::Md5).toHex());

    // A target that cannot be opened for writing.
    report.die_size_image_path.reset();
    const QString inUse = "The file is in use by another program. Save failed.\n";
    const QString folder = dir.filePath("folder.xlsx");
    // A folder of that name cannot be opened as a file. The missing parent folder below must lead
    // to the same message.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.xlsx"));
    EXPECT_EQ(export_summary(folder, report), inUse + folder);
    const QString nowhere = dir.filePath("missing/report.xlsx");
    EXPECT_EQ(export_summary(nowhere, report), inUse + nowhere);
    // The missing folder is not created on the way, and no partial file is left.
    EXPECT_FALSE(QFile::exists(nowhere));
}

// Rows made while the workbook is written give the workbook the finished
// rows give, with and without the summary block (which needs them twice),
// over more rows than one hand-over holds.
TEST(SummaryWorkbook, RowsMadeWhileWritingGiveTheSameWorkbook) {
    QTemporaryDir dir;
    SummaryReport report;
    // Every seventh row is a line without area, perimeters run from 1 to 40 and the two groups
    // interleave, so rows that get lost or swapped between hand-overs change cells or totals. The
    // text from QByteArray::number() lives until the append statement ends, by which time row()
    // has copied it.
    for (int i = 0; i < 2500; ++i)
        report.rows.append(row(i * 3, i % 7 ? "Rectangle" : "Line", i % 7 ? "12.5" : "",
                               QByteArray::number(i % 40 + 1).constData(), "um",
                               i % 3 ? "A" : "B"));
    // One picture among 2500 rows must land beside its own record. It matters for the first column
    // set; the second has no picture column.
    report.rows[4].picture = QImage(12, 9, QImage::Format_RGB888);
    report.rows[4].picture.fill(Qt::red);
    // The first set writes one sheet with pictures, the second three sheets with a summary.
    for (const ExportColumns columns :
         {ExportColumns{true, true, true, false}, ExportColumns{true, false, false, true}}) {
        SCOPED_TRACE(columns.summary ? "summary" : "detail only");
        report.columns = columns;
        const QString given = dir.filePath("given.xlsx"), made = dir.filePath("made.xlsx");
        ASSERT_EQ(export_summary(given, report), "");
        SummaryReport settings = report;
        // Leaves the settings alone, so the rows can come from no other source than the maker.
        settings.rows.clear();
        ASSERT_EQ(export_summary(made, settings,
                                 [&](const auto& put) {
                                     // put() takes over the row it is given, so the maker passes a
                                     // copy and report.rows stays whole for the second round. A
                                     // false return asks the maker to stop.
                                     for (const SummaryRow& r : report.rows)
                                         if (!put(SummaryRow(r)))
                                             return;
                                 }),
                  "");
        const QJsonArray sheets = readBack(made);
        EXPECT_EQ(sheets.size(), columns.summary ? 3 : 1);
        // Compares everything the reader reports, formats, merges, heights and pictures included,
        // not just the values.
        EXPECT_EQ(sheets, readBack(given));
    }
}

// A maker that fails ends the export: no file, the old one kept, its
// exception thrown to the caller. A target that cannot be written stops
// the maker.
TEST(SummaryWorkbook, AFailedMakerOrTargetWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.xlsx");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old report");
    }
    SummaryReport report;
    const auto failing = [](const auto& put) {
        // Hands over thousands of rows before it throws, so the export is well under way when the
        // failure comes.
        for (int i = 0; i < 5000; ++i)
            put(row(i, "Rectangle", "10", "14", "", ""));
        throw std::runtime_error("record 5000 is bad");
    };
    EXPECT_THROW(
        {
            try {
                export_summary(path, report, failing);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "record 5000 is bad");
                // Thrown again after the message was checked; otherwise EXPECT_THROW would see no
                // exception and fail.
                throw;
            }
        },
        std::runtime_error);
    // The 5000 rows already handed over must not have touched the existing report.
    EXPECT_EQ(md5(path), QCryptographicHash::hash("old report", QCryptographicHash::Md5).toHex());

    // A folder where the file should be: refused before any row is written.
    const QString folder = dir.filePath("folder.xlsx");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.xlsx"));
    int refused = 0;
    EXPECT_EQ(export_summary(folder, report,
                             [&](const auto& put) {
                                 // The loop ends at the first refusal, which adds 1. The upper
                                 // bound keeps the test finite should put() go on accepting rows,
                                 // in which case refused would stay 0.
                                 for (int i = 0; i < 1000000 && refused == 0; ++i)
                                     refused += !put(row(i, "Rectangle", "10", "14", "", ""));
                             }),
              "The file is in use by another program. Save failed.\n" + folder);
    EXPECT_EQ(refused, 1);
}

// A value cell holds its text read as a number the way Qt reads it, for the
// plain decimal texts of the rows and for any other text a row may hold.
TEST(SummaryWorkbook, ValueCellsHoldTheirTextsAsNumbers) {
    QTemporaryDir dir;
    // Besides plain decimals there are exponents, a missing leading zero, a plus sign and a
    // leading blank, texts that a stricter number parser could refuse.
    const char* texts[] = {"5.0",   "942.48", "-0.5", "1e-7", "0.1",  "1234567.125",
                           "2.675", ".5",     "+3",   " 7",   "1.5E3"};
    SummaryReport report;
    // The same text goes into area and perimeter, so both value columns are covered.
    for (int i = 0; i < int(std::size(texts)); ++i)
        report.rows.append(row(i, "Rectangle", texts[i], texts[i], "", ""));
    const QString path = dir.filePath("numbers.xlsx");
    ASSERT_EQ(export_summary(path, report), "");
    const QJsonObject cells = sheet(readBack(path), "Sheet")["cells"].toObject();
    for (int i = 0; i < int(std::size(texts)); ++i) {
        // Qt's own reading is the reference, so " 7" must give 7 and "1.5E3" must give 1500.
        const double expected = QString(texts[i]).toDouble();
        // The heading takes row 1, so record i is in row i + 2. The doubles must match exactly, so
        // the file has to carry enough digits. A missing cell would read as 0, which none of the
        // texts stands for.
        EXPECT_EQ(cells[QString("C%1").arg(i + 2)]["v"].toDouble(), expected) << texts[i];
        EXPECT_EQ(cells[QString("E%1").arg(i + 2)]["v"].toDouble(), expected) << texts[i];
    }
}
