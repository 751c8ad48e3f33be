#include "ProjectLoaderWorker.h"

#include "LiteralNotation.h"
#include "SafeFiles.h"

#include "common/ImageInput.h"
#include "layers/core/LayerLevels.h"
#include "layers/core/LayerMemory.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <semaphore>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace plyscope::project {

const char* const ProjectLoaderWorker::kLoadCancelledText = "loading was cancelled";

namespace {

const QString kImageText = QStringLiteral("Loading image...");
const QString kMasksText = QStringLiteral("Loading masks...");
const QString kMeasurementsText = QStringLiteral("Loading measurements...");
const QString kFinishingText = QStringLiteral("Finishing...");

struct LoadCancelled {};

// A reader's text with the file's path in front, unless it names it already.
FormatError namingFile(const QString& path, const char* what) {
    const QString text = QString::fromUtf8(what);
    return FormatError(
        (text.contains(path) ? text : path + QStringLiteral(": ") + text).toStdString());
}

// The folder of `path`, ending with "/", as the side-file functions and the
// main window's `filepath` want it.
QString folderOf(const QString& path) {
    QString folder = QFileInfo(path).absolutePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// Texts that most records repeat (the type, the group, the unit, the label
// anchor) are made to share one copy: a million records otherwise carry a
// million copies of "Rectangle", and the window keeps them in its items.
class SharedTexts {
public:
    void share(ItemInfo& r) {
        share(r.type);
        for (std::optional<QString>* text : {&r.SyncLayer_type, &r.unit, &r.pos})
            if (*text)
                share(**text);
    }

private:
    void share(QString& text) {
        for (const QString& known : m_known)
            if (known == text) {
                text = known;
                return;
            }
        if (m_known.size() < kKept)
            m_known.push_back(text);
    }
    static constexpr size_t kKept = 32; // a file's types, groups, units and anchors
    std::vector<QString> m_known;
};

// The records of the measurement file of `folder`, read one at a time
// straight into `out`: no vector of all of them grows (and is copied as it
// grows) before they are chunked. A fault keeps the records before it and
// answers its text; a missing file reads as nothing.
QString readMeasurements(ClassUtility& utility, const QString& folder,
                         std::optional<double> img_rate, RecordChunks& out) {
    SharedTexts texts;
    return read_measurement_records(utility, folder, img_rate, [&](ItemInfo&& record) {
        texts.share(record);
        out.push_back(std::move(record));
    });
}

enum class JobState { Pending, Done, Failed, Skipped };

// Runs work(i) for every i in [0, n) on up to all cores, taking the indices
// in order, and calls report(i) on the calling thread once layer i and every
// layer before it are done. At the first failure in index order, the pool is
// stopped and joined and the failure rethrown; nothing after it is reported.
// A cancelled run throws LoadCancelled at the first layer it skipped.
//
// Every index below a failed one was taken before it, and a taken index
// always runs to its end, so the reports never have a gap.
void forEachInOrder(int n, const std::function<void(int)>& work,
                    const std::function<void(int)>& report, const std::atomic_bool& cancelled) {
    if (n <= 0)
        return;
    std::mutex lock;
    std::condition_variable changed;
    std::vector<JobState> state(n, JobState::Pending);
    std::vector<std::exception_ptr> failure(n);
    std::atomic_int next{0};
    std::atomic_bool stop{false};

    auto drain = [&] {
        for (int i = next++; i < n; i = next++) {
            JobState s = JobState::Done;
            std::exception_ptr e;
            if (stop || cancelled) {
                s = JobState::Skipped;
            } else {
                try {
                    work(i);
                } catch (...) {
                    e = std::current_exception();
                    s = JobState::Failed;
                    stop = true;
                }
            }
            {
                std::lock_guard g(lock);
                state[i] = s;
                failure[i] = std::move(e);
            }
            changed.notify_all();
        }
    };

    // Declared in this order so that any way out first tells the threads to
    // stop taking work and then joins them, before the state above goes away.
    std::vector<std::jthread> pool;
    struct StopOnExit {
        std::atomic_bool& stop;
        ~StopOnExit() { stop = true; }
    } stopOnExit{stop};

    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, n);
    try {
        for (int t = 0; t < threads; ++t)
            pool.emplace_back(drain);
    } catch (const std::system_error&) {
        if (pool.empty())
            drain(); // no thread to be had: do it all here
    }

    for (int i = 0; i < n; ++i) {
        std::unique_lock g(lock);
        changed.wait(g, [&] { return state[i] != JobState::Pending; });
        const JobState s = state[i];
        const std::exception_ptr e = failure[i];
        g.unlock();
        if (s == JobState::Done) {
            report(i);
            continue;
        }
        stop = true;
        pool.clear(); // joins
        if (e)
            std::rethrow_exception(e);
        throw LoadCancelled{};
    }
}

// Runs tasks one after another on a thread of its own, in the order given,
// with at most `depth` of them waiting or running: a decoder hands its rows
// to the blur this way and runs ahead of it by that much and no more. The
// first task that fails drops the rest, and its failure is thrown by the
// next submit() or by finish(). Going away, it waits for the running task.
class SerialHelper {
public:
    explicit SerialHelper(size_t depth) : m_depth(std::max<size_t>(1, depth)) {
        try {
            m_thread = std::jthread([this] { drain(); });
        } catch (const std::system_error&) {
            m_inline = true; // no thread to be had: each task runs as it comes
        }
    }
    ~SerialHelper() {
        {
            std::lock_guard g(m_lock);
            m_closed = true;
            m_tasks.clear();
        }
        m_changed.notify_all();
    }
    SerialHelper(const SerialHelper&) = delete;
    SerialHelper& operator=(const SerialHelper&) = delete;

    void submit(std::function<void()> task) {
        if (m_inline) {
            task();
            return;
        }
        std::unique_lock g(m_lock);
        m_changed.wait(g, [&] { return m_failure || m_pending < m_depth; });
        if (m_failure)
            std::rethrow_exception(m_failure);
        m_tasks.push_back(std::move(task));
        ++m_pending;
        g.unlock();
        m_changed.notify_all();
    }

    void finish() {
        std::unique_lock g(m_lock);
        m_changed.wait(g, [&] { return m_failure || m_pending == 0; });
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    void drain() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock g(m_lock);
                m_changed.wait(g, [&] { return m_closed || !m_tasks.empty(); });
                if (m_tasks.empty())
                    return;
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            std::exception_ptr failure;
            try {
                task();
            } catch (...) {
                failure = std::current_exception();
            }
            {
                std::lock_guard g(m_lock);
                --m_pending;
                if (failure && !m_failure) {
                    m_failure = failure;
                    m_pending -= m_tasks.size();
                    m_tasks.clear();
                }
            }
            m_changed.notify_all();
        }
    }

    const size_t m_depth;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_tasks;
    size_t m_pending = 0; // waiting or running
    bool m_closed = false;
    std::exception_ptr m_failure;
    bool m_inline = false;
    std::jthread m_thread; // last: joined first, while the rest still lives
};

} // namespace

ProjectLoaderWorker::ProjectLoaderWorker(ProjectLoadRequest request, QObject* parent)
    : QObject(parent), m_request(std::move(request)) {
    qRegisterMetaType<ProjectLoadResult>();
    qRegisterMetaType<CoarseLayer>();
}

ProjectLoaderWorker::~ProjectLoaderWorker() = default;

void ProjectLoaderWorker::cancel() {
    m_cancelled = true;
}

void ProjectLoaderWorker::run() {
    // The signal is sent outside the try block, so that a failure in a
    // receiver of finished() can never add an error() after it.
    std::optional<ProjectLoadResult> result;
    QString failure;
    try {
        result = load();
    } catch (const LoadCancelled&) {
        failure = QString::fromUtf8(kLoadCancelledText);
    } catch (const std::exception& e) {
        if (is_memory_failure(e)) {
            const auto* known = dynamic_cast<const MemoryShortage*>(&e);
            emit memoryShortage(known ? known->needed() : 0, known ? known->available() : 0);
            return;
        }
        failure = QString::fromUtf8(failure_text(e));
    } catch (...) {
        failure = QStringLiteral("the project could not be loaded");
    }
    if (result)
        emit finished(*result);
    else
        emit error(failure);
}

ProjectLoadResult ProjectLoaderWorker::load() {
    const ProjectLoadRequest& q = m_request;
    const bool pkg = q.mode == QLatin1String(kLoadModePkg);
    if (!pkg && q.mode != QLatin1String(kLoadModeImage))
        throw std::invalid_argument("unknown kind of load \"" + q.mode.toStdString() + "\"");
    if (q.path.isEmpty())
        throw std::invalid_argument("no file was chosen");
    if (pkg && q.path.size() != 1)
        throw std::invalid_argument("a project is loaded from exactly one pack file");

    ProjectLoadResult r;
    r.filepath = folderOf(q.path.front());
    emit progress(0, kImageText);

    if (!pkg) {
        for (const QString& p : q.path) {
            try {
                r.files_name << layer_name_of(p);
            } catch (const FormatError& e) {
                throw namingFile(p, e.what());
            }
        }
        r.file_list = q.path;
        std::vector<ImageHeader> sizes;
        for (const QString& p : q.path)
            sizes.push_back(read_image_file_header(p));
        // Each file's identity is taken before it is read, so that an entry
        // never claims a content the file no longer has.
        const auto n = static_cast<size_t>(q.path.size());
        std::vector<std::optional<layers::FileIdentity>> ids(n);
        std::vector<std::optional<layers::CachedLayer>> cached(n);
        if (q.pyramids)
            for (size_t i = 0; i < n; ++i)
                if ((ids[i] = layers::identify(q.path[static_cast<qsizetype>(i)])))
                    cached[i] = q.pyramids->find(*ids[i]);
        // A layer mapped from its entry takes no room of its own.
        std::vector<bool> held(n);
        for (size_t i = 0; i < n; ++i)
            held[i] = cached[i].has_value();
        cv::MatAllocator* allocator = check_layers_fit(q.path, sizes, held);
        if (!cached.front())
            sendCoarse(0, [&] { return read_coarse_image(q.path.front()); });
        r.sources.resize(n);
        decodeLayers(
            r,
            [&](int i) {
                const auto at = static_cast<size_t>(i);
                r.sources[at] = file_source(q.path[i]);
                if (std::optional<layers::CachedLayer> layer = std::move(cached[at]))
                    return LayerPixels{layer->image, layer->blurred};
                if (sizes[at].format == ImageFormat::Jpeg)
                    if (std::optional<LayerPixels> layer = decodeByRows(
                            [&] { return read_file_bounded(q.path[i], kMaxEncodedImageBytes); },
                            sizes[at], "cannot read the image " + q.path[i].toStdString() + ": ",
                            ids[at], allocator))
                        return std::move(*layer);
                return LayerPixels{read_image_file(q.path[i], cv::IMREAD_COLOR, allocator), {}};
            },
            [&](int i, const cv::Mat& image, const cv::Mat& blurred) {
                if (const auto& id = ids[static_cast<size_t>(i)]; id && q.pyramids)
                    q.pyramids->store(*id, image, blurred);
            });
    } else {
        const QString& path = q.path.front();
        PackContents packed;
        try {
            packed = read_pack(path); // each image is read as it is decoded
        } catch (const FormatError& e) {
            throw namingFile(path, e.what());
        }
        r.cal = packed.calibration;
        for (const PackedLayer& layer : packed.layers) {
            r.files_name << layer.name;
            r.file_list << layer.fileName;
        }
        cv::MatAllocator* allocator = nullptr;
        std::vector<ImageHeader> headers;
        try {
            headers = layer_headers(packed);
            allocator = check_layers_fit(r.file_list, headers);
        } catch (const FormatError& e) {
            throw namingFile(path, e.what());
        }
        if (!packed.legacy && !packed.layers.empty())
            sendCoarse(0,
                       [&] { return decode_coarse(layer_bytes(packed, packed.layers.front())); });
        r.sources.resize(packed.layers.size());
        decodeLayers(r, [&](int i) {
            const PackedLayer& layer = packed.layers[i];
            try {
                // Legacy packs keep the stored channels and depth, which
                // are converted to 8-bit BGR.
                const QByteArray bytes = layer_bytes(packed, layer);
                if (!packed.legacy)
                    r.sources[static_cast<size_t>(i)] =
                        EncodedSource{path, static_cast<qint64>(layer.offset), bytes.size(),
                                      QCryptographicHash::hash(bytes, QCryptographicHash::Sha256),
                                      split_extension(layer.fileName).extension};
                // A JPEG layer is decoded by rows and prepared as they come,
                // as a JPEG file is (a pack's layers are not cached).
                if (!packed.legacy && headers[static_cast<size_t>(i)].format == ImageFormat::Jpeg)
                    if (std::optional<LayerPixels> rows =
                            decodeByRows([&] { return bytes; }, headers[static_cast<size_t>(i)],
                                         std::string(), std::nullopt, allocator))
                        return std::move(*rows);
                return LayerPixels{decode_layer_image(bytes, packed.legacy, allocator), {}};
            } catch (const FormatError& e) {
                throw FormatError("cannot decode the layer \"" + layer.fileName.toStdString() +
                                  "\" of " + path.toStdString() + ": " + e.what());
            }
        });
    }

    const int n = static_cast<int>(r.files_name.size());
    const int total = totalFor(n);
    emit progress(50, kMasksText);
    // Without a codec the images still open; the side files are left alone.
    if (!q.Utility) {
        r.fill_entries.resize(static_cast<size_t>(n));
        emit progress(100, kFinishingText);
        return r;
    }
    for (int i = 0; i < n; ++i) {
        throwIfCancelled();
        const QString& layer = r.files_name[i];
        MaskRead mask = read_mask_file(*q.Utility, r.filepath, layer, r.files_name, q.img_rate);
        if (!mask.error.isEmpty()) {
            r.side_file_errors << layer + QStringLiteral(".3ml: ") + mask.error;
            r.unreadable_side_files << mask_file_path(r.filepath, layer);
        }
        r.fill_entries.push_back(std::move(mask.entries));
        sendProgress(n + i + 1, total, kMasksText);
    }

    throwIfCancelled();
    sendProgress(total - 1, total, kMeasurementsText);
    const QString error = readMeasurements(*q.Utility, r.filepath, q.img_rate, *r.records);
    if (!error.isEmpty()) {
        r.side_file_errors << QStringLiteral("temp: ") + error;
        r.unreadable_side_files << measurement_file_path(r.filepath);
    }

    emit progress(100, kFinishingText);
    return r;
}

void ProjectLoaderWorker::decodeLayers(
    ProjectLoadResult& result, const std::function<LayerPixels(int)>& decodeLayer,
    const std::function<void(int, const cv::Mat&, const cv::Mat&)>& prepared) {
    const int n = static_cast<int>(result.files_name.size());
    const int total = totalFor(n);
    result.img_list.resize(n);
    result.imgBlur_list.resize(n);
    // Each thread writes only its own layer's elements; the vectors are not
    // resized while the threads run.
    forEachInOrder(
        n,
        [&](int i) {
            LayerPixels layer = decodeLayer(i);
            if (layer.blurred.empty()) {
                // A large layer rests in its cache file until it is drawn.
                layer.blurred = prepare_layer(layer.image);
                if (prepared)
                    prepared(i, layer.image, layer.blurred);
            }
            result.img_list[i] = std::move(layer.image);
            result.imgBlur_list[i] = std::move(layer.blurred);
        },
        [&](int i) { sendProgress(i + 1, total, kImageText); }, m_cancelled);
    result.mask_list.assign(n, cv::Mat());
}

std::optional<ProjectLoaderWorker::LayerPixels>
ProjectLoaderWorker::decodeByRows(const std::function<QByteArray()>& readBytes,
                                  const ImageHeader& header, const std::string& what,
                                  const std::optional<layers::FileIdentity>& id,
                                  cv::MatAllocator* allocator) {
    // Large layers decode two at a time: each holds a few hundred megabytes
    // of rows on their way, and the disk takes their entries no faster for
    // more of them at once. The turn comes before the file is read, so that
    // the layers waiting for theirs hold none of their bytes yet.
    static std::counting_semaphore<2> largeDecodes(2);
    struct Turn {
        std::counting_semaphore<2>* s = nullptr;
        ~Turn() {
            if (s)
                s->release();
        }
    } turn;
    if (header.pixels() * 3 >= static_cast<qint64>(kFileBackedBytes)) {
        largeDecodes.acquire();
        turn.s = &largeDecodes;
    }
    const QByteArray bytes = readBytes();
    const auto naming = [&](const InputError& e) { return InputError(what + e.what()); };
    const auto open = [&] {
        try {
            return JpegRowDecoder::open(bytes);
        } catch (const InputError& e) {
            throw naming(e);
        }
    };
    // Rows come in a few at a time and are handed to a helper thread, which
    // blurs and reduces each band once the rows its blur reaches are in
    // while the next rows decode. A chunk of rows is in one of kChunks
    // places: being decoded, waiting for the helper, or with it.
    constexpr int kRowsAtOnce = 256;
    constexpr int kChunks = 3;
    // `rowsAt` gives the rows to decode into; `decoded` (on this thread) and
    // `prepared` (on the helper's) hear of them once decoded and prepared.
    // The decode stops early once `keepGoing` says no.
    const auto decode = [&](JpegRowDecoder& decoder, BandedPreparation& preparation,
                            const std::function<cv::Mat(int chunk, int y, int n)>& rowsAt,
                            const std::function<void(int y, const cv::Mat&)>& decoded,
                            const std::function<void(int y, const cv::Mat&)>& prepared,
                            const std::function<bool()>& keepGoing) {
        const int height = decoder.size().height;
        SerialHelper helper(kChunks - 1);
        for (int chunk = 0; decoder.rows_done() < height && keepGoing();
             chunk = (chunk + 1) % kChunks) {
            throwIfCancelled();
            const int y = decoder.rows_done();
            const cv::Mat rows = rowsAt(chunk, y, std::min(kRowsAtOnce, height - y));
            try {
                decoder.read(rows);
            } catch (const InputError& e) {
                throw naming(e);
            }
            decoded(y, rows);
            helper.submit([&preparation, &prepared, rows, y] {
                preparation.add_rows(rows);
                prepared(y, rows);
            });
        }
        helper.finish();
    };

    std::unique_ptr<JpegRowDecoder> decoder = open();
    if (!decoder)
        return std::nullopt;
    const cv::Size size = decoder->size();
    // A layer the cache will keep is made in its entry: stored as it is made.
    if (std::optional<layers::EntryInMaking> entry =
            id && m_request.pyramids ? m_request.pyramids->begin(*id, size) : std::nullopt) {
        // The image's rows are written by this thread, the other planes by
        // the helper's: each keeps its own flag. A write that fails (a full
        // disk) ends this decode at once rather than after the whole file.
        bool imageWritten = true;
        std::atomic_bool planesWritten = true;
        BandedPreparation preparation(size, CV_8UC3, true, [&](int plane, int y, const cv::Mat& r) {
            planesWritten = planesWritten && entry->write_rows(plane + 1, y, r);
        });
        std::vector<cv::Mat> buffers(kChunks);
        decode(
            *decoder, preparation,
            [&](int chunk, int, int n) {
                cv::Mat& buffer = buffers[static_cast<size_t>(chunk)];
                if (buffer.empty())
                    buffer.create(kRowsAtOnce, size.width, CV_8UC3);
                return buffer.rowRange(0, n);
            },
            [&](int y, const cv::Mat& rows) {
                imageWritten = imageWritten && entry->write_rows(0, y, rows);
            },
            [](int, const cv::Mat&) {}, [&] { return imageWritten && planesWritten; });
        if (imageWritten && planesWritten)
            if (std::optional<layers::CachedLayer> layer = entry->commit())
                return LayerPixels{layer->image, layer->blurred};
        // The entry could not be made (a full disk): the layer is decoded
        // again into memory of its own.
        decoder = open();
    }

    cv::Mat image, blurred;
    image.allocator = allocator;
    image.create(size, CV_8UC3);
    blurred.allocator = allocator_for(image);
    blurred.create(size, CV_8UC3);
    const Levels levels = new_levels(image, false);
    BandedPreparation preparation(size, CV_8UC3, !levels.empty(),
                                  BandedPreparation::into(blurred, levels));
    decode(
        *decoder, preparation,
        [&](int, int y, int n) {
            page_in_rows(image, y, y + n, true);
            return image.rowRange(y, y + n);
        },
        [](int, const cv::Mat&) {},
        [&](int y, const cv::Mat& rows) { page_out_rows(image, y, y + rows.rows); },
        [] { return true; });
    page_out(image);
    if (!levels.empty())
        set_levels(image, levels);
    return LayerPixels{image, blurred};
}

void ProjectLoaderWorker::sendProgress(qint64 done, int total, const QString& text) {
    // Truncated toward zero, as the real quotient times 100 gives it.
    const double percent = static_cast<double>(done) / total * 100;
    emit progress(static_cast<int>(std::clamp(percent, 0.0, 100.0)), text);
}

void ProjectLoaderWorker::sendCoarse(int index,
                                     const std::function<std::optional<CoarseImage>()>& make) {
    if (m_cancelled)
        return;
    std::optional<CoarseImage> made;
    try {
        made = make();
    } catch (const std::exception&) {
        return; // the full decode tells what is wrong
    }
    if (made)
        emit coarse(
            CoarseLayer{index, std::move(made->image), QSize(made->full.width, made->full.height)});
}

int ProjectLoaderWorker::totalFor(int layers) const {
    // The count found before loading; a request without one gets the count
    // of the layers read.
    return m_request.total_count > 0 ? m_request.total_count : 2 * layers + 1;
}

void ProjectLoaderWorker::throwIfCancelled() const {
    if (m_cancelled)
        throw LoadCancelled{};
}

} // namespace plyscope::project
