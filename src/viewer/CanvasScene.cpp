#include "CanvasScene.h"

#include "ShapeCells.h"

#include <QEvent>
#include <QGraphicsRectItem>
#include <cmath>

namespace {
// Below this many items a batch leaves through the index: rebuilding it
// costs more than taking a few out of it.
constexpr qsizetype kUnindexedBatch = 512;
// Depth of the spatial index. The toolkit deepens it with the item count
// (20 levels for a million), until its cells are smaller than the items'
// bounds, which hold screen-sized room for handles: each via is then filed
// in a dozen cells, and a million of them cost 600 MB of index. At 12
// levels a cell of a die holds a few hundred vias, found as fast.
constexpr int kIndexDepth = 12;

// A new index forgets the depth of the one before: every index is made here.
// It learns the scene's area only from the scene's announcement of a change,
// and without it files every item in one corner, where every search finds
// them all: the area is announced again.
void useIndex(QGraphicsScene* scene) {
    scene->setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    scene->setBspTreeDepth(kIndexDepth);
    emit scene->sceneRectChanged(scene->sceneRect());
}
} // namespace

CanvasScene::CanvasScene(QObject* parent)
    : QGraphicsScene(parent), m_cells(std::make_unique<ShapeCells>(this)) {
    useIndex(this);
}

CanvasScene::~CanvasScene() {
    // The items go while the cells can still hear of it.
    clear();
}

void CanvasScene::add_annotation(QGraphicsItem* item) {
    if (!item)
        return;
    // Items sized on screen are kept apart by the index whatever their
    // parent; under a cell they would cost a search of every cell each.
    if (item->flags() & QGraphicsItem::ItemIgnoresTransformations) {
        if (item->scene() != this)
            addItem(item);
        return;
    }
    m_cells->add(item);
}

void CanvasScene::add_annotation_to(QGraphicsScene* scene, QGraphicsItem* item) {
    if (!scene || !item)
        return;
    if (auto* canvas = qobject_cast<CanvasScene*>(scene))
        canvas->add_annotation(item);
    else if (item->scene() != scene)
        scene->addItem(item);
}

void CanvasScene::shape_changed(QGraphicsItem* item) {
    ShapeCells::changed(item);
}

void CanvasScene::shape_look_changed(QGraphicsItem* item) {
    ShapeCells::look_changed(item);
}

void CanvasScene::sync_cells() {
    m_cells->sync();
}

bool CanvasScene::event(QEvent* event) {
    switch (event->type()) {
    // The scene's own deferred handling of changed items, which repaints them
    // clipped to their cell's bounds, and what searches items at a point.
    case QEvent::MetaCall:
    case QEvent::GraphicsSceneMousePress:
    case QEvent::GraphicsSceneMouseMove:
    case QEvent::GraphicsSceneMouseRelease:
    case QEvent::GraphicsSceneMouseDoubleClick:
    case QEvent::GraphicsSceneContextMenu:
    case QEvent::GraphicsSceneHoverEnter:
    case QEvent::GraphicsSceneHoverMove:
    case QEvent::GraphicsSceneHoverLeave:
    case QEvent::GraphicsSceneHelp:
    case QEvent::GraphicsSceneDragEnter:
    case QEvent::GraphicsSceneDragMove:
    case QEvent::GraphicsSceneDragLeave:
    case QEvent::GraphicsSceneDrop:
    case QEvent::GraphicsSceneWheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        m_cells->sync();
        break;
    default: // not while the scene swaps its index, say
        break;
    }
    return QGraphicsScene::event(event);
}

double CanvasScene::item_scale_for(double s) {
    if (!(s > 0) || !std::isfinite(s))
        return 1.0;
    return std::exp2(std::floor(std::log2(s)));
}

void CanvasScene::follow_view_scale(double s) {
    const double wanted = item_scale_for(s);
    if (wanted != m_itemScale) {
        // Without an index no bounds are held anywhere: the scale may change
        // under every item at once. The new index files them lazily.
        setItemIndexMethod(QGraphicsScene::NoIndex);
        m_itemScale = wanted;
        m_cells->follow_scale(s, wanted);
        useIndex(this);
        update();
        return;
    }
    m_cells->follow_scale(s, wanted);
}

CanvasScene::BatchRemoval::BatchRemoval(QGraphicsScene* scene, qsizetype count) : m_scene(scene) {
    if (!scene || count < 2)
        return;
    // The scene lists its items in the order they joined it and takes one
    // out at once only while that list has no gaps and the item is its last.
    // Adding an item closes the gaps that earlier removals left.
    QGraphicsRectItem probe;
    scene->addItem(&probe);
    scene->removeItem(&probe);
    m_unindexed = count >= kUnindexedBatch && scene->itemIndexMethod() != QGraphicsScene::NoIndex;
    if (m_unindexed)
        scene->setItemIndexMethod(QGraphicsScene::NoIndex);
}

CanvasScene::BatchRemoval::~BatchRemoval() {
    if (m_unindexed)
        useIndex(m_scene);
}
