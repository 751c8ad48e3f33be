/*
 * Exercises the measurement file and the per-layer mask files that sit in a folder, from sealed
 * bytes through literal text to records and back. Readers return what they could read together
 * with an error text, so the tests check both parts of each result. Records in old forms need a
 * scale factor to be converted, and passing no factor means they are skipped. Further tests cover
 * failed writes, values that cannot be written, and the quick text check that finds old forms. The
 * tests share one codec, so keys derived for one file serve the later ones.
 */
#include "TestSupport.h"
#include "project/core/LiteralNotation.h"
#include "project/core/SafeFiles.h"
#include "project/core/SideFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace plyscope::project;

namespace {

// Built on first use and kept for the whole run, because each new salt costs a slow key
// derivation.
ClassUtility& utility() {
    static ClassUtility u(testSecrets());
    return u;
}

const QStringList kLayers = {"Layer 3", "Second"};

// Comparing the written text checks every stored field at once, including which fields are absent
// and whether a number is written as 20.0 or as 2.
std::string written(const ItemInfo& r) {
    return write_literal(record_from_item_info(r));
}

} // namespace

TEST(SideFiles, ReadsFilesSealedByAnotherImplementation) {
    const QString folder = fixture("side/current");
    // The current forms need no conversion, so reading without a scale factor must still give all
    // records and no error.
    const MeasurementRead m = read_measurement_file(utility(), folder, std::nullopt);
    EXPECT_TRUE(m.error.isEmpty()) << m.error.toStdString();
    ASSERT_EQ(m.records.size(), 3u);
    EXPECT_EQ(m.records[0].name, "RECT 1");
    EXPECT_EQ(m.records[0].color, QColor(255, 0, 0));
    EXPECT_EQ(m.records[1].pointlist, QList<QPointF>({{0, 0}, {4, 0}, {4, 3}}));
    EXPECT_EQ(m.records[2].text_item, "層 \"A\" it's (1, 2, 3)");
    // A record read and written again is the text it came from.
    const QByteArray text = fileBytes(fixture("literal/measurement.txt")).trimmed();
    // Both sides pass through write_literal, so spacing in the fixture does not matter, while a
    // lost field or a changed value does.
    EXPECT_EQ(write_literal(records_to_literal(m.records)),
              write_literal(read_literal(text.toStdString())));

    const MaskRead k = read_mask_file(utility(), folder, "Layer 3", kLayers, std::nullopt);
    EXPECT_TRUE(k.error.isEmpty());
    const std::vector<FillEntry> expected = {{10, 20, 0, 0, 255, 5, "Layer 3", "Layer 3"},
                                             {30, 40, 255, 0, 0, 20, "Second", "Layer 3"}};
    EXPECT_EQ(k.entries, expected);
    // A layer without a mask file has no fills and no error.
    const MaskRead none = read_mask_file(utility(), folder, "Second", kLayers, std::nullopt);
    EXPECT_TRUE(none.entries.empty() && none.error.isEmpty());
}

TEST(SideFiles, ConvertsOldFormsWithTheScaleFactor) {
    const QString folder = fixture("side/old_forms");
    const MeasurementRead m = read_measurement_file(utility(), folder, 0.5);
    EXPECT_TRUE(m.error.isEmpty()) << m.error.toStdString();
    ASSERT_EQ(m.records.size(), 4u);
    // Coordinates come out as floats and widths as integers. Colours are written with alpha first,
    // so '#ff0000ff' is opaque blue.
    EXPECT_EQ(written(m.records[0]),
              "{'type': 'Rectangle', 'x': 20.0, 'y': 40.0, 'x_end': 61.0, 'y_end': 82.0, "
              "'color': '#ff0000ff', 'width': 2, 'brush': '#ff0000ff', "
              "'text_color': '#ff00ff00', 'text_bg_color': '#ffff0000', 'text_width': 12, "
              "'text_item': 'hello', 'area_type': True, 'SyncLayer_type': '', 'pos': 'LeftTop'}");
    EXPECT_EQ(written(m.records[1]),
              "{'type': 'Polygon', 'pointlist': [(2.0, 2.0), (6.0, 11.0), (-14.0, 4.0)], "
              "'color': '#ff000000', 'width': 1, 'brush': '#00000000', "
              "'text_color': '#ffffffff', 'text_bg_color': '#ff030201', 'text_width': 9, "
              "'text_item': '', 'area_type': False, 'SyncLayer_type': 'Group A', "
              "'pos': 'default'}");
    EXPECT_EQ(m.records[2].type, "Text");
    EXPECT_EQ(m.records[2].pos, "RightDown");
    // A text item has no end point, and the field stays unset instead of becoming zero.
    EXPECT_FALSE(m.records[2].x_end.has_value());
    // A map record in the same file: any colour name QColor knows.
    EXPECT_EQ(m.records[3].color, QColor(255, 0, 0));

    const MaskRead k = read_mask_file(utility(), folder, "Layer 3", kLayers, 0.5);
    EXPECT_TRUE(k.error.isEmpty());
    // The order of the converted and the current entries is kept.
    const std::vector<FillEntry> expected = {{202, 102, 0, 0, 255, 5, "Layer 3", "Layer 3"},
                                             {10, 10, 1, 2, 3, 2, "Layer 3", "Layer 3"},
                                             {4, 4, 9, 9, 9, 3, "Second", "Layer 3"}};
    EXPECT_EQ(k.entries, expected);

    // Without an answer the old forms are skipped and the rest stays.
    EXPECT_EQ(read_measurement_file(utility(), folder, std::nullopt).records.size(), 1u);
    // Three of the four measurement records and one of the three fills need the factor, which
    // leaves one record and two fills.
    EXPECT_EQ(read_mask_file(utility(), folder, "Layer 3", kLayers, std::nullopt).entries.size(),
              2u);
}

TEST(SideFiles, AFailureKeepsWhatCameBeforeIt) {
    // kept is the number of entries read before the first bad one, where reading stops.
    struct Case {
        const char* text;
        size_t kept;
    };
    // In the first text the 'junk' string ends the reading, so the valid 'Text' item behind it is
    // not kept and the count is 1, not 2. A fault in the first element, or a top level that is not
    // a list, gives 0. Each text must still parse as a literal, since read_literal runs on it
    // directly in the loop and the failure has to come from the record step.
    const Case records[] = {
        {"[{'type': 'Line'}, 'junk', {'type': 'Text'}]", 1},
        {"[{'type': 'Line'}, {'color': 'no such colour'}]", 1},
        {"[{'color': (1, 2, 3)}]", 0},
        {"[{'type': 'Line', 'x': 'left'}]", 0},
        {"[{'type': 'Line', 'width': 2.5}]", 0},
        {"[{'type': 'Line', 'area_type': 1}]", 0},
        {"[{'type': 'Polygon', 'pointlist': [(1, 2), (3,)]}]", 0},
        {"[{'type': 'Line'}, ['hexagon', (1, 2), (3, 4), ((0,0,0),(0,0,0),(0,0,0)), (1, 0), "
         "'N', 0, 1, True, 'All', '']]",
         1},
        {"[['rectangle', (1, 2)]]", 0},
        {"[['rectangle', (1e300, 2), (3, 4), ((0,0,0),(0,0,0),(0,0,0)), (1, 0), 'N', 0, 1, "
         "True, 'All', '']]",
         0},
        {"{'not': 'a list'}", 0},
    };
    for (const Case& c : records) {
        // Read whole or element by element, the same records and a failure.
        for (const MeasurementRead& r :
             {records_from_literal(read_literal(c.text), 0.1), records_from_text(c.text, 0.1)}) {
            EXPECT_EQ(r.records.size(), c.kept) << c.text;
            EXPECT_FALSE(r.error.isEmpty()) << c.text;
        }
    }
    // Read element by element, a file cut short keeps the records before the cut.
    const MeasurementRead cut = records_from_text("[{'type': 'Line'}, {'type': 'Te", 0.1);
    // Only the text reader can be tried here, as the other one takes a literal that has already
    // been parsed in full.
    EXPECT_EQ(cut.records.size(), 1u);
    EXPECT_FALSE(cut.error.isEmpty());
    // The faults are a missing third part, a colour channel of 256 where 255 is the limit, a
    // fraction where an integer is needed, a number as a layer name, a point with one coordinate,
    // and an integer too big for 32 bits.
    const Case masks[] = {
        {"[((1, 2), (3, 4, 5), 6, 'Second', 'Layer 3'), ((1, 2), (3, 4, 5))]", 1},
        {"[((1, 2), (3, 4, 5), 6, 'Second', 'Layer 3'), ((1, 2), (3, 4, 256), 6)]", 1},
        {"[((1, 2), (3, 4, 5), 6.5)]", 0},
        {"[((1, 2), (3, 4, 5), 6, 7, 'Layer 3')]", 0},
        {"[((1,), (3, 4, 5), 6)]", 0},
        {"[((1, 2), (3, 4, 5), 99999999999)]", 0},
    };
    for (const Case& c : masks) {
        for (const MaskRead& r :
             {mask_entries_from_literal(read_literal(c.text), "Layer 3", kLayers, 1),
              mask_entries_from_text(c.text, "Layer 3", kLayers, 1)}) {
            EXPECT_EQ(r.entries.size(), c.kept) << c.text;
            EXPECT_FALSE(r.error.isEmpty()) << c.text;
        }
    }
}

TEST(SideFiles, WritesAndReadsBackInTheCurrentForm) {
    QTemporaryDir dir;
    // The fields are, in order, the point, three colour channels, an integer and two layer names,
    // as the nested tuples in the expected text below show.
    const std::vector<FillEntry> entries = {{1, 2, 3, 4, 5, 6, "Second", "Layer 3"}};
    QString error;
    ASSERT_TRUE(save_mask(utility(), dir.path(), "Layer 3", entries, &error))
        << error.toStdString();
    EXPECT_EQ(read_mask_file(utility(), dir.path(), "Layer 3", kLayers, std::nullopt).entries,
              entries);
    // Looking at the unsealed text as well catches a mistake that the writer and the reader would
    // both make, which a round trip alone would hide.
    EXPECT_EQ(utility().unseal(fileBytes(dir.filePath("Layer 3.3ml"))),
              "[((1, 2), (3, 4, 5), 6, 'Second', 'Layer 3')]");
    // An empty list is a valid mask file.
    ASSERT_TRUE(save_mask(utility(), dir.path(), "Layer 3", {}, nullptr));
    // The second save replaced the file with the one entry, so an empty result also shows that
    // nothing of the old content stayed.
    const MaskRead empty = read_mask_file(utility(), dir.path(), "Layer 3", kLayers, 1);
    EXPECT_TRUE(empty.entries.empty() && empty.error.isEmpty());

    // An item without a type has nothing to be written as. It is left out silently, and the save
    // still counts as a success.
    ItemInfo unknown;
    ItemInfo line;
    line.type = "Line";
    line.x = 1.0;
    line.color = QColor(0x10, 0x20, 0x30, 0x80);
    line.width = 3;
    ASSERT_TRUE(save_temp(utility(), dir.path(), {unknown, line}, nullptr));
    // Only fields that were set are written. The alpha 0x80 comes first in the colour, before 10,
    // 20 and 30.
    EXPECT_EQ(utility().unseal(fileBytes(dir.filePath("temp"))),
              "[{'type': 'Line', 'x': 1.0, 'color': '#80102030', 'width': 3}]");
    const MeasurementRead back = read_measurement_file(utility(), dir.path(), std::nullopt);
    ASSERT_EQ(back.records.size(), 1u);
    // The comparison covers unset fields too, so reading must not fill them with defaults.
    EXPECT_EQ(back.records[0], line);

    // The layer name becomes part of the file name, so one that would lead out of the folder has
    // to be refused before anything is written.
    EXPECT_FALSE(save_mask(utility(), dir.path(), "../outside", entries, &error));
    EXPECT_TRUE(error.contains("unsafe")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("../outside.3ml")));
}

TEST(SideFiles, AFailedWriteKeepsTheOldFileAndSaysSo) {
    QTemporaryDir dir;
    ItemInfo record;
    record.type = "Line";
    ASSERT_TRUE(save_temp(utility(), dir.path(), {record}, nullptr));
    // Sealing the same record again would give other bytes because of the new IV, so equal bytes
    // later prove that the file was not rewritten.
    const QByteArray before = fileBytes(dir.filePath("temp"));

    QString error;

    // A disk that fills up: the file size limit makes the write fail.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // By default this signal ends the process when a write passes the limit. It must be ignored
    // before the limit is lowered, so that the write returns an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays as it was, which lets the process raise
    // the soft one again. The 65536 bytes written below are well over 4096.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool ok = write_file_atomically(dir.filePath("temp"), QByteArray(1 << 16, 'z'), &error);
    // The limit applies to the whole process, so it is lifted before any expectation can print or
    // another test can write. The signal handler comes back only after that.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(error.contains(dir.filePath("temp"))) << error.toStdString();
    EXPECT_EQ(fileBytes(dir.filePath("temp")), before);
    // No visible partly written file may be left beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"temp"}));
}

// One item with a value that has no written form never makes the whole
// measurement file unsaveable: a measure that overflowed is left out (it is
// measured again on reading), an item whose geometry is not finite is left
// out and named, and everything else is saved.
TEST(SideFiles, ValuesWithoutAWrittenFormNeverStopTheSave) {
    QTemporaryDir dir;
    const double inf = std::numeric_limits<double>::infinity();
    // The coordinates are huge but finite, so they can be written. Only the measures derived from
    // them are infinite.
    ItemInfo huge;
    huge.type = "Rectangle";
    huge.x = 1e300;
    huge.x_end = -1e300;
    huge.area = inf;
    huge.length = -inf;
    ItemInfo lost;
    lost.type = "Polygon";
    lost.name = "AI 3";
    lost.pointlist = QList<QPointF>{{0, 0}, {std::numeric_limits<double>::quiet_NaN(), 1}};
    ItemInfo tilted;
    tilted.type = "Line";
    // Unlike area or length, an angle that is not finite costs the whole item, as the second save
    // below shows.
    tilted.angle = inf;

    QString error;
    EXPECT_TRUE(save_temp(utility(), dir.path(), {huge}, &error)) << error.toStdString();
    // Leaving out the two measures does not count as a failure, so the save above returns true.
    EXPECT_EQ(utility().unseal(fileBytes(dir.filePath("temp"))),
              "[{'type': 'Rectangle', 'x': 1e+300, 'x_end': -1e+300}]");

    // False here means that something was left out, not that nothing was saved. The polygon and
    // the line are dropped, and the rectangle between them still reaches the file.
    EXPECT_FALSE(save_temp(utility(), dir.path(), {lost, huge, tilted}, &error));
    EXPECT_TRUE(error.contains("2 item(s) were left out")) << error.toStdString();
    EXPECT_TRUE(error.contains("the pointlist of the item \"AI 3\" is not a finite number"))
        << error.toStdString();
    const MeasurementRead back = read_measurement_file(utility(), dir.path(), std::nullopt);
    ASSERT_EQ(back.records.size(), 1u);
    EXPECT_EQ(back.records[0].x, 1e300);
}

// The check looks at raw text without parsing it, so it also gives an answer for text that is not
// valid literal notation.
TEST(PerformanceMode, MarksTheOldFormsOnly) {
    struct Case {
        const char* text;
        bool marked;
    };
    // Two patterns mark a text: "[[" anywhere, even inside a string, and "[(" followed by exactly
    // three non-empty parts without nested brackets and a closing bracket. So (1, 2, 3) is marked,
    // while two parts, four parts, an empty first part or a missing end are not. In the polygon,
    // '(1, 2, 3)' follows a quote, not "[", and the point list opens with a pair, so neither
    // pattern fits.
    const Case cases[] = {
        {"[['rectangle', (1, 2)]]", true},
        {"[(1, 2, 3)]", true},
        {"[ \n( 101 , 51 ,5 )]", true},
        {"x = [(a b, 'c', d e)]", true},
        {"[(1, 2)]", false},
        {"[(1, 2, 3, 4)]", false},
        {"[((101, 51), (0, 0, 255), 5)]", false},
        {"[]", false},
        {"[(1, 2, 3", false},
        {"[(, 2, 3)]", false},
        {"[{'type': 'Polygon', 'pointlist': [(0.0, 0.0), (4.0, 0.0)], 'text_item': '(1, 2, 3)'}]",
         false},
        {"[{'type': 'Text', 'text_item': 'a [[ b'}]", true},
        {"[((10, 20), (0, 0, 255), 5, 'L', 'L')]", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(old_form_marked(c.text), c.marked) << c.text;
}

TEST(PerformanceMode, LooksAtTheFolderSideFiles) {
    EXPECT_TRUE(side_files_have_old_forms(utility(), fixture("side/old_forms"), kLayers));
    EXPECT_FALSE(side_files_have_old_forms(utility(), fixture("side/current"), kLayers));
    QTemporaryDir dir;
    // A folder without side files has nothing to convert.
    EXPECT_FALSE(side_files_have_old_forms(utility(), dir.path(), kLayers));
    // A side file that cannot be unsealed asks nothing and stops nothing
    // (the loader reports it); an old one after it is still found.
    QFile damaged(dir.filePath("Second.3ml"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // 200 bytes are more than the header of a sealed file, so the file is not simply too short;
    // its body is what cannot be inflated.
    damaged.write(QByteArray(200, 'x'));
    // Closing flushes the buffered bytes to disk before the check below reads the file and before
    // it is copied.
    damaged.close();
    EXPECT_FALSE(side_files_have_old_forms(utility(), dir.path(), kLayers));
    QTemporaryDir mixed;
    ASSERT_TRUE(QFile::copy(damaged.fileName(), mixed.filePath("Layer 3.3ml")));
    ASSERT_TRUE(QFile::copy(fixture("side/old_forms") + "/temp", mixed.filePath("temp")));
    // The damaged mask file must not end the search before the old measurement file is looked at.
    EXPECT_TRUE(side_files_have_old_forms(utility(), mixed.path(), kLayers));
}
