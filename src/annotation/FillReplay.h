#pragma once
// Rebuilding a layer's mask from its seed list, as opening a project does.
#include "project/core/SideFiles.h"

#include <QString>
#include <atomic>
#include <functional>
#include <opencv2/core/mat.hpp>
#include <vector>

class MaskItem;

struct FillReplayOutcome {
    int outside = 0;        // seeds off their image (or of an unknown layer): kept, not filled
    int flooded = 0;        // seeds that grew a region (the others repeated one)
    bool cancelled = false; // the replay stopped before its last seed
};

// Replays `entries` in order into `mask`, each seed with its own threshold
// and colour over the image `base_of` gives for its base layer (none for an
// unknown layer), exactly as filling them one by one would: the same mask
// pixel for pixel and the same seed list.
//
// A seed inside a region that an earlier fill of the same base layer,
// threshold and colour grew from a pixel of the same value, and that no
// later fill has touched, would grow that region again: it is recorded
// without flooding. So the time grows with the pixels filled, not with the
// number of seeds times the pixels of the layer. Keeps one label per pixel
// of the mask while it runs (from the mask's own allocator; file-backed for
// a large mask, and then resident only a band at a time).
//
// `cancel` is looked at between seeds; once set, the replay stops and says
// so, and `mask` holds what was replayed so far (the caller throws it away).
// May run beside the window while the mask is in no scene.
FillReplayOutcome replay_fills(MaskItem& mask,
                               const std::vector<plyscope::project::FillEntry>& entries,
                               const std::function<cv::Mat(const QString& layer)>& base_of,
                               const std::atomic<bool>* cancel = nullptr);
