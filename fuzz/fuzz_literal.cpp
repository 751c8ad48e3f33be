// The literal-notation reader: any text is refused or read; what is read
// writes back to a text that reads back to the same value.
#include "FuzzSupport.h"
#include "project/core/LiteralNotation.h"

using namespace plyscope::project;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Literal value;
    try {
        value = read_literal(fuzzText(data, size));
    } catch (const FormatError&) {
        return 0;
    }
    const std::string written = write_literal(value);
    fuzzCheck(read_literal(written) == value);
    fuzzCheck(write_literal(read_literal(written)) == written);
    return 0;
}
