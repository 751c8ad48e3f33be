#include "CanvasScene.h"

#include <cmath>

CanvasScene::CanvasScene(QObject* parent) : QGraphicsScene(parent) {
    setItemIndexMethod(QGraphicsScene::BspTreeIndex);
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
    setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    update();
}
