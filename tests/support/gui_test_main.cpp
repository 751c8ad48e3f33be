// Entry point of the GUI test programs: a real QApplication on the offscreen
// platform, so the real widgets run without a display. The user's settings
// (language, last unit) go to a temporary folder, never the real home.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QTemporaryDir userSettings;
    if (!userSettings.isValid())
        return 2;
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, userSettings.path());
    // Journals of unsaved work too; a test that runs a window in a process of
    // its own hands it its folder.
    const QString given = qEnvironmentVariable("PLYSCOPE_TEST_STATE_HOME");
    qputenv("XDG_STATE_HOME", (given.isEmpty() ? userSettings.path() + "/state" : given).toUtf8());
    return RUN_ALL_TESTS();
}
