// Items as records and back with no manager at all: what the measurement
// file stores must rebuild into the same item, and describe it again
// exactly as it was stored.
#include "annotation/AnnotationItem.h"
#include "annotation/ItemRecord.h"
#include "support/ItemInfoPrinter.h"

#include <QGraphicsItem>
#include <gtest/gtest.h>

namespace {

ItemInfo shape(const QString& type, int width, double margin) {
    ItemInfo r;
    r.type = type;
    r.color = QColor(0x12, 0x34, 0x56);
    r.width = width;
    r.area_type = false;
    r.SyncLayer_type = QStringLiteral("Pads");
    r.name = type + QStringLiteral(" A");
    r.PixelCalibration = 0.5;
    r.unit = QStringLiteral("um");
    r.margin = margin;
    return r;
}

} // namespace

TEST(ItemRecordTest, EveryKindOfItemRoundTripsThroughItsRecord) {
    ItemStyle style;
    style.PixelCalibration = 0.5;
    style.unit = QStringLiteral("um");
    style.number = 7;
    const double scale = 2;

    std::vector<ItemInfo> records;
    ItemInfo rect = shape("Rectangle", 3, 3); // margin max(6, w) / scale
    rect.x = 10, rect.y = 20, rect.x_end = 50, rect.y_end = 80;
    rect.brush = rect.color; // a fill takes the line colour
    rect.ai_source = QStringLiteral("wire_bond");
    rect.ai_image = QStringLiteral("metal1");
    records.push_back(rect);

    ItemInfo ellipse = shape("Ellipse", 8, 4);
    ellipse.x = -5, ellipse.y = 0.25, ellipse.x_end = 35, ellipse.y_end = 60.5;
    ellipse.brush = QColor(0, 0, 0, 0); // no fill
    records.push_back(ellipse);

    ItemInfo line = shape("Line", 3, 3.75);                   // max(6, 2.5 w) / scale
    line.x = 30, line.y = 40, line.x_end = 0, line.y_end = 0; // ends not reordered
    records.push_back(line);

    ItemInfo polygon = shape("Polygon", 2, 3);
    polygon.pointlist = QList<QPointF>{{0, 0}, {40, 0}, {0, 30}};
    polygon.x = 0, polygon.y = 0, polygon.x_end = 40, polygon.y_end = 30;
    polygon.brush = polygon.color;
    records.push_back(polygon);

    ItemInfo path = shape("Path", 2, 3);
    path.pointlist = QList<QPointF>{{1, 1}, {5, 9}, {12, 3}};
    records.push_back(path);

    ItemInfo diameter = shape("Diameter", 2, 3);
    diameter.pointlist = QList<QPointF>{{10, 10}, {110, 110}};
    diameter.angle = 0;
    // Its left end, then its right: (10, 60) and (110, 60).
    diameter.x = 10, diameter.y = 60, diameter.x_end = 110, diameter.y_end = 60;
    records.push_back(diameter);

    ItemInfo text;
    text.type = QStringLiteral("Text");
    text.x = 7, text.y = 9;
    text.text_color = QColor(Qt::blue);
    text.text_bg_color = QColor(Qt::white);
    text.text_width = 14;
    text.text_item = QStringLiteral("via 3");
    text.area_type = false;
    text.SyncLayer_type = QString();
    text.name = QStringLiteral("note");
    text.PixelCalibration = 1.0; // free labels are never calibrated
    text.unit = QString();
    text.margin = 2.5;
    records.push_back(text);

    for (const ItemInfo& r : records) {
        SCOPED_TRACE(r.type.toStdString());
        QString error;
        const std::unique_ptr<QGraphicsItem> item = build_item(r, style, &error);
        ASSERT_TRUE(item) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(item->scene(), nullptr);
        EXPECT_EQ(annotation_data(item.get())->manager, nullptr);
        ItemInfo back = record_of(item.get(), scale);
        // Measured anew from the geometry; that is the measures' own business.
        back.area.reset();
        back.length.reset();
        EXPECT_EQ(back, r);
    }
}

TEST(ItemRecordTest, RecordsTakeTheStyleOnlyWhereTheySayNothing) {
    ItemStyle style;
    style.line_color = Qt::green;
    style.line_width = 5;
    style.fill = Qt::yellow;
    style.show_label = true;
    style.group = QStringLiteral("Old group");
    style.PixelCalibration = 0.25;
    style.unit = QStringLiteral("mm");
    style.number = 12;

    ItemInfo bare;
    bare.type = QStringLiteral("Rectangle");
    bare.x = 0, bare.y = 0, bare.x_end = 4, bare.y_end = 2;
    // A record says nothing of label or group: neither is taken from the style.
    const ItemStyle taken = record_style(bare, style);
    EXPECT_FALSE(taken.show_label);
    EXPECT_TRUE(taken.group.isEmpty());

    const std::unique_ptr<QGraphicsItem> item = build_item(bare, style);
    ASSERT_TRUE(item);
    const ItemInfo back = record_of(item.get(), 1);
    EXPECT_EQ(back.name, "RECT 12");
    EXPECT_EQ(back.color, QColor(Qt::green));
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.brush, QColor(Qt::green)) << "fill on: in the line colour";
    EXPECT_EQ(back.SyncLayer_type, "");
    EXPECT_EQ(back.unit, "mm");
    EXPECT_DOUBLE_EQ(*back.area, 4 * 2 * 0.25 * 0.25);

    // Unknown types give nothing quietly; a record short of a field says which.
    ItemInfo odd = bare;
    odd.type = QStringLiteral("Hexagon");
    QString error;
    EXPECT_FALSE(build_item(odd, style, &error));
    EXPECT_TRUE(error.isEmpty());
    ItemInfo broken = bare;
    broken.x_end.reset();
    EXPECT_FALSE(build_item(broken, style, &error));
    EXPECT_TRUE(error.contains("x_end")) << error.toStdString();
}
