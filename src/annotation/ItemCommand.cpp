#include "ItemCommand.h"

#include "AnnotationManager.h"
#include "AnnotationTree.h"
#include "DiameterCircleItem.h"
#include "MaskFiles.h"
#include "MeasurementText.h"
#include "common/I18n.h"
#include "dialogs/BusyWork.h"
#include "layers/core/LayerMemory.h"
#include "viewer/CanvasScene.h"

#include <QAbstractGraphicsShapeItem>
#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

namespace {

// Shows an item (again), with its label and its tree row.
void putBack(AnnotationManager* manager, QGraphicsItem* item, bool as_new = false) {
    manager->restore_item(item, as_new);
    const AnnotationData* data = annotation_data(item);
    if (manager->tree && data && !data->name.isEmpty())
        manager->tree->additem_model(data->name, item);
}

QList<QGraphicsItem*> itemsOf(const QList<ItemRef>& refs) {
    QList<QGraphicsItem*> items;
    items.reserve(refs.size());
    for (const ItemRef& ref : refs)
        items.append(ref.get());
    return items;
}

// Shows many items (again), with their labels, and lists them in the tree
// in one go.
void putBackAll(AnnotationManager* manager, const QList<QGraphicsItem*>& items, bool as_new) {
    for (QGraphicsItem* item : items)
        manager->restore_item(item, as_new);
    if (manager->tree)
        manager->tree->additem_models(items);
}

// Takes items off the canvas and the tree. The scene would announce each
// selected item leaving as a selection change of its own; with thousands of
// them it announces the change once.
void takeOffAll(AnnotationManager* manager, const QList<QGraphicsItem*>& items) {
    QGraphicsScene* scene = manager->scene();
    const bool selected =
        std::any_of(items.begin(), items.end(), [](QGraphicsItem* i) { return i->isSelected(); });
    {
        const QSignalBlocker quiet(scene);
        manager->deleteitems(items);
        if (manager->tree)
            manager->tree->on_canvas_items_deleted(items);
    }
    if (scene && selected)
        emit scene->selectionChanged();
}

int g_stepsRunning = 0;

// Marks the undo or redo of a step as running for as long as it lives.
struct StepRunning {
    StepRunning() { ++g_stepsRunning; }
    ~StepRunning() { --g_stepsRunning; }
    StepRunning(const StepRunning&) = delete;
    StepRunning& operator=(const StepRunning&) = delete;
};

// The pixel work of a fill step: over a large layer it takes seconds, so it
// runs beside the window (it touches only the masks' pixels).
void fillWork(const std::function<void()>& work) {
    run_beside(QApplication::activeWindow(), i18n::t(QStringLiteral("RedrawingFills")), work);
}

} // namespace

bool undo_step_running() {
    return g_stepsRunning > 0;
}

AddItemCommand::AddItemCommand(AnnotationManager* manager, QGraphicsItem* item)
    : m_manager(manager), m_item(item) {
    setText(QStringLiteral("Add Item"));
}

void AddItemCommand::redo() {
    const StepRunning running;
    putBack(m_manager, m_item.get(), std::exchange(m_first, false));
}

void AddItemCommand::undo() {
    const StepRunning running;
    if (m_manager->tree)
        m_manager->tree->on_canvas_items_deleted({m_item.get()});
    m_manager->deleteitem(m_item.get());
    // The stack deletes an obsolete step once it is undone.
    if (m_withdraw)
        setObsolete(true);
}

AddItemsCommand::AddItemsCommand(AnnotationManager* manager, const QList<QGraphicsItem*>& items)
    : m_manager(manager) {
    for (QGraphicsItem* item : items)
        m_items.append(ItemRef(item));
    setText(QStringLiteral("Add Item"));
}

void AddItemsCommand::redo() {
    const StepRunning running;
    putBackAll(m_manager, itemsOf(m_items), std::exchange(m_first, false));
}

void AddItemsCommand::undo() {
    const StepRunning running;
    takeOffAll(m_manager, itemsOf(m_items));
}

DeleteAllItemCommand::DeleteAllItemCommand(AnnotationManager* manager,
                                           const QList<QGraphicsItem*>& items)
    : m_manager(manager) {
    // In the order they were made (a selection has no order of its own):
    // undo then brings them back in that order, and a later deletion of the
    // same items finds them in the scene's list as it expects.
    const QList<QGraphicsItem*> made = in_creation_order(items);
    for (QGraphicsItem* item : std::as_const(made))
        m_items.append(ItemRef(item));
    setText(QStringLiteral("Delete Item"));
}

void DeleteAllItemCommand::redo() {
    const StepRunning running;
    takeOffAll(m_manager, itemsOf(m_items));
}

void DeleteAllItemCommand::undo() {
    const StepRunning running;
    putBackAll(m_manager, itemsOf(m_items), false);
}

ItemState ItemState::capture(QGraphicsItem* item) {
    ItemState state;
    state.pos = item->pos();
    const AnnotationData* data = annotation_data(item);
    if (data)
        state.SyncLayer = data->SyncLayer;
    if (auto* diameter = dynamic_cast<DiameterCircleItem*>(item)) {
        state.pen = diameter->Pen;
    } else if (auto* line = dynamic_cast<QGraphicsLineItem*>(item)) {
        state.pen = line->pen();
    } else if (auto* text = dynamic_cast<MeasurementText*>(item)) {
        state.text = text->toPlainText();
        state.font_size = text->font_size();
        state.text_color = text->defaultTextColor();
        state.bg_color = text->bg_color;
    } else if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item)) {
        state.pen = shape->pen();
        state.brush = shape->brush();
    }
    if (data && !dynamic_cast<MeasurementText*>(item) && data->measure_label) {
        const MeasurementText* l = data->measure_label.data();
        state.label = Label{l->font_size(), l->defaultTextColor(), l->bg_color, l->anchor_pos,
                            data->label_shown()};
    }
    return state;
}

void ItemState::apply(AnnotationManager* manager, QGraphicsItem* item) const {
    item->setPos(pos);
    // Restyled here, not through the manager: the cell hears of it.
    const auto told = qScopeGuard([item] { CanvasScene::shape_changed(item); });
    AnnotationData* data = annotation_data(item);
    if (data)
        data->SyncLayer = SyncLayer;
    if (auto* diameter = dynamic_cast<DiameterCircleItem*>(item)) {
        if (pen)
            diameter->setPen(*pen);
    } else if (auto* line = dynamic_cast<QGraphicsLineItem*>(item)) {
        if (pen)
            line->setPen(*pen);
    } else if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item)) {
        if (pen)
            shape->setPen(*pen);
        if (brush)
            shape->setBrush(*brush);
    }
    if (auto* text = dynamic_cast<MeasurementText*>(item)) {
        if (this->text)
            text->setPlainText(*this->text);
        text->update_style(font_size, text_color, bg_color);
        return;
    }
    // The label object outlives every state change: it is restyled, shown or
    // hidden as captured, and its text follows the current calibration. The
    // manager's show-label setting belongs to the panel and is not touched.
    MeasurementText* l = data ? data->measure_label.data() : nullptr;
    if (data && data->manager && label && l) {
        l->update_style(label->font_size, label->text_color, label->bg_color, label->anchor);
        QGraphicsScene* scene = item->scene();
        if (label->shown && scene && l->scene() != scene)
            scene->addItem(l);
        else if (!label->shown && l->scene())
            l->scene()->removeItem(l);
        // Placed by its anchor next to the shape where the shape is now.
        manager->update_measurement_label(item, 0, 1, QStringLiteral("All"));
    }
}

ItemStateCommand::ItemStateCommand(AnnotationManager* manager, const QList<QGraphicsItem*>& items,
                                   const QList<ItemState>& old_states,
                                   const QList<ItemState>& new_states, const QString& text)
    : m_manager(manager), m_old(old_states), m_new(new_states) {
    for (QGraphicsItem* item : items)
        m_items.append(ItemRef(item));
    setText(text);
}

void ItemStateCommand::apply(const QList<ItemState>& states) {
    for (qsizetype i = 0; i < m_items.size() && i < states.size(); ++i) {
        QGraphicsItem* item = m_items[i].get();
        ItemState state = states[i];
        // A style step changes what it changed, nothing else: where it did
        // not move or regroup the item, the item keeps the place it has now
        // (moves are steps of their own) and the group it is in now
        // (grouping in the tree is no step at all).
        const AnnotationData* data = annotation_data(item);
        if (data && m_old.value(i).SyncLayer == m_new.value(i).SyncLayer)
            state.SyncLayer = data->SyncLayer;
        if (m_old.value(i).pos == m_new.value(i).pos)
            state.pos = item->pos();
        state.apply(m_manager, item);
    }
}

void ItemStateCommand::redo() {
    const StepRunning running;
    apply(m_new);
}

void ItemStateCommand::undo() {
    const StepRunning running;
    apply(m_old);
}

PropertyChangeCommand::PropertyChangeCommand(QGraphicsItem* item, const QString& property,
                                             const QVariant& old_value, const QVariant& new_value,
                                             Apply apply, const QString& text)
    : m_item(item), m_property(property), m_old(old_value), m_new(new_value),
      m_apply(std::move(apply)) {
    setText(text);
}

void PropertyChangeCommand::redo() {
    const StepRunning running;
    m_apply(m_item.get(), m_new);
    CanvasScene::shape_changed(m_item.get());
    relabel();
}

void PropertyChangeCommand::undo() {
    const StepRunning running;
    m_apply(m_item.get(), m_old);
    CanvasScene::shape_changed(m_item.get());
    relabel();
}

void PropertyChangeCommand::relabel() {
    // Moves and angle turns refresh their label by themselves; a resize
    // refreshes the shown label's text and place, keeping its style.
    if (text() != QLatin1String("Resize"))
        return;
    AnnotationData* data = annotation_data(m_item.get());
    if (data && data->manager)
        data->manager->update_measurement_label(m_item.get(), 0, 1, QStringLiteral("All"));
}

MaskRoiCommand::MaskRoiCommand(MaskItem* mask, MaskItem::Fill fill, MaskFiles* files)
    : m_mask(mask), m_fill(std::move(fill)), m_seedIndex(mask->mask_list.size() - 1),
      m_files(files), m_geometry(files ? files->layer_geometry(mask->layout_name) : 0) {
    setText(QStringLiteral("Edit Mask ROI"));
}

bool MaskRoiCommand::outdated() {
    const auto* mask = static_cast<MaskItem*>(m_mask.get());
    if (!m_files || m_files->layer_geometry(mask->layout_name) == m_geometry)
        return false;
    setObsolete(true);
    return true;
}

void MaskRoiCommand::paint(bool newValue) {
    auto* mask = static_cast<MaskItem*>(m_mask.get());
    fillWork([&] {
        m_fill.apply(mask->accumulated_mask, newValue);
        mask->redraw_region(m_fill.region);
    });
    mask->update_region(m_fill.region);
}

void MaskRoiCommand::redo() {
    const StepRunning running;
    auto* mask = static_cast<MaskItem*>(m_mask.get());
    auto& seeds = mask->mask_list;
    if (!std::exchange(m_first, false)) { // else the fill is on the canvas already
        if (outdated())
            return;
        paint(true);
        seeds.insert(seeds.begin() +
                         static_cast<std::ptrdiff_t>(std::min(m_seedIndex, seeds.size())),
                     m_fill.seed);
    }
    if (m_files)
        m_files->save_mask(mask->layout_name, seeds);
}

void MaskRoiCommand::undo() {
    const StepRunning running;
    if (outdated())
        return;
    auto* mask = static_cast<MaskItem*>(m_mask.get());
    paint(false);
    auto& seeds = mask->mask_list;
    if (m_seedIndex < seeds.size() && seeds[m_seedIndex] == m_fill.seed)
        seeds.erase(seeds.begin() + static_cast<std::ptrdiff_t>(m_seedIndex));
    if (m_files)
        m_files->save_mask(mask->layout_name, seeds);
}

DeleteAllMaskCommand::DeleteAllMaskCommand(MaskFiles* files, const QList<MaskItem*>& masks,
                                           std::function<void()> rechoose)
    : m_files(files), m_rechoose(std::move(rechoose)) {
    for (MaskItem* mask : masks)
        m_snapshots.append({ItemRef(mask), cv::Mat(), mask->mask_list, mask->layout_name,
                            files->layer_geometry(mask->layout_name)});
    // The copies of large masks go to cache files like the masks.
    fillWork([&] {
        for (Snapshot& s : m_snapshots)
            s.mask =
                plyscope::clone_in_bands(static_cast<MaskItem*>(s.item.get())->accumulated_mask);
    });
    setText(QStringLiteral("Delete All Masks"));
}

bool DeleteAllMaskCommand::outdated() {
    for (const Snapshot& s : std::as_const(m_snapshots))
        if (m_files->layer_geometry(s.layout_name) != s.geometry) {
            setObsolete(true);
            return true;
        }
    return false;
}

namespace {

// Writes pixels and seeds into the mask in place (the viewer's layer set
// shares its pixels) and shows them.
void setFills(MaskItem* mask, const cv::Mat& pixels, std::vector<MaskItem::FillEntry> seeds) {
    cv::Mat& acc = mask->accumulated_mask;
    const bool same = pixels.size() == acc.size() && pixels.type() == acc.type();
    fillWork([&] {
        plyscope::copy_in_bands(same ? pixels : cv::Mat(), acc);
        mask->redraw_region(QRect(0, 0, acc.cols, acc.rows));
    });
    mask->mask_list = std::move(seeds);
    mask->update();
}

} // namespace

void DeleteAllMaskCommand::redo() {
    const StepRunning running;
    if (!std::exchange(m_first, false) && outdated())
        return;
    for (const Snapshot& s : std::as_const(m_snapshots)) {
        setFills(static_cast<MaskItem*>(s.item.get()), {}, {});
        m_files->save_mask(s.layout_name, {});
    }
    if (m_rechoose)
        m_rechoose();
}

void DeleteAllMaskCommand::undo() {
    const StepRunning running;
    if (outdated())
        return;
    for (const Snapshot& s : std::as_const(m_snapshots)) {
        auto* mask = static_cast<MaskItem*>(s.item.get());
        setFills(mask, s.mask, s.seeds);
        m_files->save_mask(s.layout_name, mask->mask_list);
    }
    if (m_rechoose)
        m_rechoose();
}
