// Everyday handling of the canvas, the tree and the tool column: picking
// shapes inside an outline, several rows of the tree, Escape while drawing,
// no empty undo steps, the wheel over fields, and what is remembered.
#include "ItemOperations.h"
#include "annotation/AnnotationTree.h"
#include "annotation/PointMarkerItem.h"
#include "common/UserPreferences.h"

#include <QButtonGroup>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeView>
#include <QUndoStack>

class HandlingTest : public ItemOperationsFixture {
protected:
    QGraphicsItem* selectedOnly() {
        const QList<QGraphicsItem*> selected = window->viewer->scene->selectedItems();
        return selected.size() == 1 ? selected.first() : nullptr;
    }
    int markers() {
        int n = 0;
        for (QGraphicsItem* item : window->viewer->scene->items())
            n += dynamic_cast<PointMarkerItem*>(item) != nullptr;
        return n;
    }
};

// A die outline drawn over its pads: presses inside it reach the pads; the
// outline itself is picked near its edge; a filled shape on its area.
TEST_F(HandlingTest, ShapesInsideAnUnfilledOutlineCanBePickedAndResized) {
    tool(window->panel1->rect_btn);
    drag({60, 60}, {100, 90});
    tool(window->panel1->rect_btn);
    drag({10, 10}, {190, 150});
    tool(window->panel1->select_btn);
    QGraphicsItem* pad = nullptr;
    QGraphicsItem* outline = nullptr;
    for (QGraphicsItem* item : window->viewer->scene->items())
        if (auto* r = dynamic_cast<MeasureRectItem*>(item)) {
            if (r->rect() == QRectF(60, 60, 40, 30))
                pad = r;
            else if (r->rect() == QRectF(10, 10, 180, 140))
                outline = r;
        }
    ASSERT_TRUE(pad && outline); // the outline was drawn last: it lies on top

    click({62, 75}); // on the pad's outline (unfilled too)
    EXPECT_EQ(selectedOnly(), pad);
    click({80, 75}); // inside it: nothing
    EXPECT_TRUE(window->viewer->scene->selectedItems().isEmpty());
    click({150, 120}); // inside the outline, on nothing
    EXPECT_TRUE(window->viewer->scene->selectedItems().isEmpty());
    click({12, 80}); // beside the outline's left edge
    EXPECT_EQ(selectedOnly(), outline);

    // The pad's corner handle resizes it, inside the outline.
    window->viewer->scene->clearSelection();
    const int steps = window->undo_stack->count();
    dragVia({{97, 87}, {110, 95}, {120, 100}});
    EXPECT_EQ(static_cast<MeasureRectItem*>(pad)->rect(), QRectF(60, 60, 60, 40));
    EXPECT_EQ(window->undo_stack->count(), steps + 1);
    EXPECT_EQ(window->undo_stack->undoText(), "Resize");

    // Filled, the outline takes presses on its whole area again.
    outline->setSelected(true);
    window->panel3->FillColor_CheckBox->setChecked(true);
    window->viewer->scene->clearSelection();
    click({150, 120});
    EXPECT_EQ(selectedOnly(), outline);
}

TEST_F(HandlingTest, CtrlAndShiftClicksInTheTreeSelectAndGroupSeveral) {
    for (const QPointF at : {QPointF(20, 20), QPointF(20, 80), QPointF(110, 20)})
        ASSERT_TRUE(drawKind(Kind::Rect, at));
    QTreeView* tree = window->ui->treeView;
    const auto clickRow = [&](int row, Qt::KeyboardModifiers modifiers) {
        const QRect r = tree->visualRect(tree->model()->index(row, 0));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, r.center());
    };
    clickRow(0, Qt::NoModifier);
    EXPECT_EQ(window->viewer->scene->selectedItems().size(), 1);
    clickRow(2, Qt::ControlModifier);
    EXPECT_EQ(window->viewer->scene->selectedItems().size(), 2);
    clickRow(0, Qt::ShiftModifier);
    EXPECT_EQ(window->viewer->scene->selectedItems().size(), 3);
    clickRow(1, Qt::ControlModifier); // Ctrl on a selected row leaves it
    EXPECT_EQ(window->viewer->scene->selectedItems().size(), 2);

    answers.texts.enqueue({"Pads", true});
    QTest::mouseClick(window->panel3->GroupImage_btn, Qt::LeftButton);
    const QAbstractItemModel* model = window->treeView->model();
    const QModelIndexList groups =
        model->match(model->index(0, 0), Qt::DisplayRole, "Pads", -1, Qt::MatchExactly);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(model->rowCount(groups[0]), 2);
}

TEST_F(HandlingTest, EscapeCancelsTheShapeBeingDrawn) {
    const int items = itemCount();
    const int steps = window->undo_stack->count();
    const QString top = window->undo_stack->undoText();
    const auto escape = [&] { QTest::keyClick(view()->viewport(), Qt::Key_Escape); };

    struct Drag {
        QPushButton* tool;
    } drags[] = {{window->panel1->rect_btn},  {window->panel1->circle_btn},
                 {window->panel1->line_btn},  {window->panel1->diameter_btn},
                 {window->panel1->brush_btn}, {window->panel1->calibrate_btn}};
    for (const Drag& d : drags) {
        tool(d.tool);
        press({30, 30});
        move({60, 50});
        move({80, 70});
        escape();
        move({90, 80});
        release({90, 80});
        EXPECT_EQ(itemCount(), items) << d.tool->toolTip().toStdString();
        EXPECT_EQ(window->undo_stack->count(), steps) << d.tool->toolTip().toStdString();
        EXPECT_EQ(window->undo_stack->undoText(), top);
    }

    // A polygon loses its points: the next one starts afresh.
    tool(window->panel1->poly_btn);
    click({20, 20});
    click({90, 20});
    escape();
    EXPECT_EQ(markers(), 0);
    EXPECT_EQ(itemCount(), items);
    QGraphicsItem* triangle = drawKind(Kind::Polygon, {30, 60});
    auto* polygon = dynamic_cast<MeasurePolygonItem*>(triangle);
    ASSERT_TRUE(polygon);
    EXPECT_EQ(polygon->polygon().size(), 3);

    // So does a three-point circle.
    tool(window->panel1->ThreeCircle_btn);
    click({20, 20});
    click({60, 20});
    escape();
    EXPECT_EQ(markers(), 0);
    EXPECT_TRUE(window->manager->points.isEmpty());
}

// Selecting items sets the panels to their values; that restyles nothing,
// so it records nothing. A real change still records one step.
TEST_F(HandlingTest, SelectingItemsPushesNoEmptyStyleSteps) {
    window->panel2->LineWeight_SpinBox->setValue(2);
    QGraphicsItem* thin = drawKind(Kind::Rect, {20, 20});
    window->panel2->LineWeight_SpinBox->setValue(5);
    answers.colors.enqueue(Qt::blue);
    QTest::mouseClick(window->panel4->Palette_btn, Qt::LeftButton);
    QGraphicsItem* thick = drawKind(Kind::Ellipse, {100, 60});
    QGraphicsItem* text = drawKind(Kind::Text, {30, 120});
    ASSERT_TRUE(thin && thick && text);

    const int steps = window->undo_stack->count();
    for (int round = 0; round < 3; ++round)
        for (QGraphicsItem* item : {thin, thick, text}) {
            window->viewer->scene->clearSelection();
            item->setSelected(true);
        }
    EXPECT_EQ(window->undo_stack->count(), steps);

    window->viewer->scene->clearSelection();
    thin->setSelected(true);
    window->panel2->LineWeight_SpinBox->setValue(7);
    EXPECT_EQ(window->undo_stack->count(), steps + 1);
    EXPECT_EQ(window->undo_stack->undoText(), "Modify Style");
}

// Over the tool column the wheel scrolls; a field takes it only with focus.
TEST_F(HandlingTest, TheWheelScrollsTheToolColumnUnlessAFieldHasTheFocus) {
    window->resize(900, 320); // the column no longer fits: it scrolls
    QTest::qWait(20);
    QScrollArea* area = window->ui->scrollArea;
    QSpinBox* field = window->panel2->FontSize_SpinBox;
    field->setValue(12);
    window->ui->graphicsView->setFocus();
    const auto wheelOver = [&](QWidget* w) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    const int scrolled = area->verticalScrollBar()->value();
    ASSERT_GT(area->verticalScrollBar()->maximum(), 0);
    wheelOver(field);
    EXPECT_EQ(field->value(), 12);
    EXPECT_GT(area->verticalScrollBar()->value(), scrolled);
    wheelOver(window->panel2->TextPosition_ComboBox);
    EXPECT_EQ(window->panel2->TextPosition_ComboBox->currentIndex(), kCenter);

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    wheelOver(field);
    EXPECT_EQ(field->value(), 11);
}

TEST_F(HandlingTest, EveryToolButtonIsNamedInEachLanguage) {
    for (const QString language : {"zh", "en", "cn"}) {
        i18n::set_language(language);
        window->refresh_ui();
        QSet<QString> names;
        for (QAbstractButton* b : window->panel1->tool_group->buttons()) {
            EXPECT_FALSE(b->toolTip().isEmpty());
            EXPECT_FALSE(b->toolTip().startsWith('[')) << b->toolTip().toStdString();
            names.insert(b->toolTip());
        }
        EXPECT_EQ(names.size(), window->panel1->tool_group->buttons().size())
            << language.toStdString();
    }
}

TEST_F(HandlingTest, TheLanguageAndTheLastUnitAreRemembered) {
    answers.items.enqueue({"English", true});
    window->changeLanguage();
    EXPECT_EQ(user_preferences::language(), "en");
    answers.items.enqueue({QString::fromUtf8("简体"), true});
    window->changeLanguage();
    EXPECT_EQ(user_preferences::language(), "cn");

    calibrate(40, "nm");
    EXPECT_EQ(window->manager->unit, "nm");
    EXPECT_EQ(user_preferences::last_unit(), "nm");
    UnitDialog next(window->initarg);
    EXPECT_EQ(next.unit_box->currentText(), "nm");
}

TEST_F(MainWindowFixture, TheSpliceToolWithoutLayersSaysWhatToDo) {
    QTest::mouseClick(window->panel1->splice_btn, Qt::LeftButton);
    ASSERT_FALSE(answers.asked.isEmpty());
    EXPECT_EQ(answers.asked.last().text, i18n::t("SpliceNeedsLayers"));
    EXPECT_TRUE(window->panel1->select_btn->isChecked());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->splicedui);
}
