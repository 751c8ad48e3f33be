#include "BusyWork.h"

#include "common/I18n.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>
#include <atomic>
#include <future>

namespace {

// Runs `work` on another thread under a modal dialog shown after half a
// second: a busy bar, or a bar of `share` (0 to 1) when given; a Cancel
// button that sets `stop` when given. Returns when the work is done,
// rethrowing what it threw; answers false when the user cancelled.
bool run_with_dialog(QWidget* parent, const QString& text, const std::function<void()>& work,
                     const std::atomic<double>* share, std::atomic<bool>* stop,
                     const std::function<QString()>& label) {
    auto running = std::async(std::launch::async, work);
    // Most work is done before anyone would see a dialog.
    if (running.wait_for(std::chrono::milliseconds(20)) == std::future_status::ready) {
        running.get();
        return !(stop && *stop);
    }
    constexpr int kSteps = 1000;
    QProgressDialog busy(text, stop ? i18n::t(QStringLiteral("Cancel")) : QString(), 0,
                         share ? kSteps : 0, parent);
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setMinimumDuration(500);
    busy.setAutoReset(false);
    busy.setAutoClose(false);
    busy.setValue(0);
    while (running.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (label)
            busy.setLabelText(label());
        // Below the maximum: a dialog at its maximum would close itself. The
        // value is set even for a busy bar: it shows the dialog once its
        // minimum duration has passed.
        busy.setValue(share ? std::clamp(static_cast<int>(*share * kSteps), 0, kSteps - 1) : 0);
        if (stop && busy.wasCanceled())
            *stop = true;
        // The dialog is modal: of the user's input only its Cancel button is heard.
        QCoreApplication::processEvents(stop ? QEventLoop::AllEvents
                                             : QEventLoop::ExcludeUserInputEvents);
    }
    running.get();
    return !(stop && *stop);
}

} // namespace

void run_beside(QWidget* parent, const QString& text, const std::function<void()>& work,
                const std::function<QString()>& label) {
    run_with_dialog(parent, text, work, nullptr, nullptr, label);
}

bool run_beside_cancellable(QWidget* parent, const QString& text,
                            const std::function<void(const std::atomic<bool>& cancel)>& work) {
    std::atomic<bool> cancel{false};
    return run_with_dialog(parent, text, [&] { work(cancel); }, nullptr, &cancel, {});
}

void run_beside_measured(QWidget* parent, const QString& text, const std::function<void()>& work,
                         const std::function<double()>& done) {
    // `done` may be asked from here only: its answer is copied for the dialog.
    std::atomic<double> share{0};
    run_with_dialog(
        parent, text, work, &share, nullptr, [&]() -> QString {
            share = done();
            return text;
        });
}

bool run_cancellable(QWidget* parent, const QString& text, const CancellableWork& work,
                     const std::function<QString()>& label) {
    std::atomic<double> share{0};
    std::atomic<bool> stop{false};
    return run_with_dialog(
        parent, text, [&] { work([&](double s) { share = s; }, [&] { return stop.load(); }); },
        &share, &stop, label);
}
