#pragma once
// The real main window with layers opened from image files in a temporary
// folder (so the project folder, the layer choice and the synchronous
// display are set up as for a user), and mouse input on the canvas.
#include "app/CollapsiblePanel.h"
#include "support/MainWindowFixture.h"
#include "ui_Main_ui.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

class LayersTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        i18n::set_language("en");
        ASSERT_TRUE(dir.isValid());
    }

    // Writes the images as PNG files named by `names` (layer0, layer1, ...
    // when none) and opens them with Files > Open > Picture.
    void openLayers(const std::vector<cv::Mat>& images, QStringList names = {}) {
        QStringList paths;
        for (size_t i = 0; i < images.size(); ++i) {
            if (names.size() <= static_cast<qsizetype>(i))
                names << QString("layer%1").arg(i);
            paths << dir.filePath(names[static_cast<qsizetype>(i)] + ".png");
            ASSERT_TRUE(cv::imwrite(paths.last().toStdString(), images[i]));
        }
        answers.fileLists.enqueue(paths);
        window->open_image();
        ASSERT_TRUE(waitForLoad());
        answers.asked.clear();
    }

    // A layer with texture everywhere (no black pixel), so that alignments
    // and crops can be checked on its content.
    static cv::Mat texture(int w, int h, int seed = 1) {
        cv::Mat noise(h, w, CV_8UC3);
        cv::RNG rng(static_cast<uint64>(seed));
        rng.fill(noise, cv::RNG::UNIFORM, 40, 250);
        cv::Mat smooth;
        cv::GaussianBlur(noise, smooth, cv::Size(0, 0), 2);
        cv::normalize(smooth, smooth, 40, 250, cv::NORM_MINMAX);
        return smooth;
    }

    QGraphicsView* view() { return window->ui->graphicsView; }

    void send(QEvent::Type type, QPointF scenePos) {
        const QPoint at = view()->mapFromScene(scenePos);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), view()->viewport()->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(view()->viewport(), &e);
    }
    void click(QPointF at) {
        send(QEvent::MouseButtonPress, at);
        send(QEvent::MouseButtonRelease, at);
    }
    void drag(QPointF from, QPointF to) {
        send(QEvent::MouseButtonPress, from);
        send(QEvent::MouseMove, to);
        send(QEvent::MouseButtonRelease, to);
    }
    void tool(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    QTemporaryDir dir;
};
