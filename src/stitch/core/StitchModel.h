#pragma once
// The data of the stitch workspace: the tiles with their placements, the
// layout in force and the last panorama. Plain data, GUI-free; the scene
// items that show it live in the widgets part and only point back here.
#include "stitch/core/StitchTypes.h"

#include <QPointF>
#include <QSize>
#include <QString>
#include <opencv2/core/mat.hpp>
#include <vector>

class OverlayRectItem; // a strip item of the workspace scene (widgets side)

namespace plyscope::stitch {

// One image with its name. `image` is shared with its owner (a layer of the
// layer set or the panorama), never copied or changed here.
struct ImageSource {
    cv::Mat image; // 8-bit BGR
    QString name;
    int width = 0;
    int height = 0;
    // Distinct for every source made while the program runs: the tile
    // cache's key, so two tiles of the same name never share pieces.
    quint64 id = 0;

    static ImageSource make(const cv::Mat& image, const QString& name);
};

// Placement record of one tile (or of the panorama).
struct ImageMeta {
    ImageSource source;
    QPointF pos;                   // top-left corner in the scene, set by the layout rules
    bool visable = true;           // hidden tiles take no place and are not stitched
    QSize size;                    // pixel size of the source
    std::vector<int> rect_handles; // strip kinds, in layout order
    std::vector<OverlayRectItem*> rect_item; // the current scene's strips, same order
    QPointF manual_pos;
    double manual_rotation = 0.0; // degrees, clockwise on screen, about the centre
    double manual_scale = 1.0;    // uniform, about the centre
    bool manual_first = false;    // placed by hand: overrides the layout position

    explicit ImageMeta(ImageSource s) : source(std::move(s)), size(source.width, source.height) {}
};

struct StitchModel {
    std::vector<ImageMeta> images;                // all tiles, hidden ones included, in tile order
    QString layout_mode = QStringLiteral("LINE"); // "LINE", "I" or "Z"
    std::vector<ImageMeta> finishimage;           // at most one: the last panorama
    int typechang = 0;                            // 0 the tiles are shown, 1 the panorama
    bool manual_mode = false;
    bool changlayout = false; // only while a layout type or column change is applied
};

// Smallest hand scale: a corner dragged onto its opposite corner stops here,
// so a tile never collapses to nothing (and a later drag never divides by 0).
constexpr double MIN_MANUAL_SCALE = 0.01;

} // namespace plyscope::stitch
