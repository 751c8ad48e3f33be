// The synchronous display: the grid's geometry and cell contents, and the
// main window's hand-overs (layers, cursor, layer choice, panel settings).
#include "LayersFixture.h"
#include "overlay/OverlayWindow.h"
#include "sync/MultiRenderItem.h"
#include "sync/MultiSelect.h"
#include "sync/SynchronousWindow.h"
#include "ui_Overlay_ui.h"

#include <QCheckBox>
#include <QGraphicsScene>
#include <QListWidget>
#include <QPainter>
#include <QSpinBox>
#include <QStyleOptionGraphicsItem>

namespace {

// Layer i is one flat colour whose blue channel is 10 + 40 * i, so a single sampled pixel tells
// which layer a cell shows. Keep n at 7 or below: i = 6 gives 250, while i = 7 would give 290,
// which an 8-bit channel cannot hold.
MultiRenderItem::Layers solidLayers(int n, cv::Size size = {300, 200}) {
    MultiRenderItem::Layers layers;
    for (int i = 0; i < n; ++i)
        layers.emplace_back(QString("L%1").arg(i),
                            cv::Mat(size, CV_8UC3, cv::Scalar(10 + 40 * i, 200, 30)));
    return layers;
}

QStringList namesOf(const MultiRenderItem::Layers& layers) {
    QStringList names;
    for (const auto& l : layers)
        names << l.first;
    return names;
}

// The item painted on a transparent image of its bounding size (all of it
// exposed unless `exposed` is given, as a view does).
QImage render(MultiRenderItem& item, QRectF exposed = {}) {
    QImage out(item.boundingRect().size().toSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. The clear background also lets the tests tell "not
    // painted" (alpha 0) from "painted black".
    out.fill(Qt::transparent);
    QPainter painter(&out);
    QStyleOptionGraphicsItem option;
    // With the default argument this is a null rectangle, and callers still expect the full grid,
    // so paint() has to treat null as everything exposed.
    option.exposedRect = exposed;
    item.paint(&painter, &option);
    return out;
}

// Also valid for the layers SyncTest opens, which use the same scalar. For i = 2 it gives (30,
// 200, 90).
QColor layerColour(int i) {
    return QColor(30, 200, 10 + 40 * i); // the BGR scalar above as RGB
}

} // namespace

TEST(SyncGrid, CellsFillRowsOfTheChosenLength) {
    struct Case {
        int layers, perRow, columns, rows;
        QRectF bounds;
    };
    // A cell is 200 wide and 218 high: the 200-pixel region plus 18 rows for the name. Five layers
    // at three per row need two rows, so 3 * 200 = 600 by 2 * 218 = 436. A row length above the
    // layer count does not widen the grid, and no layers give an empty rectangle.
    const Case cases[] = {
        {5, 3, 3, 2, {0, 0, 600, 436}},
        {5, 9, 5, 1, {0, 0, 1000, 218}},
        {1, 9, 1, 1, {0, 0, 200, 218}},
        {0, 9, 0, 0, {}},
    };
    for (const Case& k : cases) {
        MultiRenderItem item(solidLayers(k.layers));
        item.set_layout(200, 200, k.perRow);
        item.set_layers(namesOf(item.image_layers));
        EXPECT_EQ(item.columns(), k.columns);
        EXPECT_EQ(item.rows(), k.rows);
        EXPECT_EQ(item.boundingRect(), k.bounds);
    }
    MultiRenderItem item(solidLayers(5));
    item.set_layout(200, 200, 3);
    // Index 4 at three per row is column 1, row 1. The origin is that of the image area, so the 18
    // rows of the name strip are added to the 218 of the row above.
    EXPECT_EQ(item.cell_origin(4), QPoint(200, 218 + 18));
}

TEST(SyncGrid, CellShowsTheRegionAroundTheCursorAndBlackBeyondTheLayer) {
    // One 300 x 200 layer, default 200 x 200 region.
    MultiRenderItem item(solidLayers(1));
    item.set_layers({"L0"});
    const QColor layer = layerColour(0);
    // The cursor pixel lands at (100, 100) of the image area, so column c shows layer column
    // cursor.x - 100 + c, and rows work alike below the 18-row strip.
    const auto cell = [&](QPointF cursor) {
        item.set_cursor(cursor.x(), cursor.y());
        return render(item);
    };

    // At (0, 0) the layer's top-left 100 x 100 fills the lower-right quarter.
    QImage img = cell({0, 0});
    EXPECT_EQ(img.pixelColor(150, 18 + 150), layer);
    EXPECT_EQ(img.pixelColor(199, 18 + 199), layer);
    EXPECT_EQ(img.pixelColor(50, 18 + 50), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(150, 18 + 50), QColor(Qt::black));
    // The crosshair marks the cursor pixel.
    EXPECT_EQ(img.pixelColor(100, 18 + 100 + 5), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(100 + 5, 18 + 100), QColor(255, 0, 0));
    // A view that shows only part of the cell gets that part the same.
    const QRect part(120, 18 + 90, 60, 40);
    EXPECT_EQ(render(item, part).copy(part), img.copy(part));

    struct Case {
        QPointF cursor;
        int layerColumn; // the one cell column still showing the layer, or -1
    };
    // The 300-pixel layer has columns 0 to 299. With the cursor at -99, cell column 199 shows
    // layer column -99 - 100 + 199 = 0; at -100 it would need column -1. With the cursor at 399,
    // cell column 0 shows 299; at 400 it would need 300.
    const Case edges[] = {
        {{-100, 50}, -1},
        {{-99, 50}, 199},
        {{400, 50}, -1},
        {{399, 50}, 0},
    };
    for (const Case& k : edges) {
        SCOPED_TRACE(k.cursor.x());
        img = cell(k.cursor);
        // Counts painted pixels over the full image, name strip included, since black fill is
        // opaque and would count too.
        int shown = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                shown += img.pixelColor(x, y).alpha() != 0 ? 1 : 0;
        if (k.layerColumn < 0) {
            EXPECT_EQ(shown, 0) << "no image, crosshair or name";
            continue;
        }
        EXPECT_EQ(img.pixelColor(k.layerColumn, 18 + 150), layer);
        // The neighbour one column further from the layer must be black, which pins the edge to
        // the exact pixel.
        EXPECT_EQ(img.pixelColor(k.layerColumn == 0 ? 1 : 198, 18 + 150), QColor(Qt::black));
    }
    // Vertically the same: 100 below the bottom edge leaves the cell empty.
    img = cell({150, 300});
    // Cell row 0 would show layer row 300 - 100 = 200, one past the last. Alpha 0 rather than
    // black shows that the cell was skipped, not filled.
    EXPECT_EQ(img.pixelColor(150, 18 + 50).alpha(), 0);
}

TEST(SyncGrid, NamesShowTheirFirstTenCharacters) {
    const cv::Mat layer(100, 100, CV_8UC3, cv::Scalar::all(90));
    const auto strip = [&](const QString& name) {
        MultiRenderItem item({{name, layer}});
        item.set_layers({name});
        // The centre of the 100 x 100 layer. The cursor has to be near the layer, because a cell
        // that shows none of it paints no name either.
        item.set_cursor(50, 50);
        return render(item).copy(0, 0, 200, 18);
    };
    const QImage ten = strip("abcdefghij");
    EXPECT_EQ(strip("abcdefghijklmn"), ten);
    // Without this check the comparison above would also pass if names were not drawn at all, or
    // were cut before the tenth character.
    EXPECT_NE(strip("abcdefghi"), ten);
}

// Runs the grid inside the real main window with three layers open. The accessors dereference
// without a check, so SetUp asserts that the grid exists; a fatal failure there keeps the test
// body from running.
class SyncTest : public LayersTest {
protected:
    void SetUp() override {
        LayersTest::SetUp();
        std::vector<cv::Mat> images;
        for (int i = 0; i < 3; ++i)
            images.emplace_back(cv::Size(300, 200), CV_8UC3, cv::Scalar(10 + 40 * i, 200, 30));
        openLayers(images, {"first", "second", "third"});
        ASSERT_TRUE(sync().multi_item);
    }
    SynchronousWindow& sync() { return *window->Synchronousui; }
    MultiRenderItem& grid() { return *sync().multi_item; }
};

TEST_F(SyncTest, TheGridFollowsTheCanvasCursorAndThePanel) {
    EXPECT_EQ(grid().layer_names, QStringList({"first", "second", "third"}));
    EXPECT_EQ(grid().inline_, 9) << "the panel's default";

    window->panel6->SyncDisplay_CheckBox->setChecked(true);
    ASSERT_TRUE(sync().isVisible());
    send(QEvent::MouseMove, {120, 80});
    ASSERT_TRUE(window->viewer->image_pos);
    // The grid must hold exactly the viewer's own position; only the mapping from the mouse event
    // to the image is allowed a pixel of tolerance below.
    EXPECT_EQ(grid().cursor_pos, *window->viewer->image_pos);
    EXPECT_NEAR(grid().cursor_pos.x(), 120, 1);

    // Three cells of 300 fit in one row of nine, so the width becomes 900. The height stays 200 +
    // 18 because only the horizontal length changed.
    window->panel6->H_Length_SpinBox->setValue(300);
    EXPECT_EQ(grid().range_x, 300);
    EXPECT_EQ(grid().boundingRect().width(), 900);
    EXPECT_EQ(sync().view->sizeHint(), QSize(900, 218));
    EXPECT_EQ(sync().sizeHint().width(), 900) << "the window fits the grid";

    // Closing by the title bar unchecks the box; checking it shows the window.
    sync().close();
    EXPECT_FALSE(window->panel6->SyncDisplay_CheckBox->isChecked());
    EXPECT_FALSE(sync().isVisible());
    // Closing must only hide the window: the grid window is reached through the same pointer again
    // and has to reappear.
    window->panel6->SyncDisplay_CheckBox->setChecked(true);
    EXPECT_TRUE(sync().isVisible());
}

TEST_F(SyncTest, TheLayerChoiceDecidesTheCells) {
    MultiSelect* choice = window->MultiSelectui.get();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->get_selected_items(), QStringList({"first", "second", "third"}));
    EXPECT_FALSE(choice->isVisible());
    QTest::mouseClick(window->panel6->Synclayers_btn, Qt::LeftButton);
    EXPECT_TRUE(choice->isVisible());

    // Unchecking the second layer moves the third into the second cell.
    choice->list->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(grid().layer_names, QStringList({"first", "third"}));
    // The middle of a 300 x 200 layer, so the region lies wholly inside it and the sampled pixel
    // cannot be black fill. The second cell starts at x = 200; blue 90 there means "third", 50
    // would mean "second".
    grid().set_cursor(150, 100);
    const QImage img = render(grid());
    EXPECT_EQ(img.pixelColor(200 + 150, 18 + 150), layerColour(2));

    QTest::mouseClick(choice->clearAllButton, Qt::LeftButton);
    EXPECT_TRUE(grid().layer_names.isEmpty());
    QTest::mouseClick(choice->selectAllButton, Qt::LeftButton);
    EXPECT_EQ(grid().layer_names.size(), 3);
    // The same button that opened the chooser hides it again.
    QTest::mouseClick(window->panel6->Synclayers_btn, Qt::LeftButton);
    EXPECT_FALSE(choice->isVisible());
}

TEST_F(SyncTest, LanguageSwitchRetextsTheLayerWindows) {
    // The answer has to be queued before changeLanguage() runs, since the call takes its language
    // from it. The way back to English checks another widget of each window, so two texts in both
    // are covered.
    answers.items.enqueue({QString::fromUtf8("简体"), true});
    window->changeLanguage();
    EXPECT_EQ(window->MultiSelectui->selectAllButton->text(), QString::fromUtf8("全选"));
    EXPECT_EQ(window->OverlayWindow_ui->ui->transparencyLabel->text(), QString::fromUtf8("透明度"));
    answers.items.enqueue({"English", true});
    window->changeLanguage();
    EXPECT_EQ(window->MultiSelectui->clearAllButton->text(), "Clean All");
    EXPECT_EQ(window->OverlayWindow_ui->ui->adjustButton->text(), "Adjust");
}
