#pragma once
// The geometry behind the workspace's handles and view: strip dragging and
// resizing within their tile, hand rotation and scale of a tile, and the
// rectangle that focusing on a tile shows. Pure functions, so the rules
// hold (and are tested) apart from the mouse.
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

namespace plyscope::stitch {

// Strip orientations and handle sides.
enum StripOrientation { VERTICAL = 0, HORIZONTAL = 1 };
enum StripHandle { HANDLE_LEFT = 0, HANDLE_RIGHT = 1, HANDLE_TOP = 2, HANDLE_BOTTOM = 3 };

constexpr double MIN_STRIP_WIDTH = 10;

// A proposed position of a strip item corrected so the strip stays inside
// its tile (at `tile_pos`, of `tile_size`); `rect` is the strip's rectangle.
QPointF clamp_strip_position(QPointF proposed, int orientation, QRectF rect, QPointF tile_pos,
                             QSize tile_size);

struct StripGeometry {
    QRectF rect;
    QPointF pos;
};

// A strip resized by dragging `handle` by `delta` from where the drag began
// (`rect`, `pos`); `current_pos` is the strip's position now. The strip keeps
// at least MIN_STRIP_WIDTH and never leaves its tile.
StripGeometry resize_strip(int handle, QPointF delta, QRectF rect, QPointF pos, QPointF current_pos,
                           QPointF tile_pos, QSize tile_size);

// The rotation (degrees) after dragging the rotate handle from `press` to
// `now` about `centre`; with `snap`, rounded down to a multiple of 15.
double handle_rotation(double start_rotation, QPointF centre, QPointF press, QPointF now,
                       bool snap);

// The scale after dragging a corner: the distance to the fixed opposite
// corner grows or shrinks the start scale, never below MIN_MANUAL_SCALE.
double handle_scale(double start_scale, double start_distance, double distance);

// The scene rectangle that focusing on a tile shows, by layout mode:
// `tile` is the tile's scene rectangle, `items` the bounds of all items.
QRectF focus_rect(const QString& layout_mode, QRectF tile, double rect_rate, QRectF items);

} // namespace plyscope::stitch
