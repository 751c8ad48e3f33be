#pragma once
// Measurement records as GeoJSON, for tools that read geometry (QuPath, GIS
// libraries): one Feature per record that has a geometry, in record order.
//
// Coordinates are image pixels as the records hold them (x to the right, y
// downwards); ellipses and diameter circles become polygons of 64 vertices.
// Properties carry the record's type, name, group, line colour ("#rrggbb")
// and its calibrated values (area or length, with the calibration and unit
// the record was measured with). Records of an unknown type, or lacking what
// their geometry needs, are skipped and counted.
//
// Pure computation on the records; callable from any thread.
#include "annotation/core/ItemInfo.h"

#include <QByteArray>
#include <vector>

struct GeoJsonExport {
    QByteArray text; // a FeatureCollection, UTF-8
    int features = 0;
    int skipped = 0;
};

GeoJsonExport geojson_of(const std::vector<ItemInfo>& records);
