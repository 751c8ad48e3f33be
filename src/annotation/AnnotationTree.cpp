#include "AnnotationTree.h"

#include "AnnotationItem.h"
#include "MeasurementText.h"
#include "common/I18n.h"
#include "dialogs/Dialogs.h"

#include <QDataStream>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QIODevice>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QTreeView>

const QString AnnotationTreeModel::MIME_TYPE = QStringLiteral("application/x-internal-item-index");
const QString AnnotationTreeModel::EYE_VISIBLE = QStringLiteral("\U0001F441\uFE0F");
const QString AnnotationTreeModel::EYE_HIDDEN = QStringLiteral("\u274C");

namespace {

void set_group_name(QGraphicsItem* item, const QString& group) {
    if (AnnotationData* data = annotation_data(item))
        data->SyncLayer = group;
}

// The item and its measurement label follow the tree's eye together.
void set_shown(QGraphicsItem* item, bool visible) {
    if (!item)
        return;
    item->setVisible(visible);
    if (AnnotationData* data = annotation_data(item); data && data->measure_label)
        data->measure_label->setVisible(visible);
}

} // namespace

// --- AnnotationTreeModel ---------------------------------------------------------

AnnotationTreeModel::AnnotationTreeModel(QTreeView* tree_widget)
    : QStandardItemModel(0, 2, tree_widget), m_tree(tree_widget) {
    retranslate();
}

void AnnotationTreeModel::retranslate() {
    setHorizontalHeaderLabels(
        {i18n::t(QStringLiteral("level")), i18n::t(QStringLiteral("Toggle"))});
}

QList<QStandardItem*> AnnotationTreeModel::make_row(const QString& text, QGraphicsItem* item) {
    auto* name = new QStandardItem(text);
    name->setData(QVariant::fromValue(reinterpret_cast<quintptr>(item)), GRAPHICS_ITEM_ROLE);
    name->setData(item == nullptr, IS_GROUP_ROLE);
    // A shape brought back hidden (an undone deletion) shows as hidden.
    auto* eye = new QStandardItem(item && !item->isVisible() ? EYE_HIDDEN : EYE_VISIBLE);
    eye->setTextAlignment(Qt::AlignCenter);
    return {name, eye};
}

QGraphicsItem* AnnotationTreeModel::graphics_item(const QStandardItem* entry) {
    if (!entry)
        return nullptr;
    return reinterpret_cast<QGraphicsItem*>(entry->data(GRAPHICS_ITEM_ROLE).value<quintptr>());
}

bool AnnotationTreeModel::is_group(const QStandardItem* entry) {
    return entry && entry->data(IS_GROUP_ROLE).toBool();
}

QStandardItem* AnnotationTreeModel::eye_of(QStandardItem* entry) const {
    if (!entry)
        return nullptr;
    QStandardItem* parent = entry->parent() ? entry->parent() : invisibleRootItem();
    return parent->child(entry->row(), 1);
}

QList<QStandardItem*> AnnotationTreeModel::take_row_of(QStandardItem* entry) {
    QStandardItem* parent = entry->parent() ? entry->parent() : invisibleRootItem();
    return parent->takeRow(entry->row());
}

QStringList AnnotationTreeModel::mimeTypes() const {
    return {MIME_TYPE};
}

QMimeData* AnnotationTreeModel::mimeData(const QModelIndexList& indexes) const {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && index.column() == 0)
            stream << qint32(index.row());
    }
    auto* data = new QMimeData;
    data->setData(MIME_TYPE, bytes);
    return data;
}

bool AnnotationTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                       const QModelIndex& parent) {
    if (!data || !data->hasFormat(MIME_TYPE) || !m_tree || !m_tree->selectionModel())
        return false;
    const QModelIndexList selected = m_tree->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return false;
    QStandardItem* moved = itemFromIndex(selected.first().siblingAtColumn(0));
    if (!moved)
        return false;

    if (!parent.isValid())
        drop_at_top_level(moved);
    else
        drop_into_group(moved, itemFromIndex(parent.siblingAtColumn(0)));
    // The row has been moved here already; the view must not remove a source.
    return false;
}

void AnnotationTreeModel::drop_at_top_level(QStandardItem* moved) {
    if (is_group(moved))
        return;
    QStandardItem* old_group = moved->parent();
    appendRow(take_row_of(moved));
    set_group_name(graphics_item(moved), {});

    // A group of one is no group: its last member leaves with the group row.
    // A group left empty stays, so that the user can fill it again.
    if (old_group && old_group->rowCount() == 1) {
        QList<QStandardItem*> last = old_group->takeRow(0);
        appendRow(last);
        set_group_name(graphics_item(last.first()), {});
        removeRow(old_group->row());
    }
}

void AnnotationTreeModel::drop_into_group(QStandardItem* moved, QStandardItem* group) {
    if (!group || group->parent() || !is_group(group) || is_group(moved))
        return;
    group->appendRow(take_row_of(moved));
    set_group_name(graphics_item(moved), group->text());
}

// --- AnnotationTreeView ----------------------------------------------------------

AnnotationTreeView::AnnotationTreeView(QTreeView* tree_widget, QGraphicsScene* scene,
                                       QObject* parent)
    : QObject(parent), m_tree(tree_widget), m_scene(scene),
      m_model(new AnnotationTreeModel(tree_widget)) {
    m_tree->setModel(m_model);
    m_tree->setColumnWidth(0, 90);
    m_tree->setColumnWidth(1, 30);
    // Names are never cut off: the name column widens to the longest one
    // shown (and stays as wide as the user made it).
    const auto fitNames = [this] {
        const int width = m_tree->columnWidth(0);
        m_tree->resizeColumnToContents(0);
        if (m_tree->columnWidth(0) < width)
            m_tree->setColumnWidth(0, width);
    };
    connect(m_model, &QAbstractItemModel::rowsInserted, this, fitNames);
    connect(m_model, &QAbstractItemModel::dataChanged, this, fitNames);
    connect(m_tree, &QTreeView::expanded, this, fitNames);
    m_tree->setDragEnabled(true);
    m_tree->setAcceptDrops(true);
    m_tree->setDropIndicatorShown(true);
    m_tree->setDragDropMode(QAbstractItemView::InternalMove);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Ctrl- and Shift-click pick several rows, as in every list.
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            &AnnotationTreeView::show_context_menu);
    connect(m_tree, &QAbstractItemView::clicked, this, &AnnotationTreeView::on_tree_item_clicked);
}

QWidget* AnnotationTreeView::dialog_parent() const {
    return m_tree->window();
}

QStandardItem* AnnotationTreeView::column0_entry(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != m_model)
        return nullptr;
    return m_model->itemFromIndex(index.siblingAtColumn(0));
}

void AnnotationTreeView::retranslate() {
    m_model->retranslate();
}

void AnnotationTreeView::additem_model(const QString& name, QGraphicsItem* item) {
    if (!item)
        return;
    m_model->appendRow(AnnotationTreeModel::make_row(name, item));

    const AnnotationData* data = annotation_data(item);
    const QString group = data ? data->SyncLayer : QString();
    if (group.isEmpty())
        return;
    if (check_name_unique(group)) {
        m_model->appendRow(AnnotationTreeModel::make_row(group, nullptr));
        const int item_row = m_model->rowCount() - 2;
        m_model->item(m_model->rowCount() - 1)->appendRow(m_model->takeRow(item_row));
        return;
    }
    // The name is taken: join the first top-level group of that name. When it
    // is only an item's name, the item stays at the top level.
    for (int r = 0; r < m_model->rowCount(); ++r) {
        QStandardItem* entry = m_model->item(r);
        if (AnnotationTreeModel::is_group(entry) && entry->text() == group) {
            entry->appendRow(m_model->takeRow(m_model->rowCount() - 1));
            return;
        }
    }
}

void AnnotationTreeView::on_canvas_items_deleted(const QList<QGraphicsItem*>& items) {
    for (QGraphicsItem* item : items) {
        if (QStandardItem* entry = find_model_item_by_graphics_item(nullptr, item)) {
            QStandardItem* parent = entry->parent();
            if (parent) {
                parent->removeRow(entry->row());
                if (AnnotationTreeModel::is_group(parent) && parent->rowCount() == 0)
                    m_model->removeRow(parent->row());
            } else {
                m_model->removeRow(entry->row());
            }
        }
        if (item && item->scene())
            item->scene()->removeItem(item);
    }
}

QStandardItem* AnnotationTreeView::find_model_item_by_graphics_item(QStandardItem* parent,
                                                                    QGraphicsItem* item) const {
    if (!item)
        return nullptr;
    if (!parent)
        parent = m_model->invisibleRootItem();
    for (int r = 0; r < parent->rowCount(); ++r) {
        QStandardItem* child = parent->child(r, 0);
        if (!child)
            continue;
        if (AnnotationTreeModel::graphics_item(child) == item)
            return child;
        if (QStandardItem* found = find_model_item_by_graphics_item(child, item))
            return found;
    }
    return nullptr;
}

void AnnotationTreeView::additem_group_model(const QString& group_name) {
    QList<QStandardItem*> entries;
    for (QGraphicsItem* item : m_scene->selectedItems()) {
        QStandardItem* entry = find_model_item_by_graphics_item(nullptr, item);
        if (entry && !entry->parent())
            entries.append(entry);
    }
    if (entries.isEmpty())
        return;

    m_model->appendRow(AnnotationTreeModel::make_row(group_name, nullptr));
    QStandardItem* group = m_model->item(m_model->rowCount() - 1);
    for (QStandardItem* entry : entries) {
        group->appendRow(m_model->takeRow(entry->row()));
        set_group_name(AnnotationTreeModel::graphics_item(entry), group_name);
    }
}

void AnnotationTreeView::group_selected_canvas_items() {
    if (m_scene->selectedItems().isEmpty()) {
        dialogs().warning(dialog_parent(), i18n::t(QStringLiteral("Prompt")),
                          i18n::t(QStringLiteral("Prompt_msg")));
        return;
    }
    bool ok = false;
    const QString name =
        dialogs().getText(dialog_parent(), i18n::t(QStringLiteral("Create_group")),
                          i18n::t(QStringLiteral("Create_group_msg")), QString(), &ok);
    if (!ok || name.isEmpty())
        return;
    if (!check_name_unique(name)) {
        dialogs().warning(dialog_parent(), i18n::t(QStringLiteral("Wrong")),
                          i18n::t(QStringLiteral("Wrong_msg")));
        return;
    }
    additem_group_model(name);
}

bool AnnotationTreeView::check_name_unique(const QString& name) const {
    if (name.isEmpty())
        return false;
    QList<QStandardItem*> pending{m_model->invisibleRootItem()};
    while (!pending.isEmpty()) {
        QStandardItem* parent = pending.takeLast();
        for (int r = 0; r < parent->rowCount(); ++r) {
            QStandardItem* child = parent->child(r, 0);
            if (!child)
                continue;
            if (child->text() == name)
                return false;
            pending.append(child);
        }
    }
    return true;
}

void AnnotationTreeView::on_tree_item_clicked(const QModelIndex& index) {
    QStandardItem* entry = column0_entry(index);
    if (!entry)
        return;
    if (index.column() == 1) {
        toggle_visibility(index);
        return;
    }
    // The canvas selection follows every selected row (the clicked one, and
    // those picked with Ctrl or Shift); a group row stands for its members.
    QList<QStandardItem*> rows;
    if (QItemSelectionModel* selection = m_tree->selectionModel()) {
        for (const QModelIndex& i : selection->selectedRows(0))
            if (QStandardItem* selected = column0_entry(i))
                rows.append(selected);
    }
    if (rows.isEmpty())
        rows.append(entry);
    m_scene->clearSelection();
    // setSelected() leaves items unselected that are not selectable now (a
    // drawing tool is active) or hidden.
    for (QStandardItem* row : std::as_const(rows)) {
        if (AnnotationTreeModel::is_group(row)) {
            for (int r = 0; r < row->rowCount(); ++r)
                if (QGraphicsItem* item = AnnotationTreeModel::graphics_item(row->child(r, 0)))
                    item->setSelected(true);
        } else if (QGraphicsItem* item = AnnotationTreeModel::graphics_item(row)) {
            item->setSelected(true);
        }
    }
}

void AnnotationTreeView::toggle_visibility(const QModelIndex& index) {
    QStandardItem* entry = column0_entry(index);
    if (!entry)
        return;
    QStandardItem* eye = m_model->eye_of(entry);
    const bool visible = eye && eye->text() == AnnotationTreeModel::EYE_HIDDEN;
    const QString mark =
        visible ? AnnotationTreeModel::EYE_VISIBLE : AnnotationTreeModel::EYE_HIDDEN;
    if (eye)
        eye->setText(mark);

    if (!AnnotationTreeModel::is_group(entry)) {
        set_shown(AnnotationTreeModel::graphics_item(entry), visible);
        return;
    }
    // Members follow the group whatever their own state was.
    for (int r = 0; r < entry->rowCount(); ++r) {
        if (QStandardItem* member_eye = entry->child(r, 1))
            member_eye->setText(mark);
        set_shown(AnnotationTreeModel::graphics_item(entry->child(r, 0)), visible);
    }
}

std::unique_ptr<QMenu> AnnotationTreeView::create_context_menu(const QPoint& point) {
    const QModelIndex index = m_tree->indexAt(point);
    if (!index.isValid() || index.column() != 0 ||
        !AnnotationTreeModel::is_group(column0_entry(index)))
        return nullptr;

    // The group is looked up again when an action fires, in case the tree
    // changed while the menu was open.
    const QPersistentModelIndex group(index);
    auto menu = std::make_unique<QMenu>(m_tree);
    QAction* rename = menu->addAction(i18n::t(QStringLiteral("Rename_group")));
    connect(rename, &QAction::triggered, this, [this, group] {
        if (QStandardItem* entry = column0_entry(group))
            rename_group(entry);
    });
    QAction* ungroup = menu->addAction(i18n::t(QStringLiteral("Ungroup")));
    connect(ungroup, &QAction::triggered, this, [this, group] {
        if (QStandardItem* entry = column0_entry(group))
            ungroup_action_triggered(entry);
    });
    return menu;
}

void AnnotationTreeView::show_context_menu(const QPoint& point) {
    if (std::unique_ptr<QMenu> menu = create_context_menu(point))
        menu->exec(m_tree->viewport()->mapToGlobal(point));
}

void AnnotationTreeView::rename_group(QStandardItem* group) {
    if (!AnnotationTreeModel::is_group(group))
        return;
    const QString current = group->text();
    bool ok = false;
    const QString name =
        dialogs().getText(dialog_parent(), i18n::t(QStringLiteral("Rename_group")),
                          i18n::t(QStringLiteral("Rename_group_msg")), current, &ok);
    if (!ok || name.isEmpty() || name == current)
        return;
    if (!check_name_unique(name)) {
        dialogs().warning(dialog_parent(), i18n::t(QStringLiteral("Wrong")),
                          i18n::t(QStringLiteral("Wrong_msg")));
        return;
    }
    group->setText(name);
    for (int r = 0; r < group->rowCount(); ++r)
        set_group_name(AnnotationTreeModel::graphics_item(group->child(r, 0)), name);
}

void AnnotationTreeView::ungroup_action_triggered(QStandardItem* group) {
    if (!AnnotationTreeModel::is_group(group))
        return;
    while (group->rowCount() > 0) {
        set_group_name(AnnotationTreeModel::graphics_item(group->child(0, 0)), {});
        m_model->appendRow(group->takeRow(0));
    }
    m_model->removeRow(group->row());
}
