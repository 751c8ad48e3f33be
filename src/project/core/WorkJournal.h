#pragma once
// The journal of unsaved work: what a session holds beyond its files (the
// measurement records, the calibration, the layers turned, levelled or
// aligned), kept in the user's state folder so that a session that ends
// without saving (a crash, a kill, a power cut) can be restored.
//
// Fills need no entry: every fill is written to its layer's mask file as it
// is made. Each running window keeps its own journal file, named by its
// process id, so that two windows never share one; a journal whose process
// no longer runs is the unsaved work of a session that did not end.
//
// A journal names the files its project was opened from, with their sizes
// and modification times: it is restored only onto those very files.
//
// Reading and writing are pure file work on the calling thread; journals are
// sealed like the side files.
#include "annotation/core/ItemInfo.h"
#include "project/core/PackFiles.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <opencv2/core/matx.hpp>
#include <optional>
#include <vector>

namespace plyscope::project {

class ClassUtility;
struct ProjectLoadResult;

// A file a project was opened from, as it was then.
struct JournalFile {
    QString path; // absolute
    qint64 size = 0;
    qint64 modified_ms = 0; // since the epoch
    bool operator==(const JournalFile&) const = default;
};

// A layer that no longer shows its file's pixels: `file_from_layer` maps a
// pixel of the layer as shown to the pixel of its file (as the fill
// bookkeeping keeps it), and the layer is `size` large.
struct JournalLayer {
    QString name;
    cv::Matx23d file_from_layer = cv::Matx23d::eye();
    cv::Size size;
};

struct WorkJournal {
    QString mode;                     // kLoadModeImage or kLoadModePkg
    std::vector<JournalFile> files;   // what was opened, in the order opened
    Calibration calibration;          // pixel_unit empty: none set
    std::vector<JournalLayer> layers; // only the changed ones
    std::vector<ItemInfo> records;    // in scene (layer) pixels
    QDateTime written;                // set when written
};

// The folder of the journals: $XDG_STATE_HOME/plyscope/journal (default
// ~/.local/state/plyscope/journal), made owner-only when first needed.
QString journal_folder();
// The journal file of the process `pid` (this process when 0).
QString journal_path(qint64 pid = 0);

// `path`'s identity now; size -1 when it is not a readable file.
JournalFile journal_file_of(const QString& path);

// Writes `journal` sealed to `path` atomically (the old journal stays whole
// until the new one is complete). False, with `error` told, when it cannot.
bool write_journal(ClassUtility& utility, const QString& path, const WorkJournal& journal,
                   QString* error);
// Reads a journal; nullopt, with `error` told, for a file that is damaged,
// sealed with other secrets, or of another version.
std::optional<WorkJournal> read_journal(ClassUtility& utility, const QString& path, QString* error);

// The journals left by processes that no longer run, newest first.
QStringList orphaned_journals();

// The files of `journal` that changed or went since it was written.
QStringList changed_files(const WorkJournal& journal);

// Brings a finished load of the journal's files to the state the journal
// describes: each changed layer is made again from its file's image by its
// transform (a quarter or half turn exactly, any other by bilinear
// resampling) with its blurred copy, its fill seeds move with it, and the
// records and calibration become the journal's. Layers the journal names
// but the load lacks are skipped. Answers the indexes of the layers made
// again, in the order of journal.layers. The result's records are replaced,
// not changed: records shared with other copies of the result stay as
// they were.
std::vector<int> apply_journal(ProjectLoadResult& result, const WorkJournal& journal);

} // namespace plyscope::project
