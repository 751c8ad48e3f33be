#include "stitch/core/Spliced.h"

#include "stitch/core/Composition.h"
#include "stitch/core/HeapReuse.h"
#include "stitch/core/Registration.h"
#include "stitch/core/SaveImage.h"

namespace plyscope::stitch {

void Spliced::log_step(const QString& text) {
    emit message(text, count);
    ++count;
}

void Spliced::run(TileSource tiles, const std::vector<std::vector<StripRect>>& rectitem,
                  const std::vector<ManualRecord>& manual_info, int row, int col, int method) {
    succeeded = false;
    panorama.release();
    try {
        const HeapReuse heap;
        methodtype = method;
        log_step(QStringLiteral("initialization"));
        log_step(QStringLiteral("Get overlapping regions"));
        if (tiles.size() == 0)
            throw StitchError("no image to stitch");
        if (rectitem.size() != tiles.size() || manual_info.size() != tiles.size())
            throw StitchError("the tiles and their records do not match");
        // The image library warps in 16-bit coordinates.
        for (size_t k = 0; k < tiles.size(); ++k)
            if (tiles.sizes[k].width >= kMaxTileSide || tiles.sizes[k].height >= kMaxTileSide)
                throw StitchError(QStringLiteral("image %1 is %2 x %3 pixels; a tile may be at "
                                                 "most %4 pixels a side")
                                      .arg(k + 1)
                                      .arg(tiles.sizes[k].width)
                                      .arg(tiles.sizes[k].height)
                                      .arg(kMaxTileSide - 1)
                                      .toStdString());
        const std::vector<StripRecord> masks = build_rects(rectitem);
        log_step(QStringLiteral("Start stitching the images"));
        stitch_images(std::move(tiles), masks, manual_info, row, col);
        log_step(QStringLiteral("Finish"));
        succeeded = true;
    } catch (const std::exception& e) {
        transforms.clear();
        panorama.release();
        log_step(QStringLiteral("Error: ") + QString::fromLocal8Bit(e.what()));
    }
    emit finished();
}

void Spliced::stitch_images(TileSource tiles, const std::vector<StripRecord>& masks,
                            const std::vector<ManualRecord>& manual_info, int row, int col) {
    const StepLog log = [this](const QString& text) { log_step(text); };
    const CancelCheck cancelled = [this] { return m_cancel.load(); };
    if (methodtype == METHOD_MANUAL) {
        transforms.clear();
        for (const ManualRecord& r : manual_info)
            transforms.push_back(build_manual_transform(r));
    } else {
        const std::vector<Edge> edges =
            build_grid_edges(tiles, masks, row, col, log, cancelled, refine);
        transforms = solve_transforms(static_cast<int>(tiles.size()), edges, log);
        HeapReuse::give_back(); // registration's threads are done with theirs
    }
    if (sink.rows)
        stream_panorama(std::move(tiles), transforms, masks, methodtype, log, sink, cancelled);
    else
        panorama =
            compose_panorama(std::move(tiles), transforms, masks, methodtype, log, cancelled);
}

void Spliced::save_large_image(const QString& path, int jpg_quality) const {
    plyscope::stitch::save_large_image(panorama, path, jpg_quality);
}

} // namespace plyscope::stitch
