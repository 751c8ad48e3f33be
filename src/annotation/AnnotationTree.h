#pragma once
// The side tree of named annotation items and their groups.
//
// AnnotationTreeModel holds one row per named item and per group: column 0
// the name (with the graphics item and the group flag in user roles),
// column 1 the visibility eye. Groups live only at the top level and never
// nest; an item sits at the top level or directly inside a group. Group
// membership is also kept on each item (AnnotationData::SyncLayer), which is
// what survives saving; the tree keeps both in step.
//
// AnnotationTreeView binds the model to an existing QTreeView and to the
// canvas scene: clicks select and hide items, the context menu renames and
// dissolves groups, and drops move items in and out of groups.
//
// Ownership: the tree never owns graphics items. Rows refer to items by raw
// pointer; whoever removes an item from the scene for good (the undo
// commands) first removes its row with on_canvas_items_deleted(), which takes
// the item out of the scene but never deletes it. The model is a child of the
// tree widget; the controller owns neither the widget nor the scene.
//
// Every modal question goes through dialogs(), parented to the tree widget's
// window. GUI thread only.
#include <QList>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QStandardItemModel>
#include <QString>
#include <memory>

class QGraphicsItem;
class QGraphicsScene;
class QMenu;
class QTreeView;

class AnnotationTreeModel : public QStandardItemModel {
    Q_OBJECT
public:
    // Column 0 roles: the graphics item (null for a group) and the group flag.
    static constexpr int GRAPHICS_ITEM_ROLE = Qt::UserRole + 1;
    static constexpr int IS_GROUP_ROLE = Qt::UserRole + 2;
    // The only drag payload type: one big-endian int32 row number per dragged
    // column-0 index.
    static const QString MIME_TYPE;
    static const QString EYE_VISIBLE; // U+1F441 U+FE0F
    static const QString EYE_HIDDEN;  // U+274C

    // `tree_widget` becomes the model's parent; drops read its selection.
    explicit AnnotationTreeModel(QTreeView* tree_widget);

    // Sets the two column headers from the text table ("level", "Toggle").
    void retranslate();

    // A new row [text, visible eye] for an item, or for a group when `item`
    // is null. The caller inserts it (and so takes ownership).
    static QList<QStandardItem*> make_row(const QString& text, QGraphicsItem* item);

    static QGraphicsItem* graphics_item(const QStandardItem* entry);
    static bool is_group(const QStandardItem* entry);
    // The eye entry of the row of a column-0 entry.
    QStandardItem* eye_of(QStandardItem* entry) const;
    // Takes the row of a column-0 entry out of its parent (or the top level);
    // the caller owns the returned entries until it inserts them again.
    QList<QStandardItem*> take_row_of(QStandardItem* entry);

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // Moves the tree widget's current selection (the payload is not read back)
    // by the grouping rules, and always answers false so that the view removes
    // no source row: the move is already made.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    void drop_at_top_level(QStandardItem* moved);
    void drop_into_group(QStandardItem* moved, QStandardItem* group);

    QPointer<QTreeView> m_tree;
};

class AnnotationTreeView : public QObject {
    Q_OBJECT
public:
    // Installs a new model on `tree_widget` and sets the widget up (column
    // widths, internal-move drag and drop, custom context menu, no editing).
    // Both pointers must outlive the controller.
    AnnotationTreeView(QTreeView* tree_widget, QGraphicsScene* scene, QObject* parent = nullptr);

    // Appends a row for a named item: at the top level, or inside the group
    // named by its SyncLayer (made when the name is new; when the name is an
    // item's, the item stays at the top level).
    void additem_model(const QString& name, QGraphicsItem* item);
    // Removes the items' rows (and a group left empty) and takes the items out
    // of their scene without deleting them.
    void on_canvas_items_deleted(const QList<QGraphicsItem*>& items);
    // Depth-first search below `parent` (null = the whole tree) for the
    // column-0 entry of `item`; null when there is none.
    QStandardItem* find_model_item_by_graphics_item(QStandardItem* parent,
                                                    QGraphicsItem* item) const;

    // Moves the selected canvas items that have a top-level row into a new
    // group; makes no group when there are none.
    void additem_group_model(const QString& group_name);
    // Asks for a group name and groups the selected canvas items.
    void group_selected_canvas_items();
    // True when no column-0 entry at any depth has exactly `name`; false for
    // the empty name.
    bool check_name_unique(const QString& name) const;

    // Column 1 toggles visibility; column 0 selects on the canvas the items
    // of every selected row (a group's members for a group row).
    void on_tree_item_clicked(const QModelIndex& index);
    void toggle_visibility(const QModelIndex& index);
    // Shows the group menu of create_context_menu() at `point` (viewport
    // coordinates of the tree widget).
    void show_context_menu(const QPoint& point);
    // The menu for `point`: "Rename group" and "Ungroup" on column 0 of a
    // group row, null anywhere else.
    std::unique_ptr<QMenu> create_context_menu(const QPoint& point);
    void rename_group(QStandardItem* group);
    // Moves every member to the end of the top level, ungrouped, and removes
    // the group row.
    void ungroup_action_triggered(QStandardItem* group);

    // Re-sets the column headers after a language switch.
    void retranslate();

    AnnotationTreeModel* model() const { return m_model; }
    QTreeView* tree_widget() const { return m_tree; }

private:
    QWidget* dialog_parent() const;
    QStandardItem* column0_entry(const QModelIndex& index) const;

    QTreeView* m_tree;
    QGraphicsScene* m_scene;
    AnnotationTreeModel* m_model;
};
