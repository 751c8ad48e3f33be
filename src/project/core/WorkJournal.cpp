/*
 * Keeps unsaved work in a sealed per-process file and lays it over a project loaded again.
 * write_journal joins a one-line literal header (headerOf) and the measurement records into one
 * plaintext, seals it and writes it atomically; read_journal undoes this in the opposite order,
 * with journalOf checking each header field. The process number in the file name links the two
 * sides: orphaned_journals offers those whose process has ended. apply_journal then remakes
 * images, masks and fill seeds from the pixels of the loaded files, so it must run once on a fresh
 * load result; a second run would transform the layers again.
 */
#include "WorkJournal.h"

#include "ClassUtility.h"
#include "FormatError.h"
#include "LiteralNotation.h"
#include "ProjectLoaderWorker.h"
#include "SafeFiles.h"
#include "SideFiles.h"
#include "layers/core/LargeWarp.h"
#include "layers/core/LayerLevels.h"
#include "layers/core/LayerMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <opencv2/imgproc.hpp>
#include <unistd.h>

namespace plyscope::project {

namespace {

// Compared for equality by journalOf, so a header with a lower or a higher number is refused
// alike.
constexpr std::int64_t kJournalVersion = 1;
// journal_path puts the process number right behind this, and orphaned_journals cuts it off again
// to get the number back. Journals already on disk are no longer found if it changes.
const QString kPrefix = QStringLiteral("unsaved-");

// The text continues the phrase "the journal's", so callers pass a fragment such as "layer size is
// out of range". Inside read_journal the exception ends as its error text.
[[noreturn]] void bad(const std::string& what) {
    throw FormatError("the journal's " + what);
}

// The reference points into `map`, so it must not outlive the parsed header.
const Literal& field(const LiteralMap& map, const char* key) {
    const Literal* v = map.find(key);
    if (!v)
        bad(std::string(key) + " is missing");
    return *v;
}

// Infinity and NaN are refused here, so they cannot get into a transform or the pixel size.
double numberOf(const Literal& v, const char* what) {
    const std::optional<double> d = v.number();
    if (!d || !std::isfinite(*d))
        bad(std::string(what) + " is not a number");
    return *d;
}

std::int64_t integerOf(const Literal& v, const char* what) {
    const std::optional<std::int64_t> i = v.integer();
    if (!i)
        bad(std::string(what) + " is not an integer");
    return *i;
}

QString stringOf(const Literal& v, const char* what) {
    const std::string* s = v.string();
    if (!s)
        bad(std::string(what) + " is not a text");
    return QString::fromStdString(*s);
}

const std::vector<Literal>& listOf(const Literal& v, const char* what) {
    const std::vector<Literal>* s = v.sequence();
    if (!s)
        bad(std::string(what) + " is not a list");
    return *s;
}

const LiteralMap& mapOf(const Literal& v, const char* what) {
    const LiteralMap* m = v.map();
    if (!m)
        bad(std::string(what) + " is not a map");
    return *m;
}

Literal text(const QString& s) {
    return Literal(s.toStdString());
}

// The keys and the order of the six matrix values must match what journalOf reads; a changed
// layout needs a new kJournalVersion.
Literal headerOf(const WorkJournal& journal) {
    LiteralMap header;
    header.set("version", kJournalVersion);
    header.set("mode", text(journal.mode));
    std::vector<Literal> files;
    for (const JournalFile& f : journal.files) {
        LiteralMap m;
        m.set("path", text(f.path));
        m.set("size", f.size);
        m.set("modified_ms", f.modified_ms);
        files.emplace_back(std::move(m));
    }
    header.set("files", list(std::move(files)));
    LiteralMap cal;
    cal.set("pixel_size", journal.calibration.pixel_size);
    cal.set("unit", text(journal.calibration.pixel_unit));
    cal.set("integral", journal.calibration.integral);
    header.set("calibration", std::move(cal));
    std::vector<Literal> layers;
    for (const JournalLayer& l : journal.layers) {
        LiteralMap m;
        m.set("name", text(l.name));
        std::vector<Literal> matrix;
        for (double v : l.file_from_layer.val)
            matrix.emplace_back(v);
        m.set("file_from_layer", list(std::move(matrix)));
        m.set("width", l.size.width);
        m.set("height", l.size.height);
        layers.emplace_back(std::move(m));
    }
    header.set("layers", list(std::move(layers)));
    header.set("written_ms", journal.written.toMSecsSinceEpoch());
    return header;
}

// Throws FormatError at the first missing or ill-typed field, so a half-filled journal is never
// returned.
WorkJournal journalOf(const Literal& headerValue) {
    const LiteralMap& header = mapOf(headerValue, "header");
    if (integerOf(field(header, "version"), "version") != kJournalVersion)
        bad("version is not one this program reads");
    WorkJournal journal;
    journal.mode = stringOf(field(header, "mode"), "mode");
    for (const Literal& f : listOf(field(header, "files"), "files")) {
        const LiteralMap& m = mapOf(f, "file");
        journal.files.push_back({stringOf(field(m, "path"), "path"),
                                 integerOf(field(m, "size"), "size"),
                                 integerOf(field(m, "modified_ms"), "modified_ms")});
    }
    const LiteralMap& cal = mapOf(field(header, "calibration"), "calibration");
    journal.calibration.pixel_size = numberOf(field(cal, "pixel_size"), "pixel size");
    journal.calibration.pixel_unit = stringOf(field(cal, "unit"), "unit");
    // More lenient than the other fields: a value that is not a boolean counts as false, though a
    // missing key still throws.
    journal.calibration.integral = field(cal, "integral").boolean().value_or(false);
    for (const Literal& l : listOf(field(header, "layers"), "layers")) {
        const LiteralMap& m = mapOf(l, "layer");
        JournalLayer layer;
        layer.name = stringOf(field(m, "name"), "layer name");
        const std::vector<Literal>& matrix = listOf(field(m, "file_from_layer"), "transform");
        // Checked before the loop, which indexes six elements without a test of its own.
        if (matrix.size() != 6)
            bad("transform does not have six numbers");
        for (int i = 0; i < 6; ++i)
            layer.file_from_layer.val[i] = numberOf(matrix[size_t(i)], "transform");
        const std::int64_t w = integerOf(field(m, "width"), "width");
        const std::int64_t h = integerOf(field(m, "height"), "height");
        // The test is made on the 64-bit values, before the narrowing to int below could turn a
        // huge number into a plausible size.
        if (w <= 0 || h <= 0 || w > 1'000'000 || h > 1'000'000)
            bad("layer size is out of range");
        layer.size = cv::Size(int(w), int(h));
        journal.layers.push_back(std::move(layer));
    }
    journal.written =
        QDateTime::fromMSecsSinceEpoch(integerOf(field(header, "written_ms"), "time"));
    return journal;
}

// Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it exists
// but belongs to another user, so it counts as running. Zero and negative numbers are kept out
// because kill would take them as process groups.
bool processRuns(qint64 pid) {
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// The added row 0, 0, 1 makes the matrix square, so that it can be inverted.
cv::Matx33d homogeneous(const cv::Matx23d& m) {
    return {m(0, 0), m(0, 1), m(0, 2), m(1, 0), m(1, 1), m(1, 2), 0, 0, 1};
}

// The turn code of a quarter or half turn between whole pixels, or -1
// (identity: -2).
int quarterTurnOf(const cv::Matx23d& m, cv::Size from, cv::Size to) {
    // The matrix comes out of an inversion, so rounding may keep it from matching a turn exactly.
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    struct Turn {
        int code;
        cv::Matx23d map;
        cv::Size size;
    };
    const double w = from.width, h = from.height;
    // Each map takes a pixel of the old image to its place in the turned one. For an image 4 wide
    // and 3 high, the clockwise turn sends (x, y) to (2 - y, x): pixel (0, 0) lands on (2, 0) of
    // an image 3 wide and 4 high.
    const Turn turns[] = {
        {-2, {1, 0, 0, 0, 1, 0}, from},
        {cv::ROTATE_90_CLOCKWISE, {0, -1, h - 1, 1, 0, 0}, {from.height, from.width}},
        {cv::ROTATE_180, {-1, 0, w - 1, 0, -1, h - 1}, from},
        {cv::ROTATE_90_COUNTERCLOCKWISE, {0, 1, 0, -1, 0, w - 1}, {from.height, from.width}}};
    for (const Turn& t : turns) {
        // The size must fit as well; a turn matrix with a cropped or enlarged target is left to
        // the general warp.
        bool same = t.size == to;
        for (int i = 0; i < 6 && same; ++i)
            same = near(t.map.val[i], m.val[i]);
        if (same)
            return t.code;
    }
    return -1;
}

// `image` (a file's pixels) as the layer that `layerFromFile` makes of it,
// `size` large, band by band.
cv::Mat remade(const cv::Mat& image, const cv::Matx23d& layerFromFile, cv::Size size,
               int interpolation) {
    const int code = quarterTurnOf(layerFromFile, image.size(), size);
    // The result shares its pixels with `image`; nothing is copied.
    if (code == -2)
        return image;
    if (code >= 0)
        return turn_layer(image, code);
    cv::Mat out;
    // Must be set before create, which takes its memory from it.
    out.allocator = allocator_for(image);
    out.create(size, image.type());
    constexpr int kRows = 512;
    for (int y = 0; y < size.height; y += kRows) {
        const int end = std::min(y + kRows, size.height);
        cv::Mat band = out.rowRange(y, end);
        cv::Matx23d toBand = layerFromFile;
        // Shifts the target so that row `y` of the layer is row 0 of the band. In the band
        // starting at 512, a point bound for layer row 600 lands on band row 88.
        toBand(1, 2) -= y;
        warp_affine(image, band, toBand, band.size(), interpolation, cv::Scalar::all(0));
        page_out_rows(out, y, end);
    }
    return out;
}

} // namespace

// An unset, empty or relative XDG_STATE_HOME is ignored in favour of .local/state in the home
// folder.
QString journal_folder() {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString state = env.value(QStringLiteral("XDG_STATE_HOME"));
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/plyscope/journal");
}

// A `pid` of zero or less stands for the running process.
QString journal_path(qint64 pid) {
    return journal_folder() + QLatin1Char('/') + kPrefix +
           QString::number(pid > 0 ? pid : qint64(::getpid()));
}

// A missing or unreadable file gets size -1, which no real file has, so changed_files notices when
// it vanishes or comes back.
JournalFile journal_file_of(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return {info.absoluteFilePath(), -1, 0};
    return {info.absoluteFilePath(), info.size(), info.lastModified().toMSecsSinceEpoch()};
}

bool write_journal(ClassUtility& utility, const QString& path, const WorkJournal& journal,
                   QString* error) {
    std::string plain;
    try {
        // The time goes on a copy, as the caller's journal is const.
        WorkJournal stamped = journal;
        stamped.written = QDateTime::currentDateTime();
        append_literal(plain, headerOf(stamped));
        plain += '\n';
        // Called without a `left_out` list, so one record that cannot be written throws and fails
        // the whole journal instead of being dropped silently.
        plain += records_to_text(journal.records);
    } catch (const FormatError& e) {
        if (error)
            *error = QString::fromStdString(e.what());
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot make the folder %1").arg(folder);
        return false;
    }
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return write_file_atomically(
        path, utility.seal_text(QByteArrayView(plain.data(), qsizetype(plain.size()))), error);
}

std::optional<WorkJournal> read_journal(ClassUtility& utility, const QString& path,
                                        QString* error) {
    try {
        QFile file;
        try {
            open_regular_file(file, path);
        } catch (const std::exception& e) {
            throw FormatError(e.what());
        }
        const QByteArray plain = utility.str_decode(file, "aes_cfb");
        // The first newline ends the header, so the written header must not hold a raw one; the
        // rest is the record list.
        const qsizetype split = plain.indexOf('\n');
        if (split < 0)
            bad("header has no end");
        WorkJournal journal =
            journalOf(read_literal(std::string_view(plain.constData(), size_t(split))));
        // Without a scale factor, old list-form records would be skipped; records_to_text writes
        // the map form.
        MeasurementRead records = records_from_text(plain.mid(split + 1), std::nullopt);
        // The reader also returns the records before a fault, but a partly read journal is refused
        // as a whole.
        if (!records.error.isEmpty())
            throw FormatError(records.error.toStdString());
        journal.records = std::move(records.records);
        return journal;
    } catch (const std::exception& e) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(),
                                                  QString::fromStdString(e.what()));
        return std::nullopt;
    }
}

QStringList orphaned_journals() {
    QDir folder(journal_folder());
    QStringList orphans;
    // QDir::Time puts the most recently modified journal first.
    for (const QFileInfo& info :
         folder.entryInfoList({kPrefix + QLatin1Char('*')}, QDir::Files, QDir::Time)) {
        bool number = false;
        const qint64 pid = info.fileName().mid(kPrefix.size()).toLongLong(&number);
        // A name with anything but a number behind the prefix is passed over, as are this
        // process's own journal and those of running processes.
        if (number && pid != qint64(::getpid()) && !processRuns(pid))
            orphans << info.absoluteFilePath();
    }
    return orphans;
}

QStringList changed_files(const WorkJournal& journal) {
    QStringList changed;
    for (const JournalFile& f : journal.files)
        if (journal_file_of(f.path) != f)
            changed << f.path;
    return changed;
}

// Returns the indices of the layers found by name; journal layers unknown to `result` are skipped.
// `imgBlur_list` must be as long as `img_list`, since it is indexed without a test.
std::vector<int> apply_journal(ProjectLoadResult& result, const WorkJournal& journal) {
    std::vector<int> remade_layers;
    for (const JournalLayer& layer : journal.layers) {
        const qsizetype index = result.files_name.indexOf(layer.name);
        if (index < 0 || size_t(index) >= result.img_list.size())
            continue;
        const auto i = size_t(index);
        const cv::Matx33d back = homogeneous(layer.file_from_layer).inv();
        // Takes the first six of the nine values, which drops the 0, 0, 1 row again.
        const cv::Matx23d layerFromFile(back.val);
        result.img_list[i] =
            remade(result.img_list[i], layerFromFile, layer.size, cv::INTER_LINEAR);
        // Has to follow the remaking of the image, as it is derived from the new pixels.
        result.imgBlur_list[i] = prepare_layer(result.img_list[i]);
        if (i < result.mask_list.size() && !result.mask_list[i].empty())
            result.mask_list[i] =
                remade(result.mask_list[i], layerFromFile, layer.size, cv::INTER_NEAREST);
        if (i < result.fill_entries.size())
            for (FillEntry& seed : result.fill_entries[i]) {
                // Seeds move with the pixels they were set on. After a half turn of a 100 by 80
                // image, seed (10, 20) becomes (89, 59).
                const cv::Vec2d p = layerFromFile * cv::Vec3d(seed.x, seed.y, 1.0);
                seed.x = cvRound(p[0]);
                seed.y = cvRound(p[1]);
            }
        if (i < result.sources.size())
            result.sources[i].reset();
        remade_layers.push_back(int(index));
    }
    result.records = std::make_shared<RecordChunks>(journal.records);
    // An empty unit means the journal holds no calibration, and the loaded one stays.
    if (!journal.calibration.pixel_unit.isEmpty())
        result.cal = journal.calibration;
    return remade_layers;
}

} // namespace plyscope::project
