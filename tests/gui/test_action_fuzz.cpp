// Seeded random sequences of real user actions on the real main window,
// with the invariants checked after every step:
//   - labels are alive and follow their shape's visibility;
//   - each layer's mask file, replayed on the layers as they are shown,
//     gives exactly the fills on the canvas;
//   - now and then: the undo stack walks to its bottom and back to the same
//     records and fills, and saving and reopening gives the same records.
//
// ctest runs a short fixed-seed sequence. scripts/fuzz-gui.sh runs it for as
// long as asked under the address and undefined-behaviour sanitizers:
//   PLYSCOPE_FUZZ_SEED    first seed (default 1)
//   PLYSCOPE_FUZZ_STEPS   steps per sequence (default 60)
//   PLYSCOPE_FUZZ_SECONDS keep starting new sequences (seed + 1, ...) until
//                         this many seconds have passed (default: one run)
//   PLYSCOPE_FUZZ_VERBOSE 1: print each step to stderr as it is done
#include "ItemOperations.h"

#include "annotation/AnnotationTree.h"
#include "annotation/MaskFiles.h"
#include "annotation/MaskItem.h"
#include "rotation/RotateImageWindow.h"
#include "ui_RotateImage_ui.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QUndoStack>
#include <random>

namespace {

// Failed assertions of the running test so far.
int failures() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

int envInt(const char* name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

class ActionFuzz : public ItemOperationsFixture {
protected:
    void SetUp() override {
        LayersTest::SetUp();
        // Chip-like layers with regions a fill can grow in.
        for (int i = 0; i < 2; ++i) {
            cv::Mat img(160, 200, CV_8UC3, cv::Scalar(30, 30, 30 + 20 * i));
            img(cv::Rect(40, 30, 50, 40)).setTo(cv::Scalar(220, 220, 220));
            img(cv::Rect(110, 100, 70, 12)).setTo(cv::Scalar(60, 160, 220));
            img(cv::Rect(20, 110, 30, 30)).setTo(cv::Scalar(140, 40, 90));
            layers.push_back(img);
        }
        openLayers(layers);
        paths = {dir.filePath("layer0.png"), dir.filePath("layer1.png")};
        window->panel3->Area_CheckBox->setChecked(true);
        calibrate(50, "um");
    }

    QPointF anywhere() {
        const cv::Size s = window->viewer->img_list[0].size();
        return {std::uniform_real_distribution<double>(2, s.width - 2)(rng),
                std::uniform_real_distribution<double>(2, s.height - 2)(rng)};
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    QList<QGraphicsItem*> items() {
        QList<QGraphicsItem*> out;
        for (QGraphicsItem* item : window->viewer->scene->items(Qt::AscendingOrder))
            if (annotation_data(item))
                out << item;
        return out;
    }
    QGraphicsItem* anyItem() {
        const auto all = items();
        return all.isEmpty() ? nullptr : all[pick(static_cast<int>(all.size()))];
    }
    QPointF centreOf(QGraphicsItem* item) { return item->sceneBoundingRect().center(); }

    // One random action; returns its name for the failure trail.
    QString act() {
        const int choice = pick(22);
        switch (choice) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4: {
            const Kind kind = static_cast<Kind>(pick(8));
            drawKind(kind, anywhere());
            return QString("draw %1").arg(kindName(kind));
        }
        case 5: {
            QGraphicsItem* item = anyItem();
            if (!item || !item->isVisible())
                return "drag (none)";
            tool(window->panel1->select_btn);
            const QPointF from = centreOf(item);
            dragVia({from, from + QPointF(5, 3), anywhere()});
            return "drag item";
        }
        case 6: {
            QGraphicsItem* item = anyItem();
            if (!item || !item->isVisible())
                return "resize (none)";
            tool(window->panel1->select_btn);
            window->viewer->scene->clearSelection();
            item->setSelected(true);
            const QPointF corner = item->sceneBoundingRect().bottomRight() - QPointF(4, 4);
            dragVia({corner, corner + QPointF(6, 4), corner + QPointF(15, 10)});
            return "resize";
        }
        case 7: {
            tool(window->panel1->fill_btn);
            window->panel5->Threshold_SpinBox->setValue(1 + pick(4));
            click(anywhere());
            tool(window->panel1->select_btn);
            return "fill";
        }
        case 8:
        case 9: {
            const int n = 1 + pick(3);
            for (int i = 0; i < n; ++i)
                QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
            return QString("undo x%1").arg(n);
        }
        case 10: {
            const int n = 1 + pick(3);
            for (int i = 0; i < n; ++i)
                QTest::keyClick(view(), Qt::Key_Y, Qt::ControlModifier);
            return QString("redo x%1").arg(n);
        }
        case 11:
            calibrate(10 + pick(90), pick(2) ? "um" : "mm");
            return "recalibrate";
        case 12: {
            tool(window->panel1->select_btn);
            window->viewer->scene->clearSelection();
            for (QGraphicsItem* item : items())
                if (pick(2) && item->isVisible())
                    item->setSelected(true);
            answers.texts.enqueue({QString("G%1").arg(pick(3)), true});
            QTest::mouseClick(window->panel3->GroupImage_btn, Qt::LeftButton);
            return "group";
        }
        case 13: {
            AnnotationTreeView* tree = window->treeView;
            const int rows = tree->model()->rowCount();
            if (rows == 0)
                return "hide (none)";
            tree->toggle_visibility(tree->model()->index(pick(rows), 0));
            return "hide/show";
        }
        case 14: {
            QGraphicsItem* item = anyItem();
            if (!item)
                return "delete (none)";
            tool(window->panel1->select_btn);
            window->viewer->scene->clearSelection();
            item->setSelected(true);
            QTest::keyClick(view(), Qt::Key_Delete);
            return "delete";
        }
        case 15: {
            window->ui->actionRotate_Image->trigger();
            auto& ui = *window->RotateImageWindow_ui->ui;
            (pick(2) ? ui.radioButton : ui.radioButton_2)->click();
            QAbstractButton* handling[] = {ui.radioButton_3, ui.radioButton_4, ui.radioButton_5};
            handling[pick(3)]->click();
            if (ui.radioButton_4->isChecked() && !items().isEmpty())
                answers.buttons.enqueue(QMessageBox::Yes); // the items may go
            ui.comboBox->setCurrentIndex(pick(3));
            QTest::mouseClick(ui.pushButton, Qt::LeftButton);
            return "turn";
        }
        case 16: {
            tool(window->panel1->rotate_btn);
            answers.dialogAnswers.enqueue([](QDialog*) { return QDialog::Accepted; });
            const QPointF a = anywhere();
            drag(a, a + QPointF(60, pick(21) - 10));
            levelled = true;
            return "level";
        }
        case 17:
            saveAndReopen();
            return "save and reopen";
        case 18: {
            // The fill layer follows the layer shown, as users work.
            const int index = pick(window->selectimg_ComboBox->count());
            window->selectimg_ComboBox->setCurrentIndex(index);
            window->panel5->Mask_ComboBox->setCurrentIndex(index);
            return "switch layer";
        }
        case 19: {
            static const char* names[] = {"繁體", "English", "简体"};
            answers.items.enqueue({QString::fromUtf8(names[pick(3)]), true});
            window->ui->actionLanguage->trigger();
            return "language";
        }
        case 20:
            wheel(pick(2) ? 120 : -120);
            return "zoom";
        default: {
            if (pick(2)) {
                QTest::mouseClick(window->panel5->ClearFill_btn, Qt::LeftButton);
                return "clear fill";
            }
            answers.fileNames.enqueue(dir.filePath("export.png"));
            QTest::keyClick(view(), Qt::Key_S, Qt::ControlModifier);
            return "Ctrl+S";
        }
        }
    }

    bool saveAndReopen() {
        expectRoundTrips();
        levelled = false; // the layers are the files again
        return true;
    }

    void checkLabels() {
        for (QGraphicsItem* item : items()) {
            AnnotationData* data = annotation_data(item);
            if (!AnnotationManager::takes_label(item) || !data->measure_label)
                continue;
            MeasurementText* label = data->measure_label.data();
            if (!label->scene())
                continue;
            EXPECT_EQ(label->scene(), item->scene()) << data->name.toStdString();
            EXPECT_EQ(label->isVisible(), item->isVisible()) << data->name.toStdString();
            EXPECT_EQ(label->toPlainText(), expectedLabelText(item)) << data->name.toStdString();
        }
    }

    // Replays every layer's mask file on the layers as they are shown and
    // compares with the canvas. After a levelling the canvas holds the
    // resampled fills, which no replay reproduces exactly: skipped then.
    void checkMaskFiles() {
        if (levelled)
            return;
        const QStringList names = {"layer0", "layer1"};
        const ImageViewer& v = *window->viewer;
        for (int layer = 0; layer < 2; ++layer) {
            const auto read = plyscope::project::read_mask_file(*testUtility(), window->filepath,
                                                                names[layer], names, {});
            ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
            const cv::Mat& shown = v.mask_list[static_cast<size_t>(layer)].image();
            const cv::Matx23d toFile = window->mask_files->file_from_layer(names[layer]);
            cv::Matx23d toLayer;
            cv::invertAffineTransform(toFile, toLayer);
            MaskItem replay(v.imgBlur_list[static_cast<size_t>(layer)].image());
            QString base = names[layer];
            for (const auto& e : read.entries) {
                const qsizetype b = names.indexOf(e.base_layer);
                if (b < 0)
                    continue;
                if (e.base_layer != base) {
                    replay.set_img(v.imgBlur_list[static_cast<size_t>(b)].image());
                    base = e.base_layer;
                }
                replay.threshold = e.threshold;
                const cv::Vec2d p = toLayer * cv::Vec3d(e.x, e.y, 1);
                replay.add_mask_at(cvRound(p[0]), cvRound(p[1]),
                                   cv::Vec3b(uchar(e.blue), uchar(e.green), uchar(e.red)));
            }
            const cv::Mat got = replay.get_final_mask().image();
            if (shown.empty()) {
                EXPECT_EQ(cv::countNonZero(got.reshape(1)), 0) << names[layer].toStdString();
            } else {
                ASSERT_EQ(got.size(), shown.size());
                EXPECT_EQ(cv::norm(got, shown, cv::NORM_INF), 0)
                    << names[layer].toStdString() << ": the mask file replays differently";
            }
        }
    }

    // Undo to the bottom and redo to the top: the same records and fills.
    void checkUndoWalk() {
        QUndoStack* stack = window->undo_stack;
        const auto before = records();
        std::vector<cv::Mat> masks;
        for (const plyscope::TurnedImage& m : window->viewer->mask_list)
            masks.push_back(m.image().clone());
        // Back up to where it was: as many undone steps above as before
        // (steps that left the history on the way down shift the index).
        const int above = stack->count() - stack->index();
        while (stack->canUndo())
            stack->undo();
        while (stack->canRedo() && stack->count() - stack->index() > above)
            stack->redo();
        EXPECT_EQ(records(), before) << "undo to the bottom and back changed the records";
        for (size_t i = 0; i < masks.size(); ++i) {
            const cv::Mat& now = window->viewer->mask_list[i].image();
            if (masks[i].empty() || now.empty())
                EXPECT_EQ(masks[i].empty() ? 0 : cv::countNonZero(masks[i].reshape(1)),
                          now.empty() ? 0 : cv::countNonZero(now.reshape(1)));
            else
                EXPECT_EQ(cv::norm(masks[i], now, cv::NORM_INF), 0) << "layer " << i;
        }
    }

    std::vector<cv::Mat> layers;
    std::mt19937 rng;
    bool levelled = false;
};

} // namespace

TEST_F(ActionFuzz, RandomSessionsKeepTheirInvariants) {
    const int firstSeed = envInt("PLYSCOPE_FUZZ_SEED", 1);
    const int steps = envInt("PLYSCOPE_FUZZ_STEPS", 60);
    const int seconds = envInt("PLYSCOPE_FUZZ_SECONDS", 0);
    // Each step as it is done, for a crash that leaves no trace.
    const bool verbose = envInt("PLYSCOPE_FUZZ_VERBOSE", 0) != 0;
    QElapsedTimer clock;
    clock.start();
    int sessions = 0;
    std::vector<int> failed;
    for (int seed = firstSeed;; ++seed) {
        rng.seed(static_cast<unsigned>(seed));
        if (sessions > 0) {
            // A fresh window on fresh files for the next sequence.
            window.reset();
            // Answers a sequence left unasked must not reach the next one.
            answers.buttons.clear();
            answers.items.clear();
            answers.texts.clear();
            answers.colors.clear();
            answers.fileLists.clear();
            answers.fileNames.clear();
            answers.dialogAnswers.clear();
            answers.asked.clear();
            for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
                QFile::remove(dir.filePath(name));
            layers.clear();
            levelled = false;
            SetUp();
        }
        const int failedBefore = failures();
        QStringList trail;
        for (int step = 0; step < steps; ++step) {
            // A failure inside the step shows the steps before it ("..."
            // marks the failing one), a failure after it all of them.
            const std::string before =
                "seed " + std::to_string(seed) + ", steps: " + trail.join(" | ").toStdString();
            {
                SCOPED_TRACE(before + " | ...");
                trail << act();
            }
            if (verbose)
                std::fprintf(stderr, "seed %d step %d: %s\n", seed, step, qPrintable(trail.last()));
            SCOPED_TRACE("seed " + std::to_string(seed) +
                         ", steps: " + trail.join(" | ").toStdString());
            checkLabels();
            checkMaskFiles();
            if (step % 10 == 9)
                checkUndoWalk();
            if (failures() > failedBefore)
                break;
        }
        ++sessions;
        // A long run goes on with the next sequence and lists every seed
        // that failed (each reproduces alone with its seed).
        if (failures() > failedBefore)
            failed.push_back(seed);
        if (clock.elapsed() >= qint64(seconds) * 1000)
            break;
    }
    std::printf("%d sessions of %d steps from seed %d in %.0f s; failed seeds:", sessions, steps,
                firstSeed, clock.elapsed() / 1000.0);
    for (int seed : failed)
        std::printf(" %d", seed);
    std::printf("%s\n", failed.empty() ? " none" : "");
}
