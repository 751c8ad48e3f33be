#include "JournalKeeper.h"

#include <QFile>

namespace plyscope::project {

JournalKeeper::JournalKeeper(ClassUtility& utility, Snapshot snapshot, QObject* parent,
                             int intervalMs, QString path)
    : QObject(parent), m_utility(utility), m_snapshot(std::move(snapshot)),
      m_path(path.isEmpty() ? journal_path() : std::move(path)), m_intervalMs(intervalMs) {
    m_pending.setSingleShot(true);
    connect(&m_pending, &QTimer::timeout, this, &JournalKeeper::write_now);
}

JournalKeeper::~JournalKeeper() = default;

void JournalKeeper::work_changed() {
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
    QFile::remove(m_path);
}

void JournalKeeper::write_now() {
    m_pending.stop();
    const std::optional<WorkJournal> journal = m_snapshot();
    if (!journal) {
        QFile::remove(m_path);
        return;
    }
    QString why;
    const bool written = write_journal(m_utility, m_path, *journal, &why);
    // The interval runs from the end of a write: a slow one (the first
    // seals after deriving the key) never makes the next come at once.
    m_sinceWrite.start();
    if (written) {
        m_failing = false;
        return;
    }
    if (!m_failing)
        emit journalFailed(why);
    m_failing = true;
}

} // namespace plyscope::project
