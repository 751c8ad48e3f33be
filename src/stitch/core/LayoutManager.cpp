/*
 * Places the visible tiles of a stitch model and decides which overlap strips each one carries.
 * The layout mode picks a rule: a running offset along one line, or a raster that wraps after a
 * set number of columns. Both rules work on pointers to the visible tiles in model order, so
 * hidden tiles leave no gap. The grid size and the default strip rectangles are computed
 * separately, without touching a model.
 */
#include "stitch/core/LayoutManager.h"

#include <algorithm>
#include <atomic>

namespace plyscope::stitch {

ImageSource ImageSource::make(const cv::Mat& image, const QString& name) {
    // Atomic, so images made on several threads at once still get different numbers; the first is
    // 1.
    static std::atomic<quint64> serial{0};
    return {image, name, image.cols, image.rows, ++serial};
}

namespace {

void resetHandPlacement(ImageMeta& m) {
    m.manual_first = false;
    m.manual_pos = QPointF(0, 0);
    m.manual_rotation = 0.0;
    m.manual_scale = 1.0;
}

// Visible tiles in model order; a layout change puts them back to the
// layout positions, unscaled and unturned.
std::vector<ImageMeta*> visibleTiles(StitchModel& model) {
    // These pointers lead into `model.images`, so that container must not grow or shrink while
    // they are in use.
    std::vector<ImageMeta*> out;
    for (ImageMeta& m : model.images)
        if (m.visable)
            out.push_back(&m);
    // The flag is only read here, not cleared: while it stays set, each further layout discards
    // the hand placements again.
    if (model.changlayout)
        for (ImageMeta* m : out)
            resetHandPlacement(*m);
    return out;
}

void lineRule(const std::vector<ImageMeta*>& tiles, bool horizontal) {
    const int n = static_cast<int>(tiles.size());
    // Kinds facing the previous and the next tile.
    const int before = horizontal ? STRIP_LEFT : STRIP_TOP;
    const int after = horizontal ? STRIP_RIGHT : STRIP_BOTTOM;
    // Widths of 100 and 200 put the first three tiles of a row at 0, 140 and 380.
    double along = 0;
    for (int k = 0; k < n; ++k) {
        ImageMeta& m = *tiles[k];
        m.pos = horizontal ? QPointF(along, 0) : QPointF(0, along);
        along += (horizontal ? m.size.width() : m.size.height()) + LayoutManager::SPACING;
        if (k == 0)
            m.rect_handles = {after};
        else if (k == n - 1)
            m.rect_handles = {before};
        else
            m.rect_handles = {before, after};
    }
}

void rasterRule(const std::vector<ImageMeta*>& tiles, int cols) {
    const int n = static_cast<int>(tiles.size());
    const int m = (n + cols - 1) / cols - 1; // last row index
    double x = 0, y = 0, rowHeight = 0;
    for (int k = 0; k < n; ++k) {
        ImageMeta& t = *tiles[k];
        t.pos = QPointF(x, y);
        // The tallest tile of a row sets where the next row starts, so tiles of unequal height do
        // not overlap.
        rowHeight = std::max<double>(rowHeight, t.size.height());
        x += t.size.width() + LayoutManager::SPACING;
        if ((k + 1) % cols == 0) {
            x = 0;
            y += rowHeight + LayoutManager::SPACING;
            rowHeight = 0;
        }
        std::vector<int> kinds;
        if (cols > 1) {
            if (k % cols == 0)
                kinds = {STRIP_RIGHT};
            else if ((k + 1) % cols == 0)
                kinds = {STRIP_LEFT};
            else
                kinds = {STRIP_LEFT, STRIP_RIGHT};
        }
        if (m > 0) {
            const int r = k / cols;
            if (r == 0) {
                // With two rows only the tiles that have one below them.
                if (m > 1 || (n - 1) % cols >= k % cols)
                    kinds.push_back(STRIP_BOTTOM);
            } else if (r == m) {
                // Every row before the last is full, so each tile here has one above it.
                kinds.push_back(STRIP_TOP);
            } else {
                kinds.push_back(STRIP_TOP);
                kinds.push_back(STRIP_BOTTOM);
            }
        }
        t.rect_handles = kinds;
    }
}

} // namespace

// Tiles are collected only inside a matching branch, so an unknown mode leaves hand placements
// alone too.
void LayoutManager::apply(StitchModel& model, int cols) {
    const QString& mode = model.layout_mode;
    if (mode == QLatin1String("LINE"))
        lineRule(visibleTiles(model), true);
    else if (mode == QLatin1String("I"))
        lineRule(visibleTiles(model), false);
    else if (mode == QLatin1String("Z"))
        rasterRule(visibleTiles(model), std::max(1, cols));
}

std::pair<int, int> stitch_grid(const QString& layout_mode, int n, int cols) {
    if (layout_mode == QLatin1String("I"))
        return {n, 1};
    if (layout_mode == QLatin1String("Z")) {
        cols = std::max(1, cols);
        // Rounds up: 7 tiles in 3 columns give 3 rows, hence 9 cells for 7 tiles.
        return {(n + cols - 1) / cols, cols};
    }
    return {1, n};
}

QRectF default_strip_rect(int kind, QPointF pos, QSize size, double rate) {
    const double x = pos.x(), y = pos.y(), w = size.width(), h = size.height();
    switch (kind) {
    case STRIP_LEFT:
        return {x, y, w * rate, h};
    case STRIP_RIGHT:
        return {x + w * (1 - rate), y, w * rate, h};
    case STRIP_TOP:
        return {x, y, w, h * rate};
    case STRIP_BOTTOM:
        return {x, y + h * (1 - rate), w, h * rate};
    default:
        return {};
    }
}

} // namespace plyscope::stitch
