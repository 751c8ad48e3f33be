/*
 * Describes turns and levellings as arithmetic on coordinates, and makes pixels only when asked. A
 * shown image is the stored one put through m_turn, then through an optional levelling, then
 * through the turn that follows it. Requests for a region walk that chain backwards to find which
 * stored pixels to read, while image runs it forwards over everything. materialise swaps the
 * stored pixels for that result and clears the chain.
 */
#include "TurnedImage.h"

#include "layers/core/LayerLevels.h"

#include <algorithm>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <stdexcept>

namespace plyscope {

QuarterTurn QuarterTurn::clockwise(int quarters) {
    QuarterTurn t;
    // The remainder of a negative number is negative in C++, so 4 is added before reducing again:
    // -1 becomes 3, and 7 also becomes 3. inverse relies on this.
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

// These map pixel corners, not centres, so no 1 is subtracted from the width or height. For a 4 x
// 3 image turned once clockwise, the top right corner (4, 0) goes to (3, 4), the bottom right of
// the 3 x 4 result.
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
    // Two opposite corners are enough, as a quarter turn keeps the sides parallel to the axes, but
    // it can swap which one is smaller. In a 4 x 3 image turned once, the 2 x 1 rectangle at (0,
    // 0) has corners going to (3, 0) and (2, 2), giving a 1 x 2 rectangle at (2, 0).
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
    // The inverse turn starts from the shown image, so it needs the shown size, with sides swapped
    // for odd turns, not the stored one.
    return mappedRect(inverse().to_shown(shown_size(stored)), shown);
}

cv::Mat turned_pixels(const cv::Mat& image, QuarterTurn turn,
                      const std::function<void(double)>& progress) {
    if (turn.identity() || image.empty())
        return image;
    return turn_layer(image, turn.rotate_code(), progress);
}

cv::Size TurnedImage::size() const {
    if (m_level)
        return m_level->after.shown_size(m_level->levelling.size());
    return m_turn.shown_size(m_stored.size());
}

TurnedImage TurnedImage::turned(QuarterTurn by) const {
    TurnedImage t = *this;
    // The levelling was found for the pixels as m_turn shows them, so a later turn must go after
    // it; changing m_turn would change what is levelled.
    if (t.m_level)
        t.m_level->after = t.m_level->after.then(by);
    else
        t.m_turn = t.m_turn.then(by);
    return t;
}

TurnedImage TurnedImage::levelled_by(const Levelling& levelling, bool blurred) const {
    if (m_level)
        throw std::logic_error("a pending levelling cannot be levelled again");
    TurnedImage t = *this;
    t.m_level = PendingLevel{levelling, blurred, {}};
    return t;
}

TurnedImage TurnedImage::with_stored(const cv::Mat& stored) const {
    TurnedImage t = *this;
    t.m_stored = stored;
    return t;
}

namespace {

// Adds the row 0 0 1, so that maps with a translation can be chained by multiplication.
cv::Matx33d square(const cv::Matx23d& m) {
    return {m(0, 0), m(0, 1), m(0, 2), m(1, 0), m(1, 1), m(1, 2), 0, 0, 1};
}

} // namespace

cv::Matx23d TurnedImage::corners_to_shown() const {
    const cv::Matx23d turn = m_turn.to_shown(m_stored.size());
    if (!m_level)
        return turn;
    const PendingLevel& l = *m_level;
    // The product applies from right to left: the stored turn, then the levelling, then the turn
    // after it.
    const cv::Matx33d all = square(l.after.to_shown(l.levelling.size())) *
                            square(l.levelling.corners_to_result()) * square(turn);
    return cv::Matx23d(all.val);
}

cv::Mat TurnedImage::levelledRegion(const cv::Rect& r) const {
    const PendingLevel& l = *m_level;
    const TurnedImage from = source();
    // The source carries no levelling, so the nested region call only cuts and turns stored pixels
    // and cannot come back here.
    const SourceRegion read = [&](const cv::Rect& part) { return from.region(part); };
    if (!l.blurred)
        return levelled_part(read, type(), l.levelling, r);
    // The blur reaches two pixels around each one: those are made too, and
    // the image's own borders are mirrored as blurring it whole mirrors them.
    const cv::Rect wide =
        (r + cv::Size(4, 4) - cv::Point(2, 2)) & cv::Rect(cv::Point(), l.levelling.size());
    const cv::Mat around = levelled_part(read, type(), l.levelling, wide);
    cv::Mat blurred;
    cv::GaussianBlur(around, blurred, cv::Size(5, 5), 11);
    // Cuts off the margin, whose blur lacks neighbours at inner edges. For r at (0, 10) of 20 x 20
    // inside a large image, wide is 22 x 24 at (0, 8), so the cut starts at (0, 2). The clone lets
    // the wider buffer go.
    return blurred(r - wide.tl()).clone();
}

cv::Mat TurnedImage::region(const cv::Rect& shown) const {
    const cv::Rect r = shown & cv::Rect(cv::Point(), size());
    if (r.empty())
        return cv::Mat(0, 0, m_stored.type());
    if (m_level) {
        const QuarterTurn after = m_level->after;
        // r is in coordinates after the last turn, so it is taken back through that turn before
        // the levelling sees it.
        const cv::Mat part = levelledRegion(after.stored_rect(r, m_level->levelling.size()));
        if (after.identity())
            return part;
        cv::Mat out;
        cv::rotate(part, out, after.rotate_code());
        return out;
    }
    const cv::Mat from = m_stored(m_turn.stored_rect(r, m_stored.size()));
    if (m_turn.identity())
        return from;
    cv::Mat out;
    cv::rotate(from, out, m_turn.rotate_code());
    return out;
}

cv::Mat TurnedImage::stored_as(QuarterTurn turn) const {
    if (m_level && !m_stored.empty())
        return turned_pixels(image(), turn.inverse());
    // Turning by the difference is enough: pixels kept at three quarters and wanted at one are
    // turned by two, and one more on display makes three.
    return turned_pixels(m_stored, m_turn.then(turn.inverse()));
}

cv::Mat TurnedImage::image(const std::function<void(double)>& progress) const {
    if (!m_level || m_stored.empty())
        return turned_pixels(m_stored, m_turn, progress);
    const PendingLevel& l = *m_level;
    // Made as a levelling makes them: the whole source levelled with the
    // crop found for it, blurred whole, then turned.
    const auto part = [&](double from, double share) {
        // from and share are copied because they are parameters of the outer lambda, gone by the
        // time this one is called.
        return [&progress, from, share](double done) {
            if (progress)
                progress(from + share * done);
        };
    };
    // The shares add up to 1: with a turn and a blur they are 0.3, 0.5 and 0.2; with neither, the
    // levelling takes it all. The final turn reports nothing.
    const double turnShare = m_turn.identity() ? 0.0 : 0.3;
    const double levelShare = (l.blurred ? 0.8 : 1.0) - turnShare;
    cv::Mat levelled = level_whole(source().image(part(0, turnShare)), l.levelling.angle,
                                   l.levelling.crop, part(turnShare, levelShare))
                           .image;
    if (l.blurred)
        levelled = prepare_layer(levelled, part(turnShare + levelShare, 0.2));
    return turned_pixels(levelled, l.after);
}

const cv::Mat& TurnedImage::materialise() {
    if (pending()) {
        // image() reads the turn and the levelling, so both are cleared only after it has
        // returned; otherwise they would be lost or applied twice.
        m_stored = image();
        m_turn = QuarterTurn();
        m_level.reset();
    }
    return m_stored;
}

} // namespace plyscope
