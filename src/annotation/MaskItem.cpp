#include "MaskItem.h"

#include "layers/core/LayerMemory.h"
#include "layers/core/ResidencyBudget.h"
#include "viewer/TileImageItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <opencv2/imgproc.hpp>

using plyscope::allocator_for;
using plyscope::new_zeroed;

namespace {

// Rows refreshed at a time: of file-backed buffers only such a band is
// resident while a whole mask is redrawn.
constexpr int kRefreshRows = 256;

} // namespace

void MaskItem::Fill::apply(cv::Mat& mask, bool filled) const {
    // A mask too small to hold the whole region is left untouched rather than partly changed.
    if (mask.rows < region.y() + region.height() || mask.cols < region.x() + region.width())
        return;
    size_t colour = 0;
    int left = old_colours.empty() ? 0 : old_colours[0].first;
    int band = 0; // rows of the region before this band went back to the file
    for (const Run& run : runs) {
        if (run.row >= band + kRefreshRows) {
            plyscope::page_out_rows(mask, region.y() + band, region.y() + run.row);
            band = run.row;
        }
        cv::Vec3b* px = mask.ptr<cv::Vec3b>(region.y() + run.row) + region.x() + run.col;
        for (int c = 0; c < run.length; ++c) {
            if (filled) {
                px[c] = this->colour;
                continue;
            }
            // The count carries over from one run to the next: old colours (2, A), (3, B) with
            // runs of 4 and 1 pixels restore A A B B, then B. The index stops at the last entry.
            while (left == 0 && colour + 1 < old_colours.size())
                left = old_colours[++colour].first;
            px[c] = old_colours[colour].second;
            --left;
        }
    }
    plyscope::page_out_rows(mask, region.y() + band, region.y() + region.height());
}

MaskItem::MaskItem(const plyscope::TurnedImage& image, const plyscope::TurnedImage& initial_mask) {
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsMovable, false);
    setAcceptedMouseButtons(Qt::NoButton);
    setCacheMode(NoCache);
    setZValue(-500);
    base_img = image.stored();
    m_turn = image.turn();
    adoptSize();
    if (!initial_mask.empty()) {
        const cv::Mat mask = initial_mask.stored_as(m_turn);
        if (mask.data == initial_mask.stored().data) {
            accumulated_mask =
                new_zeroed(mask.rows, mask.cols, mask.type(), allocator_for(base_img));
            plyscope::copy_in_bands(mask, accumulated_mask);
        } else {
            accumulated_mask = mask; // turned into a new image already
        }
        init_display_buffer();
    } else {
        // An empty mask shows nothing: its levels are zero as they come.
        accumulated_mask =
            new_zeroed(base_img.rows, base_img.cols, CV_8UC3, allocator_for(base_img));
        newLevels();
        update();
    }
}

void MaskItem::adoptSize() {
    const cv::Size shown = m_turn.shown_size(base_img.size());
    w = shown.width;
    h = shown.height;
}

void MaskItem::update_region(const QRect& region) {
    const cv::Rect r = m_turn.shown_rect(
        cv::Rect(region.x(), region.y(), region.width(), region.height()), base_img.size());
    update(QRectF(r.x, r.y, r.width, r.height));
}

void MaskItem::turn_by(plyscope::QuarterTurn by) {
    prepareGeometryChange();
    m_turn = m_turn.then(by);
    adoptSize();
    update();
}

std::optional<MaskItem::Fill> MaskItem::add_mask_at(int x, int y, const cv::Vec3b& colour) {
    if (x < 0 || y < 0 || x >= w || y >= h)
        return std::nullopt;
    Fill fill = grow(x, y, colour);
    record(fill);
    return fill;
}

void MaskItem::record(const Fill& fill) {
    mask_list.push_back(fill.seed);
    update_region(fill.region);
}

MaskItem::Fill MaskItem::grow(int shownX, int shownY, const cv::Vec3b& colour) {
    Fill fill;
    fill.colour = colour;
    fill.seed = seed_entry(shownX, shownY, colour);
    const cv::Point seed = m_turn.stored_rect(cv::Rect(shownX, shownY, 1, 1), base_img.size()).tl();
    const int x = seed.x, y = seed.y;

    // The base image's rows and the marks of the growth are counted as it
    // uses them, so that file-backed ones stay within the residency budget.
    auto& budget = plyscope::layers::ResidencyBudget::instance();
    plyscope::FloodRegion region = plyscope::flood_region(
        base_img, {x, y}, threshold * 10,
        [&](const cv::Mat& memory, int first, int end) { budget.touch(memory, first, end); },
        allocator_for(base_img));
    const cv::Rect& rect = region.rect;
    fill.region = QRect(rect.x, rect.y, rect.width, rect.height);

    const bool sameSize = accumulated_mask.size() == base_img.size();
    const auto keepOld = [&](const cv::Vec3b& old, int count) {
        if (!fill.old_colours.empty() && fill.old_colours.back().second == old)
            fill.old_colours.back().first += count;
        else
            fill.old_colours.emplace_back(count, old);
    };
    // A large region goes band by band, each band back to its file when done.
    const bool banded = qint64{rect.width} * rect.height > (1 << 24);
    auto run = region.runs.begin();
    for (int top = 0; top < rect.height; top += kRefreshRows) {
        const int end = std::min(top + kRefreshRows, rect.height);
        if (banded && sameSize) // in one call, and counted by the budget
            plyscope::page_in_rows(accumulated_mask, rect.y + top, rect.y + end, true);
        for (; run != region.runs.end() && run->row < end; ++run) {
            const int r = run->row;
            cv::Vec3b* px =
                sameSize ? accumulated_mask.ptr<cv::Vec3b>(rect.y + r) + rect.x : nullptr;
            const int endCol = run->col + run->length;
            if (!px) {
                keepOld(cv::Vec3b(0, 0, 0), run->length);
            } else {
                for (int c = run->col; c < endCol;) { // a stretch of one previous colour
                    const cv::Vec3b old = px[c];
                    int next = c + 1;
                    while (next < endCol && px[next] == old)
                        ++next;
                    keepOld(old, next - c);
                    std::fill(px + c, px + next, colour);
                    c = next;
                }
            }
        }
        settle(cv::Rect(rect.x, rect.y + top, rect.width, end - top), banded);
    }
    if (banded)
        plyscope::page_out(base_img);
    forgetShown(rect);
    fill.runs = std::move(region.runs);
    return fill;
}

void MaskItem::set_mask(const plyscope::TurnedImage& mask) {
    accumulated_mask =
        mask.empty() ? new_zeroed(base_img.rows, base_img.cols, CV_8UC3, allocator_for(base_img))
                     : mask.stored_as(m_turn);
    forgetShown(cv::Rect(0, 0, base_img.cols, base_img.rows));
}

void MaskItem::set_img(const plyscope::TurnedImage& image, const plyscope::TurnedImage& mask) {
    prepareGeometryChange();
    const plyscope::TurnedImage kept = get_final_mask();
    base_img = image.stored();
    m_turn = image.turn();
    adoptSize();
    // The mask follows the buffers into the new base's orientation.
    accumulated_mask = (mask.empty() ? kept : mask).stored_as(m_turn);
    init_display_buffer();
}

void MaskItem::newLevels() {
    m_displayLevels.clear();
    for (const cv::Size& size : plyscope::level_sizes(base_img.size()))
        m_displayLevels.push_back(
            new_zeroed(size.height, size.width, CV_8UC4, allocator_for(base_img)));
}

void MaskItem::init_display_buffer() {
    forgetShown(cv::Rect(0, 0, base_img.cols, base_img.rows));
    newLevels();
    redraw(QRect(0, 0, base_img.cols, base_img.rows), true);
    update();
}

cv::Rect MaskItem::shownPart() const {
    return cv::Rect(0, 0, std::min(base_img.cols, accumulated_mask.cols),
                    std::min(base_img.rows, accumulated_mask.rows));
}

cv::Mat MaskItem::displayPixels(const cv::Rect& part) const {
    cv::Mat out = cv::Mat::zeros(part.size(), CV_8UC4);
    const cv::Rect r = part & shownPart();
    for (int y = r.y; y < r.br().y; ++y) {
        const cv::Vec3b* mask = accumulated_mask.ptr<cv::Vec3b>(y);
        cv::Vec4b* shown = out.ptr<cv::Vec4b>(y - part.y) - part.x;
        for (int x = r.x; x < r.br().x; ++x) {
            const cv::Vec3b& m = mask[x];
            if (m[0] || m[1] || m[2])
                shown[x] = cv::Vec4b(m[2], m[1], m[0], 255);
        }
    }
    return out;
}

void MaskItem::redraw(const QRect& region, bool blank) {
    const cv::Rect r = cv::Rect(region.x(), region.y(), region.width(), region.height()) &
                       cv::Rect(0, 0, base_img.cols, base_img.rows);
    if (r.empty() || m_displayLevels.empty())
        return;
    // A large region goes band by band, each band back to its file when done.
    const bool banded = r.height > kRefreshRows && qint64{r.width} * r.height > (1 << 24);
    for (int top = r.y; top < r.br().y; top += kRefreshRows) {
        const cv::Rect band(r.x, top, r.width, std::min(kRefreshRows, r.br().y - top));
        // Levels known to be empty stay untouched where the mask is: a
        // file-backed level stays out of memory where nothing is shown.
        const cv::Rect filled = band & shownPart();
        if (blank &&
            (filled.empty() || cv::countNonZero(accumulated_mask(filled).reshape(1)) == 0)) {
            if (banded && !filled.empty())
                plyscope::page_out_rows(accumulated_mask, filled.y, filled.br().y);
            continue;
        }
        settle(band, banded);
    }
    forgetShown(r);
}

void MaskItem::halve(const cv::Rect& h) {
    // 2 x 2 blocks of the display averaged as an area resize of it would
    // (rounded half up), made straight from the mask.
    cv::Mat& half = m_displayLevels[0];
    const cv::Rect mask = shownPart();
    if (h.width == half.cols) // whole rows: their pages in one call
        plyscope::page_in_rows(half, h.y, h.br().y, true);
    for (int y = h.y; y < h.br().y; ++y) {
        cv::Vec4b* out = half.ptr<cv::Vec4b>(y);
        const bool rows = 2 * y + 1 < mask.br().y;
        const cv::Vec3b* a = rows ? accumulated_mask.ptr<cv::Vec3b>(2 * y) : nullptr;
        const cv::Vec3b* b = rows ? accumulated_mask.ptr<cv::Vec3b>(2 * y + 1) : nullptr;
        for (int x = h.x; x < h.br().x; ++x) {
            if (!rows || 2 * x + 1 >= mask.br().x) { // partly beyond the mask
                const cv::Mat four = displayPixels(cv::Rect(2 * x, 2 * y, 2, 2));
                cv::resize(four, half(cv::Rect(x, y, 1, 1)), cv::Size(1, 1), 0, 0, cv::INTER_AREA);
                continue;
            }
            // Blue, green, red packed in one word; most blocks are of one colour.
            const auto packed = [](const cv::Vec3b& v) {
                return uint32_t(v[0]) | uint32_t(v[1]) << 8 | uint32_t(v[2]) << 16;
            };
            const uint32_t p[4] = {packed(a[2 * x]), packed(a[2 * x + 1]), packed(b[2 * x]),
                                   packed(b[2 * x + 1])};
            if (p[0] == p[1] && p[0] == p[2] && p[0] == p[3]) {
                const uint32_t v = p[0];
                out[x] = v ? cv::Vec4b(uchar(v >> 16), uchar(v >> 8), uchar(v), 255)
                           : cv::Vec4b(0, 0, 0, 0);
                continue;
            }
            int r = 0, g = 0, bl = 0, alpha = 0;
            for (const uint32_t q : p)
                if (q) {
                    r += int(q >> 16), g += int(q >> 8 & 255), bl += int(q & 255);
                    alpha += 255;
                }
            out[x] = cv::Vec4b(uchar((r + 2) >> 2), uchar((g + 2) >> 2), uchar((bl + 2) >> 2),
                               uchar((alpha + 2) >> 2));
        }
    }
}

void MaskItem::settle(const cv::Rect& band, bool pageOut) {
    // The half level from the display's pixels of the band (made for the
    // band alone), the smaller ones from the half.
    int first = band.y, end = band.br().y; // rows of the mask read
    if (!m_displayLevels.empty()) {
        cv::Mat& half = m_displayLevels[0];
        const cv::Rect h = cv::Rect(cv::Point(band.x / 2, band.y / 2),
                                    cv::Point((band.br().x + 1) / 2, (band.br().y + 1) / 2)) &
                           cv::Rect(0, 0, half.cols, half.rows);
        if (!h.empty()) {
            halve(h);
            first = std::min(first, 2 * h.y);
            end = std::max(end, 2 * h.br().y);
            plyscope::Levels smaller(m_displayLevels.begin() + 1, m_displayLevels.end());
            plyscope::reduce_into(smaller, half, h, pageOut);
            if (pageOut)
                plyscope::page_out_rows(half, h.y, h.br().y);
        }
    }
    if (pageOut) // after the levels, which read it
        plyscope::page_out_rows(accumulated_mask, first, end);
}

QImage MaskItem::shownTile(int tx, int ty) {
    const cv::Rect tile = cv::Rect(tx * kShownSide, ty * kShownSide, kShownSide, kShownSide) &
                          cv::Rect(0, 0, base_img.cols, base_img.rows);
    uint64_t generation = 0;
    {
        const std::lock_guard lock(m_shownLock);
        const auto it = m_shown.find({tx, ty});
        if (it != m_shown.end()) {
            it->second.used = ++m_shownClock;
            return it->second.image;
        }
        generation = m_shownGeneration;
    }
    // Kept premultiplied, as the painter blends it: converted once, not
    // at every paint.
    const cv::Mat pixels = displayPixels(tile);
    const QImage image = QImage(pixels.data, pixels.cols, pixels.rows,
                                static_cast<qsizetype>(pixels.step), QImage::Format_RGBA8888)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::lock_guard lock(m_shownLock);
    if (generation != m_shownGeneration) // the mask changed meanwhile: not kept
        return image;
    if (m_shown.size() >= kShownTiles) {
        auto oldest = m_shown.begin();
        for (auto it = m_shown.begin(); it != m_shown.end(); ++it)
            if (it->second.used < oldest->second.used)
                oldest = it;
        m_shown.erase(oldest);
    }
    m_shown[{tx, ty}] = {image, ++m_shownClock};
    return image;
}

void MaskItem::forgetShown(const cv::Rect& region) {
    const std::lock_guard lock(m_shownLock);
    ++m_shownGeneration;
    for (auto it = m_shown.begin(); it != m_shown.end();) {
        const cv::Rect tile(it->first.first * kShownSide, it->first.second * kShownSide, kShownSide,
                            kShownSide);
        it = (tile & region).empty() ? std::next(it) : m_shown.erase(it);
    }
}

void MaskItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    // Full detail is made from the mask where it is drawn, a tile at a time,
    // the tiles drawn last kept for the next paint.
    const auto full = [this](QPainter* p, const QRect& part) {
        const cv::Rect r(part.x(), part.y(), part.width(), part.height());
        if (!(r & shownPart()).empty())
            plyscope::layers::ResidencyBudget::instance().touch(accumulated_mask, r.y, r.br().y);
        for (int ty = part.top() / kShownSide; ty <= part.bottom() / kShownSide; ++ty)
            for (int tx = part.left() / kShownSide; tx <= part.right() / kShownSide; ++tx) {
                const QRect tile(tx * kShownSide, ty * kShownSide, kShownSide, kShownSide);
                const QRect drawn = tile & part;
                p->drawImage(QRectF(drawn), shownTile(tx, ty),
                             QRectF(drawn.translated(-tile.topLeft())));
            }
    };
    draw_layer_part(painter, option, base_img.size(), full, &m_displayLevels,
                    QImage::Format_RGBA8888, m_turn);
}
