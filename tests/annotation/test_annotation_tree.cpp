// The annotation tree on a real QTreeView and a real scene: rows for items
// and groups, grouping, dropping, hiding, renaming and dissolving groups.
#include "annotation/AnnotationTree.h"
#include "annotation/MeasureLineItem.h"
#include "annotation/MeasureRectItem.h"
#include "annotation/MeasurementText.h"
#include "common/I18n.h"
#include "support/AnsweringDialogs.h"

#include <QAbstractItemModelTester>
#include <QGraphicsScene>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using Model = AnnotationTreeModel;

// Column 1 is compared with these strings exactly, so the trailing U+FE0F counts: the same eye
// without it would be unequal.
const QString shown = QString::fromUtf8("\xF0\x9F\x91\x81\xEF\xB8\x8F"); // U+1F441 U+FE0F
const QString hidden = QString::fromUtf8("\xE2\x9D\x8C");                // U+274C

// Records the preset text of input dialogs besides what the base records.
class PresetDialogs : public AnsweringDialogs {
public:
    // The preset is noted before the base class answers, so it is on record for cancelled prompts
    // too.
    QString getText(QWidget* parent, const QString& title, const QString& label,
                    const QString& text, bool* ok) override {
        presets.append(text);
        return AnsweringDialogs::getText(parent, title, label, text, ok);
    }
    QStringList presets;
};

// Fixture for all tests here: one view, one scene and one tree over both, with dialogs answered
// from a queue. Tests fill the tree through add(), act on it, then compare layout() with a string
// and the items' SyncLayer with the rows.
class TreeTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed. Items still in the scene are left alone,
    // because the scene's destructor deletes them. Every item a test creates on the heap has to be
    // listed in items, or it leaks once it has left the scene.
    void TearDown() override {
        // Items taken out of the scene belong to nobody here but the test.
        for (QGraphicsItem* item : items)
            if (!item->scene())
                delete item;
    }

    // A named, selectable rectangle in the scene, listed in the tree.
    MeasureRectItem* add(const QString& name, const QString& group = {}) {
        // Both name and SyncLayer have to be set before additem_model(), which gets only the name
        // and the item and places the row by the item's SyncLayer. The selectable flag matters as
        // well: without it selectOnCanvas() would have no effect.
        auto* item = new MeasureRectItem(QRectF(0, 0, 10, 10));
        item->name = name;
        item->SyncLayer = group;
        item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
        scene.addItem(item);
        items.push_back(item);
        // A second item of the same name would replace the first in byName, while items would
        // still hold both. Tests therefore use each name once.
        byName[name] = item;
        tree.additem_model(name, item);
        return item;
    }

    // The label is not listed in items: it stays in the scene, which deletes it at the end.
    MeasurementText* addLabel(MeasureRectItem* item) {
        auto* label = new MeasurementText(QStringLiteral("Area: 1.00"));
        scene.addItem(label);
        item->set_measure_label(label);
        return label;
    }

    // The tree as text: top-level rows separated by ", ", a group as
    // "G[member, ...]".
    QString layout() const { return layoutOf(model()); }
    // Walks the rows depth first and reads column 0 only, calling itself for the members of a
    // group. A top-level A followed by a group G with members B and C gives "A, G[B, C]". It takes
    // the model as a parameter so that a second tree can be printed with the same code.
    static QString layoutOf(const QAbstractItemModel* m, const QModelIndex& parent = {}) {
        QStringList rows;
        for (int r = 0; r < m->rowCount(parent); ++r) {
            const QModelIndex entry = m->index(r, 0, parent);
            QString text = entry.data().toString();
            // An empty group still gets its brackets, as in "H[]", which tells it apart from an
            // item named H.
            if (Model::is_group(entry))
                text += '[' + layoutOf(m, entry) + ']';
            rows.append(text);
        }
        return rows.join(QStringLiteral(", "));
    }

    // Every item's group name is the text of the group its row is in, or
    // empty at the top level; every row refers to a live item of ours.
    void expectGroupNamesMatchRows() const {
        // Only MeasureRectItem rows are accepted, so a tree holding another kind of item fails
        // here. A failing ASSERT leaves this helper only; the calling test goes on.
        for (int r = 0; r < model()->rowCount(); ++r) {
            const QModelIndex entry = model()->index(r, 0);
            const QString text = entry.data().toString();
            if (!Model::is_group(entry)) {
                auto* item = dynamic_cast<MeasureRectItem*>(Model::graphics_item(entry));
                // Has to be an ASSERT, since the next line dereferences the item.
                ASSERT_NE(item, nullptr) << text.toStdString();
                EXPECT_EQ(item->SyncLayer, QString()) << text.toStdString();
                continue;
            }
            EXPECT_EQ(Model::graphics_item(entry), nullptr);
            // Looks one level down and no further: members are expected to be items, so a group
            // inside a group would fail the null check.
            for (int m = 0; m < model()->rowCount(entry); ++m) {
                auto* item = dynamic_cast<MeasureRectItem*>(
                    Model::graphics_item(model()->index(m, 0, entry)));
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->SyncLayer, text) << item->name.toStdString();
            }
        }
    }

    // One hit is enough because items and groups share one set of names. The search starts at the
    // first row and goes into groups, so members are found whether or not their group is expanded.
    // An unknown name gives an invalid index.
    QModelIndex entry(const QString& text) const {
        const QModelIndexList found = model()->match(model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                     Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? QModelIndex() : found.first();
    }
    // An unknown name stays invalid for every column. Passed on as a parent, an invalid index
    // means the top level, so a misspelled name can look like a drop outside all rows.
    QModelIndex index(const QString& text, int column = 0) const {
        return entry(text).siblingAtColumn(column);
    }
    QString eye(const QString& text) const { return index(text, 1).data().toString(); }

    // Names must have been passed to add() before; at() throws for others. The old selection is
    // cleared first, so exactly the given items end up selected.
    void selectOnCanvas(const QStringList& names) {
        scene.clearSelection();
        for (const QString& name : names)
            byName.at(name)->setSelected(true);
    }

    // Drops as the view does: the dragged row is the view's selection and
    // the payload comes from the model's own mimeData().
    bool dropRow(const QString& moved, const QModelIndex& parent, int row = -1) {
        // Selecting whole rows puts both columns into the selection, so mimeData() receives two
        // indexes for one dragged row, just as in a real drag. The selection has to be in place
        // before the drop, because the model refuses a payload while nothing is selected.
        widget.selectionModel()->select(index(moved), QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
        std::unique_ptr<QMimeData> data(
            model()->mimeData(widget.selectionModel()->selectedIndexes()));
        // Row -1 is Qt's way to say "onto the parent itself"; with an invalid parent it means the
        // empty area outside all rows.
        return model()->dropMimeData(data.get(), Qt::MoveAction, row, -1, parent);
    }

    // The questions asked so far, as "kind:title:text" (the prompt of inputs).
    QStringList asked() const {
        // Built in the same form as texted(), so the two lists can be compared directly, including
        // the order and number of dialogs.
        QStringList list;
        for (const auto& question : answers.asked)
            list.append(question.kind + ':' + question.title + ':' + question.text);
        return list;
    }
    // "kind:titleKey:textKey" with both keys looked up in the text table.
    static QStringList texted(const QStringList& keyed) {
        // "warning:Wrong:Wrong_msg" keeps "warning" and replaces the other two parts by their
        // texts in the current language. Expectations written with keys thus hold in whatever
        // language the tests run.
        QStringList list;
        for (const QString& k : keyed)
            list.append(k.section(':', 0, 0) + ':' + i18n::t(k.section(':', 1, 1)) + ':' +
                        i18n::t(k.section(':', 2, 2)));
        return list;
    }

    AnnotationTreeModel* model() const { return tree.model(); }

    // Declaration order matters from here on. The tree takes the addresses of widget and scene,
    // and the tester takes the tree's model, so each comes after what it uses. Destruction runs
    // the other way round: tester and tree go before the scene and the widget.
    PresetDialogs answers;
    QTreeView widget;
    QGraphicsScene scene;
    AnnotationTreeView tree{&widget, &scene};
    // Checks every notice the model sends against what it then answers.
    QAbstractItemModelTester tester{tree.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal};
    // Every item a test puts into the scene, in order of creation; TearDown() uses it to find
    // those that have left the scene.
    std::vector<QGraphicsItem*> items;
    // Being a std::map, it is walked in name order, which lets tests compare lists of selected
    // names without sorting them.
    std::map<QString, MeasureRectItem*> byName;
};

TEST_F(TreeTest, SetsUpTheWidgetAndMakesRowsWithEyes) {
    // The column widths are checked while the tree is still empty, because adding rows may widen
    // column 0 to fit the names.
    EXPECT_EQ(widget.model(), model());
    EXPECT_EQ(model()->parent(), &widget);
    EXPECT_EQ(widget.columnWidth(0), 90);
    EXPECT_EQ(widget.columnWidth(1), 30);
    EXPECT_TRUE(widget.dragEnabled());
    EXPECT_TRUE(widget.acceptDrops());
    EXPECT_TRUE(widget.showDropIndicator());
    EXPECT_EQ(widget.dragDropMode(), QAbstractItemView::InternalMove);
    EXPECT_EQ(widget.contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(widget.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(model()->columnCount(), 2);
    EXPECT_EQ(model()->headerData(0, Qt::Horizontal).toString(), i18n::t("level"));
    EXPECT_EQ(model()->headerData(1, Qt::Horizontal).toString(), i18n::t("Toggle"));

    MeasureRectItem* rect = add("R1", "G");
    const QModelIndex member = index("R1");
    const QModelIndex group = index("G");
    // The pointer is cast to QGraphicsItem* before it becomes a number. With multiple base classes
    // the address of the base part can differ from that of the whole object, and the model stores
    // the base pointer.
    EXPECT_EQ(member.data(Model::GRAPHICS_ITEM_ROLE).value<quintptr>(),
              reinterpret_cast<quintptr>(static_cast<QGraphicsItem*>(rect)));
    EXPECT_EQ(member.data(Model::IS_GROUP_ROLE), QVariant(false));
    EXPECT_EQ(group.data(Model::GRAPHICS_ITEM_ROLE).value<quintptr>(), 0u);
    EXPECT_EQ(group.data(Model::IS_GROUP_ROLE), QVariant(true));
    // Groups and items both start out visible, so both rows show the open eye.
    for (const QModelIndex& row : {member, group}) {
        const QModelIndex eyeIndex = row.siblingAtColumn(1);
        EXPECT_EQ(eyeIndex.data().toString(), shown);
        EXPECT_EQ(eyeIndex.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }
}

// The view is kept narrow on purpose, so that the names do not fit by chance.
TEST_F(TreeTest, NamesAreNeverCutOffAndAWidenedColumnStays) {
    widget.resize(155, 300);
    widget.show();
    add("DIAMETER 12");
    add("POLYGON 13", "a group with a long name");
    // Members of a collapsed group have an empty visualRect(), so the width check below would fail
    // for POLYGON 13 without this.
    widget.expandAll();
    // For column 0, visualRect() leaves out the indentation. A member is indented one step further
    // than a top-level row, so the column has to cover the name plus that step.
    for (const char* name : {"DIAMETER 12", "POLYGON 13", "a group with a long name"})
        EXPECT_GE(widget.visualRect(index(name)).width(),
                  widget.sizeHintForIndex(index(name)).width())
            << name;
    widget.setColumnWidth(0, 400); // widened by the user
    add("LINE 14");
    // 400 is more than any name here needs. Adding a row may widen the column but must not shrink
    // it back to the content.
    EXPECT_EQ(widget.columnWidth(0), 400);
}

TEST_F(TreeTest, DragPayloadIsBigEndianRowNumbersOfColumnZero) {
    add("R1");
    add("R2");
    add("R3");
    EXPECT_EQ(model()->mimeTypes(), QStringList{"application/x-internal-item-index"});
    // Both columns of rows 2 and 0 are dragged; only column 0 counts.
    const QModelIndexList dragged{model()->index(2, 0), model()->index(2, 1), model()->index(0, 0),
                                  model()->index(0, 1)};
    std::unique_ptr<QMimeData> data(model()->mimeData(dragged));
    EXPECT_EQ(data->formats(), QStringList{"application/x-internal-item-index"});
    // Four indexes become two numbers of four bytes each: 00000002 for row 2, then 00000000 for
    // row 0. The rows keep the order in which they were passed and are not sorted.
    EXPECT_EQ(data->data("application/x-internal-item-index"),
              QByteArray::fromHex("0000000200000000"));
}

TEST_F(TreeTest, RetranslateFollowsTheLanguage) {
    // The language is global state shared with the other tests, so it is remembered here and set
    // back at the end. The checks in between are EXPECTs, which let the test reach that last line
    // even when one fails.
    const QString before = i18n::current_language();
    i18n::set_language("en");
    tree.retranslate();
    EXPECT_EQ(model()->headerData(0, Qt::Horizontal).toString(), "level");
    EXPECT_EQ(model()->headerData(1, Qt::Horizontal).toString(), "Toggle");
    i18n::set_language("cn");
    tree.retranslate();
    // text() looks up the named language directly, so the expected value does not depend on the
    // language that was just set.
    EXPECT_EQ(model()->headerData(0, Qt::Horizontal).toString(), i18n::text("cn", "level"));
    i18n::set_language(before);
}

// --- adding rows ------------------------------------------------------------------

struct AddCase {
    // Doubles as the test's name through the lambda at INSTANTIATE_TEST_SUITE_P, so it must be
    // unique within the suite and made of letters and digits. The same holds for the other case
    // structs.
    const char* title;
    std::vector<std::pair<QString, QString>> added; // (name, group name) in order
    const char* layout;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AddCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const AddCase& c, std::ostream* os) {
    *os << c.title;
}

class AddRows : public TreeTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddRows, PlacesItemsByTheirGroupName) {
    for (const auto& [name, group] : GetParam().added)
        add(name, group);
    EXPECT_EQ(layout(), GetParam().layout);

    // Added all at once (a loaded file, a detection run), they land the same.
    QTreeView otherWidget;
    // A second tree over the same scene and the same items. Its widget is declared before it, and
    // the tester after it, for the same lifetime reasons as in the fixture.
    AnnotationTreeView batch(&otherWidget, &scene);
    QAbstractItemModelTester batchTester(batch.model(),
                                         QAbstractItemModelTester::FailureReportingMode::Fatal);
    batch.additem_models(QList<QGraphicsItem*>(items.begin(), items.end()));
    EXPECT_EQ(layoutOf(batch.model()), GetParam().layout);
}

TEST_F(TreeTest, BatchesJoinGroupsOfEarlierBatchesAndSkipUnnamedItems) {
    add("A", "G");
    add("B");
    // These three are built by hand because add() would give each a row at once, and here they
    // have to arrive in one call.
    auto* c = new MeasureRectItem(QRectF(0, 0, 10, 10));
    c->name = "C";
    c->SyncLayer = "G";
    auto* d = new MeasureRectItem(QRectF(0, 0, 10, 10));
    d->SyncLayer = "G"; // no name: no row
    auto* e = new MeasureRectItem(QRectF(0, 0, 10, 10));
    e->name = "E";
    e->SyncLayer = "H";
    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(c), static_cast<QGraphicsItem*>(d),
                                static_cast<QGraphicsItem*>(e)}) {
        scene.addItem(item);
        items.push_back(item);
    }
    tree.additem_models({c, d, e});
    // The tree was "G[A], B" before. C joins the existing G behind A, the unnamed item is skipped
    // although its group exists, and E opens a new group H at the end.
    EXPECT_EQ(layout(), "G[A, C], B, H[E]");
    // Rows added as a batch have to be entered in the name check and the item lookup just like
    // rows added singly.
    EXPECT_FALSE(tree.check_name_unique("E"));
    EXPECT_TRUE(tree.find_model_item_by_graphics_item({}, e).isValid());
    EXPECT_FALSE(tree.find_model_item_by_graphics_item({}, d).isValid());
}

// A group's row is placed when its first member arrives and stays there: in
// JoinsExistingGroupAtItsEnd R1 opens G, R2 goes below it, and R3 still lands inside G at the top.
// Items and groups share their names, so a group cannot be opened under a name that an item
// already has. That includes the item being added: X with group X becomes a plain row X.
INSTANTIATE_TEST_SUITE_P(
    Tree, AddRows,
    ::testing::Values(
        AddCase{"Ungrouped", {{"R1", ""}, {"R2", ""}}, "R1, R2"},
        AddCase{"NewGroupAfterEarlierRows", {{"R1", ""}, {"R2", "G"}}, "R1, G[R2]"},
        AddCase{
            "JoinsExistingGroupAtItsEnd", {{"R1", "G"}, {"R2", ""}, {"R3", "G"}}, "G[R1, R3], R2"},
        // A loaded record whose group name is an item's name stays ungrouped.
        AddCase{"GroupNameOfAnItem", {{"RECT 1", ""}, {"R2", "RECT 1"}}, "RECT 1, R2"},
        AddCase{"GroupNameOfAGroupMember", {{"R1", "G"}, {"R2", "R1"}}, "G[R1], R2"},
        AddCase{"GroupNamedLikeTheItemItself", {{"X", "X"}}, "X"}),
    [](const auto& info) { return std::string(info.param.title); });

// --- removing rows ----------------------------------------------------------------

TEST_F(TreeTest, DeletingItemsRemovesRowsAndEmptiedGroupsButKeepsTheItems) {
    MeasureRectItem* a = add("A", "G");
    MeasureRectItem* b = add("B", "G");
    MeasureRectItem* c = add("C");
    MeasurementText* label = addLabel(a);
    add("D", "H");

    tree.on_canvas_items_deleted({a});
    // One remaining member is enough to keep a group when items are deleted. Dragging a member out
    // is different: there a group left with a single member is dissolved.
    EXPECT_EQ(layout(), "G[B], C, H[D]");
    tree.on_canvas_items_deleted({b, c});
    // B was the last member, so G goes with it; no "G[]" stays behind.
    EXPECT_EQ(layout(), "H[D]");
    for (MeasureRectItem* item : {a, b, c})
        EXPECT_EQ(item->scene(), nullptr);
    // The label is the command's to remove; the item itself is still alive.
    EXPECT_EQ(label->scene(), &scene);
    // Reads the item's memory after the deletion, which is valid only because the tree takes items
    // out of the scene without deleting them.
    EXPECT_EQ(a->name, "A");

    // Undoing the delete adds the rows back: the group comes back with them.
    tree.additem_model("A", a);
    tree.additem_model("B", b);
    // Both items still carry SyncLayer "G", so deleting must not clear it. The first one added
    // opens G anew, at the end behind H and not at its old place, and the second joins it. C was
    // not added back.
    EXPECT_EQ(layout(), "H[D], G[A, B]");

    // An item without a row is still taken out of the scene.
    auto* stray = new MeasureLineItem(QLineF(0, 0, 5, 5));
    // Goes into the scene but is never given to the tree.
    scene.addItem(stray);
    items.push_back(stray);
    tree.on_canvas_items_deleted({stray});
    EXPECT_EQ(stray->scene(), nullptr);
    EXPECT_EQ(layout(), "H[D], G[A, B]");
}

TEST_F(TreeTest, ScatteredDeletionsKeepOpenGroupsOpenAndNamesCounted) {
    QStringList expected;
    QList<QGraphicsItem*> deleted;
    for (int i = 0; i < 150; ++i) {
        MeasureRectItem* item = add(QStringLiteral("R%1").arg(i));
        // Every second row goes, so the 75 deleted top-level rows form 75 separate runs of one row
        // each.
        if (i % 2 == 0)
            deleted.append(item);
        else
            expected.append(item->name);
    }
    MeasureRectItem* a = add("A", "G");
    add("B", "G");
    add("C", "H");
    widget.resize(200, 300);
    widget.show();
    // Only G is opened. H stays closed, so the checks below cover both states; a plain model reset
    // would make the view forget that G was open.
    widget.expand(index("G"));
    deleted.append(a);

    // Far more separate runs of rows than a notice each is worth.
    tree.on_canvas_items_deleted(deleted);
    EXPECT_EQ(layout(), expected.join(", ") + ", G[B], H[C]");
    EXPECT_TRUE(widget.isExpanded(index("G")));
    EXPECT_FALSE(widget.isExpanded(index("H")));
    // Names of deleted rows are free again, at the top level and inside a group, while R1 is still
    // taken.
    EXPECT_TRUE(tree.check_name_unique("R0"));
    EXPECT_TRUE(tree.check_name_unique("A"));
    EXPECT_FALSE(tree.check_name_unique("R1"));
    EXPECT_EQ(tree.find_model_item_by_graphics_item({}, a), QModelIndex());
    // R149 was in row 149 and is now in row 74, behind the 74 other odd numbers. A lookup that
    // kept old row numbers would miss it.
    EXPECT_EQ(tree.find_model_item_by_graphics_item({}, byName.at("R149")), index("R149"));
}

TEST_F(TreeTest, GroupingAndUngroupingManyRowsKeepsOtherRowsInPlace) {
    QStringList names;
    for (int i = 0; i < 30; ++i)
        names.append(add(QStringLiteral("R%1").arg(i))->name);
    // A persistent index follows its row only if the model reports each move properly. R25 starts
    // in row 25; with R0 to R19 moved into K it sits in row 5.
    const QPersistentModelIndex kept = index("R25");
    selectOnCanvas(names.mid(0, 20));

    // The members come in the scene's selection order, which the toolkit
    // does not keep from one call to the next: they are the selected ones,
    // in the order the group shows them.
    tree.additem_group_model("K");
    QStringList order;
    const QModelIndex group = entry("K");
    for (int r = 0; r < model()->rowCount(group); ++r)
        order.append(model()->index(r, 0, group).data().toString());
    // Sorted copies show that the right items are in the group, whatever their order; the unsorted
    // list is kept for the layout checks.
    QStringList members = order;
    members.sort();
    QStringList selected = names.mid(0, 20);
    selected.sort();
    EXPECT_EQ(members, selected);
    EXPECT_EQ(layout(), names.mid(20).join(", ") + ", K[" + order.join(", ") + ']');
    expectGroupNamesMatchRows();
    EXPECT_EQ(kept.data().toString(), "R25");

    tree.ungroup_action_triggered(entry("K"));
    // The ten rows that were never grouped stay in front, and the twenty members follow in the
    // order the group showed them. R25 is therefore still in row 5.
    EXPECT_EQ(layout(), (names.mid(20) + order).join(", "));
    expectGroupNamesMatchRows();
    EXPECT_EQ(kept.data().toString(), "R25");
    EXPECT_TRUE(tree.check_name_unique("K"));
}

TEST_F(TreeTest, FindsEntriesAtAnyDepth) {
    MeasureRectItem* a = add("A");
    MeasureRectItem* b = add("B", "G");
    // Lives on the stack and is in neither the scene nor the tree.
    MeasureRectItem stranger;
    EXPECT_EQ(tree.find_model_item_by_graphics_item({}, a), entry("A"));
    EXPECT_EQ(tree.find_model_item_by_graphics_item({}, b), entry("B"));
    EXPECT_EQ(tree.find_model_item_by_graphics_item(entry("G"), b), entry("B"));
    EXPECT_EQ(tree.find_model_item_by_graphics_item(entry("G"), a), QModelIndex());
    // The search covers what lies below the given parent and not the parent itself, so looking for
    // A below A finds nothing.
    EXPECT_EQ(tree.find_model_item_by_graphics_item(entry("A"), a), QModelIndex());
    EXPECT_EQ(tree.find_model_item_by_graphics_item({}, &stranger), QModelIndex());
    // A group's null item never matches a search for nothing.
    EXPECT_EQ(tree.find_model_item_by_graphics_item({}, nullptr), QModelIndex());
}

TEST_F(TreeTest, NameIsUniqueOnlyWhenNoRowHasIt) {
    add("RECT 1");
    add("RECT 2", "G");
    // The empty name is refused even though no row has it. Names are compared whole and with case,
    // so "RECT" and "rect 1" are free beside "RECT 1". Members of groups and the groups themselves
    // count as taken.
    const std::vector<std::pair<QString, bool>> cases{
        {"", false},      {"RECT 1", false}, {"G", false}, {"RECT 2", false},
        {"rect 1", true}, {"RECT", true},    {"H", true},
    };
    for (const auto& [name, unique] : cases)
        EXPECT_EQ(tree.check_name_unique(name), unique) << '"' << name.toStdString() << '"';
}

// --- grouping ---------------------------------------------------------------------

struct GroupCase {
    const char* title;
    QStringList selected;
    // The flag is false when the user cancels; the text is then ignored even if it would be a
    // valid name.
    std::vector<std::pair<QString, bool>> answers; // getText answers
    QStringList asked;                             // "kind:titleKey:textKey" in order
    const char* layout;
};
void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.title;
}

class Grouping : public TreeTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(Grouping, AsksAndRefusesAsTheUserExpects) {
    add("RECT 1");
    add("RECT 2");
    add("RECT 3", "G");
    const GroupCase& c = GetParam();
    selectOnCanvas(c.selected);
    // Answers have to be queued before the call, because the dialogs are answered while it runs.
    for (const auto& answer : c.answers)
        answers.texts.enqueue(answer);

    tree.group_selected_canvas_items();

    // Compares the complete list, so a dialog too many fails as well as a missing one.
    EXPECT_EQ(asked(), texted(c.asked));
    EXPECT_EQ(layout(), c.layout);
    expectGroupNamesMatchRows();
}

// The cases fix the order of the checks. An empty selection is refused with a warning before any
// name is asked for. A cancelled or empty name ends quietly, and a name already in use brings a
// second dialog. Items that are in a group already are skipped: with RECT 2 and RECT 3 selected
// only RECT 2 moves to K. If that leaves nothing to move, no empty K is created, although the name
// was asked for.
INSTANTIATE_TEST_SUITE_P(
    Tree, Grouping,
    ::testing::Values(
        GroupCase{
            "NothingSelected", {}, {}, {"warning:Prompt:Prompt_msg"}, "RECT 1, RECT 2, G[RECT 3]"},
        GroupCase{"Cancelled",
                  {"RECT 1"},
                  {{"K", false}},
                  {"getText:Create_group:Create_group_msg"},
                  "RECT 1, RECT 2, G[RECT 3]"},
        GroupCase{"EmptyName",
                  {"RECT 1"},
                  {{"", true}},
                  {"getText:Create_group:Create_group_msg"},
                  "RECT 1, RECT 2, G[RECT 3]"},
        GroupCase{"NameOfAnItem",
                  {"RECT 1"},
                  {{"RECT 2", true}},
                  {"getText:Create_group:Create_group_msg", "warning:Wrong:Wrong_msg"},
                  "RECT 1, RECT 2, G[RECT 3]"},
        GroupCase{"NameOfAGroup",
                  {"RECT 1"},
                  {{"G", true}},
                  {"getText:Create_group:Create_group_msg", "warning:Wrong:Wrong_msg"},
                  "RECT 1, RECT 2, G[RECT 3]"},
        GroupCase{"OnlyGroupedItemsSelected",
                  {"RECT 3"},
                  {{"K", true}},
                  {"getText:Create_group:Create_group_msg"},
                  "RECT 1, RECT 2, G[RECT 3]"},
        GroupCase{"GroupedMembersAreSkipped",
                  {"RECT 2", "RECT 3"},
                  {{"K", true}},
                  {"getText:Create_group:Create_group_msg"},
                  "RECT 1, G[RECT 3], K[RECT 2]"}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(TreeTest, GroupingMovesSelectedRowsInSelectionOrder) {
    add("A");
    add("B");
    add("C");
    add("D");
    // The selected rows lie on both sides of C, which stays: C moves from row 2 to row 0 as the
    // others leave.
    selectOnCanvas({"D", "B", "A"});

    answers.texts.enqueue({"K", true});
    tree.group_selected_canvas_items();
    // The members in the group's order (the scene's selection order, which
    // the toolkit does not keep from one call to the next).
    QStringList order;
    for (int r = 0; r < model()->rowCount(entry("K")); ++r)
        order.append(model()->index(r, 0, entry("K")).data().toString());
    QStringList members = order;
    members.sort();
    EXPECT_EQ(members, QStringList({"A", "B", "D"}));
    // Whatever order the members took, K has to come last and hold all three.
    EXPECT_EQ(layout(), "C, K[" + order.join(", ") + ']');
    expectGroupNamesMatchRows();
    EXPECT_EQ(asked(), texted({"getText:Create_group:Create_group_msg"}));
}

// --- dropping ---------------------------------------------------------------------

struct DropCase {
    const char* title;
    // Name of the row that is selected and dragged.
    const char* moved;
    const char* target; // "" = outside every row or between top-level rows
    int column;         // column of the target index
    int row;            // row given by the view (-1 = onto the target)
    const char* layout;
};
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.title;
}

class Dropping : public TreeTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Dropping, MovesTheSelectedRowByTheGroupRules) {
    add("A");
    add("B", "G");
    add("C", "G");
    add("D", "H");
    add("E");
    // The expected layouts of all cases are derived from this one, so there is no point in going
    // on if it differs.
    ASSERT_EQ(layout(), "A, G[B, C], H[D], E");
    const DropCase& c = GetParam();
    // An empty target string becomes an invalid index, which the model reads as the top level.
    const QModelIndex parent = *c.target ? index(c.target, c.column) : QModelIndex();

    // The view must never remove a source row: the model has moved it already.
    EXPECT_FALSE(dropRow(c.moved, parent, c.row));
    EXPECT_EQ(layout(), c.layout);
    expectGroupNamesMatchRows();
}

// Dragging B out leaves G with C alone, so G dissolves and both go to the end, B first. Dragging D
// out leaves H with no member, and H stays as "H[]". The row given by the view does not decide the
// place: A dropped at row 0 of G still goes behind C, and A dropped at top-level row 1 goes to the
// end. Dropping B at the end of its own group turns G[B, C] into G[C, B].
INSTANTIATE_TEST_SUITE_P(
    Tree, Dropping,
    ::testing::Values(
        DropCase{"OneOfTwoMembersOutDissolvesTheGroup", "B", "", 0, -1, "A, H[D], E, B, C"},
        DropCase{"OnlyMemberOutLeavesAnEmptyGroup", "D", "", 0, -1, "A, G[B, C], H[], E, D"},
        DropCase{"TopLevelItemOutGoesToTheEnd", "A", "", 0, 1, "G[B, C], H[D], E, A"},
        DropCase{"GroupOutIsRefused", "G", "", 0, -1, "A, G[B, C], H[D], E"},
        DropCase{"GroupOntoGroupIsRefused", "G", "H", 0, -1, "A, G[B, C], H[D], E"},
        DropCase{"ItemOntoItemIsRefused", "A", "E", 0, -1, "A, G[B, C], H[D], E"},
        DropCase{"ItemOntoMemberIsRefused", "A", "D", 0, -1, "A, G[B, C], H[D], E"},
        DropCase{"ItemOntoGroupJoinsAtTheEnd", "A", "G", 0, -1, "G[B, C, A], H[D], E"},
        DropCase{"ItemOntoGroupEyeJoins", "E", "H", 1, -1, "A, G[B, C], H[D, E]"},
        DropCase{"BetweenGroupRowsJoinsAtTheEnd", "A", "G", 0, 0, "G[B, C, A], H[D], E"},
        // Joining another group leaves the group of origin as it is, even
        // with a single member.
        DropCase{"MemberOntoOtherGroupLeavesItsGroup", "B", "H", 0, -1, "A, G[C], H[D, B], E"},
        DropCase{"MemberWithinItsGroupGoesToTheEnd", "B", "G", 0, 2, "A, G[C, B], H[D], E"}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(TreeTest, DropWithoutSelectionOrForeignPayloadChangesNothing) {
    add("A");
    add("B", "G");
    // A proper payload for A, so the first refusal below can only come from the missing selection.
    std::unique_ptr<QMimeData> payload(model()->mimeData({index("A")}));

    widget.selectionModel()->clearSelection();
    EXPECT_FALSE(model()->dropMimeData(payload.get(), Qt::MoveAction, -1, -1, index("G")));
    EXPECT_EQ(layout(), "A, G[B]");

    // Now the selection is right and the payload is of a foreign type; the target G would accept A
    // in both attempts.
    widget.selectionModel()->select(index("A"), QItemSelectionModel::ClearAndSelect);
    QMimeData foreign;
    foreign.setText("A");
    EXPECT_FALSE(model()->dropMimeData(&foreign, Qt::MoveAction, -1, -1, index("G")));
    EXPECT_EQ(layout(), "A, G[B]");
}

// --- clicking and visibility ------------------------------------------------------

TEST_F(TreeTest, ClickingTheEyeHidesAndShowsGroupsWithMembersAndLabels) {
    MeasureRectItem* a = add("A", "G");
    MeasureRectItem* b = add("B", "G");
    MeasureRectItem* c = add("C");
    MeasurementText* labelA = addLabel(a);
    MeasurementText* labelC = addLabel(c);
    widget.resize(300, 300);
    // Members need a row on screen to be clicked, so the groups are opened first.
    widget.expandAll();
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // Sends a real mouse click to the viewport, which also covers the connection from the view to
    // the tree. Other tests call on_tree_item_clicked() directly.
    const auto click = [&](const QString& row) {
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, {},
                          widget.visualRect(index(row, 1)).center());
    };

    // A member hidden on its own first, then the whole group.
    click("B");
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(eye("B"), hidden);
    // Hiding one member leaves the group's own eye as it was.
    EXPECT_EQ(eye("G"), shown);
    // The group passes its new state to the members instead of toggling each: B is hidden already
    // and has to stay hidden.
    click("G");
    EXPECT_EQ(eye("G"), hidden);
    for (const char* member : {"A", "B"})
        EXPECT_EQ(eye(member), hidden);
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(labelA->isVisible());
    EXPECT_FALSE(b->isVisible());
    // C is outside G and must not be affected.
    EXPECT_TRUE(c->isVisible());

    // Showing the group shows every member, also the one hidden on its own.
    click("G");
    for (const char* row : {"G", "A", "B"})
        EXPECT_EQ(eye(row), shown);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(labelA->isVisible());
    EXPECT_TRUE(b->isVisible());

    click("C");
    EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(labelC->isVisible());
    click("C");
    EXPECT_TRUE(c->isVisible());
    EXPECT_TRUE(labelC->isVisible());
}

TEST_F(TreeTest, ClickingANameSelectsTheItemOrTheGroupMembers) {
    MeasureRectItem* a = add("A", "G");
    MeasureRectItem* b = add("B", "G");
    MeasureRectItem* c = add("C");
    add("D", "H");
    const auto selected = [&] {
        QStringList names;
        for (const auto& [name, item] : byName)
            if (item->isSelected())
                names.append(name);
        return names;
    };

    // Selected beforehand so that the click on G has something to clear.
    c->setSelected(true);
    tree.on_tree_item_clicked(index("G"));
    EXPECT_EQ(selected(), QStringList({"A", "B"}));
    tree.on_tree_item_clicked(index("C"));
    EXPECT_EQ(selected(), QStringList{"C"});

    // While a drawing tool is active items are not selectable: the click
    // still clears the canvas selection but selects nothing new.
    a->setFlag(QGraphicsItem::ItemIsSelectable, false);
    tree.on_tree_item_clicked(index("G"));
    // A can no longer be selected, so the click on G selects B alone.
    EXPECT_EQ(selected(), QStringList{"B"});
    b->setFlag(QGraphicsItem::ItemIsSelectable, false);
    tree.on_tree_item_clicked(index("G"));
    EXPECT_EQ(selected(), QStringList());

    // A click on the eye changes visibility, not the selection.
    tree.on_tree_item_clicked(index("C"));
    tree.on_tree_item_clicked(index("H", 1));
    EXPECT_EQ(selected(), QStringList{"C"});
    EXPECT_EQ(eye("H"), hidden);
}

// --- context menu, renaming and ungrouping -----------------------------------------

TEST_F(TreeTest, ContextMenuOnlyOnAGroupName) {
    add("A", "G");
    add("B");
    widget.resize(300, 300);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // Centre of a cell in viewport coordinates, the form create_context_menu() expects.
    const auto at = [&](const QString& row, int column) {
        return widget.visualRect(index(row, column)).center();
    };

    EXPECT_EQ(tree.create_context_menu(at("B", 0)), nullptr);
    EXPECT_EQ(tree.create_context_menu(at("G", 1)), nullptr);
    // A point just above the bottom edge, below the last row: the few rows here do not fill 300
    // pixels.
    EXPECT_EQ(tree.create_context_menu(QPoint(5, widget.viewport()->height() - 2)), nullptr);

    std::unique_ptr<QMenu> menu = tree.create_context_menu(at("G", 0));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), i18n::t("Rename_group"));
    EXPECT_EQ(actions[1]->text(), i18n::t("Ungroup"));

    // Has to be queued before the trigger, since the rename dialog is answered during it.
    answers.texts.enqueue({"K", true});
    actions[0]->trigger();
    EXPECT_EQ(layout(), "K[A], B");
    actions[1]->trigger();
    // The menu was made for "G" and the group is called "K" by now. The second action still finds
    // it, so it must not depend on the old name. A moves to the end, behind B.
    EXPECT_EQ(layout(), "B, A");
    expectGroupNamesMatchRows();
}

struct RenameCase {
    const char* title;
    std::pair<QString, bool> answer;
    QStringList asked; // "kind:titleKey:textKey" in order
    const char* layout;
};
void PrintTo(const RenameCase& c, std::ostream* os) {
    *os << c.title;
}

class Renaming : public TreeTest, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(Renaming, RenamesTheGroupAndItsMembers) {
    add("A", "G");
    add("B", "G");
    add("C");
    const RenameCase& c = GetParam();
    answers.texts.enqueue(c.answer);

    tree.rename_group(entry("G"));

    EXPECT_EQ(asked(), texted(c.asked));
    // The prompt has to open with the group's current name, in every case including the cancelled
    // one.
    EXPECT_EQ(answers.presets, QStringList{"G"});
    EXPECT_EQ(layout(), c.layout);
    // In the NewName case this shows that the members' SyncLayer changed to "K" along with the
    // row.
    expectGroupNamesMatchRows();
}

// The unchanged name is itself in use, by the group being renamed, so it has to be recognised
// before the check for taken names; otherwise SameNameDoesNothing would bring a warning. The names
// of the group's own members are refused like those of other items.
INSTANTIATE_TEST_SUITE_P(
    Tree, Renaming,
    ::testing::Values(
        RenameCase{"NewName", {"K", true}, {"getText:Rename_group:Rename_group_msg"}, "K[A, B], C"},
        RenameCase{"SameNameDoesNothing",
                   {"G", true},
                   {"getText:Rename_group:Rename_group_msg"},
                   "G[A, B], C"},
        RenameCase{
            "Cancelled", {"K", false}, {"getText:Rename_group:Rename_group_msg"}, "G[A, B], C"},
        RenameCase{
            "EmptyName", {"", true}, {"getText:Rename_group:Rename_group_msg"}, "G[A, B], C"},
        RenameCase{"NameOfAMember",
                   {"A", true},
                   {"getText:Rename_group:Rename_group_msg", "warning:Wrong:Wrong_msg"},
                   "G[A, B], C"},
        RenameCase{"NameOfAnItem",
                   {"C", true},
                   {"getText:Rename_group:Rename_group_msg", "warning:Wrong:Wrong_msg"},
                   "G[A, B], C"}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(TreeTest, UngroupMovesMembersToTheEndInOrderAndRemovesTheGroup) {
    add("A", "G");
    add("B", "G");
    add("C", "G");
    add("D");
    add("E", "H");
    tree.ungroup_action_triggered(entry("G"));
    // D and H keep their order and close the gap left by G; the three members follow in the order
    // they had in the group.
    EXPECT_EQ(layout(), "D, H[E], A, B, C");
    expectGroupNamesMatchRows();

    // An emptied group can be dissolved too.
    ASSERT_FALSE(dropRow("E", {}));
    // E was the only member, so H stays as an empty group, which is the state needed for the next
    // step.
    EXPECT_EQ(layout(), "D, H[], A, B, C, E");
    tree.ungroup_action_triggered(entry("H"));
    // With no members to move, only the row of H disappears.
    EXPECT_EQ(layout(), "D, A, B, C, E");
}

} // namespace
