#pragma once
// What the fill commands need from the window that owns the project: writing
// a layer's mask file and re-choosing the active mask layer.
#include "project/core/SideFiles.h"

#include <QString>
#include <vector>

class MaskHost {
public:
    virtual ~MaskHost() = default;
    virtual void save_mask(const QString& layer,
                           const std::vector<plyscope::project::FillEntry>& entries) = 0;
    virtual void chang_Mask_layout() = 0;
    // How often the layer's image was turned, levelled or aligned: fills
    // recorded before the last change no longer sit where their pixels say.
    virtual int layer_geometry(const QString& layer) const {
        (void)layer;
        return 0;
    }
};
