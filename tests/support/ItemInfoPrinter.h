#pragma once
// Item records print in failure messages as the measurement file writes them.
#include "annotation/core/ItemInfo.h"
#include "project/core/LiteralNotation.h"
#include "project/core/SideFiles.h"

#include <ostream>

inline void PrintTo(const ItemInfo& info, std::ostream* os) {
    *os << plyscope::project::write_literal(
        plyscope::project::Literal(plyscope::project::record_from_item_info(info)));
}
