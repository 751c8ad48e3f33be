#pragma once
// Quarter and half turns of layers as a way of looking at their pixels: a
// turned layer keeps its pixels as they were stored and carries the turn
// that maps them to the layer as shown. A turn is then immediate whatever
// the layer's size; the turned pixels are made only where someone needs
// them (a region cut for a cell or a picture, or the whole image for a
// consumer that reads all of it), band by band as turn_layer makes them.
//
// Coordinates: "shown" are the layer's (scene) pixel coordinates, "stored"
// those of the pixels kept. Both are pure values; any thread, as long as
// the pixels are not changed while another thread reads them (layers are
// replaced, never changed in place).
#include <opencv2/core/mat.hpp>
#include <opencv2/core/matx.hpp>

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
cv::Mat turned_pixels(const cv::Mat& image, QuarterTurn turn);

// A layer image (or blurred copy, or fill mask) with a pending turn.
class TurnedImage {
public:
    TurnedImage() = default;
    // Pixels shown as they are stored. Implicit: a plain image is one.
    TurnedImage(const cv::Mat& image) : m_stored(image) {}
    TurnedImage(const cv::Mat& stored, QuarterTurn turn) : m_stored(stored), m_turn(turn) {}

    bool empty() const { return m_stored.empty(); }
    // The size as shown.
    cv::Size size() const { return m_turn.shown_size(m_stored.size()); }
    int type() const { return m_stored.type(); }
    const cv::Mat& stored() const { return m_stored; }
    QuarterTurn turn() const { return m_turn; }
    bool pending() const { return !m_turn.identity() && !m_stored.empty(); }

    // The same pixels turned further by `by`; no pixel is touched.
    TurnedImage turned(QuarterTurn by) const { return {m_stored, m_turn.then(by)}; }

    // The shown pixels of `shown` (cut to the image): a view into the stored
    // pixels when no turn is pending, else a new image of that region.
    cv::Mat region(const cv::Rect& shown) const;

    // The stored pixels brought to `turn`: an image that, stored with
    // `turn`, shows what this one shows. The stored image itself when the
    // turns agree.
    cv::Mat stored_as(QuarterTurn turn) const {
        return turned_pixels(m_stored, m_turn.then(turn.inverse()));
    }

    // The pixels as shown: the stored ones when no turn is pending, else a
    // new image (turned_pixels).
    cv::Mat image() const { return turned_pixels(m_stored, m_turn); }
    // image(), kept: from then on the stored pixels are the shown ones and
    // no turn is pending, so a second call costs nothing.
    const cv::Mat& materialise();

private:
    cv::Mat m_stored;
    QuarterTurn m_turn;
};

} // namespace plyscope
