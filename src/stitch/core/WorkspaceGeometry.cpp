/*
 * Keeps dragged strips inside their tile, turns mouse positions into a tile's angle and scale, and
 * picks the rectangle shown for a focused tile. The functions share no state and need no order of
 * calls. A strip's place is the sum of its rectangle and its item position, so the limits are
 * worked out as offsets of that position. Resizing starts from the geometry at the beginning of
 * the drag, so its deltas must be totals, not steps.
 */
#include "stitch/core/WorkspaceGeometry.h"

#include "stitch/core/StitchModel.h"

#include <QtGlobal>
#include <cmath>

namespace plyscope::stitch {

QPointF clamp_strip_position(QPointF proposed, int orientation, QRectF rect, QPointF tile_pos,
                             QSize tile_size) {
    // The rectangle's own edge stays where the rebuild put it; the position
    // may only shift it within the tile's extent along the strip's axis.
    if (orientation == VERTICAL) {
        // With a tile at 100 of width 400 and a rectangle from 150 to 170, lo is -50 and hi is
        // 330, which puts the strip's outer edges at 100 and 500. A strip that starts inside its
        // tile and is no wider keeps lo <= hi, as qBound requires.
        const double lo = tile_pos.x() - rect.left();
        const double hi = tile_size.width() - rect.width() - std::abs(tile_pos.x() - rect.left());
        return {qBound(lo, proposed.x(), hi), proposed.y()};
    }
    const double lo = tile_pos.y() - rect.top();
    const double hi = tile_size.height() - rect.height() - std::abs(tile_pos.y() - rect.top());
    return {proposed.x(), qBound(lo, proposed.y(), hi)};
}

StripGeometry resize_strip(int handle, QPointF delta, QRectF rect, QPointF pos, QPointF current_pos,
                           QPointF tile_pos, QSize tile_size) {
    StripGeometry g{rect, pos};
    switch (handle) {
    case HANDLE_LEFT: {
        // The right edge must stand still, so the width loses what the position gains: d = 10
        // turns a width of 50 into 40 and moves the item by 10.
        const double d = qBound(tile_pos.x() - rect.left() - pos.x(), delta.x(),
                                rect.right() - rect.left() - MIN_STRIP_WIDTH);
        g.rect.setRight(rect.right() - d);
        g.pos.rx() += d;
        break;
    }
    case HANDLE_RIGHT: {
        const double d =
            qBound(rect.left() - rect.right() + MIN_STRIP_WIDTH, delta.x(),
                   tile_size.width() - (rect.right() - tile_pos.x()) - current_pos.x());
        g.rect.setRight(rect.right() + d);
        break;
    }
    case HANDLE_TOP: {
        const double d = qBound(tile_pos.y() - rect.top() - pos.y(), delta.y(),
                                rect.bottom() - rect.top() - MIN_STRIP_WIDTH);
        g.rect.setBottom(rect.bottom() - d);
        g.pos.ry() += d;
        break;
    }
    case HANDLE_BOTTOM: {
        const double d =
            qBound(rect.top() - rect.bottom() + MIN_STRIP_WIDTH, delta.y(),
                   tile_size.height() - (rect.bottom() - tile_pos.y()) - current_pos.y());
        g.rect.setBottom(rect.bottom() + d);
        break;
    }
    default:
        break;
    }
    return g;
}

double handle_rotation(double start_rotation, QPointF centre, QPointF press, QPointF now,
                       bool snap) {
    const QPointF a = press - centre, b = now - centre;
    // The difference is not wrapped at 180 degrees: going from 170 to -170 gives -340 instead of
    // 20, which is the same orientation and snaps alike, as 360 is a multiple of 15.
    const double turned = (std::atan2(b.y(), b.x()) - std::atan2(a.y(), a.x())) * 180.0 / M_PI;
    const double rotation = start_rotation + turned;
    return snap ? std::floor(rotation / 15.0) * 15.0 : rotation;
}

double handle_scale(double start_scale, double start_distance, double distance) {
    // Written as a negation so that NaN is caught along with zero, before the division below.
    if (!(start_distance > 0))
        return std::max(start_scale, MIN_MANUAL_SCALE);
    return std::max(MIN_MANUAL_SCALE, start_scale * distance / start_distance);
}

QRectF focus_rect(const QString& layout_mode, QRectF tile, double rect_rate, QRectF items) {
    const double margin =
        static_cast<int>(std::max(tile.width(), tile.height()) * (rect_rate + 0.05));
    if (layout_mode == QLatin1String("LINE"))
        return tile.adjusted(-margin, 0, margin, 0);
    if (layout_mode == QLatin1String("I"))
        return tile.adjusted(0, -margin, 0, margin);
    if (layout_mode != QLatin1String("Z"))
        return tile;
    // Grown on all sides, but not past the items' extent.
    QRectF r = tile.adjusted(-margin, -margin, margin, margin);
    // A side that overshoots goes back to the tile's own edge, not to the limit: left 100 with
    // margin 150 becomes -50, then 100 again.
    if (r.left() < 0)
        r.setLeft(r.left() + margin);
    if (r.right() > items.width())
        r.setRight(r.right() - margin);
    if (r.top() < 0)
        r.setTop(r.top() + margin);
    if (r.bottom() > items.height())
        r.setBottom(r.bottom() - margin);
    return r;
}

} // namespace plyscope::stitch
