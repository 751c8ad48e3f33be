// The layer tools of the main window: the synchronous display, the overlay
// alignment of one layer onto another, and turning and levelling layers.
#include "CollapsiblePanel.h"
#include "MainWindow.h"
#include "annotation/AnnotationItem.h"
#include "annotation/AnnotationManager.h"
#include "annotation/AnnotationTree.h"
#include "annotation/ItemPoints.h"
#include "annotation/MaskFiles.h"
#include "annotation/MaskItem.h"
#include "common/I18n.h"
#include "dialogs/BusyWork.h"
#include "dialogs/Dialogs.h"
#include "layers/core/LargeWarp.h"
#include "layers/core/LayerLevels.h"
#include "layers/core/Levelling.h"
#include "overlay/AlignAllDialog.h"
#include "overlay/OverlayWindow.h"
#include "project/core/JournalKeeper.h"
#include "rotation/RotateImageWindow.h"
#include "summary/SummaryWindow.h"
#include "sync/MultiSelect.h"
#include "sync/SynchronousWindow.h"
#include "ui_Main_ui.h"
#include "viewer/ImageViewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QUndoStack>
#include <algorithm>
#include <cmath>
#include <map>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

// Changes the layers of a project and keeps what hangs on them in step: images, blurred copies,
// masks, fill seeds and the maps back to the files. create_layer_windows must run before
// connect_layers, which connects the signals of the windows made here. Alignment, turning and
// levelling follow one path: new images go into the viewer's lists, refit_fill_masks then moves
// the fills, forget_layer_source drops the stored encoding, layers_changed marks the project
// unsaved and the shown layer is redrawn. A layer is known by its index in the lists and by its
// name in the fills, so lists and names must keep the same order.
void MainWindow::create_layer_windows() {
    Synchronousui = std::make_unique<SynchronousWindow>();
    OverlayWindow_ui = std::make_unique<OverlayWindow>();
    RotateImageWindow_ui = std::make_unique<RotateImageWindow>();
    const QIcon icon = window_icon(initarg);
    Synchronousui->setWindowIcon(icon);
    OverlayWindow_ui->setWindowIcon(icon);
    RotateImageWindow_ui->setWindowIcon(icon);
}

void MainWindow::connect_layers() {
    connect(panel6->SyncDisplay_CheckBox, &QCheckBox::toggled, Synchronousui.get(),
            &SynchronousWindow::toggle_window);
    connect(Synchronousui.get(), &SynchronousWindow::closed, this, [this] { on_sync_closed(); });
    // Makes the slot for one spin box: given a pointer to an int member of the window, it returns
    // a function that stores the new value there and applies the layout. The inner lambda copies
    // field, because the call that received it has ended by the time the slot runs.
    const auto layout = [this](int SynchronousWindow::*field) {
        return [this, field](int value) {
            Synchronousui.get()->*field = value;
            Synchronousui->setMulticonfig();
        };
    };
    connect(panel6->H_Length_SpinBox, &QSpinBox::valueChanged, this,
            layout(&SynchronousWindow::range_x));
    connect(panel6->V_Length_SpinBox, &QSpinBox::valueChanged, this,
            layout(&SynchronousWindow::range_y));
    connect(panel6->Sheets_PerRow_SpinBox, &QSpinBox::valueChanged, this,
            layout(&SynchronousWindow::inline_));
    connect(panel6->Synclayers_btn, &QPushButton::clicked, this, [this] { toggle_Multi_window(); });

    connect(panel1->superimpose_btn, &QPushButton::toggled, this, [this] { start_overlay_ui(); });
    connect(OverlayWindow_ui.get(), &OverlayWindow::closed, this, [this] { on_overlay_closed(); });

    actionAlign_All = new QAction(this);
    actionAlign_All->setObjectName(QStringLiteral("actionAlign_All"));
    ui->menuSeting->insertAction(ui->actionLanguage, actionAlign_All);
    registerText(actionAlign_All, QStringLiteral("AlignAllLayers"), TranslatableWidget::Text);
    connect(actionAlign_All, &QAction::triggered, this, [this] { align_all_layers(); });

    connect(ui->actionRotate_Image, &QAction::triggered, this, [this] { Rotate_Image(); });
    connect(RotateImageWindow_ui.get(), &RotateImageWindow::Rotate, this,
            [this] { on_rotate_finish(); });
}

// The names stand in the order of file_list, so a position here is a layer index. Only the last
// suffix is cut: "die.top.jpg" gives "die.top".
QStringList MainWindow::layer_names() const {
    QStringList names;
    for (const QString& file : viewer->file_list)
        names << QFileInfo(file).completeBaseName();
    return names;
}

// --- synchronous display ---------------------------------------------------------

void MainWindow::hand_layers_to_sync() {
    // Names and images are paired by index, which needs a file_list at least as long as the list
    // of layers.
    const QStringList names = layer_names();
    MultiRenderItem::Layers layers;
    for (int i = 0; i < viewer->layerCount(); ++i)
        layers.emplace_back(names[i], viewer->img_list[static_cast<size_t>(i)]);
    Synchronousui->setMultiRender(std::move(layers));
}

void MainWindow::take_made_layer(int index) {
    const plyscope::TurnedImage& image = viewer->img_list[static_cast<size_t>(index)];
    if (MultiRenderItem* sync = Synchronousui->multi_item)
        sync->set_image(layer_names().value(index), image);
    if (index == selectimg_ComboBox->currentIndex())
        summaryui->primitive_image = image;
}

// A new project brings new names, so the window is built anew; its signal has to be connected
// again because the connection ended with the old object.
void MainWindow::new_layer_choice(const QStringList& names) {
    if (MultiSelectui)
        MultiSelectui->close();
    MultiSelectui = std::make_unique<MultiSelect>(names);
    MultiSelectui->setWindowIcon(window_icon(initarg));
    connect(MultiSelectui.get(), &MultiSelect::changed, this, [this] { MultiSelectLayer(); });
}

void MainWindow::on_sync_closed() {
    // The check box follows the window without hiding it a second time.
    const QSignalBlocker block(panel6->SyncDisplay_CheckBox);
    panel6->SyncDisplay_CheckBox->setChecked(false);
}

void MainWindow::toggle_Multi_window() {
    if (MultiSelectui)
        MultiSelectui->setVisible(!MultiSelectui->isVisible());
}

void MainWindow::MultiSelectLayer() {
    // Either one may be missing: the choice window does not exist before new_layer_choice has run.
    if (MultiSelectui && Synchronousui->multi_item)
        Synchronousui->multi_item->set_layers(MultiSelectui->get_selected_items());
}

// --- overlay alignment -----------------------------------------------------------

void MainWindow::start_overlay_ui() {
    selectimg_ComboBox->setEnabled(true);
    panel5->Mask_ComboBox->setEnabled(true);
    OverlayWindow_ui->hide();
    // Unchecked because another tool was chosen: that tool's mode change
    // ends the overlay mode.
    if (viewer->mode == ImageViewer::MODE_OVERLAY)
        return;

    // Leaving without a session: marked as in overlay mode, so that the
    // unchecking of the overlay button that follows stops above.
    const auto leave = [this] {
        viewer->mode = ImageViewer::MODE_OVERLAY;
        on_overlay_closed();
    };
    if (coarse_error())
        return leave();
    const QStringList names = layer_names();
    if (names.size() < 2)
        return leave();
    bool ok = false;
    const QString ref = dialogs().getItem(
        this, i18n::t(QStringLiteral("Overlay_msg1")),
        i18n::t(QStringLiteral("Overlay_msg3")) + QLatin1Char(':'), names, 0, false, &ok);
    if (!ok)
        return leave();
    const QString target = dialogs().getItem(
        this, i18n::t(QStringLiteral("Overlay_msg2")),
        i18n::t(QStringLiteral("Overlay_msg4")) + QLatin1Char(':'), names, 1, false, &ok);
    if (!ok)
        return leave();
    const int r = static_cast<int>(names.indexOf(ref));
    const int g = static_cast<int>(names.indexOf(target));
    if (r < 0 || g < 0)
        return leave();
    if (r == g) {
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                          i18n::t(QStringLiteral("MessageBox1")), QMessageBox::Ok);
        return leave();
    }

    selectimg_ComboBox->setEnabled(false);
    panel5->Mask_ComboBox->setEnabled(false);
    OverlayState& state = viewer->overlay;
    // Layers are replaced, never changed in place: the reference is shared.
    // Both are read whole: pending turns are made now.
    state.ref = viewer->layer_image(r);
    const cv::Mat source = viewer->layer_image(g);
    const ImageViewer::Fitted fitted = ImageViewer::pad_to_same_size(source, state.ref.size());
    state.target = fitted.image;
    state.fit = ImageViewer::fit_transform(fitted, source.size());
    state.adjusted = state.fit;
    state.target_area =
        cv::Rect(fitted.x, fitted.y, std::max(1, static_cast<int>(source.cols * fitted.scale)),
                 std::max(1, static_cast<int>(source.rows * fitted.scale)));
    state.estimate.reset();
    const cv::Mat mask = viewer->layer_mask(g);
    state.mask =
        mask.empty() ? cv::Mat() : ImageViewer::pad_to_same_size(mask, state.ref.size()).image;
    state.preview.release();
    state.alpha = 0.4;
    state.img_index = selectimg_ComboBox->currentIndex();
    state.target_img_index = g;
    state.run_type = false;
    manager->set_mode(AnnotationManager::MODE_OVERLAY);

    OverlayWindow_ui->start(viewer.get(), filepath, target);
}

// Ends an overlay session, and also serves the early exits of start_overlay_ui. The layers go to
// the synchronous display in both cases; fills, stored encoding and the unsaved mark change only
// after an adjustment.
void MainWindow::on_overlay_closed() {
    const bool adjusted = viewer->overlay.run_type;
    if (viewer->layerCount() > 0) {
        hand_layers_to_sync();
        // The aligned layer's fills now lie on the aligned image: its blurred
        // copy (at the reference's size) is their base, not the blend shown.
        if (adjusted) {
            // Copied out of the overlay state, so the callback hands out one fixed map.
            const cv::Matx23d moved = viewer->overlay.adjusted;
            refit_fill_masks({viewer->overlay.target_img_index}, [&](int) { return moved; });
        }
    }
    panel1->select_btn->setChecked(true);
    if (adjusted) {
        // The target no longer equals what was loaded: the project counts as unsaved, and its old
        // encoding must not be handed to the next save.
        layers_changed = true;
        forget_layer_source(viewer->overlay.target_img_index);
        chang_image(selectimg_ComboBox->currentIndex());
        chang_Mask_layout();
        if (journal)
            journal->work_changed();
    }
}

void MainWindow::align_all_layers() {
    if (!viewer->hasImage() || mode_error() || viewer->layerCount() < 2)
        return;
    const QStringList names = layer_names();
    // Every layer is read whole, here and beside the window: pending turns
    // are made now.
    const std::vector<cv::Mat> images = viewer->layer_images();
    std::vector<cv::Mat> masks;
    for (int i = 0; i < viewer->layerCount(); ++i)
        masks.push_back(viewer->layer_mask(i));
    AlignAllDialog dialog(images, names, selectimg_ComboBox->currentIndex(), this);
    dialog.setWindowIcon(window_icon(initarg));
    if (dialogs().execDialog(&dialog) != QDialog::Accepted)
        return;
    const int ref = dialog.reference();
    const cv::Size size = images[static_cast<size_t>(ref)].size();
    struct Aligned {
        int layer;
        cv::Matx23d moved;
        cv::Mat image, blurred, mask;
    };
    // Every aligned layer is made before any replaces its original: a
    // cancel or a failure on the way leaves the project as it was.
    std::vector<const AlignAllDialog::Row*> rows;
    for (const AlignAllDialog::Row& row : dialog.results())
        if (row.result.status == plyscope::align::Alignment::Aligned)
            rows.push_back(&row);
    if (rows.empty())
        return;
    std::vector<Aligned> made;
    std::atomic<size_t> current{0};
    try {
        const bool finished = run_cancellable(
            this, QString(),
            [&](const std::function<void(double)>& progress,
                const std::function<bool()>& cancelled) {
                for (size_t k = 0; k < rows.size() && !cancelled(); ++k) {
                    current = k;
                    const auto i = static_cast<size_t>(rows[k]->layer);
                    Aligned a{rows[k]->layer, rows[k]->result.transform, {}, {}, {}};
                    a.image = plyscope::align::aligned_image(images[i], a.moved, size);
                    a.blurred = plyscope::prepare_layer(a.image);
                    if (!masks[i].empty())
                        plyscope::warp_affine(masks[i], a.mask, a.moved, size, cv::INTER_CUBIC);
                    made.push_back(std::move(a));
                    progress(static_cast<double>(k + 1) / rows.size());
                }
            },
            [&] {
                return i18n::t(QStringLiteral("AligningLayer"))
                    .arg(names.value(rows[std::min(current.load(), rows.size() - 1)]->layer));
            });
        if (!finished)
            return;
    } catch (const std::exception& e) {
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                          QString::fromLocal8Bit(e.what()), QMessageBox::Ok);
        return;
    }
    std::vector<int> layers;
    std::map<int, cv::Matx23d> moved;
    for (Aligned& a : made) {
        const auto i = static_cast<size_t>(a.layer);
        viewer->img_list[i] = a.image;
        viewer->imgBlur_list[i] = a.blurred;
        if (!a.mask.empty())
            viewer->mask_list[i] = a.mask;
        // The aligned layer beside the project, as "Adjust" writes it; a
        // convenience copy, so a failed write changes nothing.
        try {
            cv::imwrite(
                (filepath + names.value(a.layer) + QStringLiteral("_Gen.jpg")).toStdString(),
                a.image);
        } catch (const cv::Exception&) {
        }
        forget_layer_source(a.layer);
        layers.push_back(a.layer);
        moved[a.layer] = a.moved;
    }
    refit_fill_masks(layers, [&](int layer) { return moved.at(layer); });
    layers_changed = true;
    hand_layers_to_sync();
    chang_image(selectimg_ComboBox->currentIndex());
    chang_Mask_layout();
}

// --- turning and levelling -------------------------------------------------------

void MainWindow::refit_fill_masks(const std::vector<int>& layers,
                                  const std::function<cv::Matx23d(int)>& moved,
                                  std::optional<plyscope::QuarterTurn> turn) {
    const QStringList names = layer_names();
    for (int layer : layers)
        mask_files->layer_moved(names.at(layer), moved(layer));
    for (QGraphicsItem* item : viewer->scene->items()) {
        auto* mask = dynamic_cast<MaskItem*>(item);
        if (!mask)
            continue;
        const int layer = static_cast<int>(names.indexOf(mask->layout_name));
        if (std::find(layers.begin(), layers.end(), layer) == layers.end())
            continue;
        const auto i = static_cast<size_t>(layer);
        viewer->make_levelled(layer); // fills read whole pixels
        if (turn && mask->base_img_name == mask->layout_name) {
            mask->turn_by(*turn); // its buffers are the layer's, turned alike
        } else {
            mask->set_img(viewer->imgBlur_list[i], viewer->mask_list[i]);
            if (viewer->mask_list[i].empty())
                mask->set_mask({}); // none yet: an empty one of the new size
        }
        mask->base_img_name = mask->layout_name;
        const cv::Matx23d m = moved(layer);
        for (MaskItem::FillEntry& seed : mask->mask_list) {
            const cv::Vec2d p = m * cv::Vec3d(seed.x, seed.y, 1.0);
            seed.x = cvRound(p[0]);
            seed.y = cvRound(p[1]);
        }
    }
}

// Drops the stored encoding of one layer, so that save_pkg passes its image without it. The entry
// is emptied, not erased, because the others are found by index. The list may be shorter than the
// layers; an index outside it is ignored.
void MainWindow::forget_layer_source(int layer) {
    if (layer >= 0 && static_cast<size_t>(layer) < layer_sources.size())
        layer_sources[static_cast<size_t>(layer)].reset();
}

void MainWindow::Rotate_Image() {
    if (coarse_error() || !viewer->hasImage() || mode_error())
        return;
    RotateImageWindow_ui->update_uitext();
    RotateImageWindow_ui->show();
}

void MainWindow::on_rotate_finish() {
    const int current = selectimg_ComboBox->currentIndex();
    if (!viewer->hasImage() || current < 0 || current >= viewer->layerCount() || mode_error())
        return;
    RotateImageWindow& dialog = *RotateImageWindow_ui;
    QList<QGraphicsItem*> items;
    for (QGraphicsItem* item : viewer->scene->items())
        if (annotation_data(item))
            items.append(item);
    // The turn clears the history: deleted items could not come back.
    if (dialog.handling() == RotateImageWindow::DELETE_ITEMS && !items.isEmpty() &&
        !confirm_deleting(QStringLiteral("TurnDeletesMeasurements"), items.size(), &dialog))
        return;
    const int angle = dialog.angle;
    const plyscope::QuarterTurn turn = plyscope::QuarterTurn::from_degrees(angle);
    const cv::Size before = viewer->img_list[static_cast<size_t>(current)].size();
    std::vector<cv::Size> sizes;
    for (const plyscope::TurnedImage& img : viewer->img_list)
        sizes.push_back(img.size());

    // A turn is a way of showing the pixels: no pixel is touched here. They
    // are turned when something reads the layer whole.
    std::vector<int> layers{current};
    if (dialog.scope() == RotateImageWindow::ALL_LAYERS)
        for (int i = 0; i < viewer->layerCount(); ++i)
            if (i != current)
                layers.push_back(i);
    const QStringList names = layer_names();
    for (int layer : layers) {
        forget_layer_source(layer);
        viewer->turn_layer(layer, turn);
        if (MultiRenderItem* sync = Synchronousui->multi_item)
            sync->set_image(names.value(layer), viewer->img_list[static_cast<size_t>(layer)]);
    }

    if (dialog.handling() == RotateImageWindow::TURN_ITEMS) {
        for (QGraphicsItem* item : std::as_const(items))
            set_scene_points(item, RotateImageWindow::apply_rotation_point(
                                       scene_points(item), before.width, before.height, angle));
    } else if (dialog.handling() == RotateImageWindow::DELETE_ITEMS && !items.isEmpty()) {
        // Held while they go: a selection change on the way may push a style
        // step that lets go of undone steps, which would free an item that
        // is still to be handled here. They are destroyed when let go below
        // (those the history holds, with the history at the end).
        viewer->scene->clearSelection();
        QList<ItemRef> held;
        for (QGraphicsItem* item : std::as_const(items))
            held.append(ItemRef(item));
        treeView->on_canvas_items_deleted(items);
        for (QGraphicsItem* item : std::as_const(items))
            manager->deleteitem(item);
        clear_info();
    }

    // A seed is a pixel: its centre turns with the image. Three pixel
    // centres give the turn as a map of pixel indices.
    refit_fill_masks(
        layers,
        [&](int layer) {
            const cv::Size size = sizes[static_cast<size_t>(layer)];
            const QList<QPointF> c = RotateImageWindow::apply_rotation_point(
                {QPointF(0.5, 0.5), QPointF(1.5, 0.5), QPointF(0.5, 1.5)}, size.width, size.height,
                angle);
            const QPointF o = c.value(0) - QPointF(0.5, 0.5);
            const QPointF ex = c.value(1) - c.value(0);
            const QPointF ey = c.value(2) - c.value(0);
            return cv::Matx23d(ex.x(), ey.x(), o.x(), ex.y(), ey.y(), o.y());
        },
        turn);
    chang_image(current);
    chang_Mask_layout();
    layers_changed = true;
    // The history describes the layers as they were.
    undo_stack->clear();
    if (journal)
        journal->work_changed();
}

void MainWindow::rotate_img_h(double angle) {
    panel1->select_btn->setChecked(true);
    const int current = selectimg_ComboBox->currentIndex();
    if (current < 0 || current >= viewer->layerCount())
        return;
    // A levelling of a levelling levels the first one's pixels.
    viewer->make_levelled(current);
    const plyscope::TurnedImage image = viewer->img_list[static_cast<size_t>(current)];
    // The crop box from the borders inwards: no pixel of the layer is made.
    const std::optional<plyscope::Levelling> levelling = plyscope::find_levelling(
        [&](const cv::Rect& r) { return image.region(r); }, image.size(), image.type(), angle);
    if (!levelling)
        return; // nothing but black: the layer stays as it is
    forget_layer_source(current);
    viewer->level_layer(current, *levelling);
    // Fills grow over the levelled blurred copy and show the levelled mask:
    // a layer with fills has its pixels made now.
    const QString name = layer_names().value(current);
    for (const MaskItem* mask : fill_masks())
        if (mask->layout_name == name || mask->base_img_name == name) {
            viewer->make_levelled(current);
            break;
        }
    refit_fill_masks({current}, [&](int) { return levelling->to_result(); });
    take_made_layer(current);
    layers_changed = true;
    chang_image(current);
    chang_Mask_layout();
    if (journal)
        journal->work_changed();
}
