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
// The model holds a small node per row and builds no row objects for the
// view: a view asks only for the rows it shows. An item's row is found in
// constant time, a name's use in constant time, and items come and go in
// batches with one insertion or removal notice per parent, so that a
// million detections go in and out as fast as a handful.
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
#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class QGraphicsItem;
class QGraphicsScene;
class QMenu;
class QTreeView;

class AnnotationTreeModel : public QAbstractItemModel {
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
    ~AnnotationTreeModel() override;

    // Sets the two column headers from the text table ("level", "Toggle").
    void retranslate();

    // --- reading ---------------------------------------------------------------
    static QGraphicsItem* graphics_item(const QModelIndex& index);
    static bool is_group(const QModelIndex& index);
    // The column-0 index of an item's row, or invalid when it has none.
    QModelIndex index_of(const QGraphicsItem* item) const;
    // The first top-level group row named `name`, or invalid.
    QModelIndex group_named(const QString& name) const;
    // Whether some row at any depth has exactly this text.
    bool has_text(const QString& text) const;
    bool eye_shown(const QModelIndex& index) const;

    // --- changing (every change is announced to the views) ----------------------
    // Appends rows for `rows` (name, item) as if each were added alone, in
    // order: at the top level, or in the group named by the item's group
    // name (a new group when no row has that name yet; the item stays at the
    // top level when the name is an item's).
    void append_items(const QList<std::pair<QString, QGraphicsItem*>>& rows);
    // A new, empty group row at the end of the top level.
    QModelIndex append_group(const QString& name);
    // Moves item rows (column-0 indexes, in the given order) to the end of
    // `group`, or of the top level when `group` is invalid.
    void move_rows(const QModelIndexList& rows, const QModelIndex& group);
    // Removes the rows of these items, and every group that they leave empty.
    void remove_items(const QList<QGraphicsItem*>& items);
    void remove_group(const QModelIndex& group);
    // The eye of a row, and of a group's members with it.
    void set_eye(const QModelIndex& index, bool shown);
    void set_text(const QModelIndex& group, const QString& text);

    // --- QAbstractItemModel --------------------------------------------------------
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    using QObject::parent; // the tree widget
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // Moves the tree widget's current selection (the payload is not read back)
    // by the grouping rules, and always answers false so that the view removes
    // no source row: the move is already made.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    struct Node;
    using Rows = std::vector<Node*>;

    Node* node(const QModelIndex& index) const;
    QModelIndex index_of(const Node* n, int column = 0) const;
    Rows& rows_of(Node* parent);
    const Rows& rows_of(const Node* parent) const;
    static void renumber(Rows& rows, size_t from = 0);
    void count_text(const QString& text, int delta);
    void forget(Node* n);
    // Runs a change that moves many rows between parents as one layout
    // change, keeping the views' persistent indexes on their rows.
    template <class Change> void relayout(Change change);

    void drop_at_top_level(const QModelIndex& moved);
    void drop_into_group(const QModelIndex& moved, const QModelIndex& group);

    QPointer<QTreeView> m_tree;
    QString m_headers[2];
    Rows m_top;
    QHash<const QGraphicsItem*, Node*> m_byItem;
    QHash<QString, int> m_texts; // how many rows show each text
    std::vector<Node*> m_groups; // every group node, in no particular order
};

class AnnotationTreeView : public QObject {
    Q_OBJECT
public:
    // Installs a new model on `tree_widget` and sets the widget up (column
    // widths, uniform row heights, internal-move drag and drop, custom
    // context menu, no editing). Both pointers must outlive the controller.
    AnnotationTreeView(QTreeView* tree_widget, QGraphicsScene* scene, QObject* parent = nullptr);

    // Appends a row for a named item: at the top level, or inside the group
    // named by its SyncLayer (made when the name is new; when the name is an
    // item's, the item stays at the top level).
    void additem_model(const QString& name, QGraphicsItem* item);
    // The same for many items at once, each under its own name, in order.
    void additem_models(const QList<QGraphicsItem*>& items);
    // Removes the items' rows (and a group left empty) and takes the items out
    // of their scene without deleting them.
    void on_canvas_items_deleted(const QList<QGraphicsItem*>& items);
    // The column-0 index of `item` when its row lies below `parent` (invalid =
    // anywhere in the tree); invalid when there is none.
    QModelIndex find_model_item_by_graphics_item(const QModelIndex& parent,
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
    void rename_group(const QModelIndex& group);
    // Moves every member to the end of the top level, ungrouped, and removes
    // the group row.
    void ungroup_action_triggered(const QModelIndex& group);

    // Re-sets the column headers after a language switch.
    void retranslate();

    AnnotationTreeModel* model() const { return m_model; }
    QTreeView* tree_widget() const { return m_tree; }

private:
    QWidget* dialog_parent() const;
    // The column-0 index of a row of our model, or invalid.
    QModelIndex column0(const QModelIndex& index) const;

    QTreeView* m_tree;
    QGraphicsScene* m_scene;
    AnnotationTreeModel* m_model;
};
