// A JPEG decoded by rows, with its blurred copy and levels made band by band,
// on any bytes: what opens either decodes every row or throws InputError,
// and never more rows than it declares. Sizes are kept small so that a run
// is not spent on allocations.
#include "FuzzSupport.h"
#include "common/ImageInput.h"
#include "layers/core/LayerLevels.h"

#include <opencv2/core.hpp>

using namespace plyscope;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    try {
        const std::unique_ptr<JpegRowDecoder> decoder = JpegRowDecoder::open(bytes);
        if (!decoder || decoder->size().area() > 4'000'000)
            return 0;
        const cv::Size s = decoder->size();
        int made = 0;
        BandedPreparation preparation(s, CV_8UC3, true, [&](int, int y, const cv::Mat& rows) {
            fuzzCheck(y >= 0 && y + rows.rows <= s.height);
            ++made;
        });
        cv::Mat rows(17, s.width, CV_8UC3);
        while (decoder->rows_done() < s.height) {
            const cv::Mat next = rows.rowRange(0, std::min(17, s.height - decoder->rows_done()));
            decoder->read(next);
            preparation.add_rows(next);
        }
        fuzzCheck(decoder->rows_done() == s.height && made > 0);
    } catch (const InputError&) {
    }
    return 0;
}
