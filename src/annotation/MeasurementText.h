#pragma once
// A small text box of constant screen size: the measurement label of a shape
// and, with is_free_label set, the free text label of the label tool.
#include "AnnotationItem.h"

#include <QColor>
#include <QGraphicsTextItem>
#include <QList>
#include <QPointF>
#include <optional>

class MeasurementText : public QGraphicsTextItem, public AnnotationData {
    Q_OBJECT
public:
    explicit MeasurementText(const QString& text, const QColor& text_color = Qt::black,
                             const QColor& bg_color = QColor(255, 255, 0), int font_size = 12,
                             const std::optional<QString>& anchor = std::nullopt);

    // Every value given replaces the current one; a font size of 0 and absent
    // colours or anchor leave the current value.
    void update_style(int font_size, const std::optional<QColor>& text_color,
                      const std::optional<QColor>& bg_color,
                      const std::optional<QString>& anchor = std::nullopt);

    QList<QPointF> get_points() const;
    void set_points(const QList<QPointF>& points);

    int font_size() const;

    int type() const override { return kTextItemType; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    QColor bg_color;
    std::optional<QString> anchor_pos;
    // True for a free text label (an annotation item of its own); false for
    // a shape's measurement label.
    bool is_free_label = false;
};
