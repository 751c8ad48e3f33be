// plyscope-cli export-geojson: the measurements of a project folder as
// GeoJSON, read back and checked by Python's json reader.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Seals a handwritten list of shape records into a temporary folder, exports that folder as
// GeoJSON and compares a summary of the result line by line. run() starts the program under test
// as well as Python, so one helper serves all steps. Their order matters: the export reads what
// the seal step wrote, and the check reads what the export wrote. A second test covers refusals,
// which must exit 2 and leave no output file.
const QString kFixtures = QStringLiteral(PLYSCOPE_FIXTURES_DIR);
// Uses kFixtures, so it must stay below it: objects in one source file are initialised in the
// order of their definitions.
const QStringList kSettings = {"--settings", kFixtures + "/settings/test.ini"};

struct ProgramRun {
    int code;
    QString out;
    QString err;
};

// Feeds `input` to the child and then closes its stdin, so a program that reads to the end of its
// input gets there instead of waiting until the timeout.
ProgramRun run(const QString& program, const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Checks the structure every GeoJSON reader relies on and prints one line
// per feature: geometry type, vertex count, then the properties asked for.
const char* const kCheck = R"(
import json, sys
d = json.load(open(sys.argv[1]))
assert d["type"] == "FeatureCollection"
for f in d["features"]:
    assert f["type"] == "Feature"
    g, p = f["geometry"], f["properties"]
    c = g["coordinates"]
    if g["type"] == "Point":
        pts = [c]
    elif g["type"] == "LineString":
        pts = c
        assert len(c) >= 2
    elif g["type"] == "Polygon":
        pts = c[0]
        assert len(c) == 1 and len(pts) >= 4 and pts[0] == pts[-1], "an open ring"
    else:
        raise AssertionError(g["type"])
    assert all(len(q) == 2 and all(isinstance(v, (int, float)) for v in q) for q in pts)
    xs = [q[0] for q in pts]; ys = [q[1] for q in pts]
    print(g["type"], len(pts), "%g %g %g %g" % (min(xs), min(ys), max(xs), max(ys)),
          p["type"], p.get("name", "-"), p["group"] or "-", p.get("color", "-"),
          "%g" % p.get("area", p.get("length", -1)), p.get("unit", "-"))
)";

} // namespace

TEST(CliGeoJson, WritesEveryShapeOfAFolderAsAFeature) {
    QTemporaryDir dir;
    // The shapes take their geometry from different fields: corners, a pointlist or a single
    // point. The last Path has an empty pointlist, so 8 records give 7 features and 1 skipped.
    const QByteArray records =
        "[{'type': 'Rectangle', 'x': 10.5, 'y': 20.0, 'x_end': 50.5, 'y_end': 50.0, "
        "'color': '#ffff0000', 'SyncLayer_type': 'pads', 'name': 'PAD 1', 'area': 300.0, "
        "'PixelCalibration': 0.25, 'unit': 'um'}, "
        "{'type': 'Polygon', 'x': 0.0, 'y': 0.0, 'x_end': 4.0, 'y_end': 3.0, "
        "'pointlist': [(0.0, 0.0), (4.0, 0.0), (4.0, 3.0)], 'SyncLayer_type': ''}, "
        "{'type': 'Line', 'x': 9.0, 'y': 5.0, 'x_end': 1.0, 'y_end': 5.0, 'length': 8.0, "
        "'SyncLayer_type': ''}, "
        "{'type': 'Ellipse', 'x': 0.0, 'y': 0.0, 'x_end': 40.0, 'y_end': 30.0, "
        "'SyncLayer_type': 'B'}, "
        "{'type': 'Diameter', 'x': 0.0, 'y': 0.0, 'x_end': 0.0, 'y_end': 0.0, "
        "'pointlist': [(10.0, 10.0), (30.0, 30.0)], 'angle': 0.0, 'SyncLayer_type': ''}, "
        "{'type': 'Path', 'pointlist': [(1.0, 2.0), (3.0, 4.0), (5.0, 2.0)], "
        "'SyncLayer_type': ''}, "
        "{'type': 'Text', 'x': 7.0, 'y': 8.0, 'text_item': 'via', 'SyncLayer_type': ''}, "
        "{'type': 'Path', 'pointlist': [], 'SyncLayer_type': ''}]";
    // No input file is named, so seal takes the records from stdin.
    const ProgramRun sealed = run(
        PLYSCOPE_CLI_PATH, kSettings + QStringList{"seal", "-o", dir.filePath("temp")}, records);
    ASSERT_EQ(sealed.code, 0) << sealed.err.toStdString();

    const QString out = dir.filePath("shapes.geojson");
    const ProgramRun r =
        run(PLYSCOPE_CLI_PATH, kSettings + QStringList{"export-geojson", dir.path(), "-o", out});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "7 features written, 1 records without a geometry skipped\n");

    // With -c, Python puts the first argument after the script in sys.argv[1]; a failed assert
    // there gives a non-zero exit code.
    const ProgramRun check = run(PLYSCOPE_PYTHON, {"-c", kCheck, out});
    ASSERT_EQ(check.code, 0) << check.err.toStdString();
    // Rings repeat their first point: a rectangle has 4 + 1 vertices, an ellipse 64 + 1. The
    // rectangle's 300 is the record's own area, not the 40 x 30 = 1200 of its corners, and its
    // colour loses the leading ff. The Diameter is bounded by its pointlist, 10 to 30, not by its
    // zero corners. The Line ends in a space because its unit is present but empty, while a
    // missing unit prints "-".
    EXPECT_EQ(
        check.out.split('\n', Qt::SkipEmptyParts),
        QStringList({"Polygon 5 10.5 20 50.5 50 Rectangle PAD 1 pads #ff0000 300 um",
                     "Polygon 4 0 0 4 3 Polygon - - - -1 -", "LineString 2 1 5 9 5 Line - - - 8 ",
                     "Polygon 65 0 0 40 30 Ellipse - B - -1 -",
                     "Polygon 65 10 10 30 30 Diameter - - - -1 -",
                     "LineString 3 1 2 5 4 Path - - - -1 -", "Point 1 7 8 7 8 Text - - - -1 -"}));
}

TEST(CliGeoJson, RefusesWhatHoldsNoMeasurements) {
    QTemporaryDir dir;
    // In turn: no -o option, a folder that was never created, and a folder that exists but is
    // empty.
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"export-geojson", dir.path()}, "usage: plyscope-cli export-geojson"},
        {{"export-geojson", dir.filePath("none"), "-o", dir.filePath("a.geojson")},
         "is not a folder"},
        {{"export-geojson", dir.path(), "-o", dir.filePath("a.geojson")}, "no measurements in"},
    };
    for (const auto& c : cases) {
        const ProgramRun r = run(PLYSCOPE_CLI_PATH, kSettings + c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("a.geojson")));
}
