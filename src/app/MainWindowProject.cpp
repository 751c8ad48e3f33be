// Opening and saving projects: the side files, the exported image and the
// PKG file of the main window.
#include "CollapsiblePanel.h"
#include "MainWindow.h"
#include "annotation/AnnotationItem.h"
#include "annotation/AnnotationManager.h"
#include "annotation/AnnotationTree.h"
#include "annotation/FillReplay.h"
#include "annotation/MaskFiles.h"
#include "annotation/MaskItem.h"
#include "annotation/MeasurementText.h"
#include "annotation/core/GeoJson.h"
#include "common/I18n.h"
#include "common/RealFormat.h"
#include "dialogs/BusyWork.h"
#include "dialogs/Dialogs.h"
#include "project/LoadingDialog.h"
#include "project/core/ClassUtility.h"
#include "project/core/JournalKeeper.h"
#include "project/core/PackFiles.h"
#include "project/core/ProjectLoaderWorker.h"
#include "project/core/SafeFiles.h"
#include "project/core/WorkJournal.h"
#include "viewer/ImageViewer.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QThread>
#include <QUndoStack>
#include <algorithm>
#include <atomic>
#include <optional>
#include <tuple>

namespace {

// Opens projects through a worker thread and writes them back as side files, pictures or a
// package. Opening first settles unsaved work, then start_project_loading runs the worker, and
// project_loaded clears the old project and builds layers, fills and annotations in that order;
// after a failed load the old project is still there. Unsaved work is told by two marks, the undo
// stack's clean state for annotations and layers_changed for pixels. Fills are kept in the pixels
// of the shown layer, and file_from_layer maps them to those of the file. The journal stores the
// same state, and restoring it is a normal load followed by the recorded changes.
QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

// Names a layer by the same rule as layer_names(), so names worked out before a load match those
// used after it.
QString layerNameOf(const QString& path) {
    return QFileInfo(path).completeBaseName();
}

} // namespace

// Saves the annotations beside the project. Returns true only if they were written.
bool MainWindow::save_temp() {
    if (coarse_error() || !viewer->hasImage() || filepath.isEmpty())
        return false;
    if (!Utility) {
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                          i18n::t(QStringLiteral("NoPassPhraseSave")).arg(settings.path()));
        return false;
    }
    // layers_changed is left alone: the annotation records do not hold the pixels, so a turned or
    // aligned layer still counts as unsaved afterwards.
    if (!save_temp_to(filepath))
        return false;
    // Fills are written at every click: the items were all that was unsaved.
    undo_stack->setClean();
    tell_saved(QStringLiteral("SavedTemp"), filepath);
    return true;
}

// The undo stack knows nothing of turned, levelled or aligned layers, which is why the second mark
// is needed.
bool MainWindow::has_unsaved_work() const {
    return viewer->hasImage() && (!undo_stack->isClean() || layers_changed);
}

// Returns true if the caller may drop the present project. Choosing Save counts only when save_pkg
// succeeds: if the user then cancels the file dialog, the answer is false and the caller stops.
bool MainWindow::settle_unsaved_work() {
    if (!has_unsaved_work())
        return true;
    const QMessageBox::StandardButton answer = dialogs().question(
        this, i18n::t(QStringLiteral("UnsavedWorkTitle")), i18n::t(QStringLiteral("UnsavedWork")),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Discard)
        return true;
    return answer == QMessageBox::Save && save_pkg();
}

std::vector<ItemInfo> MainWindow::measurement_records() const {
    // In the order the items were made: the scene's own order follows its
    // index and the stacking, not the order items joined it.
    QList<QGraphicsItem*> items;
    for (QGraphicsItem* item : viewer->scene->items())
        if (annotation_data(item))
            items.append(item);
    items = in_creation_order(items);
    std::vector<ItemInfo> records;
    records.reserve(static_cast<size_t>(items.size()));
    for (QGraphicsItem* item : std::as_const(items)) {
        const ItemInfo info = manager->get_item_info(item);
        if (info.type != QLatin1String("Unknown"))
            records.push_back(info);
    }
    return records;
}

// Writes the annotation records into a folder. Utility is dereferenced without a check, so callers
// must test it first, as save_temp and save_pkg do. Marking the undo stack clean is also left to
// them.
bool MainWindow::save_temp_to(const QString& folder) {
    const std::vector<ItemInfo> records = measurement_records();
    QString error;
    if (!plyscope::project::save_temp(*Utility, folder, records, &error)) {
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                          i18n::t(QStringLiteral("MeasurementsNotSaved")) + QLatin1Char('\n') +
                              error);
        return false;
    }
    return true;
}

void MainWindow::save_image() {
    if (mode_error() || !viewer->hasImage())
        return;
    const QString path =
        dialogs().getSaveFileName(this, QStringLiteral("Save Image"), QString(),
                                  QStringLiteral("JPG Files (*.jpg);;PNG Files (*.png);;BMP Files "
                                                 "(*.bmp)"));
    if (path.isEmpty())
        return;
    QString error;
    const bool saved = viewer->save_image(path, &error);
    if (!saved)
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")), error);
    // The annotations are saved even if the picture failed. This comes before the picture's
    // message, which then replaces the one from save_temp in the status bar.
    save_temp();
    if (saved)
        tell_saved(QStringLiteral("SavedPicture"), path);
}

void MainWindow::export_geojson() {
    if (mode_error() || !viewer->hasImage())
        return;
    // Built before a path is asked for, so that a project without anything to export does not lead
    // the user through a file dialog.
    const GeoJsonExport out = geojson_of(measurement_records());
    if (out.features == 0) {
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                          i18n::t(QStringLiteral("NoMeasurementsToExport")));
        return;
    }
    const QString path =
        dialogs().getSaveFileName(this, QStringLiteral("Export GeoJSON"), QString(),
                                  QStringLiteral("GeoJSON (*.geojson *.json)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!plyscope::project::write_file_atomically(path, out.text, &error)) {
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")), error);
        return;
    }
    statusBar()->showMessage(i18n::t(QStringLiteral("SavedGeoJson"))
                                 .arg(out.features)
                                 .arg(QDir::toNativeSeparators(QDir::cleanPath(path))),
                             8000);
}

// Shows a translated message with the cleaned path for 8 seconds. The text behind key needs one
// place for the path.
void MainWindow::tell_saved(const QString& key, const QString& where) {
    statusBar()->showMessage(i18n::t(key).arg(QDir::toNativeSeparators(QDir::cleanPath(where))),
                             8000);
}

bool MainWindow::save_pkg() {
    if (mode_error() || !viewer->hasImage())
        return false;
    const QString path = dialogs().getSaveFileName(this, QStringLiteral("Save PKG"), QString(),
                                                   QStringLiteral("PKG Files (*.pkg)"));
    if (path.isEmpty())
        return false;
    std::vector<plyscope::project::LayerToSave> layers;
    for (int i = 0; i < viewer->layerCount(); ++i) {
        const auto at = static_cast<size_t>(i);
        layers.push_back({viewer->file_list.at(i), viewer->layer_image(i),
                          at < layer_sources.size() ? layer_sources[at] : std::nullopt, true});
    }
    std::vector<plyscope::project::EncodedSource> written;
    // Encoding large layers takes a while: the window says how far it is.
    QString error;
    bool saved = false;
    std::atomic_int layer{0};
    const auto saying = [&] {
        return i18n::t(QStringLiteral("SavingPkg")).arg(layer + 1).arg(layers.size());
    };
    run_beside(
        this, saying(),
        [&] {
            saved = plyscope::project::save_pkg(
                path, layers, manager->PixelCalibration, manager->unit, &error,
                [&](int i) { layer = i; }, &written);
        },
        saying);
    if (!saved) {
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                          i18n::t(QStringLiteral("PkgNotSaved")) + QLatin1Char('\n') + error);
        return false;
    }
    // The package holds the layers as they are shown and reads its side
    // files from its own folder: they are written there as shown, and the
    // project goes on from the package. A folder the project was opened
    // from elsewhere keeps its side files as they are: they describe its
    // own images, and may hold work the package no longer has.
    const QString folder = folderOf(path);
    layer_sources.assign(written.begin(), written.end());
    filepath = folder;
    mask_files->save_folder(folder);
    layers_changed = false;
    if (!Utility) {
        tell_saved(QStringLiteral("SavedPkg"), path);
        return true;
    }
    // A fill file that could not be written has been told of (writeFailed):
    // the package is not all saved, and the work stays unsaved.
    if (!mask_files->save_masks(fill_masks()) || !save_temp_to(folder))
        return false;
    undo_stack->setClean();
    tell_saved(QStringLiteral("SavedPkg"), path);
    return true;
}

// --- opening -------------------------------------------------------------------

void MainWindow::warn_shared_layer_names(const QStringList& names) {
    const QStringList shared = plyscope::project::shared_layer_names(names);
    if (!shared.isEmpty())
        dialogs().warning(
            this, i18n::t(QStringLiteral("Warning")),
            i18n::t(QStringLiteral("SharedLayerNames")).arg(shared.join(QStringLiteral(", "))));
}

void MainWindow::prepare_new_project() {
    // Fill steps recorded so far belong to the files of this project.
    mask_files->new_project();
    layers_changed = false;
    if (!viewer->hasImage())
        return;
    if (viewer->mode == ImageViewer::MODE_OVERLAY)
        panel1->select_btn->setChecked(true);
    delete_all_item();
    clean_all_mask();
    manager->itemcount = 1;
}

// Returns true when the caller must stop, after telling the user. A second load would overwrite
// the thread, loader and dialog pointers of the running one.
bool MainWindow::refuse_while_loading() {
    if (!is_loading())
        return false;
    dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                      i18n::t(QStringLiteral("StillLoading")));
    return true;
}

void MainWindow::open_image() {
    if (refuse_while_loading())
        return;
    const QStringList files = dialogs().getOpenFileNames(
        this, QStringLiteral("Open Image"), QString(),
        QStringLiteral("JPG Files (*.jpg);;PNG Files (*.png);;BMP Files (*.bmp);;"
                       "TIFF Files (*.tif *.tiff)"));
    if (!files.isEmpty())
        open_images(files);
}

// Needs at least one file, because first() is called on the list; the callers check that.
void MainWindow::open_images(const QStringList& files) {
    if (!settle_unsaved_work())
        return;
    // The open project stays as it is until the new one has loaded: a file
    // that cannot be read must not cost it anything.
    const QString folder = folderOf(files.first());
    QStringList names;
    for (const QString& f : files)
        names << layerNameOf(f);
    warn_shared_layer_names(names);
    std::optional<double> rate;
    // A side file that makes the check throw ends the opening with a message, before anything has
    // been started.
    try {
        rate = check_img_rate(names, folder);
    } catch (const std::exception& e) {
        dialogs().warning(this, QStringLiteral("Error"), QString::fromStdString(e.what()));
        return;
    }
    // Two steps per layer and one more are announced: 3 files give 7.
    start_project_loading(QString::fromLatin1(plyscope::project::kLoadModeImage), files, rate,
                          2 * static_cast<int>(names.size()) + 1);
}

void MainWindow::open_pkg() {
    if (refuse_while_loading())
        return;
    const QString file = dialogs().getOpenFileName(this, QStringLiteral("Open pkg"), QString(),
                                                   QStringLiteral("PKG Files (*.pkg)"));
    if (!file.isEmpty())
        open_pkg_file(file);
}

void MainWindow::open_pkg_file(const QString& file) {
    if (!settle_unsaved_work())
        return;
    // The names are read first, because the side files are looked for by name in the package's
    // folder.
    std::optional<double> rate;
    QStringList names;
    try {
        names = plyscope::project::scan_pack_names(file);
        warn_shared_layer_names(names);
        rate = check_img_rate(names, folderOf(file));
    } catch (const std::exception& e) {
        dialogs().warning(this, QStringLiteral("Error"), QString::fromStdString(e.what()));
        return;
    }
    start_project_loading(QString::fromLatin1(plyscope::project::kLoadModePkg), {file}, rate,
                          2 * static_cast<int>(names.size()) + 1);
}

// Opens one package or a set of pictures, and nothing at all if one path does not fit.
void MainWindow::open_paths(const QStringList& paths) {
    if (paths.isEmpty() || refuse_while_loading())
        return;
    static const QStringList pictures = {"jpg", "jpeg", "png", "bmp", "tif", "tiff"};
    QStringList absolute, others;
    bool pkg = false;
    for (const QString& p : paths) {
        const QFileInfo info(p);
        const QString suffix = info.suffix().toLower();
        // Stays true once a package has been seen, wherever it stands in the list.
        pkg = pkg || suffix == QLatin1String("pkg");
        // isFile() is false for folders and for paths that do not exist, so these are listed as
        // well.
        if (!info.isFile() || !(suffix == QLatin1String("pkg") || pictures.contains(suffix)))
            others << p;
        absolute << info.absoluteFilePath();
    }
    if (!others.isEmpty() || (pkg && paths.size() != 1)) {
        // Names the paths that do not fit. With "a.pkg" and "b.jpg" both are good by themselves
        // and others is empty, so the whole list is shown.
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                          i18n::t(QStringLiteral("CannotOpenThese"))
                              .arg((others.isEmpty() ? paths : others).join(QStringLiteral("\n"))));
        return;
    }
    if (pkg)
        open_pkg_file(absolute.front());
    else
        open_images(absolute);
}

// Asks for a rate only if the side files hold old forms. No value means that nothing was asked or
// the question was cancelled; both callers go on with the load either way.
std::optional<double> MainWindow::check_img_rate(const QStringList& files_name,
                                                 const QString& folder) {
    if (!Utility)
        return std::nullopt;
    if (!plyscope::project::side_files_have_old_forms(*Utility, folder, files_name))
        return std::nullopt;
    return ask_performance_mode();
}

std::optional<double> MainWindow::ask_performance_mode() {
    static const std::pair<const char*, double> choices[] = {{"OriginalQuality", 1.0},
                                                             {"HighQuality", 0.8},
                                                             {"Balanced", 0.5},
                                                             {"PerformancePriority", 0.3},
                                                             {"MaximumPerformance", 0.1}};
    // Built in the order of choices, so that the position of the answer also finds its rate.
    QStringList entries;
    for (const auto& [key, rate] : choices)
        entries << i18n::t(QString::fromLatin1(key));
    bool ok = false;
    // Entry 2 is preselected, which is "Balanced" with a rate of 0.5.
    const QString answer = dialogs().getItem(this, i18n::t(QStringLiteral("PerformanceMode")),
                                             QString(), entries, 2, false, &ok);
    const qsizetype index = entries.indexOf(answer);
    if (!ok || index < 0)
        return std::nullopt;
    return choices[index].second;
}

// Starts the worker and returns at once; the outcome arrives through its signals. Callers make
// sure that no other load is running.
void MainWindow::start_project_loading(const QString& mode, const QStringList& path,
                                       std::optional<double> img_rate, int total_count) {
    // Held apart from opened_from, which project_loaded sets. After a failed load the journal
    // therefore still refers to the files that are really open.
    loading_from = {mode, path};
    loading = new LoadingDialog(this);
    loading->show();

    thread = new QThread(this);
    // Made without a parent, because Qt does not move an object with a parent to another thread.
    loader = new plyscope::project::ProjectLoaderWorker(
        {mode, path, img_rate, Utility, total_count, pyramid_cache});
    loader->moveToThread(thread);
    connect(thread, &QThread::started, loader, &plyscope::project::ProjectLoaderWorker::run);
    // The window lives in another thread than the worker, so these slots run in the window's event
    // loop and may touch widgets.
    connect(loader, &plyscope::project::ProjectLoaderWorker::progress, this,
            &MainWindow::update_loading);
    connect(loader, &plyscope::project::ProjectLoaderWorker::coarse, this,
            &MainWindow::show_coarse_layer);
    connect(loader, &plyscope::project::ProjectLoaderWorker::finished, this,
            &MainWindow::project_loaded);
    connect(loader, &plyscope::project::ProjectLoaderWorker::error, this,
            &MainWindow::loading_error);
    connect(loader, &plyscope::project::ProjectLoaderWorker::memoryShortage, this,
            [this](qint64 needed, qint64 available) {
                // Bytes are shown in units of 1e9 with one decimal: 2400000000 gives 2.4. A needed
                // size of 0 or less selects the text without numbers.
                loading_error(needed > 0 ? i18n::t(QStringLiteral("MemoryShortLoad"))
                                               .arg(double(needed) / 1e9, 0, 'f', 1)
                                               .arg(double(available) / 1e9, 0, 'f', 1)
                                         : i18n::t(QStringLiteral("MemoryShortLoadUnknown")));
            });
    thread->start();
}

void MainWindow::update_loading(int value, const QString& text) {
    // A progress signal that was still queued can arrive after finish_loading has cleared the
    // pointer.
    if (!loading)
        return;
    loading->setProgress(value);
    loading->setText(text);
}

void MainWindow::show_coarse_layer(const plyscope::project::CoarseLayer& layer) {
    // Only the layer a load shows first; an overlay session keeps its canvas.
    if (!loader || layer.index != 0 || viewer->mode == ImageViewer::MODE_OVERLAY)
        return;
    viewer->show_coarse(layer.image, cv::Size(layer.full.width(), layer.full.height()));
}

void MainWindow::finish_loading() {
    // A coarse image shown while loading goes with the load.
    viewer->end_coarse();
    // The worker has sent its last signal: its thread can end and both go.
    if (thread) {
        // quit() ends the thread's event loop and wait() blocks until the thread has stopped. Only
        // then may the worker be deleted from here, as it belongs to that thread.
        thread->quit();
        thread->wait();
        delete loader;
        delete thread;
    }
    // Cleared, so that show_coarse_layer ignores a signal that arrives late.
    loader = nullptr;
    thread = nullptr;
    if (loading) {
        loading->close();
        loading->deleteLater();
        loading = nullptr;
    }
}

// Ends the load without calling prepare_new_project, so the project that was open stays untouched.
void MainWindow::loading_error(const QString& text) {
    finish_loading();
    dialogs().warning(this, QStringLiteral("Error"), text);
}

void MainWindow::project_loaded(const plyscope::project::ProjectLoadResult& result) {
    open_loaded(result, {});
}

void MainWindow::open_loaded(const plyscope::project::ProjectLoadResult& result,
                             const QHash<QString, cv::Matx23d>& files_from_layers) {
    // Where the user looked at the coarse image, the full layer is shown.
    std::optional<std::tuple<QTransform, double, int, int>> coarseView;
    if (viewer->is_coarse())
        coarseView = {viewer->view->transform(), viewer->zoom,
                      viewer->view->horizontalScrollBar()->value(),
                      viewer->view->verticalScrollBar()->value()};
    finish_loading();
    prepare_new_project();
    opened_from = loading_from;
    filepath = result.filepath;
    layer_sources = result.sources;
    viewer->load_data(result.file_list, result.mask_list, result.img_list, result.imgBlur_list);
    if (coarseView) {
        const auto& [transform, zoom, x, y] = *coarseView;
        viewer->view->setTransform(transform);
        viewer->scene->follow_view_scale(transform.m11());
        viewer->zoom = zoom;
        viewer->update_alignment();
        viewer->view->horizontalScrollBar()->setValue(x);
        viewer->view->verticalScrollBar()->setValue(y);
    }
    manager->PixelCalibration = result.cal.pixel_size;
    manager->unit = result.cal.pixel_unit;
    calibration_integral = result.cal.integral;
    const QString calibrationNote = adopt_records_calibration(result);
    init_load_data(result.files_name);

    mask_files->open_folder(filepath);
    for (auto it = files_from_layers.cbegin(); it != files_from_layers.cend(); ++it)
        mask_files->set_file_from_layer(it.key(), it.value());
    keep_unreadable_side_files(result.unreadable_side_files, result.side_file_errors);

    // Fills are replayed seed by seed on the blurred image of each seed's
    // layer. A seed that does not lie on its image is skipped, but stays in
    // the layer's list (and so in its file) and the fills after it go on.
    const auto blurredOf = [&](const QString& name) {
        const qsizetype base = result.files_name.indexOf(name);
        return base < 0 || size_t(base) >= result.imgBlur_list.size()
                   ? cv::Mat()
                   : result.imgBlur_list[static_cast<size_t>(base)];
    };
    QStringList skipped, notRedrawn;
    for (size_t layer = 0; layer < result.fill_entries.size(); ++layer) {
        const auto& entries = result.fill_entries[layer];
        if (entries.empty() || layer >= result.imgBlur_list.size())
            continue;
        const QString name = result.files_name.at(static_cast<qsizetype>(layer));
        const auto newMask = [&] {
            auto* mask = new MaskItem(result.imgBlur_list[layer]);
            mask->layout_name = name;
            mask->base_img_name = name;
            return mask;
        };
        MaskItem* mask = newMask();
        FillReplayOutcome outcome{0, 0, !notRedrawn.isEmpty()};
        // Fills over a large layer take seconds each: they are replayed
        // beside the window (the mask is not in the scene yet).
        if (!outcome.cancelled)
            run_beside_cancellable(this, i18n::t(QStringLiteral("RedrawingFills")),
                                   [&](const std::atomic<bool>& cancel) {
                                       outcome = replay_fills(*mask, entries, blurredOf, &cancel);
                                   });
        if (outcome.cancelled) {
            // Shown unfilled, as before the replay; the seeds stay in the
            // layer's list, so a later write of its file keeps them all.
            delete mask;
            mask = newMask();
            mask->mask_list = entries;
            notRedrawn << name;
        } else if (outcome.outside > 0) {
            skipped << QStringLiteral("%1 (%2)").arg(name).arg(outcome.outside);
        }
        viewer->scene->addItem(mask);
        viewer->mask_list[layer] = mask->get_final_mask();
    }
    if (!notRedrawn.isEmpty())
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                          i18n::t(QStringLiteral("FillsNotRedrawn")) + QStringLiteral("\n") +
                              notRedrawn.join(QStringLiteral(", ")));
    report_skipped_fills(skipped);
    if (viewer->layerCount() > 0)
        viewer->mask_item = viewer->mask_list[0];
    update_mask_item();

    // The tree lists the rebuilt items in one go: a file may hold a million.
    // The records are taken as their items are built, and go with them.
    RecordChunks& records = *result.records;
    QList<QGraphicsItem*> rebuilt;
    rebuilt.reserve(static_cast<qsizetype>(records.size()));
    while (std::optional<ItemInfo> record = records.take_front()) {
        QString error;
        auto [item, label] = manager->add_item(*record, &error);
        if (!item) {
            if (!error.isEmpty())
                break; // a record that cannot be built: keep the ones before it
            continue;
        }
        viewer->scene->add_annotation(item);
        if (label)
            viewer->scene->addItem(label);
        rebuilt.append(item);
    }
    records = RecordChunks(); // what a record that could not be built left
    treeView->additem_models(rebuilt);
    // The scene holds nothing else with a label: the previous project's
    // items left with prepare_new_project().
    for (QGraphicsItem* item : std::as_const(rebuilt))
        if (!dynamic_cast<QGraphicsTextItem*>(item))
            manager->update_measurement_label(item, 0, 1, QStringLiteral("All"));
    setitemconfig();
    // What was just read is what the files hold.
    undo_stack->setClean();
    if (journal)
        journal->work_changed();
    if (!calibrationNote.isEmpty())
        statusBar()->showMessage(calibrationNote, 20000);
}

// --- the journal of unsaved work -------------------------------------------------

std::optional<plyscope::project::WorkJournal> MainWindow::journal_snapshot() const {
    if (!has_unsaved_work() || opened_from.paths.isEmpty())
        return std::nullopt;
    namespace pj = plyscope::project;
    pj::WorkJournal work;
    work.mode = opened_from.mode;
    for (const QString& path : opened_from.paths)
        work.files.push_back(pj::journal_file_of(path));
    work.calibration = {manager->PixelCalibration, manager->unit, calibration_integral};
    const QStringList names = layer_names();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const cv::Matx23d toFile = mask_files->file_from_layer(names[i]);
        if (toFile == cv::Matx23d::eye())
            continue;
        work.layers.push_back({names[i], toFile, viewer->img_list[static_cast<size_t>(i)].size()});
    }
    work.records = measurement_records();
    return work;
}

bool MainWindow::offer_restore() {
    if (!Utility || refuse_while_loading())
        return false;
    namespace pj = plyscope::project;
    const QStringList orphans = pj::orphaned_journals();
    if (orphans.isEmpty())
        return false;
    const QString& file = orphans.front();
    QString error;
    const std::optional<pj::WorkJournal> work = pj::read_journal(*Utility, file, &error);
    if (!work) {
        // Kept for whoever can read it (another pass phrase); not offered again.
        QFile::rename(file, file + QStringLiteral(".unreadable"));
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                          i18n::t(QStringLiteral("JournalUnreadable")).arg(error));
        return false;
    }
    QStringList names;
    for (const pj::JournalFile& f : work->files)
        names << QFileInfo(f.path).fileName();
    const QMessageBox::StandardButton answer = dialogs().question(
        this, i18n::t(QStringLiteral("RestoreWorkTitle")),
        i18n::t(QStringLiteral("RestoreWork"))
            .arg(names.join(QStringLiteral(", ")))
            .arg(work->records.size())
            .arg(QLocale().toString(work->written, QLocale::ShortFormat)),
        QMessageBox::Yes | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Discard) {
        QFile::remove(file);
        return false;
    }
    if (answer != QMessageBox::Yes)
        return false; // offered again at the next start
    const QStringList changed = pj::changed_files(*work);
    if (!changed.isEmpty()) {
        dialogs().warning(
            this, i18n::t(QStringLiteral("Warning")),
            i18n::t(QStringLiteral("RestoreFilesChanged")).arg(changed.join(QLatin1Char('\n'))));
        return false;
    }
    restore_work(*work, file);
    return true;
}

void MainWindow::restore_work(const plyscope::project::WorkJournal& work,
                              const QString& journalFile) {
    namespace pj = plyscope::project;
    QStringList paths;
    for (const pj::JournalFile& f : work.files)
        paths << f.path;
    const int layers = work.mode == QLatin1String(pj::kLoadModePkg)
                           ? static_cast<int>(pj::scan_pack_names(paths.value(0)).size())
                           : static_cast<int>(paths.size());
    start_project_loading(work.mode, paths, std::nullopt, 2 * layers + 1);
    // This load ends in the journal's state, not in the files'.
    disconnect(loader, &pj::ProjectLoaderWorker::finished, this, &MainWindow::project_loaded);
    connect(loader, &pj::ProjectLoaderWorker::finished, this,
            [this, work, journalFile](const pj::ProjectLoadResult& loaded) {
                pj::ProjectLoadResult result = loaded;
                std::vector<int> remade;
                run_beside(this, i18n::t(QStringLiteral("RestoringWork")),
                           [&] { remade = pj::apply_journal(result, work); });
                // The mask files describe the image files: the seeds of the
                // layers brought back moved map to them before any is written.
                QHash<QString, cv::Matx23d> toFiles;
                for (int layer : remade)
                    for (const pj::JournalLayer& l : work.layers)
                        if (l.name == result.files_name.value(layer))
                            toFiles.insert(l.name, l.file_from_layer);
                open_loaded(result, toFiles);
                adopt_restored_layers(remade);
                QFile::remove(journalFile);
                if (journal)
                    journal->write_now();
                statusBar()->showMessage(
                    i18n::t(QStringLiteral("WorkRestored")).arg(work.records.size()), 20000);
            });
}

void MainWindow::adopt_restored_layers(const std::vector<int>& remade) {
    for (int layer : remade) {
        forget_layer_source(layer);
        layers_changed = true;
    }
    // What came back is unsaved until it is saved.
    undo_stack->resetClean();
}

QString MainWindow::adopt_records_calibration(const plyscope::project::ProjectLoadResult& result) {
    // A package keeps its calibration. Image files keep none, but every
    // shape record remembers the calibration it was measured in.
    if (!result.cal.pixel_unit.isEmpty())
        return {};
    CalibrationTally tally;
    result.records->for_each([&](const ItemInfo& r) { tally.add(r); });
    const RecordsCalibration saved = tally.result();
    if (saved.cal) {
        manager->PixelCalibration = *saved.cal;
        manager->unit = saved.unit;
        calibration_integral = false;
        return i18n::t(QStringLiteral("CalibrationRestored"))
            .arg(QString::fromStdString(plyscope::format_real(*saved.cal)), saved.unit);
    }
    if (!saved.differing.isEmpty())
        return i18n::t(QStringLiteral("CalibrationsDiffer"))
            .arg(saved.differing.join(QStringLiteral(", ")));
    return {};
}

void MainWindow::keep_unreadable_side_files(const QStringList& paths, const QStringList& errors) {
    if (paths.isEmpty())
        return;
    // The bytes of a file we could not read are someone's annotations (made
    // with another pass phrase, or damaged): a copy is kept beside it under
    // a name that says so, before any fill or save writes the file anew.
    QStringList lines;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        QString copy = path + QStringLiteral(".unreadable");
        for (int n = 2; QFileInfo::exists(copy); ++n)
            copy = path + QStringLiteral(".unreadable-%1").arg(n);
        const bool kept = QFile::copy(path, copy);
        lines << errors.value(i) + QLatin1Char('\n') + QStringLiteral("  → ") +
                     (kept ? QFileInfo(copy).fileName()
                           : i18n::t(QStringLiteral("SideFileNotCopied")));
    }
    dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                      i18n::t(QStringLiteral("SideFilesUnreadable")) + QStringLiteral("\n\n") +
                          lines.join(QLatin1Char('\n')));
}

void MainWindow::report_skipped_fills(const QStringList& layers) {
    if (layers.isEmpty())
        return;
    dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                      i18n::t(QStringLiteral("FillsOutsideImage")) + QStringLiteral("\n") +
                          layers.join(QStringLiteral(", ")));
}

void MainWindow::init_load_data(const QStringList& files_name) {
    changunit();
    calibration_integral = false; // later calibrations come from the calibrate tool
    hand_layers_to_sync();
    new_layer_choice(files_name);

    selectimg_ComboBox->clear();
    panel5->Mask_ComboBox->clear();
    panel5->Mask_ComboBox->addItems(files_name);
    selectimg_ComboBox->addItems(files_name);
    panel5->Mask_ComboBox->setCurrentIndex(0);
    selectimg_ComboBox->setCurrentIndex(0);
}
