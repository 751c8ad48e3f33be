/*
 * Builds one of six panels, chosen by title key, and fills its frame with controls. The
 * constructor sets up the generated form first and then runs one builder, which makes its widgets
 * through the create_ factories and stacks them in call order. Factories that show text also
 * append the widget and its keys to the shared list tr_widgets, so that the text can be set again
 * from those keys. Folding and colour picking are handled here; the other controls are public
 * members without handlers in this class.
 */
#include "CollapsiblePanel.h"

#include "common/I18n.h"
#include "dialogs/Dialogs.h"
#include "ui_CollapsiblePanel_ui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// The panel keeps a reference to `list`, not a copy, so the caller's list must outlive it.
CollapsiblePanel::CollapsiblePanel(const QString& Titlekey, TranslatableList& list, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CollapsiblePanel>()), tr_widgets(list),
      m_titleKey(Titlekey) {
    // Must come first: the builders parent their widgets to ui->frame and add layouts to
    // ui->verticalLayout_4, both made here.
    ui->setupUi(this);
    connect(ui->toolButton, &QToolButton::clicked, this, &CollapsiblePanel::on_toggle);
    creatPanelitem(Titlekey);
    ui->label->setText(i18n::t(Titlekey));
    registerWidget(ui->label, {Titlekey}, TranslatableWidget::Text);
}

// Defined here because the header only forward-declares Ui::CollapsiblePanel, and unique_ptr needs
// the complete type to delete it.
CollapsiblePanel::~CollapsiblePanel() = default;

bool CollapsiblePanel::isExpanded() const {
    // isHidden() tells whether the frame itself was hidden. isVisible() would also be false while
    // the main window isn't shown yet, and would report an open panel as folded.
    return !ui->frame->isHidden();
}

void CollapsiblePanel::on_toggle() {
    // A hidden frame is to be shown and a shown one hidden, so the current hidden state is the new
    // visibility.
    setframeeVisible(ui->frame->isHidden());
}

void CollapsiblePanel::setframeeVisible(bool visible) {
    ui->frame->setVisible(visible);
    ui->toolButton->setArrowType(visible ? Qt::UpArrow : Qt::DownArrow);
}

QLabel* CollapsiblePanel::set_label_color(QLabel* label, const QColor& color) {
    // A fresh palette sets the Window role alone; the other roles still come from the parent or
    // the style.
    QPalette palette;
    palette.setColor(QPalette::Window, color);
    label->setPalette(palette);
    // A label doesn't paint its own background by default, so without this the colour would be
    // stored but not seen.
    label->setAutoFillBackground(true);
    return label;
}

void CollapsiblePanel::chang_color(QLabel* label, const QString& attr_name) {
    // The swatch's own palette is the source of the starting colour, so the dialog opens on what
    // the user sees.
    const QColor initial = label->palette().color(QPalette::Window);
    const QColor chosen = dialogs().getColor(initial, this, QStringLiteral("Select Color"));
    if (!chosen.isValid())
        return;
    set_label_color(label, chosen);
    // A name outside these three recolours the swatch but stores the colour in no field.
    if (attr_name == QLatin1String("bgr"))
        bgr = chosen;
    else if (attr_name == QLatin1String("bgr_text"))
        bgr_text = chosen;
    else if (attr_name == QLatin1String("bgr_text_bg"))
        bgr_text_bg = chosen;
}

// Text, tooltip and list widgets all pass through here. A widget that shows translated text but
// isn't registered would be missing from the shared list.
void CollapsiblePanel::registerWidget(QObject* widget, const QStringList& keys,
                                      TranslatableWidget::Kind kind) {
    tr_widgets.append({widget, keys, kind});
}

// --- widget factories -------------------------------------------------------

QPushButton* CollapsiblePanel::create_tool_button(const QString& icon, const QString& key) {
    auto* button = new QPushButton(ui->frame);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(36, 36);
    // Checkable so that the exclusive group in buildTools can show which tool is active.
    button->setCheckable(true);
    button->setToolTip(i18n::t(key));
    registerWidget(button, {key}, TranslatableWidget::Tooltip);
    return button;
}

QPushButton* CollapsiblePanel::create_Push_button(const QString& key) {
    auto* button = new QPushButton(i18n::t(key), ui->frame);
    registerWidget(button, {key}, TranslatableWidget::Text);
    return button;
}

QLabel* CollapsiblePanel::create_label(const QString& key) {
    // Four spaces are the key for a colour swatch. Such a label has no text to translate, so it is
    // returned without being registered; buildColors must pass exactly this string.
    static const QString kSwatch = QStringLiteral("    ");
    if (key == kSwatch)
        return new QLabel(kSwatch, ui->frame);
    auto* label = new QLabel(i18n::t(key), ui->frame);
    registerWidget(label, {key}, TranslatableWidget::Text);
    return label;
}

QCheckBox* CollapsiblePanel::create_CheckBox() {
    return new QCheckBox(QString(), ui->frame);
}

QLineEdit* CollapsiblePanel::create_lineedit() {
    return new QLineEdit(ui->frame);
}

// Mind the argument order, with the start value in the middle: (1, 10, 50) starts at 10 within 1
// to 50.
QSpinBox* CollapsiblePanel::create_SpinBox(int min, int value, int max, int step) {
    auto* spin = new QSpinBox(ui->frame);
    // The range goes before the value because a spin box clamps to its current range, 0 to 99 by
    // default: 200 set first would become 99.
    spin->setRange(min, max);
    spin->setSingleStep(step);
    spin->setValue(value);
    return spin;
}

QComboBox* CollapsiblePanel::create_ComboBox(const QStringList& items) {
    auto* combo = new QComboBox(ui->frame);
    combo->addItems(items);
    // An empty list leaves nothing selected (-1), as for the mask box, which starts without
    // entries.
    combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
    return combo;
}

// The row is added to the panel's layout before it is filled, so rows appear in the order of these
// calls.
QHBoxLayout* CollapsiblePanel::addRow() {
    auto* row = new QHBoxLayout();
    row->setContentsMargins(9, 9, 9, 0);
    ui->verticalLayout_4->addLayout(row);
    return row;
}

QFormLayout* CollapsiblePanel::addForm(int horizontalSpacing) {
    auto* form = new QFormLayout();
    form->setContentsMargins(9, 0, 9, 0);
    form->setVerticalSpacing(15);
    form->setHorizontalSpacing(horizontalSpacing);
    ui->verticalLayout_4->addLayout(form);
    return form;
}

// --- panel contents ---------------------------------------------------------

void CollapsiblePanel::creatPanelitem(const QString& key) {
    // The keys are the title keys of the panels. An unknown key builds nothing and leaves a panel
    // with a header and an empty frame.
    if (key == QLatin1String("box1"))
        buildTools();
    else if (key == QLatin1String("box2"))
        buildShape();
    else if (key == QLatin1String("box3"))
        buildColors();
    else if (key == QLatin1String("box4"))
        buildText();
    else if (key == QLatin1String("box5"))
        buildFill();
    else if (key == QLatin1String("box6"))
        buildSync();
}

void CollapsiblePanel::buildTools() {
    struct Tool {
        // A pointer to member, so one loop can both create the button and store it in its named
        // field. A new tool needs a field in the header and a row in the table.
        QPushButton* CollapsiblePanel::*field;
        const char* icon;
        const char* key;
        int row, column;
    };
    static const Tool tools[] = {
        {&CollapsiblePanel::select_btn, ":/icon/select", "Select", 0, 0},
        {&CollapsiblePanel::line_btn, ":/icon/line", "Line", 0, 1},
        {&CollapsiblePanel::circle_btn, ":/icon/circle", "Circle", 0, 2},
        {&CollapsiblePanel::ThreeCircle_btn, ":/icon/ThreeCircle", "ThreeCircle", 0, 3},
        {&CollapsiblePanel::rect_btn, ":/icon/rect", "Rectangle", 1, 0},
        {&CollapsiblePanel::poly_btn, ":/icon/polygon", "Polygon", 1, 1},
        {&CollapsiblePanel::label_btn, ":/icon/label", "Label", 1, 2},
        {&CollapsiblePanel::diameter_btn, ":/icon/diameter", "Diameter", 1, 3},
        {&CollapsiblePanel::calibrate_btn, ":/icon/calibrate", "Calibrate", 2, 0},
        {&CollapsiblePanel::fill_btn, ":/icon/fill", "Fill", 2, 1},
        {&CollapsiblePanel::brush_btn, ":/icon/brush", "Brush", 2, 2},
        {&CollapsiblePanel::superimpose_btn, ":/icon/superimpose", "Superimpose", 2, 3},
        {&CollapsiblePanel::rotate_btn, ":/icon/rotate", "Rotate", 3, 0},
        {&CollapsiblePanel::splice_btn, ":/icon/splice", "Splice", 3, 1},
        {&CollapsiblePanel::ai_btn, ":/icon/ai", "AI", 3, 2},
    };
    auto* grid = new QGridLayout();
    tool_group = new QButtonGroup(ui->frame);
    // Checking one tool unchecks the previous one, and the user can't uncheck the active tool by
    // clicking it again.
    tool_group->setExclusive(true);
    for (const Tool& tool : tools) {
        QPushButton* button =
            create_tool_button(QString::fromLatin1(tool.icon), QString::fromLatin1(tool.key));
        this->*tool.field = button;
        grid->addWidget(button, tool.row, tool.column);
        tool_group->addButton(button);
    }
    // An exclusive group starts with nothing checked, so the select tool is chosen explicitly.
    select_btn->setChecked(true);
    ui->verticalLayout_4->addLayout(grid);

    // The buttons from here on are actions, not tools: they aren't checkable and stay out of the
    // group, so pressing one leaves the active tool as it is.
    Calculation_btn = create_Push_button(QStringLiteral("Calculation"));
    addRow()->addWidget(Calculation_btn);
    delete_btn = create_Push_button(QStringLiteral("Delete"));
    cleanAll_btn = create_Push_button(QStringLiteral("CleanAll"));
    QHBoxLayout* row = addRow();
    row->addWidget(delete_btn);
    row->addWidget(cleanAll_btn);
}

void CollapsiblePanel::buildShape() {
    QFormLayout* form = addForm(40);
    FillColor_label = create_label(QStringLiteral("FillColor"));
    FillColor_CheckBox = create_CheckBox();
    form->addRow(FillColor_label, FillColor_CheckBox);
    Area_label = create_label(QStringLiteral("Area"));
    Area_CheckBox = create_CheckBox();
    // Area and layer synchronisation start checked; the fill and edge snapping boxes keep the
    // unchecked default.
    Area_CheckBox->setChecked(true);
    form->addRow(Area_label, Area_CheckBox);
    SnapEdges_label = create_label(QStringLiteral("SnapToEdges"));
    SnapEdges_CheckBox = create_CheckBox();
    form->addRow(SnapEdges_label, SnapEdges_CheckBox);
    SyncLayers_label = create_label(QStringLiteral("SyncLayers"));
    SyncLayers_CheckBox = create_CheckBox();
    SyncLayers_CheckBox->setChecked(true);
    form->addRow(SyncLayers_label, SyncLayers_CheckBox);
    // Annotations always show on every layer; the row stays for its texts only.
    form->setRowVisible(SyncLayers_CheckBox, false);

    GroupImage_btn = create_Push_button(QStringLiteral("Join_group"));
    addRow()->addWidget(GroupImage_btn);
}

void CollapsiblePanel::buildColors() {
    QFormLayout* form = addForm(10);
    // Ties together the label, the colour field and the button of one row, again through pointers
    // to members.
    struct Swatch {
        QLabel* CollapsiblePanel::*label;
        QColor CollapsiblePanel::*color;
        QPushButton* CollapsiblePanel::*button;
        QColor initial;
        const char* key;
    };
    const Swatch swatches[] = {
        {&CollapsiblePanel::Palette_label, &CollapsiblePanel::bgr, &CollapsiblePanel::Palette_btn,
         QColor(0, 255, 255), "Palette"},
        {&CollapsiblePanel::FontColor_label, &CollapsiblePanel::bgr_text,
         &CollapsiblePanel::FontColor_btn, QColor(0, 0, 0), "FontColor"},
        {&CollapsiblePanel::BgColor_label, &CollapsiblePanel::bgr_text_bg,
         &CollapsiblePanel::BgColor_btn, QColor(255, 255, 0), "BgColor"},
    };
    for (const Swatch& s : swatches) {
        QLabel* swatch = create_label(QStringLiteral("    "));
        swatch->setFrameShape(QFrame::Box);
        // The field and the swatch start from the same value. chang_color keeps them equal later,
        // so set both when changing a colour in code.
        this->*s.color = s.initial;
        this->*s.label = set_label_color(swatch, s.initial);
        this->*s.button = create_Push_button(QString::fromLatin1(s.key));
        form->addRow(swatch, this->*s.button);
    }
}

void CollapsiblePanel::buildText() {
    QFormLayout* form = addForm(40);
    LabelText_label = create_label(QStringLiteral("LabelText"));
    LabelText_lineedit = create_lineedit();
    form->addRow(LabelText_label, LabelText_lineedit);
    FontSize_label = create_label(QStringLiteral("FontSize"));
    FontSize_SpinBox = create_SpinBox(1, 10, 50);
    form->addRow(FontSize_label, FontSize_SpinBox);
    LineWeight_label = create_label(QStringLiteral("LineWeight"));
    LineWeight_SpinBox = create_SpinBox(1, 4, 20);
    form->addRow(LineWeight_label, LineWeight_SpinBox);
    TextPosition_label = create_label(QStringLiteral("TextPosition"));
    // The keys stay in the same order as the entries of the combo box, so the current index gives
    // the untranslated anchor name: index 5 is "Center" in any language. Reordering one without
    // the other would break that lookup.
    anchor_list_index = {QStringLiteral("default"),    QStringLiteral("LeftTop"),
                         QStringLiteral("Left"),       QStringLiteral("LeftDown"),
                         QStringLiteral("CenterTop"),  QStringLiteral("Center"),
                         QStringLiteral("CenterDown"), QStringLiteral("RightTop"),
                         QStringLiteral("Right"),      QStringLiteral("RightDown")};
    QStringList texts;
    for (const QString& key : anchor_list_index)
        texts << i18n::t(key);
    TextPosition_ComboBox = create_ComboBox(texts);
    // Registered with the whole key list rather than a single key, since each entry has its own
    // text.
    registerWidget(TextPosition_ComboBox, anchor_list_index, TranslatableWidget::List);
    form->addRow(TextPosition_label, TextPosition_ComboBox);
}

void CollapsiblePanel::buildFill() {
    QFormLayout* form = addForm(40);
    Display_label = create_label(QStringLiteral("Display"));
    Display_CheckBox = create_CheckBox();
    Display_CheckBox->setChecked(true);
    form->addRow(Display_label, Display_CheckBox);
    Sticky_label = create_label(QStringLiteral("Sticky"));
    Sticky_CheckBox = create_CheckBox();
    form->addRow(Sticky_label, Sticky_CheckBox);
    Threshold_label = create_label(QStringLiteral("Threshold"));
    Threshold_SpinBox = create_SpinBox(1, 3, 20);
    form->addRow(Threshold_label, Threshold_SpinBox);
    Mask_label = create_label(QStringLiteral("Mask"));
    // Starts without entries and isn't registered for translation, unlike the text position box.
    Mask_ComboBox = create_ComboBox({});
    form->addRow(Mask_label, Mask_ComboBox);

    ClearFill_btn = create_Push_button(QStringLiteral("ClearFill"));
    addRow()->addWidget(ClearFill_btn);
}

void CollapsiblePanel::buildSync() {
    QFormLayout* form = addForm(40);
    SyncDisplay_label = create_label(QStringLiteral("Synchronized1"));
    SyncDisplay_CheckBox = create_CheckBox();
    form->addRow(SyncDisplay_label, SyncDisplay_CheckBox);
    H_Length_label = create_label(QStringLiteral("Synchronized2"));
    // Both lengths start at their minimum of 200 and go up to 1000 in steps of 100.
    H_Length_SpinBox = create_SpinBox(200, 200, 1000, 100);
    form->addRow(H_Length_label, H_Length_SpinBox);
    V_Length_label = create_label(QStringLiteral("Synchronized3"));
    V_Length_SpinBox = create_SpinBox(200, 200, 1000, 100);
    form->addRow(V_Length_label, V_Length_SpinBox);
    Sheets_PerRow_label = create_label(QStringLiteral("Synchronized4"));
    // Starts at its maximum, so the count per row can only be lowered from 9.
    Sheets_PerRow_SpinBox = create_SpinBox(1, 9, 9, 1);
    form->addRow(Sheets_PerRow_label, Sheets_PerRow_SpinBox);

    Synclayers_btn = create_Push_button(QStringLiteral("Synchronized5"));
    addRow()->addWidget(Synclayers_btn);
}
