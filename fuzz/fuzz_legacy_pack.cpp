// The legacy pack name scan and reader on any bytes; layer names are always
// plain file names.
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
        read_old_pack(buffer);
    } catch (const FormatError&) {
    }
    return 0;
}
