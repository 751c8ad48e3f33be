// The PKG name pre-scan and reader on any bytes: a name list, the layers, a
// FormatError, or "not a PKG file" — and both agree on the names. The layers
// never hold more bytes than the file, and their image headers are read
// without decoding.
#include "FuzzSupport.h"
#include "project/core/PackFiles.h"
#include "project/core/SafeFiles.h"

using namespace plyscope::project;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    QBuffer buffer;
    buffer.setData(fuzzBytes(data, size));
    buffer.open(QIODevice::ReadOnly);
    std::optional<QStringList> names;
    bool scanFailed = false;
    try {
        names = load_pkg_file(buffer);
    } catch (const FormatError&) {
        scanFailed = true;
    }
    buffer.seek(0);
    try {
        const std::optional<PackContents> pack = read_pkg(buffer);
        // Not a PKG file for one means not a PKG file for the other.
        fuzzCheck(pack ? names.has_value() : !names && !scanFailed);
        if (pack && names) {
            fuzzCheck(pack->layers.size() == static_cast<size_t>(names->size()));
            size_t held = 0;
            for (size_t i = 0; i < pack->layers.size(); ++i) {
                fuzzCheck(pack->layers[i].name == names->at(static_cast<qsizetype>(i)));
                fuzzCheck(
                    is_layer_image_extension(split_extension(pack->layers[i].fileName).extension));
                held += static_cast<size_t>(pack->layers[i].data.size());
            }
            fuzzCheck(held <= size);
            layer_headers(*pack);
        }
    } catch (const FormatError&) {
    }
    return 0;
}
