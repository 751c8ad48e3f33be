#pragma once
// What every annotation item carries besides its geometry, and the rules for
// who owns an item that is out of the scene.
//
// Ownership: an item in a scene is owned by the scene. An item that an undo
// command removed from the scene is kept alive by the commands that refer to
// it (through ItemRef) and destroyed when the last such reference goes while
// the item is out of the scene.
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class AnnotationManager;
class MeasurementText;
class QGraphicsItem;

// A reference count held by undo commands on the item they act on.
class CommandReferenced {
public:
    virtual ~CommandReferenced() = default;
    int command_refs = 0;
};

// The common annotation fields.
class AnnotationData : public CommandReferenced {
public:
    ~AnnotationData() override;

    QString name;      // display name in the annotation tree
    QString SyncLayer; // tree group name; empty = not grouped
    double PixelCalibration = 1.0;
    QString unit;
    AnnotationManager* manager = nullptr;
    // The item's latest measurement label; owned by the item. It counts as
    // shown while it is in a scene.
    QPointer<MeasurementText> measure_label;
    // The label was shown when the item was taken off the canvas.
    bool label_parked = false;
    // A measuring line snapped to the edges of a track: where it was snapped
    // (scene coordinates) and the width's uncertainty in pixels. The label
    // tells the width with it while the line stays where it was snapped.
    struct EdgeSnap {
        QLineF line;
        double sigma_px = 0;
    };
    // The fields few items carry (what detected an item, and on which layer
    // image; an edge snap) live apart, made when one is first set, so that
    // a million plain items carry one pointer for them.
    const std::optional<QString>& ai_source() const;
    const std::optional<QString>& ai_image() const;
    const std::optional<EdgeSnap>& edge_snap() const;
    void set_ai_source(std::optional<QString> source);
    void set_ai_image(std::optional<QString> image);
    void set_edge_snap(std::optional<EdgeSnap> snap);
    // The order in which items were made. The toolkit does not keep items
    // of equal stacking value in the order they joined the scene, so what
    // must number them the same way every time sorts by this.
    const quint64 creation_order = next_creation_order();

    // Replaces the measurement label, destroying the previous one.
    void set_measure_label(MeasurementText* label);
    bool label_shown() const;

private:
    static quint64 next_creation_order();

    struct Rare {
        std::optional<QString> ai_source;
        std::optional<QString> ai_image;
        std::optional<EdgeSnap> edge_snap;
    };
    static const Rare& none();
    Rare& rare();
    std::unique_ptr<Rare> m_rare;
};

// QGraphicsItem::type() of the annotation item classes and of measurement
// labels, one value per class, so that annotation_data() finds the fields
// by a switch instead of a cross-cast (it runs for every item of every
// batch, and the cross-cast compares type names).
enum AnnotationItemType : int {
    kRectItemType = 65536 + 0x504c, // QGraphicsItem::UserType + ...
    kEllipseItemType,
    kLineItemType,
    kPolygonItemType,
    kDiameterItemType,
    kPathItemType,
    kTextItemType,
};

// The annotation fields of `item`, or null when it is not an annotation
// item (layer image, fill mask, marker, measurement label, preview...).
AnnotationData* annotation_data(QGraphicsItem* item);
const AnnotationData* annotation_data(const QGraphicsItem* item);

// `items` in the order they were made, oldest first or (`newestFirst`)
// newest first; what is not an annotation item counts as made before any.
// Stable. Each item's order is read once, so that a million sort as fast as
// a million numbers.
QList<QGraphicsItem*> in_creation_order(const QList<QGraphicsItem*>& items,
                                        bool newestFirst = false);

// Horizontal scale of the first view showing the item's scene (screen pixels
// per scene unit), or nothing when the item is in no scene or it has no view.
std::optional<double> view_scale(const QGraphicsItem* item);
// The scale by which an item sizes the screen-sized parts of its bounds: the
// canvas scene's item scale (see CanvasScene), in any other scene the view
// scale; nothing when the item is in no scene or it has no view.
std::optional<double> bounds_scale(const QGraphicsItem* item);

// The hit area of an unfilled shape: every point within `reach` scene units
// of its outline, so that presses inside it reach the shapes below (pads
// drawn inside a die outline).
QPainterPath outline_hit_area(const QPainterPath& outline, double reach);

// Keeps an item alive for an undo command: see the ownership rule above.
class ItemRef {
public:
    ItemRef() = default;
    explicit ItemRef(QGraphicsItem* item);
    ItemRef(const ItemRef& other);
    ItemRef& operator=(const ItemRef& other);
    ~ItemRef();

    QGraphicsItem* get() const { return m_item; }
    QGraphicsItem* operator->() const { return m_item; }

private:
    void acquire();
    void release();
    QGraphicsItem* m_item = nullptr;
};
