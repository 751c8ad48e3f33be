#include "CanvasScene.h"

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
void useIndex(QGraphicsScene* scene) {
    scene->setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    scene->setBspTreeDepth(kIndexDepth);
}
} // namespace

CanvasScene::CanvasScene(QObject* parent) : QGraphicsScene(parent) {
    useIndex(this);
}

double CanvasScene::item_scale_for(double s) {
    if (!(s > 0) || !std::isfinite(s))
        return 1.0;
    return std::exp2(std::floor(std::log2(s)));
}

void CanvasScene::follow_view_scale(double s) {
    const double wanted = item_scale_for(s);
    if (wanted == m_itemScale)
        return;
    // Without an index no bounds are held anywhere: the scale may change
    // under every item at once. The new index files them lazily.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    m_itemScale = wanted;
    useIndex(this);
    update();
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
