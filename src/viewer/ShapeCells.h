#pragma once
// The shapes of a canvas, kept in cells of a grid over the scene.
//
// Every shape put here becomes the child of a cell: a container at the
// scene's origin, with no transform, that paints nothing and is not found by
// item searches itself, at the shape's stacking value. The toolkit's spatial
// index files only the containers (their bounds say they hold their
// children), so adding, moving and removing a shape never touches the index,
// and painting and hit tests look only into the cells that meet the region
// asked for. Shapes keep their scene coordinates; the scene still lists
// them (with the cells' own items, which are no annotation items), and they
// select, move, hide and leave it as before. Stacking values (as they were
// when a shape joined its cell) order shapes among all other items as
// before; shapes of one value that overlap across a cell border stack by
// cell first, then in the order they joined.
//
// A cell's bounds hold its shapes' scene bounds. They grow when told of a
// change (changed()), when sync() finds that a shape's bounds grew (every
// geometry change of a shape, its pen and its position included, is found
// there), and are made anew when the item scale changes (follow_scale()).
//
// Level of detail: a cell of many shapes that are all tiny at the current
// view scale is "far". Its shapes are then neither painted nor found by item
// searches; one item per stacking value (found by no search by shape, only
// by those by bounding rectangle) paints far cells from rasters of
// their shapes, made when first painted at the scene's item scale and kept
// within a byte budget. A raster is dropped, and its region repainted, when
// a shape of the cell is added, removed or reported by changed(): callers
// must report every change of a shape's look (pen, brush, geometry) made
// outside the toolkit's own notifications. Selection, visibility, position
// and transform changes arrive through the shapes' itemChange() (their
// classes forward them to changed()). A change that makes a shape big on
// screen wakes its cell at once. Awake makes every cell near while it lives
// (rubber bands, exports).
//
// Ownership: the scene owns the cell containers and the level-of-detail
// items; this object only refers to them, and forgets those the scene
// deletes. GUI thread only.
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <map>
#include <memory>

class QGraphicsItem;
class QGraphicsScene;

namespace cells_detail {
class CellBox;
class CellHolder;
class FarPainter;
} // namespace cells_detail

class ShapeCells {
public:
    // Cells of `scene` (not owned; it must outlive this object or delete
    // its items first).
    explicit ShapeCells(QGraphicsScene* scene);
    ~ShapeCells();
    ShapeCells(const ShapeCells&) = delete;
    ShapeCells& operator=(const ShapeCells&) = delete;

    // Puts `item` (in this scene, in no scene, or in a cell already) into the
    // cell of its stacking value and of the centre of its scene bounds. An
    // item in another scene is left alone.
    void add(QGraphicsItem* item);

    // The cell holding `item` was told that it changed (its geometry or its
    // look); null-safe, and nothing for items outside cells.
    static void changed(QGraphicsItem* item);
    // The same for a change of look only (selection, visibility): the cell's
    // bounds are left as they are.
    static void look_changed(QGraphicsItem* item);
    // True when `item` lies in a cell.
    static bool in_cell(const QGraphicsItem* item);

    // Grows the bounds of every cell whose shapes' bounds grew since the
    // last look: O(cells) when none did.
    void sync();

    // Follows the view scale `viewScale` and the scene's item scale: cells
    // are made far or near, and when the item scale changed every cell's
    // bounds are made anew and every raster is dropped.
    void follow_scale(double viewScale, double itemScale);

    // Every shape in a cell, in no particular order: O(shapes), where the
    // scene's own sorted list of everything costs a sort by ancestry.
    QList<QGraphicsItem*> shapes() const;

    // Far cells and rasters held now (for tests and benchmarks).
    int far_count() const;
    int raster_count() const;

    // While alive, every cell is near: item searches and painting see every
    // shape. Nests.
    class Awake {
    public:
        explicit Awake(ShapeCells* cells);
        ~Awake();
        Awake(const Awake&) = delete;
        Awake& operator=(const Awake&) = delete;

    private:
        ShapeCells* m_cells;
    };

private:
    friend class cells_detail::CellBox;
    friend class cells_detail::CellHolder;
    friend class cells_detail::FarPainter;

    struct Level {
        QHash<quint64, cells_detail::CellBox*> cells;
        cells_detail::FarPainter* painter = nullptr;
    };

    cells_detail::CellBox* cell_for(double z, const QRectF& sceneBounds);
    void forget(cells_detail::CellBox* box);
    void forget(cells_detail::FarPainter* painter);
    void set_far(cells_detail::CellBox* box, bool far, bool repaint = true);
    bool should_be_far(const cells_detail::CellBox* box) const;
    void box_changed(cells_detail::CellBox* box);
    void update_far_bounds(Level& level);
    void drop_rasters();

    QGraphicsScene* m_scene;
    std::map<double, Level> m_levels;
    double m_side = 0; // cell side in scene units; fixed once the first cell is made
    double m_viewScale = 1.0;
    double m_itemScale = 1.0;
    int m_awake = 0;
    qsizetype m_rasterBytes = 0;
    quint64 m_paintSerial = 0;
};
