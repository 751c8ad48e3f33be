#pragma once
// Widths measured to a fraction of a pixel: a measuring line drawn across a
// track (a wire, a gate) has each end moved to the edge crossing near it.
//
// The image is read along the line over a band of parallel lines (the band
// averages out noise along the track); at each end, the edge is the peak of
// the profile's slope within `search` pixels, located between samples by a
// Gaussian fitted to the three slope samples around it (exact for an edge
// blurred by a Gaussian). The width's uncertainty is the spread of the
// widths found on each line of the band, divided by the square root of
// their number.
//
// Pure computation on the image; any thread.
#include <QPointF>
#include <opencv2/core/mat.hpp>
#include <optional>

struct EdgeWidth {
    QPointF a;            // the start moved to its edge
    QPointF b;            // the end moved to its edge
    double width = 0;     // |b - a| in pixels
    double sigma = 0;     // the width's standard uncertainty in pixels
};

struct EdgeSearch {
    double search = 6;  // how far from each end an edge may lie, in pixels
    int band = 7;       // lines averaged across the track, one pixel apart
    double step = 1;    // sampling along the line, in pixels
};

// The line from `a` to `b` snapped to the edges of `image` (8-bit, 1 or 3
// channels; read as grey). Nothing when the line is shorter than a pixel,
// leaves the image, or an end finds no edge (no slope standing out of the
// noise, or the same edge for both ends).
std::optional<EdgeWidth> snap_to_edges(const cv::Mat& image, QPointF a, QPointF b,
                                       const EdgeSearch& how = {});
