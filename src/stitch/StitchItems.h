#pragma once
// The graphics items of the stitch workspace: a tile (drawn from cached
// pieces; in manual mode movable, with four scale handles and a rotate
// handle), and an overlap strip with its two resize handles. Items point
// at the model's records; the scene rebuilds them whenever the model's
// lists change. GUI thread only.
#include "stitch/core/StitchModel.h"

#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <array>

class TileManager;
class TransformHandleItem;
class ResizeHandle;

class ImageTileItem : public QGraphicsItem {
public:
    // `meta` must outlive the item; `manual` makes it movable with handles.
    ImageTileItem(plyscope::stitch::ImageMeta* meta, TileManager* tiles, bool manual);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override;

    plyscope::stitch::ImageMeta* meta() const { return m_meta; }
    TransformHandleItem* handle(int which) const { return m_handles[static_cast<size_t>(which)]; }

    // Hand placement from the handles; stored in the tile's record.
    void rotation_from_handle(double angle);
    void resize_from_handle(double scale, QPointF fixed_point, int opposite_corner);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    plyscope::stitch::ImageMeta* m_meta;
    plyscope::stitch::ImageSource m_source; // what is drawn
    TileManager* m_tiles;
    bool m_manual;
    std::array<TransformHandleItem*, 5> m_handles{};
};

class TransformHandleItem : public QGraphicsRectItem {
public:
    enum { TOP_LEFT = 0, TOP_RIGHT = 1, BOTTOM_LEFT = 2, BOTTOM_RIGHT = 3, ROTATE = 4 };
    TransformHandleItem(int kind, ImageTileItem* tile);

    // The corner across from `corner`.
    static int opposite(int corner) { return 3 - corner; }
    // A corner of the tile's bounding rectangle, in tile coordinates.
    static QPointF corner_point(const QRectF& r, int corner);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    int m_kind;
    ImageTileItem* m_tile;
    bool m_dragging = false;
    QPointF m_pressScene, m_startPos, m_centre, m_fixedPoint;
    double m_startScale = 1, m_startRotation = 0, m_startDistance = 0;
};

class OverlayRectItem : public QGraphicsRectItem {
public:
    enum { VERTICAL = 0, HORIZONTAL = 1 };
    // A strip at `rect` (scene coordinates, item at the origin) on the tile of `meta`.
    OverlayRectItem(const QRectF& rect, plyscope::stitch::ImageMeta* meta, int orientation);

    int orientation() const { return m_orientation; }
    ResizeHandle* handle(int which) const { return m_handles[static_cast<size_t>(which)]; }

    // Applies a drag of `handle` by `delta` from the recorded geometry.
    void resize_from_handle(int handle, QPointF delta, const QRectF& rect, QPointF pos);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void placeHandles();

    plyscope::stitch::ImageMeta* m_meta;
    int m_orientation;
    std::array<ResizeHandle*, 2> m_handles{};
};

class ResizeHandle : public QGraphicsRectItem {
public:
    enum { SIZE = 8, LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3 };
    ResizeHandle(int side, OverlayRectItem* strip);
    int side() const { return m_side; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    int m_side;
    OverlayRectItem* m_strip;
    bool m_dragging = false;
    QPointF m_pressScene, m_startPos;
    QRectF m_startRect;
};
