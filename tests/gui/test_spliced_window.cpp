// The splice window driven offscreen: layouts, hiding tiles, runs on the
// worker thread with their log and progress, results and saving; and the
// main window's splice tool.
#include "../stitch/ChipPictures.h"
#include "../stitch/StitchPictures.h"
#include "app/CollapsiblePanel.h"
#include "common/ImageInput.h"
#include "layers/core/LayerMemory.h"
#include "stitch/SplicedWindow.h"
#include "stitch/StitchItems.h"
#include "stitch/TileManager.h"
#include "support/MainWindowFixture.h"
#include "ui_Spliced_ui.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

using plyscope::stitch::testing::raster_tiles;
using plyscope::stitch::testing::scene;

namespace {

class SplicedWindowTest : public ::testing::Test {
protected:
    void SetUp() override { i18n::set_language(QStringLiteral("en")); }
    void TearDown() override { i18n::set_language(QStringLiteral("zh")); }

    // Three 600 x 450 tiles in a row, overlapping by 30 %.
    std::unique_ptr<SplicedWindow> open(QSize size = {1053, 695}) {
        tiles = raster_tiles(scene({1440, 450}), {600, 450}, {420, 315}, 1, 3);
        auto w = std::make_unique<SplicedWindow>(tiles, QStringList{"a", "b", "c"});
        w->resize(size);
        w->show();
        w->ui->comboBox_2->setCurrentIndex(2); // 30 %
        return w;
    }

    static bool waitForRun(SplicedWindow& w) {
        QElapsedTimer timer;
        timer.start();
        while (w.spliced_running && timer.elapsed() < 60000)
            QTest::qWait(10);
        return !w.spliced_running;
    }

    static QStringList log(const SplicedWindow& w) {
        return w.ui->plainTextEdit->toPlainText().split('\n');
    }

    // How much of the view the scene's items fill along the fuller axis:
    // about 1 when the view is fitted to them.
    static double filled(const QGraphicsView& view) {
        const QRectF shown = view.mapFromScene(view.scene()->itemsBoundingRect()).boundingRect();
        const QSize port = view.viewport()->size();
        return std::max(shown.width() / port.width(), shown.height() / port.height());
    }

    AnsweringDialogs answers;
    std::vector<cv::Mat> tiles;
};

} // namespace

TEST_F(SplicedWindowTest, RunShowsTheResultAndSaves) {
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "Spliced");
    // The form keeps its rows together; the view takes the height left.
    EXPECT_GT(w->ui->graphicsView->height(), w->height() * 3 / 4);
    EXPECT_FALSE(w->ui->pushButton_2->isEnabled());
    QTest::mouseClick(w->ui->pushButton, Qt::LeftButton);
    EXPECT_EQ(w->ui->progressBar->maximum(), 27);
    ASSERT_TRUE(waitForRun(*w));
    EXPECT_EQ(log(*w).last(), "Finish");
    EXPECT_EQ(w->ui->progressBar->value(), 27);
    EXPECT_TRUE(w->ui->progressBar->isHidden());
    EXPECT_NEAR(w->last_panorama().cols, 2 * 420 + 600, 2);
    ASSERT_EQ(w->tree_model->rowCount(), 2);
    EXPECT_EQ(w->tree_model->item(1)->text(), "Completed results");
    EXPECT_EQ(w->workspace->model().typechang, 1);
    ASSERT_TRUE(w->ui->pushButton_2->isEnabled());

    QTemporaryDir dir;
    answers.fileNames.enqueue(dir.filePath("pano.jpg"));
    QTest::mouseClick(w->ui->pushButton_2, Qt::LeftButton);
    EXPECT_EQ(cv::imread(dir.filePath("pano.jpg").toStdString()).cols, w->last_panorama().cols);

    // An extension the writer does not know is told, not silently dropped.
    answers.fileNames.enqueue(dir.filePath("pano.bmp"));
    QTest::mouseClick(w->ui->pushButton_2, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(dir.filePath("pano.bmp")));
    ASSERT_FALSE(answers.asked.isEmpty());
    EXPECT_EQ(answers.asked.last().kind, "warning");
    EXPECT_TRUE(answers.asked.last().text.contains("Unsupported format"));
}

// The view is fitted to the tiles at open and to the result of a run, over
// the whole size the view has then (the progress bar comes and goes in
// between). In the short, wide window the tiles fill its width and the
// result its height. It stays fitted as the window is resized, until the
// user zooms.
TEST_F(SplicedWindowTest, ViewIsFittedAtOpenAndToTheResult) {
    for (const QSize size : {QSize(1053, 695), QSize(1700, 560)}) {
        auto w = open(size);
        QGraphicsView& view = *w->ui->graphicsView;
        EXPECT_NEAR(filled(view), 1.0, 0.02) << size.width();
        w->runSpliced();
        ASSERT_TRUE(waitForRun(*w));
        EXPECT_EQ(w->workspace->model().typechang, 1);
        EXPECT_NEAR(filled(view), 1.0, 0.02) << size.width();

        w->resize(size - QSize(300, 150));
        QTest::qWait(20);
        EXPECT_NEAR(filled(view), 1.0, 0.02) << size.width();
        const QPointF at = view.viewport()->rect().center();
        QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
        const double zoom = view.transform().m11();
        w->resize(size);
        QTest::qWait(20);
        EXPECT_EQ(view.transform().m11(), zoom);
    }
}

// The results node picked while a run goes is current when the run ends:
// the new panorama must still take the old one's place.
TEST_F(SplicedWindowTest, RunEndingOnTheResultsNodeShowsTheNewPanorama) {
    auto w = open();
    w->runSpliced();
    ASSERT_TRUE(waitForRun(*w));
    const cv::Mat first = w->last_panorama();
    ASSERT_FALSE(first.empty());

    QStandardItem* c = w->tree_model->item(0)->child(2);
    w->toggle_node_status(c, c->index(), false); // a narrower panorama next
    w->runSpliced();
    w->settreeViewindex(1, 0);
    EXPECT_EQ(w->workspace->model().typechang, 1);
    ASSERT_TRUE(waitForRun(*w));
    const cv::Mat second = w->last_panorama();
    ASSERT_LT(second.cols, first.cols);
    EXPECT_EQ(w->workspace->scene()->itemsBoundingRect(), QRectF(0, 0, second.cols, second.rows));
    EXPECT_NEAR(filled(*w->ui->graphicsView), 1.0, 0.02);
}

// Closing the window cancels its run: the run ends soon, as a failure, and
// leaves no result behind.
TEST_F(SplicedWindowTest, ClosingCancelsTheRun) {
    auto w = open();
    w->runSpliced();
    w->close();
    ASSERT_TRUE(waitForRun(*w));
    EXPECT_EQ(log(*w).last(), "Error: Cancelled");
    EXPECT_FALSE(log(*w).contains("Finish"));
    EXPECT_TRUE(w->last_panorama().empty());
    EXPECT_EQ(w->tree_model->rowCount(), 1);
}

// While a run goes, Execution cancels it: the run ends as a failure, leaves
// nothing behind, and the window runs and saves as before. The tiles are
// files of a folder, read as the layer loader reads them.
TEST_F(SplicedWindowTest, ExecutionCancelsARunningStitch) {
    QTemporaryDir dir;
    const std::vector<cv::Mat> grid =
        raster_tiles(scene({1020, 765}), {600, 450}, {420, 315}, 2, 2);
    std::vector<cv::Mat> layers;
    for (size_t k = 0; k < grid.size(); ++k) {
        const QString file = dir.filePath(QStringLiteral("tile_%1.png").arg(k));
        ASSERT_TRUE(cv::imwrite(file.toStdString(), grid[k]));
        layers.push_back(
            plyscope::read_image_file(file, cv::IMREAD_COLOR, plyscope::layer_allocator()));
    }
    const QStringList tileFiles = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    SplicedWindow w(layers, {"tile_0", "tile_1", "tile_2", "tile_3"});
    w.show();
    w.ui->comboBox->setCurrentIndex(2); // raster
    w.ui->spinBox_2->setValue(2);
    w.ui->comboBox_2->setCurrentIndex(2); // 30 %
    QPushButton* execution = w.ui->pushButton;

    QTest::mouseClick(execution, Qt::LeftButton);
    ASSERT_TRUE(w.spliced_running);
    EXPECT_EQ(execution->text(), "Cancel");
    QTest::mouseClick(execution, Qt::LeftButton);
    ASSERT_TRUE(waitForRun(w));
    EXPECT_EQ(log(w).last(), "Error: Cancelled");
    EXPECT_EQ(execution->text(), "Execution");
    EXPECT_TRUE(w.ui->progressBar->isHidden());
    EXPECT_TRUE(w.last_panorama().empty());
    EXPECT_EQ(w.tree_model->rowCount(), 1);
    EXPECT_FALSE(w.ui->pushButton_2->isEnabled());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), tileFiles);

    QTest::mouseClick(execution, Qt::LeftButton);
    ASSERT_TRUE(waitForRun(w));
    EXPECT_EQ(log(w).last(), "Finish");
    ASSERT_TRUE(w.ui->pushButton_2->isEnabled());
    const QString pano = dir.filePath("pano.tif");
    answers.fileNames.enqueue(pano);
    QTest::mouseClick(w.ui->pushButton_2, Qt::LeftButton);
    const cv::Mat back = plyscope::read_image_file(pano, cv::IMREAD_COLOR);
    ASSERT_EQ(back.size(), w.last_panorama().size());
    EXPECT_EQ(cv::norm(back, w.last_panorama(), cv::NORM_INF), 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), tileFiles.size() + 1);
}

TEST_F(SplicedWindowTest, FailedSecondRunKeepsTheFirstPanorama) {
    auto w = open();
    QTest::mouseClick(w->ui->pushButton, Qt::LeftButton);
    ASSERT_TRUE(waitForRun(*w));
    const cv::Mat first = w->last_panorama();
    ASSERT_FALSE(first.empty());

    // Raster of two columns: the third tile has no right neighbour.
    w->ui->comboBox->setCurrentIndex(2);
    w->ui->spinBox_2->setValue(2);
    QTest::mouseClick(w->ui->pushButton, Qt::LeftButton);
    EXPECT_EQ(w->workspace->model().typechang, 0); // the run showed the tiles first
    ASSERT_TRUE(waitForRun(*w));
    EXPECT_TRUE(log(*w).last().startsWith("Error: ")) << log(*w).last().toStdString();
    EXPECT_EQ(w->last_panorama().data, first.data);
    EXPECT_EQ(w->tree_model->rowCount(), 2);
    EXPECT_TRUE(w->ui->pushButton_2->isEnabled());
}

// The refinement is a choice of the automatic methods: off at first, not
// offered with hand placement, and a run with it checked stitches as usual.
TEST_F(SplicedWindowTest, RefinementIsOfferedWithTheAutomaticMethods) {
    auto w = open();
    QCheckBox* refine = w->ui->checkBox;
    EXPECT_EQ(refine->text(), "Sub-pixel refinement");
    EXPECT_FALSE(refine->isChecked());
    w->ui->comboBox_3->setCurrentIndex(2);
    EXPECT_FALSE(refine->isEnabled());
    w->ui->comboBox_3->setCurrentIndex(1);
    EXPECT_TRUE(refine->isEnabled());
    QTest::mouseClick(refine, Qt::LeftButton);
    ASSERT_TRUE(refine->isChecked());
    QTest::mouseClick(w->ui->pushButton, Qt::LeftButton);
    ASSERT_TRUE(waitForRun(*w));
    EXPECT_EQ(log(*w).last(), "Finish");
    EXPECT_NEAR(w->last_panorama().cols, 2 * 420 + 600, 2);
}

// Issue 24: two tiles meeting inside a memory array cannot be placed. The
// run ends with its "Error: " line, the window says in its own words which
// tiles it could not place, no result appears, and the workspace draws the
// pair as no link. A run that works draws its links, coloured.
TEST_F(SplicedWindowTest, RefusedTilesAreNamedAndLinksDrawn) {
    plyscope::stitch::testing::ChipSpec spec;
    spec.rows = 1;
    spec.cols = 2;
    spec.periodic = {{0, 1}};
    tiles = plyscope::stitch::testing::make_chip_tiles(spec).tiles;
    SplicedWindow w(tiles, QStringList{"left", "right"});
    w.show();
    w.ui->comboBox_2->setCurrentIndex(1); // 20 %
    QTest::mouseClick(w.ui->pushButton, Qt::LeftButton);
    ASSERT_TRUE(waitForRun(w));
    const QStringList lines = log(w);
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[lines.size() - 3].startsWith("Error: no overlap could be matched"))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[lines.size() - 2].startsWith(
        "Not stitched: left, right cannot be placed as the layout expects"))
        << lines[lines.size() - 2].toStdString();
    EXPECT_EQ(lines.last(), "Overlaps without a match (plain or repeating): left-right");
    EXPECT_EQ(w.tree_model->rowCount(), 1);
    EXPECT_TRUE(w.last_panorama().empty());
    ASSERT_EQ(w.workspace->scene()->link_items().size(), 1u);
    EXPECT_TRUE(w.workspace->scene()->link_items()[0]->toolTip().contains("no link"));

    auto ok = open();
    QTest::mouseClick(ok->ui->pushButton, Qt::LeftButton);
    ASSERT_TRUE(waitForRun(*ok));
    EXPECT_EQ(log(*ok).last(), "Finish");
    ok->settreeViewindex(0, 0); // back to the tiles
    ASSERT_EQ(ok->workspace->scene()->link_items().size(), 2u);
    EXPECT_TRUE(ok->workspace->scene()->link_items()[0]->toolTip().startsWith("a-b: link"));
    // A change of the arrangement leaves the links behind.
    ok->ui->comboBox->setCurrentIndex(1);
    EXPECT_TRUE(ok->workspace->scene()->link_items().empty());
}

// Issue 25, point 24: tiles too small to stitch are told at once, in the
// window's language, and nothing runs.
TEST_F(SplicedWindowTest, TilesTooSmallAreToldBeforeAnythingRuns) {
    tiles.assign(3, cv::Mat(1, 1, CV_8UC3, cv::Scalar(90, 90, 90)));
    SplicedWindow w(tiles, QStringList{"a", "b", "c"});
    w.show();
    QTest::mouseClick(w.ui->pushButton, Qt::LeftButton);
    EXPECT_FALSE(w.spliced_running);
    EXPECT_EQ(log(w).last(), "Tiles too small to stitch: images 1-3 (the smallest 1 x 1 pixels); "
                             "a tile needs at least 64 pixels a side.");
    EXPECT_TRUE(w.ui->progressBar->isHidden());
}

TEST_F(SplicedWindowTest, ManualRunEndsShortOfTheMaximum) {
    auto w = open();
    w->ui->comboBox_3->setCurrentIndex(2);
    EXPECT_TRUE(w->workspace->model().manual_mode);
    QTest::mouseClick(w->ui->pushButton, Qt::LeftButton);
    ASSERT_TRUE(waitForRun(*w));
    EXPECT_EQ(log(*w).last(), "Finish");
    // No pair lines and no solver lines: 2 + 2 short of the automatic count.
    EXPECT_EQ(log(*w).size(), 28 - 4);
}

TEST_F(SplicedWindowTest, HidingATileGreysItsNodeAndClosesTheGap) {
    auto w = open();
    QStandardItem* b = w->tree_model->item(0)->child(1);
    w->toggle_node_status(b, b->index(), false);
    EXPECT_TRUE(b->font().italic());
    EXPECT_EQ(b->foreground().color(), QColor(Qt::gray));
    const auto& images = w->workspace->model().images;
    EXPECT_FALSE(images[1].visable);
    EXPECT_EQ(images[2].pos, QPointF(640, 0));
    EXPECT_EQ(w->workspace->scene()->tile_items().size(), 2u);
    EXPECT_TRUE(b->flags() & Qt::ItemIsDragEnabled);

    w->toggle_node_status(b, b->index(), true);
    EXPECT_FALSE(b->font().italic());
    EXPECT_EQ(images[2].pos, QPointF(1280, 0));
}

TEST_F(SplicedWindowTest, ReorderAndStripsFollowTheTree) {
    auto w = open();
    // The tree moved "c" to the top: the workspace follows the names.
    w->workspace->reorder_by_name({"c", "a", "b"}, 1);
    const auto& images = w->workspace->model().images;
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].source.name, "c");
    EXPECT_EQ(images[0].rect_handles, std::vector<int>{3});
    ASSERT_EQ(images[1].rect_item.size(), 2u);
    // Strips come back at the 30 % width.
    EXPECT_DOUBLE_EQ(images[1].rect_item[0]->rect().width(), 180);
    // A strip dragged by its handle stops at width 10.
    OverlayRectItem* strip = images[1].rect_item[0];
    strip->resize_from_handle(0, {1000, 0}, strip->rect(), strip->pos());
    EXPECT_DOUBLE_EQ(strip->rect().width(), 10);
}

TEST_F(MainWindowFixture, SpliceToolOpensTheSpliceWindowOnTheLayers) {
    // No layers: nothing happens.
    window->panel1->splice_btn->setChecked(true);
    EXPECT_EQ(window->splicedui, nullptr);
    EXPECT_TRUE(window->isVisible());

    loadLayers({{300, 200}, {320, 200}});
    window->panel1->select_btn->setChecked(true);
    window->panel1->splice_btn->setChecked(true);
    ASSERT_NE(window->splicedui, nullptr);
    EXPECT_TRUE(window->splicedui->isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->panel1->select_btn->isChecked());
    EXPECT_EQ(window->splicedui->tree_model->item(0)->child(1)->text(), "layer1");

    window->splicedui->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(window->splicedui, nullptr); // kept until the next opening

    // Reopening replaces a window whose run still goes: the run is cancelled,
    // and what it had sent the old window is dropped with it.
    window->panel1->select_btn->setChecked(true);
    window->panel1->splice_btn->setChecked(true);
    QPointer<SplicedWindow> old = window->splicedui.get();
    old->ui->comboBox_3->setCurrentIndex(2); // by hand: flat layers have no features
    old->runSpliced();
    ASSERT_TRUE(old->spliced_running);
    window->panel1->select_btn->setChecked(true);
    window->panel1->splice_btn->setChecked(true);
    EXPECT_TRUE(old.isNull());
    QTest::qWait(50);
    ASSERT_NE(window->splicedui, nullptr);
    EXPECT_TRUE(window->splicedui->isVisible());
}

// The workspace's piece cache: pieces of one source are its own even under
// the same name, and past the limit the least recently used piece goes. A
// piece served from the cache shares its pixels (same cache key).
TEST(TileManagerTest, PiecesAreKeptPerSourceUpToTheLimit) {
    using plyscope::stitch::ImageSource;
    TileManager tiles;
    const ImageSource red =
        ImageSource::make(cv::Mat(600, 520, CV_8UC3, cv::Scalar(0, 0, 255)), "a");
    const ImageSource blue =
        ImageSource::make(cv::Mat(600, 520, CV_8UC3, cv::Scalar(255, 0, 0)), "a");
    const QImage red00 = tiles.get_tile(red, 0, 0), blue00 = tiles.get_tile(blue, 0, 0);
    EXPECT_EQ(red00.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(blue00.pixel(0, 0), qRgb(0, 0, 255));
    const QImage red11 = tiles.get_tile(red, 1, 1);
    EXPECT_EQ(red11.size(), QSize(8, 88)); // the corner piece is cut
    EXPECT_TRUE(tiles.get_tile(red, 2, 0).isNull());
    EXPECT_EQ(tiles.get_tile(red, 0, 0).cacheKey(), red00.cacheKey());

    // Oldest first now: blue00, red11, red00. One piece past the limit
    // pushes out blue00 only.
    std::vector<ImageSource> others;
    for (int k = 0; k < TileManager::CACHE_LIMIT - 2; ++k) {
        others.push_back(ImageSource::make(cv::Mat(4, 4, CV_8UC3, cv::Scalar::all(k)), "x"));
        tiles.get_tile(others.back(), 0, 0);
    }
    EXPECT_EQ(tiles.cached(), static_cast<size_t>(TileManager::CACHE_LIMIT));
    EXPECT_EQ(tiles.get_tile(red, 1, 1).cacheKey(), red11.cacheKey());
    EXPECT_NE(tiles.get_tile(blue, 0, 0).cacheKey(), blue00.cacheKey()); // read again...
    EXPECT_NE(tiles.get_tile(red, 0, 0).cacheKey(), red00.cacheKey());   // ...pushing out red00
    EXPECT_EQ(tiles.cached(), static_cast<size_t>(TileManager::CACHE_LIMIT));

    // Far zoomed out, an eighth-size copy made once per source.
    const QImage small = tiles.get_reduced(red);
    EXPECT_EQ(small.size(), QSize(65, 75));
    EXPECT_EQ(small.pixel(30, 30), qRgb(255, 0, 0));
    EXPECT_EQ(tiles.get_reduced(red).cacheKey(), small.cacheKey());

    // Made band by band, it is the average of whole 8 x 8 blocks all the
    // same (here over several bands, and with a partial block at the edges).
    cv::Mat noise(1203, 331, CV_8UC3);
    cv::randu(noise, 0, 256);
    const QImage reduced = tiles.get_reduced(ImageSource::make(noise, "n"));
    cv::Mat blocks, rgb;
    cv::resize(noise(cv::Rect(0, 0, 328, 1200)), blocks, cv::Size(41, 150), 0, 0, cv::INTER_AREA);
    cv::cvtColor(blocks, rgb, cv::COLOR_BGR2RGB);
    ASSERT_EQ(reduced.size(), QSize(41, 150));
    const cv::Mat shown(150, 41, CV_8UC3, const_cast<uchar*>(reduced.constBits()),
                        static_cast<size_t>(reduced.bytesPerLine()));
    EXPECT_EQ(cv::norm(shown, rgb, cv::NORM_INF), 0);
}
