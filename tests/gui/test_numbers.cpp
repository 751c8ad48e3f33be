// The numbers a shape's label shows are the numbers the summary, its
// workbook and plyscope-cli report give, for every kind of shape.
#include "ItemOperations.h"
#include "summary/SummaryWindow.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QUndoStack>
#include <cmath>

namespace {

// Standard output stays raw bytes for the JSON parser, while standard error is decoded because it
// goes into the failure messages.
struct ProgramRun {
    int code;
    QByteArray out;
    QString err;
};

// Blocks for up to 60 seconds. A program that fails to start or overruns is recorded as a test
// failure, yet a result still comes back, so callers check the exit code themselves.
ProgramRun run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

// The cells of one sheet, as a spreadsheet reader sees them.
QJsonObject cellsOf(const QString& xlsx, const QString& sheet) {
    const ProgramRun r =
        run(PLYSCOPE_PYTHON,
            {QStringLiteral(PLYSCOPE_FIXTURES_DIR) + "/../summary/read_workbook.py", xlsx});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // Output that is not valid JSON parses to an empty document, so the loop finds no sheet and
    // the caller gets an empty object, whose cells read as empty text and 0.
    for (const QJsonValue s : QJsonDocument::fromJson(r.out).object()["sheets"].toArray())
        if (s["name"] == sheet)
            return s["cells"].toObject();
    return {};
}

} // namespace

class NumbersTest : public ItemOperationsFixture {
protected:
    // The calibrate tool on a bar of `pixels` pixels: a scale that needs
    // more than four decimals.
    void calibrateBar(int length, const QString& unit, int pixels) {
        tool(window->panel1->calibrate_btn);
        // Queued before the drag, because the drag brings up the unit dialog that takes this
        // answer. The lambda copies its values and runs later, inside that drag.
        answers.dialogAnswers.enqueue([=](QDialog* d) {
            auto* dialog = static_cast<UnitDialog*>(d);
            dialog->length_box->setValue(length);
            dialog->unit_box->setCurrentText(unit);
            return QDialog::Accepted;
        });
        drag({10, 10}, {10.0 + pixels, 10});
        tool(window->panel1->select_btn);
    }

    // The number a shape's label shows ("Area: 1231.20 um²" gives 1231.2);
    // a freehand path has no label: its length, measured here.
    double shownNumber(QGraphicsItem* item) {
        // The item must carry annotation data: the freehand branch reads its calibration directly.
        const AnnotationData* data = annotation_data(item);
        if (auto* path = dynamic_cast<MeasurePathItem*>(item)) {
            const QList<QPointF> p = path->get_points();
            double sum = 0;
            for (qsizetype i = 1; i < p.size(); ++i)
                sum += std::hypot(p[i].x() - p[i - 1].x(), p[i].y() - p[i - 1].y());
            // Rounds to two decimals, as in the label example: a scaled length of 12.3456 becomes
            // 1234.56, then 1235, then 12.35.
            return std::round(sum * data->PixelCalibration * 100) / 100;
        }
        EXPECT_TRUE(data && data->measure_label);
        // EXPECT_TRUE records the failure but does not return, so this guard keeps a missing label
        // from being dereferenced.
        if (!data || !data->measure_label)
            return -1;
        const QString text = data->measure_label->toPlainText();
        // Splitting at spaces makes "Area:" field 0 and the number field 1; the unit after it is
        // dropped.
        return text.section(' ', 1, 1).toDouble();
    }
};

// For each scale, draws one shape of every kind, notes its shown number and adds it to the
// summary. The same numbers must then turn up in the summary rows, the exported workbook and the
// command line report.
TEST_F(NumbersTest, SummaryWorkbookAndReportGiveTheNumbersTheLabelsShow) {
    const Kind kinds[] = {Kind::Rect,       Kind::Ellipse,  Kind::Line,    Kind::Polygon,
                          Kind::ThreePoint, Kind::Diameter, Kind::Freehand};
    struct Scale {
        int length;
        const char* unit;
        int pixels;
    } scales[] = {{50, "um", 243}, {7, "nm", 191}, {3, "mm", 250}};
    // Zoomed in, the mouse lands between pixels: corners are not whole.
    wheel(120);
    const QString ini = dir.filePath("cli.ini");
    {
        // The inner scope matters: destroying the QSettings object writes the file, which must be
        // on disk before the command line program reads it.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("sealed_text/passphrase", QString(128, QLatin1Char('t')));
        s.setValue("sealed_text/iv_split", 5);
        s.setValue("sealed_text/salt_split", 70);
    }
    SummaryWindow* summary = window->summaryui.get();
    for (const Scale& scale : scales) {
        SCOPED_TRACE(scale.unit);
        // Shapes and summary rows of the previous scale must both go, as the row count checked
        // below allows just one row per kind.
        window->delete_all_item();
        summary->onClearButtonClicked();
        calibrateBar(scale.length, scale.unit, scale.pixels);
        std::vector<double> shown;
        for (size_t k = 0; k < std::size(kinds); ++k) {
            // Snapshot of the scene, so that the shape drawn next can be told from the older ones.
            // Text items are skipped in the search, which leaves the shape itself.
            const QList<QGraphicsItem*> before = window->viewer->scene->items();
            // Lays the shapes out four to a row: k = 5 gives column 1, row 1, so the start point
            // is (37, 42).
            drawKind(kinds[k], {12.0 + 25 * (k % 4), 12.0 + 30 * (k / 4)});
            QGraphicsItem* item = nullptr;
            for (QGraphicsItem* i : window->viewer->scene->items())
                if (annotation_data(i) && !dynamic_cast<MeasurementText*>(i) && !before.contains(i))
                    item = i;
            ASSERT_TRUE(item) << kindName(kinds[k]);
            shown.push_back(shownNumber(item));
            // Leaves the new shape as the sole selection before the add button is pressed.
            window->viewer->scene->clearSelection();
            item->setSelected(true);
            QTest::mousePress(summary->addButton, Qt::LeftButton);
            // Each new shape has its own number, whatever was drawn before.
            EXPECT_TRUE(answers.asked.isEmpty() ||
                        answers.asked.last().text != "Existed measurement.")
                << kindName(kinds[k]);
            // Emptied so that the next shape's check sees just the questions its own press raised.
            answers.asked.clear();
        }
        const QList<plyscope::summary::SummaryRow> rows = summary->model->rows();
        // Fatal on a mismatch, since the loops below index the rows by k.
        ASSERT_EQ(rows.size(), static_cast<qsizetype>(std::size(kinds)));
        for (size_t k = 0; k < std::size(kinds); ++k) {
            const auto& row = rows[static_cast<qsizetype>(k)];
            // Rows without an area, such as those of open shapes, are compared by their perimeter
            // field instead.
            const QString value = row.area.isEmpty() ? row.perimeter : row.area;
            // Exact comparison works here: parsing a two-decimal text and dividing a rounded whole
            // number by 100 both give the double nearest to that decimal.
            EXPECT_EQ(value.toDouble(), shown[k]) << kindName(kinds[k]);
            EXPECT_EQ(row.length_unit, scale.unit);
        }

        // The workbook, and the report of the saved folder.
        const QString xlsx = dir.filePath("summary.xlsx");
        // The file name has to be waiting before the export asks for it.
        answers.fileNames.enqueue(xlsx);
        summary->actionExport->trigger();
        // The report reads the project from the folder, so the shapes must be saved there first.
        ASSERT_TRUE(window->save_temp());
        const QString report = dir.filePath("report.xlsx");
        const ProgramRun r = run(PLYSCOPE_CLI_PATH, {"--settings", ini, "report", dir.path(),
                                                     "--layer", "layer0", "-o", report});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        // The report lists the shapes in the file's order: compared as sets.
        std::vector<std::pair<std::string, double>> expected;
        for (size_t k = 0; k < std::size(kinds); ++k)
            expected.emplace_back(rows[static_cast<qsizetype>(k)].shape.toStdString(), shown[k]);
        std::sort(expected.begin(), expected.end());
        for (const QString& file : {xlsx, report}) {
            const QJsonObject cells = cellsOf(file, "Sheet");
            std::vector<std::pair<std::string, double>> values;
            for (size_t k = 0; k < std::size(kinds); ++k) {
                // Sheet rows count from 1 and the first holds no shape, so k = 0 reads row 2 and k
                // = 6 reads row 8.
                const QString row = QString::number(k + 2);
                // Same choice as for the summary rows: column C if the cell exists, otherwise
                // column E.
                const QString column = cells.contains("C" + row) ? "C" : "E";
                values.emplace_back(cells["B" + row]["v"].toString().toStdString(),
                                    cells[column + row]["v"].toDouble());
            }
            std::sort(values.begin(), values.end());
            EXPECT_EQ(values, expected) << QFileInfo(file).fileName().toStdString();
        }
    }
}
