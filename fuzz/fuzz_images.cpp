// The checks made before any outside image is decoded, on any bytes: the
// header's size, the pixel budget and whether the data is all there. What
// passes declares a size within the budget; nothing is decoded here.
#include "FuzzSupport.h"
#include "common/ImageInput.h"

using namespace plyscope;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    try {
        const ImageHeader h = read_image_header(bytes);
        fuzzCheck(h.width > 0 && h.height > 0);
    } catch (const InputError&) {
    }
    try {
        const ImageHeader h = check_image(bytes);
        fuzzCheck(h.width > 0 && h.height > 0 && h.pixels() <= kMaxImagePixels);
    } catch (const InputError&) {
    }
    return 0;
}
