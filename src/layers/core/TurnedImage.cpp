#include "TurnedImage.h"

#include "layers/core/LayerLevels.h"

#include <algorithm>
#include <opencv2/core.hpp>

namespace plyscope {

QuarterTurn QuarterTurn::clockwise(int quarters) {
    QuarterTurn t;
    t.m_quarters = ((quarters % 4) + 4) % 4;
    return t;
}

QuarterTurn QuarterTurn::from_degrees(int angle) {
    switch (angle) {
    case 90:
        return clockwise(1);
    case 180:
        return clockwise(2);
    case -90:
        return clockwise(3);
    default:
        return {};
    }
}

int QuarterTurn::rotate_code() const {
    switch (m_quarters) {
    case 1:
        return cv::ROTATE_90_CLOCKWISE;
    case 2:
        return cv::ROTATE_180;
    case 3:
        return cv::ROTATE_90_COUNTERCLOCKWISE;
    default:
        return -1;
    }
}

cv::Size QuarterTurn::shown_size(cv::Size stored) const {
    return m_quarters % 2 ? cv::Size(stored.height, stored.width) : stored;
}

cv::Matx23d QuarterTurn::to_shown(cv::Size stored) const {
    const double w = stored.width, h = stored.height;
    switch (m_quarters) {
    case 1: // (x, y) -> (h - y, x)
        return {0, -1, h, 1, 0, 0};
    case 2: // (x, y) -> (w - x, h - y)
        return {-1, 0, w, 0, -1, h};
    case 3: // (x, y) -> (y, w - x)
        return {0, 1, 0, -1, 0, w};
    default:
        return cv::Matx23d::eye();
    }
}

namespace {

// The rectangle spanned by the corners of `r` mapped by `m` (exact: the
// corners land on whole numbers).
cv::Rect mappedRect(const cv::Matx23d& m, const cv::Rect& r) {
    const cv::Vec2d a = m * cv::Vec3d(r.x, r.y, 1),
                    b = m * cv::Vec3d(r.x + r.width, r.y + r.height, 1);
    const int x0 = cvRound(std::min(a[0], b[0])), x1 = cvRound(std::max(a[0], b[0]));
    const int y0 = cvRound(std::min(a[1], b[1])), y1 = cvRound(std::max(a[1], b[1]));
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

cv::Rect QuarterTurn::shown_rect(const cv::Rect& rect, cv::Size stored) const {
    return mappedRect(to_shown(stored), rect);
}

cv::Rect QuarterTurn::stored_rect(const cv::Rect& shown, cv::Size stored) const {
    return mappedRect(inverse().to_shown(shown_size(stored)), shown);
}

cv::Mat turned_pixels(const cv::Mat& image, QuarterTurn turn) {
    if (turn.identity() || image.empty())
        return image;
    return turn_layer(image, turn.rotate_code());
}

cv::Mat TurnedImage::region(const cv::Rect& shown) const {
    const cv::Rect r = shown & cv::Rect(cv::Point(), size());
    if (r.empty())
        return cv::Mat(0, 0, m_stored.type());
    const cv::Mat from = m_stored(m_turn.stored_rect(r, m_stored.size()));
    if (m_turn.identity())
        return from;
    cv::Mat out;
    cv::rotate(from, out, m_turn.rotate_code());
    return out;
}

const cv::Mat& TurnedImage::materialise() {
    if (pending()) {
        m_stored = image();
        m_turn = QuarterTurn();
    }
    return m_stored;
}

} // namespace plyscope
