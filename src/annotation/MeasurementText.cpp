/*
 * Draws text over a filled background at a constant screen size. The constructor sets the whole
 * look, and update_style later changes just the parts it is given. The position doubles as the
 * item's single point, so get_points and set_points read and move the box itself.
 */
#include "MeasurementText.h"

#include <QPainter>

MeasurementText::MeasurementText(const QString& text, const QColor& text_color,
                                 const QColor& background, int size,
                                 const std::optional<QString>& anchor)
    : QGraphicsTextItem(text), bg_color(background), anchor_pos(anchor) {
    setDefaultTextColor(text_color);
    QFont f = font();
    // QFont accepts positive point sizes only, so zero or less becomes 12.
    f.setPointSize(size > 0 ? size : 12);
    setFont(f);
    setZValue(500);
    setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
}

void MeasurementText::update_style(int size, const std::optional<QColor>& text_color,
                                   const std::optional<QColor>& background,
                                   const std::optional<QString>& anchor) {
    if (size > 0 && size != font().pointSize()) {
        QFont f = font();
        f.setPointSize(size);
        setFont(f);
    }
    if (text_color && *text_color != defaultTextColor())
        setDefaultTextColor(*text_color);
    if (background && *background != bg_color) {
        bg_color = *background;
        // Qt does not know about bg_color, which is read in paint alone, so the repaint must be
        // requested here.
        update();
    }
    // This stores the name only; the box stays where it is until its position is set.
    if (anchor)
        anchor_pos = anchor;
}

int MeasurementText::font_size() const {
    return font().pointSize();
}

QList<QPointF> MeasurementText::get_points() const {
    return {pos()};
}

void MeasurementText::set_points(const QList<QPointF>& points) {
    if (!points.isEmpty())
        setPos(points.first());
}

void MeasurementText::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                            QWidget* widget) {
    if (!painter->isActive())
        return;
    // Far zoomed out the text is unreadable anyway; skip it.
    if (painter->transform().mapRect(QRectF(0, 0, 1, 1)).width() < 0.04)
        return;
    // The background must come first, or it would cover the text.
    painter->fillRect(boundingRect(), bg_color);
    QGraphicsTextItem::paint(painter, option, widget);
}
