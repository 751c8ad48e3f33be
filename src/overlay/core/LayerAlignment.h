#pragma once
// Automatic alignment of one layer of a die onto another. Layers look
// different (top metal, vias, lower metal, poly: bright on dark, dark on
// textured ground, different wires), so intensities are never compared:
// both are reduced to gradient magnitude, which is the same wherever the
// layers share an edge (a via, a die outline) whichever side is brighter.
//
// Coarse to fine: enhanced correlation (cv::findTransformECC) on the reduced
// levels of both images up to a level of about a megapixel, then, on finer
// levels down to full resolution, a local shift in each of a few dozen
// patches with structure, to which the transform is fitted with outliers
// left out. The patches also give the result's residual and confidence, and
// they refuse a layer that has nothing in common with the reference: its
// patches disagree with any one transform.
//
// Work grows with the patch count, not with the layer's size: full
// resolution is only read within the patches, and the reduced levels come
// from levels_of() (made once per layer and kept with it).
//
// Pure functions; any thread. The images are read, never changed.
#include <functional>
#include <opencv2/core.hpp>
#include <vector>

namespace plyscope::align {

enum class Motion { Translation, Similarity, Affine };

struct Request {
    Motion motion = Motion::Similarity;
    // Where the target probably lies: target pixel -> reference pixel (two
    // marker pairs, or the fitting of its size into the reference's); the
    // identity when the layers are roughly in place already.
    cv::Matx23d start = cv::Matx23d(1, 0, 0, 0, 1, 0);
    // The part of the target that holds picture (empty: all of it), so that
    // black bars around a fitted layer are no structure.
    cv::Rect targetArea;
};

struct Alignment {
    enum Status {
        Aligned,
        NotConverged,    // the correlation did not settle on any transform
        NothingInCommon, // too few places agree on one transform
        Cancelled,
    };
    Status status = NotConverged;
    // Target pixel -> reference pixel (the matrix cv::warpAffine takes to
    // lay the target over the reference). The start when not Aligned.
    cv::Matx23d transform = cv::Matx23d(1, 0, 0, 0, 1, 0);
    double residual = 0;   // RMS distance, reference pixels, of the agreeing places
    double confidence = 0; // share of the checked places that agree, 0 to 1
    int agreeing = 0;      // places that agree with the transform
    int checked = 0;       // places with structure in both layers
};

struct Hooks {
    std::function<void(double)> progress; // share done, 0 to 1
    std::function<bool()> cancelled;      // polled; true stops with Cancelled
};

// Estimates the transform that lays `target` over `ref` (8-bit, 1 or 3
// channels, any sizes).
Alignment align_layers(const cv::Mat& ref, const cv::Mat& target, const Request& request,
                       const Hooks& hooks = {});

// `image` laid over a reference of `size` by `m` (target pixel -> reference
// pixel): bicubic, black where the image does not reach, in layer memory.
cv::Mat aligned_image(const cv::Mat& image, const cv::Matx23d& m, cv::Size size);

// `m` as the nearest transform of the kind `motion` allows.
cv::Matx23d restrict_to(const cv::Matx23d& m, Motion motion);

// The least-squares transform of the kind `motion` that carries `from`
// onto `to` (at least 1, 2 or 3 pairs); none when they do not determine it.
bool fit_transform(const std::vector<cv::Point2d>& from, const std::vector<cv::Point2d>& to,
                   Motion motion, cv::Matx23d& out);

} // namespace plyscope::align
