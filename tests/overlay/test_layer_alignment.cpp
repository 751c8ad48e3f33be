// Automatic layer alignment on layers of a synthetic die that look unlike
// each other (bright wires and vias on dark; dark vias on a textured ground
// with other wires), moved by known transforms.
#include "DiePictures.h"
#include "overlay/core/LayerAlignment.h"

#include <gtest/gtest.h>

using namespace plyscope::align;
using namespace plyscope::align::testing;

namespace {

// Applies a 2 x 3 affine matrix to a point: {1, 0, 4.5, 0, 1, -7.25} takes (10, 20) to (14.5,
// 12.75).
cv::Point2d at(const cv::Matx23d& m, cv::Point2d p) {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2), m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2)};
}

// Turns a die-to-target transform into target-to-die, the direction that Request::start and
// Alignment::transform use.
cv::Matx23d inverse_of(const cv::Matx23d& m) {
    cv::Matx23d out;
    cv::invertAffineTransform(m, out);
    return out;
}

// Serves failure messages only. With no default case, compilers can warn when a status is added
// and not named here.
const char* statusName(Alignment::Status s) {
    switch (s) {
    case Alignment::Aligned:
        return "aligned";
    case Alignment::NotConverged:
        return "not converged";
    case Alignment::NothingInCommon:
        return "nothing in common";
    case Alignment::Cancelled:
        return "cancelled";
    }
    return "?";
}

// The die and its metal layer are drawn once and shared by the tests of this suite, so a test must
// not modify them. The reference uses the default Shot, whose transform is the identity: reference
// pixels are die pixels, and results can be measured directly against the die's geometry.
class LayerAlignment : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        die = new Die(make_die({}));
        ref = new cv::Mat(render(*die, Look::Metal, {}));
    }
    static void TearDownTestSuite() {
        delete die;
        delete ref;
    }
    static inline Die* die = nullptr;
    static inline cv::Mat* ref = nullptr;
};

} // namespace

TEST_F(LayerAlignment, RecoversKnownMovesOfALayerThatLooksDifferent) {
    const cv::Point2d centre(600, 450);
    // The start the two marker pairs give when clicked a few pixels off.
    const cv::Matx23d far = moved(centre, 5, 1.0, {48, -37});
    // Inverted because a start maps target to reference. It misses the truth by 0.4 degrees, 0.4 %
    // in scale and 3 pixels in each axis of the shift; at a corner, 750 pixels from the centre,
    // the angle alone makes about 5 pixels and the scale 3.
    const cv::Matx23d clicked = inverse_of(moved(centre, 4.6, 1.004, {45, -34}));
    struct Case {
        const char* name;
        cv::Matx23d T; // die (reference) pixel -> target pixel
        Motion motion;
        cv::Matx23d start;
        double blur, noise;
    };
    const cv::Matx23d none(1, 0, 0, 0, 1, 0);
    // Each case names the simplest motion that can express its transform. The sheared one scales x
    // and y differently, which a similarity cannot follow.
    const Case cases[] = {
        {"shift", moved(centre, 0, 1, {17.3, -11.6}), Motion::Translation, none, 1.0, 4},
        {"small turn", moved(centre, 1.2, 1, {-6.4, 9.1}), Motion::Similarity, none, 1.2, 5},
        {"2 % larger", moved(centre, -0.8, 1.02, {5.5, 3.25}), Motion::Similarity, none, 1.0, 4},
        {"2 % smaller", moved(centre, 0.5, 0.98, {-12.2, -7.7}), Motion::Similarity, none, 1.5, 6},
        {"sheared", cv::Matx23d(1.012, 0.009, -4.2, -0.004, 0.991, 6.8), Motion::Affine, none, 1.0,
         4},
        {"far off, from the markers", far, Motion::Similarity, clicked, 1.2, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Shot shot;
        shot.T = k.T;
        shot.blur = k.blur;
        shot.noise = k.noise;
        shot.seed = 11; // noise of its own, not the reference's
        const cv::Mat target = render(*die, Look::Vias, shot);
        Request request;
        request.motion = k.motion;
        request.start = k.start;
        std::vector<double> shares;
        Hooks hooks;
        hooks.progress = [&](double s) { shares.push_back(s); };
        const Alignment found = align_layers(*ref, target, request, hooks);
        // Fatal, so the first case that fails to align ends the test before its transform is
        // measured.
        ASSERT_EQ(found.status, Alignment::Aligned) << statusName(found.status);
        // Sends each via through the true transform and back through the found one, so a perfect
        // result, the inverse of k.T, gives zero.
        const ViaError error = via_error(*die, k.T, found.transform, target.size());
        // via_error() reports an RMS of 0 when no via counts, so the limit below means something
        // only with enough vias in view.
        EXPECT_GE(error.vias, 20);
        EXPECT_LT(error.rms, 0.3);
        EXPECT_LT(found.residual, 0.5);
        EXPECT_GE(found.confidence, 0.5);
        EXPECT_GE(found.agreeing, 8);
        ASSERT_FALSE(shares.empty());
        EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
        EXPECT_DOUBLE_EQ(shares.back(), 1.0);
    }
}

TEST_F(LayerAlignment, RefusesALayerWithNothingInCommon) {
    DieSpec other;
    other.seed = 99;
    // The ring's place depends only on size and pitch, which both dice share. Left on, it would be
    // a true match: with pitch 24 it starts 36 pixels in on either die.
    other.sealRing = false;
    const Die stranger = make_die(other);
    cv::Mat grain(ref->size(), CV_8UC3);
    cv::RNG(5).fill(grain, cv::RNG::NORMAL, cv::Scalar::all(128), cv::Scalar::all(30));
    // Blurring turns single-pixel noise into blobs several pixels wide, giving the aligner texture
    // to look at but no shared structure.
    cv::GaussianBlur(grain, grain, cv::Size(), 3);
    // Another die's metal layer has its wires on the same tracks as the
    // reference's: they match anywhere along their length.
    struct Case {
        const char* name;
        cv::Mat target;
        Motion motion;
    };
    const Case cases[] = {
        {"another die's via layer", render(stranger, Look::Vias, {}), Motion::Similarity},
        {"another die's metal layer", render(stranger, Look::Metal, {}), Motion::Translation},
        {"grain alone", grain, Motion::Affine},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Request request;
        request.motion = k.motion;
        const Alignment found = align_layers(*ref, k.target, request);
        // Either kind of refusal is accepted; what matters is that no false match is reported.
        EXPECT_NE(found.status, Alignment::Aligned);
        EXPECT_EQ(found.transform, request.start) << "a refusal keeps the start";
    }
}

TEST_F(LayerAlignment, ACancelStopsAtOnceAndKeepsTheStart) {
    const cv::Mat target = render(*die, Look::Vias, {});
    Request request;
    // Differs from the identity, so a result that was reset rather than kept would show.
    request.start = cv::Matx23d(1, 0, 3, 0, 1, -2);
    int polls = 0;
    Hooks hooks;
    // Answers false twice and true on the third poll. The final count of exactly 3 shows that the
    // aligner does not ask again once told to stop.
    hooks.cancelled = [&] { return ++polls > 2; };
    const Alignment found = align_layers(*ref, target, request, hooks);
    EXPECT_EQ(found.status, Alignment::Cancelled);
    EXPECT_EQ(found.transform, request.start);
    EXPECT_EQ(polls, 3);
}

TEST(FitTransform, FitsEachMotionAndRefusesWhatDoesNotFixIt) {
    // Four points, not all on one line, are more than even the affine motion needs. The targets
    // are computed exactly, so the fit must agree to rounding error in every matrix entry.
    const std::vector<cv::Point2d> from{{10, 20}, {200, 40}, {120, 300}, {400, 380}};
    struct Case {
        Motion motion;
        cv::Matx23d truth;
    };
    const Case cases[] = {
        {Motion::Translation, {1, 0, 4.5, 0, 1, -7.25}},
        {Motion::Similarity, moved({0, 0}, 30, 1.5, {12, -3})},
        {Motion::Affine, {1.1, 0.2, -5, -0.3, 0.9, 8}},
    };
    for (const Case& k : cases) {
        std::vector<cv::Point2d> to;
        for (cv::Point2d p : from)
            to.push_back(at(k.truth, p));
        cv::Matx23d fitted;
        ASSERT_TRUE(fit_transform(from, to, k.motion, fitted));
        EXPECT_LT(cv::norm(fitted - k.truth, cv::NORM_INF), 1e-9);
    }
    cv::Matx23d fitted;
    EXPECT_FALSE(fit_transform({}, {}, Motion::Translation, fitted));
    // Two equal source points leave angle and scale open, whatever their targets are.
    EXPECT_FALSE(fit_transform({{5, 5}, {5, 5}}, {{1, 1}, {2, 2}}, Motion::Similarity, fitted));
    // The sources all lie on y = x, so nothing fixes what an affine motion does across that line,
    // although three pairs would otherwise be enough.
    EXPECT_FALSE(
        fit_transform({{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {1, 0}, {2, 3}}, Motion::Affine, fitted));
}
