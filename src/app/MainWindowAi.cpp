// The main window's side of the AI tool: opening its window, the snapshot a
// run works on, and turning found boxes into annotation rectangles.
#include "CollapsiblePanel.h"
#include "MainWindow.h"

#include "ai/AIWindow.h"
#include "annotation/AnnotationItem.h"
#include "annotation/AnnotationManager.h"
#include "annotation/ItemCommand.h"
#include "annotation/MeasureRectItem.h"
#include "viewer/ImageViewer.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QPushButton>
#include <QUndoStack>

// The AI window is made on first use and asks for its input through ai_context(), which captures
// one layer's image, name and pen. Its detected signal brings the boxes back with a snapshot, and
// on_ai_detected() works from that snapshot rather than from the layer or pen selected by then.
// There the earlier rectangles of the same model and layer give way to the new ones in one undo
// step. Every path that ends or refuses the tool through a mode error, a result or the window's
// closing goes through the select button.
void MainWindow::start_ai_ui() {
    if (!panel1->ai_btn->isChecked())
        return;
    if (mode_error() || !viewer->hasImage()) {
        panel1->select_btn->setChecked(true);
        return;
    }
    // The connections belong to this one-time block: made on every opening, they would deliver
    // each result several times and add every box again.
    if (!AIWindow_ui) {
        AIWindow_ui = std::make_unique<AIWindow>(settings.predictionService(), initarg);
        AIWindow_ui->context_provider = [this] { return ai_context(); };
        connect(AIWindow_ui.get(), &AIWindow::detected, this, &MainWindow::on_ai_detected);
        connect(
            AIWindow_ui.get(), &AIWindow::area_confirmed, this,
            [this](double a, double b, const QString& path) { on_die_size_confirmed(a, b, path); });
        connect(AIWindow_ui.get(), &AIWindow::closed, this, &MainWindow::on_ai_closed);
    }
    AIWindow_ui->show();
    AIWindow_ui->raise();
}

std::optional<AiSnapshot> MainWindow::ai_context() const {
    const int index = selectimg_ComboBox->currentIndex();
    // An empty combo box gives index -1, and the list may be shorter than the combo box; either
    // way the caller gets no snapshot.
    if (index < 0 || index >= static_cast<int>(viewer->img_list.size()))
        return std::nullopt;
    AiSnapshot s;
    // Tiles are cut from the whole image: a pending turn is made now.
    s.img = viewer->layer_image(index);
    s.img_index = index;
    s.img_name = selectimg_ComboBox->itemText(index);
    s.pen_color = manager->pen.color();
    s.pen_width = manager->pen.width();
    return s;
}

void MainWindow::on_ai_detected(const plyscope::ai::DetectionResult& result,
                                const AiSnapshot& snapshot) {
    // Checked again because the mode can change between the start of a run and its result, which
    // is then dropped.
    if (mode_error())
        return;
    const plyscope::ai::ModelSpec* model = plyscope::ai::find_model(snapshot.model);
    if (!model)
        return;

    QList<QGraphicsItem*> previous;
    for (QGraphicsItem* item : viewer->scene->items()) {
        const AnnotationData* data = annotation_data(item);
        // Both tags must match, so results of another model, or of this model on another layer,
        // stay.
        if (data && data->ai_source() == model->api_model && data->ai_image() == snapshot.img_name)
            previous.append(item);
    }
    // Returning here keeps an empty step off the undo stack. No boxes but earlier ones still goes
    // on, and just removes them.
    if (previous.isEmpty() && result.boxes.empty())
        return;

    // The run's style is the one of its snapshot; the user's settings come
    // back afterwards whatever happens in between.
    struct Restore {
        // Must stay the first member: the initializers below read through it, in declaration
        // order.
        AnnotationManager* manager;
        QUndoStack* stack;
        QColor color = manager->pen.color();
        int width = manager->pen.width();
        QBrush brush = manager->brush;
        bool area = manager->area_type;
        QString group = manager->SyncLayer;
        ~Restore() {
            manager->set_color(color);
            manager->set_thickness(width);
            manager->brush = brush;
            manager->area_type = area;
            manager->SyncLayer = group;
            // Closing the macro in the destructor pairs it with beginMacro() even when an
            // exception leaves the block.
            stack->endMacro();
        }
    };
    undo_stack->beginMacro(QStringLiteral("AI Detect"));
    {
        const Restore restore{manager, undo_stack};
        if (!previous.isEmpty())
            undo_stack->push(new DeleteAllItemCommand(manager, previous));
        manager->set_color(snapshot.pen_color);
        manager->set_thickness(snapshot.pen_width);
        manager->set_fill();
        manager->area_type = false;
        manager->SyncLayer = model->group;

        // One step for all boxes: a die may have hundreds of thousands.
        QList<QGraphicsItem*> found;
        found.reserve(static_cast<qsizetype>(result.boxes.size()));
        int k = 1;
        for (const plyscope::ai::DetectionBox& box : result.boxes) {
            auto* item = new MeasureRectItem(
                QRectF(QPointF(box.rect.x1, box.rect.y1), QPointF(box.rect.x2, box.rect.y2)));
            AnnotationData* data = annotation_data(item);
            // The third box with score 0.876 is named with the prefix, then "3 (0.88)".
            data->name = QStringLiteral("%1 %2 (%3)")
                             .arg(model->prefix)
                             .arg(k++)
                             .arg(QString::asprintf("%.2f", box.score));
            // These two tags are what the search above matches when the model runs again on this
            // layer.
            data->set_ai_source(model->api_model);
            data->set_ai_image(snapshot.img_name);
            manager->apply_style(item);
            manager->make_selectable(item, 1);
            found.append(item);
        }
        if (!found.isEmpty())
            undo_stack->push(new AddItemsCommand(manager, found));
    }
    panel1->select_btn->setChecked(true);
}

void MainWindow::on_ai_closed() {
    panel1->select_btn->setChecked(true);
}
