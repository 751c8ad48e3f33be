#include "JournalKeeper.h"

#include <QFile>
#include <mutex>

namespace plyscope::project {

// The generation of the latest removal: a write of an earlier generation
// that ends after it takes its file away again. The lock also keeps a
// removal and the end of a write from crossing.
struct JournalKeeper::Removals {
    std::mutex lock;
    quint64 removed = 0;
};

JournalKeeper::JournalKeeper(ClassUtility& utility, Snapshot snapshot, QObject* parent,
                             int intervalMs, QString path)
    : QObject(parent), m_utility(utility), m_snapshot(std::move(snapshot)),
      m_path(path.isEmpty() ? journal_path() : std::move(path)), m_intervalMs(intervalMs),
      m_removals(std::make_shared<Removals>()), m_writer(new QObject) {
    m_pending.setSingleShot(true);
    connect(&m_pending, &QTimer::timeout, this, &JournalKeeper::write_now);
    m_writer->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_writer, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("journal writer"));
    m_thread.start(QThread::LowPriority);
}

JournalKeeper::~JournalKeeper() {
    m_thread.quit();
    m_thread.wait();
}

void JournalKeeper::work_changed() {
    if (m_writing) {
        m_changedWhileWriting = true;
        return;
    }
    if (m_pending.isActive())
        return; // the write already due takes this change too
    const qint64 since = m_sinceWrite.isValid() ? m_sinceWrite.elapsed() : m_intervalMs;
    if (since >= m_intervalMs)
        write_now();
    else
        m_pending.start(int(m_intervalMs - since));
}

void JournalKeeper::work_saved() {
    m_pending.stop();
    m_changedWhileWriting = false;
    const std::lock_guard hold(m_removals->lock);
    m_removals->removed = ++m_generation;
    QFile::remove(m_path);
}

void JournalKeeper::write_now() {
    m_pending.stop();
    if (m_writing) {
        m_changedWhileWriting = true;
        return;
    }
    std::optional<WorkJournal> journal = m_snapshot();
    if (!journal) {
        work_saved();
        return;
    }
    m_writing = true;
    m_changedWhileWriting = false;
    const quint64 generation = ++m_generation;
    // Shared, not moved: the queued call must be copyable.
    auto work = std::make_shared<const WorkJournal>(std::move(*journal));
    QMetaObject::invokeMethod(
        m_writer,
        [this, work, generation, removals = m_removals, path = m_path, &utility = m_utility] {
            QString why;
            const bool written = write_journal(utility, path, *work, &why);
            {
                const std::lock_guard hold(removals->lock);
                if (removals->removed > generation)
                    QFile::remove(path); // saved while this write ran
            }
            // Dropped unheard when the keeper is gone by then.
            QMetaObject::invokeMethod(
                this, [this, written, why] { write_done(written, why); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void JournalKeeper::write_done(bool written, const QString& why) {
    m_writing = false;
    // The interval runs from the end of a write: a slow one (the first
    // seals after deriving the key) never makes the next come at once.
    m_sinceWrite.start();
    if (written) {
        m_failing = false;
    } else {
        if (!m_failing)
            emit journalFailed(why);
        m_failing = true;
    }
    if (std::exchange(m_changedWhileWriting, false))
        work_changed();
}

} // namespace plyscope::project
