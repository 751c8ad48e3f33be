#pragma once
// The real main window on two small layers opened from files, calibrated,
// with helpers to draw every kind of annotation item as a user would, to
// read what the canvas and the measurement file hold, and to check that
// measurement labels are alive and keep the style they were drawn with.
#include "annotation/AnnotationManager.h"
#include "annotation/DiameterCircleItem.h"
#include "annotation/MeasureEllipseItem.h"
#include "annotation/MeasureLineItem.h"
#include "annotation/MeasurePathItem.h"
#include "annotation/MeasurePolygonItem.h"
#include "annotation/MeasureRectItem.h"
#include "annotation/MeasurementText.h"
#include "annotation/UnitDialog.h"
#include "layers/LayersFixture.h"
#include "support/ItemInfoPrinter.h"
#include "project/core/SideFiles.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QWheelEvent>
#include <algorithm>
#include <sstream>
#include <vector>

enum class Kind { Rect, Ellipse, Line, Polygon, ThreePoint, Diameter, Freehand, Text };

inline const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Rect: return "Rect";
    case Kind::Ellipse: return "Ellipse";
    case Kind::Line: return "Line";
    case Kind::Polygon: return "Polygon";
    case Kind::ThreePoint: return "ThreePoint";
    case Kind::Diameter: return "Diameter";
    case Kind::Freehand: return "Freehand";
    case Kind::Text: return "Text";
    }
    return "?";
}

class ItemOperationsFixture : public LayersTest {
protected:
    // The label style items are drawn with, and the one the panels show
    // afterwards: a label rebuilt from the panels instead of kept would
    // show the second.
    static constexpr int kFont = 17;
    static constexpr int kOtherFont = 9;
    inline static const QColor kText{10, 20, 30};
    inline static const QColor kBack{200, 210, 220};
    static constexpr int kCenter = 5; // "Center" in the anchor list

    void SetUp() override {
        LayersTest::SetUp();
        openLayers({texture(200, 160, 1), texture(200, 160, 2)});
        paths = {dir.filePath("layer0.png"), dir.filePath("layer1.png")};
        window->panel3->Area_CheckBox->setChecked(true);
        calibrate(50, "um");
        setLabelStyle(kFont, kText, kBack, kCenter);
    }

    void setLabelStyle(int font, const QColor& text, const QColor& back, int anchor) {
        window->panel2->FontSize_SpinBox->setValue(font);
        answers.colors.enqueue(text);
        QTest::mouseClick(window->panel4->FontColor_btn, Qt::LeftButton);
        answers.colors.enqueue(back);
        QTest::mouseClick(window->panel4->BgColor_btn, Qt::LeftButton);
        window->panel2->TextPosition_ComboBox->setCurrentIndex(anchor);
    }

    void restyleWithNothingSelected() {
        tool(window->panel1->select_btn);
        window->viewer->scene->clearSelection();
        setLabelStyle(kOtherFont, Qt::white, Qt::black, 1);
    }

    // The calibrate tool: a bar of 250 pixels is `length` units long.
    void calibrate(int length, const QString& unit) {
        tool(window->panel1->calibrate_btn);
        answers.dialogAnswers.enqueue([=](QDialog* d) {
            auto* dialog = static_cast<UnitDialog*>(d);
            dialog->length_box->setValue(length);
            dialog->unit_box->setCurrentText(unit);
            return QDialog::Accepted;
        });
        drag({10, 10}, {260, 10});
    }

    void press(QPointF at) { send(QEvent::MouseButtonPress, at); }
    void move(QPointF at) { send(QEvent::MouseMove, at); }
    void release(QPointF at) { send(QEvent::MouseButtonRelease, at); }
    void dragVia(std::initializer_list<QPointF> points) {
        const QPointF* p = points.begin();
        press(*p);
        for (++p; p != points.end(); ++p)
            move(*p);
        release(*(points.end() - 1));
    }

    void wheel(int delta) {
        QWidget* vp = view()->viewport();
        const QPointF at(vp->width() / 2.0, vp->height() / 2.0);
        QWheelEvent e(at, vp->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vp, &e);
    }

    // Draws one item of `kind` near `at` with its tool; returns it.
    QGraphicsItem* drawKind(Kind kind, QPointF at = {40, 40}) {
        const QPointF o = at;
        const int before = itemCount();
        switch (kind) {
        case Kind::Rect:
            tool(window->panel1->rect_btn);
            dragVia({o, o + QPointF(40, 20), o + QPointF(80, 50)});
            break;
        case Kind::Ellipse:
            tool(window->panel1->circle_btn);
            dragVia({o, o + QPointF(30, 30), o + QPointF(70, 45)});
            break;
        case Kind::Line:
            tool(window->panel1->line_btn);
            dragVia({o, o + QPointF(50, 10), o + QPointF(100, 15)});
            break;
        case Kind::Polygon:
            tool(window->panel1->poly_btn);
            click(o);
            click(o + QPointF(80, 0));
            press(o + QPointF(40, 60));
            release(o + QPointF(40, 60));
            send(QEvent::MouseButtonDblClick, o + QPointF(40, 60));
            release(o + QPointF(40, 60));
            break;
        case Kind::ThreePoint:
            tool(window->panel1->ThreeCircle_btn);
            click(o + QPointF(10, 20));
            click(o + QPointF(60, 20));
            click(o + QPointF(35, 55));
            break;
        case Kind::Diameter:
            tool(window->panel1->diameter_btn);
            dragVia({o, o + QPointF(30, 20), o + QPointF(80, 60)});
            break;
        case Kind::Freehand:
            tool(window->panel1->brush_btn);
            dragVia({o, o + QPointF(10, 5), o + QPointF(30, 20), o + QPointF(60, 25)});
            break;
        case Kind::Text:
            tool(window->panel1->label_btn);
            answers.texts.enqueue({"pad A", true});
            click(o);
            break;
        }
        tool(window->panel1->select_btn);
        if (itemCount() != before + 1)
            return nullptr;
        QGraphicsItem* newest = nullptr;
        for (QGraphicsItem* item : window->viewer->scene->items(Qt::AscendingOrder))
            if (annotation_data(item))
                newest = item;
        return newest;
    }

    // The texts of the warnings shown so far.
    QStringList warnings() {
        QStringList out;
        for (const auto& a : answers.asked)
            if (a.kind == "warning")
                out << a.text;
        return out;
    }

    int itemCount() {
        int n = 0;
        for (QGraphicsItem* item : window->viewer->scene->items())
            n += annotation_data(item) != nullptr;
        return n;
    }

    // A record as compared: without the handle margin (which follows the
    // zoom, not the item), and with derived values to 12 digits (corners
    // stored and read back may move a width or an end by its last bit).
    static ItemInfo comparable(ItemInfo info) {
        info.margin.reset();
        for (std::optional<double>* v :
             {&info.area, &info.length, &info.x, &info.y, &info.x_end, &info.y_end})
            if (*v)
                **v = QString::number(**v, 'g', 12).toDouble();
        return info;
    }

    // The records of the canvas, in a fixed order (names may repeat: an
    // undone "Delete Item" brings a previous project's items back).
    using Records = std::vector<ItemInfo>;
    static Records sorted(Records records) {
        std::sort(records.begin(), records.end(), [](const ItemInfo& a, const ItemInfo& b) {
            return printed(a) < printed(b);
        });
        return records;
    }
    static std::string printed(const ItemInfo& info) {
        std::ostringstream os;
        PrintTo(info, &os);
        return os.str();
    }
    Records records() {
        Records out;
        for (QGraphicsItem* item : window->viewer->scene->items())
            if (annotation_data(item))
                out.push_back(comparable(window->manager->get_item_info(item)));
        return sorted(out);
    }

    // Saves a package (with the measurement file) and opens it, then opens
    // the image files again: both give back what the canvas held, the image
    // files with the calibration all the shapes were saved at.
    void expectRoundTrips() {
        const auto held = records();
        answers.fileNames.enqueue(dir.filePath("round.pkg"));
        window->save_pkg();
        EXPECT_EQ(savedRecords(), held) << "the measurement file saved with the package";
        answers.fileNames.enqueue(dir.filePath("round.pkg"));
        window->open_pkg();
        ASSERT_TRUE(waitForLoad());
        EXPECT_EQ(records(), held) << "reopened package";
        reopen();
        EXPECT_EQ(records(), held) << "reopened image files";
    }

    // What the measurement file holds, read back as the loader would.
    Records savedRecords() {
        const auto read = plyscope::project::read_measurement_file(*testUtility(),
                                                                   window->filepath, {});
        EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        Records out;
        for (const ItemInfo& record : read.records)
            out.push_back(comparable(record));
        return sorted(out);
    }

    // Opens the image files again, letting go of what is unsaved.
    void reopen() {
        if (window->has_unsaved_work())
            answers.buttons.enqueue(QMessageBox::Discard);
        answers.fileLists.enqueue(paths);
        window->open_image();
        ASSERT_TRUE(waitForLoad());
    }

    QString expectedLabelText(QGraphicsItem* item) {
        return measurement_text(window->manager->get_item_info(item), window->manager->unit)
            .value_or(QString());
    }

    // Every shape's label exists, shows the current measurement, keeps the
    // style it was drawn with and is visible exactly when its shape is.
    void expectLabelsStyled() {
        for (QGraphicsItem* item : window->viewer->scene->items()) {
            AnnotationData* data = annotation_data(item);
            if (!data)
                continue;
            if (auto* text = dynamic_cast<MeasurementText*>(item)) {
                EXPECT_EQ(text->font_size(), kFont) << "free label";
                EXPECT_EQ(text->defaultTextColor(), kText);
                EXPECT_EQ(text->bg_color, kBack);
                continue;
            }
            if (!AnnotationManager::takes_label(item))
                continue;
            ASSERT_TRUE(data->measure_label) << data->name.toStdString() << " lost its label";
            MeasurementText* label = data->measure_label.data();
            ASSERT_EQ(label->scene(), item->scene()) << data->name.toStdString();
            EXPECT_EQ(label->isVisible(), item->isVisible()) << data->name.toStdString();
            EXPECT_EQ(label->font_size(), kFont) << data->name.toStdString();
            EXPECT_EQ(label->defaultTextColor(), kText) << data->name.toStdString();
            EXPECT_EQ(label->bg_color, kBack) << data->name.toStdString();
            EXPECT_EQ(label->anchor_pos.value_or(""), "Center") << data->name.toStdString();
            EXPECT_EQ(label->toPlainText(), expectedLabelText(item)) << data->name.toStdString();
        }
    }

    QStringList paths;
};
