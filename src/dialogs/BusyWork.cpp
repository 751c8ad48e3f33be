#include "BusyWork.h"

#include <QCoreApplication>
#include <QProgressDialog>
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
