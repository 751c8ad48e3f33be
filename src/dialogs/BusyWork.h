#pragma once
// Slow work beside the window: the window meanwhile takes no input and,
// after half a second, shows a text over a busy bar; paint events and
// timers go on. GUI thread only.
#include <QString>
#include <atomic>
#include <functional>

class QWidget;

// Runs `work` on another thread and returns when it is done (rethrowing
// what it threw). `label` (optional, any thread may change what it
// answers) gives the text as the work goes on.
void run_beside(QWidget* parent, const QString& text, const std::function<void()>& work,
                const std::function<QString()>& label = {});

// As run_beside, with a bar that shows how far the work is: `done` (any
// thread may change what it answers) gives the part done, 0 to 1.
void run_beside_measured(QWidget* parent, const QString& text, const std::function<void()>& work,
                         const std::function<double()>& done);

// As run_beside, with a Cancel button: a click sets the flag handed to
// `work`, which should then return soon. Returns false when cancelled.
bool run_beside_cancellable(QWidget* parent, const QString& text,
                            const std::function<void(const std::atomic<bool>& cancel)>& work);

// Runs `work` on another thread with a progress dialog (after half a
// second) whose Cancel button asks it to stop: `work` gets a setter of the
// share done (0 to 1, any thread) and a flag to poll. Answers false when the
// user cancelled; what `work` threw is rethrown. `label` as for run_beside.
using CancellableWork = std::function<void(const std::function<void(double)>& progress,
                                           const std::function<bool()>& cancelled)>;
bool run_cancellable(QWidget* parent, const QString& text, const CancellableWork& work,
                     const std::function<QString()>& label = {});
