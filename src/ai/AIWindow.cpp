/*
 * Lets the user pick a model, set its parameters and run it on a worker thread, one run at a time.
 * run_detect and run_ocr check their input on the GUI thread, call begin_run to lock the controls,
 * then start to launch the worker. Its finished signal comes back to on_finished or
 * on_ocr_finished, which first call end_run to free the worker and unlock the controls. Cancelling
 * or closing only asks the worker to stop; the run counts as active, with running set, until
 * finished arrives.
 */
#include "AIWindow.h"

#include "ai/core/AIOcr.h"
#include "ai/core/Tiling.h"
#include "common/I18n.h"
#include "dialogs/Dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

using namespace plyscope::ai;

namespace {

QString tr_(const char* key) {
    return i18n::t(QString::fromLatin1(key));
}

// A position outside the list, such as the -1 of an empty combo box, falls back to the first
// model. The combo box must list the models in the order of MODEL_ORDER, and find_model must know
// each key there, since its result is dereferenced at once.
const ModelSpec& modelAt(int position) {
    const int i = position >= 0 && position < MODEL_ORDER.size() ? position : 0;
    return *find_model(MODEL_ORDER.at(i));
}

} // namespace

AIWindow::AIWindow(PredictionServiceSettings service, const InitArg& initarg, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_service(std::move(service)) {
    setWindowIcon(window_icon(initarg));
    resize(360, 420);

    auto* top = new QVBoxLayout(this);

    auto* modelRow = new QHBoxLayout;
    model_label = new QLabel(this);
    model_combo = new QComboBox(this);
    modelRow->addWidget(model_label);
    modelRow->addWidget(model_combo, 1);
    top->addLayout(modelRow);

    param_form = new QFormLayout;
    param_form->setHorizontalSpacing(20);
    param_form->setVerticalSpacing(10);
    param_form->setContentsMargins(0, 10, 0, 10);
    top->addLayout(param_form);

    ocr_box = new QGroupBox(this);
    auto* ocrForm = new QFormLayout(ocr_box);
    ocrForm->setHorizontalSpacing(20);
    ocrForm->setVerticalSpacing(10);
    ocrForm->setContentsMargins(0, 0, 0, 10);
    load_image_btn = new QPushButton(ocr_box);
    image_path_edit = new QLineEdit(ocr_box);
    image_path_edit->setReadOnly(true);
    ocrForm->addRow(load_image_btn, image_path_edit);
    ocr_version_label = new QLabel(ocr_box);
    ocr_version_combo = new QComboBox(ocr_box);
    ocrForm->addRow(ocr_version_label, ocr_version_combo);
    label_color_label = new QLabel(ocr_box);
    label_color_btn = new QPushButton(ocr_box);
    ocrForm->addRow(label_color_label, label_color_btn);
    min_area_label = new QLabel(ocr_box);
    min_area_spin = new QSpinBox(ocr_box);
    min_area_spin->setRange(0, 1000000);
    min_area_spin->setSingleStep(100);
    min_area_spin->setValue(LABEL_MIN_AREA);
    ocrForm->addRow(min_area_label, min_area_spin);
    value_a_label = new QLabel(ocr_box);
    value_a_spin = create_value_spin();
    ocrForm->addRow(value_a_label, value_a_spin);
    value_b_label = new QLabel(ocr_box);
    value_b_spin = create_value_spin();
    ocrForm->addRow(value_b_label, value_b_spin);
    confirm_btn = new QPushButton(ocr_box);
    ocrForm->addRow(confirm_btn);
    top->addWidget(ocr_box);

    progress = new QProgressBar(this);
    // The idle range. run_ocr sets 0 to 0, which Qt shows as a busy bar, and end_run puts this
    // range back.
    progress->setRange(0, 1);
    progress->hide();
    top->addWidget(progress);

    log_edit = new QPlainTextEdit(this);
    log_edit->setReadOnly(true);
    top->addWidget(log_edit, 1);

    auto* buttons = new QHBoxLayout;
    execute_btn = new QPushButton(this);
    cancel_btn = new QPushButton(this);
    cancel_btn->setEnabled(false);
    buttons->addWidget(execute_btn);
    buttons->addWidget(cancel_btn);
    top->addLayout(buttons);

    connect(model_combo, &QComboBox::currentIndexChanged, this, &AIWindow::build_params);
    connect(execute_btn, &QPushButton::clicked, this, &AIWindow::run_detect);
    connect(cancel_btn, &QPushButton::clicked, this, &AIWindow::cancel_detect);
    connect(load_image_btn, &QPushButton::clicked, this, &AIWindow::load_ocr_image);
    connect(label_color_btn, &QPushButton::clicked, this, &AIWindow::pick_label_color);
    connect(confirm_btn, &QPushButton::clicked, this, &AIWindow::confirm_ocr_values);

    update_label_color_btn();
    // Comes last because it fills the model list and builds the parameter form, and so needs the
    // widgets above to exist.
    update_uitext();
}

// A QThread must not be destroyed while it runs, so an active run is cancelled and waited for. The
// wait can end although this thread handles no events meanwhile, because start connects finished
// to quit directly. m_cancel is valid whenever m_thread is set: start sets both and retire_worker
// clears both.
AIWindow::~AIWindow() {
    if (m_thread) {
        m_cancel();
        m_thread->wait();
    }
    retire_worker();
}

// Can be called again to renew the texts. The selected model is kept, but build_params recreates
// the parameter widgets, so their values return to the defaults.
void AIWindow::update_uitext() {
    setWindowTitle(tr_("AI_Title"));
    model_label->setText(tr_("AI_Model"));
    {
        // Clearing and refilling the list changes the current index, which would run build_params
        // in between; with signals blocked it runs once, at the end.
        const QSignalBlocker block(model_combo);
        // On the first call the list is empty and the index is -1, which becomes 0.
        const int current = std::max(0, model_combo->currentIndex());
        model_combo->clear();
        for (const QString& key : MODEL_ORDER)
            model_combo->addItem(i18n::t(find_model(key)->label));
        model_combo->setCurrentIndex(current);
    }
    load_image_btn->setText(tr_("AI_LoadImage"));
    ocr_version_label->setText(tr_("AI_OcrVersion"));
    label_color_label->setText(tr_("AI_LabelColor"));
    min_area_label->setText(tr_("AI_LabelMinArea"));
    min_area_label->setToolTip(tr_("AI_LabelMinArea_Tip"));
    min_area_spin->setToolTip(tr_("AI_LabelMinArea_Tip"));
    value_a_label->setText(tr_("AI_OcrValueA"));
    value_b_label->setText(tr_("AI_OcrValueB"));
    confirm_btn->setText(tr_("AI_Confirm"));
    execute_btn->setText(tr_("AI_Execute"));
    cancel_btn->setText(tr_("AI_Cancel"));
    build_params();
}

QString AIWindow::current_model_key() const {
    return modelAt(model_combo->currentIndex()).key;
}

void AIWindow::build_params() {
    while (param_form->rowCount() > 0)
        param_form->removeRow(0); // deletes the row's widgets
    // The pointers in here refer to the widgets just deleted, and collect_params would follow
    // them.
    param_widgets.clear();

    const ModelSpec& model = modelAt(model_combo->currentIndex());
    for (const ParamSpec& p : model.params) {
        // A parameter of an unknown type gets no widget, so it is neither shown nor passed to the
        // worker.
        QWidget* widget = create_param_widget(p);
        if (!widget)
            continue;
        param_widgets.emplace_back(p.key, widget);
        param_form->addRow(i18n::t(p.label), widget);
    }

    const bool ocr = model.kind == QLatin1String("ocr");
    ocr_box->setVisible(ocr);
    if (ocr) {
        // The version is remembered by its text, as its position may differ between models. If the
        // new list lacks it, indexOf gives -1 and the first entry is chosen.
        const QString chosen = ocr_version_combo->currentText();
        ocr_version_combo->clear();
        ocr_version_combo->addItems(model.variants);
        ocr_version_combo->setCurrentIndex(
            std::max(0, static_cast<int>(model.variants.indexOf(chosen))));
    }
}

// Zero stands for "no value yet": it is the starting value, and confirm_ocr_values refuses it.
QDoubleSpinBox* AIWindow::create_value_spin() {
    auto* spin = new QDoubleSpinBox(this);
    spin->setDecimals(4);
    spin->setRange(0, 1e9);
    spin->setValue(0);
    return spin;
}

// Builds the input for one parameter, with fallbacks for limits the spec leaves out, or returns
// null for an unknown type. The order of the setters matters: a double spin box rounds to its
// current decimals, and both kinds clamp to their current range. A default of 150 set before a
// range of 0 to 1000 would be cut to 99.99, or to 99 in the integer box.
QWidget* AIWindow::create_param_widget(const ParamSpec& p) {
    if (p.type == QLatin1String("float")) {
        auto* spin = new QDoubleSpinBox(this);
        spin->setDecimals(p.decimals.value_or(2));
        spin->setRange(p.minimum.value_or(0.0), p.maximum.value_or(1.0));
        spin->setSingleStep(p.step.value_or(0.05));
        spin->setValue(p.default_value.value_or(0.0));
        return spin;
    }
    if (p.type == QLatin1String("int")) {
        auto* spin = new QSpinBox(this);
        spin->setRange(static_cast<int>(p.minimum.value_or(0)),
                       static_cast<int>(p.maximum.value_or(100)));
        spin->setSingleStep(static_cast<int>(p.step.value_or(1)));
        spin->setValue(static_cast<int>(p.default_value.value_or(0)));
        return spin;
    }
    if (p.type == QLatin1String("bool")) {
        auto* box = new QCheckBox(this);
        box->setChecked(p.default_value.value_or(0.0) != 0.0);
        return box;
    }
    return nullptr;
}

// Copies the inputs into plain values in form order, so that the worker needs no widget. The class
// of the widget decides the type of the value: a check box gives a bool, a QSpinBox a long long, a
// QDoubleSpinBox a double.
Params AIWindow::collect_params() const {
    Params out;
    for (const auto& [key, widget] : param_widgets) {
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            out.push_back({key, box->isChecked()});
        else if (auto* spin = qobject_cast<QSpinBox*>(widget))
            out.push_back({key, static_cast<long long>(spin->value())});
        else if (auto* real = qobject_cast<QDoubleSpinBox*>(widget))
            out.push_back({key, real->value()});
    }
    return out;
}

void AIWindow::log(const QString& text) {
    log_edit->appendPlainText(text);
}

void AIWindow::update_label_color_btn() {
    label_color_btn->setText(QStringLiteral("RGB(%1, %2, %3)")
                                 .arg(label_color.red())
                                 .arg(label_color.green())
                                 .arg(label_color.blue()));
    // Keeps the caption readable on its own background: white has lightness 255 and gets black
    // text, a dark blue of (0, 0, 128) has 64 and gets white.
    const QString text =
        label_color.lightness() > 127 ? QStringLiteral("#000000") : QStringLiteral("#ffffff");
    label_color_btn->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                       .arg(label_color.name(QColor::HexRgb), text));
}

void AIWindow::pick_label_color() {
    const QColor chosen = dialogs().getColor(label_color, this, tr_("AI_LabelColor"));
    // An invalid colour means that none was chosen, so the old one stays.
    if (!chosen.isValid())
        return;
    label_color = chosen;
    update_label_color_btn();
}

// Only fills in the path for the next run. ocr_path, which confirm_ocr_values sends along, changes
// when run_ocr starts, so it names the picture of the last run rather than one merely picked here.
void AIWindow::load_ocr_image() {
    const QString path =
        dialogs().getOpenFileName(this, tr_("AI_LoadImage"), ocr_path,
                                  QStringLiteral("Image (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)"));
    if (!path.isEmpty())
        image_path_edit->setText(path);
}

// Launches work on a new thread and routes the worker's signals back to this window. Call it after
// begin_run and without returning to the event loop in between: until m_cancel is set here, a
// cancel or close with running set would call an empty function. The window owns worker and thread
// until retire_worker deletes them.
template <class Worker, class Result, class Work>
void AIWindow::start(Worker* worker, void (AIWindow::*done)(const std::optional<Result>&),
                     Work work) {
    m_worker = worker;
    // A direct call from the GUI thread while the worker is busy, so cancel() must allow that. A
    // queued call would be handled only after the work had returned.
    m_cancel = [worker] { worker->cancel(); };
    m_thread = new QThread;
    worker->moveToThread(m_thread);
    // With the worker as context object, the work runs on the new thread, not on this one.
    connect(m_thread, &QThread::started, worker, std::move(work));
    // Directly: the thread object lives here, and this thread may be waiting
    // for it to end.
    connect(worker, &Worker::finished, m_thread, &QThread::quit, Qt::DirectConnection);
    // These two are emitted on the worker's thread and so arrive queued, in the order sent. An
    // error message is therefore handled before finished, and last_error is set by the time the
    // result handler reads it.
    connect(worker, &Worker::message, this, &AIWindow::on_message);
    connect(worker, &Worker::finished, this, done);
    m_thread->start();
}

// Resets what the result handlers read, cancel_requested and last_error, so that an earlier run
// cannot colour this one. end_run undoes the locking of the controls.
void AIWindow::begin_run(const QString& kind) {
    log_edit->clear();
    progress->show();
    execute_btn->setEnabled(false);
    cancel_btn->setEnabled(true);
    model_combo->setEnabled(false);
    running = true;
    run_kind = kind;
    cancel_requested = false;
    last_error.clear();
}

void AIWindow::run_detect() {
    if (running) {
        dialogs().information(this, tr_("AI_Title"), tr_("AI_Busy"));
        return;
    }
    const ModelSpec& model = modelAt(model_combo->currentIndex());
    if (model.kind == QLatin1String("ocr")) {
        run_ocr();
        return;
    }
    std::optional<AiSnapshot> taken;
    if (context_provider)
        taken = context_provider();
    // Checked on a local copy, so a refused start leaves the earlier snapshot as it was.
    if (!taken || taken->img.empty()) {
        dialogs().warning(this, tr_("Warning"), tr_("AI_NoImage"));
        return;
    }
    // Kept until on_finished sends it out with the result, so the boxes travel with the picture
    // they were found in, even if the source has changed since.
    snapshot = std::move(taken);
    snapshot->model = model.key;
    const Params params = collect_params();
    // One progress step for each tile of the plan for this picture size.
    const int tiles =
        static_cast<int>(tile_plan(snapshot->img.cols, snapshot->img.rows).origins.size());

    progress->setRange(0, tiles);
    progress->setValue(0);
    begin_run(QStringLiteral("detect"));

    auto* worker = new AIDetect(m_service);
    // The work carries its own img, key and params, so the worker's thread reads neither the
    // widgets nor the snapshot member.
    start(worker, &AIWindow::on_finished, [worker, img = snapshot->img, key = model.key, params] {
        worker->run(img, key, params);
    });
    log(tr_("AI_Running"));
}

void AIWindow::run_ocr() {
    const QString path = image_path_edit->text();
    if (path.isEmpty()) {
        dialogs().warning(this, tr_("Warning"), tr_("AI_NoOcrImage"));
        return;
    }
    // Widgets may be used on the GUI thread only, so their values are read here and handed over as
    // copies.
    const QString variant = ocr_version_combo->currentText();
    const Rgb rgb{label_color.red(), label_color.green(), label_color.blue()};
    const int minArea = min_area_spin->value();
    ocr_path = path;

    progress->setRange(0, 0);
    begin_run(QStringLiteral("ocr"));
    // Locks the picture, the version and both values during the run; end_run unlocks them.
    ocr_box->setEnabled(false);

    auto* worker = new AIOcr(m_service);
    start(worker, &AIWindow::on_ocr_finished,
          [worker, path, variant, rgb, minArea] { worker->run(path, variant, rgb, minArea); });
    log(tr_("AI_Running"));
}

// Besides showing progress, it picks out errors by their prefix: "Error: timeout" leaves "timeout"
// in last_error, and a later error replaces it. The prefix must match the worker's messages
// exactly, or the failure dialog has no reason to show.
void AIWindow::on_message(const QString& text, int value) {
    progress->setValue(value);
    log(text);
    static const QString kError = QStringLiteral("Error: ");
    if (text.startsWith(kError))
        last_error = text.mid(kError.size());
}

// Serves both kinds of run. It only passes the request on; the controls stay locked until the
// worker's finished signal leads to end_run.
void AIWindow::cancel_detect() {
    if (!running)
        return;
    cancel_requested = true;
    m_cancel();
    cancel_btn->setEnabled(false);
}

// Waits before deleting, because a worker may be deleted from here only once its thread has ended.
// It does nothing harmful without a run, as deleting null is allowed, so the destructor can call
// it at any time.
void AIWindow::retire_worker() {
    if (m_thread)
        m_thread->wait(); // it has sent its last signal and is ending
    delete m_worker;
    delete m_thread;
    m_worker = nullptr;
    m_thread = nullptr;
    m_cancel = nullptr;
}

// Must come first in each result handler. False means that a postponed close has now been carried
// out, and the handler must return without showing dialogs or sending results.
bool AIWindow::end_run() {
    retire_worker();
    running = false;
    progress->hide();
    progress->setRange(0, 1);
    execute_btn->setEnabled(true);
    cancel_btn->setEnabled(false);
    model_combo->setEnabled(true);
    ocr_box->setEnabled(true);
    // running is already false here; otherwise closeEvent would refuse this close as well and
    // postpone it again.
    if (close_pending) {
        close_pending = false;
        close();
        return false;
    }
    return true;
}

void AIWindow::on_finished(const std::optional<DetectionResult>& result) {
    if (!end_run())
        return;
    if (!result) {
        // A missing result means either a cancelled or a failed run, and only this flag tells them
        // apart. A cancelled run is logged without a warning.
        if (cancel_requested) {
            log(tr_("AI_Cancelled"));
            return;
        }
        const QString text = tr_("AI_DetectFailed").arg(last_error);
        log(text);
        dialogs().warning(this, tr_("Warning"), text);
        return;
    }
    if (result->all_failed) {
        log(tr_("AI_Failed"));
        dialogs().warning(this, tr_("Warning"), tr_("AI_Failed"));
        return;
    }
    if (result->boxes.empty()) {
        log(tr_("AI_NoResult"));
        dialogs().information(this, tr_("AI_Title"), tr_("AI_NoResult"));
    }
    // Reached with an empty box list too, so the receiver also learns of a run that found nothing.
    emit detected(*result, *snapshot);
}

// Puts the first two numbers read into the value inputs in their order: 12.5, 3 and 7 set A to
// 12.5 and B to 3, and the 7 is not used. Nothing is sent on from here; that takes
// confirm_ocr_values.
void AIWindow::on_ocr_finished(const std::optional<OcrResult>& result) {
    if (!end_run())
        return;
    if (!result) {
        if (cancel_requested) {
            log(tr_("AI_Cancelled"));
            return;
        }
        // Values read from an earlier picture must not be confirmed for this one.
        value_a_spin->setValue(0);
        value_b_spin->setValue(0);
        const QString text = tr_("AI_OcrFailed").arg(last_error);
        log(text);
        dialogs().warning(this, tr_("Warning"), text);
        return;
    }
    // setValue clamps to the inputs' range.
    if (!result->numbers.empty())
        value_a_spin->setValue(result->numbers[0]);
    if (result->numbers.size() > 1)
        value_b_spin->setValue(result->numbers[1]);
    if (result->numbers.size() < 2) {
        log(tr_("AI_OcrNotEnough"));
        dialogs().information(this, tr_("AI_Title"), tr_("AI_OcrNotEnough"));
    }
}

// Sends the values as they stand in the inputs, so the user can correct them first. Both must be
// above zero, since zero marks a value that is not there.
void AIWindow::confirm_ocr_values() {
    const double a = value_a_spin->value();
    const double b = value_b_spin->value();
    if (a <= 0 || b <= 0) {
        dialogs().warning(this, tr_("Warning"), tr_("AI_OcrNotEnough"));
        return;
    }
    emit area_confirmed(a, b, ocr_path);
}

// During a run the close is refused for now: the worker is cancelled, close_pending is noted, and
// end_run calls close() again once finished has arrived. That second pass finds running false and
// emits closed. Another attempt in the meantime merely repeats the request.
void AIWindow::closeEvent(QCloseEvent* event) {
    if (running) {
        cancel_requested = true;
        m_cancel();
        close_pending = true;
        cancel_btn->setEnabled(false);
        event->ignore();
        return;
    }
    emit closed();
    event->accept();
}
