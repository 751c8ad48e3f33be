#pragma once
// The main window: where the application's parts meet. It owns the canvas
// (ImageViewer on the form's graphics view), the undo stack, the keyboard
// state, the layer selector and the six tool panels, and routes the canvas's
// wheel and mouse input between the viewer and the view's own handling.
#include "Translatable.h"
#include "annotation/MaskHost.h"
#include "annotation/core/ItemInfo.h"
#include "common/InitArg.h"
#include "common/InstallationSettings.h"
#include "viewer/CanvasView.h"

#include <QMainWindow>
#include <memory>

class AnnotationManager;
class AnnotationTreeView;
class QGraphicsItem;
class ClassKeyboard;
class CollapsiblePanel;
class ImageViewer;
class QAction;
class QComboBox;
class QLabel;
class QUndoStack;
namespace plyscope::project {
class ClassUtility;
}
namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow, public CanvasInput, public MaskHost {
    Q_OBJECT
public:
    // `utility` is the shared sealed-text codec of the side files; without
    // one (no valid pass phrase) side files are neither read nor written.
    explicit MainWindow(const InstallationSettings& settings = {},
                        std::shared_ptr<plyscope::project::ClassUtility> utility = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // Overlay-mode guard: in overlay mode warns the user and answers true.
    bool mode_error();
    // Re-applies every registered text in the current language.
    void refresh_ui();

    // The help page file beside the application (written there from the
    // compiled-in copy when it is missing).
    static QString helpPagePath();

    // One selected rectangle, ellipse or line as the summary receives it.
    struct SummaryRecord {
        QString type;
        QPoint start, end;
        QColor color;
        int width = 0;
        QString group;
    };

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
    // Takes over a calibration the calibrate tool has just accepted.
    void changunit();
    // Fills.
    void update_mask_item();
    void chang_Mask_layout() override;
    void delete_all_mask();
    void clean_all_mask();
    // Side files of the project folder; a failed write is shown to the user.
    void save_mask(const QString& layer,
                   const std::vector<plyscope::project::FillEntry>& entries) override;
    bool save_temp();
    void save_image();
    void save_pkg();
    void changeLanguage();
    void click_button_open_html();
    void move_item(const QString& direction, bool fine);

public:
    // Reads the canvas selection into the panels and the summary hand-off.
    // (Not a slot: its name would confuse the form's automatic connections.)
    void on_selection_changed();

    // Canvas input routing (CanvasInput).
    void canvasWheel(QWheelEvent* event) override;
    void canvasPress(QMouseEvent* event) override;
    void canvasMove(QMouseEvent* event) override;
    void canvasRelease(QMouseEvent* event) override;
    void canvasDoubleClick(QMouseEvent* event) override;

    std::unique_ptr<Ui::MainWindow> ui;
    InitArg initarg;
    InstallationSettings settings;
    std::shared_ptr<plyscope::project::ClassUtility> Utility;
    TranslatableList translatable_widgets;
    QUndoStack* undo_stack = nullptr;
    std::unique_ptr<ImageViewer> viewer;
    AnnotationTreeView* treeView = nullptr;
    AnnotationManager* manager = nullptr;
    QGraphicsItem* selection_item = nullptr;
    ItemInfo selection_info;
    // What the last selection handed to the summary: measurement indexes and
    // the shapes' records, in the same order.
    QList<int> index_list;
    QList<SummaryRecord> measurement_data;
    ClassKeyboard* keyboard = nullptr;
    QAction* actionHelp = nullptr;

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

    // Project folder followed by "/"; empty before the first project.
    QString filepath;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setmenu();
    void creatselectimg();
    void setstatusbar();
    void buildPanels();
    void connect_link();
    void connect_panels();
    void registerText(QObject* object, const QString& key, TranslatableWidget::Kind kind);
    void showF2Notice();
    // Screen-sized margins, handles and labels follow a new view scale.
    void refresh_after_zoom();
};
