#pragma once
// The item record in the form of the measurement file (a literal map with
// colours as "#aarrggbb" text) and back.
#include "ItemInfo.h"
#include "project/core/SideFiles.h"

// Fields in file order; absent fields stay absent.
plyscope::project::ItemInfo to_record(const ItemInfo& info);

// The record of a map from the measurement file. A field of the wrong kind
// (a text where a number belongs, a colour that is not one) makes the record
// malformed: nothing is returned and `error` names the field.
std::optional<ItemInfo> from_record(const plyscope::project::ItemInfo& record,
                                    QString* error = nullptr);
