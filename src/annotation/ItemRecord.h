#pragma once
// Annotation items as item records and back, with nothing but the item and
// the record: no manager, no scene, no view. The manager's get_item_info
// and add_item are these functions fed with its settings. GUI thread (the
// items are graphics items).
#include "annotation/core/ItemInfo.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QString>
#include <memory>

class QGraphicsItem;

// The cosmetic pen of annotation shapes and their solid brush. Shapes of one
// style get the same pen and brush (the toolkit's values share their data
// when copied): a hundred thousand vias then hold one of each instead of a
// copy apiece.
QPen shape_pen(const QColor& color, int width);
QBrush shape_brush(const QColor& color);

// The settings a rebuilt item takes where its record says nothing: those of
// the drawing panels, in the manager's terms.
struct ItemStyle {
    QColor line_color = Qt::red;
    int line_width = 2;               // screen pixels (cosmetic pen)
    QColor fill = QColor(0, 0, 0, 0); // transparent = no fill; a fill takes the line colour
    QColor text_color = Qt::black;
    QColor text_bg_color = QColor(255, 255, 0);
    int font_size = 10;
    QString anchor = QStringLiteral("default");
    bool show_label = true; // whether the measurement label is shown
    QString group;          // SyncLayer of the item
    double PixelCalibration = 1.0;
    QString unit;
    int number = 1; // default names end in it ("RECT 7")
};

// The record of `item` at a view scale (screen pixels per scene unit; the
// label margin is in scene units at that zoom). An item that is not an
// annotation item gives a record of type "Unknown" alone.
ItemInfo record_of(const QGraphicsItem* item, double scale);

// `style` as a record asks for it: the label shown only when the record
// says so, no group unless it names one, and every style field the record
// has replacing the style's. Calibration, unit and number stay the style's.
ItemStyle record_style(const ItemInfo& record, ItemStyle style);

// A new item (owned by the caller, in no scene) with the record's geometry,
// name (or the default name of its type and style.number), group and
// detection fields, styled as record_style(record, style) says and measured
// in the style's calibration. The record's measures, margin, calibration and
// unit are not read. A free label is selectable and movable; a shape gets
// its interaction flags, manager and label from whoever adds it. Gives
// nothing for an unknown type, and nothing with `error` set for a record
// lacking a field its type needs.
std::unique_ptr<QGraphicsItem> build_item(const ItemInfo& record, const ItemStyle& style,
                                          QString* error = nullptr);
