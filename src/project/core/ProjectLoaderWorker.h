#pragma once
// The background loader of a project: layer images (from image files or a
// pack file), their blurred copies, the fill entries of the mask files and
// the records of the measurement file of the project folder.
//
// Use: the main window makes one worker per load with a ProjectLoadRequest,
// moves it to a QThread of its own, connects QThread::started to run(), and
// takes the result over on the GUI thread through a queued connection.
// To end a load early (the window closes), call cancel(), then quit and wait
// for the thread: the run ends soon after, once the layers being decoded or
// the side file being read are done, with error(kLoadCancelledText).
//
// Signals of one run(), all sent from the thread that runs it:
//   progress(0, "Loading image...")
//   coarse(layer 0)                                        when it has a coarse image
//   progress(int((i + 1) / T * 100), "Loading image...")   per layer i, in order
//   progress(50, "Loading masks...")
//   progress(int((n + i + 1) / T * 100), "Loading masks...")   per layer i
//   progress(int((T - 1) / T * 100), "Loading measurements...")
//   progress(100, "Finishing...")
//   then exactly one of finished(result) or error(text).
// T is the request's total_count (2n + 1; when it is 0, 2n + 1 for the
// layers read), n the number of layers read; percentages are truncated
// toward zero and kept within 0..100.
//
// Image files whose layers the request's pyramid cache holds are not
// decoded: their layers are the cache's mapped entries. Other large layers
// of image files are stored there once prepared. A JPEG file is decoded by
// rows, and its blurred copy and levels are made band by band on a helper
// thread as the rows come (no second pass over the layer); a layer the cache
// takes is written into its entry as it is made and is that entry, mapped,
// once done. A layer file is remembered as its layer's source by its size
// and modification time (file_source), not read again.
//
// A large JPEG first layer (an image file, or a layer of a PKG file) that
// the cache does not hold is
// first decoded reduced (decode_coarse) and sent by coarse(), before any
// layer is decoded in full, so that the window can show it at once; the
// full layer still comes only with finished(). A coarse image is a
// courtesy: when it cannot be made, nothing is sent and the full decode
// reports what is wrong with the file.
//
// Layers are decoded and blurred in parallel on all cores (large JPEG layers
// two at a time, each on two threads); a layer's progress
// value is sent only once it and every layer before it are done, so the
// values always come in order. When a layer fails, the layers before it have
// reported their progress, nothing after it does, and error() names the file.
//
// Failures: a file that cannot be opened, an image that does not decode, a
// damaged pack file, a bad request or a cancelled run end with error(text)
// and never with finished(). Side files that are missing are normal; side
// files that cannot be unsealed, parsed or converted keep what was read
// before the failure (the side-file readers absorb it) and their texts are
// listed in the result's side_file_errors.
//
// Threads: the worker creates no graphics items and touches no widget; it
// only reads files and the shared codec, whose operations hold its lock.
// cancel() may be called from any thread. Everything else belongs to the
// thread the worker lives on. run() is meant to be called once.
#include "ClassUtility.h"
#include "PackFiles.h"
#include "SideFiles.h"

#include "annotation/core/RecordChunks.h"

#include "common/ImageInput.h"
#include "layers/core/PyramidCache.h"

#include <QMetaType>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <vector>

namespace plyscope::project {

// The two kinds of load.
inline constexpr char kLoadModeImage[] = "image";
inline constexpr char kLoadModePkg[] = "pkg";

// What to load. The codec is shared with the GUI thread and kept alive by
// the request while the worker runs.
struct ProjectLoadRequest {
    QString mode;                          // kLoadModeImage or kLoadModePkg
    QStringList path;                      // the chosen image files, or the one pack file
    std::optional<double> img_rate;        // scale for old-form side files; none: skip them
    std::shared_ptr<ClassUtility> Utility; // the sealed-text codec of the side files
    int total_count = 0;                   // 2n + 1, n the layer names found before loading
    // Where image files' layers are looked up before they are decoded, and
    // stored once prepared; none: every layer is decoded.
    std::shared_ptr<const layers::PyramidCache> pyramids;
};

// What a load gives the GUI thread. Every list is per layer, in project order.
struct ProjectLoadResult {
    QString filepath;                  // the project folder, ending with "/"
    QStringList files_name;            // layer names: file base names without extension
    QStringList file_list;             // image mode: the chosen paths; pkg: name + extension
    std::vector<cv::Mat> mask_list;    // an empty Mat per layer
    std::vector<cv::Mat> img_list;     // 8-bit 3-channel BGR
    std::vector<cv::Mat> imgBlur_list; // GaussianBlur 5 x 5, sigma 11, of img_list
    // The fill entries to replay on each layer, already filtered and scaled.
    std::vector<std::vector<FillEntry>> fill_entries;
    // The records of the measurement file, converted, in file order. A result
    // crosses threads by copy, the records do not: every copy of a result
    // shares them (never null). They are the taker's once finished() is
    // sent: the window takes them one by one as it builds their items, so
    // whoever wants to read them must do so before handing the result on.
    std::shared_ptr<RecordChunks> records = std::make_shared<RecordChunks>();
    // Per layer, the encoded bytes it was decoded from (image files and PKG
    // records; none for legacy packs), to store an unchanged layer again.
    std::vector<std::optional<EncodedSource>> sources;
    // From the pack file; (1, empty, integral) for image files and legacy packs.
    Calibration cal;
    // One text per side file whose reading stopped early, and the paths of
    // those files (their bytes must be kept before anything overwrites them).
    QStringList side_file_errors;
    QStringList unreadable_side_files;
};

// A reduced image of one layer, sent ahead of the full layers.
struct CoarseLayer {
    int index = 0; // the layer, in project order
    cv::Mat image; // 8-bit BGR, smaller than the layer
    QSize full;    // the layer's size in pixels
};

class ProjectLoaderWorker : public QObject {
    Q_OBJECT
public:
    // Create without a parent: the worker is moved to its own thread.
    explicit ProjectLoaderWorker(ProjectLoadRequest request, QObject* parent = nullptr);
    ~ProjectLoaderWorker() override;

    // Any thread: asks a running load to stop. It stops after the layer
    // images being decoded and before the next side file, and ends with
    // error(kLoadCancelledText).
    void cancel();

    static const char* const kLoadCancelledText;

public slots:
    // Loads on the calling thread: progress, then exactly one of finished,
    // error or memoryShortage.
    void run();

signals:
    void progress(int percent, const QString& text);
    void coarse(const plyscope::project::CoarseLayer& layer);
    void finished(const plyscope::project::ProjectLoadResult& result);
    void error(const QString& text);
    // Sent instead of error() when the layers do not fit in memory, so that
    // the window can say so in its own words: the bytes needed and
    // available, 0 when a library's allocation failed without telling.
    void memoryShortage(qint64 needed, qint64 available);

private:
    ProjectLoadResult load();
    // A layer as decoded, with its blurred copy when it came with one.
    struct LayerPixels {
        cv::Mat image;
        cv::Mat blurred; // empty: still to be made
    };
    // Decodes (decodeLayer(i)) and blurs every layer of `result` on all
    // cores, reporting each layer's progress in layer order. `prepared`
    // (optional) hears of each layer blurred here.
    void
    decodeLayers(ProjectLoadResult& result, const std::function<LayerPixels(int)>& decodeLayer,
                 const std::function<void(int, const cv::Mat&, const cv::Mat&)>& prepared = {});
    // The JPEG bytes that `readBytes` gives decoded by rows into a layer,
    // with its blurred copy and levels made band by band as the rows come;
    // in an entry of the request's cache for the file of identity `id` when
    // it is known and the cache takes it, else from `allocator`. `header` is
    // the image's header as read before: a large layer waits for its turn
    // before its bytes are read. Nothing for a JPEG the row decoder does not
    // take. Failures throw InputError, `what` before the decoder's text.
    std::optional<LayerPixels> decodeByRows(const std::function<QByteArray()>& readBytes,
                                            const ImageHeader& header, const std::string& what,
                                            const std::optional<layers::FileIdentity>& id,
                                            cv::MatAllocator* allocator);
    void sendProgress(qint64 done, int total, const QString& text);
    // Sends coarse() for layer `index` with what `make` gives, if anything.
    void sendCoarse(int index, const std::function<std::optional<CoarseImage>()>& make);
    int totalFor(int layers) const;
    void throwIfCancelled() const;

    ProjectLoadRequest m_request;
    std::atomic_bool m_cancelled{false};
};

} // namespace plyscope::project

Q_DECLARE_METATYPE(plyscope::project::ProjectLoadResult)
Q_DECLARE_METATYPE(plyscope::project::CoarseLayer)
