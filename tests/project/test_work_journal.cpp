// The journal of unsaved work: written and read back whole, refused when
// damaged, tied to the files it was made on, and applied to a fresh load so
// that turned and levelled layers come back as they were shown.
#include "TestSupport.h"
#include "project/core/ClassUtility.h"
#include "project/core/JournalKeeper.h"
#include "project/core/ProjectLoaderWorker.h"
#include "project/core/WorkJournal.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace pj = plyscope::project;

namespace {

// Binary fractions such as 2.5 and 0.25 are held exactly, so records can be compared with == after
// a round trip.
ItemInfo rectangle(double x, const QString& name) {
    ItemInfo r;
    r.type = QStringLiteral("Rectangle");
    r.x = x;
    r.y = 2.5;
    r.x_end = x + 10;
    r.y_end = 30;
    r.name = name;
    r.color = QColor(0, 255, 255);
    r.width = 4;
    r.PixelCalibration = 0.25;
    r.unit = QStringLiteral("um");
    return r;
}

// The file's state is taken at this call, so a test that later checks for changes must create the
// file first. The matrix and size only have to survive the round trip: no pixels are resampled
// from this journal.
pj::WorkJournal sampleJournal(const QString& file) {
    pj::WorkJournal j;
    j.mode = QString::fromLatin1(pj::kLoadModeImage);
    j.files = {pj::journal_file_of(file)};
    j.calibration = {0.25, QStringLiteral("um"), false};
    j.layers = {{QStringLiteral("metal"), cv::Matx23d(0, 1, 0, -1, 0, 59), cv::Size(40, 60)}};
    j.records = {rectangle(1, QStringLiteral("RECT 1")), rectangle(20, QStringLiteral("RECT 2"))};
    return j;
}

} // namespace

TEST(WorkJournal, ReadsBackWhatWasWrittenAndRefusesWhatIsDamagedOrForeign) {
    QTemporaryDir dir;
    const QString image = dir.filePath("metal.png");
    // The temporary QFile closes at the end of the statement, leaving an empty metal.png on disk
    // before sampleJournal() looks at it.
    QFile(image).open(QIODevice::WriteOnly);
    pj::ClassUtility utility(testSecrets());
    const pj::WorkJournal j = sampleJournal(image);
    // Neither state nor state/journal exists yet, so the write succeeds only if the folders are
    // made on the way.
    const QString path = dir.filePath("state/journal/unsaved-1");
    QString error;
    ASSERT_TRUE(pj::write_journal(utility, path, j, &error)) << error.toStdString();

    const std::optional<pj::WorkJournal> back = pj::read_journal(utility, path, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->mode, j.mode);
    EXPECT_EQ(back->files, j.files);
    EXPECT_EQ(back->calibration.pixel_size, 0.25);
    EXPECT_EQ(back->calibration.pixel_unit, "um");
    ASSERT_EQ(back->layers.size(), 1u);
    EXPECT_EQ(back->layers[0].name, "metal");
    EXPECT_EQ(back->layers[0].size, cv::Size(40, 60));
    // A norm of exactly 0 asks for identical matrix entries, with no tolerance for rounding in the
    // stored form.
    EXPECT_EQ(
        cv::norm(cv::Mat(back->layers[0].file_from_layer), cv::Mat(j.layers[0].file_from_layer)),
        0);
    EXPECT_EQ(back->records, j.records);
    // sampleJournal() sets no time, so a valid one has to come from the writing or reading.
    EXPECT_TRUE(back->written.isValid());
    EXPECT_TRUE(pj::changed_files(*back).isEmpty());

    // The image file changed since: the journal says so.
    {
        // The scope closes the file, which flushes the four added bytes before changed_files()
        // looks at the disk.
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("more");
    }
    EXPECT_EQ(pj::changed_files(*back), QStringList{QFileInfo(image).absoluteFilePath()});

    // Damaged, cut short, sealed with other secrets: refused with a reason.
    const QByteArray whole = fileBytes(path);
    // Each case carries its own bytes and secrets, so the third can pair the intact file with the
    // wrong secrets. QByteArray(whole) makes a copy first because replace() edits in place.
    struct Case {
        const char* what;
        QByteArray bytes;
        SealedTextSecrets secrets;
    } cases[] = {{"cut short", whole.left(whole.size() / 2), testSecrets()},
                 {"a byte changed", QByteArray(whole).replace(40, 1, "\x7f"), testSecrets()},
                 {"other secrets", whole, testSecrets('B')},
                 {"empty", QByteArray(), testSecrets()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        // Closing flushes the buffered bytes. Without it read_journal() could meet an empty file,
        // and a case would pass for the wrong reason.
        f.close();
        pj::ClassUtility other(c.secrets);
        // Cleared so that the reason given for an earlier case cannot satisfy the check below.
        error.clear();
        EXPECT_FALSE(pj::read_journal(other, path, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(WorkJournal, AppliedToAFreshLoadRemakesTurnedAndLevelledLayersAndMovesTheirFills) {
    // The sides differ, so a turn that forgets to swap width and height fails on size, and the
    // random pixels make a shift or a wrong direction show.
    cv::Mat file(60, 40, CV_8UC3);
    cv::randu(file, cv::Scalar::all(0), cv::Scalar::all(255));
    // Every case needs its own load because apply_journal() changes the result in place. The
    // clones keep file untouched as the reference.
    const auto load = [&] {
        pj::ProjectLoadResult r;
        r.files_name = {QStringLiteral("metal"), QStringLiteral("via")};
        r.img_list = {file.clone(), file.clone()};
        r.imgBlur_list = r.img_list;
        r.mask_list = {cv::Mat(), cv::Mat()};
        pj::FillEntry seed;
        seed.x = 3;
        seed.y = 7;
        r.fill_entries = {{seed}, {}};
        r.sources.resize(2);
        r.cal = {1.0, QString(), true};
        return r;
    };
    // file_from_layer as the fill bookkeeping keeps it: a turn clockwise,
    // two turns, and a small levelling with a crop.
    const cv::Matx23d cw(0, 1, 0, -1, 0, 59); // layer (59 - y, x) <- file (x, y)
    const double a = 2.0 * CV_PI / 180;
    // Maps layer to file like the others: layer (10, 20) gives about (9.99 - 0.70 + 3, 0.35 +
    // 19.99 - 1) = (12.3, 19.3), well inside the 40 x 60 file.
    const cv::Matx23d level(std::cos(a), -std::sin(a), 3, std::sin(a), std::cos(a), -1);
    struct Case {
        const char* what;
        cv::Matx23d fileFromLayer;
        cv::Size size;
        cv::Mat expected; // empty: compared by resampling
    } cases[] = {
        {"a quarter turn", cw, {60, 40}, {}},
        {"a half turn", cv::Matx23d(-1, 0, 39, 0, -1, 59), {40, 60}, {}},
        {"a levelling", level, {38, 58}, {}},
    };
    // Quarter and half turns move whole pixels, so they have an exact answer. The levelling keeps
    // an empty expected, which selects the resampling check below.
    cv::rotate(file, cases[0].expected, cv::ROTATE_90_CLOCKWISE);
    cv::rotate(file, cases[1].expected, cv::ROTATE_180);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pj::ProjectLoadResult r = load();
        pj::WorkJournal j;
        // The journal names one loaded layer and one the load does not have, and leaves out via.
        // Only index 0 may be reported as remade.
        j.layers = {{QStringLiteral("metal"), c.fileFromLayer, c.size},
                    {QStringLiteral("gone"), c.fileFromLayer, c.size}};
        j.records = {rectangle(5, QStringLiteral("RECT 1"))};
        j.calibration = {0.5, QStringLiteral("nm"), false};
        EXPECT_EQ(pj::apply_journal(r, j), std::vector<int>{0});
        // Stops here on a wrong size, since cv::norm() needs equal sizes and at() below needs the
        // pixel to exist.
        ASSERT_EQ(r.img_list[0].size(), c.size);
        if (!c.expected.empty()) {
            EXPECT_EQ(cv::norm(r.img_list[0], c.expected, cv::NORM_INF), 0);
        } else {
            // Each layer pixel shows its file pixel (bilinear, inside the file).
            const cv::Vec3d p = cv::Vec3d(10, 20, 1);
            // The point is (x, y) = (10, 20), while at() takes row then column, hence at(20, 10).
            // Two levels of tolerance leave room for rounding in the two interpolations.
            const cv::Vec2d f = c.fileFromLayer * p;
            cv::Mat one;
            cv::getRectSubPix(file, {1, 1}, cv::Point2f(float(f[0]), float(f[1])), one);
            EXPECT_LE(cv::norm(cv::Vec3d(r.img_list[0].at<cv::Vec3b>(20, 10)),
                               cv::Vec3d(one.at<cv::Vec3b>(0, 0)), cv::NORM_INF),
                      2.0);
        }
        EXPECT_EQ(r.imgBlur_list[0].size(), c.size);
        EXPECT_EQ(cv::norm(r.img_list[1], file, cv::NORM_INF), 0) << "the other layer stays";
        // The seed moved with its layer: mapped back, it is the file's pixel.
        const pj::FillEntry& seed = r.fill_entries[0][0];
        const cv::Vec2d back = c.fileFromLayer * cv::Vec3d(seed.x, seed.y, 1);
        // Rounding a seed to a whole layer pixel costs up to 0.5 each way, which a rotation can
        // turn into 0.5 * sqrt(2) = 0.707 on one file axis. In the levelling, file (3, 7) falls at
        // layer (0.28, 7.995); rounded to (0, 8) it maps back to (2.72, 6.995).
        EXPECT_NEAR(back[0], 3, 0.71);
        EXPECT_NEAR(back[1], 7, 0.71);
        EXPECT_EQ(r.records->to_vector(), j.records);
        EXPECT_EQ(r.cal.pixel_unit, "nm");
    }
}

TEST(WorkJournal, TheKeeperWritesAtOnceThenAtMostOncePerIntervalAndRemovesWhenSaved) {
    // QCoreApplication keeps a reference to argc, so it must outlive app. The application is
    // needed for the event loop that the waits below run.
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    QTemporaryDir dir;
    pj::ClassUtility utility(testSecrets());
    // The keeper asks for this through the callback at each snapshot; an empty optional means
    // there is nothing unsaved. It is declared before the keeper, which captures it by reference,
    // so it outlives it.
    std::optional<pj::WorkJournal> now = sampleJournal(dir.filePath("none.png"));
    int snapshots = 0;
    const QString path = dir.filePath("unsaved-7");
    pj::JournalKeeper keeper(
        utility,
        [&] {
            ++snapshots;
            return now;
        },
        nullptr, 300, path);
    const auto written = [&] {
        return QTest::qWaitFor([&] { return !keeper.is_writing(); }, 5000);
    };
    keeper.work_changed();
    EXPECT_EQ(snapshots, 1) << "the first change is written at once";
    ASSERT_TRUE(written());
    EXPECT_TRUE(QFile::exists(path));
    // Added after the first snapshot, so it reaches the disk only if the delayed write asks for
    // the work afresh. The two calls that follow must share one write.
    now->records.push_back(rectangle(40, QStringLiteral("RECT 3")));
    keeper.work_changed();
    keeper.work_changed();
    EXPECT_EQ(snapshots, 1) << "later changes wait for the interval";
    EXPECT_TRUE(QTest::qWaitFor([&] { return snapshots == 2; }, 3000));
    ASSERT_TRUE(written());
    QString error;
    EXPECT_EQ(pj::read_journal(utility, path, &error)->records.size(), 3u);

    keeper.work_changed();
    keeper.work_saved();
    EXPECT_FALSE(QFile::exists(path));
    // Longer than the 300 ms interval, so a write still waiting from work_changed() would have
    // fired by now.
    QTest::qWait(500);
    EXPECT_FALSE(QFile::exists(path)) << "no write was left pending";

    // Nothing unsaved: asking for a write removes the journal.
    keeper.write_now();
    ASSERT_TRUE(written());
    ASSERT_TRUE(QFile::exists(path));
    now.reset();
    keeper.write_now();
    // Checked without waiting: the removal has to be done when write_now() returns.
    EXPECT_FALSE(QFile::exists(path));
}

// A journal of many records is written beside the window: the window goes
// on at once, and the work saved while that write runs leaves no journal.
TEST(WorkJournal, ALongWriteRunsBesideTheWindowAndASaveDuringItLeavesNoJournal) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    QTemporaryDir dir;
    pj::ClassUtility utility(testSecrets());
    std::optional<pj::WorkJournal> now = sampleJournal(dir.filePath("none.png"));
    // The count has to keep a write busy long enough for is_writing() to be seen true below; with
    // few records it might already be over.
    for (int i = 0; i < 60000; ++i)
        now->records.push_back(rectangle(i % 500, QStringLiteral("VIA %1").arg(i)));
    const QString path = dir.filePath("unsaved-8");
    // The very long interval keeps timed writes out of the test, so the writes come from
    // write_now().
    pj::JournalKeeper keeper(
        utility, [&] { return now; }, nullptr, 100000, path);
    keeper.write_now();
    EXPECT_TRUE(keeper.is_writing()) << "the write has not ended before the window goes on";
    keeper.work_changed();
    keeper.work_saved();
    EXPECT_FALSE(QFile::exists(path));
    // The file is looked for again after the write ends, because a write still running at the save
    // could put it in place later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !keeper.is_writing(); }, 60000));
    EXPECT_FALSE(QFile::exists(path)) << "the write that ran took its file away again";

    // Written whole when left to end, and read back with every record.
    keeper.write_now();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !keeper.is_writing(); }, 60000));
    QString error;
    const auto read = pj::read_journal(utility, path, &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->records.size(), now->records.size());
}
