// Tool switching, selection and property editing of the main window: the
// panels drive the annotation manager, and the selection fills the panels.
#include "ClassKeyboard.h"
#include "CollapsiblePanel.h"
#include "MainWindow.h"
#include "annotation/AnnotationItem.h"
#include "annotation/AnnotationManager.h"
#include "annotation/AnnotationTree.h"
#include "annotation/DiameterCircleItem.h"
#include "annotation/ItemCommand.h"
#include "annotation/MaskFiles.h"
#include "annotation/MaskItem.h"
#include "common/I18n.h"
#include "common/RealFormat.h"
#include "dialogs/Dialogs.h"
#include "project/core/JournalKeeper.h"
#include "summary/SummaryWindow.h"
#include "summary/core/SummaryRows.h"
#include "sync/SynchronousWindow.h"
#include "viewer/ImageViewer.h"
#include "viewer/TileImageItem.h"
#include <QStatusBar>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUndoStack>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Annotation items of the scene: not the layer image, not fills, not labels.
QList<QGraphicsItem*> annotationItems(QGraphicsScene* scene) {
    // Both clean_all_item, which counts the list, and delete_all_item, which hands it to the undo
    // command, use this one filter, so the number asked about is the number deleted.
    QList<QGraphicsItem*> items;
    for (QGraphicsItem* item : scene->items())
        if (annotation_data(item))
            items.append(item);
    return items;
}

// The shapes the summary measures: rectangles, ellipses, lines, polygons,
// freehand paths and diameter circles that are annotation items.
bool isSummaryShape(const QGraphicsItem* item) {
    // Every annotation item but a free text.
    switch (item->type()) {
    // The test goes by type() alone and does not look for annotation data, which is why keyOf in
    // summary_entries allows for an item without any.
    case kRectItemType:
    case kEllipseItemType:
    case kLineItemType:
    case kPolygonItemType:
    case kDiameterItemType:
    case kPathItemType:
        return true;
    default:
        return false;
    }
}

} // namespace

// Call this once per window: the lambda connections would double up on a second call, and each
// change would then be handled twice. In the styling handlers the manager is set first and
// update_item runs after it, because update_item is given only the name of the attribute and not
// its new value.
void MainWindow::connect_panels() {
    struct Tool {
        QPushButton* button;
        int mode;
    };
    // The table is local and gone when this method returns, so the lambda copies the mode instead
    // of referring to its row.
    const Tool tools[] = {
        {panel1->select_btn, AnnotationManager::MODE_NONE},
        {panel1->line_btn, AnnotationManager::MODE_LINE},
        {panel1->rect_btn, AnnotationManager::MODE_RECT},
        {panel1->circle_btn, AnnotationManager::MODE_CIRCLE},
        {panel1->poly_btn, AnnotationManager::MODE_POLYGON},
        {panel1->brush_btn, AnnotationManager::MODE_FREEHAND},
        {panel1->label_btn, AnnotationManager::MODE_LABEL},
        {panel1->ThreeCircle_btn, AnnotationManager::MODE_3POINT_CIRCLE},
        {panel1->calibrate_btn, AnnotationManager::MODE_CALIBRATION},
        {panel1->fill_btn, AnnotationManager::MODE_MASK},
        {panel1->diameter_btn, AnnotationManager::MODE_DIAMETER},
        {panel1->rotate_btn, AnnotationManager::MODE_ROTATE},
    };
    // The handler runs on checking and on unchecking, as the old tool's
    // handler runs first when another tool is picked.
    for (const Tool& tool : tools)
        connect(tool.button, &QPushButton::toggled, this,
                [this, mode = tool.mode] { tool_button_change(mode); });

    connect(panel1->ai_btn, &QPushButton::toggled, this, &MainWindow::start_ai_ui);

    // start_splice_ui returns at once on unchecking, and on both of its other paths it checks the
    // select button again.
    connect(panel1->splice_btn, &QPushButton::toggled, this, &MainWindow::start_splice_ui);
    connect(panel1->delete_btn, &QPushButton::clicked, this, &MainWindow::delete_select_item);
    connect(panel1->cleanAll_btn, &QPushButton::clicked, this, &MainWindow::clean_all_item);
    connect(panel3->GroupImage_btn, &QPushButton::clicked, treeView,
            &AnnotationTreeView::group_selected_canvas_items);

    // A fill has no colour of its own in the panels: it takes the line colour, panel4->bgr.
    // Calling set_fill without an argument stands for no fill.
    connect(panel3->FillColor_CheckBox, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked)
            manager->set_fill(panel4->bgr);
        else
            manager->set_fill();
        update_item(QStringLiteral("Fill"));
    });
    connect(panel3->Area_CheckBox, &QCheckBox::toggled, this, [this](bool checked) {
        manager->area_type = checked;
        update_item(QStringLiteral("Area"));
    });
    // Only the manager's flag changes here. There is no update_item call, so shapes already
    // selected stay as they are.
    connect(panel3->SnapEdges_CheckBox, &QCheckBox::toggled, this,
            [this](bool checked) { manager->snap_to_edges = checked; });
    connect(manager, &AnnotationManager::edgesNotFound, this,
            [this] { statusBar()->showMessage(i18n::t(QStringLiteral("EdgesNotFound")), 8000); });

    // A colour button restyles the selection also when its dialog was
    // cancelled: the unchanged colour is applied again.
    connect(panel4->Palette_btn, &QPushButton::clicked, this, [this] {
        panel4->chang_color(panel4->Palette_label, QStringLiteral("bgr"));
        manager->set_color(panel4->bgr);
        QString name = QStringLiteral("bgr");
        // A filled shape changes outline and fill together. The joint name lets a single
        // update_item call cover both, so one undo takes both back.
        if (panel3->FillColor_CheckBox->isChecked()) {
            manager->set_fill(panel4->bgr);
            name = QStringLiteral("bgr-Fill");
        }
        update_item(name);
    });
    connect(panel4->FontColor_btn, &QPushButton::clicked, this, [this] {
        panel4->chang_color(panel4->FontColor_label, QStringLiteral("bgr_text"));
        manager->set_text_color(panel4->bgr_text);
        update_item(QStringLiteral("bgr_text"));
    });
    connect(panel4->BgColor_btn, &QPushButton::clicked, this, [this] {
        panel4->chang_color(panel4->BgColor_label, QStringLiteral("bgr_text_bg"));
        manager->set_text_bg_color(panel4->bgr_text_bg);
        update_item(QStringLiteral("bgr_text_bg"));
    });

    // textChanged also fires when the program sets the text, so update_side_panel and clear_info
    // reach manager->text through this handler too.
    connect(panel2->LabelText_lineedit, &QLineEdit::textChanged, this, [this](const QString& t) {
        manager->text = t;
        update_item(QStringLiteral("text"));
    });
    connect(panel2->FontSize_SpinBox, &QSpinBox::valueChanged, this, [this](int value) {
        manager->set_text_thickness(value);
        update_item(QStringLiteral("FontSize"));
    });
    connect(panel2->LineWeight_SpinBox, &QSpinBox::valueChanged, this, [this](int value) {
        manager->set_thickness(value);
        update_item(QStringLiteral("LineWeight"));
    });
    // The three fill settings go through update_mask_item, which lays the fills out again and
    // saves them. They leave no step on the undo stack.
    connect(panel5->Display_CheckBox, &QCheckBox::toggled, this, [this](bool checked) {
        manager->mask_visible = checked;
        update_mask_item();
    });
    connect(panel5->Sticky_CheckBox, &QCheckBox::toggled, this, [this](bool checked) {
        manager->mask_top = checked;
        update_mask_item();
    });
    connect(panel5->Threshold_SpinBox, &QSpinBox::valueChanged, this, [this](int value) {
        manager->mask_Threshold = value;
        update_mask_item();
    });
    // The index is -1 when the box has no current entry; chang_Mask_layout tests for that and
    // returns.
    connect(panel5->Mask_ComboBox, &QComboBox::currentIndexChanged, this,
            &MainWindow::chang_Mask_layout);
    connect(panel5->ClearFill_btn, &QPushButton::clicked, this, &MainWindow::delete_all_mask);

    connect(panel2->TextPosition_ComboBox, &QComboBox::currentIndexChanged, this,
            [this](int index) {
                // QList::value gives a default value for an index outside the list, so a combo box
                // without a current entry (-1) does not read out of range.
                manager->anchor_text = panel2->anchor_list_index.value(index);
                update_item(QStringLiteral("Position"));
            });
}

// One switch of tools runs this twice: first for the tool being left, then for the one picked. The
// call for the tool being left sets the mode that is already active.
void MainWindow::tool_button_change(int index) {
    // These modes may be entered before a unit is known; picking one of the others without a unit
    // leads to calibration.
    static const QList<int> free = {AnnotationManager::MODE_NONE,
                                    AnnotationManager::MODE_CALIBRATION,
                                    AnnotationManager::MODE_MASK, AnnotationManager::MODE_OVERLAY,
                                    AnnotationManager::MODE_ROTATE};
    // The comparison with manager->mode keeps the tool being left from warning. Picking the line
    // tool without a unit: the call for MODE_LINE finds another mode active, warns, sets MODE_LINE
    // and checks the calibrate button. That unchecks the line button, and its second call finds
    // mode equal to index and stays quiet.
    const bool forceCalibration =
        manager->unit.isEmpty() && manager->mode != index && !free.contains(index);
    if (forceCalibration)
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                          i18n::t(QStringLiteral("MessageBox6")), QMessageBox::Ok);
    // The mode must be set before the calibrate button is checked. Otherwise the picked tool's
    // unchecking would find a different mode active and show the warning a second time.
    manager->set_mode(index);
    if (forceCalibration)
        panel1->calibrate_btn->setChecked(true);
}

// Applies one named attribute to the selected annotation items and records the change as a single
// undo step. It captures the state of the items before and after styling and compares the two
// lists, so callers may call it freely, even when nothing changes.
void MainWindow::update_item(const QString& attr_name) {
    if (mode_error())
        return;
    // A selection that follows an undo or redo restyles nothing.
    if (!selection_item || undo_step_running())
        return;
    // selection_item can be set while this list stays empty, as the selection may hold items
    // without annotation data or may just have been emptied.
    QList<QGraphicsItem*> items;
    for (QGraphicsItem* item : viewer->scene->selectedItems())
        if (annotation_data(item))
            items.append(item);
    if (items.isEmpty())
        return;
    // The value is 1 when several items are restyled at once and 0 for a single one; changunit
    // passes 1 for every item.
    const int texttype = items.size() > 1 ? 1 : 0;
    // All states are captured before the first item is touched. The lists items, before and after
    // run in parallel: entry i of each belongs to the same item.
    QList<ItemState> before;
    for (QGraphicsItem* item : items)
        before.append(ItemState::capture(item));
    for (QGraphicsItem* item : items) {
        manager->apply_style(item, texttype, attr_name);
        manager->update_measurement_label(item, 0, 0, attr_name);
    }
    QList<ItemState> after;
    for (QGraphicsItem* item : items)
        after.append(ItemState::capture(item));
    // Selecting an item sets the panels to its own values, which restyles
    // it with what it already has: no step for that.
    if (after == before)
        return;
    // The stack takes ownership of the command and calls its redo() during push, so the after
    // states are applied once more to items that already have them.
    undo_stack->push(
        new ItemStateCommand(manager, items, before, after, QStringLiteral("Modify Style")));
}

// Copies the values of the panels into the manager and the synchronous window in one go. It writes
// to the manager directly and does not call update_item, so the selection is not restyled and no
// undo step is made.
void MainWindow::setitemconfig() {
    manager->set_color(panel4->bgr);
    if (panel3->FillColor_CheckBox->isChecked())
        manager->set_fill(panel4->bgr);
    else
        manager->set_fill();
    manager->set_text_color(panel4->bgr_text);
    manager->set_text_bg_color(panel4->bgr_text_bg);
    manager->set_thickness(panel2->LineWeight_SpinBox->value());
    manager->set_text_thickness(panel2->FontSize_SpinBox->value());
    manager->anchor_text =
        panel2->anchor_list_index.value(panel2->TextPosition_ComboBox->currentIndex());
    manager->text = panel2->LabelText_lineedit->text();
    manager->area_type = panel3->Area_CheckBox->isChecked();
    manager->SyncLayer.clear();
    manager->mask_visible = panel5->Display_CheckBox->isChecked();
    manager->mask_top = panel5->Sticky_CheckBox->isChecked();
    manager->mask_Threshold = panel5->Threshold_SpinBox->value();
    // setMulticonfig takes no arguments, so the ranges and the count per row have to be in place
    // before it is called.
    Synchronousui->range_x = panel6->H_Length_SpinBox->value();
    Synchronousui->range_y = panel6->V_Length_SpinBox->value();
    Synchronousui->inline_ = panel6->Sheets_PerRow_SpinBox->value();
    Synchronousui->setMulticonfig();
}

void MainWindow::on_selection_changed() {
    const QList<QGraphicsItem*> selected = viewer->scene->selectedItems();
    if (selected.isEmpty()) {
        clear_info();
        return;
    }
    // Qt returns selected items in no particular order, so with several selected this is just one
    // of them, and the panels are left alone. It has to be set before update_side_panel, whose
    // widget handlers end in update_item, and that returns early without a selection_item.
    selection_item = selected.first();
    selection_info = manager->get_item_info(selection_item);
    const bool overlay = viewer->mode == ImageViewer::MODE_OVERLAY;
    if (!overlay && selected.size() == 1)
        update_side_panel(selection_info);

    // In overlay mode the summary gets empty lists instead of entries for the selection.
    if (overlay) {
        summaryui->index_list.clear();
        summaryui->measurement_data.clear();
    } else {
        summary_entries(true);
    }
}

// The first pass over the items finds the lowest shape and collects the listed ones; the second
// counts each item into the gap below the next listed shape; running totals then give the indexes.
// From the bottom up, take the layer image, rectangle A, a text and line B: one item lies below A,
// so A gets 1 - 1 = 0 and B gets 3 - 1 = 2. B gets 2 as well when it alone is selected.
void MainWindow::summary_entries(bool selectedOnly) {
    // Measurement indexes count the scene's items from the bottom of the
    // stack, based at the first annotation rectangle, ellipse or line.
    // Bottom-most first: by stacking value, then in the order they were
    // made (the scene's own order of equal values changes as items come
    // and go, and a shape would take another's number). Annotation items
    // are ordered wholly so (creation orders are unique); other items tie
    // only among themselves, and how many of them lie below a shape does
    // not depend on their own order. So a shape's index is the number of
    // items below it less the number below the first shape, and only the
    // shapes listed are sorted: one selected among a million costs one pass.
    struct Key {
        qreal z;
        quint64 made;
        bool operator<(const Key& o) const { return z != o.z ? z < o.z : made < o.made; }
    };
    const auto keyOf = [](const QGraphicsItem* item) {
        const AnnotationData* data = annotation_data(item);
        // Items without annotation data share the creation order 0 and so tie with each other when
        // their stacking values are equal.
        return Key{item->zValue(), data ? data->creation_order : 0};
    };
    // Both passes accept the items in any order, since all comparisons go by key.
    const QList<QGraphicsItem*> items = viewer->scene->items(Qt::SortOrder(-1));
    std::vector<std::pair<Key, QGraphicsItem*>> listed;
    // Stays empty when the scene has no shape; listed is then empty too, and both summary lists
    // end up empty.
    std::optional<Key> firstShape;
    for (QGraphicsItem* item : items) {
        if (!isSummaryShape(item))
            continue;
        const Key key = keyOf(item);
        // The lowest shape is looked for among all shapes, before the selection is tested. The
        // base is therefore the same for a selected-only list and a full one, and a shape keeps
        // its index in both.
        if (!firstShape || key < *firstShape)
            firstShape = key;
        if (!selectedOnly || item->isSelected())
            listed.emplace_back(key, item);
    }
    std::sort(listed.begin(), listed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // below[i]: the items under listed shape i; belowFirst: under the first.
    std::vector<qsizetype> below(listed.size() + 1, 0);
    qsizetype belowFirst = 0;
    for (const QGraphicsItem* item : items) {
        const Key key = keyOf(item);
        if (firstShape && key < *firstShape)
            ++belowFirst;
        // The first listed shape above this item; every one from there on
        // has it below.
        const auto above =
            std::upper_bound(listed.begin(), listed.end(), key,
                             [](const Key& k, const auto& entry) { return k < entry.first; });
        // upper_bound looks for a strictly greater key, so a listed shape is counted for the next
        // one and not below itself. With A and B listed as in the example above, below becomes {1,
        // 2, 1}. The extra last slot takes the items that have no listed shape above them, and the
        // loop further down does not read it.
        ++below[static_cast<size_t>(above - listed.begin())];
    }
    QList<int> indexes;
    QList<plyscope::summary::MeasurementEntry> entries;
    qsizetype under = 0;
    for (size_t i = 0; i < listed.size(); ++i) {
        // Each slot holds only the items between two neighbouring listed shapes, so the sum has to
        // carry on from shape to shape: 1 for A, then 1 + 2 = 3 for B.
        under += below[i];
        indexes.append(static_cast<int>(under - belowFirst));
        // The exact geometry and the shape's own calibration: the numbers
        // its label shows.
        entries.append(
            plyscope::summary::measurement_entry(manager->get_item_info(listed[i].second)));
    }
    // The two lists are replaced together and match entry by entry.
    summaryui->index_list = indexes;
    summaryui->measurement_data = entries;
}

// Shows the values of one item in the panels and makes them the manager's current style. Values
// the item does not have are empty optionals, and their widgets keep what they show.
void MainWindow::update_side_panel(const ItemInfo& info) {
    // The colours go first because the handler of the fill check box reads panel4->bgr: set later,
    // a filled item would be given the previous line colour as its fill. They are written to the
    // label, the panel and the manager by hand, without update_item.
    if (info.color) {
        CollapsiblePanel::set_label_color(panel4->Palette_label, *info.color);
        panel4->bgr = *info.color;
        manager->set_color(*info.color);
    }
    if (info.text_color) {
        CollapsiblePanel::set_label_color(panel4->FontColor_label, *info.text_color);
        panel4->bgr_text = *info.text_color;
        manager->set_text_color(*info.text_color);
    }
    if (info.text_bg_color) {
        CollapsiblePanel::set_label_color(panel4->BgColor_label, *info.text_bg_color);
        panel4->bgr_text_bg = *info.text_bg_color;
        manager->set_text_bg_color(*info.text_bg_color);
    }
    // The widgets below keep their handlers connected: every value that
    // changes restyles the item with its own value and records a step.
    if (info.brush)
        panel3->FillColor_CheckBox->setChecked(*info.brush != QColor(0, 0, 0, 0));
    if (info.width)
        panel2->LineWeight_SpinBox->setValue(*info.width);
    if (info.text_width)
        panel2->FontSize_SpinBox->setValue(*info.text_width);
    // setText emits textChanged only when the text differs, so an item with the same text as the
    // field does not trigger the handler.
    if (info.text_item)
        panel2->LabelText_lineedit->setText(*info.text_item);
    if (info.pos)
        panel2->TextPosition_ComboBox->setCurrentIndex(
            panel2->anchor_list_index.indexOf(*info.pos));
    // A path never has a label: selecting one must not turn labels off for
    // the shapes drawn next.
    if (info.area_type && info.type != QLatin1String("Path"))
        panel3->Area_CheckBox->setChecked(*info.area_type);
}

void MainWindow::clear_info() {
    // Clearing a field that holds text runs its textChanged handler, which empties manager->text
    // as well. The other panel values stay and apply to the shapes drawn next.
    panel2->LabelText_lineedit->clear();
    selection_item = nullptr;
    selection_info = ItemInfo{};
}

// Deletes the selected annotation items as one undo step, without asking.
void MainWindow::delete_select_item() {
    if (mode_error())
        return;
    if (selection_item) {
        QList<QGraphicsItem*> items;
        for (QGraphicsItem* item : viewer->scene->selectedItems())
            if (annotation_data(item))
                items.append(item);
        if (!items.isEmpty())
            undo_stack->push(new DeleteAllItemCommand(manager, items));
    }
    // selection_item is a plain pointer to an item that may just have been deleted, so it is
    // dropped after the command has run.
    clear_info();
}

// Does not ask the user; clean_all_item does so before it calls this.
void MainWindow::delete_all_item() {
    if (mode_error())
        return;
    const QList<QGraphicsItem*> items = annotationItems(viewer->scene);
    if (!items.isEmpty())
        undo_stack->push(new DeleteAllItemCommand(manager, items));
    clear_info();
}

void MainWindow::clean_all_item() {
    if (mode_error())
        return;
    const auto count = annotationItems(viewer->scene).size();
    // The count is tested first, so an empty scene brings up no question.
    if (count > 0 && confirm_deleting(QStringLiteral("CleanAllMeasurements"), count, this))
        delete_all_item();
}

// The text behind key needs a %1 for the count. Cancel is the default button, and any answer but
// Yes counts as a refusal.
bool MainWindow::confirm_deleting(const QString& key, qsizetype count, QWidget* parent) {
    return dialogs().question(parent, i18n::t(QStringLiteral("DeleteMeasurementsTitle")),
                              i18n::t(key).arg(count), QMessageBox::Yes | QMessageBox::Cancel,
                              QMessageBox::Cancel) == QMessageBox::Yes;
}

// Brings the window in line with the manager's calibration and unit: the status label, the
// summary, and the style and label of each annotation item. The caller must have set both values
// in the manager before.
void MainWindow::changunit() {
    // Rounding is for the label alone: 1.23456 shows as 1.2346, while the summary receives the
    // full value.
    const double shown = plyscope::round_decimal(manager->PixelCalibration, 4);
    // A whole number stored as such in a project file prints without a fraction.
    const bool integral =
        calibration_integral && shown == std::floor(shown) && std::abs(shown) < 1e15;
    // The bound of 1e15 in the test above keeps the number well inside the range of qint64 and of
    // the whole numbers a double holds exactly. A stored whole 2 thus prints as 2, and 2.5 takes
    // the other branch.
    const QString number = integral ? QString::number(static_cast<qint64>(shown))
                                    : QString::fromStdString(plyscope::format_real(shown));
    Pixel_label->setText(number + QLatin1Char(' ') + manager->unit + QStringLiteral(" / px"));
    summaryui->pixel_size = {manager->PixelCalibration, integral};
    summaryui->pixel_unit = manager->unit;
    panel1->select_btn->setChecked(true);
    for (QGraphicsItem* item : viewer->scene->items()) {
        // Annotation items only: never the layer image, labels or fills.
        if (dynamic_cast<QGraphicsTextItem*>(item) || !annotation_data(item))
            continue;
        manager->apply_style(item, 1, QStringLiteral("PixelCalibration"));
        manager->update_measurement_label(item, 0, 1, QStringLiteral("All"));
    }
    // The loop above pushes no undo command, so the journal is told here directly. The pointer may
    // be null.
    if (journal)
        journal->work_changed();
}

// --- fills ---------------------------------------------------------------------

QList<MaskItem*> MainWindow::fill_masks() const {
    // The list is separate from the scene's own, so clean_all_mask can discard masks while it
    // walks through it. The pointers do not own the masks.
    QList<MaskItem*> masks;
    for (QGraphicsItem* item : viewer->scene->items())
        if (auto* mask = dynamic_cast<MaskItem*>(item))
            masks.append(mask);
    return masks;
}

// Every scene item is handed to the manager, not just the fills. Saving comes last, so that it
// follows the new layout.
void MainWindow::update_mask_item() {
    if (mode_error())
        return;
    for (QGraphicsItem* item : viewer->scene->items())
        manager->update_mask_layout(item);
    mask_files->save_masks(fill_masks());
}

// Makes the layer chosen in the fill box the current one for filling. Besides the box itself,
// clean_all_mask and the callback of the delete command call it to bring the fill state up to
// date.
void MainWindow::chang_Mask_layout() {
    const int index = panel5->Mask_ComboBox->currentIndex();
    if (index < 0)
        return;
    manager->MaskLayer = panel5->Mask_ComboBox->currentText();
    manager->mask_layout_index = index;
    // The index can lie beyond the layers, in which case viewer->mask_item keeps its previous
    // image.
    if (index < viewer->layerCount())
        viewer->mask_item = viewer->mask_list[static_cast<size_t>(index)];
    // Cleared first, so that a mask found after update_mask_item was chosen during that call and
    // is not left over from the previous layer. It stays null when no fill is chosen or when
    // mode_error() stops the update.
    manager->mask_item = nullptr;
    update_mask_item();
    if (MaskItem* mask = manager->mask_item) {
        mask->set_mask(viewer->mask_item);
        // Fills always grow on the layer that is shown.
        if ((manager->MaskLayer_img != mask->layout_name ||
             mask->base_img_name != mask->layout_name) &&
            viewer->pixmap_item) {
            mask->set_img(viewer->shown_blur());
            mask->base_img_name = manager->MaskLayer_img;
        }
    }
}

void MainWindow::delete_all_mask() {
    if (mode_error())
        return;
    // The layer comes from the image selector, not from the fill box, so only fills of the layer
    // named there are deleted.
    const QString shown = selectimg_ComboBox->currentText();
    QList<MaskItem*> masks;
    for (MaskItem* mask : fill_masks())
        if (mask->layout_name == shown)
            masks.append(mask);
    // The callback gives the command a way to refresh the current fill through chang_Mask_layout.
    // It captures this, so the window must outlive the undo stack's use of the command.
    if (viewer->layerCount() > 0 && !masks.isEmpty())
        undo_stack->push(
            new DeleteAllMaskCommand(mask_files, masks, [this] { chang_Mask_layout(); }));
}

// Drops the fills of all layers at once, without an undo step; delete_all_mask is the undoable way
// for a single layer.
void MainWindow::clean_all_mask() {
    for (MaskItem* mask : fill_masks())
        manager->discard(mask);
    // The manager may still point to one of the masks just discarded, so the pointer is cleared
    // before chang_Mask_layout runs.
    manager->mask_item = nullptr;
    // The images are emptied but the list keeps its length, so layer indexes stay valid for the
    // lookup in chang_Mask_layout.
    for (plyscope::TurnedImage& mask : viewer->mask_list)
        mask = plyscope::TurnedImage();
    viewer->mask_item = plyscope::TurnedImage();
    chang_Mask_layout();
}

void MainWindow::update_data_to_summary() {
    if (mode_error())
        return;
    // Lists every shape, replacing what the last selection left there. This has to come before the
    // update call, which takes no arguments.
    summary_entries(false);
    summaryui->onUpdateButtonClicked();
}

// Keeps the confirmed size in this window and copies it to the summary window, so both must be set
// together.
void MainWindow::on_die_size_confirmed(double a, double b, const QString& image_path) {
    // %g prints up to six significant digits and drops trailing zeros: 3 and 2.5 give "3 × 2.5 =
    // 7.5". total_area keeps the unrounded product.
    const auto g = [](double v) { return QString::asprintf("%g", v); };
    die_size_a = a;
    die_size_b = b;
    total_area = a * b;
    die_size_image_path = image_path;
    TotalArea_value_label->setText(g(a) + QString::fromUtf8(" × ") + g(b) + QStringLiteral(" = ") +
                                   g(a * b));
    summaryui->die_size_a = a;
    summaryui->die_size_b = b;
    summaryui->die_size_image_path = image_path;
}
