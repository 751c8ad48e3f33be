// A window killed with SIGKILL after drawing, filling, calibrating and
// turning its layers loses nothing older than its journal's interval: the
// next start offers the work back, and restoring it gives the same records,
// calibration, turned layers and fill.
#include "ItemOperations.h"

#include "annotation/MaskItem.h"
#include "project/core/SideFiles.h"
#include "project/core/WorkJournal.h"
#include "rotation/RotateImageWindow.h"
#include "ui_RotateImage_ui.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUndoStack>

namespace {

namespace pj = plyscope::project;

constexpr char kExpected[] = "PLYSCOPE_CRASH_EXPECTED";

class CrashJournalTest : public ItemOperationsFixture {
protected:
    void turnAllLayersClockwise() {
        window->ui->actionRotate_Image->trigger();
        auto& ui = *window->RotateImageWindow_ui->ui;
        ui.radioButton->click();   // all layers
        ui.radioButton_3->click(); // the measurements turn too
        ui.comboBox->setCurrentIndex(0);
        QTest::mouseClick(ui.pushButton, Qt::LeftButton);
    }

    static std::vector<ItemInfo> sortedComparable(std::vector<ItemInfo> records) {
        for (ItemInfo& r : records)
            r = comparable(r);
        std::sort(records.begin(), records.end(), [](const ItemInfo& a, const ItemInfo& b) {
            return a.name.value_or(QString()) < b.name.value_or(QString());
        });
        return records;
    }
};

} // namespace

// Run by the test below as a process of its own, which it then kills.
TEST_F(CrashJournalTest, DISABLED_SessionUntilKilled) {
    const QString expected = qEnvironmentVariable(kExpected);
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_TRUE(drawKind(Kind::Rect, {30, 30}));
    ASSERT_TRUE(drawKind(Kind::Polygon, {60, 80}));
    tool(window->panel1->fill_btn);
    click({150, 20});
    tool(window->panel1->select_btn);
    calibrate(75, "nm");
    turnAllLayersClockwise();
    ASSERT_TRUE(drawKind(Kind::Line, {20, 120}));
    const cv::Mat fill = window->viewer->mask_list[0].image();
    ASSERT_FALSE(fill.empty());

    // What the window holds now, for the test to compare with.
    QFile out(expected);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(pj::records_to_text(window->measurement_records())));
    out.close();
    ASSERT_TRUE(cv::imwrite((expected + ".png").toStdString(), fill));
    // The last change is older than the journal's interval when the kill comes.
    QTest::qWait(2 * qEnvironmentVariableIntValue("PLYSCOPE_JOURNAL_INTERVAL_MS") + 200);
    std::printf("READY %s\n", qPrintable(dir.path()));
    std::fflush(stdout);
    for (;;)
        QTest::qWait(1000);
}

TEST_F(CrashJournalTest, KilledWindowsWorkIsOfferedAndRestored) {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    ASSERT_TRUE(state.startsWith(QDir::tempPath())) << "never the user's own state folder";
    const QString expected = dir.filePath("expected");
    QProcess session;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PLYSCOPE_TEST_STATE_HOME", state);
    env.insert("PLYSCOPE_JOURNAL_INTERVAL_MS", "1000");
    env.insert(kExpected, expected);
    session.setProcessEnvironment(env);
    session.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_filter=CrashJournalTest.DISABLED_SessionUntilKilled",
                   "--gtest_also_run_disabled_tests"});
    QByteArray said;
    QElapsedTimer timer;
    timer.start();
    while (!said.contains("READY") && timer.elapsed() < 90000 &&
           session.state() != QProcess::NotRunning) {
        session.waitForReadyRead(200);
        said += session.readAllStandardOutput();
    }
    ASSERT_TRUE(said.contains("READY"))
        << said.toStdString() << session.readAllStandardError().toStdString();
    const QString sessionDir = QString::fromUtf8(said.mid(said.indexOf("READY") + 6)).trimmed();
    session.kill(); // SIGKILL: no clean end, no chance to save
    ASSERT_TRUE(session.waitForFinished(10000));
    const auto cleanUp = qScopeGuard([&] { QDir(sessionDir).removeRecursively(); });

    const auto maskFile = [&] {
        QFile f(sessionDir + "/layer0.3ml");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray fillsOnDisk = maskFile();
    ASSERT_FALSE(fillsOnDisk.isEmpty());

    // The next start offers the killed session's work back.
    ASSERT_EQ(pj::orphaned_journals().size(), 1);
    answers.buttons.enqueue(QMessageBox::Yes);
    ASSERT_TRUE(window->offer_restore());
    ASSERT_TRUE(waitForLoad());
    EXPECT_TRUE(pj::orphaned_journals().isEmpty()) << "the restored journal is gone";
    // The mask file describes the image file, which the turn left as it was.
    EXPECT_EQ(maskFile(), fillsOnDisk) << "restoring writes no mask file";

    QFile file(expected);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const pj::MeasurementRead before = pj::records_from_text(file.readAll(), std::nullopt);
    ASSERT_EQ(before.records.size(), 3u);
    EXPECT_EQ(sortedComparable(window->measurement_records()), sortedComparable(before.records));
    EXPECT_EQ(window->manager->unit, "nm");
    EXPECT_DOUBLE_EQ(window->manager->PixelCalibration, 75.0 / 250);
    ASSERT_EQ(window->viewer->img_list[0].size(), cv::Size(160, 200)) << "the layers stay turned";
    EXPECT_EQ(window->viewer->img_list[1].size(), cv::Size(160, 200));
    const cv::Mat fill = cv::imread((expected + ".png").toStdString(), cv::IMREAD_UNCHANGED);
    ASSERT_EQ(window->viewer->mask_list[0].size(), fill.size());
    EXPECT_EQ(cv::norm(window->viewer->mask_list[0].image(), fill, cv::NORM_INF), 0) << "the fill";
    EXPECT_TRUE(window->has_unsaved_work()) << "restored work is still to be saved";
}

TEST_F(CrashJournalTest, AJournalOfChangedFilesIsKeptAndACleanCloseLeavesNone) {
    ASSERT_TRUE(drawKind(Kind::Rect, {30, 30}));
    const QString mine = pj::journal_path();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(mine); }, 10000))
        << "the first change is journaled at once";

    // A journal left by a process that no longer runs, whose image changed.
    const QString orphan = pj::journal_folder() + "/unsaved-999999999";
    ASSERT_TRUE(QFile::copy(mine, orphan));
    ASSERT_TRUE(cv::imwrite(paths[0].toStdString(), texture(200, 160, 9)));
    answers.buttons.enqueue(QMessageBox::Yes);
    EXPECT_FALSE(window->offer_restore());
    EXPECT_TRUE(warnings().value(warnings().size() - 1).contains(paths[0]));
    EXPECT_TRUE(QFile::exists(orphan)) << "kept for another try";
    answers.buttons.enqueue(QMessageBox::Discard);
    EXPECT_FALSE(window->offer_restore());
    EXPECT_FALSE(QFile::exists(orphan));

    // Closing with Discard ends cleanly: nothing is offered next time.
    answers.buttons.enqueue(QMessageBox::Discard);
    window->close();
    EXPECT_FALSE(QFile::exists(mine));
}
