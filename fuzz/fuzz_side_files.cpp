// Mask and measurement conversion of any parsed text, old forms included,
// and the performance-mode test on the raw bytes. What converts writes back
// and reads again to the same entries and records.
#include "FuzzSupport.h"
#include "project/core/LiteralNotation.h"
#include "project/core/SideFiles.h"

using namespace plyscope::project;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    old_form_marked(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    Literal value;
    try {
        value = read_literal(fuzzText(data, size));
    } catch (const FormatError&) {
        return 0;
    }
    const QStringList layers = {"Layer 3", "Second"};
    for (std::optional<double> rate : {std::optional<double>(), std::optional<double>(0.1)}) {
        const MaskRead mask = mask_entries_from_literal(value, "Layer 3", layers, rate);
        const MaskRead maskBack = mask_entries_from_literal(
            read_literal(write_literal(mask_entries_to_literal(mask.entries))), "Layer 3", layers,
            rate);
        fuzzCheck(maskBack.entries == mask.entries && maskBack.error.isEmpty());

        const MeasurementRead records = records_from_literal(value, rate);
        const MeasurementRead back = records_from_literal(
            read_literal(write_literal(records_to_literal(records.records))), rate);
        std::vector<ItemInfo> known;
        for (const ItemInfo& r : records.records)
            if (r.type != u"Unknown")
                known.push_back(r);
        fuzzCheck(back.records == known && back.error.isEmpty());
    }
    return 0;
}
