#include "BusyWork.h"

#include "common/I18n.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>
#include <atomic>
#include <future>

void run_beside(QWidget* parent, const QString& text, const std::function<void()>& work,
                const std::function<QString()>& label) {
    auto running = std::async(std::launch::async, work);
    // Most work is done before anyone would see a dialog.
    if (running.wait_for(std::chrono::milliseconds(20)) == std::future_status::ready)
        return running.get();
    QProgressDialog busy(text, QString(), 0, 0, parent);
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setMinimumDuration(500);
    busy.setValue(0);
    while (running.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (label)
            busy.setLabelText(label());
        busy.setValue(0); // shows the dialog once its minimum duration has passed
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    running.get();
}

bool run_cancellable(QWidget* parent, const QString& text, const CancellableWork& work,
                     const std::function<QString()>& label) {
    std::atomic<double> share{0};
    std::atomic<bool> stop{false};
    auto running = std::async(std::launch::async, [&] {
        work([&](double s) { share = s; }, [&] { return stop.load(); });
    });
    if (running.wait_for(std::chrono::milliseconds(20)) == std::future_status::ready) {
        running.get();
        return true;
    }
    constexpr int kSteps = 1000;
    QProgressDialog busy(text, i18n::t(QStringLiteral("Cancel")), 0, kSteps, parent);
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setMinimumDuration(500);
    busy.setAutoReset(false);
    busy.setAutoClose(false);
    busy.setValue(0);
    // The dialog is modal: input reaches only its Cancel button.
    while (running.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (label)
            busy.setLabelText(label());
        busy.setValue(std::clamp(static_cast<int>(share * kSteps), 0, kSteps - 1));
        if (busy.wasCanceled())
            stop = true;
        QCoreApplication::processEvents();
    }
    running.get();
    return !stop;
}
