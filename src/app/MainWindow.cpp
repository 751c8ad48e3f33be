/*
 * Builds the main window and ties its parts together: it creates the viewer, the annotation
 * manager, the panels and the helper windows, then connects their signals to the window's slots.
 * Mouse events of the canvas arrive through the canvas* methods, which pass them to the viewer
 * first and the manager second, or mostly leave them to the view in F2 mode. Key events update the
 * keyboard object, whose flags the canvas methods read and whose signals trigger saving, undo and
 * moves. Layer changes go through the selector's index, so chang_image is where viewer, manager,
 * mask list and summary are brought in step. Construction and destruction both depend on the order
 * of their steps.
 */
#include "MainWindow.h"

#include "ClassKeyboard.h"
#include "CollapsiblePanel.h"
#include "WheelGuard.h"
#include "ai/AIWindow.h"
#include "annotation/AnnotationItem.h"
#include "annotation/AnnotationManager.h"
#include "annotation/AnnotationTree.h"
#include "annotation/ItemCommand.h"
#include "annotation/MaskFiles.h"
#include "annotation/MaskItem.h"
#include "annotation/MeasurementText.h"
#include "common/I18n.h"
#include "common/RealFormat.h"
#include "common/UserPreferences.h"
#include "dialogs/BusyWork.h"
#include "dialogs/Dialogs.h"
#include "layers/core/PyramidCache.h"
#include "layers/core/ResidencyBudget.h"
#include "overlay/OverlayWindow.h"
#include "project/LoadingDialog.h"
#include "project/core/ProjectLoaderWorker.h"
#include "rotation/RotateImageWindow.h"
#include "stitch/SplicedWindow.h"
#include "summary/SummaryWindow.h"
#include "sync/MultiSelect.h"
#include "sync/SynchronousWindow.h"
#include "ui_Main_ui.h"
#include "viewer/ImageViewer.h"
#include "viewer/ShapeCells.h"

#include "project/core/JournalKeeper.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextEdit>
#include <QUndoStack>
#include <QUrl>
#include <atomic>

namespace {

// One name serves for the page beside the program, in the share folder and under :/help/ in the
// resources, so all of these have to be renamed together.
const QString kHelpPage = QStringLiteral("快捷鍵說明.html");

} // namespace

// The order matters: setupUi makes the widgets that the later steps fill, the viewer has to exist
// before the tree and the manager that take it, and connect_link needs the summary window, the
// keyboard, the selector and the panels. `utility` may be null; the window then runs without a
// journal.
MainWindow::MainWindow(const InstallationSettings& installation,
                       std::shared_ptr<plyscope::project::ClassUtility> utility, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::MainWindow>()), settings(installation),
      Utility(std::move(utility)) {
    ui->setupUi(this);
    setmenu();
    // A limit of zero or less means no pyramid cache is made here.
    if (const qint64 limit = settings.layerCache().pyramid_limit_bytes; limit > 0)
        pyramid_cache = std::make_shared<plyscope::layers::PyramidCache>(
            plyscope::layers::PyramidCache::default_folder(), limit);
    // The budget is one shared instance, so this setting applies to the whole program and not only
    // to this window.
    plyscope::layers::ResidencyBudget::instance().set_budget(
        settings.layerCache().memory_budget_bytes);

    undo_stack = new QUndoStack(this);
    summaryui = std::make_unique<SummaryWindow>();
    summaryui->setWindowIcon(window_icon(initarg));
    create_layer_windows();

    viewer = std::make_unique<ImageViewer>(ui->graphicsView);
    viewer->layer_made = [this](int index) { take_made_layer(index); };
    // Making the pixels of a levelled layer takes seconds for a large one.
    viewer->run_making = [this](int index, const ImageViewer::Making& work) {
        // Written by the work and read by the progress callback, possibly on different threads,
        // hence atomic. The lambdas hold `done` and `work` by reference, so run_beside_measured
        // must not return before the work has ended.
        std::atomic<double> done{0};
        run_beside_measured(
            this, i18n::t(QStringLiteral("TurningLayer")).arg(layer_names().value(index)),
            [&] { work([&](double share) { done = share; }); }, [&] { return done.load(); });
    };
    // From here on the view hands its mouse events to the canvas* methods of this window; the
    // destructor takes the pointer back.
    ui->graphicsView->setInputRouter(this);
    treeView = new AnnotationTreeView(ui->treeView, viewer->scene, this);
    manager = new AnnotationManager(viewer.get(), treeView, initarg, this);
    manager->undo_stack = undo_stack;
    mask_files = new MaskFiles(Utility, this);
    manager->mask_files = mask_files;
    connect(mask_files, &MaskFiles::writeFailed, this,
            [this](const QString& layer, const QString& error) {
                dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                                  i18n::t(QStringLiteral("FillsNotSaved")).arg(layer, error));
            });
    // The calibrate and levelling tools finish inside a release.
    connect(manager, &AnnotationManager::calibrated, this, &MainWindow::changunit);
    connect(manager, &AnnotationManager::levelled, this, &MainWindow::rotate_img_h);

    keyboard = new ClassKeyboard(this);
    // Tab reaches the keyboard state from whichever widget of this window
    // has the focus (see eventFilter).
    qApp->installEventFilter(this);

    // The selector is added to the same column layout as the panels, so it has to be made first to
    // stand above them.
    creatselectimg();
    setstatusbar();
    buildPanels();
    connect_link();
    setitemconfig();

    // Without the codec `journal` is not made, so each use of it has to test for null, as
    // closeEvent does.
    if (Utility) {
        bool intervalGiven = false;
        // The environment variable overrides the interval in milliseconds when it is a positive
        // whole number: "500" gives 500, while an unset variable, "abc" or "0" gives the default.
        const int interval =
            qEnvironmentVariableIntValue("PLYSCOPE_JOURNAL_INTERVAL_MS", &intervalGiven);
        journal = new plyscope::project::JournalKeeper(
            *Utility, [this] { return journal_snapshot(); }, this,
            intervalGiven && interval > 0 ? interval
                                          : plyscope::project::JournalKeeper::kDefaultIntervalMs);
        // indexChanged covers steps done, undone and redone. cleanChanged is needed as well
        // because marking the stack as saved leaves the index where it is.
        connect(undo_stack, &QUndoStack::indexChanged, journal,
                &plyscope::project::JournalKeeper::work_changed);
        connect(undo_stack, &QUndoStack::cleanChanged, journal,
                &plyscope::project::JournalKeeper::work_changed);
        connect(journal, &plyscope::project::JournalKeeper::journalFailed, this,
                [this](const QString& why) {
                    // Shown in the status bar for 20 seconds, so that a failing journal does not
                    // interrupt the work with a dialog.
                    statusBar()->showMessage(i18n::t(QStringLiteral("JournalNotWritten")).arg(why),
                                             20000);
                });
    }
}

MainWindow::~MainWindow() {
    // The view outlives the start of this destructor, so its pointer to this window is cleared
    // before anything else; a late mouse event then cannot reach a window being taken apart.
    ui->graphicsView->setInputRouter(nullptr);
    // The scene outlives this object's own part; its last signals must not
    // reach a half-destroyed window.
    viewer->scene->disconnect(this);
    // A load still running is stopped and waited for before anything goes.
    if (loader)
        loader->cancel();
    finish_loading();
    // Commands keep removed items alive; let them go while the scene that
    // owns the others still exists.
    undo_stack->clear();
}

// Unsaved work is settled before the base class sees the event. Ignoring the event keeps the
// window open, with nothing torn down.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!settle_unsaved_work()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // The base handler can still refuse the close, so the journal is told that nothing is left to
    // restore only once the event is accepted.
    if (!event->isAccepted())
        return;
    // Saved or discarded: nothing is left to restore.
    if (journal)
        journal->work_saved();
    // The other windows (summary, AI, layer tools) are tools of this one:
    // closing it ends the program, whatever else is open.
    QCoreApplication::quit();
}

// Sets the text at once and records the entry, so that refresh_ui can set it again after a change
// of language. A widget given its text in another way keeps the old language.
void MainWindow::registerText(QObject* object, const QString& key, TranslatableWidget::Kind kind) {
    translatable_widgets.append({object, {key}, kind});
    apply_translation(translatable_widgets.last());
}

void MainWindow::setmenu() {
    setWindowTitle(initarg.program_name);
    setWindowIcon(window_icon(initarg));

    actionHelp = new QAction(this);
    actionHelp->setObjectName(QStringLiteral("actionHelp"));
    // The action sits on the menu bar itself, not inside a menu, so one click triggers it.
    ui->menubar->addAction(actionHelp);

    registerText(actionHelp, QStringLiteral("Help"), TranslatableWidget::Text);
    registerText(ui->actionLanguage, QStringLiteral("Language"), TranslatableWidget::Text);
    // The box keys are the same ones buildPanels passes as panel titles, so a menu entry and the
    // panel it shows share one text.
    registerText(ui->actionText_Draw, QStringLiteral("box4"), TranslatableWidget::Text);
    registerText(ui->actionShape_Area, QStringLiteral("box2"), TranslatableWidget::Text);
    registerText(ui->actionColor_RGB, QStringLiteral("box3"), TranslatableWidget::Text);
    registerText(ui->actionFill_Mask, QStringLiteral("box5"), TranslatableWidget::Text);
    registerText(ui->actionSync_Display, QStringLiteral("box6"), TranslatableWidget::Text);
    registerText(ui->actionRotate_Image, QStringLiteral("RotateImage"), TranslatableWidget::Text);
    // Menus carry a title where actions carry a text, hence the other kind from here on.
    registerText(ui->menuFiles, QStringLiteral("File"), TranslatableWidget::Title);
    registerText(ui->menuOpen, QStringLiteral("Open"), TranslatableWidget::Title);
    registerText(ui->menuSave, QStringLiteral("Save"), TranslatableWidget::Title);
    registerText(ui->menuExport, QStringLiteral("Export"), TranslatableWidget::Title);
    registerText(ui->menuSeting, QStringLiteral("Setting"), TranslatableWidget::Title);
    registerText(ui->menuTools, QStringLiteral("Tools"), TranslatableWidget::Title);
}

// Makes the layer selector. Its index is used directly as the index into the viewer's layers, so
// the entries must stay in layer order.
void MainWindow::creatselectimg() {
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 9, 9, 9);
    row->setSpacing(10);
    selectimg_label = new QLabel(ui->scrollAreaWidgetContents);
    registerText(selectimg_label, QStringLiteral("Picture"), TranslatableWidget::Text);
    selectimg_ComboBox = new QComboBox(ui->scrollAreaWidgetContents);
    row->addWidget(selectimg_label);
    // The stretch of 1 gives the combo box all the width the label leaves over.
    row->addWidget(selectimg_ComboBox, 1);
    ui->verticalLayout_2->addLayout(row);

    auto* line = new QFrame(ui->scrollAreaWidgetContents);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    ui->verticalLayout_2->addWidget(line);
}

// Fills the status bar in two groups. A temporary showMessage text hides widgets added with
// addWidget, so the coordinates vanish while it is shown; the permanent widgets on the right, area
// and calibration, stay visible.
void MainWindow::setstatusbar() {
    mouse_label = new QLabel(this);
    statusBar()->addWidget(mouse_label);

    TotalArea_label = new QLabel(this);
    registerText(TotalArea_label, QStringLiteral("TotalArea"), TranslatableWidget::Text);
    TotalArea_over_label = new QLabel(QStringLiteral(" : "), this);
    TotalArea_value_label = new QLabel(QStringLiteral("-"), this);
    PixelCalibration_label = new QLabel(this);
    registerText(PixelCalibration_label, QStringLiteral("PixelCalibration"),
                 TranslatableWidget::Text);
    over_label = new QLabel(QStringLiteral(" : "), this);
    Pixel_label = new QLabel(QStringLiteral("1 / px"), this);
    // The order of this list is the order on screen: total area, then pixel calibration, each as
    // name, colon and value.
    for (QLabel* label : {TotalArea_label, TotalArea_over_label, TotalArea_value_label,
                          PixelCalibration_label, over_label, Pixel_label})
        statusBar()->addPermanentWidget(label);
}

// Panels are numbered by their place in the column, not by their key: panel2 is box4, panel3 is
// box2 and panel4 is box3. Code that wants a certain widget has to pick the panel by this mapping,
// since widgets of other panels are null.
void MainWindow::buildPanels() {
    auto make = [this](const char* key) {
        auto* panel = new CollapsiblePanel(QString::fromLatin1(key), translatable_widgets,
                                           ui->scrollAreaWidgetContents);
        ui->verticalLayout_2->addWidget(panel);
        return panel;
    };
    panel1 = make("box1");
    panel2 = make("box4");
    panel3 = make("box2");
    panel4 = make("box3");
    panel5 = make("box5");
    panel6 = make("box6");
    // The stretch takes up the spare height, so the panels stay at the top when some are hidden or
    // collapsed.
    ui->verticalLayout_2->addStretch();
    // The fill and synchronous display panels start hidden; their menu actions show them through
    // the toggled signal.
    panel5->hide();
    panel6->hide();
    WheelGuard::install(ui->scrollAreaWidgetContents);
}

void MainWindow::connect_link() {
    // toggled passes the new check state straight to setVisible, so the action's tick and the
    // panel's visibility change together.
    connect(ui->actionText_Draw, &QAction::toggled, panel2, &QWidget::setVisible);
    connect(ui->actionShape_Area, &QAction::toggled, panel3, &QWidget::setVisible);
    connect(ui->actionColor_RGB, &QAction::toggled, panel4, &QWidget::setVisible);
    connect(ui->actionFill_Mask, &QAction::toggled, panel5, &QWidget::setVisible);
    connect(ui->actionSync_Display, &QAction::toggled, panel6, &QWidget::setVisible);
    connect(ui->actionLanguage, &QAction::triggered, this, &MainWindow::changeLanguage);
    connect(actionHelp, &QAction::triggered, this, &MainWindow::click_button_open_html);

    // The signal fires for changes made by code as well as by the user, so stepping with Tab and
    // the wheel only has to set the index to switch layers.
    connect(selectimg_ComboBox, &QComboBox::currentIndexChanged, this, &MainWindow::chang_image);

    connect_panels();
    connect(viewer->scene, &QGraphicsScene::selectionChanged, this,
            &MainWindow::on_selection_changed);

    // With the summary window as context object the connection ends when that window is destroyed,
    // so the lambda cannot call it afterwards.
    connect(panel1->Calculation_btn, &QPushButton::clicked, summaryui.get(),
            [this] { summaryui->toggle_window(); });
    connect(summaryui->updateButton, &QPushButton::pressed, this,
            &MainWindow::update_data_to_summary);

    // Keys and menu entries share their slots: the save key and the JPG entry both run save_image,
    // so a change there affects both.
    connect(keyboard, &ClassKeyboard::sig_delete, this, &MainWindow::delete_select_item);
    connect(keyboard, &ClassKeyboard::sig_cancel, manager, &AnnotationManager::cancel_drawing);
    connect(keyboard, &ClassKeyboard::sig_save, this, &MainWindow::save_image);
    connect(ui->actionJPG_2, &QAction::triggered, this, &MainWindow::save_image);
    connect(ui->actionPKG_2, &QAction::triggered, this, &MainWindow::save_pkg);
    connect(ui->actionTemp, &QAction::triggered, this, &MainWindow::save_temp);
    connect(ui->actionGeoJSON, &QAction::triggered, this, &MainWindow::export_geojson);
    connect(ui->actionJPG, &QAction::triggered, this, &MainWindow::open_image);
    connect(ui->actionPKG, &QAction::triggered, this, &MainWindow::open_pkg);
    // Steps would bring back items over a coarse image of another project.
    connect(keyboard, &ClassKeyboard::sig_undo, this, [this] {
        if (!viewer->is_coarse())
            undo_stack->undo();
    });
    connect(keyboard, &ClassKeyboard::sig_redo, this, [this] {
        if (!viewer->is_coarse())
            undo_stack->redo();
    });
    connect(keyboard, &ClassKeyboard::sig_move, this, &MainWindow::move_item);
    connect_layers();
}

// --- layer selector, help, language ------------------------------------------

void MainWindow::chang_image(int index) {
    // The combo box reports -1 when it has no current entry, for example after being cleared; that
    // must not be used as a layer index.
    if (index < 0)
        return;
    viewer->chang_image(index);
    // The choice of layers to synchronise was made for the previous layer and does not carry over.
    manager->SyncLayer.clear();
    manager->MaskLayer_img = selectimg_ComboBox->currentText();
    // The mask list is set by index, not by name, so it has to hold the layers in the same order
    // as the selector.
    panel5->Mask_ComboBox->setCurrentIndex(index);
    // Shared, not copied: layer images are replaced, never changed in place.
    summaryui->primitive_image = viewer->img_list[static_cast<size_t>(index)];
}

// Tries the folders on disk first and falls back to a copy extracted from the resources into the
// cache folder, because an external browser cannot open a ":/" path. The fallback relies on
// init_app_resources having run.
QString MainWindow::helpPagePath() {
    // Beside the program in a build, in ../share/plyscope once installed.
    const QString bin = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // For a program in /usr/bin the second candidate is /usr/bin/../share/plyscope/, which
    // cleanPath turns into /usr/share/plyscope/.
    for (const QString& folder : {bin, bin + QStringLiteral("../share/plyscope/")}) {
        const QString page = QDir::cleanPath(folder + kHelpPage);
        if (QFileInfo::exists(page))
            return page;
    }
    // Installed without its data files: give the browser the compiled-in copy.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString extracted = cache + QLatin1Char('/') + kHelpPage;
    // A page already extracted is used again and not overwritten.
    if (!QFileInfo::exists(extracted) && QDir().mkpath(cache))
        QFile::copy(QStringLiteral(":/help/") + kHelpPage, extracted);
    return extracted;
}

void MainWindow::click_button_open_html() {
    dialogs().openUrl(QUrl::fromLocalFile(QFileInfo(helpPagePath()).absoluteFilePath()));
}

void MainWindow::changeLanguage() {
    // The position of a name is its index into i18n::languages(), so both lists must keep the same
    // order.
    static const QStringList names = {QStringLiteral("繁體"), QStringLiteral("English"),
                                      QStringLiteral("简体")};
    bool ok = false;
    const QString choice =
        dialogs().getItem(this, QStringLiteral("Change Language"), QString(), names, 0, true, &ok);
    // A cancelled dialog, or an answer that matches none of the names and so gives -1, leaves the
    // language as it is.
    const int index = names.indexOf(choice);
    if (!ok || index < 0)
        return;
    i18n::set_language(i18n::languages().at(index));
    // run_application reads this preference at the next start, so the choice lasts beyond the
    // session.
    user_preferences::set_language(i18n::current_language());
    refresh_ui();
}

// Registered widgets are retranslated from the list; windows and views that manage their own texts
// are then told one by one. A new window with texts of its own has to be added here.
void MainWindow::refresh_ui() {
    for (const TranslatableWidget& entry : std::as_const(translatable_widgets))
        apply_translation(entry);
    // The notice is composed when shown and is not in the list, so it has to be written again in
    // the new language.
    if (keyboard->f2)
        showF2Notice();
    // This window and the AI window are tested because they may not have been made yet.
    if (MultiSelectui)
        MultiSelectui->update_uitext();
    if (AIWindow_ui)
        AIWindow_ui->update_uitext();
    OverlayWindow_ui->update_uitext();
    treeView->retranslate();
}

// Returns true when the caller must stop, after telling the user why. It guards actions that need
// the full image while only a coarse one is shown.
bool MainWindow::coarse_error() {
    if (!viewer->is_coarse())
        return false;
    dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                      i18n::t(QStringLiteral("StillLoading")));
    return true;
}

// Checks for a coarse image first, so the user sees one warning at most even when both conditions
// hold. True again means that the caller must stop.
bool MainWindow::mode_error() {
    if (coarse_error())
        return true;
    if (viewer->mode != ImageViewer::MODE_OVERLAY)
        return false;
    dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                      i18n::t(QStringLiteral("MessageBox3")), QMessageBox::Ok);
    return true;
}

// `fine` means Control was held and makes the step 1 instead of 10: Control with the left arrow
// calls img_move(-1, 0). Up is negative because y grows downwards; an unknown direction does
// nothing.
void MainWindow::move_item(const QString& direction, bool fine) {
    const int step = fine ? 1 : 10;
    if (direction == QLatin1String("left"))
        viewer->img_move(-step, 0);
    else if (direction == QLatin1String("right"))
        viewer->img_move(step, 0);
    else if (direction == QLatin1String("up"))
        viewer->img_move(0, -step);
    else if (direction == QLatin1String("down"))
        viewer->img_move(0, step);
}

// --- canvas input ------------------------------------------------------------

void MainWindow::canvasWheel(QWheelEvent* event) {
    if (keyboard->f2)
        return;
    if (keyboard->tab) {
        if (viewer->mode == ImageViewer::MODE_OVERLAY)
            return;
        // The index stops at both ends instead of wrapping: with 5 layers, wheel up at index 4 and
        // wheel down at index 0 do nothing. With no layers the index is -1 and the count 0, so
        // neither branch applies.
        const int index = selectimg_ComboBox->currentIndex();
        if (event->angleDelta().y() > 0) {
            // Setting the index emits currentIndexChanged, and chang_image then does the actual
            // switch.
            if (index < selectimg_ComboBox->count() - 1)
                selectimg_ComboBox->setCurrentIndex(index + 1);
        } else if (index > 0) {
            selectimg_ComboBox->setCurrentIndex(index - 1);
        }
        return;
    }
    viewer->wheel_zoom(event);
    refresh_after_zoom();
}

void MainWindow::refresh_after_zoom() {
    // Bounds follow the zoom through the scene's item scale; only shown
    // labels need placing anew. Shapes are in cells, but for the one being
    // drawn; the scene's sorted list of everything would cost a sort a step.
    QList<QGraphicsItem*> shapes = viewer->scene->cells().shapes();
    // The item being drawn is added by hand unless it is in a cell already; otherwise its label
    // would be updated twice.
    for (QGraphicsItem* drawn : {manager->temp_item, manager->preview_item})
        if (drawn && !ShapeCells::in_cell(drawn))
            shapes.append(drawn);
    for (QGraphicsItem* item : std::as_const(shapes)) {
        // Text items are the labels themselves, which are moved by way of the shape they belong
        // to.
        if (dynamic_cast<QGraphicsTextItem*>(item))
            continue;
        // Hidden shapes and shapes without a visible label are skipped, which keeps a zoom step
        // cheap on layers with many items.
        if (AnnotationData* data = annotation_data(item);
            data && item->isVisible() && data->label_shown())
            manager->update_measurement_label(item, 0, 1, QStringLiteral("All"));
    }
}

void MainWindow::canvasPress(QMouseEvent* event) {
    // In F2 mode the view alone drags items: their moves are still steps.
    if (keyboard->f2) {
        // Opens the move that canvasRelease closes with end_move, so that a drag done by the view
        // can still be undone.
        if (viewer->hasImage() && event->button() == Qt::LeftButton)
            manager->begin_move(event);
        return;
    }
    viewer->mouse_press(event);
    if (event->button() == Qt::MiddleButton)
        refresh_after_zoom(); // the zoom went back to 100 %
    // A press on a coarse image gets a short status message rather than a dialog, and the event
    // still goes on to the manager.
    if (viewer->is_coarse() && event->button() == Qt::LeftButton)
        statusBar()->showMessage(i18n::t(QStringLiteral("StillLoading")), 4000);
    if (viewer->hasImage())
        manager->mouse_press(event);
}

void MainWindow::canvasMove(QMouseEvent* event) {
    if (keyboard->f2)
        return;
    viewer->mouse_move(event);
    // image_pos is read only after the viewer has handled the move. It can be empty, in which case
    // the last coordinates stay in the label.
    if (viewer->hasImage() && viewer->image_pos) {
        const QPointF p = *viewer->image_pos;
        mouse_label->setText(QStringLiteral("Coordinates : (%1, %2)")
                                 .arg(QString::fromStdString(plyscope::format_real(p.x())),
                                      QString::fromStdString(plyscope::format_real(p.y()))));
        // The cursor is mirrored only while the synchronous window is visible and has something to
        // show it on.
        if (Synchronousui->isVisible() && Synchronousui->multi_item)
            Synchronousui->multi_item->set_cursor(p.x(), p.y());
    }
    if (viewer->hasImage())
        manager->mouse_move(event);
}

void MainWindow::canvasRelease(QMouseEvent* event) {
    if (keyboard->f2) {
        if (viewer->hasImage())
            manager->end_move();
        return;
    }
    viewer->mouse_release(event);
    if (viewer->hasImage())
        manager->mouse_release(event);
}

// Qt delivers the second press of a double click as this event, not as another press, so finishing
// the polygon is handled here and canvasPress sees just the first click.
void MainWindow::canvasDoubleClick(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && manager->mode == AnnotationManager::MODE_POLYGON)
        manager->finish_polygon();
}

// --- keys --------------------------------------------------------------------

void MainWindow::showF2Notice() {
    // Uses the coordinates label. canvasMove returns early in F2 mode and so does not overwrite
    // the notice; after F2 mode ends, the next mouse move over the image replaces it.
    mouse_label->setText(QStringLiteral("F2 ") + i18n::t(QStringLiteral("Model")));
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // The keyboard state is updated first, so the F2 test below already sees the effect of this
    // very key.
    keyboard->handle_key_press(event);
    if (keyboard->f2)
        showF2Notice();
    QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    keyboard->handle_key_release(event);
    QMainWindow::keyReleaseEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A held Tab steps layers with the wheel whatever widget of this window
    // has the focus (the layer selector just used, a tool button, the tree),
    // unless text is being typed there.
    const bool press = event->type() == QEvent::KeyPress;
    if (press || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // Text fields keep Tab for themselves. QPlainTextEdit is not derived from QTextEdit and a
        // spin box is not a line edit, so each needs its own test.
        const bool typing =
            qobject_cast<QLineEdit*>(watched) || qobject_cast<QAbstractSpinBox*>(watched) ||
            qobject_cast<QTextEdit*>(watched) || qobject_cast<QPlainTextEdit*>(watched);
        // The filter is installed on the application and sees events of other windows too, hence
        // the window() test. Events for this window itself are left out because keyPressEvent and
        // keyReleaseEvent handle them; they would count twice. Shift+Tab arrives as Key_Backtab
        // and is not matched.
        if (key->key() == Qt::Key_Tab && widget && widget != this && widget->window() == this &&
            !typing) {
            if (press)
                keyboard->handle_key_press(key);
            else
                keyboard->handle_key_release(key);
            // Consuming the event keeps Tab from the focused widget, which could otherwise act on
            // it or pass it up to this window a second time.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Returning false tells Qt that the focus did not move, and Qt then passes the Tab press on to
// keyPressEvent, where the keyboard state picks it up.
bool MainWindow::focusNextPrevChild(bool) {
    // Tab is a key of its own here (held, it makes the wheel step through
    // the layers), never a focus move.
    return false;
}
