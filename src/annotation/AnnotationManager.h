#pragma once
// The annotation manager: holds the current drawing style, the pixel
// calibration, the fill settings and the item counter, describes items by
// their record (get_item_info) and rebuilds them from one (add_item), styles
// items and builds their measurement labels. GUI thread only.
#include "ItemRecord.h"
#include "annotation/core/ItemInfo.h"
#include "common/InitArg.h"

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QString>
#include <optional>

class AnnotationTreeView;
class ImageViewer;
class MaskFiles;
class MaskItem;
class MeasurementText;
class PointMarkerItem;
class QGraphicsItem;
class QMouseEvent;
class QGraphicsScene;
class QUndoStack;

class AnnotationManager : public QObject {
    Q_OBJECT
public:
    enum Mode {
        MODE_NONE = 0,
        MODE_LINE = 1,
        MODE_RECT = 2,
        MODE_CIRCLE = 3,
        MODE_POLYGON = 4,
        MODE_FREEHAND = 5,
        MODE_LABEL = 6,
        MODE_3POINT_CIRCLE = 7,
        MODE_CALIBRATION = 8,
        MODE_MASK = 9,
        MODE_DIAMETER = 10,
        MODE_OVERLAY = 11,
        MODE_ROTATE = 12,
    };

    AnnotationManager(ImageViewer* viewer, AnnotationTreeView* tree, const InitArg& initarg,
                      QObject* parent = nullptr);

    // --- drawing ----------------------------------------------------------------
    // Switches tools: drops what was being drawn, sets which annotation items
    // are selectable and movable (select and overlay tools only) and the cursor.
    void set_mode(int mode);
    // Canvas input, called before the view's own handling while a layer is shown.
    void mouse_press(QMouseEvent* event);
    void mouse_move(QMouseEvent* event);
    void mouse_release(QMouseEvent* event);
    // Moves by the view's own dragging: a press remembers where the items it
    // will drag are, the release pushes one "Move" step per item that moved.
    // mouse_press and mouse_release do this for the select tool; the window
    // calls them itself where it bypasses those (F2 mode).
    void begin_move(QMouseEvent* event);
    void end_move();
    // Finishes the polygon being drawn (at least three points).
    void finish_polygon();
    // Cancels the shape being drawn (Escape): a shape already on the canvas
    // goes with its "Add Item" step, which leaves no trace in the history;
    // a polygon or three-point circle in progress loses its points.
    void cancel_drawing();
    PointMarkerItem* add_point_marker(const QPointF& scenePos);
    // The square bounding rectangle of the circle through three points; the
    // empty rectangle for (nearly) collinear points.
    static QRectF compute_circle(const QPointF& a, const QPointF& b, const QPointF& c);
    // Grows a fill at a scene point on the active mask layer (fill tool).
    void fill_at(const QPointF& pos);
    // Stacking, visibility and binding of a fill mask to the active mask
    // layer; other items are left alone.
    void update_mask_layout(QGraphicsItem* item);

    // --- overlay alignment markers -----------------------------------------------
    // Places the next marker at a scene point (reference points green,
    // correction points red); at most four.
    void place_overlay_marker(const QPointF& pos);
    // Rebuilds the lines: green from marker 1 to 3, red from marker 2 to 4.
    void update_overlay_lines();
    // A marker was dragged: the lines follow.
    void marker_overlay_moved();
    // Removes all markers and lines.
    void clean_overlay_item();

    // Removes an item that no command holds (previews, markers) and destroys
    // it; one that a command holds is only taken off the canvas.
    void discard(QGraphicsItem* item);

    // --- the item record -----------------------------------------------------
    // record_of at the view's scale.
    ItemInfo get_item_info(const QGraphicsItem* item) const;
    // build_item in the current settings and counter, then the item's
    // manager and flags and, when labels are shown, its measurement label
    // (neither added to the scene or the tree). Changes the current
    // settings to the record's style; the caller restores them. A record of
    // an unknown type gives nothing; a record that lacks a field its type
    // needs gives nothing and sets `error`.
    std::pair<QGraphicsItem*, MeasurementText*> add_item(const ItemInfo& info,
                                                         QString* error = nullptr);
    // Applies the current settings to `item`; only the property named by
    // attr_name takes the current setting, every other keeps the item's own
    // ("" = a new item: every property takes the current setting).
    void apply_style(QGraphicsItem* item, int texttype = 0, const QString& attr_name = {});
    // itemtype 0: only ItemSendsGeometryChanges; 1: also selectable and movable.
    void make_selectable(QGraphicsItem* item, int itemtype = 0);

    // --- measurement labels --------------------------------------------------
    // Refreshes the item's label (made on first need, then kept and updated
    // in place). itemtype 0 decides anew whether it is shown, 1 only
    // refreshes a shown one; controller_type 0 adds the label to the scene,
    // 1 leaves that to the caller.
    MeasurementText* update_measurement_label(QGraphicsItem* item, int controller_type = 0,
                                              int itemtype = 0, const QString& attr_name = {});
    QPointF get_anchor_pos(const ItemInfo& info, const MeasurementText* label,
                           const QString& anchor) const;

    // Removes the item's label and the item from the scene; never destroys
    // the item (see the ownership rule in AnnotationItem.h).
    void deleteitem(QGraphicsItem* item);
    // The same for many items at once, in time proportional to their number.
    void deleteitems(const QList<QGraphicsItem*>& items);
    // Puts an item on the canvas, measured in the current calibration: a new
    // one with its label as the current settings say, one that deleteitem
    // took away with its label as it was (shown, hidden or none).
    void restore_item(QGraphicsItem* item, bool as_new = false);
    // Paths and free labels never get a measurement label.
    static bool takes_label(const QGraphicsItem* item);

    // --- style setters ---------------------------------------------------------
    void set_color(const QColor& color);
    void set_thickness(int width);
    void set_text_color(const QColor& color);
    void set_text_bg_color(const QColor& color);
    void set_text_thickness(int size);
    void set_fill(const QColor& color);
    void set_fill(); // no fill
    bool fill_on() const { return brush.color().alpha() != 0; }

    double view_scale() const;
    QGraphicsScene* scene() const;

    ImageViewer* viewer;
    AnnotationTreeView* tree;
    InitArg initarg;
    QUndoStack* undo_stack = nullptr;
    MaskFiles* mask_files = nullptr; // writes the mask files for the fill commands

    int mode = MODE_NONE;
    QPen pen;            // line pen of new shapes (cosmetic; width in screen pixels)
    QPen text_pen;       // colour = label text colour, width = label font size
    QColor text_bgcolor; // label background
    QBrush brush;        // fill of new shapes; transparent = no fill
    QString text;        // text of a new free label
    QString anchor_text = QStringLiteral("default");
    bool area_type = true; // show measurement labels on new items
    // New measuring lines move their ends to the edges of the track they cross.
    bool snap_to_edges = false;
    QString SyncLayer;     // group of new items
    double PixelCalibration = 1.0;
    QString unit;
    double Rotate_angle_deg = 0.0; // the last levelling angle accepted
    MaskItem* mask_item = nullptr;
    bool mask_visible = true;
    bool mask_top = false;
    int mask_Threshold = 3;
    QString MaskLayer;
    QString MaskLayer_img;
    int mask_layout_index = 0;
    int itemcount = 1;

    // drawing state
    std::optional<QPointF> start_pos;
    QGraphicsItem* temp_item = nullptr;    // rectangle, ellipse or diameter being dragged
    QGraphicsItem* preview_item = nullptr; // line, path, circle or polygon being drawn
    QList<QPointF> points;
    QList<PointMarkerItem*> point_list;
    QHash<QGraphicsItem*, QPointF> move_record;

signals:
    // The calibrate tool's bar was measured and its dialog accepted:
    // PixelCalibration and unit already hold the new calibration. Once per
    // accepted bar; a cancelled dialog or a bar of no length says nothing.
    void calibrated(double PixelCalibration, const QString& unit);
    // The levelling line's dialog was accepted with this angle (degrees,
    // also kept in Rotate_angle_deg). Sent after the line left the canvas.
    void levelled(double angle_deg);
    // A line to be snapped found no pair of edges near its ends: it stays as drawn.
    void edgesNotFound();

private:
    // The settings a new item takes, as build_item takes them.
    ItemStyle current_style() const;
    // A label's style: the record's values, except those attr_name names (or
    // the record lacks), which take the current settings.
    struct LabelStyle {
        QColor text_color;
        QColor bg_color;
        int font_size;
        QString anchor;
    };
    LabelStyle resolve_label_style(const ItemInfo& info, const QString& attr_name) const;
    void set_temp_rect(const QRectF& rect);
    QPointF scenePos(QMouseEvent* event) const;
    QPointF snapped_end(const QPointF& pos, bool shift) const;
    QRectF dragged_rect(const QPointF& pos, bool shift) const;
    void remove_markers();
    void finish_line(const QPointF& end);
    QGraphicsItem* push_new(QGraphicsItem* item, const QString& prefix);
};
