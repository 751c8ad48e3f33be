// Opening, saving and reopening projects in the real main window, with the
// loader on its own thread and real files in a temporary folder.
#include "annotation/AnnotationManager.h"
#include "annotation/AnnotationTree.h"
#include "annotation/ItemCommand.h"
#include "annotation/MaskItem.h"
#include "annotation/MeasurementText.h"
#include "app/CollapsiblePanel.h"
#include "support/ItemInfoPrinter.h"
#include "support/MainWindowFixture.h"
#include "ui_Main_ui.h"
#include "viewer/ShapeCells.h"
#include "viewer/TileImageItem.h"

#include <QCheckBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

class ProjectTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        i18n::set_language("en");
        ASSERT_TRUE(dir.isValid());
        // Two chip-like layers: dark ground, a bright pad and a wire.
        for (int i = 0; i < 2; ++i) {
            cv::Mat img(300, 400, CV_8UC3, cv::Scalar(30, 30, 30 + 20 * i));
            img(cv::Rect(50, 50, 80, 60)).setTo(cv::Scalar(200, 200, 200));
            img(cv::Rect(200, 150, 150, 10)).setTo(cv::Scalar(60, 160, 220));
            const QString path = dir.filePath(QString("layer%1.png").arg(i));
            ASSERT_TRUE(cv::imwrite(path.toStdString(), img));
            files << path;
        }
    }

    void open(const QStringList& paths) {
        answers.fileLists.enqueue(paths);
        window->open_image();
        ASSERT_TRUE(waitForLoad());
    }

    void click(QPointF scenePos) {
        QWidget* vp = window->ui->graphicsView->viewport();
        const QPoint at = window->ui->graphicsView->mapFromScene(scenePos);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, QPointF(at), vp->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(vp, &e);
        }
    }

    // The records of every annotation item, by name.
    std::map<QString, ItemInfo> records() {
        std::map<QString, ItemInfo> out;
        for (QGraphicsItem* item : window->viewer->scene->items())
            if (annotation_data(item)) {
                ItemInfo info = window->manager->get_item_info(item);
                out[info.name.value_or("?")] = info;
            }
        return out;
    }

    QTemporaryDir dir;
    QStringList files;
};

} // namespace

TEST_F(ProjectTest, OpeningShowsTheLayersAndProgress) {
    open(files);
    EXPECT_EQ(window->viewer->layerCount(), 2);
    EXPECT_TRUE(window->viewer->hasImage());
    EXPECT_EQ(window->selectimg_ComboBox->count(), 2);
    EXPECT_EQ(window->selectimg_ComboBox->currentText(), "layer0");
    EXPECT_EQ(window->panel5->Mask_ComboBox->currentText(), "layer0");
    EXPECT_EQ(window->filepath, dir.path() + "/");
    EXPECT_TRUE(answers.asked.isEmpty() ||
                std::none_of(answers.asked.begin(), answers.asked.end(),
                             [](const auto& a) { return a.kind != "getOpenFileNames"; }))
        << "no side files, no question";
}

// Layers of one name would share one mask file: the window says so, then opens them.
TEST_F(ProjectTest, LayersSharingANameAreOpenedWithAWarning) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("other"));
    const QString twin = dir.filePath("other/layer0.png");
    ASSERT_TRUE(QFile::copy(files[1], twin));
    open({files[0], twin});
    ASSERT_FALSE(answers.asked.isEmpty());
    EXPECT_EQ(answers.asked.last().kind, "warning");
    EXPECT_TRUE(answers.asked.last().text.contains("Several layers are named layer0"))
        << answers.asked.last().text.toStdString();
    EXPECT_EQ(window->viewer->layerCount(), 2);
}

TEST_F(ProjectTest, ABadImageEndsTheLoadAndKeepsThePreviousLayers) {
    open(files);
    const QString bad = dir.filePath("broken.png");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not an image at all");
    f.close();
    open({bad});
    ASSERT_FALSE(answers.asked.isEmpty());
    EXPECT_EQ(answers.asked.last().title, "Error");
    EXPECT_TRUE(answers.asked.last().text.contains("broken.png"))
        << answers.asked.last().text.toStdString();
    EXPECT_EQ(window->viewer->layerCount(), 2);
}

namespace {

// A large layer: a picture whose halves differ, so a coarse image drawn in
// the wrong place or frame shows.
QString writeLargeJpeg(const QTemporaryDir& dir, const QString& name) {
    cv::Mat img(4000, 5000, CV_8UC3, cv::Scalar(40, 60, 80));
    img(cv::Rect(2500, 0, 2500, 4000)).setTo(cv::Scalar(200, 180, 160));
    cv::rectangle(img, cv::Rect(600, 500, 900, 700), cv::Scalar(30, 200, 90), cv::FILLED);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(cv::imwrite(path.toStdString(), img, {cv::IMWRITE_JPEG_QUALITY, 90}));
    return path;
}

// What the canvas was at the moment its scene took the coarse layer's area.
struct CoarseSeen {
    bool seen = false;
    bool hasImage = true;
    QRectF area;
    cv::Size drawn;
    QImage picture;
    bool markerVisible = true;
};

} // namespace

// A large JPEG layer is shown at once from a reduced decode over the layer's
// full area, items of the open project hidden and nothing to be done on it;
// full detail replaces it when the load ends.
TEST_F(ProjectTest, ALargeJpegShowsCoarseFirstThenFullDetail) {
    open(files);
    QGraphicsRectItem* marker = window->viewer->scene->addRect(0, 0, 10, 10);
    const QString big = writeLargeJpeg(dir, "big.jpg");
    CoarseSeen seen;
    QMetaObject::Connection watch = QObject::connect(
        window->viewer->scene, &QGraphicsScene::sceneRectChanged, [&](const QRectF& rect) {
            if (seen.seen || !window->viewer->is_coarse())
                return;
            seen.seen = true;
            seen.hasImage = window->viewer->hasImage();
            seen.area = rect;
            seen.drawn = window->viewer->pixmap_item->img.size();
            seen.markerVisible = marker->isVisible();
            // Drawn at a quarter, the whole layer: dark left, light right.
            seen.picture = QImage(1250, 1000, QImage::Format_RGB32);
            QPainter p(&seen.picture);
            window->viewer->scene->render(&p, QRectF(0, 0, 1250, 1000), rect);
            p.end();
            // Nothing is turned while the layer is coarse.
            const qsizetype asked = answers.asked.size();
            window->Rotate_Image();
            EXPECT_EQ(answers.asked.size(), asked + 1);
            EXPECT_EQ(answers.asked.last().text, i18n::t("StillLoading"));
        });
    answers.fileLists.enqueue({big});
    window->open_image();
    ASSERT_TRUE(waitForLoad());
    QObject::disconnect(watch);

    ASSERT_TRUE(seen.seen);
    EXPECT_FALSE(seen.hasImage);
    EXPECT_FALSE(seen.markerVisible);
    EXPECT_EQ(seen.area, QRectF(0, 0, 5000, 4000));
    EXPECT_EQ(seen.drawn, cv::Size(2500, 2000));
    const QColor left = seen.picture.pixelColor(300, 600),
                 right = seen.picture.pixelColor(950, 600), pad = seen.picture.pixelColor(260, 210);
    EXPECT_NEAR(left.red(), 80, 12);
    EXPECT_NEAR(right.red(), 160, 12);
    EXPECT_NEAR(pad.green(), 200, 12);

    // Full detail, in the same frame; the previous project's items are gone.
    EXPECT_FALSE(window->viewer->is_coarse());
    EXPECT_TRUE(window->viewer->hasImage());
    EXPECT_EQ(window->viewer->pixmap_item->img.size(), cv::Size(5000, 4000));
    EXPECT_EQ(window->viewer->pixmap_item->boundingRect(), QRectF(0, 0, 5000, 4000));
    EXPECT_EQ(window->viewer->layerCount(), 1);
}

// When the load fails after the coarse view, the open project comes back as
// it was.
TEST_F(ProjectTest, AFailedLoadAfterACoarseViewGivesTheProjectBack) {
    open(files);
    QGraphicsRectItem* marker = window->viewer->scene->addRect(0, 0, 10, 10);
    const QString big = writeLargeJpeg(dir, "big.jpg");
    const QString bad = dir.filePath("broken.jpg");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray bytes = [&] {
        QFile b(big);
        EXPECT_TRUE(b.open(QIODevice::ReadOnly));
        return b.readAll();
    }();
    f.write(bytes.left(bytes.size() / 2)); // cut short
    f.close();
    bool coarseSeen = false;
    QMetaObject::Connection watch =
        QObject::connect(window->viewer->scene, &QGraphicsScene::sceneRectChanged,
                         [&] { coarseSeen = coarseSeen || window->viewer->is_coarse(); });
    answers.fileLists.enqueue({big, bad});
    window->open_image();
    ASSERT_TRUE(waitForLoad());
    QObject::disconnect(watch);

    EXPECT_TRUE(coarseSeen);
    ASSERT_FALSE(answers.asked.isEmpty());
    EXPECT_EQ(answers.asked.last().title, "Error");
    EXPECT_FALSE(window->viewer->is_coarse());
    EXPECT_TRUE(window->viewer->hasImage());
    EXPECT_EQ(window->viewer->layerCount(), 2);
    EXPECT_EQ(window->viewer->pixmap_item->img.size(), cv::Size(400, 300));
    EXPECT_EQ(window->viewer->scene->sceneRect(), QRectF(0, 0, 400, 300));
    EXPECT_TRUE(marker->isVisible());
}

TEST_F(ProjectTest, SavedWorkComesBackFromTheSameFolder) {
    open(files);
    AnnotationManager* m = window->manager;
    m->PixelCalibration = 0.5;
    m->unit = "um";

    // Shapes of every type, through the item factory as a load would make them.
    auto addRecord = [&](ItemInfo info) {
        auto [item, label] = m->add_item(info); // the item owns its label
        ASSERT_TRUE(item) << info.type.toStdString();
        m->area_type = true;
        window->undo_stack->push(new AddItemCommand(m, item));
    };
    ItemInfo r;
    r.type = "Rectangle", r.x = 10, r.y = 20, r.x_end = 60, r.y_end = 80, r.area_type = true;
    addRecord(r);
    ItemInfo e = r;
    e.type = "Ellipse", e.x = 100;
    addRecord(e);
    ItemInfo l;
    l.type = "Line", l.x = 300, l.y = 200, l.x_end = 200, l.y_end = 250, l.area_type = true;
    addRecord(l);
    ItemInfo p;
    p.type = "Polygon", p.pointlist = QList<QPointF>{{10, 200}, {80, 210}, {40, 280}};
    addRecord(p);
    ItemInfo fh;
    fh.type = "Path", fh.pointlist = QList<QPointF>{{150, 10}, {160, 30}, {190, 20}};
    addRecord(fh);
    ItemInfo d;
    d.type = "Diameter", d.pointlist = QList<QPointF>{{250, 20}, {330, 100}}, d.angle = 0.7;
    addRecord(d);
    ItemInfo t;
    t.type = "Text", t.x = 20, t.y = 150, t.text_item = QString::fromUtf8("焊墊 A");
    addRecord(t);

    // A group of two, and two fills with the fill tool.
    for (QGraphicsItem* item : window->viewer->scene->items()) {
        const AnnotationData* data = annotation_data(item);
        if (data && (data->name == "RECT 1" || data->name == "CIRCLE 2"))
            item->setSelected(true);
    }
    window->treeView->additem_group_model("Pads");
    window->viewer->scene->clearSelection();
    QTest::mouseClick(window->panel1->fill_btn, Qt::LeftButton);
    click({60, 60});
    click({250, 154});
    ASSERT_TRUE(m->mask_item);
    ASSERT_EQ(m->mask_item->mask_list.size(), 2u);
    QTest::mouseClick(window->panel1->select_btn, Qt::LeftButton);

    ASSERT_TRUE(window->save_temp());
    const auto before = records();
    const cv::Mat maskBefore = window->viewer->mask_list[0].image().clone();
    const int treeRows = window->ui->treeView->model()->rowCount();
    ASSERT_EQ(before.size(), 7u);

    // The same folder again: image files keep no calibration, but the
    // shapes were all saved at one, and it comes back with them.
    open(files);
    EXPECT_EQ(m->PixelCalibration, 0.5);
    EXPECT_EQ(m->unit, "um");
    EXPECT_EQ(window->Pixel_label->text(), "0.5 um / px");
    EXPECT_EQ(window->statusBar()->currentMessage(),
              i18n::t("CalibrationRestored").arg("0.5", "um"));
    const auto after = records();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, info] : before) {
        ASSERT_TRUE(after.count(name)) << name.toStdString();
        EXPECT_EQ(after.at(name), info) << name.toStdString();
    }
    ASSERT_FALSE(window->viewer->mask_list[0].empty());
    EXPECT_EQ(cv::norm(window->viewer->mask_list[0].image(), maskBefore, cv::NORM_INF), 0);
    EXPECT_EQ(window->ui->treeView->model()->rowCount(), treeRows);

    // The previous project's items were removed by one undoable step.
    EXPECT_EQ(window->undo_stack->command(window->undo_stack->count() - 1)->text(), "Delete Item");
}

// Shapes saved at different calibrations cannot all be right in one: they
// come back in pixels, and the status bar says why.
TEST_F(ProjectTest, ShapesSavedAtDifferentCalibrationsReopenInPixels) {
    open(files);
    AnnotationManager* m = window->manager;
    const auto addAt = [&](double cal, const QString& unit, double x) {
        m->PixelCalibration = cal;
        m->unit = unit;
        ItemInfo r;
        r.type = "Rectangle", r.x = x, r.y = 10, r.x_end = x + 70, r.y_end = 80;
        r.area_type = true;
        auto [item, label] = m->add_item(r);
        ASSERT_TRUE(item);
        window->undo_stack->push(new AddItemCommand(m, item));
    };
    addAt(0.25, "um", 10);
    addAt(2, "nm", 100);
    ASSERT_TRUE(window->save_temp());

    open(files);
    EXPECT_EQ(m->PixelCalibration, 1);
    EXPECT_EQ(m->unit, "");
    EXPECT_EQ(window->statusBar()->currentMessage(),
              i18n::t("CalibrationsDiffer").arg("0.25 um, 2 nm"));
    QStringList labels;
    for (QGraphicsItem* item : window->viewer->scene->items())
        if (const AnnotationData* data = annotation_data(item); data && data->measure_label)
            labels << data->measure_label->toPlainText();
    EXPECT_EQ(labels, QStringList({"Area: 4900.00", "Area: 4900.00"}));
}

TEST_F(ProjectTest, APkgOfACalibratedProjectReopensCalibrated) {
    open(files);
    window->manager->PixelCalibration = 0.25;
    window->manager->unit = "um";
    const QString pkg = dir.filePath("project.pkg");
    answers.fileNames.enqueue(pkg);
    window->save_pkg();
    ASSERT_TRUE(QFileInfo::exists(pkg));

    answers.fileNames.enqueue(pkg);
    window->open_pkg();
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(window->manager->PixelCalibration, 0.25);
    EXPECT_EQ(window->manager->unit, "um");
    EXPECT_EQ(window->Pixel_label->text(), "0.25 um / px");
    EXPECT_EQ(window->viewer->layerCount(), 2);
}

TEST_F(ProjectTest, ASecondOpenWaitsAndClosingDuringALoadIsSafe) {
    answers.fileLists.enqueue(files);
    window->open_image();
    ASSERT_TRUE(window->is_loading());
    window->open_image(); // refused while the first load runs
    EXPECT_EQ(answers.asked.last().kind, "warning");
    EXPECT_TRUE(answers.asked.last().text.contains("still loading"));
    window.reset(); // closing the window stops and waits for the worker
    SUCCEED();
}

TEST_F(ProjectTest, AFailedMaskFileWriteIsShownAndKeepsNothingHalfWritten) {
    open(files);
    // A folder where the mask file should go: the file cannot be replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir("layer0.3ml"));
    QTest::mouseClick(window->panel1->fill_btn, Qt::LeftButton);
    click({60, 60});
    ASSERT_FALSE(answers.asked.isEmpty());
    EXPECT_EQ(answers.asked.last().kind, "warning");
    EXPECT_TRUE(answers.asked.last().text.contains("layer0"))
        << answers.asked.last().text.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("layer0.3ml")).isDir());

    // A package whose fill file cannot be written is not reported saved:
    // the work stays unsaved.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir(elsewhere.path()).mkdir("layer0.3ml"));
    answers.fileNames.enqueue(elsewhere.filePath("project.pkg"));
    const qsizetype asked = answers.asked.size();
    EXPECT_FALSE(window->save_pkg());
    EXPECT_FALSE(window->undo_stack->isClean());
    ASSERT_GT(answers.asked.size(), asked);
    EXPECT_EQ(answers.asked.last().kind, "warning");
}

TEST_F(ProjectTest, OldFormFillsAskTheQuestionAndAreScaledByTheAnswer) {
    using namespace plyscope::project;
    // An older build's mask file: three-element entries in its display scale.
    const Literal old = list({list({tuple({101, 51}), tuple({0, 0, 255}), 3})});
    QFile f(dir.filePath("layer0.3ml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testUtility()->str_encode(old));
    f.close();

    answers.items.enqueue({i18n::t("Balanced"), true});
    open(files);
    const auto question = std::find_if(answers.asked.begin(), answers.asked.end(),
                                       [](const auto& a) { return a.kind == "getItem"; });
    ASSERT_NE(question, answers.asked.end());
    EXPECT_EQ(question->title, "Old version operation experience settings");
    EXPECT_EQ(question->items.size(), 5);
    ASSERT_TRUE(window->manager->mask_item);
    ASSERT_EQ(window->manager->mask_item->mask_list.size(), 1u);
    EXPECT_EQ(window->manager->mask_item->mask_list[0].x, 202);
    EXPECT_EQ(window->manager->mask_item->mask_list[0].y, 102);

    // Cancelled, the old fills are skipped.
    QFile rewrite(dir.filePath("layer0.3ml"));
    ASSERT_TRUE(rewrite.open(QIODevice::WriteOnly));
    rewrite.write(testUtility()->str_encode(old));
    rewrite.close();
    answers.items.enqueue({QString(), false});
    open(files);
    EXPECT_EQ(window->manager->mask_item, nullptr);
}

// Redrawing many fills can be cancelled: the layer is shown unfilled and the
// window says so; the mask file keeps every seed, and a later fill adds to
// them.
TEST_F(ProjectTest, ACancelledRedrawingOfFillsLosesNoSeed) {
    using namespace plyscope::project;
    std::vector<FillEntry> seeds; // colours alternate on the ground: every seed floods
    for (int i = 0; i < 4000; ++i)
        seeds.push_back({10 + i % 300, 200 + i / 300, i % 2 ? 255 : 0, 0, i % 2 ? 0 : 255, 3,
                         "layer0", "layer0"});
    QString error;
    ASSERT_TRUE(save_mask(*testUtility(), dir.path(), "layer0", seeds, &error))
        << error.toStdString();
    const auto onDisk = [&] {
        return read_mask_file(*testUtility(), dir.path(), "layer0", {"layer0", "layer1"},
                              std::nullopt)
            .entries;
    };

    QTimer clicker; // the Cancel button of the busy dialog, once it shows
    bool clicked = false;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* busy = qobject_cast<QProgressDialog*>(w); busy && busy->isVisible()) {
                QTest::mouseClick(busy->findChild<QPushButton*>(), Qt::LeftButton);
                clicked = true;
                clicker.stop();
            }
    });
    clicker.start(20);
    open(files);
    ASSERT_TRUE(clicked);

    const auto warned = std::find_if(answers.asked.begin(), answers.asked.end(), [](const auto& a) {
        return a.kind == "warning" && a.text.startsWith(i18n::t("FillsNotRedrawn"));
    });
    ASSERT_NE(warned, answers.asked.end());
    EXPECT_TRUE(warned->text.endsWith("layer0"));
    EXPECT_EQ(cv::countNonZero(window->viewer->mask_list[0].image().reshape(1)), 0);
    EXPECT_EQ(onDisk(), seeds);

    QTest::mouseClick(window->panel1->fill_btn, Qt::LeftButton);
    click({60, 60});
    const std::vector<FillEntry> after = onDisk();
    ASSERT_EQ(after.size(), seeds.size() + 1);
    EXPECT_TRUE(std::equal(seeds.begin(), seeds.end(), after.begin()));
}

// Opening a project and changing how its fills are shown write no mask file
// anew (nothing is written over unasked); a fill does. An old-form file is
// written in the current form when it is opened.
TEST_F(ProjectTest, OnlyFillsThatChangedAreWrittenToTheMaskFiles) {
    using namespace plyscope::project;
    const auto bytes = [&](const QString& layer) {
        QFile f(dir.filePath(layer + ".3ml"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const std::vector<FillEntry> seeds = {{60, 60, 0, 0, 255, 3, "layer0", "layer0"}};
    ASSERT_TRUE(save_mask(*testUtility(), dir.path(), "layer0", seeds, nullptr));
    QFile old(dir.filePath("layer1.3ml"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(testUtility()->str_encode(list({list({tuple({101, 51}), tuple({0, 0, 255}), 3})})));
    old.close();
    const QByteArray sealed = bytes("layer0");
    const QByteArray sealedOld = bytes("layer1");

    answers.items.enqueue({i18n::t("OriginalQuality"), true});
    open(files);
    ASSERT_TRUE(window->manager->mask_item);
    EXPECT_EQ(window->manager->mask_item->mask_list, seeds);
    EXPECT_EQ(bytes("layer0"), sealed);
    EXPECT_NE(bytes("layer1"), sealedOld);
    EXPECT_EQ(
        read_mask_file(*testUtility(), dir.path(), "layer1", {"layer0", "layer1"}, std::nullopt)
            .entries,
        std::vector<FillEntry>({{101, 51, 0, 0, 255, 3, "layer1", "layer1"}}));

    window->panel5->Display_CheckBox->toggle();
    window->panel5->Sticky_CheckBox->toggle();
    window->panel5->Threshold_SpinBox->setValue(5);
    EXPECT_EQ(bytes("layer0"), sealed);

    QTest::mouseClick(window->panel1->fill_btn, Qt::LeftButton);
    click({250, 155});
    EXPECT_EQ(
        read_mask_file(*testUtility(), dir.path(), "layer0", {"layer0", "layer1"}, std::nullopt)
            .entries.size(),
        2u);
}

// Files named on the command line (or by a file manager) open as the Open
// menu opens them; what is neither one package nor layer pictures is
// refused, naming it, and the open project stays.
TEST_F(ProjectTest, FilesNamedOutsideTheWindowOpenAsTheMenuWould) {
    window->open_paths(files);
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(window->viewer->layerCount(), 2);
    const QString pkg = dir.filePath("both.pkg");
    answers.fileNames.enqueue(pkg);
    ASSERT_TRUE(window->save_pkg());

    const QString notes = dir.filePath("notes.txt");
    {
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    const QStringList refused[] = {{notes}, {pkg, files[0]}, {dir.filePath("missing.png")}};
    for (const QStringList& paths : refused) {
        answers.asked.clear();
        window->open_paths(paths);
        EXPECT_FALSE(window->is_loading());
        ASSERT_EQ(answers.asked.size(), 1) << paths.join(' ').toStdString();
        EXPECT_EQ(answers.asked[0].kind, "warning");
        EXPECT_TRUE(answers.asked[0].text.contains("Only one PKG project"));
        EXPECT_EQ(window->viewer->layerCount(), 2);
    }

    window->open_paths({pkg});
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(window->viewer->layerCount(), 2);
    EXPECT_EQ(window->filepath, dir.path() + "/");
}

// A detection-sized file: every via of a die, a tenth of them in one group.
// The tree lists them all, and one deletion of the whole selection with its
// undo takes them off and brings them back, rows and group included.
TEST_F(ProjectTest, StoredRecordsComeBackInFileOrderUntilOneCannotBeBuilt) {
    const auto rect = [](const char* name, double x) {
        ItemInfo r;
        r.type = "Rectangle";
        r.x = x, r.y = 10, r.x_end = x + 20, r.y_end = 30;
        if (name)
            r.name = QString(name);
        return r;
    };
    ItemInfo odd; // a type of another build: passed over
    odd.type = "Hexagon";
    odd.x = 1, odd.y = 1;
    ItemInfo broken; // a line without its end: the file is damaged from here
    broken.type = "Line";
    broken.x = 5, broken.y = 5;
    broken.name = QString("BROKEN");
    const std::vector<ItemInfo> stored = {rect("FIRST", 10), odd,    rect(nullptr, 50),
                                          rect("THIRD", 90), broken, rect("AFTER", 130)};
    QString error;
    ASSERT_TRUE(plyscope::project::save_temp(*testUtility(), dir.path(), stored, &error))
        << error.toStdString();
    open(files);

    // Scene order is creation order: the records as the file holds them,
    // numbered from 1 where they have no name, none after the broken one.
    QStringList names;
    std::vector<QGraphicsItem*> items;
    for (QGraphicsItem* item : window->viewer->scene->items())
        if (annotation_data(item))
            items.push_back(item);
    std::sort(items.begin(), items.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
        return annotation_data(a)->creation_order < annotation_data(b)->creation_order;
    });
    for (QGraphicsItem* item : items)
        names << annotation_data(item)->name;
    EXPECT_EQ(names, QStringList({"FIRST", "RECT 2", "THIRD"}));
    EXPECT_EQ(window->ui->treeView->model()->rowCount(), 3);
    EXPECT_EQ(window->manager->get_item_info(items[1]).x, 50);
}

TEST_F(ProjectTest, AHundredThousandRectanglesOpenDeleteAndComeBack) {
    constexpr int count = 100000;
    constexpr int grouped = count / 10;
    std::vector<ItemInfo> vias;
    vias.reserve(count);
    for (int i = 0; i < count; ++i) {
        ItemInfo r;
        r.type = "Rectangle";
        r.x = i % 390, r.y = (i / 390) % 290;
        r.x_end = *r.x + 3, r.y_end = *r.y + 3;
        r.color = QColor(Qt::red), r.width = 1;
        r.area_type = false;
        r.SyncLayer_type = i % 10 == 0 ? QString("Vias") : QString();
        r.name = QString("VIA %1").arg(i);
        vias.push_back(r);
    }
    QString error;
    ASSERT_TRUE(plyscope::project::save_temp(*testUtility(), dir.path(), vias, &error))
        << error.toStdString();
    answers.fileLists.enqueue(files);
    window->open_image();
    ASSERT_TRUE(waitForLoad(600000));
    // Selected and searched through the scene itself: every cell near, as
    // the view makes them for its left button (tiny vias are far at fit).
    const ShapeCells::Awake awake(&window->viewer->scene->cells());

    QAbstractItemModel* tree = window->ui->treeView->model();
    const auto annotationCount = [&] {
        int n = 0;
        for (QGraphicsItem* item : window->viewer->scene->items()) {
            n += annotation_data(item) != nullptr;
            EXPECT_EQ(ShapeCells::in_cell(item), annotation_data(item) != nullptr)
                << "every shape is in a cell, and nothing else";
        }
        return n;
    };
    const auto expectAllListed = [&] {
        ASSERT_EQ(annotationCount(), count);
        ASSERT_EQ(tree->rowCount(), count - grouped + 1);
        const QModelIndexList groups =
            tree->match(tree->index(0, 0), Qt::DisplayRole, "Vias", -1, Qt::MatchExactly);
        ASSERT_EQ(groups.size(), 1);
        ASSERT_EQ(tree->rowCount(groups[0]), grouped);
        EXPECT_EQ(tree->index(0, 0, groups[0]).data().toString(), "VIA 0");
        EXPECT_EQ(tree->index(grouped - 1, 0, groups[0]).data().toString(),
                  QString("VIA %1").arg(count - 10));
        EXPECT_EQ(tree->index(tree->rowCount() - 1, 0).data().toString(),
                  QString("VIA %1").arg(count - 1));
    };
    expectAllListed();

    // Everything selected with one rubber band, then deleted.
    QPainterPath all;
    all.addRect(window->viewer->scene->sceneRect().adjusted(-10, -10, 10, 10));
    window->viewer->scene->setSelectionArea(all);
    ASSERT_EQ(window->viewer->scene->selectedItems().size(), count);
    const int steps = window->undo_stack->count();
    window->delete_select_item();
    EXPECT_EQ(window->undo_stack->count(), steps + 1);
    EXPECT_EQ(annotationCount(), 0);
    EXPECT_EQ(tree->rowCount(), 0);

    window->undo_stack->undo();
    expectAllListed();
    window->undo_stack->redo();
    EXPECT_EQ(annotationCount(), 0);
    EXPECT_EQ(tree->rowCount(), 0);
    window->undo_stack->undo();

    // A large part of them (the first 100 columns) deleted: the scene finds
    // by place exactly the ones left, and after the undo all of them again.
    QGraphicsScene* scene = window->viewer->scene;
    const auto viaAt = [&](int x, int y) {
        int n = 0;
        for (QGraphicsItem* item : scene->items(QPointF(x + 1.5, y + 1.5)))
            n += annotation_data(item) != nullptr;
        return n;
    };
    ASSERT_GT(viaAt(50, 50), 0);
    QPainterPath left;
    left.addRect(QRectF(-10, -10, 109.5, 400));
    scene->setSelectionArea(left);
    const qsizetype leftCount = scene->selectedItems().size();
    ASSERT_GT(leftCount, count / 5);
    window->delete_select_item();
    EXPECT_EQ(annotationCount(), count - leftCount);
    EXPECT_EQ(viaAt(50, 50), 0);
    EXPECT_GT(viaAt(200, 50), 0);
    EXPECT_EQ(scene->itemIndexMethod(), QGraphicsScene::BspTreeIndex);
    window->undo_stack->undo();
    EXPECT_EQ(annotationCount(), count);
    EXPECT_EQ(tree->rowCount(), count - grouped + 1);
    EXPECT_GT(viaAt(50, 50), 0);
}
