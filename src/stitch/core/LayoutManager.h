#pragma once
// The layout rules: where each visible tile stands in the workspace and which
// overlap strips it carries. The arrangement is the one stitching assumes:
// a row ("LINE"), a column ("I") or rows of `cols` tiles ("Z").
#include "stitch/core/StitchModel.h"

#include <QRectF>

namespace plyscope::stitch {

class LayoutManager {
public:
    static constexpr int SPACING = 40; // gap between neighbouring tiles and rows

    // Sets `pos` and `rect_handles` of every visible tile by the model's
    // layout mode (an unknown mode changes nothing). While `changlayout` is
    // set, every visible tile's hand placement is reset as well.
    static void apply(StitchModel& model, int cols = 3);
};

// The tile grid (rows, columns) that stitching assumes for n tiles: a row
// for "LINE", a column for "I", rows of `cols` tiles for "Z".
std::pair<int, int> stitch_grid(const QString& layout_mode, int n, int cols);

// The default rectangle of a strip of `kind` on a tile of `size` at `pos`,
// `rate` being the overlap ratio.
QRectF default_strip_rect(int kind, QPointF pos, QSize size, double rate);

} // namespace plyscope::stitch
