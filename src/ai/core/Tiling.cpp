#include "Tiling.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

std::vector<DetectionBox> merge_boxes(const std::vector<DetectionBox>& boxes, double eps,
                                      double ratio) {
    const size_t n = boxes.size();
    if (n < 2)
        return boxes;
    Groups groups(n);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (can_merge(boxes[i], boxes[j], eps, ratio))
                groups.unite(i, j);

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
                                      double iom_threshold) {
    std::vector<DetectionBox> kept;
    for (const DetectionBox& box : boxes) {
        bool duplicate = false;
        for (DetectionBox& k : kept) {
            if (box_iou(box.rect, k.rect) >= iou_threshold ||
                box_iom(box.rect, k.rect) >= iom_threshold) {
                if (area(box.rect) > area(k.rect))
                    k = box;
                duplicate = true;
                break;
            }
        }
        if (!duplicate)
            kept.push_back(box);
    }
    return kept;
}

} // namespace plyscope::ai
