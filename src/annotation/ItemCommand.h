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
class ImageViewer;
class MaskHost;
class QGraphicsItem;

// Puts a new item on the canvas (with its label and tree row); undo takes it
// off again. The item is usually already styled; redo adds it.
class AddItemCommand : public QUndoCommand {
public:
    AddItemCommand(AnnotationManager* manager, QGraphicsItem* item);
    void redo() override;
    void undo() override;

private:
    AnnotationManager* m_manager;
    ItemRef m_item;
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
    struct Label {
        QPointF pos;
        int font_size = 0;
        QColor text_color;
        QColor bg_color;
        std::optional<QString> anchor;
        bool shown = false;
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
    bool m_undone = false;
};

// One fill: undo puts back the previous colours of the filled pixels and
// withdraws the seed from the mask's entry list; redo restores both. The
// layer's mask file is rewritten each time, so it always replays to what
// the canvas shows. Once the layer was turned, levelled or aligned, the
// recorded pixels are elsewhere: the command then changes nothing and
// leaves the history.
class MaskRoiCommand : public QUndoCommand {
public:
    MaskRoiCommand(MaskItem* mask, MaskItem::Fill fill, MaskHost* host);
    void redo() override;
    void undo() override;

private:
    void paint(bool newValue);

    bool outdated();

    ItemRef m_mask;
    MaskItem::Fill m_fill;
    size_t m_seedIndex;
    MaskHost* m_host;
    int m_geometry;
    bool m_first = true;
};

// Clears the fills of one layer (its fill masks leave the scene, its mask
// file is emptied); undo brings masks, mask images and mask file back, unless
// a layer was turned, levelled or aligned since (see MaskRoiCommand).
class DeleteAllMaskCommand : public QUndoCommand {
public:
    DeleteAllMaskCommand(MaskHost* host, ImageViewer* viewer, const QList<int>& layers,
                         const QList<MaskItem*>& masks);
    void redo() override;
    void undo() override;

private:
    struct Snapshot {
        ItemRef item;
        cv::Mat mask; // a copy of the accumulated mask
        QString layout_name;
        QString base_img_name;
        int geometry;
    };
    MaskHost* m_host;
    ImageViewer* m_viewer;
    QList<int> m_layers;
    QList<Snapshot> m_snapshots;
};
