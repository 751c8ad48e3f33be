#pragma once
// The main window: where the application's parts meet. It owns the canvas
// (ImageViewer on the form's graphics view), the undo stack, the keyboard
// state, the layer selector and the six tool panels, and routes the canvas's
// wheel and mouse input between the viewer and the view's own handling.
#include "Translatable.h"
#include "annotation/core/ItemInfo.h"
#include "common/InitArg.h"
#include "common/InstallationSettings.h"
#include "layers/core/TurnedImage.h"
#include "project/core/PackFiles.h"
#include "project/core/WorkJournal.h"
#include "viewer/CanvasView.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <opencv2/core/types.hpp>
#include <optional>
#include <vector>

class MaskFiles;
class MaskItem;
class AIWindow;
struct AiSnapshot;
class AnnotationManager;
class AnnotationTreeView;
class QGraphicsItem;
class ClassKeyboard;
class CollapsiblePanel;
class ImageViewer;
class QAction;
class QComboBox;
class QLabel;
class LoadingDialog;
class MultiSelect;
class OverlayWindow;
class RotateImageWindow;
class SplicedWindow;
class SummaryWindow;
class SynchronousWindow;
class QThread;
class QUndoStack;
namespace plyscope::ai {
struct DetectionResult;
}
namespace plyscope::layers {
class PyramidCache;
} // namespace plyscope::layers
namespace plyscope::project {
class ClassUtility;
class JournalKeeper;
class ProjectLoaderWorker;
struct ProjectLoadResult;
struct CoarseLayer;
} // namespace plyscope::project
namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow, public CanvasInput {
    Q_OBJECT
public:
    // `utility` is the shared sealed-text codec of the side files; without
    // one (no valid pass phrase) side files are neither read nor written.
    explicit MainWindow(const InstallationSettings& settings = {},
                        std::shared_ptr<plyscope::project::ClassUtility> utility = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // Overlay-mode guard: in overlay mode warns the user and answers true.
    // While a layer is only shown coarse (a project still loading) it does
    // the same with coarse_error().
    bool mode_error();
    // While the canvas shows a coarse image of a loading project, warns
    // that the project is still loading and answers true. Nothing that
    // changes, aligns, turns, fills, exports or saves a layer runs then.
    bool coarse_error();
    // Re-applies every registered text in the current language.
    void refresh_ui();

    // The help page file beside the application (written there from the
    // compiled-in copy when it is missing).
    static QString helpPagePath();

public slots:
    void chang_image(int index);
    // Tool switching and property editing.
    void tool_button_change(int index);
    void update_item(const QString& attr_name);
    void setitemconfig();
    void update_side_panel(const ItemInfo& info);
    void clear_info();
    void delete_select_item();
    void delete_all_item();
    // The "clean all" button: deletes every item after the user agreed.
    void clean_all_item();
    // Shows the manager's calibration (status bar, summary) and measures
    // every shape in it: after the calibrate tool or a load set it.
    void changunit();
    // Summary: the current numbering of all shapes, then the window's update.
    void update_data_to_summary();

    // Fills.
    void update_mask_item();
    void chang_Mask_layout();
    void delete_all_mask();
    void clean_all_mask();
    // The measurement file of the project folder; a failed write is shown.
    bool save_temp();
    // Writes the measurement file into `folder` (a codec is required).
    bool save_temp_to(const QString& folder);
    // At start: offers to restore the unsaved work of a session that ended
    // without saving (its journal); answers whether a restore began.
    bool offer_restore();
    // Files > Export > GeoJSON: the measurements on the canvas as GeoJSON
    // features, to a file the user names.
    void export_geojson();
    // The records of every measurement item on the canvas.
    std::vector<ItemInfo> measurement_records() const;
    void save_image();
    // Writes the layers as shown into a package and the side files beside
    // it; the project then goes on from the package's folder. Answers
    // whether everything was written (false when cancelled or refused).
    bool save_pkg();
    // Whether the open project holds work no save has written: changed items
    // or fills since the last save of the measurement file, or layers
    // turned, levelled or aligned since the last package.
    bool has_unsaved_work() const;
    // With unsaved work, asks Save (PKG) / Discard / Cancel. Answers whether
    // the caller may go on: nothing was unsaved, it was saved, or the user
    // let it go.
    bool settle_unsaved_work();
    // A short status-bar note that `key`'s save wrote `where`.
    void tell_saved(const QString& key, const QString& where);
    // Opening projects: the files are read on a worker thread behind the
    // loading dialog; a second open is refused while one load runs.
    void open_image();
    void open_pkg();
    // Opens files named outside the window (the command line, a file
    // manager) as Open ▸ PKG (one .pkg file) or Open ▸ Picture (layer
    // images) would, after the same unsaved-work question; anything else is
    // refused with a warning naming it.
    void open_paths(const QStringList& paths);
    void open_images(const QStringList& files);
    void open_pkg_file(const QString& file);
    // The scale factor for old-form side files (after asking), or none.
    std::optional<double> check_img_rate(const QStringList& files_name, const QString& folder);
    std::optional<double> ask_performance_mode();
    void start_project_loading(const QString& mode, const QStringList& path,
                               std::optional<double> img_rate, int total_count);
    void update_loading(int value, const QString& text);
    void project_loaded(const plyscope::project::ProjectLoadResult& result);
    void loading_error(const QString& text);
    // Shows the loading project's first layer coarse until it has loaded
    // (see ImageViewer::show_coarse).
    void show_coarse_layer(const plyscope::project::CoarseLayer& layer);
    bool is_loading() const { return thread != nullptr; }
    void changeLanguage();
    // The splice tool: the splice window with the layers as tiles, while
    // this window hides; shown again when the splice window closes.
    void start_splice_ui(bool checked);
    void click_button_open_html();
    void move_item(const QString& direction, bool fine);

public:
    // Reads the canvas selection into the panels and the summary hand-off.
    // (These two are not slots: their names would confuse the form's
    // automatic connections.)
    void on_selection_changed();
    // A die size confirmed from label reading: status bar and summary.
    void on_die_size_confirmed(double a, double b, const QString& image_path);
    // The AI tool: its window, the canvas snapshot it runs on, and the boxes
    // it found turned into rectangles in one undoable step. (Connected by
    // function pointer; no slots, so the form leaves the on_ names alone.)
    void start_ai_ui();
    std::optional<AiSnapshot> ai_context() const;
    void on_ai_detected(const plyscope::ai::DetectionResult& result, const AiSnapshot& snapshot);
    void on_ai_closed();

    // --- layer tools (not slots, for the same reason) -------------------------
    // Synchronous display: the window's close unchecks "Sync Display"; the
    // "Sync layers" button shows or hides the layer choice, whose checked
    // layers the grid shows.
    void on_sync_closed();
    void toggle_Multi_window();
    void MultiSelectLayer();
    // Overlay alignment: the superimpose tool's toggles, and the end of a
    // session when the overlay window closes.
    void start_overlay_ui();
    void on_overlay_closed();
    // Setting > Align All Layers: every layer onto a chosen reference.
    void align_all_layers();
    // Turning layers (Setting > Rotate Image) and levelling the shown layer
    // by the angle the levelling tool has just produced (degrees).
    void Rotate_Image();
    void on_rotate_finish();
    void rotate_img_h(double angle);

    // The splice window has closed: this window shows again.
    void on_spliced_closed();

    // Canvas input routing (CanvasInput).
    void canvasWheel(QWheelEvent* event) override;
    void canvasPress(QMouseEvent* event) override;
    void canvasMove(QMouseEvent* event) override;
    void canvasRelease(QMouseEvent* event) override;
    void canvasDoubleClick(QMouseEvent* event) override;

    std::unique_ptr<Ui::MainWindow> ui;
    InitArg initarg;
    InstallationSettings settings;
    // Where loads find prepared layers of image files and store new ones;
    // none when the settings keep no cache.
    std::shared_ptr<const plyscope::layers::PyramidCache> pyramid_cache;
    std::shared_ptr<plyscope::project::ClassUtility> Utility;
    TranslatableList translatable_widgets;
    QUndoStack* undo_stack = nullptr;
    std::unique_ptr<ImageViewer> viewer;
    AnnotationTreeView* treeView = nullptr;
    AnnotationManager* manager = nullptr;
    QGraphicsItem* selection_item = nullptr;
    ItemInfo selection_info;
    // The summary window, kept for the whole run and only shown or hidden.
    std::unique_ptr<SummaryWindow> summaryui;
    // The AI window, made when the AI tool is first used and kept.
    std::unique_ptr<AIWindow> AIWindow_ui;
    // The windows of the layer tools, kept for the whole run; the layer
    // choice is made anew for every loaded project (null before the first).
    std::unique_ptr<SynchronousWindow> Synchronousui;
    std::unique_ptr<OverlayWindow> OverlayWindow_ui;
    std::unique_ptr<RotateImageWindow> RotateImageWindow_ui;
    std::unique_ptr<MultiSelect> MultiSelectui;
    // The splice window of the last opening of the splice tool.
    std::unique_ptr<SplicedWindow> splicedui;
    ClassKeyboard* keyboard = nullptr;
    QAction* actionHelp = nullptr;
    QAction* actionAlign_All = nullptr; // Setting > Align All Layers

    QLabel* selectimg_label = nullptr;
    QComboBox* selectimg_ComboBox = nullptr;

    QLabel* mouse_label = nullptr;
    QLabel* TotalArea_label = nullptr;
    QLabel* TotalArea_over_label = nullptr;
    QLabel* TotalArea_value_label = nullptr;
    QLabel* PixelCalibration_label = nullptr;
    QLabel* over_label = nullptr;
    QLabel* Pixel_label = nullptr;

    CollapsiblePanel* panel1 = nullptr; // box1 tools
    CollapsiblePanel* panel2 = nullptr; // box4 text and line
    CollapsiblePanel* panel3 = nullptr; // box2 shape
    CollapsiblePanel* panel4 = nullptr; // box3 colours
    CollapsiblePanel* panel5 = nullptr; // box5 fill masks
    CollapsiblePanel* panel6 = nullptr; // box6 synchronous display

    // Every mask-file write and the fill bookkeeping per layer; a failed
    // write is shown to the user.
    MaskFiles* mask_files = nullptr;
    // Project folder followed by "/"; empty before the first project.
    QString filepath;
    // The current load (null when none runs).
    LoadingDialog* loading = nullptr;
    QThread* thread = nullptr;
    plyscope::project::ProjectLoaderWorker* loader = nullptr;
    // The calibration was read from a project file as a whole number.
    bool calibration_integral = false;
    std::optional<double> die_size_a;
    std::optional<double> die_size_b;
    std::optional<double> total_area;
    std::optional<QString> die_size_image_path;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The fill masks on the canvas.
    QList<MaskItem*> fill_masks() const;
    void setmenu();
    void creatselectimg();
    void setstatusbar();
    void buildPanels();
    void connect_link();
    void connect_panels();
    void registerText(QObject* object, const QString& key, TranslatableWidget::Kind kind);
    void showF2Notice();
    // Measurement indexes and entries of the scene's measured shapes (all
    // of them, or the selected ones).
    void summary_entries(bool selectedOnly);
    // Another project has loaded: items and fills of this one go.
    void prepare_new_project();
    // Asks (with Cancel as the default) whether `count` measurements may be
    // deleted, in the words of text `key`; answers the user's yes.
    bool confirm_deleting(const QString& key, qsizetype count, QWidget* parent);
    // Per layer, the encoded bytes its image was decoded from or last saved
    // as; none once the layer was turned, levelled or aligned.
    std::vector<std::optional<plyscope::project::EncodedSource>> layer_sources;
    // The layer's image no longer is what its source holds.
    void forget_layer_source(int layer);
    // Layers were turned, levelled or aligned since they were opened or last
    // saved as a package (only a package keeps that).
    bool layers_changed = false;
    // The journal of unsaved work (none without a pass phrase to seal it).
    plyscope::project::JournalKeeper* journal = nullptr;
    // What the open project was opened from (and the load under way, until
    // it has loaded), so that its journal can open it again.
    struct OpenedFrom {
        QString mode;
        QStringList paths;
    };
    OpenedFrom opened_from;
    OpenedFrom loading_from;
    // The unsaved work as a journal; none when nothing is unsaved.
    std::optional<plyscope::project::WorkJournal> journal_snapshot() const;
    // Opens the journal's files again and brings them to the journal's state.
    void restore_work(const plyscope::project::WorkJournal& work, const QString& journalFile);
    // A loaded project becomes the open one; `files_from_layers` maps the
    // pixels of layers a journal brought back moved to their files' images.
    void open_loaded(const plyscope::project::ProjectLoadResult& result,
                     const QHash<QString, cv::Matx23d>& files_from_layers);
    // The journal changed layers: they are unsaved, and their image sources
    // are gone.
    void adopt_restored_layers(const std::vector<int>& remade);
    // Warns when layers to be opened share a name (and so a mask file).
    void warn_shared_layer_names(const QStringList& names);
    void init_load_data(const QStringList& files_name);
    // Image files keep no calibration: when the opened shapes were all saved
    // at one, it becomes the project's. Answers the status-bar note: the
    // calibration restored, or why the shapes stay in pixels.
    QString adopt_records_calibration(const plyscope::project::ProjectLoadResult& result);
    void finish_loading();
    bool refuse_while_loading();
    // Screen-sized margins, handles and labels follow a new view scale.
    void refresh_after_zoom();
    // Layer tools.
    void create_layer_windows();
    void connect_layers();
    QStringList layer_names() const;
    // The synchronous display gets the current layers; a new layer choice.
    void hand_layers_to_sync();
    // The other windows that show layer `index` take its turned pixels.
    void take_made_layer(int index);
    void new_layer_choice(const QStringList& names);
    // Fill masks of these layers take the layers' current blurred images
    // and masks after the layers were turned, levelled or aligned; `moved`
    // (layer -> old pixel to new pixel) carries their recorded seeds along.
    // The mask files stay as they are: they describe the images on disk,
    // which did not change (the mask files map the seeds back when written).
    // With `turn`, the layers were turned by it and their fill masks turn
    // with them, no pixel touched.
    void refit_fill_masks(const std::vector<int>& layers,
                          const std::function<cv::Matx23d(int)>& moved,
                          std::optional<plyscope::QuarterTurn> turn = std::nullopt);
    // Keeps a copy of each side file that could not be read before anything
    // writes over it, and tells the user which ones they were.
    void keep_unreadable_side_files(const QStringList& paths, const QStringList& errors);
    // Reports fills whose seed lies outside its layer (skipped at replay,
    // kept in the file).
    void report_skipped_fills(const QStringList& layers);
};
