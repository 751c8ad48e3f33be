#pragma once
// The canvas scene: a QGraphicsScene with a spatial index, so that painting
// and hit-testing visit what lies in the region asked for, not every item.
//
// Annotation items keep handles, tick marks and hit margins of constant
// screen size, so their bounds depend on the zoom. The index holds bounds as
// they were when it filed an item, and the toolkit requires an item to
// announce a change of its bounds before it happens; a zoom would change the
// bounds of every item at once. So those items size their bounds by
// item_scale(), a scale that changes only through set_item_scale(), which
// files every item anew. item_scale() is a power of two at or below the
// view's scale: bounds then hold the screen-sized parts at every zoom down
// to it, and the index is rebuilt only when the zoom crosses a power of two.
// The index keeps one depth whatever the item count (see CanvasScene.cpp),
// also after a batch removal restores it, in whichever scene.
//
// Shapes join the scene through add_annotation(), which keeps them in cells
// (see ShapeCells.h); a shape's look changed outside the toolkit's own
// notifications (pen, brush, geometry) is reported through shape_changed().
// Shapes in far cells are found by the scene's own searches only while
// ShapeCells::Awake lives; the canvas view wakes them for the left button.
//
// GUI thread only.
#include <QGraphicsScene>
#include <memory>

class ShapeCells;

class CanvasScene : public QGraphicsScene {
    Q_OBJECT
public:
    explicit CanvasScene(QObject* parent = nullptr);
    ~CanvasScene() override;

    // Adds an annotation item (or puts it back): a shape goes into its cell,
    // a label (sized on screen, never in a cell) joins the scene plainly.
    void add_annotation(QGraphicsItem* item);
    // add_annotation() when `scene` is a canvas, else a plain addItem();
    // null-safe.
    static void add_annotation_to(QGraphicsScene* scene, QGraphicsItem* item);
    // Reports a change of `item`'s look or geometry to its cell; null-safe,
    // nothing for items outside cells.
    static void shape_changed(QGraphicsItem* item);
    // The same for a change of look only (selection, visibility).
    static void shape_look_changed(QGraphicsItem* item);
    // The cells of this scene.
    ShapeCells& cells() { return *m_cells; }
    // Brings every cell's bounds up to the shapes' bounds; O(cells) when
    // nothing changed. Run before every event the scene handles; painting
    // and item searches outside events (a view's paint, a rubber band)
    // run it first too.
    void sync_cells();

    // Screen pixels per scene unit by which items size their screen-sized
    // margins; 1 until told otherwise.
    double item_scale() const { return m_itemScale; }
    // Follows a view scale `s` (> 0): item_scale() becomes the largest power
    // of two not above s. When that changes, every item is filed anew in the
    // index (lazily, at the next search) and the scene is repainted. Cells
    // are made far or near for `s`.
    void follow_view_scale(double s);

    // The power of two that follow_view_scale() would take for `s`.
    static double item_scale_for(double s);

    // Takes `items` out of `scene` (any scene; null items and items of other
    // scenes are passed over) in the order given, calling `takeOut` for each
    // to do the removal itself (it must remove the item, and may remove
    // others, such as a label, that are in `items` too or not). The toolkit's
    // spatial index takes items out one at a time in time growing with the
    // number it holds; for a large batch the scene goes without an index
    // while they leave and files the rest anew afterwards, so that a batch
    // of a hundred thousand costs as much per item as a batch of ten.
    template <class TakeOut>
    static void take_out_all(QGraphicsScene* scene, const QList<QGraphicsItem*>& items,
                             TakeOut&& takeOut) {
        const BatchRemoval batch(scene, items.size());
        for (QGraphicsItem* item : items)
            takeOut(item);
    }

protected:
    bool event(QEvent* event) override;

private:
    // Prepares `scene` for taking out `count` items and restores its index
    // when it goes.
    class BatchRemoval {
    public:
        BatchRemoval(QGraphicsScene* scene, qsizetype count);
        ~BatchRemoval();
        BatchRemoval(const BatchRemoval&) = delete;
        BatchRemoval& operator=(const BatchRemoval&) = delete;

    private:
        QGraphicsScene* m_scene = nullptr;
        bool m_unindexed = false;
    };

    double m_itemScale = 1.0;
    std::unique_ptr<ShapeCells> m_cells;
};
