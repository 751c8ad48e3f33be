/*
 * Keeps annotations in a two-level tree, with groups at the top and items inside them or beside
 * them, and ties it to a tree view and a graphics scene. Rows are heap nodes whose addresses
 * travel in the model indexes, so a node can change place without losing its identity, while
 * lookups by item, by group and by text are updated along with the rows. The view part turns
 * clicks, drops, dialogs and menu actions into model changes, and carries visibility, selection
 * and group names over to the canvas items. A group's name is also stored in its members'
 * SyncLayer, which is how items added again later find their group. Each structural change must
 * sit between Qt's matching begin and end notices, with row numbers correct again before the end
 * notice.
 */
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
#include <QSet>
#include <QSignalBlocker>
#include <QTreeView>
#include <algorithm>

const QString AnnotationTreeModel::MIME_TYPE = QStringLiteral("application/x-internal-item-index");
// U+FE0F asks for the emoji form of the eye sign instead of the plain text glyph.
const QString AnnotationTreeModel::EYE_VISIBLE = QStringLiteral("\U0001F441\uFE0F");
const QString AnnotationTreeModel::EYE_HIDDEN = QStringLiteral("\u274C");

// One row: an item, or a group with its members.
struct AnnotationTreeModel::Node {
    // For a group this is also the SyncLayer value its members carry. Code that moves or renames
    // rows has to keep the two equal.
    QString text;
    QGraphicsItem* item = nullptr; // null for a group
    Node* parent = nullptr;        // null at the top level
    int row = 0;                   // kept up to date by every change
    // Each row has its own flag. Switching a group overwrites its members' flags, but switching a
    // member leaves the group's flag alone.
    bool shown = true;             // the eye
    Rows members;                  // a group's rows

    bool group() const { return item == nullptr; }
};

namespace {

// Writes the name into the item's own data only. The tree row is moved separately, so callers pair
// this with move_rows() or set_text().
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

// Sorted rows as inclusive [first, last] runs.
std::vector<std::pair<int, int>> runs_of(std::vector<int> rows) {
    // Sorting lets one pass join neighbours and drop duplicates: rows 5, 2, 3, 3 become 2, 3, 3, 5
    // and give the runs [2, 3] and [5, 5]. The second 3 neither extends the last run nor starts a
    // new one.
    std::sort(rows.begin(), rows.end());
    std::vector<std::pair<int, int>> runs;
    for (int r : rows) {
        if (!runs.empty() && runs.back().second + 1 == r)
            runs.back().second = r;
        else if (runs.empty() || runs.back().second != r)
            runs.emplace_back(r, r);
    }
    return runs;
}

// Beyond this many separate runs in one removal, one reset is cheaper than
// a notice per run (each renumbers the rows after it).
constexpr size_t MAX_REMOVAL_RUNS = 64;

} // namespace

// --- AnnotationTreeModel ---------------------------------------------------------

AnnotationTreeModel::AnnotationTreeModel(QTreeView* tree_widget)
    : QAbstractItemModel(tree_widget), m_tree(tree_widget) {
    retranslate();
}

AnnotationTreeModel::~AnnotationTreeModel() {
    // Two levels are enough because groups are never put inside groups. The nodes are deleted
    // directly, without forget(), since the lookup tables go away with the model; the graphics
    // items are not touched.
    for (Node* n : m_top) {
        for (Node* member : n->members)
            delete member;
        delete n;
    }
}

// The captions are stored, not translated on each request, so a language change shows up only
// after this has been called.
void AnnotationTreeModel::retranslate() {
    m_headers[0] = i18n::t(QStringLiteral("level"));
    m_headers[1] = i18n::t(QStringLiteral("Toggle"));
    emit headerDataChanged(Qt::Horizontal, 0, 1);
}

AnnotationTreeModel::Node* AnnotationTreeModel::node(const QModelIndex& index) const {
    // The pointer inside an index means a Node only when this model made the index, so the model
    // is checked before the cast. An invalid index gives null, which rows_of() reads as the top
    // level.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<Node*>(index.internalPointer());
}

QModelIndex AnnotationTreeModel::index_of(const Node* n, int column) const {
    // The row is taken from the node as it stands now. A node whose row number is out of date
    // would give an index pointing at another row, hence renumber() after each erase.
    return n ? createIndex(n->row, column, const_cast<Node*>(n)) : QModelIndex();
}

AnnotationTreeModel::Rows& AnnotationTreeModel::rows_of(Node* parent) {
    return parent ? parent->members : m_top;
}

const AnnotationTreeModel::Rows& AnnotationTreeModel::rows_of(const Node* parent) const {
    return parent ? parent->members : m_top;
}

void AnnotationTreeModel::renumber(Rows& rows, size_t from) {
    for (size_t i = from; i < rows.size(); ++i)
        rows[i]->row = static_cast<int>(i);
}

// Counts how many rows, items and groups alike, show a text, because item names may repeat. With
// two rows named "A" the count is 2; removing one leaves 1 and the name still counts as taken, and
// at 0 the entry goes.
void AnnotationTreeModel::count_text(const QString& text, int delta) {
    auto it = m_texts.find(text);
    if (it == m_texts.end()) {
        if (delta > 0)
            m_texts.insert(text, delta);
        return;
    }
    *it += delta;
    if (*it <= 0)
        m_texts.erase(it);
}

// Drops a node, and any members it still has, from the lookup tables and deletes them. The caller
// must already have taken the node out of its row list; the graphics item itself lives on.
void AnnotationTreeModel::forget(Node* n) {
    for (Node* member : n->members)
        forget(member);
    count_text(n->text, -1);
    if (n->group())
        m_groups.erase(std::remove(m_groups.begin(), m_groups.end(), n), m_groups.end());
    else
        m_byItem.remove(n->item);
    delete n;
}

// --- reading -----------------------------------------------------------------------

QGraphicsItem* AnnotationTreeModel::graphics_item(const QModelIndex& index) {
    // Reads through data() with a custom role, which only column 0 answers, so any column of the
    // row will do. A group row or an invalid index gives null.
    return reinterpret_cast<QGraphicsItem*>(
        index.siblingAtColumn(0).data(GRAPHICS_ITEM_ROLE).value<quintptr>());
}

bool AnnotationTreeModel::is_group(const QModelIndex& index) {
    return index.siblingAtColumn(0).data(IS_GROUP_ROLE).toBool();
}

QModelIndex AnnotationTreeModel::index_of(const QGraphicsItem* item) const {
    return index_of(m_byItem.value(item));
}

QModelIndex AnnotationTreeModel::group_named(const QString& name) const {
    // m_groups is in order of creation, not of rows, so the whole list is searched and the match
    // nearest the top wins.
    const Node* first = nullptr;
    for (const Node* g : m_groups)
        if (g->text == name && (!first || g->row < first->row))
            first = g;
    return index_of(first);
}

bool AnnotationTreeModel::has_text(const QString& text) const {
    return m_texts.contains(text);
}

bool AnnotationTreeModel::eye_shown(const QModelIndex& index) const {
    const Node* n = node(index);
    return n && n->shown;
}

// --- changing ------------------------------------------------------------------------

void AnnotationTreeModel::append_items(const QList<std::pair<QString, QGraphicsItem*>>& rows) {
    // First decide where every row goes, exactly as if they came one by one;
    // then tell the views once per parent that receives rows.
    const int top = static_cast<int>(m_top.size());
    // Rows are numbered as if they were already in place. With 5 top rows, an item of new group G,
    // an ungrouped item and a second item of G give G row 5, the ungrouped item row 6, and G two
    // members at rows 0 and 1; the views then hear of rows 5 to 6 once.
    Rows new_top;
    QHash<Node*, Rows> into_existing; // groups made before this batch
    for (const auto& [text, item] : rows) {
        // An item has at most one row. As m_byItem is filled inside this loop, an item listed
        // twice in the same batch is skipped the second time too.
        if (!item || m_byItem.contains(item))
            continue;
        auto* n = new Node;
        n->text = text;
        n->item = item;
        // A shape brought back hidden (an undone deletion) shows as hidden.
        n->shown = item->isVisible();
        m_byItem.insert(item, n);

        // The item's row is there before its group is looked for.
        count_text(text, +1);
        const AnnotationData* data = annotation_data(item);
        const QString group = data ? data->SyncLayer : QString();
        if (group.isEmpty()) {
            n->row = top + static_cast<int>(new_top.size());
            new_top.push_back(n);
            continue;
        }
        if (!has_text(group)) {
            auto* g = new Node;
            g->text = group;
            g->row = top + static_cast<int>(new_top.size());
            // The new group is entered in the text count and in m_groups at once, so that later
            // items of the same batch find it instead of making a second one.
            count_text(group, +1);
            m_groups.push_back(g);
            n->parent = g;
            n->row = 0;
            g->members.push_back(n);
            new_top.push_back(g);
            continue;
        }
        // The name is taken: join the first top-level group of that name. When
        // it is only an item's name, the item stays at the top level.
        // Groups of this batch already have the rows they will get, after
        // every older row.
        Node* g = node(group_named(group));
        if (!g) {
            n->row = top + static_cast<int>(new_top.size());
            new_top.push_back(n);
        } else if (g->row >= top) {
            // This group was made in the current batch and the views don't know it yet, so its
            // members can be filled in without a notice of their own.
            n->parent = g;
            n->row = static_cast<int>(g->members.size());
            g->members.push_back(n);
        } else {
            // The views already show this group, so its new members wait here until their
            // insertion is announced. With 3 members present and 2 joining, they get rows 3 and 4.
            Rows& joining = into_existing[g];
            n->parent = g;
            n->row = static_cast<int>(g->members.size() + joining.size());
            joining.push_back(n);
        }
    }

    for (auto it = into_existing.begin(); it != into_existing.end(); ++it) {
        Node* g = it.key();
        const int first = static_cast<int>(g->members.size());
        // The end row is inclusive, hence the -1. Each list here holds at least one node, because
        // an entry is created only when a node is about to be added to it.
        beginInsertRows(index_of(g), first, first + static_cast<int>(it->size()) - 1);
        g->members.insert(g->members.end(), it->begin(), it->end());
        endInsertRows();
    }
    if (!new_top.empty()) {
        beginInsertRows({}, top, top + static_cast<int>(new_top.size()) - 1);
        m_top.insert(m_top.end(), new_top.begin(), new_top.end());
        endInsertRows();
    }
}

// Adds an empty group as the last top-level row, so the indexes of existing rows stay correct. The
// name is not checked here; the caller makes sure it is free.
QModelIndex AnnotationTreeModel::append_group(const QString& name) {
    auto* g = new Node;
    g->text = name;
    g->row = static_cast<int>(m_top.size());
    beginInsertRows({}, g->row, g->row);
    m_top.push_back(g);
    count_text(name, +1);
    m_groups.push_back(g);
    endInsertRows();
    return index_of(g);
}

template <class Change> void AnnotationTreeModel::relayout(Change change) {
    emit layoutAboutToBeChanged();
    // Persistent indexes, such as the view's selection and open groups, are remembered by node and
    // column and rebuilt from each node's new row afterwards. The change may therefore move nodes
    // but must not delete any, or the remembered pointers would dangle.
    const QModelIndexList before = persistentIndexList();
    std::vector<std::pair<Node*, int>> held;
    held.reserve(static_cast<size_t>(before.size()));
    for (const QModelIndex& i : before)
        held.emplace_back(node(i), i.column());
    change();
    QModelIndexList after;
    after.reserve(before.size());
    for (const auto& [n, column] : held)
        after.append(index_of(n, column));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void AnnotationTreeModel::move_rows(const QModelIndexList& rows, const QModelIndex& group) {
    // An invalid group means the top level. Only the rows move: the caller sets the items'
    // SyncLayer to match the new place.
    Node* target = node(group.siblingAtColumn(0));
    if (target && !target->group())
        return;
    Rows moving;
    // Nodes are collected instead of indexes because each move shifts the rows after it. If rows 0
    // and 1 both go to the end, the second is at row 0 by the time its turn comes, and its node
    // knows that.
    for (const QModelIndex& i : rows)
        if (Node* n = node(i.siblingAtColumn(0)); n && !n->group() && n != target)
            moving.push_back(n);
    if (moving.empty())
        return;

    if (moving.size() <= 16) {
        for (Node* n : moving) {
            Node* from = n->parent;
            Rows& source = rows_of(from);
            Rows& dest = rows_of(target);
            const int at = n->row;
            // Qt refuses a move that would leave a row where it is, so this case is passed over
            // before the notice.
            if (from == target && at == static_cast<int>(dest.size()) - 1)
                continue; // already the last row
            // Qt counts the destination before the row is taken out. In a list of 4, moving row 1
            // to the end is announced with destination 4, although the row ends up at 3.
            if (!beginMoveRows(index_of(from), at, at, index_of(target),
                               static_cast<int>(dest.size())))
                continue;
            source.erase(source.begin() + at);
            renumber(source, static_cast<size_t>(at));
            n->parent = target;
            // Read after the erase, because source and dest are the same list when a row moves
            // within its own parent.
            n->row = static_cast<int>(dest.size());
            dest.push_back(n);
            endMoveRows();
        }
        return;
    }

    // Many rows: one layout change instead of a notice (and a renumbering)
    // per row.
    relayout([&] {
        const QSet<Node*> set(moving.begin(), moving.end());
        QSet<Node*> sources;
        for (Node* n : moving)
            sources.insert(n->parent);
        // All moving rows are taken out of their old parents before any is appended, so a row
        // already under the target also goes to the end, and each source list is renumbered only
        // once.
        for (Node* from : sources) {
            Rows& source = rows_of(from);
            source.erase(std::remove_if(source.begin(), source.end(),
                                        [&](Node* n) { return set.contains(n); }),
                         source.end());
            renumber(source);
        }
        Rows& dest = rows_of(target);
        // Appending follows the order in which the rows were passed, not their old order in the
        // tree.
        for (Node* n : moving) {
            n->parent = target;
            n->row = static_cast<int>(dest.size());
            dest.push_back(n);
        }
    });
}

void AnnotationTreeModel::remove_items(const QList<QGraphicsItem*>& items) {
    QHash<Node*, std::vector<int>> rows_by_parent; // null = the top level
    for (QGraphicsItem* item : items)
        if (Node* n = m_byItem.value(item))
            rows_by_parent[n->parent].push_back(n->row);
    if (rows_by_parent.isEmpty())
        return;

    // Taken out so that the loop below sees only groups; it is empty when no top-level item is
    // being removed. Groups that lose all their members are added to it by their own row.
    std::vector<int> top_rows = rows_by_parent.take(nullptr);
    std::vector<std::pair<Node*, std::vector<std::pair<int, int>>>> group_runs;
    size_t run_count = 0;
    for (auto it = rows_by_parent.begin(); it != rows_by_parent.end(); ++it) {
        Node* g = it.key();
        auto runs = runs_of(std::move(*it));
        run_count += runs.size();
        // A group that loses all its members goes with them.
        int removed = 0;
        for (const auto& [a, b] : runs)
            removed += b - a + 1;
        if (removed == static_cast<int>(g->members.size()))
            top_rows.push_back(g->row);
        group_runs.emplace_back(g, std::move(runs));
    }
    const auto top_runs = runs_of(std::move(top_rows));
    run_count += top_runs.size();

    const auto remove_runs = [this](Node* parent, const std::vector<std::pair<int, int>>& runs,
                                    bool tell) {
        Rows& rows = rows_of(parent);
        // Runs are removed from the bottom up, so the rows of those still waiting don't shift. For
        // [2, 3] and [5, 5], row 5 goes first and rows 2 and 3 are still right.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            const auto [a, b] = *run;
            if (tell)
                beginRemoveRows(index_of(parent), a, b);
            // The nodes are set aside and deleted only after the list has been closed up and
            // renumbered, so no row list ever holds a pointer to a deleted node.
            Rows gone(rows.begin() + a, rows.begin() + b + 1);
            rows.erase(rows.begin() + a, rows.begin() + b + 1);
            renumber(rows, static_cast<size_t>(a));
            for (Node* n : gone)
                forget(n);
            if (tell)
                endRemoveRows();
        }
    };

    if (run_count <= MAX_REMOVAL_RUNS) {
        // Members go before the top level. An emptied group is itself in top_runs, and its node
        // would already be gone if the top level came first.
        for (const auto& [g, runs] : group_runs)
            remove_runs(g, runs, true);
        remove_runs(nullptr, top_runs, true);
        return;
    }

    // Rows scattered all over: one reset, keeping the open groups open.
    QList<Node*> open;
    // Has to be read before the reset, since a reset makes the view forget which groups were open.
    if (m_tree)
        for (Node* g : m_groups)
            if (m_tree->isExpanded(index_of(g)))
                open.append(g);
    beginResetModel();
    for (const auto& [g, runs] : group_runs)
        remove_runs(g, runs, false);
    remove_runs(nullptr, top_runs, false);
    endResetModel();
    // Some remembered groups may have been deleted with their last members, so each pointer is
    // only compared with the remaining groups before it is used.
    if (m_tree)
        for (Node* g : open)
            if (std::find(m_groups.begin(), m_groups.end(), g) != m_groups.end())
                m_tree->setExpanded(index_of(g), true);
}

void AnnotationTreeModel::remove_group(const QModelIndex& group) {
    Node* g = node(group.siblingAtColumn(0));
    if (!g || !g->group())
        return;
    // Groups exist only at the top level, so the row can be used directly in m_top. Members still
    // inside are dropped from the tree with the group; to keep them, move them out first.
    const int at = g->row;
    beginRemoveRows({}, at, at);
    m_top.erase(m_top.begin() + at);
    renumber(m_top, static_cast<size_t>(at));
    forget(g);
    endRemoveRows();
}

void AnnotationTreeModel::set_eye(const QModelIndex& index, bool shown) {
    Node* n = node(index.siblingAtColumn(0));
    if (!n)
        return;
    // Changes only what the tree shows. Showing or hiding the items on the canvas is left to
    // toggle_visibility().
    n->shown = shown;
    const QModelIndex eye = index_of(n, 1);
    emit dataChanged(eye, eye, {Qt::DisplayRole});
    if (n->members.empty())
        return;
    for (Node* member : n->members)
        member->shown = shown;
    emit dataChanged(index_of(n->members.front(), 1), index_of(n->members.back(), 1),
                     {Qt::DisplayRole});
}

void AnnotationTreeModel::set_text(const QModelIndex& index, const QString& text) {
    Node* n = node(index.siblingAtColumn(0));
    if (!n || n->text == text)
        return;
    // The old text is given up before the new one is counted, so the taken names stay exact.
    // Whether the new name is free, and the members' SyncLayer, are matters for the caller.
    count_text(n->text, -1);
    n->text = text;
    count_text(text, +1);
    const QModelIndex name = index_of(n, 0);
    emit dataChanged(name, name, {Qt::DisplayRole, Qt::EditRole});
}

// --- QAbstractItemModel ----------------------------------------------------------------

QModelIndex AnnotationTreeModel::index(int row, int column, const QModelIndex& parent) const {
    // Only column 0 has rows below it, as Qt's tree views expect, so a parent in the eye column
    // has no children.
    if (column < 0 || column > 1 || row < 0 || parent.column() > 0)
        return {};
    const Node* p = node(parent);
    // A valid parent that is an item has no rows. Without this check a foreign index would give a
    // null node and be taken for the top level.
    if (parent.isValid() && (!p || !p->group()))
        return {};
    const Rows& rows = rows_of(p);
    if (row >= static_cast<int>(rows.size()))
        return {};
    return createIndex(row, column, rows[static_cast<size_t>(row)]);
}

QModelIndex AnnotationTreeModel::parent(const QModelIndex& index) const {
    const Node* n = node(index);
    // A top-level node has a null parent, which becomes the invalid index Qt uses for the root.
    return n ? index_of(n->parent) : QModelIndex();
}

int AnnotationTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0)
        return 0;
    const Node* p = node(parent);
    if (!p)
        return parent.isValid() ? 0 : static_cast<int>(m_top.size());
    return static_cast<int>(p->members.size());
}

int AnnotationTreeModel::columnCount(const QModelIndex&) const {
    return 2;
}

QVariant AnnotationTreeModel::data(const QModelIndex& index, int role) const {
    const Node* n = node(index);
    if (!n)
        return {};
    // The eye column answers only for its sign and alignment. The item and group roles are served
    // by column 0 alone.
    if (index.column() == 1) {
        if (role == Qt::DisplayRole)
            return n->shown ? EYE_VISIBLE : EYE_HIDDEN;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return n->text;
    case GRAPHICS_ITEM_ROLE:
        return QVariant::fromValue(reinterpret_cast<quintptr>(n->item));
    case IS_GROUP_ROLE:
        return n->group();
    default:
        return {};
    }
}

QVariant AnnotationTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 2)
        return m_headers[section];
    return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags AnnotationTreeModel::flags(const QModelIndex& index) const {
    // Drops land on rows and between them, also at the top level.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    // Item rows accept drops as well, because flags can't tell where a drag will end;
    // drop_into_group() turns down targets that are not groups. Rows are not editable in place, as
    // renaming goes through a dialog.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

Qt::DropActions AnnotationTreeModel::supportedDropActions() const {
    return Qt::CopyAction | Qt::MoveAction;
}

QStringList AnnotationTreeModel::mimeTypes() const {
    return {MIME_TYPE};
}

QMimeData* AnnotationTreeModel::mimeData(const QModelIndexList& indexes) const {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    for (const QModelIndex& index : indexes) {
        // A selected row comes with an index for each column, so only column 0 is written, once
        // per row. The drop checks just that this format is present and takes the moved row from
        // the selection.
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
    // One row is moved per drop, the first in the selection. The exact drop position is not used:
    // the row goes to the end of its new parent.
    const QModelIndex moved = selected.first().siblingAtColumn(0);
    if (!node(moved))
        return false;

    if (!parent.isValid())
        drop_at_top_level(moved);
    else
        drop_into_group(moved, parent.siblingAtColumn(0));
    // The row has been moved here already; the view must not remove a source.
    return false;
}

void AnnotationTreeModel::drop_at_top_level(const QModelIndex& moved) {
    Node* n = node(moved);
    if (n->group())
        return;
    // Remembered before the move, which overwrites n->parent. It is null for an item already at
    // the top level, which then just goes to the end.
    Node* old_group = n->parent;
    move_rows({moved}, {});
    set_group_name(n->item, {});

    // A group of one is no group: its last member leaves with the group row.
    // A group left empty stays, so that the user can fill it again.
    if (old_group && old_group->members.size() == 1) {
        // Dragging one item out of a group of two leads here, and the other item follows it out.
        // Dragging out the only member leaves size 0, so the empty group row stays.
        Node* last = old_group->members.front();
        move_rows({index_of(last)}, {});
        set_group_name(last->item, {});
        // The last member has been moved out by now; removing the group earlier would delete that
        // member's row with it.
        remove_group(index_of(old_group));
    }
}

void AnnotationTreeModel::drop_into_group(const QModelIndex& moved, const QModelIndex& group) {
    const Node* g = node(group);
    if (!g || g->parent || !g->group() || node(moved)->group())
        return;
    move_rows({moved}, group);
    // The index still leads to the right node although its row number is old, because a move keeps
    // the node and changes only its place.
    set_group_name(node(moved)->item, g->text);
}

// --- AnnotationTreeView ----------------------------------------------------------

AnnotationTreeView::AnnotationTreeView(QTreeView* tree_widget, QGraphicsScene* scene,
                                       QObject* parent)
    : QObject(parent), m_tree(tree_widget), m_scene(scene),
      m_model(new AnnotationTreeModel(tree_widget)) {
    // Set before the column widths, since the header has no columns to size until it has a model.
    // The tree widget is the model's parent and deletes it.
    m_tree->setModel(m_model);
    // Every row is one line of text: the view need not measure rows to
    // scroll through a million of them.
    m_tree->setUniformRowHeights(true);
    m_tree->setColumnWidth(0, 90);
    m_tree->setColumnWidth(1, 30);
    // Names are never cut off: the name column widens to the longest one
    // shown (and stays as wide as the user made it).
    const auto fitNames = [this] {
        // The column only grows: at width 90, names needing 70 leave it at 90, and names needing
        // 140 widen it to 140.
        const int width = m_tree->columnWidth(0);
        m_tree->resizeColumnToContents(0);
        if (m_tree->columnWidth(0) < width)
            m_tree->setColumnWidth(0, width);
    };
    connect(m_model, &QAbstractItemModel::rowsInserted, this, fitNames);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, fitNames);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, fitNames);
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

// Indexes of another model, and persistent indexes whose row has gone, come out invalid here, so
// callers need only test the result.
QModelIndex AnnotationTreeView::column0(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != m_model)
        return {};
    return index.siblingAtColumn(0);
}

void AnnotationTreeView::retranslate() {
    m_model->retranslate();
}

void AnnotationTreeView::additem_model(const QString& name, QGraphicsItem* item) {
    if (item)
        m_model->append_items({{name, item}});
}

void AnnotationTreeView::additem_models(const QList<QGraphicsItem*>& items) {
    QList<std::pair<QString, QGraphicsItem*>> rows;
    rows.reserve(items.size());
    // Items without annotation data or without a name get no row.
    for (QGraphicsItem* item : items)
        if (const AnnotationData* data = annotation_data(item); data && !data->name.isEmpty())
            rows.append({data->name, item});
    m_model->append_items(rows);
}

void AnnotationTreeView::on_canvas_items_deleted(const QList<QGraphicsItem*>& items) {
    // The rows go first, while the items are still in the scene. Items without a row are taken out
    // of the scene too; none is deleted here, and after removeItem() each belongs to the caller.
    m_model->remove_items(items);
    for (QGraphicsItem* item : items)
        if (item && item->scene())
            item->scene()->removeItem(item);
}

QModelIndex AnnotationTreeView::find_model_item_by_graphics_item(const QModelIndex& parent,
                                                                 QGraphicsItem* item) const {
    if (!item)
        return {};
    const QModelIndex found = m_model->index_of(item);
    if (!found.isValid() || !parent.isValid())
        return found;
    // Groups are the only rows with rows below them, one level deep.
    return found.parent() == column0(parent) ? found : QModelIndex();
}

void AnnotationTreeView::additem_group_model(const QString& group_name) {
    QModelIndexList entries;
    QList<QGraphicsItem*> items;
    for (QGraphicsItem* item : m_scene->selectedItems()) {
        const QModelIndex entry = m_model->index_of(item);
        // Only top-level items are gathered; items already in a group stay there. If nothing is
        // left, no empty group is made.
        if (entry.isValid() && !entry.parent().isValid()) {
            entries.append(entry);
            items.append(item);
        }
    }
    if (entries.isEmpty())
        return;

    // The new group is appended last, so the indexes gathered above still name the right rows.
    m_model->move_rows(entries, m_model->append_group(group_name));
    for (QGraphicsItem* item : std::as_const(items))
        set_group_name(item, group_name);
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
    // Item names count as well as group names, because append_items() makes no new group under a
    // name that any row already has.
    return !name.isEmpty() && !m_model->has_text(name);
}

void AnnotationTreeView::on_tree_item_clicked(const QModelIndex& index) {
    const QModelIndex entry = column0(index);
    if (!entry.isValid())
        return;
    // A click on the eye changes visibility only and leaves the canvas selection as it is.
    if (index.column() == 1) {
        toggle_visibility(index);
        return;
    }
    // The canvas selection follows every selected row (the clicked one, and
    // those picked with Ctrl or Shift); a group row stands for its members.
    QModelIndexList rows;
    if (QItemSelectionModel* selection = m_tree->selectionModel()) {
        for (const QModelIndex& i : selection->selectedRows(0))
            if (column0(i).isValid())
                rows.append(column0(i));
    }
    // With no row selected in the tree, the clicked row alone is used.
    if (rows.isEmpty())
        rows.append(entry);

    // A group may have many thousand members: the scene announces the new
    // selection once, not once per member.
    const QList<QGraphicsItem*> before = m_scene->selectedItems();
    {
        const QSignalBlocker quiet(m_scene);
        m_scene->clearSelection();
        // setSelected() leaves items unselected that are not selectable now
        // (a drawing tool is active) or hidden.
        for (const QModelIndex& row : std::as_const(rows)) {
            if (AnnotationTreeModel::is_group(row)) {
                for (int r = 0, n = m_model->rowCount(row); r < n; ++r)
                    if (QGraphicsItem* item =
                            AnnotationTreeModel::graphics_item(m_model->index(r, 0, row)))
                        item->setSelected(true);
            } else if (QGraphicsItem* item = AnnotationTreeModel::graphics_item(row)) {
                item->setSelected(true);
            }
        }
    }
    // Compared as sets because the scene gives the selected items in no particular order.
    // Listeners hear nothing when the same items are selected as before.
    const QList<QGraphicsItem*> after = m_scene->selectedItems();
    if (before.size() != after.size() || QSet<QGraphicsItem*>(before.begin(), before.end()) !=
                                             QSet<QGraphicsItem*>(after.begin(), after.end()))
        emit m_scene->selectionChanged();
}

void AnnotationTreeView::toggle_visibility(const QModelIndex& index) {
    const QModelIndex entry = column0(index);
    if (!entry.isValid())
        return;
    // The new state comes from the tree's flag, not from the item, so a group can be switched even
    // when its members differ: if one of three members is hidden, the first click hides all three
    // and the next shows all three.
    const bool visible = !m_model->eye_shown(entry);
    m_model->set_eye(entry, visible);

    if (!AnnotationTreeModel::is_group(entry)) {
        set_shown(AnnotationTreeModel::graphics_item(entry), visible);
        return;
    }
    // Members follow the group whatever their own state was.
    for (int r = 0, n = m_model->rowCount(entry); r < n; ++r)
        set_shown(AnnotationTreeModel::graphics_item(m_model->index(r, 0, entry)), visible);
}

std::unique_ptr<QMenu> AnnotationTreeView::create_context_menu(const QPoint& point) {
    const QModelIndex index = m_tree->indexAt(point);
    // Only the name column of a group row has a menu; anywhere else the result is null. The point
    // is in viewport coordinates, as the view's menu signal supplies it.
    if (!index.isValid() || index.column() != 0 || !AnnotationTreeModel::is_group(column0(index)))
        return nullptr;

    // The group is looked up again when an action fires, in case the tree
    // changed while the menu was open.
    const QPersistentModelIndex group(index);
    auto menu = std::make_unique<QMenu>(m_tree);
    QAction* rename = menu->addAction(i18n::t(QStringLiteral("Rename_group")));
    // If the group is removed while the menu is open, the persistent index turns invalid and the
    // action does nothing.
    connect(rename, &QAction::triggered, this, [this, group] { rename_group(group); });
    QAction* ungroup = menu->addAction(i18n::t(QStringLiteral("Ungroup")));
    connect(ungroup, &QAction::triggered, this, [this, group] { ungroup_action_triggered(group); });
    return menu;
}

void AnnotationTreeView::show_context_menu(const QPoint& point) {
    if (std::unique_ptr<QMenu> menu = create_context_menu(point))
        menu->exec(m_tree->viewport()->mapToGlobal(point));
}

void AnnotationTreeView::rename_group(const QModelIndex& index) {
    const QModelIndex group = column0(index);
    if (!AnnotationTreeModel::is_group(group))
        return;
    // Kept as the key for finding the group again after the dialog, when the index passed in may
    // be out of date.
    const QString current = group.data().toString();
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
    // The dialog ran an event loop: the group may have moved meanwhile.
    const QModelIndex renamed = m_model->group_named(current);
    // The group was renamed or removed while the dialog was open, so there is nothing left to
    // rename.
    if (!renamed.isValid())
        return;
    m_model->set_text(renamed, name);
    // Members have to carry the new name too, or a member deleted and brought back would look for
    // the old one.
    for (int r = 0, n = m_model->rowCount(renamed); r < n; ++r)
        set_group_name(AnnotationTreeModel::graphics_item(m_model->index(r, 0, renamed)), name);
}

void AnnotationTreeView::ungroup_action_triggered(const QModelIndex& index) {
    const QModelIndex group = column0(index);
    if (!AnnotationTreeModel::is_group(group))
        return;
    // Moving the members can change the layout, so the group is held by an index that the model
    // keeps up to date.
    const QPersistentModelIndex kept(group);
    QModelIndexList members;
    for (int r = 0, n = m_model->rowCount(group); r < n; ++r) {
        const QModelIndex member = m_model->index(r, 0, group);
        set_group_name(AnnotationTreeModel::graphics_item(member), {});
        // All members are collected before the first one moves, because each move shifts the rows
        // that r counts.
        members.append(member);
    }
    // The members must leave before the group is removed, since remove_group() also deletes the
    // rows still inside. For an empty group this does nothing and the group row alone goes.
    m_model->move_rows(members, {});
    m_model->remove_group(kept);
}
