#pragma once
// Writing a panorama: JPEG (quality 95, 4:4:4), PNG (level 3) or BigTIFF
// with LZW, by the file name's extension. The file is written as an
// AtomicFile, so a failed or killed write never leaves a damaged or
// half-written file, visible or hidden, and never writes through a link.
#include <QString>
#include <opencv2/core/mat.hpp>

namespace plyscope::stitch {

// The largest JPEG side: the format stores sizes in 16 bits.
constexpr int JPEG_MAX_SIDE = 65535;

// True when `path` names a format that save_large_image writes.
bool is_supported_image_path(const QString& path);

// Writes `panorama` (8-bit BGR; other depths are clipped to 0..255) to
// `path`. Throws StitchError: "Unsupported format" for another extension
// (nothing written), or a text that says why the image could not be written.
void save_large_image(const cv::Mat& panorama, const QString& path, int jpg_quality = 95);

} // namespace plyscope::stitch
