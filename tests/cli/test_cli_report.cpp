// plyscope-cli report: a saved project folder to the summary workbook.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives the real program's seal and report commands on small projects in temporary folders and
// checks the workbook or the error line that comes out. A project is a layer image beside a file
// named temp, which seal writes from records given on standard input. Sealing has to come before
// reporting, and a test that seals again puts new records into the same project. A Python script
// turns the finished workbook into JSON, in which the tests look up cells by address, such as C2.
const QString kFixtures = QStringLiteral(PLYSCOPE_FIXTURES_DIR);
// Has to stand below kFixtures: both are built at program start, in the order they are written
// here.
const QStringList kSettings = {"--settings", kFixtures + "/settings/test.ini"};

// Standard output stays as raw bytes because it goes straight to the JSON parser; errors are
// decoded as UTF-8 for text searches.
struct ProgramRun {
    int code;
    QByteArray out;
    QString err;
};

// Input is queued by write() and the channel closes only once it has been sent, so a program that
// reads to the end of its input gets all of it and then stops waiting. A run over 60 seconds is a
// test failure, but the function still returns what it has.
ProgramRun run(const QString& program, const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

// Returns an empty object when the script's output holds no sheet of that name. Lookups of a value
// then fail their comparison, but a check that a cell is absent would pass, so a test needs at
// least one positive check on the same sheet.
QJsonObject sheetNamed(const QString& xlsx, const QString& name) {
    const ProgramRun r = run(PLYSCOPE_PYTHON, {kFixtures + "/../summary/read_workbook.py", xlsx});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    for (const QJsonValue s : QJsonDocument::fromJson(r.out).object()["sheets"].toArray())
        if (s["name"] == name)
            return s.toObject();
    return {};
}

// A folder with layer "L1" and a measurement file of a rectangle (group
// "A"), a polygon, a zero-length line and an ellipse.
void makeProject(const QTemporaryDir& dir) {
    QImage layer(100, 80, QImage::Format_RGB888);
    layer.fill(Qt::white);
    ASSERT_TRUE(layer.save(dir.filePath("L1.png")));
    // Records are written as Python literals, with single quotes and tuples for points. The
    // fractional corners 10.7 and 50.9 are there to show whether the measuring rounds coordinates.
    const QByteArray records =
        "[{'type': 'Rectangle', 'x': 10.7, 'y': 20.0, 'x_end': 50.9, 'y_end': 50.0, "
        "'color': '#ffff0000', 'width': 2, 'SyncLayer_type': 'A'}, "
        "{'type': 'Polygon', 'x': 0.0, 'y': 0.0, 'x_end': 4.0, 'y_end': 3.0, "
        "'pointlist': [(0.0, 0.0), (4.0, 0.0), (4.0, 3.0)], 'SyncLayer_type': ''}, "
        "{'type': 'Line', 'x': 5.0, 'y': 5.0, 'x_end': 5.0, 'y_end': 5.0, 'SyncLayer_type': ''}, "
        "{'type': 'Ellipse', 'x': 0.0, 'y': 0.0, 'x_end': 40.0, 'y_end': 30.0, "
        "'color': '#ff0000ff', 'width': 1, 'SyncLayer_type': 'B'}]";
    // The same settings go to seal here and to report later. A failed ASSERT leaves only this
    // helper, so the calling test goes on and fails at its own checks.
    const ProgramRun sealed = run(
        PLYSCOPE_CLI_PATH, kSettings + QStringList{"seal", "-o", dir.filePath("temp")}, records);
    ASSERT_EQ(sealed.code, 0) << sealed.err.toStdString();
}

} // namespace

TEST(CliReport, WritesTheWorkbookOfAProjectFolder) {
    QTemporaryDir dir;
    makeProject(dir);
    const QString out = dir.filePath("report.xlsx");
    // The scale 0.50004 is close to 0.5 on purpose: a scale rounded to fewer digits would change
    // the expected areas.
    const ProgramRun r = run(PLYSCOPE_CLI_PATH,
                             kSettings + QStringList{"report", dir.path(), "--layer", "L1", "-o",
                                                     out, "--cal", "0.50004", "--unit", "um",
                                                     "--columns", "area,perimeter,picture,summary",
                                                     "--die", "12.5,8", "--error", "5"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();

    // Indexes in file order over the measured shapes; the zero-length line
    // (index 2) is skipped. Exact corners at the full scale given.
    const QJsonObject raw = sheetNamed(out, "Raw data");
    const QJsonObject cells = raw["cells"].toObject();
    EXPECT_EQ(cells["A2"]["v"], "0");
    // 1206 square pixels x 0.2500400016 = 301.548, shown as 301.55. A scale of 0.5 would give
    // 301.5, and whole-pixel corners (40 x 30) would give 300.05.
    EXPECT_EQ(cells["C2"]["v"], 301.55); // 40.2 x 30 x 0.50004²
    // 2 x (40.2 + 30) = 140.4 pixels, x 0.50004 = 70.2056.
    EXPECT_EQ(cells["E2"]["v"], 70.21);
    EXPECT_EQ(cells["H2"]["v"], "A");
    EXPECT_EQ(cells["A3"]["v"], "1");
    EXPECT_EQ(cells["B3"]["v"], "Polygon");
    // The triangle of the point list has 6 square pixels, giving 1.50; its 4 x 3 bounding box
    // would give twice that. Its sides 4 + 3 + 5 = 12 give the perimeter 6.0.
    EXPECT_EQ(cells["C3"]["v"], 1.5);
    EXPECT_EQ(cells["E3"]["v"], 6.0);
    // The row number closes up over the skipped line but the index does not: row 4 holds record 3.
    EXPECT_EQ(cells["A4"]["v"], "3");
    EXPECT_EQ(cells["B4"]["v"], "Ellipse");
    // Pi x 20 x 15 = 942.48 square pixels, x 0.25004 = 235.66.
    EXPECT_EQ(cells["C4"]["v"], 235.66);
    EXPECT_FALSE(cells.contains("A5"));
    // One picture for each of the three rows.
    EXPECT_EQ(raw["pictures"].toArray().size(), 3);

    const QJsonObject summary = sheetNamed(out, "Summary");
    // The die size stays a formula in the cell instead of its result, 100.
    EXPECT_EQ(summary["cells"]["C6"]["v"], "=12.5*8"); // below groups A, "" and B

    // The error of 5 is a percentage, so the rule's bounds are the fractions -0.05 and 0.05.
    EXPECT_EQ(summary["rules"][0]["formula"], (QJsonArray{"-0.05", "0.05"}));
}

// Without --cal, the calibration all shapes were saved at is the project's,
// as the window restores it; shapes saved at different ones stay in pixels.
TEST(CliReport, TakesTheCalibrationTheShapesWereSavedAt) {
    QTemporaryDir dir;
    makeProject(dir);
    // Seals the given records over those of makeProject and reports without a calibration or
    // column list. It uses EXPECT throughout because ASSERT cannot be used in a function that
    // returns a value.
    const auto report = [&](const QByteArray& records) {
        const ProgramRun sealed =
            run(PLYSCOPE_CLI_PATH, kSettings + QStringList{"seal", "-o", dir.filePath("temp")},
                records);
        EXPECT_EQ(sealed.code, 0) << sealed.err.toStdString();
        const QString out = dir.filePath("cal.xlsx");
        const ProgramRun r =
            run(PLYSCOPE_CLI_PATH,
                kSettings + QStringList{"report", dir.path(), "--layer", "L1", "-o", out});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return sheetNamed(out, "Sheet")["cells"].toObject();
    };
    const QByteArray rect = "{'type': 'Rectangle', 'x': 10.7, 'y': 20.0, 'x_end': 50.9, "
                            "'y_end': 50.0, 'PixelCalibration': 0.25, 'unit': 'um'}";
    const QByteArray ellipse = "{'type': 'Ellipse', 'x': 0.0, 'y': 0.0, 'x_end': 40.0, "
                               "'y_end': 30.0, 'PixelCalibration': 0.25, 'unit': 'um'}";
    // The text record carries no calibration, yet the two shapes still count as agreeing. It takes
    // no row either, so the ellipse is in row 3.
    const QJsonObject agreeing = report("[" + rect +
                                        ", {'type': 'Text', 'x': 1.0, 'y': 1.0, "
                                        "'text_item': 'pad'}, " +
                                        ellipse + "]");
    EXPECT_EQ(agreeing["C2"]["v"], 75.38); // 40.2 x 30 x 0.25²
    EXPECT_EQ(agreeing["D2"]["v"], QString::fromUtf8("um²"));
    EXPECT_EQ(agreeing["E2"]["v"], 35.1);
    // 942.48 x 0.0625 = 58.905, from the unrounded product 58.9049, hence 58.9.
    EXPECT_EQ(agreeing["C3"]["v"], 58.9);

    // Only the ellipse's copy moves to 0.5. The rectangle then loses its scale too: 1206 and
    // 942.48 are the plain pixel areas, and no unit cell is written.
    const QJsonObject differing =
        report("[" + rect + ", " + QByteArray(ellipse).replace("0.25", "0.5") + "]");
    EXPECT_EQ(differing["C2"]["v"], 1206.0);
    EXPECT_FALSE(differing.contains("D2"));
    EXPECT_EQ(differing["C3"]["v"], 942.48);
}

// Coordinates at the integer limits are measured without overflow; those
// beyond them are no shape and are refused by name.
TEST(CliReport, CoordinatesAtAndBeyondTheIntegerLimits) {
    QTemporaryDir dir;
    makeProject(dir);
    // ASSERT is possible in this lambda because it returns nothing; a failure leaves the lambda,
    // not the test.
    const auto seal = [&](const QByteArray& records) {
        const ProgramRun sealed =
            run(PLYSCOPE_CLI_PATH, kSettings + QStringList{"seal", "-o", dir.filePath("temp")},
                records);
        ASSERT_EQ(sealed.code, 0) << sealed.err.toStdString();
    };
    const QString out = dir.filePath("limits.xlsx");
    const QStringList args =
        kSettings + QStringList{"report", dir.path(), "--layer",   "L1",
                                "-o",     out,        "--columns", "area,perimeter,picture"};
    seal("[{'type': 'Rectangle', 'x': -2147483648.0, 'y': 0.0, 'x_end': 2147483647.0, "
         "'y_end': 2.0, 'SyncLayer_type': ''}, "
         "{'type': 'Ellipse', 'x': -2147483648.0, 'y': -2147483648.0, 'x_end': 2147483647.0, "
         "'y_end': 2147483647.0, 'SyncLayer_type': ''}]");
    const ProgramRun r = run(PLYSCOPE_CLI_PATH, args);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject cells = sheetNamed(out, "Sheet")["cells"].toObject();
    // The width is 2147483647 + 2147483648 = 4294967295, which a signed 32-bit integer cannot
    // hold.
    EXPECT_EQ(cells["C2"]["v"].toDouble(), 2.0 * 4294967295.0);
    EXPECT_EQ(cells["E2"]["v"].toDouble(), 2.0 * (4294967295.0 + 2));
    // About 1.45e19, more than a signed 64-bit integer can hold, so the area has to be worked out
    // in floating point.
    EXPECT_GT(cells["C3"]["v"].toDouble(), 1e19);

    // Records count from 0, so the rectangle behind the valid line is the "record 1" of the
    // message.
    seal("[{'type': 'Line', 'x': 0.0, 'y': 0.0, 'x_end': 5.0, 'y_end': 5.0}, "
         "{'type': 'Rectangle', 'x': 1e300, 'y': 0.0, 'x_end': 5.0, 'y_end': 5.0}]");
    const ProgramRun far = run(PLYSCOPE_CLI_PATH, args);
    EXPECT_EQ(far.code, 2);
    EXPECT_TRUE(far.err.contains("record 1 of the measurement file (Rectangle) has the coordinate "
                                 "1e+300, beyond any image"))
        << far.err.toStdString();
    EXPECT_EQ(far.err.count('\n'), 1);
}

TEST(CliReport, RefusesBadInput) {
    QTemporaryDir dir;
    makeProject(dir);
    const QString out = dir.filePath("r.xlsx");
    // Every case starts from the same valid project, so the refusal comes from the arguments
    // alone.
    struct Case {
        QStringList args;
        const char* mentions;
    } cases[] = {
        {{"report", dir.path(), "-o", out}, "usage"},
        {{"report", dir.path(), "--layer", "L2", "-o", out}, "no layer image L2"},
        {{"report", dir.path(), "--layer", "L1", "-o", out, "--error", "30"}, "--error"},
        {{"report", dir.path(), "--layer", "L1", "-o", out, "--columns", "area,colour"},
         "unknown column"},
        {{"report", dir.path(), "--layer", "L1", "-o", dir.filePath("no/r.xlsx")},
         "in use by another program"},
    };
    for (const Case& c : cases) {
        const ProgramRun r = run(PLYSCOPE_CLI_PATH, kSettings + c.args);
        EXPECT_EQ(r.code, 2) << c.mentions;
        EXPECT_TRUE(r.err.contains(QLatin1String(c.mentions))) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));
}

// Rows are written while the records are still being read: the last of
// thousands of records, saved at another calibration or damaged, still
// decides the whole workbook (every row in pixels) or leaves none.
TEST(CliReport, TheLastRecordStillDecidesTheWholeWorkbook) {
    QTemporaryDir dir;
    makeProject(dir);
    const QString out = dir.filePath("late.xlsx");
    // Each of the 5000 records ends in a comma, so appending a case's last record and a closing
    // bracket completes the list.
    QByteArray rows = "[";
    for (int i = 0; i < 5000; ++i)
        rows += "{'type': 'Rectangle', 'x': 0.0, 'y': 0.0, 'x_end': 4.0, 'y_end': 2.0, "
                "'PixelCalibration': 0.5, 'unit': 'um'}, ";
    const QByteArray rect = "{'type': 'Rectangle', 'x': 0.0, 'y': 0.0, 'x_end': 4.0, 'y_end': 2.0";
    // A rectangle is 8 square pixels, or 8 x 0.25 = 2.0 when all records agree on 0.5. The Marker
    // case has 5000 rows because its last record decides the calibration but gets no row.
    struct Case {
        const char* name;
        QByteArray last;
        double area; // of every row; 0 for no workbook
        const char* unit;
        int rows = 5001;
    } cases[] = {
        {"same calibration", rect + ", 'PixelCalibration': 0.5, 'unit': 'um'}", 2.0, "um²"},
        {"in pixels", rect + "}", 8.0, ""},
        {"damaged", rect + ", 'unit': 5}", 0, ""},
        // A kind the summary does not list, saved at another calibration: the
        // project has none, as when the window opens it.
        {"another kind at another",
         "{'type': 'Marker', 'x': 1.0, 'y': 1.0, "
         "'PixelCalibration': 0.25, 'unit': 'um'}",
         8.0, "", 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the workbook of the case before would still be there when the damaged case
        // checks that none exists.
        QFile::remove(out);
        const ProgramRun sealed =
            run(PLYSCOPE_CLI_PATH, kSettings + QStringList{"seal", "-o", dir.filePath("temp")},
                rows + c.last + "]");
        ASSERT_EQ(sealed.code, 0) << sealed.err.toStdString();
        const ProgramRun r =
            run(PLYSCOPE_CLI_PATH, kSettings + QStringList{"report", dir.path(), "--layer", "L1",
                                                           "-o", out, "--columns", "area"});
        if (c.area == 0) {
            EXPECT_EQ(r.code, 2);
            EXPECT_TRUE(r.err.contains("the measurement file of")) << r.err.toStdString();
            EXPECT_FALSE(QFile::exists(out));
            continue;
        }
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QJsonObject cells = sheetNamed(out, "Sheet")["cells"].toObject();
        // Row 1 is the header, so 5001 rows end at row 5002.
        const QString lastRow = QString::number(c.rows + 1);
        // Rows from the start and middle are checked as well as the end, since they are the ones
        // written before the last record is known.
        for (const QString& at : {QString("2"), QString("2500"), QString("5001"), lastRow}) {
            EXPECT_EQ(cells["C" + at]["v"], c.area) << at.toStdString();
            // A missing cell reads as an empty string, so rows in pixels pass with no unit cell or
            // with an empty one.
            EXPECT_EQ(cells["D" + at]["v"].toString(), QString::fromUtf8(c.unit))
                << at.toStdString();
        }
        // Indexes start at 0: the last of 5001 rows has index 5000, and the row after it must not
        // exist.
        EXPECT_EQ(cells["A" + lastRow]["v"], QString::number(c.rows - 1));
        EXPECT_FALSE(cells.contains("A" + QString::number(c.rows + 2)));
    }
}
