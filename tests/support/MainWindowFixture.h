#pragma once
// A real main window on the offscreen platform, with dialogs answered by the
// test and a helper to give the canvas a layer set as a project load would.
#include "AnsweringDialogs.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "common/I18n.h"
#include "project/core/ClassUtility.h"
#include "viewer/ImageViewer.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <opencv2/core.hpp>

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::set_language(QStringLiteral("zh"));
        init_app_resources();
        window = std::make_unique<MainWindow>(InstallationSettings{}, testUtility());
        window->resize(1151, 734);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        window.reset();
        i18n::set_language(QStringLiteral("zh"));
    }

    // Layers of the given sizes, named layer0, layer1, ...
    void loadLayers(const std::vector<QSize>& sizes) {
        QStringList files, names;
        std::vector<cv::Mat> imgs, blurs, masks;
        for (size_t i = 0; i < sizes.size(); ++i) {
            files << QStringLiteral("/data/layer%1.png").arg(i);
            names << QFileInfo(files.last()).completeBaseName();
            imgs.emplace_back(sizes[i].height(), sizes[i].width(), CV_8UC3,
                              cv::Scalar(30 * static_cast<double>(i), 90, 150));
            blurs.push_back(imgs.back());
            masks.emplace_back();
        }
        ASSERT_TRUE(window->viewer->load_data(files, masks, imgs, blurs));
        window->selectimg_ComboBox->clear();
        window->selectimg_ComboBox->addItems(names);
    }

    // A codec with a pass phrase made for the tests.
    static std::shared_ptr<plyscope::project::ClassUtility> testUtility() {
        static const auto utility = std::make_shared<plyscope::project::ClassUtility>(
            SealedTextSecrets{QString(128, QLatin1Char('t')), 5, 70});
        return utility;
    }

    // Runs the event loop until the running load has ended.
    bool waitForLoad(int timeoutMs = 20000) {
        QElapsedTimer timer;
        timer.start();
        while (window->is_loading() && timer.elapsed() < timeoutMs)
            QTest::qWait(10);
        return !window->is_loading();
    }

    AnsweringDialogs answers; // installed before the window exists
    std::unique_ptr<MainWindow> window;
};
