/*
 * Draws the image tiles of the stitching scene and lets the user move, turn and scale them, or
 * move and resize overlap strips. Handles are child items: on press they store the parent's state,
 * and on each move they pass values worked out from that state to the parent. Tiles write the
 * outcome into their ImageMeta, which therefore must outlive them; strips only read theirs, for
 * the limits they are kept within. Tile pixels come from the TileManager piece by piece while
 * painting.
 */
#include "stitch/StitchItems.h"

#include "stitch/TileManager.h"
#include "stitch/core/WorkspaceGeometry.h"

#include <QBrush>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>
#include <cmath>

namespace st = plyscope::stitch;

namespace {

// The look shared by both kinds of handle: 8 x 8, constant size on screen.
void styleHandle(QGraphicsRectItem* h) {
    // Centred on the origin, so setPos() puts the middle of the handle on the wanted point.
    h->setRect(-4, -4, 8, 8);
    h->setBrush(Qt::white);
    h->setPen(QPen(Qt::black, 2));
    h->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    h->setAcceptedMouseButtons(Qt::LeftButton);
    h->setZValue(1000);
    // Hidden until the parent is selected; the parents' itemChange() switches it.
    h->setVisible(false);
}

} // namespace

// ---- ImageTileItem ----

ImageTileItem::ImageTileItem(st::ImageMeta* meta, TileManager* tiles, bool manual)
    : m_meta(meta), m_source(meta->source), m_tiles(tiles), m_manual(manual) {
    // Outside manual mode a tile is only a picture: it cannot be moved or selected and has no
    // handles, which is why itemChange() tests m_manual before it touches them.
    if (!manual)
        return;
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    // Rotation and scale act about the centre. Scaling thus moves all four corners, which
    // resize_from_handle() has to make up for.
    setTransformOriginPoint(boundingRect().center());
    setOpacity(0.5);
    for (int k = 0; k < 5; ++k)
        m_handles[static_cast<size_t>(k)] = new TransformHandleItem(k, this);
}

// In source pixels, without the manual scale or rotation, which Qt applies on top.
QRectF ImageTileItem::boundingRect() const {
    return QRectF(0, 0, m_source.width, m_source.height);
}

void ImageTileItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    const QRectF exposed = option->exposedRect.isEmpty() ? boundingRect() : option->exposedRect;
    // Far zoomed out, the eighth-size copy draws the whole image.
    const QTransform& t = painter->worldTransform();
    // The length of the transformed x axis is the zoom whatever the rotation: at zoom 0.1 and 45
    // degrees both terms are 0.0707 and the result is 0.1, which is below an eighth.
    if (std::hypot(t.m11(), t.m12()) <= 1.0 / TileManager::REDUCTION) {
        const QImage reduced = m_tiles->get_reduced(m_source);
        if (!reduced.isNull())
            painter->drawImage(QRectF(0, 0, reduced.width() * TileManager::REDUCTION,
                                      reduced.height() * TileManager::REDUCTION),
                               reduced);
        return;
    }
    const int T = TileManager::TILE_SIZE;
    // Only the pieces touching the exposed area are fetched. The right and bottom ends are
    // exclusive: an area from 1.5 T to 2 T gives columns 1 to 1, as ceil(2) - 1 is 1.
    const int c0 = static_cast<int>(std::floor(exposed.left() / T));
    const int c1 = static_cast<int>(std::ceil(exposed.right() / T)) - 1;
    const int r0 = static_cast<int>(std::floor(exposed.top() / T));
    const int r1 = static_cast<int>(std::ceil(exposed.bottom() / T)) - 1;
    for (int r = std::max(0, r0); r <= r1; ++r)
        for (int c = std::max(0, c0); c <= c1; ++c) {
            const QImage piece = m_tiles->get_tile(m_source, c, r);
            // The ranges are not limited to the image on the right and below, so a null piece is
            // simply skipped.
            if (!piece.isNull())
                painter->drawImage(QPointF(c * T, r * T), piece);
        }
}

QVariant ImageTileItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Reported after the move, and only because ItemSendsGeometryChanges is set. Dragging and
    // setPos() both come through here, so the stored position follows either.
    if (m_manual && change == ItemPositionHasChanged) {
        m_meta->manual_pos = pos();
        m_meta->manual_first = true;
    } else if (m_manual && change == ItemSelectedHasChanged) {
        for (TransformHandleItem* h : m_handles)
            h->setVisible(value.toBool());
    }
    return QGraphicsItem::itemChange(change, value);
}

void ImageTileItem::rotation_from_handle(double angle) {
    setRotation(angle);
    m_meta->manual_rotation = angle;
    m_meta->manual_first = true;
}

// The fixed point is the scene position of the opposite corner at the time of the press, not its
// current one, so small errors do not add up during a drag.
void ImageTileItem::resize_from_handle(double scale, QPointF fixed_point, int opposite_corner) {
    setScale(scale);
    m_meta->manual_scale = scale;
    // Keep the opposite corner where it was.
    const QPointF moved =
        mapToScene(TransformHandleItem::corner_point(boundingRect(), opposite_corner));
    // Example: a 100 x 100 tile at (0, 0) scaled from 1 to 2 has its top left corner pushed to
    // (-50, -50), and moving it by (50, 50) brings the corner back. setPos() also stores the new
    // position through itemChange().
    setPos(pos() + (fixed_point - moved));
}

// ---- TransformHandleItem ----

TransformHandleItem::TransformHandleItem(int kind, ImageTileItem* tile)
    : QGraphicsRectItem(tile), m_kind(kind), m_tile(tile) {
    styleHandle(this);
    const QRectF r = tile->boundingRect();
    // The rotation handle sits 40 item units above the middle of the top edge, the others on their
    // corners. As children they follow the tile when it turns or scales.
    setPos(kind == ROTATE ? QPointF(r.center().x(), r.top() - 40) : corner_point(r, kind));
    setCursor(kind == ROTATE                               ? Qt::ClosedHandCursor
              : (kind == TOP_LEFT || kind == BOTTOM_RIGHT) ? Qt::SizeFDiagCursor
                                                           : Qt::SizeBDiagCursor);
}

QPointF TransformHandleItem::corner_point(const QRectF& r, int corner) {
    switch (corner) {
    case TOP_LEFT:
        return r.topLeft();
    case TOP_RIGHT:
        return r.topRight();
    case BOTTOM_LEFT:
        return r.bottomLeft();
    default:
        return r.bottomRight();
    }
}

void TransformHandleItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // The whole starting state is kept, since each move is computed from the press and not from
    // the previous move.
    m_dragging = true;
    m_pressScene = event->scenePos();
    m_startPos = m_tile->pos();
    m_startScale = m_tile->scale();
    m_startRotation = m_tile->rotation();
    m_centre = m_tile->sceneBoundingRect().center();
    if (m_kind != ROTATE) {
        // Taken in scene coordinates, because the tile's own coordinates change their meaning
        // while it is scaled.
        m_fixedPoint = m_tile->mapToScene(corner_point(m_tile->boundingRect(), opposite(m_kind)));
        m_startDistance = QLineF(m_pressScene, m_fixedPoint).length();
    }
    // An accepted press makes this handle the mouse grabber; otherwise the press would pass to the
    // tile below and drag it.
    event->accept();
}

void TransformHandleItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (!m_dragging)
        return;
    if (m_kind == ROTATE) {
        // Shift is read on every move, so it can be pressed or released during the drag.
        m_tile->rotation_from_handle(st::handle_rotation(m_startRotation, m_centre, m_pressScene,
                                                         event->scenePos(),
                                                         event->modifiers() & Qt::ShiftModifier));
    } else {
        const double distance = QLineF(event->scenePos(), m_fixedPoint).length();
        m_tile->resize_from_handle(st::handle_scale(m_startScale, m_startDistance, distance),
                                   m_fixedPoint, opposite(m_kind));
    }
    event->accept();
}

void TransformHandleItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    m_dragging = false;
    event->accept();
}

// ---- OverlayRectItem ----

OverlayRectItem::OverlayRectItem(const QRectF& rect, st::ImageMeta* meta, int orientation)
    : QGraphicsRectItem(rect), m_meta(meta), m_orientation(orientation) {
    setBrush(QColor(0, 255, 0, 60));
    setPen(QPen(QColor(0, 200, 0), 2));
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    // Each strip can be resized along one axis: a vertical one by its left and right edges, others
    // by top and bottom.
    if (orientation == VERTICAL) {
        m_handles = {new ResizeHandle(ResizeHandle::LEFT, this),
                     new ResizeHandle(ResizeHandle::RIGHT, this)};
    } else {
        m_handles = {new ResizeHandle(ResizeHandle::TOP, this),
                     new ResizeHandle(ResizeHandle::BOTTOM, this)};
    }
    placeHandles();
}

// Works in the strip's own coordinates, so it is needed after a change of the rectangle but not
// after a move.
void OverlayRectItem::placeHandles() {
    const QRectF r = rect();
    for (ResizeHandle* h : m_handles) {
        switch (h->side()) {
        case ResizeHandle::LEFT:
            h->setPos(r.left(), r.center().y());
            break;
        case ResizeHandle::RIGHT:
            h->setPos(r.right(), r.center().y());
            break;
        case ResizeHandle::TOP:
            h->setPos(r.center().x(), r.top());
            break;
        default:
            h->setPos(r.center().x(), r.bottom());
            break;
        }
    }
}

QVariant OverlayRectItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Sent before the move takes place, and the returned value replaces the proposed one. Drags
    // and setPos() calls are therefore both kept within the tile's limits.
    if (change == ItemPositionChange)
        return st::clamp_strip_position(value.toPointF(), m_orientation, rect(), m_meta->pos,
                                        m_meta->size);
    if (change == ItemSelectedHasChanged)
        for (ResizeHandle* h : m_handles)
            h->setVisible(value.toBool());
    return QGraphicsRectItem::itemChange(change, value);
}

// rect and pos are the state at the press and delta is the whole way since then; this->pos() is
// where the strip is now.
void OverlayRectItem::resize_from_handle(int handle, QPointF delta, const QRectF& rect,
                                         QPointF pos) {
    const st::StripGeometry g =
        st::resize_strip(handle, delta, rect, pos, this->pos(), m_meta->pos, m_meta->size);
    prepareGeometryChange();
    // The rectangle goes first: setPos() runs through itemChange(), which limits the position by
    // the current rect() and would otherwise use the old size.
    setRect(g.rect);
    setPos(g.pos);
    placeHandles();
}

// ---- ResizeHandle ----

ResizeHandle::ResizeHandle(int side, OverlayRectItem* strip)
    : QGraphicsRectItem(strip), m_side(side), m_strip(strip) {
    styleHandle(this);
    setCursor(side == LEFT || side == RIGHT ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void ResizeHandle::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    m_dragging = true;
    m_pressScene = event->scenePos();
    // Kept unchanged for the whole drag as the base for each resize.
    m_startRect = m_strip->rect();
    m_startPos = m_strip->pos();
    event->accept();
}

void ResizeHandle::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    // The distance is measured from the press: moving from x = 100 to 103 and then to 110 passes 3
    // and then 10, each applied to the starting rectangle.
    if (m_dragging)
        m_strip->resize_from_handle(m_side, event->scenePos() - m_pressScene, m_startRect,
                                    m_startPos);
    event->accept();
}

void ResizeHandle::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    m_dragging = false;
    event->accept();
}
