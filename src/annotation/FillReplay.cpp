#include "FillReplay.h"

#include "MaskItem.h"
#include "layers/core/LayerMemory.h"

namespace {

// A fill made by flooding, as the later seeds in its region see it.
struct Flood {
    QString base;
    int threshold;
    cv::Vec3b colour;
    cv::Vec3b seedValue; // the base image's pixel under the seed
    qint64 size = 0;     // pixels it covered
    qint64 shown = 0;    // of those, the pixels no later fill covered
};

} // namespace

FillReplayOutcome replay_fills(MaskItem& mask,
                               const std::vector<plyscope::project::FillEntry>& entries,
                               const std::function<cv::Mat(const QString& layer)>& base_of,
                               const std::atomic<bool>* cancel) {
    FillReplayOutcome outcome;
    // Per mask pixel, 1 + the index in `floods` of the last fill covering it.
    cv::Mat labels;
    std::vector<Flood> floods;
    for (const plyscope::project::FillEntry& e : entries) {
        if (cancel && cancel->load()) {
            outcome.cancelled = true;
            return outcome;
        }
        const cv::Mat base = base_of(e.base_layer);
        if (!base.empty() && e.base_layer != mask.base_img_name) {
            mask.set_img(base);
            mask.base_img_name = e.base_layer;
        }
        mask.threshold = e.threshold;
        const cv::Vec3b colour(uchar(e.blue), uchar(e.green), uchar(e.red));
        if (base.empty() || e.x < 0 || e.y < 0 || e.x >= mask.w || e.y >= mask.h) {
            mask.mask_list.push_back(e);
            ++outcome.outside;
            continue;
        }
        // Labels follow the mask only where a fill changes it.
        const bool tracked =
            mask.accumulated_mask.rows == mask.h && mask.accumulated_mask.cols == mask.w;
        if (tracked && labels.empty())
            labels = plyscope::new_zeroed(mask.h, mask.w, CV_32SC1,
                                          plyscope::allocator_for(mask.base_img));
        const cv::Vec3b value = mask.base_img.at<cv::Vec3b>(e.y, e.x);
        if (tracked) {
            const int label = labels.at<int>(e.y, e.x);
            if (label > 0) {
                const Flood& last = floods[size_t(label - 1)];
                if (last.shown == last.size && last.colour == colour &&
                    last.threshold == e.threshold && last.seedValue == value &&
                    last.base == mask.base_img_name) {
                    mask.mask_list.push_back(mask.seed_entry(e.x, e.y, colour));
                    continue;
                }
            }
        }
        const MaskItem::Fill fill = mask.grow(e.x, e.y, colour);
        mask.record(fill);
        ++outcome.flooded;
        if (!tracked)
            continue;
        floods.push_back({mask.base_img_name, e.threshold, colour, value});
        Flood& made = floods.back();
        const int label = int(floods.size());
        // Rows of labels go back to their file as the runs leave them (the
        // runs go row by row): a large region's labels are never all resident.
        constexpr int kBandRows = 256;
        int band = fill.region.y();
        for (const MaskItem::Fill::Run& run : fill.runs) {
            const int y = fill.region.y() + run.row;
            if (y >= band + kBandRows) {
                plyscope::page_out_rows(labels, band, y);
                band = y;
            }
            int* px = labels.ptr<int>(y) + fill.region.x() + run.col;
            for (int c = 0; c < run.length; ++c) {
                if (px[c] > 0)
                    --floods[size_t(px[c] - 1)].shown;
                px[c] = label;
            }
            made.size += run.length;
        }
        plyscope::page_out_rows(labels, band, fill.region.y() + fill.region.height());
        made.shown = made.size;
    }
    return outcome;
}
