#pragma once
// The fill mask of one layer: grows colour regions from clicked seeds over a
// base image under a colour tolerance, keeps the accumulated mask (the last
// fill colour per pixel) and shows it as a coloured overlay.
//
// Buffers: a fill marks the pixels it reaches in tiles made as it goes
// (nothing the size of the layer), then writes them into the accumulated
// mask (h x w BGR; may be shared with the viewer's layer set). What is shown
// at full detail is made from the mask where it is drawn, in tiles, the few
// drawn last kept; for drawing zoomed out, reduced levels of the display
// (RGBA) follow each change of the mask. Whoever changes the mask's pixels
// in place redraws their region (redraw_region), as the undo steps do.
// With a file-backed base image, mask and levels are file-backed too, and
// none is touched where no fill reaches. GUI thread only.
//
// The buffers are kept in the orientation of the base image's stored pixels
// and shown through its pending turn: a turn of the layer turns the item
// without touching a pixel. A fill grows over the stored pixels (a region
// of 4-connected pixels within a tolerance is the same region turned), and
// the regions of fills are in stored pixels; seeds and the item's own
// coordinates are the layer's as shown.
#include "AnnotationItem.h"
#include "annotation/core/TiledFlood.h"
#include "layers/core/LayerLevels.h"
#include "layers/core/TurnedImage.h"
#include "project/core/SideFiles.h"

#include <QGraphicsItem>
#include <QImage>
#include <QRect>
#include <map>
#include <mutex>
#include <opencv2/core/mat.hpp>
#include <optional>
#include <utility>
#include <vector>

class MaskItem : public QGraphicsItem, public CommandReferenced {
public:
    using FillEntry = plyscope::project::FillEntry;

    // What one fill changed, enough to undo it. A region of hundreds of
    // millions of pixels is a few runs per row: the changed pixels are kept
    // as runs, and their previous colours as runs of equal colours.
    struct Fill {
        using Run = plyscope::FloodRegion::Run; // relative to the region
        QRect region;                           // bounding rectangle of the region (stored pixels)
        std::vector<Run> runs;                  // the changed pixels, row by row
        std::vector<std::pair<int, cv::Vec3b>> old_colours; // counts and previous colours, in
                                                            // the order of the runs' pixels
        cv::Vec3b colour;                                   // blue, green, red
        FillEntry seed;

        // Sets the changed pixels of `mask` to the fill's colour or back to
        // their previous colours.
        void apply(cv::Mat& mask, bool filled) const;
    };

    // `initial_mask` (same size as shown, BGR) is copied; none gives an
    // empty mask.
    explicit MaskItem(const plyscope::TurnedImage& base_img,
                      const plyscope::TurnedImage& initial_mask = {});

    // Grows a region from (x, y) (shown) over the base image: the 4-connected pixels
    // whose three channels each lie within threshold x 10 of the seed pixel.
    // A seed outside the image records and changes nothing (no value).
    std::optional<Fill> add_mask_at(int x, int y, const cv::Vec3b& colour);
    // add_mask_at in two halves, for a fill of a large layer made beside
    // the window. `grow` (a seed inside the image) changes only the pixels of
    // the mask, the display and its levels, so it may run on another thread
    // while the GUI thread does nothing with this item but paint it;
    // `record` then keeps the fill's seed and repaints (GUI thread).
    Fill grow(int x, int y, const cv::Vec3b& colour);
    void record(const Fill& fill);
    // The seed entry a fill from (x, y) in `colour` records now.
    FillEntry seed_entry(int x, int y, const cv::Vec3b& colour) const {
        return {x, y, colour[0], colour[1], colour[2], threshold, base_img_name, layout_name};
    }

    // The accumulated mask with the turn it is shown through (shared).
    plyscope::TurnedImage get_final_mask() const { return {accumulated_mask, m_turn}; }
    // Shares `mask` (or a new empty mask when it is empty); no repaint. A
    // mask stored in another orientation is brought to the item's.
    void set_mask(const plyscope::TurnedImage& mask);
    // A new base image: its size and turn, the display
    // rebuilt (from `mask` as the accumulated mask when one is given).
    void set_img(const plyscope::TurnedImage& image, const plyscope::TurnedImage& mask = {});
    // The layer turned further by `by`: shown so at once, no pixel touched.
    void turn_by(plyscope::QuarterTurn by);
    plyscope::QuarterTurn turn() const { return m_turn; }
    void init_display_buffer();
    // Redraws `region` (stored pixels) of the display from the accumulated
    // mask, with no repaint asked (the caller updates the item): for any
    // thread while the GUI thread does nothing with this item but paint it.
    void redraw_region(const QRect& region) { redraw(region, false); }
    // Schedules a repaint of `region` (stored pixels).
    void update_region(const QRect& region);

    QRectF boundingRect() const override { return QRectF(0, 0, w, h); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    cv::Mat base_img; // stored pixels
    int h = 0;        // as shown
    int w = 0;
    cv::Mat accumulated_mask; // stored pixels
    int threshold = 2;
    QString layout_name;
    QString base_img_name;
    std::vector<FillEntry> mask_list;

private:
    // Redraws the levels over `region` of the mask; with `blank`, they are
    // known to be empty there and only where the mask is filled are they touched.
    void redraw(const QRect& region, bool blank);
    // The levels over `band` of the mask made again; with `pageOut`, the
    // band's rows of the mask and of the levels go back to their cache files.
    void settle(const cv::Rect& band, bool pageOut);
    // The display's pixels of full detail in tile (tx, ty) of kShownSide
    // (stored), made from the mask or kept from an earlier paint.
    QImage shownTile(int tx, int ty);
    // Tiles kept that meet `region` (stored) are made again when next drawn.
    // Any thread.
    void forgetShown(const cv::Rect& region);
    // Levels of zeros for the base image's size.
    void newLevels();
    // Rectangle `h` of the display's half level made from the mask.
    void halve(const cv::Rect& h);
    // The mask's part the display shows: where mask and base image overlap.
    cv::Rect shownPart() const;
    // The display's pixels of `part` (stored): the mask's colour (red,
    // green, blue) with alpha 255 where it is filled, 0 elsewhere.
    cv::Mat displayPixels(const cv::Rect& part) const;

    void adoptSize();

    plyscope::QuarterTurn m_turn;     // stored pixels -> shown
    plyscope::Levels m_displayLevels; // of the display (RGBA)

    // Tiles of full detail drawn last (at most kShownTiles, the least
    // recently drawn go first); guarded, since a fill beside the window
    // forgets them while the GUI thread draws.
    static constexpr int kShownSide = 256;
    static constexpr size_t kShownTiles = 96;
    struct ShownTile {
        QImage image;
        uint64_t used = 0;
    };
    std::mutex m_shownLock;
    std::map<std::pair<int, int>, ShownTile> m_shown;
    uint64_t m_shownClock = 0;
    uint64_t m_shownGeneration = 0; // counts forgetShown calls
};
