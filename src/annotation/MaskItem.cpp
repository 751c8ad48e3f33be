/*
 * Grows a colour region over the base image, writes it into the accumulated mask and the display,
 * and records what is needed to reverse it. The flood buffer marks the region, which is then
 * turned into runs of pixels and runs of previous colours. The display is derived from the mask,
 * and its reduced levels must follow each change before painting. Large areas are worked through
 * in bands of rows, so that file-backed memory can be released on the way.
 */
#include "MaskItem.h"

#include "common/LayerMemory.h"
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

MaskItem::MaskItem(const cv::Mat& image, const cv::Mat& initial_mask) {
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsMovable, false);
    setAcceptedMouseButtons(Qt::NoButton);
    setCacheMode(NoCache);
    setZValue(-500);
    base_img = image;
    h = image.rows;
    w = image.cols;
    // floodFill needs a mask one pixel larger on each side, so image pixel (x, y) lies at (x + 1,
    // y + 1) here.
    m_flood = new_zeroed(h + 2, w + 2, CV_8UC1, allocator_for(image));
    if (!initial_mask.empty()) {
        // Set before the copy, because copyTo allocates the destination through it.
        accumulated_mask.allocator = allocator_for(image);
        initial_mask.copyTo(accumulated_mask);
    } else {
        accumulated_mask = new_zeroed(h, w, CV_8UC3, allocator_for(image));
    }
    init_display_buffer();
}

std::optional<MaskItem::Fill> MaskItem::add_mask_at(int x, int y, const cv::Vec3b& colour) {
    if (x < 0 || y < 0 || x >= w || y >= h)
        return std::nullopt;
    Fill fill = grow(x, y, colour);
    record(fill);
    return fill;
}

// Item coordinates are image pixels, so the region serves directly as the repaint area.
void MaskItem::record(const Fill& fill) {
    mask_list.push_back(fill.seed);
    update(QRectF(fill.region));
}

MaskItem::Fill MaskItem::grow(int x, int y, const cv::Vec3b& colour) {
    Fill fill;
    fill.colour = colour;
    fill.seed = seed_entry(x, y, colour);

    const double d = threshold * 10.0;
    // floodFill does not enter pixels already marked, so leftovers of the previous fill would
    // block this one.
    if (!m_floodDirty.empty())
        m_flood(m_floodDirty).setTo(0);
    cv::Rect rect;
    // Only the flood buffer is written; the base image keeps its colours for later fills. The
    // fixed range compares with the seed, not the neighbour, so a gradient cannot drift: threshold
    // 2 allows a difference of 20 per channel.
    cv::floodFill(base_img, m_flood, cv::Point(x, y), cv::Scalar(colour[0], colour[1], colour[2]),
                  &rect, cv::Scalar(d, d, d), cv::Scalar(d, d, d),
                  cv::FLOODFILL_MASK_ONLY | cv::FLOODFILL_FIXED_RANGE);
    m_floodDirty = cv::Rect(rect.x + 1, rect.y + 1, rect.width, rect.height);
    fill.region = QRect(rect.x, rect.y, rect.width, rect.height);

    // Without a mask of matching size only the display is drawn, and the previous colours are
    // recorded as black.
    const bool sameSize = accumulated_mask.rows == h && accumulated_mask.cols == w;
    const auto keepOld = [&](const cv::Vec3b& old) {
        if (!fill.old_colours.empty() && fill.old_colours.back().second == old)
            ++fill.old_colours.back().first;
        else
            fill.old_colours.emplace_back(1, old);
    };
    // A large region goes band by band, each band back to its file when done.
    const bool banded = qint64{rect.width} * rect.height > (1 << 24);
    // Banding starts above 16,777,216 pixels of bounding rectangle: 5000 x 4000 is banded, 4000 x
    // 4000 is not.
    for (int top = 0; top < rect.height; top += kRefreshRows) {
        const int end = std::min(top + kRefreshRows, rect.height);
        for (int r = top; r < end; ++r) {
            const uchar* flood = m_flood.ptr<uchar>(rect.y + 1 + r) + rect.x + 1;
            cv::Vec4b* shown = m_display.ptr<cv::Vec4b>(rect.y + r) + rect.x;
            cv::Vec3b* px =
                sameSize ? accumulated_mask.ptr<cv::Vec3b>(rect.y + r) + rect.x : nullptr;
            // Flood values 0 1 1 0 1 give runs (start 1, length 2) and (start 4, length 1). The
            // inner loop stops on an unmarked pixel, which the outer increment may skip.
            for (int c = 0; c < rect.width; ++c) {
                if (!flood[c])
                    continue;
                const int start = c;
                for (; c < rect.width && flood[c]; ++c) {
                    // The old colour must be taken before the next lines overwrite it.
                    keepOld(px ? px[c] : cv::Vec3b(0, 0, 0));
                    if (px)
                        px[c] = colour;
                    shown[c] = cv::Vec4b(colour[2], colour[1], colour[0], 255);
                }
                fill.runs.push_back({r, start, c - start});
            }
        }
        settle(cv::Rect(rect.x, rect.y + top, rect.width, end - top), banded);
        // settle releases the mask and display rows; the flood rows, shifted by one, are released
        // here.
        if (banded)
            plyscope::page_out_rows(m_flood, rect.y + 1 + top, rect.y + 1 + end);
    }
    if (banded)
        plyscope::page_out(base_img);
    return fill;
}

void MaskItem::set_mask(const cv::Mat& mask) {
    accumulated_mask = mask.empty() ? new_zeroed(h, w, CV_8UC3, allocator_for(base_img)) : mask;
}

void MaskItem::set_img(const cv::Mat& image, const cv::Mat& mask) {
    // Must come before w and h change, since boundingRect is computed from them.
    prepareGeometryChange();
    base_img = image;
    h = image.rows;
    w = image.cols;
    if (!mask.empty())
        accumulated_mask = mask;
    m_flood = new_zeroed(h + 2, w + 2, CV_8UC1, allocator_for(image));
    // The new buffer is already zero, and the old rectangle might not fit inside it.
    m_floodDirty = cv::Rect();
    init_display_buffer();
}

void MaskItem::init_display_buffer() {
    m_display = new_zeroed(h, w, CV_8UC4, allocator_for(base_img));
    // The levels must exist before redraw, which reduces each band into them.
    m_displayLevels = plyscope::new_levels(m_display, true);
    if (!accumulated_mask.empty())
        redraw(QRect(0, 0, std::min(w, accumulated_mask.cols), std::min(h, accumulated_mask.rows)),
               true);
    update();
}

void MaskItem::redraw(const QRect& region, bool blank) {
    const QRect r = region & QRect(0, 0, std::min(w, accumulated_mask.cols),
                                   std::min(h, accumulated_mask.rows));
    if (r.isEmpty())
        return;
    // A large region goes band by band, each band back to its file when done.
    const bool banded = r.height() > kRefreshRows && qint64{r.width()} * r.height() > (1 << 24);
    // QRect's bottom is inclusive, hence the <= here and the + 1 below; end itself is exclusive.
    for (int top = r.top(); top <= r.bottom(); top += kRefreshRows) {
        const int end = std::min(top + kRefreshRows, r.bottom() + 1);
        for (int y = top; y < end; ++y) {
            const cv::Vec3b* mask = accumulated_mask.ptr<cv::Vec3b>(y);
            cv::Vec4b* shown = m_display.ptr<cv::Vec4b>(y);
            for (int x = r.left(); x <= r.right(); ++x) {
                const cv::Vec3b& m = mask[x];
                // Black in the mask means no fill. Unless blank is set, a pixel still shown there
                // is cleared to transparent, which is how an undone fill disappears.
                const bool filled = m[0] || m[1] || m[2];
                // Untouched pixels stay untouched: a file-backed display
                // stays out of memory where nothing is shown.
                if (filled || (!blank && shown[x][3]))
                    shown[x] = cv::Vec4b(m[2], m[1], m[0], filled ? 255 : 0);
            }
        }
        settle(cv::Rect(r.left(), top, r.width(), end - top), banded);
    }
}

void MaskItem::settle(const cv::Rect& band, bool pageOut) {
    // The reduction reads the display rows, so it runs before they are released.
    plyscope::reduce_into(m_displayLevels, m_display, band, pageOut);
    if (pageOut) {
        plyscope::page_out_rows(accumulated_mask, band.y, band.br().y);
        plyscope::page_out_rows(m_display, band.y, band.br().y);
    }
}

void MaskItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    // The display is stored in RGBA order, with red and blue swapped from the mask's BGR, to match
    // this format.
    draw_layer_part(painter, option, m_display, &m_displayLevels, QImage::Format_RGBA8888);
}
