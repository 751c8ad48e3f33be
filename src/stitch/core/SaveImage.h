#pragma once
// Writing a panorama: JPEG (quality 95, 4:4:4), PNG (level 3) or BigTIFF
// with LZW, by the file name's extension. The file is written as an
// AtomicFile, so a failed or killed write never leaves a damaged or
// half-written file, visible or hidden, and never writes through a link.
#include <QString>
#include <memory>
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

// True when `path` names a TIFF: a format that TiffStripWriter writes.
bool is_tiff_path(const QString& path);

// A panorama of a known size written as a BigTIFF (LZW, RGB) band of rows
// by band of rows, as they are made, so that the whole image is never held.
// The file is an AtomicFile: nothing is visible at `path` until commit(),
// and a writer destroyed before it (a failure, a cancelled run) leaves the
// target as it was. Every step throws StitchError with the cause.
class TiffStripWriter {
public:
    TiffStripWriter(const QString& path, cv::Size size);
    ~TiffStripWriter();
    TiffStripWriter(const TiffStripWriter&) = delete;
    TiffStripWriter& operator=(const TiffStripWriter&) = delete;

    // The next rows, top to bottom: 8-bit BGR of the panorama's width.
    void append(const cv::Mat& rows);
    // Once every row has come: the file takes the target's place.
    void commit();

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace plyscope::stitch
