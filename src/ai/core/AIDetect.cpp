/*
 * Runs one detection from checks to result. run() looks up the model, validates the image, then
 * sends the tiles of the plan one after another and has tileBoxes turn each answer into image
 * boxes. A failed tile is counted and passed over, while a cancel, a passed deadline or bad input
 * ends the whole run with an empty result. The gathered boxes go through merge_boxes and then
 * dedup_boxes, and the counts of both stages travel with the result that to_json can write out.
 * One cancel flag is shared by the tile loop, the requests and the merging.
 */
#include "AIDetect.h"

#include "ai/core/JsonWriter.h"
#include "ai/core/PredictionClient.h"

#include <algorithm>
#include <exception>

namespace plyscope::ai {

namespace {

// The boxes of one tile's shapes, in tile coordinates shifted to the image.
// The service saw only the tile: a box is clipped to it, so that no box can
// reach beyond the image or hold a value that items and files cannot hold.
std::vector<DetectionBox> tileBoxes(const QJsonArray& shapes, const TileRect& tile, int img_w,
                                    int img_h) {
    // The limit grows with the tile's area. The product is taken in 64 bits so that a large tile
    // cannot overflow int, and a tile with fewer pixels than MIN_PIXELS_PER_BOX, which divides to
    // 0, may still hold one shape.
    const qint64 plausible = std::max<qint64>(1, qint64{tile.w} * tile.h / MIN_PIXELS_PER_BOX);
    if (shapes.size() > plausible)
        throw ServiceError(QStringLiteral("the service answered %1 shapes for one tile of %2 x %3 "
                                          "pixels, more than the %4 it can plausibly hold")
                               .arg(shapes.size())
                               .arg(tile.w)
                               .arg(tile.h)
                               .arg(plausible));
    std::vector<DetectionBox> boxes;
    for (const QJsonValue& shape : shapes) {
        // A shape that yields no rectangle is left out without failing the tile.
        std::optional<BoxRect> local = shape_to_rect(shape);
        if (!local)
            continue;
        // In a tile 40 pixels wide, a box from -3 to 50 becomes 0 to 40. This comes before
        // clip_flags, which therefore judges the clamped box.
        local->x1 = std::clamp(local->x1, 0.0, double(tile.w));
        local->x2 = std::clamp(local->x2, 0.0, double(tile.w));
        local->y1 = std::clamp(local->y1, 0.0, double(tile.h));
        local->y2 = std::clamp(local->y2, 0.0, double(tile.h));
        const QJsonObject s = shape.toObject();
        DetectionBox b;
        // With the tile at x = 100, a local span of 5 to 20 becomes 105 to 120 in the image.
        b.rect = {local->x1 + tile.x, local->y1 + tile.y, local->x2 + tile.x, local->y2 + tile.y};
        b.score = shape_score(s);
        b.label = shape_text(s, QStringLiteral("label"));
        b.tile = tile;
        // The flags are worked out from tile coordinates, so the unshifted box is passed here and
        // not b.rect.
        b.clipped = clip_flags(*local, tile, img_w, img_h);
        boxes.push_back(std::move(b));
    }
    // The pieces cut by one border are compared with those beyond it: more
    // of them than the border has pixels is no detection either.
    const struct {
        // A pointer to member lets one loop test all four flags. The left and right borders are as
        // long as the tile is high, the top and bottom ones as long as it is wide.
        bool ClipFlags::*side;
        const char* name;
        int pixels;
    } borders[] = {{&ClipFlags::left, "left", tile.h},
                   {&ClipFlags::right, "right", tile.h},
                   {&ClipFlags::top, "top", tile.w},
                   {&ClipFlags::bottom, "bottom", tile.w}};
    for (const auto& border : borders) {
        // A box cut at a corner counts for both borders it meets.
        const auto cut = std::count_if(boxes.begin(), boxes.end(), [&](const DetectionBox& b) {
            return b.clipped.*border.side;
        });
        if (cut > border.pixels)
            throw ServiceError(QStringLiteral("the service answered %1 shapes cut by the %2 "
                                              "border of one tile, more than its %3 pixels")
                                   .arg(cut)
                                   .arg(QLatin1String(border.name))
                                   .arg(border.pixels));
    }
    return boxes;
}

} // namespace

AIDetect::AIDetect(PredictionServiceSettings service, QObject* parent)
    : QObject(parent), m_service(std::move(service)) {}

void AIDetect::run(const cv::Mat& img, const QString& model_key, const Params& params) {
    // These three are declared outside the try block because the merging and the result below
    // still need them.
    std::vector<DetectionBox> raw;
    int failed = 0;
    int total = 0;
    try {
        // The model and the image are checked before any request, so a wrong key or pixel type
        // ends the run without contacting the service.
        const ModelSpec* model = find_model(model_key);
        if (!model || model->kind != QLatin1String("detect"))
            throw ServiceError(QStringLiteral("unknown detection model: ") + model_key);
        if (img.empty() || img.type() != CV_8UC3)
            throw ServiceError(QStringLiteral("the image must be 8-bit with 3 channels"));
        ServiceContext context = make_ssl_context(m_service);
        // The context holds the address of the flag, so a cancel() from another thread can also
        // reach a request that is under way.
        context.cancel = &m_cancel;
        const int w = img.cols;
        const int h = img.rows;
        const TilePlan plan = tile_plan(w, h);
        total = static_cast<int>(plan.origins.size());
        emit message(QStringLiteral("Image %1x%2 -> %3 tiles").arg(w).arg(h).arg(total), 0);

        // Counting from 1 makes i the number of tiles done once this one is finished. A cancel
        // found before or during tile i therefore reports i - 1.
        for (int i = 1; i <= total; ++i) {
            const TileOrigin o = plan.origins[static_cast<size_t>(i - 1)];
            if (m_cancel.load()) {
                emit message(QStringLiteral("Cancelled"), i - 1);
                emit finished(std::nullopt);
                return;
            }
            const QString where =
                QStringLiteral("[%1/%2] (%3,%4)").arg(i).arg(total).arg(o.x).arg(o.y);
            const TileRect tile{o.x, o.y, plan.tw, plan.th};
            std::vector<DetectionBox> found;
            try {
                const QJsonArray shapes = predict_tile(
                    model->api_model, params, img(cv::Rect(o.x, o.y, plan.tw, plan.th)), context);
                // A malformed shape fails this tile only, like any other bad answer.
                found = tileBoxes(shapes, tile, w, h);
            } catch (const RequestCancelled&) {
                emit message(QStringLiteral("Cancelled"), i - 1);
                emit finished(std::nullopt);
                return;
            } catch (const RunDeadlinePassed&) {
                // Cancel and deadline have handlers ahead of the general one, so neither is
                // mistaken for a failed tile. The rethrow leaves the loop, and the boxes found so
                // far are dropped.
                throw; // the whole run ends
            } catch (const std::exception& e) {
                // A failed tile still moves the progress on to i, since it will not be tried again
                // here.
                ++failed;
                emit message(where + QStringLiteral(" failed: ") + failure_text(e), i);
                continue;
            }
            emit message(where + QStringLiteral(" -> %1").arg(found.size()), i);
            raw.insert(raw.end(), std::make_move_iterator(found.begin()),
                       std::make_move_iterator(found.end()));
        }
    } catch (const std::exception& e) {
        emit message(QStringLiteral("Error: ") + failure_text(e), 0);
        emit finished(std::nullopt);
        return;
    }

    DetectionResult result;
    result.total = total;
    result.failed = failed;
    // Only a run without one good tile stops here: with 5 of 6 tiles failed, the boxes of the
    // sixth are still merged and reported. This result is not empty, unlike that of a cancelled
    // run, and its merged count stays unset.
    if (failed == total) {
        emit message(QStringLiteral("All tiles failed"), total);
        result.all_failed = true;
        emit finished(result);
        return;
    }
    result.raw = static_cast<int>(raw.size());
    try {
        // Pieces are joined before duplicates are removed, so dedup_boxes compares whole objects
        // rather than fragments. Both get the cancel flag and may end in MergeCancelled.
        const std::vector<DetectionBox> merged =
            merge_boxes(raw, EDGE_EPS, OVERLAP_RATIO, &m_cancel);
        result.merged = static_cast<int>(merged.size());
        result.boxes = dedup_boxes(merged, IOU_THRESHOLD, IOM_THRESHOLD, &m_cancel);
    } catch (const MergeCancelled&) {
        emit message(QStringLiteral("Cancelled"), total);
        emit finished(std::nullopt);
        return;
    }
    emit message(QStringLiteral("Done: %1 raw -> %2 merged -> %3 kept (failed %4)")
                     .arg(result.raw)
                     .arg(*result.merged)
                     .arg(result.boxes.size())
                     .arg(failed),
                 total);
    emit finished(result);
}

QByteArray to_json(const DetectionResult& result) {
    JsonWriter w;
    w.beginObject();
    w.key(u"total").value(result.total).key(u"failed").value(result.failed);
    w.key(u"raw").value(result.raw);
    // The key is left out when no merging took place, so a reader can tell that from a merge that
    // gave 0 boxes.
    if (result.merged)
        w.key(u"merged").value(*result.merged);
    w.key(u"all_failed").value(result.all_failed);
    w.key(u"boxes").beginArray();
    for (const DetectionBox& b : result.boxes) {
        w.beginObject();
        // The rectangle is written as two corners, x1, y1, x2, y2, whereas the tile below is
        // written as x, y, width, height.
        w.key(u"rect").beginArray().value(b.rect.x1).value(b.rect.y1).value(b.rect.x2);
        w.value(b.rect.y2).endArray();
        w.key(u"score").value(b.score).key(u"label").value(b.label);
        w.key(u"tile").beginArray().value(b.tile.x).value(b.tile.y).value(b.tile.w);
        w.value(b.tile.h).endArray();
        w.key(u"clipped").beginObject();
        w.key(u"left").value(b.clipped.left).key(u"right").value(b.clipped.right);
        w.key(u"top").value(b.clipped.top).key(u"bottom").value(b.clipped.bottom);
        w.endObject().endObject();
    }
    w.endArray().endObject();
    return w.take();
}

} // namespace plyscope::ai
