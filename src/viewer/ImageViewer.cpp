/*
 * Shows one layer at a time in a graphics view, moves and zooms it, and saves it with its
 * annotations as a picture. A layer is one index into three parallel lists (image, blurred copy,
 * mask), whose entries hold stored pixels plus a turn or levelling still to be made. Turning and
 * levelling replace entries; a levelling is made on a thread of its own, and the result enters the
 * lists on the GUI thread, while a plain turn is made when pixels are asked for. Making may let
 * the window answer events, so an index or entry read before it has to be checked again after it.
 * The view's transform, the zoom and the scene's item scale change together, and the alignment is
 * worked out from the zoom last.
 */
#include "ImageViewer.h"

#include "ShapeCells.h"

#include "PenHolder.h"
#include "TileImageItem.h"
#include "common/I18n.h"
#include "layers/core/LayerLevels.h"
#include "layers/core/LayerMemory.h"

#include <QAbstractGraphicsShapeItem>
#include <QFileInfo>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QImageWriter>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// Side of the square pieces a picture is rendered in, in scene units, which are picture pixels
// here. A picture 5000 wide takes pieces of 2048, 2048 and 904.
constexpr int kExportTile = 2048;

// Screen-sized pens and label fonts are converted to image units for an
// export and put back afterwards, whatever happens in between.
class ExportGeometry {
public:
    // Divides by the view's scale, so that what was constant on screen keeps its present
    // proportion to the image: at scale 0.5 a cosmetic pen 2 wide becomes 4 image units wide, and
    // a 12 point label becomes 24 points. The scale must not be zero.
    ExportGeometry(QGraphicsScene* scene, double scale) {
        // Pens first: a shape may refresh its label when its pen changes, so
        // the labels are measured once the shapes are settled.
        for (QGraphicsItem* item : scene->items()) {
            PenAccess access = penAccess(item);
            if (!access.get)
                continue;
            QPen pen = access.get();
            // Other pens already measure in image units. They are not saved either, so the
            // destructor may set every saved pen back to cosmetic.
            if (!pen.isCosmetic())
                continue;
            m_pens.push_back({access, pen.widthF()});
            pen.setCosmetic(false);
            pen.setWidthF(pen.widthF() / scale);
            access.set(pen);
        }
        for (QGraphicsItem* item : scene->items()) {
            auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            if (!text)
                continue;
            // Saved whole before the setters below change them, so the label gets back exactly
            // what it had.
            m_texts.push_back({text, text->flags(), text->font()});
            text->setFlag(QGraphicsItem::ItemIgnoresTransformations, false);
            QFont f = text->font();
            // A font sized in pixels reports -1 here and keeps its size.
            if (f.pointSizeF() > 0) {
                f.setPointSizeF(f.pointSizeF() / scale);
                text->setFont(f);
            }
        }
    }

    // In reverse: the texts get their screen fonts back before the pens are
    // restored and their shapes refresh the labels from them.
    ~ExportGeometry() {
        for (const Text& t : m_texts) {
            // The pointer turns null when the label has been deleted since, for instance by its
            // shape making a new one.
            if (!t.item)
                continue;
            t.item->setFont(t.font);
            t.item->setFlags(t.flags);
        }
        // These closures hold plain item pointers, so the shapes must live as long as this object.
        // The current pen is read again and just the two altered properties are put back.
        for (const SavedPen& p : m_pens) {
            QPen pen = p.access.get();
            pen.setCosmetic(true);
            pen.setWidthF(p.width);
            p.access.set(pen);
        }
    }

    ExportGeometry(const ExportGeometry&) = delete;
    ExportGeometry& operator=(const ExportGeometry&) = delete;

private:
    // One way to read and write a pen for classes that share no pen interface. An empty `get`
    // marks an item without a pen.
    struct PenAccess {
        std::function<QPen()> get;
        std::function<void(const QPen&)> set;
    };
    struct Text {
        QPointer<QGraphicsTextItem> item;
        QGraphicsItem::GraphicsItemFlags flags;
        QFont font;
    };
    struct SavedPen {
        PenAccess access;
        double width;
    };

    // The first match wins: an item that is both a toolkit shape and a PenHolder is handled as the
    // shape. The closures refer to the item and do not own it.
    static PenAccess penAccess(QGraphicsItem* item) {
        if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
            return {[shape] { return shape->pen(); }, [shape](const QPen& p) { shape->setPen(p); }};
        if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
            return {[line] { return line->pen(); }, [line](const QPen& p) { line->setPen(p); }};
        if (auto* holder = dynamic_cast<PenHolder*>(item))
            return {[holder] { return holder->holderPen(); },
                    [holder](const QPen& p) { holder->setHolderPen(p); }};
        return {};
    }

    std::vector<Text> m_texts;
    std::vector<SavedPen> m_pens;
};

} // namespace

// The scene is a child of the view and goes with it. The toolkit's anchors are off because
// wheel_zoom() keeps the point under the cursor in place itself; mouse tracking delivers moves
// with no button held, which keep scene_pos and image_pos current.
ImageViewer::ImageViewer(QGraphicsView* v) : view(v) {
    scene = new CanvasScene(view);
    view->setScene(scene);
    view->setTransformationAnchor(QGraphicsView::NoAnchor);
    view->setResizeAnchor(QGraphicsView::NoAnchor);
    view->setMouseTracking(true);
    view->viewport()->setMouseTracking(true);
}

// Refuses lists of unequal length before touching anything. Running makings are joined before the
// lists change, since they are tied to layers by index and a result could otherwise meet a new
// layer under an old number.
bool ImageViewer::load_data(const QStringList& files, const std::vector<cv::Mat>& masks,
                            const std::vector<cv::Mat>& imgs, const std::vector<cv::Mat>& blurs) {
    const size_t n = imgs.size();
    if (static_cast<size_t>(files.size()) != n || masks.size() != n || blurs.size() != n)
        return false;
    stopMaking(); // of the layers that go
    file_list = files;
    mask_list.assign(masks.begin(), masks.end());
    img_list.assign(imgs.begin(), imgs.end());
    imgBlur_list.assign(blurs.begin(), blurs.end());
    zoom = 1.0;
    m_shown = -1;
    if (n > 0) {
        chang_image(0);
        mask_item = mask_list[0];
    }
    view->resetTransform();
    scene->follow_view_scale(1.0);
    return true;
}

// The item is created for the first layer and only given other pixels afterwards, so annotations
// in the scene survive a change of layer. An index out of range changes nothing.
void ImageViewer::chang_image(int index) {
    if (index < 0 || index >= layerCount())
        return;
    // Comes before the test of pixmap_item, because ending a coarse picture may delete the item
    // and set it to null.
    end_coarse();
    const auto i = static_cast<size_t>(index);
    m_shown = index;
    mask_item = mask_list[i];
    if (!pixmap_item) {
        scene->clear();
        pixmap_item = new TileImageItem(img_list[i], imgBlur_list[i]);
        // Keeps the layer beneath the annotations. Taking no mouse buttons and not being
        // selectable, it leaves presses on bare image to the view, for example to begin a rubber
        // band.
        pixmap_item->setZValue(-1000);
        pixmap_item->setAcceptedMouseButtons(Qt::NoButton);
        pixmap_item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        pixmap_item->setFlag(QGraphicsItem::ItemIsMovable, false);
        scene->addItem(pixmap_item);
    } else {
        pixmap_item->set_image(img_list[i], imgBlur_list[i]);
    }
    scene->setSceneRect(pixmap_item->boundingRect());
    update_alignment();
}

// Returns the pixels of an entry with its turn carried out, and keeps them in the list so that the
// work is done once. A levelling goes through make_levelled() first; an index out of range gives
// an empty matrix.
const cv::Mat& ImageViewer::materialised(std::vector<plyscope::TurnedImage>& list, int index) {
    static const cv::Mat none;
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return none;
    // A turn after a levelling stays pending on the levelled pixels.
    if (list[static_cast<size_t>(index)].levelled())
        make_levelled(index);
    // Checked again because make_levelled() may have let events through that replaced the lists.
    if (static_cast<size_t>(index) >= list.size())
        return none;
    plyscope::TurnedImage& entry = list[static_cast<size_t>(index)];
    if (!entry.pending())
        return entry.stored();
    // Copies, since the entry may be replaced during the making. They also keep the old pixels
    // alive, so their address cannot be reused by new ones and the comparison of data pointers
    // below stays meaningful.
    const plyscope::TurnedImage pending = entry;
    const cv::Mat before = pending.stored();
    const cv::Mat made = making(index, pending);
    // Replaced while it was made (the window answers events meanwhile):
    // what replaced it stays.
    if (static_cast<size_t>(index) >= list.size())
        return none;
    plyscope::TurnedImage& kept = list[static_cast<size_t>(index)];
    if (kept.stored().data != before.data || kept.turn() != pending.turn() || kept.levelled())
        return kept.stored();
    kept = made;
    // Holders of the stored pixels let go of them: one copy stays alive.
    if (pixmap_item && !m_coarse &&
        (pixmap_item->img.stored().data == before.data ||
         pixmap_item->img_blur.stored().data == before.data)) {
        const auto shown = static_cast<size_t>(m_shown);
        pixmap_item->set_image(img_list[shown], imgBlur_list[shown]);
    }
    if (layer_made)
        layer_made(index);
    return kept.stored();
}

// Runs the work through run_making when the owner has set it, else directly and without progress.
// `made` is filled by reference, so run_making has to have finished the work when it returns.
// Callers pass a copy of the entry, not a reference into a list.
cv::Mat ImageViewer::making(int index, const plyscope::TurnedImage& entry) {
    cv::Mat made;
    const Making work = [&](const std::function<void(double)>& progress) {
        made = entry.image(progress);
    };
    if (run_making)
        run_making(index, work);
    else
        work({});
    return made;
}

const cv::Mat& ImageViewer::layer_image(int index) {
    return materialised(img_list, index);
}

const cv::Mat& ImageViewer::layer_blur(int index) {
    return materialised(imgBlur_list, index);
}

// A turned mask is made for the caller and not put back in the list, so each call with a turn
// pending makes it again.
cv::Mat ImageViewer::layer_mask(int index) {
    if (index < 0 || index >= layerCount())
        return {};
    make_levelled(index);
    if (index >= layerCount())
        return {};
    const plyscope::TurnedImage mask = mask_list[static_cast<size_t>(index)];
    return mask.pending() ? making(index, mask) : mask.stored();
}

std::vector<cv::Mat> ImageViewer::layer_images() {
    std::vector<cv::Mat> images;
    // The count is read on every pass, as layer_image() may let the layers be replaced meanwhile.
    for (int i = 0; i < layerCount(); ++i)
        images.push_back(layer_image(i));
    return images;
}

// Changes the entries of all three lists alike, so image, blur and mask stay in register. For the
// shown layer chang_image() then renews the item, mask_item and the scene's area, whose width and
// height a quarter turn swaps.
void ImageViewer::turn_layer(int index, plyscope::QuarterTurn turn) {
    if (index < 0 || index >= layerCount())
        return;
    const auto i = static_cast<size_t>(index);
    for (auto* list : {&img_list, &imgBlur_list, &mask_list})
        (*list)[i] = (*list)[i].turned(turn);
    if (index == m_shown && hasImage())
        chang_image(index);
}

void ImageViewer::level_layer(int index, const plyscope::Levelling& levelling) {
    if (index < 0 || index >= layerCount())
        return;
    // An earlier levelling is made first, so the new one starts from finished pixels and an entry
    // carries one levelling at a time.
    make_levelled(index);
    const auto i = static_cast<size_t>(index);
    // Both the image and the blur entry start from this one copy and thus share stored pixels.
    // startMaking() recognises that and levels them once instead of twice.
    const plyscope::TurnedImage image = img_list[i];
    img_list[i] = image.levelled_by(levelling);
    // The blurred copy of a levelled layer is the blur of its levelled image.
    imgBlur_list[i] = image.levelled_by(levelling, true);
    if (!mask_list[i].empty())
        mask_list[i] = mask_list[i].levelled_by(levelling);
    if (index == m_shown && hasImage())
        chang_image(index);
    // Comes last because the making copies the entries as they stand now.
    startMaking(index);
}

// One levelling being made, shared by the thread, m_makings and whoever waits. `done` and `cancel`
// are atomic and may be used at any time; the made pixels and `failed` belong to the thread until
// `finished` is seen under the lock.
struct ImageViewer::LevelMaking {
    int index = -1;
    plyscope::TurnedImage img, blur, mask; // the entries it makes
    std::atomic<double> done{0};
    std::atomic<bool> cancel{false};
    std::mutex lock;
    std::condition_variable over;
    bool finished = false;
    std::exception_ptr failed;
    // Before the turns that come after the levelling (which stay pending).
    cv::Mat img_made, blur_made, mask_made;
    std::thread thread;

    void wait(const std::function<void(double)>& progress) {
        std::unique_lock held(lock);
        while (!finished) {
            over.wait_for(held, std::chrono::milliseconds(50));
            if (progress)
                progress(done);
        }
    }
};

namespace {

// Thrown from a progress call to leave a long computation once cancelled. The thread catches it
// apart from real errors, so it is not recorded as a failure.
struct Stopped {};

// Whether `entry` still shows `from`'s levelling of the same pixels (turned
// further or not).
bool levelledAlike(const plyscope::TurnedImage& entry, const plyscope::TurnedImage& from) {
    // Pixels are compared by address, not content. `after` is left out of the comparison, which is
    // why an entry turned further still matches.
    return entry.levelled() && from.levelled() && entry.stored().data == from.stored().data &&
           entry.turn() == from.turn() && entry.level()->levelling == from.level()->levelling &&
           entry.level()->blurred == from.level()->blurred;
}

// Cancels the turn made after the levelling by adding its inverse. The thread thus makes pixels
// that stay right when the layer is turned again meanwhile; adopt() puts the turn back. The entry
// must be levelled.
plyscope::TurnedImage unturned(const plyscope::TurnedImage& levelled) {
    return levelled.turned(levelled.level()->after.inverse());
}

} // namespace

// Waits for the threads, which use the view. An adoption already queued finds m_alive expired and
// leaves this object alone.
ImageViewer::~ImageViewer() {
    stopMaking();
}

// Finds a making whose result still fits the layer: every entry that is levelled now must match
// the one it started from. Entries no longer levelled do not matter, as adopt() passes over them.
std::shared_ptr<ImageViewer::LevelMaking> ImageViewer::makingOf(int index) const {
    if (index < 0 || index >= layerCount())
        return nullptr;
    const auto i = static_cast<size_t>(index);
    for (const auto& m : m_makings)
        if (m->index == index && !m->cancel &&
            (!img_list[i].levelled() || levelledAlike(img_list[i], m->img)) &&
            (!imgBlur_list[i].levelled() || levelledAlike(imgBlur_list[i], m->blur)) &&
            (!mask_list[i].levelled() || levelledAlike(mask_list[i], m->mask)))
            return m;
    return nullptr;
}

// Needs a valid index. The thread works on copies of the entries, so the lists can change on the
// GUI thread while it runs.
std::shared_ptr<ImageViewer::LevelMaking> ImageViewer::startMaking(int index) {
    const auto i = static_cast<size_t>(index);
    auto making = std::make_shared<LevelMaking>();
    making->index = index;
    making->img = img_list[i];
    making->blur = imgBlur_list[i];
    making->mask = mask_list[i];
    // Held here until adopt() or stopMaking() has joined the thread; destroying a std::thread that
    // is still joinable ends the program.
    m_makings.push_back(making);
    const std::weak_ptr<int> alive = m_alive;
    making->thread = std::thread([this, making, alive, context = view] {
        LevelMaking& m = *making;
        // Fits a stage's own progress from 0 to 1 into its part of the whole: halfway through the
        // blur, 0.6 + 0.25 * 0.5 gives 0.725. Each progress call is also where a cancelled making
        // stops.
        const auto share = [&m](double from, double part) {
            return [&m, from, part](double d) {
                if (m.cancel)
                    throw Stopped{};
                m.done = from + part * d;
            };
        };
        try {
            // True when the blur entry is the blur of exactly the image made here: same pixels,
            // same turn before, same levelling. The blur is then taken from img_made without
            // levelling again, so the image stage has to run first.
            const bool together = m.img.levelled() && m.blur.levelled() &&
                                  m.blur.level()->blurred && !m.img.level()->blurred &&
                                  m.blur.stored().data == m.img.stored().data &&
                                  m.blur.turn() == m.img.turn() &&
                                  m.blur.level()->levelling == m.img.level()->levelling;
            if (m.img.levelled())
                m.img_made = unturned(m.img).image(share(0, 0.6));
            // The blurred copy of a levelling is the blur of the levelled image.
            if (together)
                m.blur_made = plyscope::prepare_layer(m.img_made, share(0.6, 0.25));
            else if (m.blur.levelled())
                m.blur_made = unturned(m.blur).image(share(0.6, 0.25));
            if (m.mask.levelled())
                m.mask_made = unturned(m.mask).image(share(0.85, 0.15));
        } catch (const Stopped&) {
        } catch (...) {
            // An exception leaving a thread's function would end the program. It is kept for
            // make_levelled() to rethrow to its caller.
            m.failed = std::current_exception();
        }
        {
            // Set under the lock so that a waiter cannot miss it between its test and its sleep,
            // and so that whoever sees it also sees the results written above.
            const std::lock_guard held(m.lock);
            m.finished = true;
        }
        m.over.notify_all();
        // Queued to the view's thread, so that the lists and the item are changed on the GUI
        // thread and not here.
        QMetaObject::invokeMethod(
            context,
            [this, making, alive] {
                if (alive.lock())
                    adopt(making);
            },
            Qt::QueuedConnection);
    });
    return making;
}

// Reached both from the thread's queued call and from make_levelled(). The first to come after the
// end takes the result; the other no longer finds it in m_makings.
void ImageViewer::adopt(const std::shared_ptr<LevelMaking>& making) {
    const auto found = std::find(m_makings.begin(), m_makings.end(), making);
    if (found == m_makings.end())
        return; // taken already
    {
        const std::lock_guard held(making->lock);
        if (!making->finished)
            return;
    }
    // Waits briefly at most: `finished` is set, and the thread has just its last notifications
    // left.
    making->thread.join();
    // Dropped before the checks below, so a failed or cancelled making goes too and a later
    // request starts a new one. The callers hold their own pointer, which keeps `making` valid
    // past this.
    m_makings.erase(found);
    const int index = making->index;
    if (making->cancel || making->failed || index >= layerCount())
        return;
    const auto i = static_cast<size_t>(index);
    // Only over what it was made from; a turn since then stays pending on it.
    bool changed = false;
    const auto take = [&](plyscope::TurnedImage& entry, const plyscope::TurnedImage& from,
                          const cv::Mat& made) {
        if (!from.levelled() || !levelledAlike(entry, from))
            return;
        // Takes `after` from the entry as it is now, not from the copy the thread had, so turns
        // added during the making are kept.
        entry = plyscope::TurnedImage(made, entry.level()->after);
        changed = true;
    };
    // Remembers the mask entry before it is replaced: mask_item is a separate copy, renewed below
    // only if it still shows these same pixels.
    const plyscope::TurnedImage mask = mask_list[i];
    take(img_list[i], making->img, making->img_made);
    take(imgBlur_list[i], making->blur, making->blur_made);
    take(mask_list[i], making->mask, making->mask_made);
    if (!changed)
        return;
    if (mask.levelled() && mask_item.levelled() && mask_item.stored().data == mask.stored().data)
        mask_item = mask_list[i];
    // Holders of the stored pixels let go of them.
    if (index == m_shown && pixmap_item && !m_coarse)
        pixmap_item->set_image(img_list[i], imgBlur_list[i]);
    if (layer_made)
        layer_made(index);
}

// All are told to stop before the first is joined, so they wind down side by side. The caller
// blocks until each reaches its next progress call or its end.
void ImageViewer::stopMaking() {
    for (const auto& m : m_makings)
        m->cancel = true;
    for (const auto& m : m_makings)
        if (m->thread.joinable())
            m->thread.join();
    m_makings.clear();
}

// Returns once the layer's levelling is made and in the lists, joining a fitting making already
// under way or starting one. Does nothing when no entry is levelled. An error from the thread is
// thrown here, and so out of callers such as layer_image().
void ImageViewer::make_levelled(int index) {
    if (index < 0 || index >= layerCount())
        return;
    const auto i = static_cast<size_t>(index);
    if (!img_list[i].levelled() && !imgBlur_list[i].levelled() && !mask_list[i].levelled())
        return;
    std::shared_ptr<LevelMaking> making = makingOf(index);
    if (!making)
        making = startMaking(index);
    const Making wait = [making](const std::function<void(double)>& progress) {
        making->wait(progress);
    };
    if (run_making)
        run_making(index, wait);
    else
        wait({});
    const std::exception_ptr failed = making->failed;
    // Before the rethrow, so the failed making is removed and the next call tries again.
    adopt(making);
    if (failed)
        std::rethrow_exception(failed);
}

// A levelled blur is made first; adopt() then hands it to the item, whose copy is returned.
const plyscope::TurnedImage& ImageViewer::shown_blur() {
    static const plyscope::TurnedImage none;
    if (!pixmap_item)
        return none;
    if (m_shown >= 0 && m_shown < layerCount() &&
        imgBlur_list[static_cast<size_t>(m_shown)].levelled())
        make_levelled(m_shown);
    return pixmap_item->img_blur;
}

void ImageViewer::show_coarse(const cv::Mat& coarse, cv::Size full) {
    if (coarse.empty() || full.empty())
        return;
    // Saved on the first call only. A further coarse picture replaces the one shown, and
    // end_coarse() still goes back to the state before the first.
    if (!m_coarse) {
        BeforeCoarse before;
        before.hadLayer = pixmap_item != nullptr;
        if (pixmap_item) {
            before.img = pixmap_item->img;
            before.blur = pixmap_item->img_blur;
        }
        before.transform = view->transform();
        before.zoom = zoom;
        before.sceneRect = scene->sceneRect();
        for (QGraphicsItem* item : scene->items())
            if (item != pixmap_item && item->isVisible()) {
                item->hide();
                before.hidden.append(item);
            }
        m_coarse = std::move(before);
    }
    if (!pixmap_item) {
        pixmap_item = new TileImageItem(cv::Mat(), cv::Mat());
        pixmap_item->setZValue(-1000);
        pixmap_item->setAcceptedMouseButtons(Qt::NoButton);
        pixmap_item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        pixmap_item->setFlag(QGraphicsItem::ItemIsMovable, false);
        scene->addItem(pixmap_item);
    }
    pixmap_item->set_coarse(coarse, full);
    scene->setSceneRect(pixmap_item->boundingRect());
    view->resetTransform();
    scene->follow_view_scale(1.0);
    zoom = 1.0;
    update_alignment();
}

void ImageViewer::end_coarse() {
    if (!m_coarse)
        return;
    BeforeCoarse before = std::move(*m_coarse);
    m_coarse.reset();
    // Only those still in the scene (a hidden item may have gone since):
    // looked up in one set, not a list of every item per item.
    const QList<QGraphicsItem*> present = scene->items(Qt::SortOrder(-1));
    // A saved pointer may belong to a deleted item, so it is only compared until it is found here.
    const QSet<QGraphicsItem*> inScene(present.cbegin(), present.cend());
    for (QGraphicsItem* item : before.hidden)
        if (inScene.contains(item))
            item->show();
    if (before.hadLayer) {
        pixmap_item->set_image(before.img, before.blur);
    } else {
        // The item was created by show_coarse() alone. With it gone and null, the next
        // chang_image() creates one anew.
        scene->removeItem(pixmap_item);
        delete pixmap_item;
        pixmap_item = nullptr;
    }
    // Without a layer, the scene's area follows its items again.
    scene->setSceneRect(before.hadLayer ? before.sceneRect : QRectF());
    view->setTransform(before.transform);
    scene->follow_view_scale(view->transform().m11());
    zoom = before.zoom;
    update_alignment();
}

// The zoom at which the whole layer just fits: a layer of 4000 by 2000 in a viewport of 800 by 600
// gives 0.2 and 0.3, and the smaller, 0.2, is taken. Without a layer, or with an empty one, it is
// 1.
double ImageViewer::calculate_min_zoom() const {
    if (!pixmap_item)
        return 1.0;
    const QRectF r = pixmap_item->boundingRect();
    if (r.isEmpty())
        return 1.0;
    const QSize vp = view->viewport()->size();
    return std::min(vp.width() / r.width(), vp.height() / r.height());
}

// Keeps the scene point under the cursor in place by moving the scene by the shift the scaling
// caused. With the cursor at 100 and the scale going from 1 to 2, p0 is 100 and p1 is 50; a
// translation of -50 puts point 100 back at 2 * (100 - 50) = 100.
void ImageViewer::wheel_zoom(QWheelEvent* event) {
    if (!pixmap_item)
        return;
    const QPoint cursor = event->position().toPoint();
    const QPointF p0 = view->mapToScene(cursor);
    double factor = event->angleDelta().y() > 0 ? zoom_step : 1.0 / zoom_step;
    const double wanted = zoom * factor;
    const double minZoom = calculate_min_zoom();
    if (wanted < minZoom) {
        // The factor is cut down together with the zoom, so the view's scale and `zoom` agree:
        // from 0.25 with a minimum of 0.2 it becomes 0.8.
        factor = minZoom / zoom;
        zoom = minZoom;
    } else {
        zoom = wanted;
    }
    view->scale(factor, factor);
    const QPointF p1 = view->mapToScene(cursor);
    view->translate(p1.x() - p0.x(), p1.y() - p0.y());
    scene->follow_view_scale(view->transform().m11());
    update_alignment();
}

// image_pos is in the layer item's own coordinates and keeps its last value while there is no
// item.
void ImageViewer::updatePositions(const QPoint& viewPos) {
    scene_pos = view->mapToScene(viewPos);
    if (pixmap_item)
        image_pos = pixmap_item->mapFromScene(scene_pos);
}

void ImageViewer::mouse_press(QMouseEvent* event) {
    if (!pixmap_item)
        return;
    if (event->button() == Qt::RightButton) {
        panning = true;
        pan_start = event->position().toPoint();
        view->viewport()->setCursor(Qt::ClosedHandCursor);
    } else if (event->button() == Qt::MiddleButton) {
        reset_zoom();
    }
}

void ImageViewer::mouse_move(QMouseEvent* event) {
    if (!pixmap_item)
        return;
    const QPoint pos = event->position().toPoint();
    updatePositions(pos);
    if (panning) {
        // Measured from the last move, not from the press. Moving 10 pixels right lowers the
        // scroll bar by 10, so the picture follows the hand.
        const QPoint d = pos - pan_start;
        pan_start = pos;
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() - d.x());
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() - d.y());
    }
}

void ImageViewer::mouse_release(QMouseEvent* event) {
    if (!pixmap_item)
        return;
    if (event->button() == Qt::RightButton) {
        updatePositions(event->position().toPoint());
        panning = false;
        view->viewport()->setCursor(mode != MODE_NORMAL ? Qt::CrossCursor : Qt::ArrowCursor);
    }
}

// Moves the visible window, so a positive dx shifts the picture left. The scroll bars stop at the
// ends of their range.
void ImageViewer::img_move(int dx, int dy) {
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + dx);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + dy);
}

void ImageViewer::reset_zoom() {
    if (!pixmap_item)
        return;
    view->resetTransform();
    zoom = 1.0;
    scene->follow_view_scale(1.0);
    update_alignment();
}

// Centres a layer whose width on screen fits the viewport: 1000 wide at zoom 0.5 is 500 and is
// centred in 800, at zoom 1 it is aligned left. Reads `zoom`, so it has to run after that is set.
void ImageViewer::update_alignment() {
    if (!pixmap_item)
        return;
    const double shown = pixmap_item->boundingRect().width() * zoom;
    view->setAlignment(shown <= view->viewport()->width() ? Qt::AlignCenter : Qt::AlignLeft);
}

// Checks the layer and the file type before any drawing. Every failure returns false with its
// reason in `error`, when given, and the guards below put pens, labels and cells back on each way
// out.
bool ImageViewer::save_image(const QString& file_path, QString* error) {
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!hasImage())
        return fail(i18n::t(QStringLiteral("NoLayerShown")));
    // The picture holds the layer's own pixels, not a smoothed view of them.
    make_levelled(m_shown);

    const QString suffix = QFileInfo(file_path).suffix().toLower();
    const QByteArray format = suffix.toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return fail(i18n::t(QStringLiteral("PictureType")).arg(suffix));

    // The picture is drawn at the layer's own scale: every shape drawn itself.
    const ShapeCells::Awake near(&scene->cells());
    ExportGeometry geometry(scene, view->transform().m11());

    const QRectF area = pixmap_item->sceneBoundingRect();
    const int width = static_cast<int>(area.width());
    const int height = static_cast<int>(area.height());
    // The picture of a large layer is as large as the layer: it is drawn
    // into layer memory, which a cache file holds for a large one.
    cv::Mat pixels;
    pixels.allocator = plyscope::layer_allocator();
    try {
        if (width > 0 && height > 0)
            pixels.create(height, width, CV_8UC4);
    } catch (const std::exception&) {
        // A failed allocation and an area without pixels both end as an empty matrix and the
        // message below.
        pixels.release();
    }
    if (pixels.empty())
        return fail(i18n::t(QStringLiteral("PictureTooLarge")).arg(width).arg(height));
    // The image wraps the matrix's memory without copying it, so `pixels` must outlive `out`. Its
    // row step is passed on because rows may be padded.
    QImage out(pixels.data, width, height, static_cast<qsizetype>(pixels.step),
               QImage::Format_ARGB32);
    const bool jpeg = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
    // White or transparent, laid band by band below as the bands are drawn.
    const cv::Scalar background = cv::Scalar::all(jpeg ? 255 : 0);
    // The picture shows the annotations, not which of them are selected;
    // the selection comes back unannounced afterwards.
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    const QSignalBlocker quiet(scene);
    for (QGraphicsItem* item : selected)
        item->setSelected(false);
    {
        // In a block of its own so that painting has ended before the image is encoded.
        QPainter painter(&out);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const double right = area.left() + width;
        const double bottom = area.top() + height;
        // Source and target pieces are equal in size, so nothing is scaled; the shift by the
        // area's corner puts that corner at 0, 0. At height 5000 the bands start at 0, 2048 and
        // 4096, and the last has 904 rows.
        for (double y = area.top(); y < bottom; y += kExportTile) {
            const int top = static_cast<int>(y - area.top());
            pixels.rowRange(top, std::min(height, top + kExportTile)).setTo(background);
            for (double x = area.left(); x < right; x += kExportTile) {
                const QRectF tile(x, y, std::min<double>(kExportTile, right - x),
                                  std::min<double>(kExportTile, bottom - y));
                scene->render(&painter, tile.translated(-area.topLeft()), tile,
                              Qt::IgnoreAspectRatio);
            }
            // Rows drawn, and the layer's pages they read, go back to
            // their cache files.
            plyscope::page_out_rows(pixels, 0, std::min(height, top + kExportTile));
            plyscope::page_out(pixmap_item->img.stored());
        }
    }
    for (QGraphicsItem* item : selected)
        item->setSelected(true);

    // Writes aside and takes the place of the target at commit(), so an existing file stays as it
    // was when encoding or writing fails.
    QSaveFile file(file_path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(i18n::t(QStringLiteral("CannotWrite")).arg(file_path, file.errorString()));
    if (!out.save(&file, format.constData())) {
        file.cancelWriting();
        return fail(i18n::t(QStringLiteral("CannotEncode")).arg(suffix));
    }
    if (!file.commit())
        return fail(i18n::t(QStringLiteral("CannotWrite")).arg(file_path, file.errorString()));
    return true;
}
