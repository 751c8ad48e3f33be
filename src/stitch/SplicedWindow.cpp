/*
 * Lets the user order, hide and place tiles, stitches them on a worker thread and shows and saves
 * the panorama. Changes in the tree and the controls go to the workspace, whose model is the
 * source for a run. runSpliced takes the input from it and starts a worker and thread; textlog
 * shows their progress, and runbackaction waits for the thread, takes the result and deletes both.
 * m_worker and m_thread are set and cleared together, and a non-null m_worker means a run is
 * going. m_panorama keeps the last successful result.
 */
#include "stitch/SplicedWindow.h"

#include "common/I18n.h"
#include "dialogs/BusyWork.h"
#include "dialogs/Dialogs.h"
#include "layers/core/LayerMemory.h"
#include "stitch/core/LayoutManager.h"
#include "stitch/core/SaveImage.h"
#include "stitch/core/Spliced.h"
#include "ui_Spliced_ui.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMenu>
#include <QThread>
#include <QTimer>

namespace st = plyscope::stitch;

SplicedWindow::SplicedWindow(const std::vector<cv::Mat>& images, const QStringList& names,
                             QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::Form>()), m_images(images), m_names(names) {
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Spliced"));

    tree_model = new QStandardItemModel(this);
    // With drops refused on the invisible root, a tile cannot become a top-level row, and the
    // picture root stays at row 0, where pictureRoot() looks for it.
    tree_model->invisibleRootItem()->setDropEnabled(false);
    auto* root = new QStandardItem(i18n::t("Picture"));
    root->setEditable(false);
    root->setDragEnabled(false);
    root->setDropEnabled(true);
    for (const QString& name : names) {
        auto* child = new QStandardItem(name);
        // Without the drop flag a tile cannot become the child of another tile. Without the edit
        // flag its name stays fixed, which matters because sync_workspace_order identifies tiles
        // by name.
        child->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        root->appendRow(child);
    }
    tree_model->appendRow(root);
    QTreeView* tree = ui->treeView;
    tree->setModel(tree_model);
    tree->setHeaderHidden(true);
    tree->expandAll();
    tree->setDragEnabled(true);
    tree->setAcceptDrops(true);
    tree->setDragDropMode(QAbstractItemView::InternalMove);
    tree->setDefaultDropAction(Qt::MoveAction);
    tree->setDropIndicatorShown(true);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Item views receive their drag and drop events on the viewport, so the filter has to sit
    // there and not on the tree itself.
    tree->viewport()->installEventFilter(this);

    ui->label->setText(i18n::t("splicingtypes"));
    ui->comboBox->addItems({i18n::t("Linearshaped"), i18n::t("Ishaped"), i18n::t("Zshaped")});
    ui->label_4->setText(i18n::t("Overlapratio"));
    ui->label_5->setText(i18n::t("Method"));
    // The row index is handed to the worker as the method number and compared with
    // st::METHOD_MANUAL, so these rows must stay in step with those constants.
    ui->comboBox_3->addItems({QStringLiteral("Auto"), i18n::t("Auto_Ghost"), i18n::t("Manual")});
    ui->checkBox->setText(i18n::t("SubpixelRefine"));
    ui->pushButton->setText(i18n::t("Execution"));
    ui->pushButton_2->setText(i18n::t("Save"));

    workspace = new StitchWorkspace(ui->graphicsView, this);
    workspace->load_images(m_images, m_names);
    ui->progressBar->hide();
    // Saving stays disabled until runbackaction has a first panorama.
    ui->pushButton_2->setEnabled(false);
    ui->plainTextEdit->setReadOnly(true);

    // Connected only after the boxes are filled and the workspace exists: adding rows to an empty
    // box changes its index, and the slots use workspace. The call to type_chang at the end brings
    // the controls and the layout into step by hand.
    connect(ui->comboBox, &QComboBox::currentIndexChanged, this, &SplicedWindow::type_chang);
    connect(ui->comboBox_2, &QComboBox::currentIndexChanged, this, &SplicedWindow::rate_chang);
    connect(ui->comboBox_3, &QComboBox::currentIndexChanged, this, &SplicedWindow::method_change);
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SplicedWindow::on_tree_clicked);
    connect(tree, &QWidget::customContextMenuRequested, this, &SplicedWindow::show_context_menu);
    // This box is visible only for the Z layout (see type_chang), so its changes can set Z without
    // asking for the type.
    connect(ui->spinBox_2, &QSpinBox::valueChanged, this,
            [this](int value) { workspace->set_layout(QStringLiteral("Z"), value); });
    // While a run goes, the button cancels it.
    connect(ui->pushButton, &QPushButton::clicked, this, [this] {
        if (m_worker)
            m_worker->cancel();
        else
            runSpliced();
    });
    connect(ui->pushButton_2, &QPushButton::clicked, this, &SplicedWindow::saveimg);
    type_chang(ui->comboBox->currentIndex());
}

SplicedWindow::~SplicedWindow() {
    if (m_thread) {
        // Only the connections to this window are cut, so no slot runs on a window being
        // destroyed. The link from finished to the thread's quit must remain, or the wait below
        // would not end.
        disconnect(m_worker, nullptr, this, nullptr);
        // Called directly from this thread, because a queued call would not be handled while the
        // worker's event loop is busy inside run().
        m_worker->cancel();
        m_thread->wait();
        delete m_worker;
        delete m_thread;
    }
}

QStandardItem* SplicedWindow::pictureRoot() const {
    return tree_model->item(0);
}

int SplicedWindow::columns() const {
    return ui->spinBox_2->value();
}

void SplicedWindow::type_chang(int index) {
    // Only the Z layout has a column count to choose, so its label and box appear for index 2
    // alone.
    const bool raster = index == 2;
    ui->label_2->hide();
    ui->spinBox->hide();
    ui->label_3->setVisible(raster);
    ui->spinBox_2->setVisible(raster);
    if (raster)
        workspace->set_layout(QStringLiteral("Z"), columns());
    else
        workspace->set_layout(index == 1 ? QStringLiteral("I") : QStringLiteral("LINE"));
}

void SplicedWindow::rate_chang(int index) {
    // Row 0 means a ratio of 0.1 and row 4 means 0.5, so the rows of the box must rise in steps of
    // a tenth.
    workspace->set_rate((index + 1) / 10.0);
}

void SplicedWindow::method_change(int index) {
    const bool manual = index == st::METHOD_MANUAL;
    ui->checkBox->setEnabled(!manual); // hand placements have no pairs to refine
    // Acts only when the mode really changes: going from Auto to Auto_Ghost does not call
    // set_manual_mode.
    if (manual != workspace->model().manual_mode)
        workspace->set_manual_mode(manual, columns());
}

void SplicedWindow::on_tree_clicked(const QModelIndex& index) {
    if (!index.isValid())
        return;
    st::StitchModel& model = workspace->model();
    // typechang selects what the scene shows: 1 for the finished panorama, 0 for the tiles. The
    // scene is rebuilt only when that changes, so moving between tiles does not rebuild it.
    auto show = [&](int typechang) {
        if (model.typechang != typechang) {
            model.typechang = typechang;
            workspace->scene()->rebuild();
        }
    };
    const QString text = index.data().toString();
    // A row without a parent is either the picture root or the results row; both show their whole
    // view instead of focusing on one tile.
    if (!index.parent().isValid()) {
        show(text == i18n::t("Completedresults") ? 1 : 0);
        workspace->allview();
        return;
    }
    show(0);
    const QStandardItem* root = pictureRoot();
    // focus() is given a position among the shown tiles, while the tree also lists the hidden
    // ones. With row 1 hidden, row 3 has one hidden tile above it and becomes focus(2).
    int hiddenAbove = 0;
    for (int r = 0; r < index.row(); ++r)
        hiddenAbove += root->child(r)->data(Qt::UserRole) == QVariant(false);
    // A tile that was never toggled has no UserRole value, which differs from false and so counts
    // as shown. A hidden tile has nothing to focus on.
    if (index.data(Qt::UserRole) != QVariant(false))
        workspace->focus(index.row() - hiddenAbove);
}

void SplicedWindow::show_context_menu(const QPoint& pos) {
    const QModelIndex index = ui->treeView->indexAt(pos);
    // Only tiles have a menu; the two top-level rows and empty space do not.
    if (!index.isValid() || !index.parent().isValid())
        return;
    QStandardItem* node = tree_model->itemFromIndex(index);
    const bool shown = node->data(Qt::UserRole) != QVariant(false);
    QMenu menu(this);
    QAction* display = menu.addAction(i18n::t("Displayimage"));
    QAction* hide = menu.addAction(i18n::t("HiddenImage"));
    display->setEnabled(!shown);
    hide->setEnabled(shown);
    QAction* chosen = menu.exec(ui->treeView->viewport()->mapToGlobal(pos));
    // exec() gives null when the menu is dismissed, which matches neither action, so nothing
    // changes then.
    if (chosen == display || chosen == hide)
        toggle_node_status(node, index, chosen == display);
}

void SplicedWindow::toggle_node_status(QStandardItem* node, const QModelIndex& index, bool status) {
    // This flag is what on_tree_clicked and show_context_menu later read to tell whether the tile
    // is shown; the font and colour only display it.
    node->setData(status, Qt::UserRole);
    QFont font = ui->treeView->font();
    font.setItalic(!status);
    node->setFont(font);
    node->setForeground(status ? QBrush(Qt::black) : QBrush(Qt::gray));
    ui->treeView->viewport()->update();
    // Takes the plain tree row, hidden tiles included, unlike the reduced position given to
    // focus().
    workspace->set_visable(index.row(), columns(), status);
}

// Makes the workspace follow the tree after a drop, by passing it the names from top to bottom.
void SplicedWindow::sync_workspace_order() {
    QStringList names;
    const QStandardItem* root = pictureRoot();
    for (int r = 0; r < root->rowCount(); ++r)
        names << root->child(r)->text();
    workspace->reorder_by_name(names, columns());
}

bool SplicedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->treeView->viewport()) {
        if (event->type() == QEvent::DragMove || event->type() == QEvent::Drop) {
            // Tiles are dropped between tiles only: never on a root or into empty space.
            auto* e = static_cast<QDropEvent*>(event);
            const QModelIndex over = ui->treeView->indexAt(e->position().toPoint());
            if (!over.isValid() || !over.parent().isValid()) {
                // Returning true keeps the event from the tree, so a refused drop moves nothing
                // and no reordering is scheduled.
                e->ignore();
                return true;
            }
            // The tree has not handled the drop yet and its rows are still in the old order. The
            // zero timer puts off reading them until control is back in the event loop.
            if (event->type() == QEvent::Drop)
                QTimer::singleShot(0, this, &SplicedWindow::sync_workspace_order);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Goes through its checks, takes the input, then builds and starts the worker. Each way out before
// the thread runs must clear spliced_running, or every later click would return at the guard.
void SplicedWindow::runSpliced() {
    if (spliced_running)
        return;
    spliced_running = true;
    const int method = ui->comboBox_3->currentIndex();
    // Selects the picture root. If that changes the current row, on_tree_clicked switches the
    // scene from an earlier panorama back to the tiles.
    settreeViewindex(0, 0);

    // Tiles too small to stitch are told before anything is tried.
    {
        // Holds the visible tiles only, in model order. The indexes from too_small_tiles point
        // into this list, not into the model's images.
        std::vector<cv::Size> sizes;
        for (const st::ImageMeta& m : workspace->model().images)
            if (m.visable)
                sizes.emplace_back(m.source.width, m.source.height);
        const std::vector<int> small = st::too_small_tiles(sizes, method);
        if (!small.empty()) {
            spliced_running = false;
            // The message gives the size of the smallest offender by area: of 40 x 30 (1200) and
            // 50 x 20 (1000) it names 50 x 20.
            cv::Size least = sizes[static_cast<size_t>(small.front())];
            for (int k : small)
                if (sizes[static_cast<size_t>(k)].area() < least.area())
                    least = sizes[static_cast<size_t>(k)];
            ui->plainTextEdit->appendPlainText(i18n::t(QStringLiteral("StitchTooSmall"))
                                                   .arg(st::tile_ranges(small))
                                                   .arg(least.width)
                                                   .arg(least.height)
                                                   .arg(st::min_tile_side(method)));
            return;
        }
    }

    st::StitchInput in;
    try {
        in = workspace->get_images_rectitem();
    } catch (const std::exception&) {
        // No worker exists yet and the button still says Execution, so the flag is all there is to
        // put back.
        spliced_running = false;
        ui->plainTextEdit->appendPlainText(QStringLiteral("Overlapping area location error."));
        return;
    }
    const int n = static_cast<int>(in.imgs.size());
    const int layout = ui->comboBox->currentIndex();
    // The layout names must match those type_chang gives the workspace. The grid also sets the
    // length of the progress bar: 6 tiles in 2 rows and 3 columns have 4 + 3 neighbouring pairs,
    // so the maximum is 11 + 30 + 7 - 1 = 47.
    const auto [rows, cols] = st::stitch_grid(layout == 2   ? QStringLiteral("Z")
                                              : layout == 1 ? QStringLiteral("I")
                                                            : QStringLiteral("LINE"),
                                              n, columns());
    // The number of the last line of a successful automatic run on a full grid.
    ui->progressBar->setMaximum(11 + 5 * n + rows * (cols - 1) + cols * (rows - 1) - 1);
    // Cleared only once the checks have passed, so the messages of a refused run are added below
    // the earlier log.
    ui->plainTextEdit->clear();
    ui->progressBar->setValue(0);
    ui->progressBar->show();
    ui->pushButton->setText(i18n::t("Cancel"));

    // Neither object has a parent: Qt does not move an object with a parent to another thread.
    // They are therefore deleted by hand, in runbackaction, in the destructor or below when the
    // start fails.
    m_thread = new QThread;
    m_worker = new st::Spliced;
    m_worker->refine = ui->checkBox->isChecked();
    m_worker->moveToThread(m_thread);
    // The lambdas below capture this local pointer and not the window, so the code on the worker
    // thread never reads the member m_worker.
    st::Spliced* worker = m_worker;
    // The panorama is blended into an image that, when large, lives in a
    // cache file like a large layer: each finished band is let go from
    // memory, so the run never holds the whole panorama (a cancelled or
    // failed run's file goes with the image).
    auto filled = std::make_shared<int>(0);
    // The first function receives the full size and makes the image; the second appends each band
    // below the last. With bands of 256 rows the first fills rows 0 to 255 and the next starts at
    // 256. Both the size call and the order of the bands matter, since filled only counts upwards.
    worker->sink = {[worker](cv::Size size) {
                        worker->panorama = cv::Mat();
                        // Has to be set on the empty image before create(), because create() is
                        // what asks the allocator for memory.
                        worker->panorama.allocator = plyscope::layer_allocator();
                        worker->panorama.create(size, CV_8UC3);
                    },
                    [worker, filled](const cv::Mat& band) {
                        // The band must be as wide as the panorama and of type CV_8UC3, or it
                        // cannot be copied into these rows.
                        band.copyTo(worker->panorama.rowRange(*filled, *filled + band.rows));
                        *filled += band.rows;
                        plyscope::page_out(worker->panorama);
                    }};
    // With the worker as context object, run() executes on the new thread. The input is moved into
    // the lambda, so it outlives this function.
    connect(m_thread, &QThread::started, worker,
            [worker, in = std::move(in), rows = rows, cols = cols, method] {
                worker->run(in.imgs, in.rectitem, in.manual_info, rows, cols, method);
            });
    // The window lives on another thread than the worker, so these two connections are queued, and
    // their slots may touch widgets.
    connect(worker, &st::Spliced::message, this, &SplicedWindow::textlog);
    connect(worker, &st::Spliced::finished, this, &SplicedWindow::runbackaction);
    // Directly: the thread object lives here, and this thread waits for it
    // (in runbackaction and when the window goes).
    connect(worker, &st::Spliced::finished, m_thread, &QThread::quit, Qt::DirectConnection);
    m_thread->start();
    // A very short run may already have finished here. Its runbackaction is still queued and needs
    // both objects, so they are deleted only if the thread never started.
    if (!m_thread->isRunning() && !m_thread->isFinished()) { // no thread could be made
        spliced_running = false;
        ui->progressBar->hide();
        ui->pushButton->setText(i18n::t("Execution"));
        delete m_worker;
        delete m_thread;
        m_worker = nullptr;
        m_thread = nullptr;
    }
}

// count is both the number of the log line and the position of the progress bar, whose maximum
// runSpliced worked out.
void SplicedWindow::textlog(const QString& text, int count) {
    ui->progressBar->setValue(count);
    ui->plainTextEdit->appendPlainText(text);
}

// Runs on the window's thread after every run that reports its end, whether it succeeded, failed
// or was cancelled.
void SplicedWindow::runbackaction() {
    spliced_running = false;
    ui->progressBar->hide();
    ui->pushButton->setText(i18n::t("Execution"));
    // The worker has sent its last signal and its thread is ending: both go
    // before another run can start.
    cv::Mat result;
    if (m_thread) {
        // Deleting a QThread that still runs aborts the program, so its end is awaited first. The
        // wait ends because finished has already told the thread to quit.
        m_thread->wait();
        // This shares the pixels by reference count, so they survive the deletion of the worker.
        // The quality must likewise be read before that deletion.
        if (m_worker->succeeded)
            result = m_worker->panorama;
        showQuality(m_worker->quality);
        delete m_worker;
        delete m_thread;
        m_worker = nullptr;
        m_thread = nullptr;
    }
    if (result.empty())
        return; // a failed run leaves the last result as it was
    m_panorama = result;
    const QString results = i18n::t("Completedresults");
    // The results row is made once, by the first successful run, and later runs use it again.
    if (tree_model->findItems(results, Qt::MatchExactly | Qt::MatchRecursive).isEmpty()) {
        auto* node = new QStandardItem(results);
        node->setEditable(false);
        node->setDragEnabled(false);
        node->setDropEnabled(false);
        tree_model->appendRow(node);
    }
    // The image must be in the workspace before its row is selected, since that selection makes
    // on_tree_clicked show the result. Row 1 is the results row, right after the picture root.
    workspace->add_finish_img(m_panorama, results);
    settreeViewindex(1, 0);
    ui->pushButton_2->setEnabled(true);
}

// Sorts the tile pairs of a run into log messages and marks for the scene. The tile numbers in the
// quality data index the visible tiles, so the names are gathered in that same order.
void SplicedWindow::showQuality(const st::StitchQuality& q) {
    if (q.empty())
        return; // a manual run, or one that failed before its pairs
    // Names of the visible tiles, in run order.
    QStringList names;
    for (const st::ImageMeta& m : workspace->model().images)
        if (m.visable)
            names << m.source.name;
    // A tile index without a name is shown as its number counted from 1, so index 4 reads as 5.
    auto pairName = [&](const st::PairQuality& p) {
        return QStringLiteral("%1-%2").arg(names.value(p.i, QString::number(p.i + 1)),
                                           names.value(p.j, QString::number(p.j + 1)));
    };
    QStringList weak, unmatched;
    std::vector<StitchScene::LinkMark> marks;
    for (const st::PairQuality& p : q.pairs) {
        // A weak pair is listed as weak whether or not it was used; only a pair that is neither
        // weak nor used counts as unmatched.
        if (p.weak())
            weak << QStringLiteral("%1 (%2)").arg(pairName(p)).arg(p.confidence, 0, 'f', 2);
        else if (!p.used)
            unmatched << pairName(p);
        // The scene's tooltip names the status in the current language. Any status other than the
        // three compared here is shown as no link.
        const std::string status = p.status();
        const QString key = status == "link"        ? QStringLiteral("StitchLink")
                            : status == "weak link" ? QStringLiteral("StitchWeakLink")
                            : status == "dropped"   ? QStringLiteral("StitchDroppedLink")
                                                    : QStringLiteral("StitchNoLink");
        const QString tip =
            QStringLiteral("%1: %2, %3 %4")
                .arg(pairName(p), i18n::t(key), i18n::t(QStringLiteral("StitchConfidence")))
                .arg(p.confidence, 0, 'f', 2);
        // Every pair gets a mark, the unused ones too; the used flag goes along so that the scene
        // can tell them apart.
        marks.push_back({p.i, p.j, p.confidence, p.used, tip});
    }
    auto tileNames = [&](const std::vector<int>& tiles) {
        QStringList out;
        for (int t : tiles)
            out << names.value(t, QString::number(t + 1));
        return out.join(QStringLiteral(", "));
    };
    if (!q.refused.empty())
        ui->plainTextEdit->appendPlainText(
            i18n::t(QStringLiteral("StitchRefused")).arg(tileNames(q.refused)));
    if (!weak.isEmpty())
        ui->plainTextEdit->appendPlainText(
            i18n::t(QStringLiteral("StitchWeakLinks")).arg(weak.join(QStringLiteral(", "))));
    if (!unmatched.isEmpty())
        ui->plainTextEdit->appendPlainText(
            i18n::t(QStringLiteral("StitchUnmatched")).arg(unmatched.join(QStringLiteral(", "))));
    // Told only when no tile was refused, so a run with refused tiles logs that message without
    // this one.
    if (const std::vector<int> loose = q.layout_tiles(); !loose.empty() && q.refused.empty())
        ui->plainTextEdit->appendPlainText(
            i18n::t(QStringLiteral("StitchLayoutPlaced")).arg(tileNames(loose)));
    workspace->set_links(std::move(marks));
}

void SplicedWindow::settreeViewindex(int row, int column) {
    // A row that does not exist gives an invalid index, and the selection then stays as it is.
    const QModelIndex index = tree_model->index(row, column);
    if (!index.isValid())
        return;
    ui->treeView->setCurrentIndex(index);
    ui->treeView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
}

void SplicedWindow::saveimg() {
    const QString path = dialogs().getSaveFileName(
        this, QStringLiteral("Save Image"), QString(),
        QStringLiteral("JPG Files (*.jpg);;PNG Files (*.png);;TIFF Files (*.tif *.tiff)"));
    // The path is empty when the file dialog was cancelled.
    if (path.isEmpty() || m_panorama.empty())
        return;
    // The lambda holds path and the panorama by reference, so the work must be over before
    // run_beside returns.
    try {
        // A large panorama takes a while to encode: beside the window.
        run_beside(this, i18n::t(QStringLiteral("SavingPanorama")),
                   [&] { st::save_large_image(m_panorama, path); });
        ui->plainTextEdit->appendPlainText(
            i18n::t(QStringLiteral("SavedPanorama")).arg(QDir::toNativeSeparators(path)));
    } catch (const std::exception& e) {
        // The exception's exact wording selects the translated list of formats. If that text
        // changes where it is thrown, the user sees the raw message instead.
        const QString why = QString::fromUtf8(e.what());
        dialogs().warning(this, i18n::t("Warning"),
                          why == QLatin1String("Unsupported format")
                              ? i18n::t(QStringLiteral("PanoramaFormats"))
                              : why,
                          QMessageBox::Ok);
    }
    plyscope::page_out(m_panorama); // a large panorama goes back to its cache file
}

void SplicedWindow::closeEvent(QCloseEvent* event) {
    if (m_worker)
        m_worker->cancel(); // its end arrives as usual and releases the thread
    // A slot connected directly must not delete the window here, because the base class still
    // handles the event on it afterwards.
    emit closed();
    QWidget::closeEvent(event);
}
