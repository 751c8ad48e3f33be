#pragma once
// Quarter and half turns and levellings of layers as ways of looking at
// their pixels: a turned or levelled layer keeps its pixels as they were
// stored and carries what maps them to the layer as shown. A turn or a
// levelling is then shown at once whatever the layer's size; the new pixels
// are made only where someone needs them (a region cut for a cell or a
// picture, or the whole image for a consumer that reads all of it), exactly
// as turn_layer and level_whole make them.
//
// Coordinates: "shown" are the layer's (scene) pixel coordinates, "stored"
// those of the pixels kept. Both are pure values; any thread, as long as
// the pixels are not changed while another thread reads them (layers are
// replaced, never changed in place).
#include "layers/core/Levelling.h"

#include <opencv2/core/mat.hpp>
#include <opencv2/core/matx.hpp>
#include <optional>

namespace plyscope {

// One of the four quarter-turn orientations, as clockwise quarter turns on
// screen (0 to 3). Turns compose.
class QuarterTurn {
public:
    QuarterTurn() = default;
    // 90 (clockwise), 180 or -90 degrees; any other angle gives no turn.
    static QuarterTurn from_degrees(int angle);
    static QuarterTurn clockwise(int quarters);

    int quarters() const { return m_quarters; }
    bool identity() const { return m_quarters == 0; }
    // This turn followed by `next`.
    QuarterTurn then(QuarterTurn next) const { return clockwise(m_quarters + next.m_quarters); }
    QuarterTurn inverse() const { return clockwise(-m_quarters); }
    // The cv::RotateFlags code of the turn; -1 for none.
    int rotate_code() const;

    // The size shown of an image of `stored` size.
    cv::Size shown_size(cv::Size stored) const;
    // The map of points (pixel corners, x right, y down) of an image of
    // `stored` size to the points of the image as shown.
    cv::Matx23d to_shown(cv::Size stored) const;
    // The stored pixels under `shown`, a rectangle of pixels of the image
    // as shown; `stored` is the stored size.
    cv::Rect stored_rect(const cv::Rect& shown, cv::Size stored) const;
    // The shown pixels of `rect`, a rectangle of stored pixels.
    cv::Rect shown_rect(const cv::Rect& rect, cv::Size stored) const;

    bool operator==(const QuarterTurn&) const = default;

private:
    int m_quarters = 0;
};

// `image` turned by `turn`: `image` itself for no turn, else a new image
// made band by band (its reduced levels, when registered, turned with it).
// `progress` (optional) hears the share done, 0 to 1.
cv::Mat turned_pixels(const cv::Mat& image, QuarterTurn turn,
                      const std::function<void(double)>& progress = {});

// A levelling waiting to be made: of the stored pixels brought to their turn,
// then, for a blurred copy, blurred as every layer is, then turned by `after`.
struct PendingLevel {
    Levelling levelling;
    bool blurred = false; // the blurred copy of the levelled image
    QuarterTurn after;
    bool operator==(const PendingLevel&) const = default;
};

// A layer image (or blurred copy, or fill mask) with a pending turn and
// possibly a pending levelling after it.
class TurnedImage {
public:
    TurnedImage() = default;
    // Pixels shown as they are stored. Implicit: a plain image is one.
    TurnedImage(const cv::Mat& image) : m_stored(image) {}
    TurnedImage(const cv::Mat& stored, QuarterTurn turn) : m_stored(stored), m_turn(turn) {}

    bool empty() const { return m_stored.empty(); }
    // The size as shown.
    cv::Size size() const;
    int type() const { return m_stored.type(); }
    const cv::Mat& stored() const { return m_stored; }
    // The turn of the stored pixels (before a pending levelling).
    QuarterTurn turn() const { return m_turn; }
    const std::optional<PendingLevel>& level() const { return m_level; }
    bool pending() const { return (!m_turn.identity() || m_level) && !m_stored.empty(); }
    bool levelled() const { return m_level && !m_stored.empty(); }

    // The same pixels turned further by `by`; no pixel is touched.
    TurnedImage turned(QuarterTurn by) const;
    // These pixels levelled by `levelling` (found for this size as shown),
    // blurred after it when `blurred`; no pixel is touched. Only for an
    // image without a pending levelling (a levelling of a levelling is made
    // of the first one's pixels): otherwise std::logic_error.
    TurnedImage levelled_by(const Levelling& levelling, bool blurred = false) const;
    // The same way of showing, of other stored pixels of the same size.
    TurnedImage with_stored(const cv::Mat& stored) const;

    // The map of pixel corners of the stored pixels to the pixels shown.
    cv::Matx23d corners_to_shown() const;

    // The shown pixels of `shown` (cut to the image): a view into the stored
    // pixels when nothing is pending, else a new image of that region.
    cv::Mat region(const cv::Rect& shown) const;

    // The stored pixels brought to `turn`: an image that, stored with
    // `turn`, shows what this one shows. The stored image itself when the
    // turns agree and no levelling is pending.
    cv::Mat stored_as(QuarterTurn turn) const;

    // The pixels as shown: the stored ones when nothing is pending, else a
    // new image (turned_pixels, level_whole). `progress` (optional) hears
    // the share of a levelling made, 0 to 1.
    cv::Mat image(const std::function<void(double)>& progress = {}) const;
    // image(), kept: from then on the stored pixels are the shown ones and
    // nothing is pending, so a second call costs nothing.
    const cv::Mat& materialise();

private:
    // The levelling's source: the stored pixels through the turn.
    TurnedImage source() const { return {m_stored, m_turn}; }
    // `r` (levelled, before `after`) of the levelled (and blurred) pixels.
    cv::Mat levelledRegion(const cv::Rect& r) const;

    cv::Mat m_stored;
    QuarterTurn m_turn;
    std::optional<PendingLevel> m_level;
};

} // namespace plyscope
