#include "Tiling.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace plyscope::ai {

std::vector<int> tile_origins(int length, int tile) {
    if (length <= tile || tile <= 0)
        return {0};
    std::vector<int> origins;
    for (int p = 0; p < length; p += tile)
        origins.push_back(p);
    if (origins.back() + tile > length) {
        const int last = length - tile;
        origins.pop_back();
        // Guard: never emit an origin that does not move forward.
        if (origins.empty() || last > origins.back())
            origins.push_back(last);
    }
    return origins;
}

TilePlan tile_plan(int width, int height) {
    TilePlan plan;
    plan.tw = width > TILE_SIZE ? TILE_SIZE : width;
    plan.th = height > TILE_SIZE ? TILE_SIZE : height;
    const std::vector<int> xs = tile_origins(width);
    const std::vector<int> ys = tile_origins(height);
    plan.origins.reserve(xs.size() * ys.size());
    for (int y : ys)
        for (int x : xs)
            plan.origins.push_back({x, y});
    return plan;
}

ClipFlags clip_flags(const BoxRect& local, const TileRect& tile, int img_w, int img_h, double eps) {
    ClipFlags f;
    f.left = local.x1 <= eps && tile.x > 0;
    f.right = local.x2 >= tile.w - eps && tile.x + tile.w < img_w;
    f.top = local.y1 <= eps && tile.y > 0;
    f.bottom = local.y2 >= tile.h - eps && tile.y + tile.h < img_h;
    return f;
}

namespace {

double area(const BoxRect& r) {
    return (r.x2 - r.x1) * (r.y2 - r.y1);
}

// Area of the intersection, 0 when the boxes do not overlap.
double intersection(const BoxRect& a, const BoxRect& b) {
    const double w = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
    const double h = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
    return w <= 0 || h <= 0 ? 0.0 : w * h;
}

} // namespace

double box_iou(const BoxRect& a, const BoxRect& b) {
    const double inter = intersection(a, b);
    if (inter <= 0)
        return 0.0;
    const double uni = area(a) + area(b) - inter;
    return uni <= 0 ? 0.0 : inter / uni;
}

double box_iom(const BoxRect& a, const BoxRect& b) {
    const double inter = intersection(a, b);
    const double smaller = std::min(area(a), area(b));
    if (inter <= 0 || smaller <= 0)
        return 0.0;
    return inter / smaller;
}

double span_ratio(double a1, double a2, double b1, double b2) {
    const double overlap = std::min(a2, b2) - std::max(a1, b1);
    if (overlap <= 0)
        return 0.0;
    return overlap / std::min(a2 - a1, b2 - b1);
}

bool can_merge(const DetectionBox& a, const DetectionBox& b, double eps, double ratio) {
    auto joins = [&](const DetectionBox& p, const DetectionBox& q) {
        const BoxRect& pr = p.rect;
        const BoxRect& qr = q.rect;
        if (p.clipped.right && q.clipped.left && std::abs(pr.x2 - qr.x1) <= eps &&
            span_ratio(pr.y1, pr.y2, qr.y1, qr.y2) >= ratio)
            return true;
        return p.clipped.bottom && q.clipped.top && std::abs(pr.y2 - qr.y1) <= eps &&
               span_ratio(pr.x1, pr.x2, qr.x1, qr.x2) >= ratio;
    };
    return joins(a, b) || joins(b, a);
}

namespace {

// Union-find whose root is always the smallest index of its group.
class Groups {
public:
    explicit Groups(size_t n) : m_parent(n) { std::iota(m_parent.begin(), m_parent.end(), 0); }

    size_t find(size_t i) {
        while (m_parent[i] != i) {
            m_parent[i] = m_parent[m_parent[i]]; // path halving
            i = m_parent[i];
        }
        return i;
    }

    void unite(size_t a, size_t b) {
        const size_t ra = find(a);
        const size_t rb = find(b);
        if (ra != rb)
            m_parent[std::max(ra, rb)] = std::min(ra, rb);
    }

private:
    std::vector<size_t> m_parent;
};

// First member (in index order) that is strictly better than all before it.
template <class Better>
size_t pick(const std::vector<DetectionBox>& boxes, const std::vector<size_t>& members,
            Better better) {
    size_t best = members.front();
    for (size_t m : members)
        if (better(boxes[m], boxes[best]))
            best = m;
    return best;
}

DetectionBox joined(const std::vector<DetectionBox>& boxes, const std::vector<size_t>& members) {
    DetectionBox out = boxes[pick(boxes, members, [](const DetectionBox& a, const DetectionBox& b) {
        return a.score > b.score;
    })];
    const DetectionBox& left = boxes[pick(
        boxes, members, [](const auto& a, const auto& b) { return a.rect.x1 < b.rect.x1; })];
    const DetectionBox& right = boxes[pick(
        boxes, members, [](const auto& a, const auto& b) { return a.rect.x2 > b.rect.x2; })];
    const DetectionBox& top = boxes[pick(
        boxes, members, [](const auto& a, const auto& b) { return a.rect.y1 < b.rect.y1; })];
    const DetectionBox& bottom = boxes[pick(
        boxes, members, [](const auto& a, const auto& b) { return a.rect.y2 > b.rect.y2; })];
    out.rect = {left.rect.x1, top.rect.y1, right.rect.x2, bottom.rect.y2};
    out.clipped = {left.clipped.left, right.clipped.right, top.clipped.top, bottom.clipped.bottom};
    return out;
}

} // namespace

namespace {

// A uniform grid over box rectangles, so that only boxes near one another
// are compared: merging and duplicate removal stay near-linear in the number
// of boxes. Boxes are entered by id under every cell their rectangle
// touches; a box that would touch too many cells is kept apart and met by
// every query. Queries may meet an id more than once.
class BoxGrid {
public:
    explicit BoxGrid(double cell) : m_cell(cell) {}

    void insert(size_t id, const BoxRect& r) {
        const std::optional<CellRange> range = cellsOf(r);
        if (!range) {
            m_apart.push_back(id);
            return;
        }
        for (qint64 cy = range->y0; cy <= range->y1; ++cy)
            for (qint64 cx = range->x0; cx <= range->x1; ++cx)
                m_cells[key(cx, cy)].push_back(id);
    }

    template <class Visit> void query(const BoxRect& r, Visit visit) const {
        for (size_t id : m_apart)
            visit(id);
        const std::optional<CellRange> range = cellsOf(r);
        if (!range) { // a huge query meets every box
            for (const auto& [k, ids] : m_cells)
                for (size_t id : ids)
                    visit(id);
            return;
        }
        for (qint64 cy = range->y0; cy <= range->y1; ++cy)
            for (qint64 cx = range->x0; cx <= range->x1; ++cx)
                if (const auto found = m_cells.find(key(cx, cy)); found != m_cells.end())
                    for (size_t id : found->second)
                        visit(id);
    }

    // A cell about the size of an average box.
    static double cellFor(const std::vector<DetectionBox>& boxes) {
        double sum = 0;
        for (const DetectionBox& b : boxes)
            sum += (b.rect.x2 - b.rect.x1) + (b.rect.y2 - b.rect.y1);
        return std::clamp(sum / (2.0 * std::max<size_t>(boxes.size(), 1)), 8.0, 4096.0);
    }

private:
    struct CellRange {
        qint64 x0, y0, x1, y1;
    };
    static constexpr qint64 kMaxCells = 64;
    static constexpr double kFar = 1e15; // beyond any image; cells stay within 64 bits

    std::optional<CellRange> cellsOf(const BoxRect& r) const {
        const auto cell = [&](double v) {
            return static_cast<qint64>(std::floor(std::clamp(v, -kFar, kFar) / m_cell));
        };
        const CellRange c{cell(r.x1), cell(r.y1), cell(r.x2), cell(r.y2)};
        if (double(c.x1 - c.x0 + 1) * double(c.y1 - c.y0 + 1) > kMaxCells)
            return std::nullopt;
        return c;
    }
    static quint64 key(qint64 cx, qint64 cy) {
        return (static_cast<quint64>(cx) * 0x9E3779B97F4A7C15ull) ^ static_cast<quint64>(cy);
    }

    double m_cell;
    std::unordered_map<quint64, std::vector<size_t>> m_cells;
    std::vector<size_t> m_apart;
};

// Whether the grid can stand in for comparing all pairs: every rectangle is
// finite and in order, and two boxes can only be related when their
// rectangles (grown by `grow`) meet.
bool gridApplies(const std::vector<DetectionBox>& boxes, double grow) {
    if (!std::isfinite(grow) || grow < 0)
        return false;
    return std::all_of(boxes.begin(), boxes.end(), [](const DetectionBox& b) {
        const BoxRect& r = b.rect;
        return std::isfinite(r.x1) && std::isfinite(r.y1) && std::isfinite(r.x2) &&
               std::isfinite(r.y2) && r.x1 <= r.x2 && r.y1 <= r.y2;
    });
}

BoxRect grown(const BoxRect& r, double by) {
    return {r.x1 - by, r.y1 - by, r.x2 + by, r.y2 + by};
}

// Every 4096 boxes, a long step asks whether it should stop.
void checkCancel(size_t i, const std::atomic<bool>* cancel) {
    if (cancel && (i & 4095) == 0 && cancel->load())
        throw MergeCancelled{};
}

// Ids met by a query, each once and in ascending order.
class Candidates {
public:
    explicit Candidates(size_t n) : m_stamp(n, 0) {}
    template <class Query> const std::vector<size_t>& collect(Query query) {
        ++m_round;
        m_ids.clear();
        query([&](size_t id) {
            if (m_stamp[id] != m_round) {
                m_stamp[id] = m_round;
                m_ids.push_back(id);
            }
        });
        std::sort(m_ids.begin(), m_ids.end());
        return m_ids;
    }
    void grow(size_t n) { m_stamp.resize(n, 0); }

private:
    std::vector<size_t> m_stamp;
    size_t m_round = 0;
    std::vector<size_t> m_ids;
};

} // namespace

std::vector<DetectionBox> merge_boxes(const std::vector<DetectionBox>& boxes, double eps,
                                      double ratio, const std::atomic<bool>* cancel) {
    const size_t n = boxes.size();
    if (n < 2)
        return boxes;
    Groups groups(n);
    // Two pieces that can merge touch within eps along a cut and overlap
    // along it (a positive ratio), so their rectangles grown by eps meet.
    if (ratio > 0 && gridApplies(boxes, eps)) {
        BoxGrid grid(BoxGrid::cellFor(boxes));
        for (size_t i = 0; i < n; ++i)
            grid.insert(i, grown(boxes[i].rect, eps));
        Candidates near(n);
        for (size_t j = 0; j < n; ++j) {
            checkCancel(j, cancel);
            const auto& ids =
                near.collect([&](auto visit) { grid.query(grown(boxes[j].rect, eps), visit); });
            for (size_t i : ids) {
                if (i >= j)
                    break;
                if (can_merge(boxes[i], boxes[j], eps, ratio))
                    groups.unite(i, j);
            }
        }
    } else {
        for (size_t i = 0; i < n; ++i) {
            checkCancel(i, cancel);
            for (size_t j = i + 1; j < n; ++j)
                if (can_merge(boxes[i], boxes[j], eps, ratio))
                    groups.unite(i, j);
        }
    }

    // Members by root; roots ascend, so groups come out at their first member.
    std::vector<std::vector<size_t>> members(n);
    for (size_t i = 0; i < n; ++i)
        members[groups.find(i)].push_back(i);
    std::vector<DetectionBox> out;
    for (size_t root = 0; root < n; ++root) {
        if (members[root].empty())
            continue;
        out.push_back(members[root].size() == 1 ? boxes[root] : joined(boxes, members[root]));
    }
    return out;
}

std::vector<DetectionBox> dedup_boxes(const std::vector<DetectionBox>& boxes, double iou_threshold,
                                      double iom_threshold, const std::atomic<bool>* cancel) {
    std::vector<DetectionBox> kept;
    // A duplicate shares area with its kept box (positive thresholds), so
    // only kept boxes whose rectangles meet it are compared, in kept order.
    const bool useGrid = iou_threshold > 0 && iom_threshold > 0 && gridApplies(boxes, 0);
    BoxGrid grid(BoxGrid::cellFor(boxes));
    Candidates near(0);
    for (size_t i = 0; i < boxes.size(); ++i) {
        checkCancel(i, cancel);
        const DetectionBox& box = boxes[i];
        const auto isDuplicate = [&](size_t k) {
            return box_iou(box.rect, kept[k].rect) >= iou_threshold ||
                   box_iom(box.rect, kept[k].rect) >= iom_threshold;
        };
        std::optional<size_t> first;
        if (useGrid) {
            for (size_t k : near.collect([&](auto visit) { grid.query(box.rect, visit); }))
                if (isDuplicate(k)) {
                    first = k;
                    break;
                }
        } else {
            for (size_t k = 0; k < kept.size() && !first; ++k)
                if (isDuplicate(k))
                    first = k;
        }
        if (!first) {
            kept.push_back(box);
            first = kept.size() - 1;
            near.grow(kept.size());
        } else if (area(box.rect) > area(kept[*first].rect)) {
            kept[*first] = box;
        } else {
            continue;
        }
        if (useGrid) // a replaced box's old cells keep a stale entry, which only costs a test
            grid.insert(*first, kept[*first].rect);
    }
    return kept;
}

} // namespace plyscope::ai
