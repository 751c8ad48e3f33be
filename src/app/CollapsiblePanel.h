#pragma once
// A collapsible panel of the main window's side column: a header with a
// title and an arrow above a frame holding the panel's widgets. One class
// builds all six panels; which widgets exist depends on the title key
// (box1 tools, box2 shape, box3 colours, box4 text and line, box5 fill
// masks, box6 synchronous display). Widgets of other panels stay null.
#include "Translatable.h"

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
namespace Ui {
class CollapsiblePanel;
}

class CollapsiblePanel : public QWidget {
    Q_OBJECT
public:
    CollapsiblePanel(const QString& Titlekey, TranslatableList& tr_widgets,
                     QWidget* parent = nullptr);
    ~CollapsiblePanel() override;

    const QString& titleKey() const { return m_titleKey; }
    bool isExpanded() const;

    // Turns `label` into a colour swatch showing `color`.
    static QLabel* set_label_color(QLabel* label, const QColor& color);
    // Lets the user pick a colour for the swatch `label`; on a valid choice
    // the swatch and the field named by attr_name ("bgr", "bgr_text",
    // "bgr_text_bg") take it. Cancel changes nothing.
    void chang_color(QLabel* label, const QString& attr_name);

public slots:
    void on_toggle();

public:
    std::unique_ptr<Ui::CollapsiblePanel> ui;
    TranslatableList& tr_widgets;

    // box1
    QButtonGroup* tool_group = nullptr;
    QPushButton* select_btn = nullptr;
    QPushButton* line_btn = nullptr;
    QPushButton* circle_btn = nullptr;
    QPushButton* ThreeCircle_btn = nullptr;
    QPushButton* rect_btn = nullptr;
    QPushButton* poly_btn = nullptr;
    QPushButton* label_btn = nullptr;
    QPushButton* diameter_btn = nullptr;
    QPushButton* calibrate_btn = nullptr;
    QPushButton* fill_btn = nullptr;
    QPushButton* brush_btn = nullptr;
    QPushButton* superimpose_btn = nullptr;
    QPushButton* rotate_btn = nullptr;
    QPushButton* splice_btn = nullptr;
    QPushButton* ai_btn = nullptr;
    QPushButton* Calculation_btn = nullptr;
    QPushButton* delete_btn = nullptr;
    QPushButton* cleanAll_btn = nullptr;

    // box2
    QLabel* FillColor_label = nullptr;
    QCheckBox* FillColor_CheckBox = nullptr;
    QLabel* Area_label = nullptr;
    QCheckBox* Area_CheckBox = nullptr;
    QLabel* SnapEdges_label = nullptr;
    QCheckBox* SnapEdges_CheckBox = nullptr;
    QLabel* SyncLayers_label = nullptr;
    QCheckBox* SyncLayers_CheckBox = nullptr;
    QPushButton* GroupImage_btn = nullptr;

    // box3
    QLabel* Palette_label = nullptr;
    QPushButton* Palette_btn = nullptr;
    QLabel* FontColor_label = nullptr;
    QPushButton* FontColor_btn = nullptr;
    QLabel* BgColor_label = nullptr;
    QPushButton* BgColor_btn = nullptr;
    QColor bgr;         // line and fill colour
    QColor bgr_text;    // label text colour
    QColor bgr_text_bg; // label background colour

    // box4
    QLabel* LabelText_label = nullptr;
    QLineEdit* LabelText_lineedit = nullptr;
    QLabel* FontSize_label = nullptr;
    QSpinBox* FontSize_SpinBox = nullptr;
    QLabel* LineWeight_label = nullptr;
    QSpinBox* LineWeight_SpinBox = nullptr;
    QLabel* TextPosition_label = nullptr;
    QComboBox* TextPosition_ComboBox = nullptr;
    QStringList anchor_list_index;

    // box5
    QLabel* Display_label = nullptr;
    QCheckBox* Display_CheckBox = nullptr;
    QLabel* Sticky_label = nullptr;
    QCheckBox* Sticky_CheckBox = nullptr;
    QLabel* Threshold_label = nullptr;
    QSpinBox* Threshold_SpinBox = nullptr;
    QLabel* Mask_label = nullptr;
    QComboBox* Mask_ComboBox = nullptr;
    QPushButton* ClearFill_btn = nullptr;

    // box6
    QLabel* SyncDisplay_label = nullptr;
    QCheckBox* SyncDisplay_CheckBox = nullptr;
    QLabel* H_Length_label = nullptr;
    QSpinBox* H_Length_SpinBox = nullptr;
    QLabel* V_Length_label = nullptr;
    QSpinBox* V_Length_SpinBox = nullptr;
    QLabel* Sheets_PerRow_label = nullptr;
    QSpinBox* Sheets_PerRow_SpinBox = nullptr;
    QPushButton* Synclayers_btn = nullptr;

private:
    void creatPanelitem(const QString& key);
    void buildTools();
    void buildShape();
    void buildColors();
    void buildText();
    void buildFill();
    void buildSync();
    void setframeeVisible(bool visible);

    QPushButton* create_tool_button(const QString& icon, const QString& key);
    QPushButton* create_Push_button(const QString& key);
    QLabel* create_label(const QString& key);
    QCheckBox* create_CheckBox();
    QLineEdit* create_lineedit();
    QSpinBox* create_SpinBox(int min, int value, int max, int step = 1);
    QComboBox* create_ComboBox(const QStringList& items);
    QHBoxLayout* addRow();
    QFormLayout* addForm(int horizontalSpacing);
    void registerWidget(QObject* widget, const QStringList& keys, TranslatableWidget::Kind kind);

    QString m_titleKey;
};
