#pragma once
// Keeps the journal of unsaved work (see WorkJournal.h) in step with a
// window: told that the work changed, it writes the journal at once when the
// last write is at least an interval old, else once that interval is up, so
// that no change is older than the interval when the process dies, and a
// burst of changes costs one write. Told that nothing is unsaved (or asked
// for a journal and given none), it removes the journal.
//
// GUI thread (or the thread it lives on) only; the snapshot runs there.
#include "WorkJournal.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

namespace plyscope::project {

class JournalKeeper : public QObject {
    Q_OBJECT
public:
    // What the window holds now; nullopt when nothing is unsaved.
    using Snapshot = std::function<std::optional<WorkJournal>()>;

    static constexpr int kDefaultIntervalMs = 30000;

    // `utility` seals the journal and must outlive the keeper. The journal
    // is this process's (journal_path()) unless `path` names another.
    JournalKeeper(ClassUtility& utility, Snapshot snapshot, QObject* parent = nullptr,
                  int intervalMs = kDefaultIntervalMs, QString path = {});
    // A keeper going away with its window leaves the journal as it is: only
    // work_saved() or a clean end removes it.
    ~JournalKeeper() override;

    const QString& path() const { return m_path; }

public slots:
    // The work changed: the journal follows within the interval.
    void work_changed();
    // Nothing is unsaved any more (saved, discarded, or the window closes
    // cleanly): the journal goes and no write is pending.
    void work_saved();
    // Writes (or removes) the journal now.
    void write_now();

signals:
    // A write failed; told once until a write succeeds again.
    void journalFailed(const QString& why);

private:
    ClassUtility& m_utility;
    Snapshot m_snapshot;
    QString m_path;
    int m_intervalMs;
    QTimer m_pending;
    QElapsedTimer m_sinceWrite;
    bool m_failing = false;
};

} // namespace plyscope::project
