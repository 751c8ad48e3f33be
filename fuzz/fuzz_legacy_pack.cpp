// The legacy pack name scan and reader on any bytes; layer names are always
// plain file names, and the records, which may not share a byte, never hold
// more than the file.
#include "FuzzSupport.h"
#include "project/core/PackFiles.h"

using namespace plyscope::project;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    QBuffer buffer;
    buffer.setData(fuzzBytes(data, size));
    buffer.open(QIODevice::ReadOnly);
    try {
        for (const QString& name : load_old_pack_file(buffer))
            fuzzCheck(!name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
                      name != u"." && name != u"..");
    } catch (const FormatError&) {
    }
    buffer.seek(0);
    try {
        const PackContents pack = read_old_pack(buffer);
        size_t held = 0;
        for (const PackedLayer& layer : pack.layers)
            held += static_cast<size_t>(layer.data.size());
        fuzzCheck(held <= size);
        layer_headers(pack);
    } catch (const FormatError&) {
    }
    return 0;
}
