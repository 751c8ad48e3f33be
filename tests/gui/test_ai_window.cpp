// The AI window on its own (form, texts, colour button, confirmation) and
// with the main window against a loopback HTTPS service: detections become
// grouped rectangles in one undoable step, closing waits for the run, and
// label reading confirms a die size into the status bar and the summary.
#include "support/LoopbackTest.h"
#include "support/MainWindowFixture.h"
#include "support/Pictures.h"

#include "ai/AIWindow.h"
#include "annotation/AnnotationItem.h"
#include "annotation/AnnotationManager.h"
#include "annotation/AnnotationTree.h"
#include "app/CollapsiblePanel.h"
#include "summary/SummaryWindow.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QUndoStack>
#include <atomic>
#include <chrono>
#include <mutex>
#include <opencv2/imgcodecs.hpp>
#include <thread>

using namespace plyscope::ai::testing;

namespace {

QDoubleSpinBox* confidence(AIWindow& w) {
    return w.param_widgets.empty() ? nullptr
                                   : qobject_cast<QDoubleSpinBox*>(w.param_widgets[0].second);
}

} // namespace

TEST(AIWindowForm, ModelChoiceLanguageSwitchAndColourButton) {
    i18n::set_language("en");
    AIWindow w(PredictionServiceSettings{});
    ASSERT_EQ(w.param_widgets.size(), 1u);
    EXPECT_EQ(w.param_widgets[0].first, "conf_threshold");
    EXPECT_DOUBLE_EQ(confidence(w)->value(), 0.8);
    EXPECT_TRUE(w.ocr_box->isHidden());
    EXPECT_EQ(w.windowTitle(), "AI Detection");

    // A rebuild after a language switch puts the defaults back.
    confidence(w)->setValue(0.5);
    i18n::set_language("zh");
    w.update_uitext();
    EXPECT_DOUBLE_EQ(confidence(w)->value(), 0.8);
    EXPECT_EQ(w.execute_btn->text(), i18n::t("AI_Execute"));

    // Die size: the label-reading box instead of parameter rows; the chosen
    // variant survives a language switch; wire bond hides the box again.
    w.model_combo->setCurrentIndex(1);
    EXPECT_EQ(w.current_model_key(), "die_size");
    EXPECT_TRUE(w.param_widgets.empty());
    EXPECT_EQ(w.param_form->rowCount(), 0);
    EXPECT_FALSE(w.ocr_box->isHidden());
    w.ocr_version_combo->setCurrentText("ppocr_v5_en");
    w.update_uitext();
    EXPECT_EQ(w.current_model_key(), "die_size");
    EXPECT_EQ(w.ocr_version_combo->currentText(), "ppocr_v5_en");
    w.model_combo->setCurrentIndex(0);
    EXPECT_TRUE(w.ocr_box->isHidden());
    EXPECT_EQ(w.param_form->rowCount(), 1);

    struct Case {
        QColor colour;
        QString text, style;
    };
    for (const Case& c : {
             Case{QColor(255, 255, 0), "RGB(255, 255, 0)",
                  "background-color: #ffff00; color: #000000;"},
             Case{QColor(0, 0, 128), "RGB(0, 0, 128)",
                  "background-color: #000080; color: #ffffff;"},
         }) {
        w.label_color = c.colour;
        w.update_label_color_btn();
        EXPECT_EQ(w.label_color_btn->text(), c.text);
        EXPECT_EQ(w.label_color_btn->styleSheet(), c.style);
    }
    i18n::set_language("zh");
}

TEST(AIWindowForm, RefusalsNeedNoService) {
    AnsweringDialogs answers;
    AIWindow w(PredictionServiceSettings{});
    QSignalSpy confirmed(&w, &AIWindow::area_confirmed);

    // No provider (no image): a warning and no run.
    w.execute_btn->click();
    EXPECT_FALSE(w.running);
    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_EQ(answers.asked[0].text, i18n::t("AI_NoImage"));

    // Label reading without a picture.
    w.model_combo->setCurrentIndex(1);
    w.execute_btn->click();
    EXPECT_FALSE(w.running);
    EXPECT_EQ(answers.asked.last().text, i18n::t("AI_NoOcrImage"));

    // A value of 0 is not confirmed.
    w.value_a_spin->setValue(0);
    w.value_b_spin->setValue(3);
    w.confirm_btn->click();
    EXPECT_EQ(answers.asked.last().text, i18n::t("AI_OcrNotEnough"));
    EXPECT_EQ(confirmed.count(), 0);
}

class AiMainWindow : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        cert = make_certificate(dir.path(), "service");
        server = std::make_unique<TlsTestServer>(
            cert, [this](const httplib::Request&, httplib::Response& res) {
                if (delayMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
                std::lock_guard lock(mutex);
                const QString shapes =
                    answers_.value(requests++ % std::max<qsizetype>(1, answers_.size()));
                QByteArrayList list;
                for (const QString& s : shapes.split('|', Qt::SkipEmptyParts))
                    list.append(s.toUtf8());
                reply(res, answer(list));
            });
        const QString ini = dir.filePath("plyscope.ini");
        {
            QSettings s(ini, QSettings::IniFormat);
            s.setValue("prediction_service/url", server->url());
            s.setValue("prediction_service/ca_file", cert.certPath);
        }
        window = std::make_unique<MainWindow>(InstallationSettings::load(ini), testUtility());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        loadLayers({QSize(640, 480), QSize(640, 480)});
    }
    void TearDown() override {
        window.reset();
        server.reset();
        MainWindowFixture::TearDown();
    }

    // Each request is answered with the next entry: shapes joined by '|'.
    void answerWith(const QStringList& shapes) {
        std::lock_guard lock(mutex);
        answers_ = shapes;
        requests = 0;
    }

    AIWindow* openAi() {
        window->panel1->ai_btn->setChecked(true);
        return window->AIWindow_ui.get();
    }

    bool runAndWait(AIWindow* ai) {
        ai->execute_btn->click();
        return QTest::qWaitFor([ai] { return !ai->running; }, 20000);
    }

    static QByteArray rect(int x1, int y1, int x2, int y2, double score) {
        return QStringLiteral(R"({"shape_type": "rectangle", "points": [[%1, %2], [%3, %4]], )"
                              R"("score": %5})")
            .arg(x1)
            .arg(y1)
            .arg(x2)
            .arg(y2)
            .arg(score)
            .toUtf8();
    }

    // The AI rectangles on the canvas by name, with their group and colour.
    QMap<QString, std::pair<QString, QColor>> aiItems() const {
        QMap<QString, std::pair<QString, QColor>> out;
        for (QGraphicsItem* item : window->viewer->scene->items()) {
            const AnnotationData* data = annotation_data(item);
            if (data && data->ai_source())
                out[data->name] = {data->SyncLayer,
                                   static_cast<QGraphicsRectItem*>(item)->pen().color()};
        }
        return out;
    }

    QTemporaryDir dir;
    TestCertificate cert;
    std::unique_ptr<TlsTestServer> server;
    std::mutex mutex;
    QStringList answers_;
    int requests = 0;
    std::atomic_int delayMs{0};
};

TEST_F(AiMainWindow, DetectionReplacesEarlierResultsInOneUndoStep) {
    window->manager->set_color(Qt::red);
    AIWindow* ai = openAi();
    ASSERT_TRUE(ai);
    EXPECT_TRUE(ai->isVisible());

    answerWith({rect(10, 20, 110, 60, 0.87) + "|" + rect(200, 200, 260, 300, 0.5)});
    delayMs = 300;
    ai->execute_btn->click();
    window->manager->set_color(Qt::blue); // after Execute: not the run's colour
    ASSERT_TRUE(QTest::qWaitFor([ai] { return !ai->running; }, 20000));
    delayMs = 0;

    const QString group = QString::fromUtf8("AI-打線");
    auto items = aiItems();
    ASSERT_EQ(items.keys(), QStringList({"AI 1 (0.87)", "AI 2 (0.50)"}));
    for (const auto& [g, colour] : items) {
        EXPECT_EQ(g, group);
        EXPECT_EQ(colour, QColor(Qt::red));
    }
    // The user's settings are back, and the selection tool is on.
    EXPECT_EQ(window->manager->pen.color(), QColor(Qt::blue));
    EXPECT_TRUE(window->manager->SyncLayer.isEmpty());
    EXPECT_TRUE(window->manager->area_type);
    EXPECT_TRUE(window->panel1->select_btn->isChecked());
    EXPECT_EQ(window->undo_stack->undoText(), "AI Detect");
    // The tree holds them in the group.
    const QAbstractItemModel* model = window->treeView->model();
    const QModelIndexList groups =
        model->match(model->index(0, 0), Qt::DisplayRole, group, -1, Qt::MatchExactly);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(model->rowCount(groups[0]), 2);

    // A second run on the same layer replaces them.
    answerWith({rect(1, 1, 5, 5, 0.9) + "|" + rect(20, 20, 40, 40, 0.8) + "|" +
                rect(300, 300, 400, 400, 0.7)});
    ASSERT_TRUE(runAndWait(ai));
    EXPECT_EQ(aiItems().keys(), QStringList({"AI 1 (0.90)", "AI 2 (0.80)", "AI 3 (0.70)"}));

    window->undo_stack->undo();
    EXPECT_EQ(aiItems().keys(), QStringList({"AI 1 (0.87)", "AI 2 (0.50)"}));
    window->undo_stack->redo();
    EXPECT_EQ(aiItems().size(), 3);

    // Results on another layer stay when this one is run again with nothing found.
    window->selectimg_ComboBox->setCurrentIndex(1);
    answerWith({rect(5, 5, 50, 50, 0.6)});
    ASSERT_TRUE(runAndWait(ai));
    EXPECT_EQ(aiItems().size(), 4);
    window->selectimg_ComboBox->setCurrentIndex(0);
    answerWith({""});
    ASSERT_TRUE(runAndWait(ai));
    EXPECT_EQ(aiItems().keys(), QStringList({"AI 1 (0.60)"}));
    EXPECT_EQ(answers.asked.last().text, i18n::t("AI_NoResult"));
}

TEST_F(AiMainWindow, ClosingDuringARunWaitsAndDropsTheResult) {
    AIWindow* ai = openAi();
    answerWith({rect(10, 20, 110, 60, 0.87)});
    delayMs = 500;
    ai->execute_btn->click();
    ai->close();
    EXPECT_TRUE(ai->isVisible());
    EXPECT_TRUE(ai->close_pending);
    EXPECT_FALSE(ai->cancel_btn->isEnabled());
    // A second run is refused while this one lasts.
    EXPECT_FALSE(ai->execute_btn->isEnabled());
    ai->run_detect();
    ASSERT_FALSE(answers.asked.isEmpty());
    EXPECT_EQ(answers.asked.last().text, i18n::t("AI_Busy"));
    ASSERT_TRUE(QTest::qWaitFor([ai] { return !ai->running; }, 20000));
    EXPECT_FALSE(ai->isVisible());
    EXPECT_TRUE(aiItems().isEmpty());
    EXPECT_TRUE(window->panel1->select_btn->isChecked());

    // The next use shows the same window again.
    EXPECT_EQ(openAi(), ai);
    EXPECT_TRUE(ai->isVisible());
}

TEST_F(AiMainWindow, ClosingTheApplicationDuringARunDoesNotCrash) {
    AIWindow* ai = openAi();
    answerWith({rect(10, 20, 110, 60, 0.87)});
    delayMs = 300;
    ai->execute_btn->click();
    ASSERT_TRUE(ai->running);
    window.reset(); // the window, its AI window and the run's thread go
    SUCCEED();
}

TEST_F(AiMainWindow, LabelReadingConfirmsTheDieSize) {
    cv::Mat picture(500, 900, CV_8UC3, cv::Scalar(60, 60, 60));
    draw_label(picture, {100, 40}, "[1] 12.5 um");
    draw_label(picture, {500, 100}, "[2] 8.3 um");
    const QString path = dir.filePath("labels.png");
    ASSERT_TRUE(cv::imwrite(path.toStdString(), picture));
    answerWith({R"({"description": "[1] 12.5 um"})", R"({"description": "[2] 8.3 um"})"});

    AIWindow* ai = openAi();
    ai->model_combo->setCurrentIndex(1);
    answers.fileNames.enqueue(path);
    ai->load_image_btn->click();
    EXPECT_EQ(ai->image_path_edit->text(), path);
    ASSERT_TRUE(runAndWait(ai));
    EXPECT_DOUBLE_EQ(ai->value_a_spin->value(), 12.5);
    EXPECT_DOUBLE_EQ(ai->value_b_spin->value(), 8.3);

    ai->confirm_btn->click();
    EXPECT_EQ(window->TotalArea_value_label->text(), QString::fromUtf8("12.5 × 8.3 = 103.75"));
    EXPECT_EQ(window->summaryui->die_size_a, 12.5);
    EXPECT_EQ(window->summaryui->die_size_image_path, path);

    // One label only: value B keeps what it had and the user is told.
    answerWith({R"({"description": "[1] 20 um"})"});
    cv::Mat one(300, 600, CV_8UC3, cv::Scalar(60, 60, 60));
    draw_label(one, {50, 50}, "[1] 20 um");
    ASSERT_TRUE(cv::imwrite(path.toStdString(), one));
    ASSERT_TRUE(runAndWait(ai));
    EXPECT_DOUBLE_EQ(ai->value_a_spin->value(), 20);
    EXPECT_DOUBLE_EQ(ai->value_b_spin->value(), 8.3);
    EXPECT_EQ(answers.asked.last().text, i18n::t("AI_OcrNotEnough"));
}

// With the service down nothing was read: the values of the last reading
// are cleared (they belong to another picture) and the log says why; no
// "Cancelled." when nobody cancelled.
TEST_F(AiMainWindow, LabelReadingWithTheServiceDownClearsTheValuesAndSaysWhy) {
    cv::Mat picture(300, 600, CV_8UC3, cv::Scalar(60, 60, 60));
    draw_label(picture, {50, 50}, "[1] 20 um");
    const QString path = dir.filePath("labels.png");
    ASSERT_TRUE(cv::imwrite(path.toStdString(), picture));
    AIWindow* ai = openAi();
    ai->model_combo->setCurrentIndex(1);
    ai->image_path_edit->setText(path);
    ai->value_a_spin->setValue(12.5);
    ai->value_b_spin->setValue(8.3);
    server.reset(); // nobody answers

    ASSERT_TRUE(runAndWait(ai));
    EXPECT_EQ(ai->value_a_spin->value(), 0);
    EXPECT_EQ(ai->value_b_spin->value(), 0);
    const QString log = ai->log_edit->toPlainText();
    EXPECT_FALSE(log.contains(i18n::t("AI_Cancelled"))) << log.toStdString();
    const QString failed = i18n::t("AI_OcrFailed").arg(ai->last_error);
    EXPECT_FALSE(ai->last_error.isEmpty());
    EXPECT_TRUE(log.contains(failed)) << log.toStdString();
    ASSERT_FALSE(answers.asked.isEmpty());
    EXPECT_EQ(answers.asked.last().text, failed);
    // Nothing left to confirm.
    ai->confirm_btn->click();
    EXPECT_EQ(answers.asked.last().text, i18n::t("AI_OcrNotEnough"));
    EXPECT_FALSE(window->summaryui->die_size_a);
}

// A detection that ends on its own (here its run's deadline passes while the
// service holds its answer) says why; it is no cancellation.
TEST_F(AiMainWindow, ADetectionThatStopsOnItsOwnSaysWhy) {
    const QString ini = dir.filePath("deadline.ini");
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("prediction_service/url", server->url());
        s.setValue("prediction_service/ca_file", cert.certPath);
        s.setValue("prediction_service/run_timeout_s", 1);
    }
    window.reset();
    window = std::make_unique<MainWindow>(InstallationSettings::load(ini), testUtility());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    loadLayers({QSize(640, 480)});
    delayMs = 3000;
    AIWindow* ai = openAi();
    ai->model_combo->setCurrentIndex(0);
    ASSERT_TRUE(runAndWait(ai));
    const QString log = ai->log_edit->toPlainText();
    EXPECT_FALSE(log.contains(i18n::t("AI_Cancelled"))) << log.toStdString();
    const QString failed =
        i18n::t("AI_DetectFailed").arg("the run took longer than its limit of 1 seconds");
    EXPECT_TRUE(log.contains(failed)) << log.toStdString();
    ASSERT_FALSE(answers.asked.isEmpty());
    EXPECT_EQ(answers.asked.last().text, failed);
    EXPECT_TRUE(aiItems().isEmpty());
}
