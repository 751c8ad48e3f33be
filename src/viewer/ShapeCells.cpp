#include "ShapeCells.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cmath>

namespace {
// Cells per side of the grid fitted to the scene: a die of a million vias
// puts a few hundred in each, and the index holds a few thousand cells.
constexpr double kCellsPerSide = 64;
constexpr double kMinCellSide = 64;
// A cell is far only when it holds at least this many shapes, each of them
// under this many screen pixels on its longer side: what a click could not
// hit anyway, in numbers worth a raster.
constexpr int kFarMinShapes = 4;
constexpr double kFarMaxSide = 8;
// A raster larger than this (pixels) is not made: its cell stays near.
constexpr double kMaxRasterPixels = 2048.0 * 2048.0;
// Rasters held at once, in bytes; beyond it those not painted last go.
constexpr qsizetype kRasterBudget = qsizetype(192) << 20;

constexpr int kBoxType = QGraphicsItem::UserType + 0x5043;
constexpr int kHolderType = kBoxType + 1;
constexpr int kFarPainterType = kBoxType + 2;

// An empty rectangle far from anything: the bounds of what is never found.
QRectF nowhere() {
    return QRectF(-1e12, -1e12, 0, 0);
}

quint64 cellKey(qint64 gx, qint64 gy) {
    return (quint64(quint32(qint32(gx))) << 32) | quint32(qint32(gy));
}

// The geometry of a shape without its screen-sized margins, in scene units
// (known also out of a scene, where margins are not).
QRectF coreRect(const QGraphicsItem* item) {
    QRectF r;
    if (const auto* rect = dynamic_cast<const QGraphicsRectItem*>(item))
        r = rect->rect();
    else if (const auto* ellipse = dynamic_cast<const QGraphicsEllipseItem*>(item))
        r = ellipse->rect();
    else if (const auto* polygon = dynamic_cast<const QGraphicsPolygonItem*>(item))
        r = polygon->polygon().boundingRect();
    else if (const auto* line = dynamic_cast<const QGraphicsLineItem*>(item))
        r = QRectF(line->line().p1(), line->line().p2()).normalized();
    else if (const auto* path = dynamic_cast<const QGraphicsPathItem*>(item))
        r = path->path().boundingRect();
    else
        r = item->boundingRect();
    return item->sceneTransform().mapRect(r);
}

// Its longer side says how big a shape is on screen.
double coreSide(const QGraphicsItem* item) {
    const QRectF r = coreRect(item);
    return std::max(r.width(), r.height());
}
} // namespace

namespace cells_detail {

class CellHolder;

// The container the index files: transparent, so never painted or found
// itself. Its one child, the holder, ignores that transparency while the
// cell is near; made far, the holder takes it, and the toolkit passes over
// the whole cell at once (it looks no further than the container's one
// child to know that nothing below shows).
class CellBox final : public QGraphicsItem {
public:
    CellBox(ShapeCells* owner, double z);
    ~CellBox() override {
        if (owner)
            owner->forget(this);
    }

    QRectF boundingRect() const override { return bounds; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
    int type() const override { return kBoxType; }

    void grow(const QRectF& r) {
        if (r.isNull() || bounds.contains(r))
            return;
        prepareGeometryChange();
        bounds = bounds.isNull() ? r : bounds.united(r);
    }
    void setBounds(const QRectF& r) {
        if (r == bounds)
            return;
        prepareGeometryChange();
        bounds = r;
    }

    ShapeCells* owner;
    CellHolder* holder = nullptr;
    quint64 key = 0;
    QRectF bounds;
    QRectF seen; // the holder's children bounds at the last look
    int count = 0;
    double maxSide = 0;
    bool far = false;
    QImage raster;
    QRectF rasterRect; // scene rectangle the raster covers
    quint64 paintedAt = 0;
};

// The shapes' parent. Its bounds are an empty rectangle far from anything
// (an empty one at the origin would still meet searches there), so it is
// never found itself while its children are.
class CellHolder final : public QGraphicsItem {
public:
    explicit CellHolder(CellBox* b) : QGraphicsItem(b), box(b) {
        setFlags(ItemHasNoContents | ItemIgnoresParentOpacity);
    }
    QRectF boundingRect() const override { return nowhere(); }
    QPainterPath shape() const override { return {}; }
    bool contains(const QPointF&) const override { return false; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
    int type() const override { return kHolderType; }

    CellBox* box;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override {
        if (change == ItemChildAddedChange || change == ItemChildRemovedChange) {
            box->count += change == ItemChildAddedChange ? 1 : -1;
            if (box->owner)
                box->owner->box_changed(box);
        }
        return QGraphicsItem::itemChange(change, value);
    }
};

CellBox::CellBox(ShapeCells* o, double z) : owner(o) {
    setFlags(ItemContainsChildrenInShape | ItemHasNoContents);
    setOpacity(0);
    setZValue(z);
    holder = new CellHolder(this);
}

// Paints the far cells of one stacking value from their rasters. Never
// found by item searches: it has no shape.
class FarPainter final : public QGraphicsItem {
public:
    FarPainter(ShapeCells* o, double z) : owner(o), bounds(nowhere()), m_z(z) {
        setFlag(ItemUsesExtendedStyleOption);
        setZValue(z);
    }
    ~FarPainter() override {
        if (owner)
            owner->forget(this);
    }

    QRectF boundingRect() const override { return bounds; }
    QPainterPath shape() const override { return {}; }
    bool contains(const QPointF&) const override { return false; }
    bool collidesWithPath(const QPainterPath&, Qt::ItemSelectionMode) const override {
        return false;
    }
    bool collidesWithItem(const QGraphicsItem*, Qt::ItemSelectionMode) const override {
        return false;
    }
    int type() const override { return kFarPainterType; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override;

    void setBounds(const QRectF& r) {
        if (r == bounds)
            return;
        prepareGeometryChange();
        bounds = r;
    }

    void grow(const QRectF& r) {
        if (bounds.isNull())
            setBounds(r);
        else if (!bounds.contains(r))
            setBounds(bounds.united(r));
    }

    ShapeCells* owner;
    QRectF bounds;

private:
    void makeRaster(CellBox* box, double scale);
    double m_z;
};

void FarPainter::makeRaster(CellBox* box, double s) {
    const QRect px = QRectF(box->bounds.topLeft() * s, box->bounds.size() * s).toAlignedRect();
    QImage image(px.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.translate(-px.topLeft());
        p.scale(s, s);
        const QTransform base = p.transform();
        QStyleOptionGraphicsItem opt;
        for (QGraphicsItem* child : box->holder->childItems()) {
            if (!child->isVisible())
                continue;
            opt.state = child->isSelected() ? QStyle::State_Selected : QStyle::State_None;
            opt.exposedRect = child->boundingRect();
            opt.rect = opt.exposedRect.toAlignedRect();
            p.setTransform(child->sceneTransform() * base);
            p.setOpacity(child->opacity());
            child->paint(&p, &opt, nullptr);
        }
    }
    owner->m_rasterBytes += image.sizeInBytes() - box->raster.sizeInBytes();
    box->raster = std::move(image);
    box->rasterRect = QRectF(QPointF(px.topLeft()) / s, QSizeF(px.size()) / s);
}

void FarPainter::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    if (!owner || owner->m_awake > 0)
        return;
    const auto level = owner->m_levels.find(m_z);
    if (level == owner->m_levels.end())
        return;
    const QRectF exposed = option ? option->exposedRect : bounds;
    const double s = owner->m_itemScale;
    const quint64 serial = ++owner->m_paintSerial;
    for (CellBox* box : std::as_const(level->second.cells)) {
        if (!box->far || !box->isVisible() || !box->bounds.intersects(exposed))
            continue;
        if (box->raster.isNull()) {
            const qsizetype wanted = qsizetype(std::ceil(box->bounds.width() * s + 1) *
                                               std::ceil(box->bounds.height() * s + 1) * 4);
            if (owner->m_rasterBytes + wanted > kRasterBudget) {
                // Those not painted in this pass go first.
                for (const auto& [z, other] : owner->m_levels)
                    for (CellBox* b : other.cells)
                        if (b->paintedAt != serial && !b->raster.isNull()) {
                            owner->m_rasterBytes -= b->raster.sizeInBytes();
                            b->raster = QImage();
                        }
            }
            makeRaster(box, s);
        }
        box->paintedAt = serial;
        painter->drawImage(box->rasterRect, box->raster);
    }
}

} // namespace cells_detail

using cells_detail::CellBox;
using cells_detail::CellHolder;
using cells_detail::FarPainter;

ShapeCells::ShapeCells(QGraphicsScene* scene) : m_scene(scene) {}

ShapeCells::~ShapeCells() {
    for (auto& [z, level] : m_levels) {
        for (CellBox* box : std::as_const(level.cells))
            box->owner = nullptr;
        if (level.painter)
            level.painter->owner = nullptr;
    }
}

CellBox* ShapeCells::cell_for(double z, const QRectF& r) {
    if (m_side <= 0) {
        const QRectF scene = m_scene->sceneRect();
        m_side = std::max(kMinCellSide, std::max(scene.width(), scene.height()) / kCellsPerSide);
    }
    const QPointF c = r.center();
    const auto gx = static_cast<qint64>(std::floor(c.x() / m_side));
    const auto gy = static_cast<qint64>(std::floor(c.y() / m_side));
    Level& level = m_levels[z];
    CellBox*& box = level.cells[cellKey(gx, gy)];
    if (!box) {
        box = new CellBox(this, z);
        box->key = cellKey(gx, gy);
        m_scene->addItem(box);
    }
    if (!level.painter) {
        level.painter = new FarPainter(this, z);
        m_scene->addItem(level.painter);
    }
    return box;
}

void ShapeCells::add(QGraphicsItem* item) {
    if (!item || (item->scene() && item->scene() != m_scene))
        return;
    const QRectF core = coreRect(item);
    CellBox* box = cell_for(item->zValue(), core);
    if (item->parentItem() == box->holder)
        return;
    box->maxSide = std::max(box->maxSide, std::max(core.width(), core.height()));
    item->setParentItem(box->holder);
    // Only in a scene do shapes know the room their handles take.
    box->grow(item->sceneBoundingRect());
    // A cell filling up with tiny shapes turns far as it goes.
    if (box->far != should_be_far(box))
        set_far(box, !box->far);
}

bool ShapeCells::in_cell(const QGraphicsItem* item) {
    const QGraphicsItem* parent = item ? item->parentItem() : nullptr;
    return parent && parent->type() == kHolderType;
}

void ShapeCells::changed(QGraphicsItem* item) {
    if (!in_cell(item))
        return;
    CellBox* box = static_cast<CellHolder*>(item->parentItem())->box;
    ShapeCells* self = box->owner;
    if (!self)
        return;
    box->grow(item->sceneBoundingRect());
    box->maxSide = std::max(box->maxSide, coreSide(item));
    self->box_changed(box);
    if (box->far && !self->should_be_far(box))
        self->set_far(box, false);
}

void ShapeCells::look_changed(QGraphicsItem* item) {
    if (!in_cell(item))
        return;
    CellBox* box = static_cast<CellHolder*>(item->parentItem())->box;
    if (box->owner)
        box->owner->box_changed(box);
}

QList<QGraphicsItem*> ShapeCells::shapes() const {
    QList<QGraphicsItem*> all;
    for (const auto& [z, level] : m_levels)
        for (const CellBox* box : level.cells)
            all += box->holder->childItems();
    return all;
}

void ShapeCells::box_changed(CellBox* box) {
    if (!box->far)
        return;
    if (!box->raster.isNull()) {
        m_rasterBytes -= box->raster.sizeInBytes();
        box->raster = QImage();
    }
    Level& level = m_levels[box->zValue()];
    if (level.painter) {
        level.painter->grow(box->bounds);
        level.painter->update(box->bounds);
    }
}

void ShapeCells::sync() {
    for (auto& [z, level] : m_levels) {
        for (CellBox* box : std::as_const(level.cells)) {
            const QRectF r = box->holder->childrenBoundingRect();
            if (r == box->seen)
                continue;
            box->seen = r;
            box->grow(r);
            box_changed(box);
        }
    }
}

bool ShapeCells::should_be_far(const CellBox* box) const {
    const double s = m_itemScale;
    return box->count >= kFarMinShapes && box->maxSide * m_viewScale < kFarMaxSide &&
           box->bounds.width() * s * box->bounds.height() * s <= kMaxRasterPixels;
}

void ShapeCells::set_far(CellBox* box, bool far, bool repaint) {
    if (box->far == far)
        return;
    box->far = far;
    if (m_awake == 0)
        box->holder->setFlag(QGraphicsItem::ItemIgnoresParentOpacity, !far);
    if (!box->raster.isNull()) {
        m_rasterBytes -= box->raster.sizeInBytes();
        box->raster = QImage();
    }
    Level& level = m_levels[box->zValue()];
    if (far && level.painter)
        level.painter->grow(box->bounds);
    if (repaint)
        m_scene->update(box->bounds);
}

void ShapeCells::update_far_bounds(Level& level) {
    if (!level.painter)
        return;
    QRectF all;
    for (CellBox* box : std::as_const(level.cells))
        if (box->far)
            all |= box->bounds;
    // Empty bounds at the origin would still meet searches there.
    level.painter->setBounds(all.isNull() ? nowhere() : all);
}

void ShapeCells::drop_rasters() {
    for (auto& [z, level] : m_levels)
        for (CellBox* box : std::as_const(level.cells))
            box->raster = QImage();
    m_rasterBytes = 0;
}

void ShapeCells::follow_scale(double viewScale, double itemScale) {
    if (!(viewScale > 0) || !std::isfinite(viewScale))
        return;
    m_viewScale = viewScale;
    if (itemScale != m_itemScale) {
        // Shapes size their margins by the item scale: their bounds changed
        // without a word. Made anew, which also lets grown bounds shrink.
        m_itemScale = itemScale;
        drop_rasters();
        for (auto& [z, level] : m_levels) {
            for (CellBox* box : std::as_const(level.cells)) {
                QRectF all;
                double side = 0;
                for (QGraphicsItem* child : box->holder->childItems()) {
                    all |= child->sceneBoundingRect();
                    side = std::max(side, coreSide(child));
                }
                box->setBounds(all);
                box->maxSide = side;
                box->seen = QRectF();
            }
        }
    }
    bool turned = false;
    for (auto& [z, level] : m_levels) {
        for (CellBox* box : std::as_const(level.cells)) {
            const bool far = should_be_far(box);
            turned |= far != box->far;
            set_far(box, far, false);
        }
        update_far_bounds(level);
    }
    if (turned)
        m_scene->update();
}

int ShapeCells::far_count() const {
    int n = 0;
    for (const auto& [z, level] : m_levels)
        for (const CellBox* box : level.cells)
            n += box->far;
    return n;
}

int ShapeCells::raster_count() const {
    int n = 0;
    for (const auto& [z, level] : m_levels)
        for (const CellBox* box : level.cells)
            n += !box->raster.isNull();
    return n;
}

void ShapeCells::forget(CellBox* box) {
    auto level = m_levels.find(box->zValue());
    if (level == m_levels.end())
        return;
    m_rasterBytes -= box->raster.sizeInBytes();
    if (level->second.cells.value(box->key) == box)
        level->second.cells.remove(box->key);
    // A cleared scene may next hold a layer of another size.
    if (std::all_of(m_levels.begin(), m_levels.end(),
                    [](const auto& l) { return l.second.cells.isEmpty(); }))
        m_side = 0;
}

void ShapeCells::forget(FarPainter* painter) {
    for (auto& [z, level] : m_levels)
        if (level.painter == painter)
            level.painter = nullptr;
}

ShapeCells::Awake::Awake(ShapeCells* cells) : m_cells(cells) {
    if (!m_cells || m_cells->m_awake++ > 0)
        return;
    for (auto& [z, level] : m_cells->m_levels)
        for (CellBox* box : std::as_const(level.cells))
            if (box->far)
                box->holder->setFlag(QGraphicsItem::ItemIgnoresParentOpacity, true);
}

ShapeCells::Awake::~Awake() {
    if (!m_cells || --m_cells->m_awake > 0)
        return;
    for (auto& [z, level] : m_cells->m_levels)
        for (CellBox* box : std::as_const(level.cells))
            if (box->far)
                box->holder->setFlag(QGraphicsItem::ItemIgnoresParentOpacity, false);
}
