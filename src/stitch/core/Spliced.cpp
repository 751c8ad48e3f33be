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

void Spliced::run(std::vector<cv::Mat> imgs, const std::vector<std::vector<StripRect>>& rectitem,
                  const std::vector<ManualRecord>& manual_info, int row, int col, int method,
                  std::function<cv::Mat(size_t)> reread) {
    try {
        const HeapReuse heap;
        methodtype = method;
        log_step(QStringLiteral("initialization"));
        log_step(QStringLiteral("Get overlapping regions"));
        if (imgs.empty())
            throw StitchError("no image to stitch");
        if (rectitem.size() != imgs.size() || manual_info.size() != imgs.size())
            throw StitchError("the tiles and their records do not match");
        // The image library warps in 16-bit coordinates.
        for (size_t k = 0; k < imgs.size(); ++k)
            if (imgs[k].cols >= kMaxTileSide || imgs[k].rows >= kMaxTileSide)
                throw StitchError(QStringLiteral("image %1 is %2 x %3 pixels; a tile may be at "
                                                 "most %4 pixels a side")
                                      .arg(k + 1)
                                      .arg(imgs[k].cols)
                                      .arg(imgs[k].rows)
                                      .arg(kMaxTileSide - 1)
                                      .toStdString());
        const std::vector<StripRecord> masks = build_rects(rectitem);
        log_step(QStringLiteral("Start stitching the images"));
        cv::Mat result =
            stitch_images(std::move(imgs), masks, manual_info, row, col, std::move(reread));
        log_step(QStringLiteral("Finish"));
        panorama = result;
    } catch (const std::exception& e) {
        transforms.clear();
        log_step(QStringLiteral("Error: ") + QString::fromLocal8Bit(e.what()));
    }
    emit finished();
}

cv::Mat Spliced::stitch_images(std::vector<cv::Mat> imgs, const std::vector<StripRecord>& masks,
                               const std::vector<ManualRecord>& manual_info, int row, int col,
                               std::function<cv::Mat(size_t)> reread) {
    const StepLog log = [this](const QString& text) { log_step(text); };
    const CancelCheck cancelled = [this] { return m_cancel.load(); };
    if (methodtype == METHOD_MANUAL) {
        transforms.clear();
        for (const ManualRecord& r : manual_info)
            transforms.push_back(build_manual_transform(r));
    } else {
        const std::vector<Edge> edges =
            build_grid_edges(imgs, masks, row, col, log, cancelled, refine);
        transforms = solve_transforms(static_cast<int>(imgs.size()), edges, log);
    }
    return compose_panorama(TileSource(std::move(imgs), std::move(reread)), transforms, masks,
                            methodtype, log, cancelled);
}

void Spliced::save_large_image(const QString& path, int jpg_quality) const {
    plyscope::stitch::save_large_image(panorama, path, jpg_quality);
}

} // namespace plyscope::stitch
