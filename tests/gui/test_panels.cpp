/*
 * Checks how the main window's side panels start out and how they react to tool clicks,
 * collapsing, colour choices and the Tools menu. Tests act through simulated clicks or triggered
 * actions, then read back both the widgets and the window fields behind them. Modal dialogs are
 * answered from a queue in the fixture, so an answer must be queued before the click that opens
 * the dialog. What was asked is recorded there too, which lets a test prove that a dialog really
 * appeared.
 */
#include "annotation/AnnotationManager.h"
#include "app/CollapsiblePanel.h"
#include "support/MainWindowFixture.h"
#include "ui_CollapsiblePanel_ui.h"
#include "ui_Main_ui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using PanelsTest = MainWindowFixture;

TEST_F(PanelsTest, ExactlyOneToolIsCheckedAndItStartsAsSelect) {
    QButtonGroup* group = window->panel1->tool_group;
    ASSERT_EQ(group->buttons().size(), 15);
    // Counts the checked buttons instead of asking the group for its current one, so two buttons
    // checked at once would show up as 2.
    auto checked = [&] {
        int n = 0;
        for (QAbstractButton* b : group->buttons())
            n += b->isChecked();
        return n;
    };
    EXPECT_TRUE(window->panel1->select_btn->isChecked());
    EXPECT_EQ(checked(), 1);
    window->manager->unit = "um"; // calibrated: measuring tools stay picked
    // Select comes last so that the loop also covers returning to it from a measuring tool.
    for (QPushButton* b :
         {window->panel1->line_btn, window->panel1->rect_btn, window->panel1->select_btn}) {
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(b->isChecked());
        EXPECT_EQ(checked(), 1);
    }
    // Without a layer image the AI tool opens nothing and hands back to select.
    QTest::mouseClick(window->panel1->ai_btn, Qt::LeftButton);
    EXPECT_TRUE(window->panel1->select_btn->isChecked());
    EXPECT_FALSE(window->AIWindow_ui);
    // The tooltip in the message tells which of the 15 buttons lacks its icon.
    for (QAbstractButton* b : group->buttons()) {
        EXPECT_EQ(b->size(), QSize(36, 36));
        EXPECT_EQ(b->iconSize(), QSize(24, 24));
        EXPECT_FALSE(b->icon().isNull()) << b->toolTip().toStdString();
    }
}

TEST_F(PanelsTest, WidgetsStartFromTheirDefaults) {
    struct Spin {
        QSpinBox* box;
        int min, value, max, step;
    };
    // Columns are minimum, starting value, maximum and step. The two length boxes start at their
    // minimum of 200 and the sheets box at its maximum of 9.
    const Spin spins[] = {
        {window->panel2->FontSize_SpinBox, 1, 10, 50, 1},
        {window->panel2->LineWeight_SpinBox, 1, 4, 20, 1},
        {window->panel5->Threshold_SpinBox, 1, 3, 20, 1},
        {window->panel6->H_Length_SpinBox, 200, 200, 1000, 100},
        {window->panel6->V_Length_SpinBox, 200, 200, 1000, 100},
        {window->panel6->Sheets_PerRow_SpinBox, 1, 9, 9, 1},
    };
    for (const Spin& s : spins) {
        EXPECT_EQ(s.box->minimum(), s.min);
        EXPECT_EQ(s.box->value(), s.value);
        EXPECT_EQ(s.box->maximum(), s.max);
        EXPECT_EQ(s.box->singleStep(), s.step);
    }
    EXPECT_FALSE(window->panel3->FillColor_CheckBox->isChecked());
    EXPECT_TRUE(window->panel3->Area_CheckBox->isChecked());
    // The box is on although its row is hidden, so code reading its state still gets true.
    EXPECT_TRUE(window->panel3->SyncLayers_CheckBox->isChecked());
    EXPECT_FALSE(window->panel3->SyncLayers_CheckBox->isVisible()) << "its row is hidden";
    EXPECT_TRUE(window->panel5->Display_CheckBox->isChecked());
    EXPECT_FALSE(window->panel5->Sticky_CheckBox->isChecked());
    EXPECT_EQ(window->panel5->Mask_ComboBox->count(), 0);
    EXPECT_FALSE(window->panel6->SyncDisplay_CheckBox->isChecked());
    EXPECT_EQ(window->panel2->TextPosition_ComboBox->count(), 10);
    // Checking both ends along with the count of 10 pins the order of the list without repeating
    // it whole.
    EXPECT_EQ(window->panel2->anchor_list_index.first(), "default");
    EXPECT_EQ(window->panel2->anchor_list_index.last(), "RightDown");
    // QColor takes red first, whatever the field names suggest: (255, 255, 0) is yellow, and the
    // swatch label must show the same colour as its field.
    EXPECT_EQ(window->panel4->bgr, QColor(0, 255, 255));
    EXPECT_EQ(window->panel4->bgr_text, QColor(0, 0, 0));
    EXPECT_EQ(window->panel4->bgr_text_bg, QColor(255, 255, 0));
    EXPECT_EQ(window->panel4->BgColor_label->palette().color(QPalette::Window),
              QColor(255, 255, 0));
}

// Up arrow means expanded, down arrow collapsed. Qt reports a widget as visible only when its
// ancestors are shown as well, so this needs a panel that is open at startup, as panel3 is.
TEST_F(PanelsTest, CollapsingTwiceReturnsToTheExpandedPanel) {
    CollapsiblePanel* panel = window->panel3;
    EXPECT_EQ(panel->ui->toolButton->arrowType(), Qt::UpArrow);
    QTest::mouseClick(panel->ui->toolButton, Qt::LeftButton);
    EXPECT_FALSE(panel->ui->frame->isVisible());
    EXPECT_EQ(panel->ui->toolButton->arrowType(), Qt::DownArrow);
    QTest::mouseClick(panel->ui->toolButton, Qt::LeftButton);
    EXPECT_TRUE(panel->ui->frame->isVisible());
    EXPECT_EQ(panel->ui->toolButton->arrowType(), Qt::UpArrow);
}

TEST_F(PanelsTest, ColourDialogChangesSwatchAndFieldOnlyWhenAColourIsChosen) {
    CollapsiblePanel* colours = window->panel4;
    // An invalid QColor is what Qt's colour dialog returns on cancel; it must reach neither the
    // field nor the swatch.
    answers.colors.enqueue(QColor()); // cancelled
    QTest::mouseClick(colours->FontColor_btn, Qt::LeftButton);
    EXPECT_EQ(colours->bgr_text, QColor(0, 0, 0));
    EXPECT_EQ(colours->FontColor_label->palette().color(QPalette::Window), QColor(0, 0, 0));
    // Proves the dialog was opened, so the unchanged black comes from the cancel and not from a
    // click that did nothing.
    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_EQ(answers.asked[0].title, "Select Color");

    // The accepted case uses another button, with its own field and swatch. Three different
    // channel values would expose a swapped red and blue.
    answers.colors.enqueue(QColor(12, 34, 56));
    QTest::mouseClick(colours->Palette_btn, Qt::LeftButton);
    EXPECT_EQ(colours->bgr, QColor(12, 34, 56));
    EXPECT_EQ(colours->Palette_label->palette().color(QPalette::Window), QColor(12, 34, 56));
    EXPECT_EQ(colours->Palette_label->text(), "    ");
}

TEST_F(PanelsTest, ToolsMenuTogglesThePanels) {
    struct Toggle {
        QAction* action;
        CollapsiblePanel* panel;
        bool startsVisible;
    };
    // Both starting states are covered: three panels go from shown to hidden and back, two from
    // hidden to shown and back.
    const Toggle toggles[] = {
        {window->ui->actionText_Draw, window->panel2, true},
        {window->ui->actionShape_Area, window->panel3, true},
        {window->ui->actionColor_RGB, window->panel4, true},
        {window->ui->actionFill_Mask, window->panel5, false},
        {window->ui->actionSync_Display, window->panel6, false},
    };
    for (const Toggle& t : toggles) {
        // The menu's check mark has to agree with the panel before anything is triggered, or the
        // first trigger would leave them out of step.
        EXPECT_EQ(t.action->isChecked(), t.startsVisible);
        EXPECT_EQ(t.panel->isVisible(), t.startsVisible);
        t.action->trigger();
        EXPECT_EQ(t.panel->isVisible(), !t.startsVisible) << t.panel->titleKey().toStdString();
        // The second trigger puts the panel back, so each entry is tested with the others in their
        // starting state.
        t.action->trigger();
        EXPECT_EQ(t.panel->isVisible(), t.startsVisible);
    }
}
