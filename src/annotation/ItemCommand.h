#pragma once
// Undo commands for annotation items. Every command keeps the items it acts
// on alive through ItemRef (see AnnotationItem.h), so undoing and redoing
// never touches a destroyed item.
#include "AnnotationItem.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QUndoCommand>
#include <QVariant>
#include <functional>
#include <optional>

#include "MaskItem.h"

class AnnotationManager;
class MaskFiles;
class QGraphicsItem;

// Whether a step is being undone or redone right now. What it changes can
// move the selection and with it the property panels; their handlers must
// then record no step of their own, for a push at that moment would cut off
// every step above this one.
bool undo_step_running();

// Puts a new item on the canvas (with its label and tree row); undo takes it
// off again. The item is usually already styled; redo adds it.
class AddItemCommand : public QUndoCommand {
public:
    AddItemCommand(AnnotationManager* manager, QGraphicsItem* item);
    void redo() override;
    void undo() override;

    QGraphicsItem* item() const { return m_item.get(); }
    // The next undo also takes this step out of the history, as if it had
    // never been pushed (a shape whose drawing was cancelled).
    void withdraw_on_undo() { m_withdraw = true; }

private:
    AnnotationManager* m_manager;
    ItemRef m_item;
    bool m_first = true; // the push's redo shows a new item; later ones restore it
    bool m_withdraw = false;
};

// Puts many new items on the canvas at once (a detection run) as one step,
// with one tree notice for all of them; undo takes them all off again.
class AddItemsCommand : public QUndoCommand {
public:
    AddItemsCommand(AnnotationManager* manager, const QList<QGraphicsItem*>& items);
    void redo() override;
    void undo() override;

private:
    AnnotationManager* m_manager;
    QList<ItemRef> m_items;
    bool m_first = true; // the push's redo shows new items; later ones restore them
};

// Takes items off the canvas and the tree; undo puts them back in order.
class DeleteAllItemCommand : public QUndoCommand {
public:
    DeleteAllItemCommand(AnnotationManager* manager, const QList<QGraphicsItem*>& items);
    void redo() override;
    void undo() override;

private:
    AnnotationManager* m_manager;
    QList<ItemRef> m_items;
};

// Position and style of one item, for undoing style changes.
struct ItemState {
    struct Label { // its place follows from its anchor and the shape
        int font_size = 0;
        QColor text_color;
        QColor bg_color;
        std::optional<QString> anchor;
        bool shown = false;
        bool operator==(const Label&) const = default;
    };
    QPointF pos;
    QString SyncLayer;
    std::optional<QPen> pen;
    std::optional<QBrush> brush;
    // free text labels
    std::optional<QString> text;
    int font_size = 0;
    std::optional<QColor> text_color;
    std::optional<QColor> bg_color;
    // shapes with a measurement label
    std::optional<Label> label;

    bool operator==(const ItemState&) const = default;

    static ItemState capture(QGraphicsItem* item);
    void apply(AnnotationManager* manager, QGraphicsItem* item) const;
};

// Re-applies captured states: undo the old ones, redo the new ones.
class ItemStateCommand : public QUndoCommand {
public:
    ItemStateCommand(AnnotationManager* manager, const QList<QGraphicsItem*>& items,
                     const QList<ItemState>& old_states, const QList<ItemState>& new_states,
                     const QString& text = QStringLiteral("Modify Items"));
    void redo() override;
    void undo() override;

private:
    void apply(const QList<ItemState>& states);

    AnnotationManager* m_manager;
    QList<ItemRef> m_items;
    QList<ItemState> m_old;
    QList<ItemState> m_new;
};

// Changes one property of one item: "pos" (Move), "rect", "line", "polygon"
// (Resize) or "diameter" (angle). The change is usually made before the push,
// so the first redo re-applies the value already in place.
class PropertyChangeCommand : public QUndoCommand {
public:
    using Apply = std::function<void(QGraphicsItem*, const QVariant&)>;

    PropertyChangeCommand(QGraphicsItem* item, const QString& property, const QVariant& old_value,
                          const QVariant& new_value, Apply apply, const QString& text);

    void redo() override;
    void undo() override;

    const QString& property() const { return m_property; }

private:
    void relabel();

    ItemRef m_item;
    QString m_property;
    QVariant m_old;
    QVariant m_new;
    Apply m_apply;
};

// One fill, as MaskItem::add_mask_at just made and showed it (the first redo,
// on the push, only writes the layer's mask file): undo puts back the
// previous colours of the filled pixels and withdraws the seed from the
// mask's entry list; redo restores both. The layer's mask file is written
// each time, so it always replays to what the canvas shows. Once the layer was turned, levelled or
// aligned, the recorded pixels are elsewhere, and once another project was opened they belong to
// files that are not open: the command then changes nothing, writes nothing and leaves the history.
class MaskRoiCommand : public QUndoCommand {
public:
    MaskRoiCommand(MaskItem* mask, MaskItem::Fill fill, MaskFiles* files);
    void redo() override;
    void undo() override;

private:
    void paint(bool newValue);

    bool outdated();

    ItemRef m_mask;
    MaskItem::Fill m_fill;
    size_t m_seedIndex;
    MaskFiles* m_files;
    int m_geometry;
    bool m_first = true;
};

// Clears the fills of one layer: its fill masks are emptied in place (pixels
// and seeds) and its mask file is emptied; undo brings pixels, seeds and
// mask file back. The masks stay the same objects, so the fill steps around
// this one keep acting on what is shown. Once a layer was turned, levelled
// or aligned or another project opened (see MaskRoiCommand), neither undo
// nor redo does anything. After each, `rechoose` binds the active mask layer
// anew.
class DeleteAllMaskCommand : public QUndoCommand {
public:
    DeleteAllMaskCommand(MaskFiles* files, const QList<MaskItem*>& masks,
                         std::function<void()> rechoose);
    void redo() override;
    void undo() override;

private:
    struct Snapshot {
        ItemRef item;
        cv::Mat mask; // a copy of the accumulated mask
        std::vector<MaskItem::FillEntry> seeds;
        QString layout_name;
        int geometry;
    };
    bool outdated();

    MaskFiles* m_files;
    std::function<void()> m_rechoose;
    QList<Snapshot> m_snapshots;
    bool m_first = true;
};
