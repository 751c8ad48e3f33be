#pragma once
// The AI tool window: pick a model, set its parameters and run it. Detection
// sends the shown layer to the prediction service and hands the boxes to the
// main window; label reading takes the die size from the coloured labels of
// a picture and hands the two values over once the user confirms them.
//
// The window never touches the canvas. It asks the main window for a
// snapshot of what it needs when "Execute" is pressed and reports results by
// signals. One run at a time; the worker runs on a thread of its own.
#include "ai/core/AIDetect.h"
#include "ai/core/LabelOcr.h"
#include "common/InitArg.h"
#include "common/InstallationSettings.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QThread;

namespace plyscope::ai {
class AIOcr;
}

// The canvas state a detection run works on, taken when "Execute" is pressed.
struct AiSnapshot {
    cv::Mat img;        // the layer image (8-bit BGR)
    int img_index = -1; // its position in the layer selector
    QString img_name;   // the layer name
    QColor pen_color;   // the annotation pen when the run started
    int pen_width = 1;
    QString model; // catalogue key of the model run
};

class AIWindow : public QWidget {
    Q_OBJECT
public:
    using ContextProvider = std::function<std::optional<AiSnapshot>()>;

    explicit AIWindow(PredictionServiceSettings service, const InitArg& initarg = {},
                      QWidget* parent = nullptr);
    // A run still going is cancelled and waited for (at most the request
    // under way).
    ~AIWindow() override;

    ContextProvider context_provider;

    void update_uitext();
    QString current_model_key() const;
    void build_params();
    QDoubleSpinBox* create_value_spin();
    QWidget* create_param_widget(const plyscope::ai::ParamSpec& p);
    plyscope::ai::Params collect_params() const;
    void log(const QString& text);
    void run_detect();
    void run_ocr();
    void load_ocr_image();
    void pick_label_color();
    void update_label_color_btn();
    void confirm_ocr_values();
    void cancel_detect();
    void on_message(const QString& text, int value);
    void on_finished(const std::optional<plyscope::ai::DetectionResult>& result);
    void on_ocr_finished(const std::optional<plyscope::ai::OcrResult>& result);

    bool running = false;
    QString run_kind; // "detect" or "ocr" once a run has started
    bool close_pending = false;
    // The user asked the run to stop (Cancel, or closing the window): only
    // then does a run that gives nothing say "Cancelled.".
    bool cancel_requested = false;
    QString last_error; // the cause the worker gave for the run's failure
    std::optional<AiSnapshot> snapshot;
    std::vector<std::pair<QString, QWidget*>> param_widgets; // catalogue order
    QString ocr_path;
    QColor label_color{255, 255, 0};

    QLabel* model_label = nullptr;
    QComboBox* model_combo = nullptr;
    QFormLayout* param_form = nullptr;
    QGroupBox* ocr_box = nullptr;
    QPushButton* load_image_btn = nullptr;
    QLineEdit* image_path_edit = nullptr;
    QLabel* ocr_version_label = nullptr;
    QComboBox* ocr_version_combo = nullptr;
    QLabel* label_color_label = nullptr;
    QPushButton* label_color_btn = nullptr;
    QLabel* min_area_label = nullptr;
    QSpinBox* min_area_spin = nullptr;
    QLabel* value_a_label = nullptr;
    QDoubleSpinBox* value_a_spin = nullptr;
    QLabel* value_b_label = nullptr;
    QDoubleSpinBox* value_b_spin = nullptr;
    QPushButton* confirm_btn = nullptr;
    QProgressBar* progress = nullptr;
    QPlainTextEdit* log_edit = nullptr;
    QPushButton* execute_btn = nullptr;
    QPushButton* cancel_btn = nullptr;

signals:
    void closed();
    void detected(const plyscope::ai::DetectionResult& result, const AiSnapshot& snapshot);
    void area_confirmed(double a, double b, const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    template <class Worker, class Result, class Work>
    void start(Worker* worker, void (AIWindow::*done)(const std::optional<Result>&), Work work);
    void begin_run(const QString& kind);
    // Back to idle after a run; answers false when the result is to be
    // dropped because the window was closed meanwhile.
    bool end_run();
    void retire_worker();

    PredictionServiceSettings m_service;
    // The worker of the run under way and its thread. The worker stays alive
    // until its thread has ended, so cancelling it is always safe.
    QObject* m_worker = nullptr;
    std::function<void()> m_cancel;
    QThread* m_thread = nullptr;
};
