// A die's worth of measurements in the real main window (offscreen): a
// measurement file of N rectangles (a grid of vias over one 4000 x 4000
// layer, a tenth of them in one group) is opened through the loading worker,
// the canvas is repainted at fit-to-window, at 100 % and at a zoom that shows
// about two thousand of them, everything is selected with one rubber band,
// deleted, and the deletion undone. Each N runs in a process of its own, so
// that every peak is its own; the parent prints the figures and their ratios
// to the smallest N. Times are CPU time of the process (all its threads):
// the machines that run this are shared, and wall time there measures the
// neighbours as much as us.
//
// Usage: bench_canvas_million [N...]      (defaults 10000 100000 1000000)
//        bench_canvas_million --one N DIR (one run, one line of figures)
#include "LayerBench.h"
#include "annotation/AnnotationItem.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "common/InstallationSettings.h"
#include "project/core/ClassUtility.h"
#include "project/core/SideFiles.h"
#include "viewer/ImageViewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPainterPath>
#include <QProcess>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <opencv2/imgcodecs.hpp>

namespace {

constexpr int SIDE = 4000; // layer width and height in pixels

// CPU time of the whole process since start() or restart().
class CpuClock {
public:
    void start() { m_start = now(); }
    void restart() { start(); }
    double ms() const { return (now() - m_start) * 1e3; }

private:
    static double now() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + t.tv_nsec / 1e9;
    }
    double m_start = 0;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Repaints the canvas `n` times; the median in ms.
double repaintMs(QWidget* viewport, int n) {
    std::vector<double> times;
    for (int i = 0; i < n; ++i) {
        CpuClock t;
        t.start();
        viewport->repaint();
        times.push_back(t.ms());
    }
    return median(times);
}

double msSince(const CpuClock& t) {
    return t.ms();
}

// Wheel steps at the viewport's centre, as the main window routes them.
void wheel(MainWindow& window, int steps) {
    QWidget* viewport = window.viewer->view->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    for (int i = 0; i < std::abs(steps); ++i) {
        QWheelEvent e(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, steps > 0 ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &e);
    }
}

// The measurement file of `count` vias and the layer image, in `dir`.
bool makeFiles(int count, const QString& dir, const SealedTextSecrets& secrets) {
    cv::Mat layer(SIDE, SIDE, CV_8UC3, cv::Scalar(40, 50, 60));
    if (!cv::imwrite(QString(dir + "/layer0.png").toStdString(), layer))
        return false;
    const int perRow = static_cast<int>(std::ceil(std::sqrt(double(count))));
    const double pitch = double(SIDE) / perRow;
    std::vector<ItemInfo> vias;
    vias.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        ItemInfo r;
        r.type = QStringLiteral("Rectangle");
        r.x = (i % perRow) * pitch, r.y = (i / perRow) * pitch;
        r.x_end = *r.x + pitch / 2, r.y_end = *r.y + pitch / 2;
        r.color = QColor(Qt::red), r.width = 1;
        r.area_type = false;
        r.SyncLayer_type = i % 10 == 0 ? QStringLiteral("Vias") : QString();
        r.name = QStringLiteral("VIA %1").arg(i);
        vias.push_back(std::move(r));
    }
    plyscope::project::ClassUtility utility(secrets);
    QString error;
    return plyscope::project::save_temp(utility, dir, vias, &error);
}

int runOne(int argc, char** argv, int count, const QString& dir) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    useOwnStateFolder();
    init_app_resources();
    QApplication app(argc, argv);
    const SealedTextSecrets secrets{QString(128, QLatin1Char('b')), 5, 70};
    if (!makeFiles(count, dir, secrets))
        return 2;
    MainWindow window(InstallationSettings{},
                      std::make_shared<plyscope::project::ClassUtility>(secrets));
    window.resize(1151, 734);
    window.show();
    QApplication::processEvents();
    QGraphicsView* view = window.viewer->view;
    QWidget* viewport = view->viewport();
    QGraphicsScene* scene = window.viewer->scene;
    resetPeak();
    const double before = statusMiB("VmRSS:");

    CpuClock clock;
    clock.start();
    window.start_project_loading(QStringLiteral("image"), {dir + "/layer0.png"}, std::nullopt, 3);
    // Waits for the loader's signals as the event loop would: a loop of
    // plain processEvents() would spin, and its CPU time count as opening.
    while (window.is_loading() || !window.viewer->hasImage())
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    viewport->repaint();
    const double openMs = msSince(clock);
    const double openPeak = statusMiB("VmHWM:");
    int items = 0;
    for (QGraphicsItem* item : scene->items())
        items += annotation_data(item) != nullptr;

    // 100 % at the top left, then out to the whole layer, then in to about
    // two thousand vias in view.
    const double fullMs = repaintMs(viewport, 11);
    clock.restart();
    wheel(window, -30);
    const double zoomOutMs = msSince(clock) / 30;
    const double fitMs = repaintMs(viewport, 5);
    const double perView = double(count) * viewport->width() * viewport->height() /
                           (SIDE * SIDE * std::pow(view->transform().m11(), 2));
    const int in = static_cast<int>(std::floor(std::log(perView / 2000) / std::log(1.25)));
    wheel(window, std::max(0, in));
    const double someMs = repaintMs(viewport, 11);

    // One via selected, as a click or a row of the tree selects it: the
    // properties and the summary follow.
    QGraphicsItem* one = nullptr;
    const QPointF centre = view->mapToScene(viewport->rect().center());
    for (QGraphicsItem* item : scene->items(QRectF(centre - QPointF(40, 40), QSizeF(80, 80))))
        if (annotation_data(item) && !one)
            one = item;
    // Wall time, this one: the window's own pause, not the journal's
    // thread that writes the change down meanwhile.
    // What the zoom left to do is done first.
    QApplication::processEvents();
    QElapsedTimer wall;
    wall.start();
    if (one)
        one->setSelected(true);
    QApplication::processEvents();
    const double oneMs = one ? wall.nsecsElapsed() / 1e6 : -1;
    scene->clearSelection();
    QApplication::processEvents();

    QPainterPath all;
    all.addRect(scene->sceneRect().adjusted(-10, -10, 10, 10));
    clock.restart();
    scene->setSelectionArea(all);
    const double selectMs = msSince(clock);
    const auto selected = scene->selectedItems().size();
    clock.restart();
    window.delete_select_item();
    viewport->repaint();
    const double deleteMs = msSince(clock);
    clock.restart();
    window.undo_stack->undo();
    viewport->repaint();
    const double undoMs = msSince(clock);
    const double peak = statusMiB("VmHWM:");

    std::printf("%d %d %lld %.0f %.0f %.0f %.2f %.2f %.2f %.1f %.0f %.0f %.0f %.0f %.1f\n", count,
                items, static_cast<long long>(selected), openMs, openPeak - before, fullMs, someMs,
                fitMs, zoomOutMs, selectMs, deleteMs, undoMs, peak - before, openPeak, oneMs);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && QByteArray(argv[1]) == "--one")
        return runOne(argc, argv, std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]));

    QCoreApplication app(argc, argv);
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {10000, 100000, 1000000};

    std::printf("%9s %8s %9s %9s %10s %9s %9s %9s %9s %9s %9s %9s %9s\n", "N", "open ms",
                "open MiB", "100% ms", "~2000 ms", "fit ms", "zoom ms", "select ms", "delete ms",
                "undo ms", "peak MiB", "MiB/1000", "ratio");
    std::vector<double> first;
    for (int count : counts) {
        QTemporaryDir dir;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--one", QString::number(count), dir.path()});
        child.waitForFinished(-1);
        const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
        if (f.size() < 15) {
            std::printf("%9d failed (exit %d)\n", count, child.exitCode());
            continue;
        }
        std::vector<double> v;
        for (const QByteArray& x : f)
            v.push_back(x.toDouble());
        // open, 100 %, ~2000, fit, zoom step, select, delete, undo, peak
        const std::vector<double> shown{v[3], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12]};
        if (first.empty())
            first = shown;
        std::printf("%9d %8.0f %9.0f %9.2f %10.2f %9.2f %9.2f %9.1f %9.0f %9.0f %9.0f %9.2f\n",
                    count, v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                    v[12] / count * 1000);
        std::printf("%9s", "ratio");
        for (size_t i = 0; i < shown.size(); ++i)
            std::printf(" %8.1f", first[i] > 0 ? shown[i] / first[i] : 0.0);
        std::printf("   (to N = %d; items %d, selected %d; one selected in %.1f ms)\n",
                    counts.front(), int(v[1]), int(v[2]), v[14]);
    }
    return 0;
}
