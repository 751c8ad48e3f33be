#include "BusyWork.h"

#include "common/I18n.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>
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

bool run_beside_cancellable(QWidget* parent, const QString& text,
                            const std::function<void(const std::atomic<bool>& cancel)>& work) {
    std::atomic<bool> cancel{false};
    auto running = std::async(std::launch::async, [&] { work(cancel); });
    if (running.wait_for(std::chrono::milliseconds(20)) == std::future_status::ready) {
        running.get();
        return true;
    }
    QProgressDialog busy(text, i18n::t(QStringLiteral("Cancel")), 0, 0, parent);
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setMinimumDuration(500);
    busy.setValue(0);
    while (running.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        busy.setValue(0);
        // The dialog is modal: of the user's input only its Cancel button is heard.
        QCoreApplication::processEvents();
        if (busy.wasCanceled())
            cancel = true;
    }
    running.get();
    return !cancel;
}

void run_beside_measured(QWidget* parent, const QString& text, const std::function<void()>& work,
                         const std::function<double()>& done) {
    auto running = std::async(std::launch::async, work);
    if (running.wait_for(std::chrono::milliseconds(20)) == std::future_status::ready)
        return running.get();
    constexpr int kSteps = 1000;
    QProgressDialog busy(text, QString(), 0, kSteps, parent);
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setMinimumDuration(500);
    busy.setValue(0);
    while (running.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        // Below the maximum: a dialog at its maximum would close itself.
        busy.setValue(std::clamp(static_cast<int>(done() * kSteps), 0, kSteps - 1));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    running.get();
}
