#pragma once
// Starting a worker on a thread of its own, the way every AI run starts.
#include <QObject>
#include <QThread>

namespace plyscope::ai {

// Moves `worker` (which must have no parent) to a new QThread and starts it;
// `work` is called on that thread once it runs. When the worker emits
// `finished`, the thread quits and the worker is deleted; the thread deletes
// itself when it has ended. Connect to the worker's signals before calling
// (queued connections deliver them on the receivers' threads). Call from the
// thread that owns `worker`. The returned thread pointer is valid until the
// thread's own `finished` signal.
template <class Worker, class FinishedSignal, class Work>
QThread* start_worker(Worker* worker, FinishedSignal finished, Work work) {
    auto* thread = new QThread;
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::started, worker, std::move(work));
    QObject::connect(worker, finished, thread, &QThread::quit);
    QObject::connect(worker, finished, worker, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return thread;
}

} // namespace plyscope::ai
