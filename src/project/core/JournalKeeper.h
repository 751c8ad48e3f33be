#pragma once
// Keeps the journal of unsaved work (see WorkJournal.h) in step with a
// window: told that the work changed, it writes the journal at once when the
// last write is at least an interval old, else once that interval is up, so
// that no change is older than the interval when the process dies, and a
// burst of changes costs one write. Told that nothing is unsaved (or asked
// for a journal and given none), it removes the journal.
//
// Threads: the keeper lives on the GUI thread (or the thread it was made
// on), and the snapshot runs there. Sealing and writing the journal, which
// take seconds for a million records, run on a writer thread of the
// keeper's, one write at a time; changes that come during a write are
// taken by the next one, at most an interval later. A removal always wins
// over a write that started before it: no journal is left behind by a write
// that was under way when the work was saved.
//
// Ownership: `utility` (thread-safe) must outlive the keeper. Destroying the
// keeper waits for a write under way and leaves the journal as it is.
#include "WorkJournal.h"

#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace plyscope::project {

class JournalKeeper : public QObject {
    Q_OBJECT
public:
    // What the window holds now; nullopt when nothing is unsaved.
    using Snapshot = std::function<std::optional<WorkJournal>()>;

    static constexpr int kDefaultIntervalMs = 30000;

    // `utility` seals the journal. The journal is this process's
    // (journal_path()) unless `path` names another.
    JournalKeeper(ClassUtility& utility, Snapshot snapshot, QObject* parent = nullptr,
                  int intervalMs = kDefaultIntervalMs, QString path = {});
    ~JournalKeeper() override;

    const QString& path() const { return m_path; }
    // A write is under way on the writer thread.
    bool is_writing() const { return m_writing; }

public slots:
    // The work changed: the journal follows within the interval.
    void work_changed();
    // Nothing is unsaved any more (saved, discarded, or the window closes
    // cleanly): the journal goes now and no write is pending.
    void work_saved();
    // Takes a snapshot now and writes it (or removes the journal when there
    // is nothing unsaved). During a write under way, the next write follows
    // it instead.
    void write_now();

signals:
    // A write failed; told once until a write succeeds again.
    void journalFailed(const QString& why);

private:
    struct Removals; // what the writer thread and the keeper share
    void write_done(bool written, const QString& why);

    ClassUtility& m_utility;
    Snapshot m_snapshot;
    QString m_path;
    int m_intervalMs;
    QTimer m_pending;
    QElapsedTimer m_sinceWrite;
    bool m_failing = false;
    bool m_writing = false;
    bool m_changedWhileWriting = false;
    quint64 m_generation = 0; // of the last write or removal asked for
    std::shared_ptr<Removals> m_removals;
    QThread m_thread;
    QObject* m_writer; // lives on m_thread; deleted when it ends
};

} // namespace plyscope::project
