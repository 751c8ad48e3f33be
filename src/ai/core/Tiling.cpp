#include "Tiling.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>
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

namespace {

// A piece p cut on its right side meets a piece q cut on its left side.
bool joinsAcross(const DetectionBox& p, const DetectionBox& q, double eps, double ratio) {
    return p.clipped.right && q.clipped.left && std::abs(p.rect.x2 - q.rect.x1) <= eps &&
           span_ratio(p.rect.y1, p.rect.y2, q.rect.y1, q.rect.y2) >= ratio;
}

// A piece p cut at its bottom meets a piece q cut at its top.
bool joinsDown(const DetectionBox& p, const DetectionBox& q, double eps, double ratio) {
    return p.clipped.bottom && q.clipped.top && std::abs(p.rect.y2 - q.rect.y1) <= eps &&
           span_ratio(p.rect.x1, p.rect.x2, q.rect.x1, q.rect.x2) >= ratio;
}

} // namespace

bool can_merge(const DetectionBox& a, const DetectionBox& b, double eps, double ratio) {
    return joinsAcross(a, b, eps, ratio) || joinsDown(a, b, eps, ratio) ||
           joinsAcross(b, a, eps, ratio) || joinsDown(b, a, eps, ratio);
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

// The pieces cut on one side of a border, for a sweep along the border: where
// the cut lies (`at`) and the piece's extent along it [lo, hi].
struct Piece {
    double at, lo, hi;
    size_t id;
    auto operator<=>(const Piece&) const = default;
};

// Pieces of one side in classes of equal place and extent: such pieces meet
// the same pieces of the other side, so one of them (the first) stands for
// all, and many boxes on one spot cost no more than one.
class CutSide {
public:
    explicit CutSide(std::vector<Piece> pieces) : m_pieces(std::move(pieces)) {
        std::sort(m_pieces.begin(), m_pieces.end());
        for (size_t i = 0; i < m_pieces.size(); ++i) {
            const Piece& p = m_pieces[i];
            if (i == 0 || p.at != m_pieces[i - 1].at || p.lo != m_pieces[i - 1].lo ||
                p.hi != m_pieces[i - 1].hi)
                m_first.push_back(i);
        }
        m_first.push_back(m_pieces.size());
        m_joined.assign(classes(), false);
    }
    size_t classes() const { return m_first.size() - 1; }
    const Piece& rep(size_t c) const { return m_pieces[m_first[c]]; }
    // Unites every piece of class c with its first, once.
    void join(size_t c, Groups& groups) {
        if (m_joined[c])
            return;
        m_joined[c] = true;
        for (size_t i = m_first[c] + 1; i < m_first[c + 1]; ++i)
            groups.unite(m_pieces[m_first[c]].id, m_pieces[i].id);
    }

private:
    std::vector<Piece> m_pieces;
    std::vector<size_t> m_first; // start of each class in m_pieces, then the end
    std::vector<bool> m_joined;
};

// The window around a cut within which pieces are compared: a little wider
// than eps, so that rounding in the distance test never loses a pair.
double window(double at, double eps) {
    return eps + 1e-9 * (std::abs(at) + eps + 1);
}

// Unites the pieces of `before` (cut at their far side) with those of `after`
// (cut at their near side) that `joins` accepts. Pieces are first split into
// runs of cuts that lie close together; a run with pieces of one side only
// joins nothing. In each other run a sweep along the cut meets only pairs
// whose extents overlap (the ratio is positive, so pieces that do not
// overlap never join) and whose cuts lie within the window: O((n + k) log n)
// for n pieces and k such pairs of classes.
template <class Joins>
void joinAcrossCuts(CutSide before, CutSide after, double eps, Joins joins, Groups& groups,
                    const std::atomic<bool>* cancel) {
    struct Ref {
        bool after;
        size_t cls;
    };
    const auto side = [&](const Ref& r) -> const CutSide& { return r.after ? after : before; };
    const auto rep = [&](const Ref& r) -> const Piece& { return side(r).rep(r.cls); };
    std::vector<Ref> byCut;
    for (const bool isAfter : {false, true})
        for (size_t c = 0; c < side({isAfter, 0}).classes(); ++c)
            if (rep({isAfter, c}).lo < rep({isAfter, c}).hi) // no extent, no overlap
                byCut.push_back({isAfter, c});
    std::stable_sort(byCut.begin(), byCut.end(),
                     [&](const Ref& a, const Ref& b) { return rep(a).at < rep(b).at; });

    struct Event {
        double along;
        bool starts; // at one place, ends come first: pieces that only touch do not overlap
        Ref ref;
    };
    std::vector<Event> events;
    std::set<std::pair<double, size_t>> open[2]; // open classes of each side, by their cut
    size_t steps = 0;
    for (size_t first = 0; first < byCut.size();) {
        size_t end = first + 1;
        bool sides[2] = {false, false};
        sides[byCut[first].after] = true;
        while (end < byCut.size() &&
               rep(byCut[end]).at - rep(byCut[end - 1]).at <= window(rep(byCut[end]).at, eps)) {
            sides[byCut[end].after] = true;
            ++end;
        }
        if (sides[0] && sides[1]) {
            events.clear();
            for (size_t i = first; i < end; ++i) {
                events.push_back({rep(byCut[i]).lo, true, byCut[i]});
                events.push_back({rep(byCut[i]).hi, false, byCut[i]});
            }
            std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
                return std::tie(a.along, a.starts) < std::tie(b.along, b.starts);
            });
            for (const Event& ev : events) {
                checkCancel(steps++, cancel);
                const double at = rep(ev.ref).at;
                if (!ev.starts) {
                    open[ev.ref.after].erase({at, ev.ref.cls});
                    continue;
                }
                const double w = window(at, eps);
                const auto& others = open[!ev.ref.after];
                for (auto it = others.lower_bound({at - w, 0});
                     it != others.end() && it->first <= at + w; ++it) {
                    const size_t b = ev.ref.after ? it->second : ev.ref.cls;
                    const size_t a = ev.ref.after ? ev.ref.cls : it->second;
                    if (joins(before.rep(b).id, after.rep(a).id)) {
                        before.join(b, groups);
                        after.join(a, groups);
                        groups.unite(before.rep(b).id, after.rep(a).id);
                    }
                }
                open[ev.ref.after].insert({at, ev.ref.cls});
            }
        }
        first = end;
    }
}

} // namespace

std::vector<DetectionBox> merge_boxes(const std::vector<DetectionBox>& boxes, double eps,
                                      double ratio, const std::atomic<bool>* cancel) {
    const size_t n = boxes.size();
    if (n < 2)
        return boxes;
    Groups groups(n);
    // Two pieces that can merge lie on both sides of one cut, within eps of
    // each other, and overlap along it (a positive ratio).
    if (ratio > 0 && gridApplies(boxes, eps)) {
        checkCancel(0, cancel);
        std::vector<Piece> right, left, bottom, top;
        for (size_t i = 0; i < n; ++i) {
            const BoxRect& r = boxes[i].rect;
            const ClipFlags& c = boxes[i].clipped;
            if (c.right)
                right.push_back({r.x2, r.y1, r.y2, i});
            if (c.left)
                left.push_back({r.x1, r.y1, r.y2, i});
            if (c.bottom)
                bottom.push_back({r.y2, r.x1, r.x2, i});
            if (c.top)
                top.push_back({r.y1, r.x1, r.x2, i});
        }
        joinAcrossCuts(
            CutSide(std::move(right)), CutSide(std::move(left)), eps,
            [&](size_t p, size_t q) { return joinsAcross(boxes[p], boxes[q], eps, ratio); }, groups,
            cancel);
        joinAcrossCuts(
            CutSide(std::move(bottom)), CutSide(std::move(top)), eps,
            [&](size_t p, size_t q) { return joinsDown(boxes[p], boxes[q], eps, ratio); }, groups,
            cancel);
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
