/*
 * Turns the model's records into graphics items, and the user's actions into changes of the model
 * and of the view. A change of layout, visibility, mode or order drops the link marks, edits the
 * records and runs the layout; then, while the tiles are on show, it rebuilds the scene and fits
 * the view again. The items point into the model's vectors, so they must be made anew after those
 * vectors change. The strips' geometry lives in their items alone until a run reads it back. The
 * last fitted rectangle is kept to follow changes of the view's size.
 */
#include "stitch/StitchWorkspace.h"

#include "stitch/StitchItems.h"
#include "stitch/core/LayoutManager.h"
#include "stitch/core/WorkspaceGeometry.h"

#include <QGraphicsLineItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace st = plyscope::stitch;

// ---- StitchScene ----

StitchScene::StitchScene(st::StitchModel* model, TileManager* tiles, QObject* parent)
    : QGraphicsScene(parent), m_model(model), m_tiles(tiles) {}

// Hidden tiles get no item, so a position in the item list counts visible tiles only, which is
// also how the link marks number them.
void StitchScene::rebuild() {
    clear();
    m_tileItems.clear();
    m_linkItems.clear();
    st::StitchModel& model = *m_model;
    if (model.typechang == 0) {
        for (st::ImageMeta& m : model.images) {
            // clear() has just deleted the strips these pointers named. They are dropped before
            // the visibility test, so that a hidden tile keeps none either.
            m.rect_item.clear();
            if (!m.visable)
                continue;
            // A hand position wins over the layout's, except during set_layout, which raises
            // changlayout so that the new arrangement shows.
            if (model.manual_mode && !model.changlayout && m.manual_first)
                m.pos = m.manual_pos;
            auto* tile = new ImageTileItem(&m, m_tiles, model.manual_mode);
            tile->setZValue(-1000);
            if (model.manual_mode) {
                tile->setScale(m.manual_scale);
                tile->setRotation(m.manual_rotation);
            }
            addItem(tile);
            tile->setPos(m.pos);
            m_tileItems.push_back(tile);
            if (model.manual_mode)
                continue;
            // The strips are stored in the order of rect_handles; get_images_rectitem pairs the
            // two lists by index.
            for (int kind : m.rect_handles) {
                const QRectF r = st::default_strip_rect(kind, m.pos, m.size, rect_rate);
                const bool vertical = kind == st::STRIP_LEFT || kind == st::STRIP_RIGHT;
                auto* strip = new OverlayRectItem(
                    r, &m, vertical ? OverlayRectItem::VERTICAL : OverlayRectItem::HORIZONTAL);
                addItem(strip);
                m.rect_item.push_back(strip);
            }
        }
        if (!model.manual_mode)
            for (const LinkMark& l : links) {
                if (l.i < 0 || l.j < 0 || l.i >= static_cast<int>(m_tileItems.size()) ||
                    l.j >= static_cast<int>(m_tileItems.size()))
                    continue;
                const QPointF a = m_tileItems[static_cast<size_t>(l.i)]->sceneBoundingRect().center();
                const QPointF b = m_tileItems[static_cast<size_t>(l.j)]->sceneBoundingRect().center();
                // Red (weak) through yellow to green (sure); grey dashes: no link.
                const double c = std::clamp(l.confidence, 0.0, 1.0);
                // The hue runs over a third of the colour circle: 0 gives red, 0.5 gives 1/6 or 60
                // degrees, yellow, and 1 gives 1/3 or 120 degrees, green. The clamp keeps it in
                // that range.
                QPen pen(l.used ? QColor::fromHsvF(c / 3, 1.0, 0.9) : QColor(128, 128, 128));
                pen.setWidthF(l.used ? 6 : 3);
                // A cosmetic pen is measured in screen pixels, so the lines stay visible however
                // far the view is zoomed out.
                pen.setCosmetic(true);
                if (!l.used)
                    pen.setStyle(Qt::DashLine);
                auto* line = new QGraphicsLineItem(QLineF(a, b));
                line->setPen(pen);
                line->setZValue(500);
                line->setToolTip(l.tip);
                // Clicks go through the line to the item below it.
                line->setAcceptedMouseButtons(Qt::NoButton);
                addItem(line);
                m_linkItems.push_back(line);
            }
    } else if (!model.finishimage.empty()) {
        auto* result = new ImageTileItem(&model.finishimage[0], m_tiles, false);
        result->setZValue(-1000);
        result->setPos(model.finishimage[0].pos);
        addItem(result);
    }
    QRectF bounds = itemsBoundingRect();
    // Manual mode gets a margin of a fiftieth of the shorter side: tiles covering 5000 x 3000 get
    // 60 on every side.
    if (model.typechang == 0 && model.manual_mode) {
        const double grow = std::min(bounds.width(), bounds.height()) / 50;
        bounds.adjust(-grow, -grow, grow, grow);
    }
    // Set explicitly, because a scene left to itself only ever grows its rectangle and would keep
    // the extent of an earlier, larger arrangement.
    setSceneRect(bounds);
}

// ---- StitchWorkspace ----

StitchWorkspace::StitchWorkspace(QGraphicsView* view, QObject* parent)
    : QObject(parent), m_view(view), m_scene(new StitchScene(&m_model, &m_tiles, this)) {
    view->setScene(m_scene);
    view->setDragMode(QGraphicsView::NoDrag);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view->viewport()->installEventFilter(this);
    // actionTriggered comes from the user's use of the bars, not from setValue, so the scrolling
    // that a fit itself causes does not end the fit.
    for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
        connect(bar, &QAbstractSlider::actionTriggered, this, [this] { m_fitted.reset(); });
}

void StitchWorkspace::applyLayout(int cols) {
    st::LayoutManager::apply(m_model, cols);
}

// Images beyond the end of `names` get an empty name. The view is not fitted here.
void StitchWorkspace::load_images(const std::vector<cv::Mat>& images, const QStringList& names) {
    m_scene->links.clear();
    m_model.images.clear();
    for (size_t k = 0; k < images.size(); ++k)
        m_model.images.emplace_back(st::ImageSource::make(images[k], names.value(qsizetype(k))));
    applyLayout(3);
    m_scene->rebuild();
}

void StitchWorkspace::add_finish_img(const cv::Mat& image, const QString& name) {
    const bool shown = m_model.typechang == 1;
    if (shown)
        m_scene->clear(); // the shown panorama item points at the record replaced here
    m_model.finishimage.clear();
    m_model.finishimage.emplace_back(st::ImageSource::make(image, name));
    // On show, the new panorama takes the old one's place at once: the
    // window's selection of the result view may be the current one already,
    // and selecting it again changes nothing.
    if (shown) {
        m_scene->rebuild();
        allview();
    }
}

void StitchWorkspace::set_links(std::vector<StitchScene::LinkMark> links) {
    // Stored even while the panorama is on show; the next rebuild of the tiles draws them. The
    // rebuild also puts strips back to their default size, so a run's strips must be read before
    // its links are set.
    m_scene->links = std::move(links);
    if (tilesShown())
        m_scene->rebuild();
}

void StitchWorkspace::set_layout(const QString& mode, int cols) {
    m_scene->links.clear();
    m_model.layout_mode = mode;
    m_model.changlayout = true;
    applyLayout(cols);
    if (tilesShown()) {
        m_scene->rebuild();
        allview();
    }
    // Lowered only after the rebuild has read it; later rebuilds bring hand positions back.
    m_model.changlayout = false;
}

void StitchWorkspace::set_rate(double rate) {
    // Without a rebuild now, the rate still takes effect when strips are next built; manual mode
    // has none.
    m_scene->rect_rate = rate;
    if (tilesShown() && !m_model.manual_mode)
        m_scene->rebuild();
}

// `index` counts all images, hidden ones included, unlike the index of focus().
void StitchWorkspace::set_visable(int index, int cols, bool status) {
    if (index < 0 || index >= static_cast<int>(m_model.images.size()))
        return;
    m_model.images[static_cast<size_t>(index)].visable = status;
    m_scene->links.clear();
    applyLayout(cols);
    if (tilesShown()) {
        m_scene->rebuild();
        allview();
    }
}

void StitchWorkspace::set_manual_mode(bool enable, int cols) {
    m_scene->links.clear();
    m_model.manual_mode = enable;
    applyLayout(cols);
    if (tilesShown()) {
        m_scene->rebuild();
        allview();
    }
}

void StitchWorkspace::reorder_by_name(const QStringList& names, int cols) {
    // Each name takes the first tile of that name not taken yet, so tiles
    // of equal names keep both their places.
    m_scene->links.clear();
    // Records are moved, not copied. Names without a record are skipped, and a record that no name
    // claims leaves the model. With records a1, b, a2 (two named a), the names b, a, a give b, a1,
    // a2.
    std::vector<st::ImageMeta> old = std::move(m_model.images);
    std::vector<bool> taken(old.size(), false);
    m_model.images.clear();
    for (const QString& name : names)
        for (size_t k = 0; k < old.size(); ++k)
            if (!taken[k] && old[k].source.name == name) {
                taken[k] = true;
                m_model.images.push_back(std::move(old[k]));
                break;
            }
    if (tilesShown())
        m_scene->clear(); // the old items point at the records just moved
    applyLayout(cols);
    if (tilesShown()) {
        m_scene->rebuild();
        allview();
    }
}

// `index` counts the visible tiles, as their items do.
void StitchWorkspace::focus(int index) {
    const std::vector<ImageTileItem*>& tiles = m_scene->tile_items();
    if (index < 0 || index >= static_cast<int>(tiles.size()))
        return;
    fit(st::focus_rect(m_model.layout_mode, tiles[static_cast<size_t>(index)]->sceneBoundingRect(),
                       m_scene->rect_rate, m_scene->itemsBoundingRect()));
}

void StitchWorkspace::allview() {
    fit(m_scene->itemsBoundingRect());
}

void StitchWorkspace::fit(const QRectF& rect) {
    // Both are stored before fitInView, which may show or hide scroll bars and so resize the
    // viewport: the event filter then finds the view's size unchanged and does not fit again.
    m_fitted = rect;
    m_fittedViewSize = m_view->size();
    m_view->fitInView(rect, Qt::KeepAspectRatio);
}

// The lists of the result run in parallel, one entry per visible tile; `k` steps through the items
// in the same order.
st::StitchInput StitchWorkspace::get_images_rectitem() const {
    st::StitchInput in;
    const std::vector<ImageTileItem*>& items = m_scene->tile_items();
    size_t k = 0;
    for (const st::ImageMeta& m : m_model.images) {
        if (!m.visable)
            continue;
        if (k >= items.size())
            throw st::StitchError("the workspace does not show every tile");
        std::vector<st::StripRect> strips;
        // In manual mode the tiles have handle kinds but no strip items, so the shorter list ends
        // the loop and the tile is cut without strips.
        for (size_t s = 0; s < m.rect_item.size() && s < m.rect_handles.size(); ++s) {
            const OverlayRectItem* item = m.rect_item[s];
            const QRectF r = item->rect();
            // From scene to tile coordinates: a strip built at left 1000 and since moved by 20, on
            // a tile at 900, starts at 1000 + 20 - 900 = 120.
            strips.push_back({m.rect_handles[s],
                              {r.left() + item->pos().x() - m.pos.x(),
                               r.top() + item->pos().y() - m.pos.y(), r.width(), r.height()}});
        }
        st::TileCut cut = st::cut_tile(m.source.image, strips);
        // The crop is a view of the layer, not a copy: a layer that changes
        // (turned, aligned, reloaded) gets new pixels and is never written in
        // place, so these stay the run's own while it reads them. Copies of
        // every tile would double the memory of a large grid.
        in.imgs.push_back(cut.crop);
        in.rectitem.push_back(std::move(cut.strips));
        // m31 and m32 are where the tile's own origin lands in the scene. That differs from pos()
        // once the tile is scaled or turned about another point.
        const QTransform t = items[k]->sceneTransform();
        in.manual_info.push_back(
            {t.m31() + cut.area.x, t.m32() + cut.area.y, m.manual_rotation, m.manual_scale});
        ++k;
    }
    return in;
}

// Returning true keeps an event from the view; false lets it go on, so left clicks and drags still
// reach tiles, strips and handles.
bool StitchWorkspace::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_view->viewport())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        // Only when the view itself changed size: the viewport also changes
        // when the fit shows or hides scroll bars, and following that could
        // swing to and fro.
        if (m_fitted && m_view->size() != m_fittedViewSize)
            fit(*m_fitted);
        return false;
    case QEvent::Wheel: {
        // The factors are inverse, 1.25 and 0.8, so a step in and a step out cancel.
        const double factor =
            static_cast<QWheelEvent*>(event)->angleDelta().y() > 0 ? 1.25 : 1 / 1.25;
        // Otherwise the next resize would undo the user's zoom.
        m_fitted.reset();
        m_view->scale(factor, factor);
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::RightButton)
            return false;
        m_panning = true;
        m_fitted.reset();
        m_lastPan = e->position().toPoint();
        m_view->viewport()->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_panning)
            return false;
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint now = e->position().toPoint(), d = now - m_lastPan;
        m_lastPan = now;
        // Subtracted so that the content follows the cursor: 10 pixels to the right lower the
        // bar's value by 10.
        m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() - d.x());
        m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() - d.y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        // Releasing another button during a pan does not end it.
        if (e->button() != Qt::RightButton || !m_panning)
            return false;
        m_panning = false;
        m_view->viewport()->setCursor(Qt::ArrowCursor);
        return true;
    }
    default:
        return false;
    }
}
