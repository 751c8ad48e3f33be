// A real-sized job in the real main window (offscreen): N synthetic JPEG
// layers of W x H are opened through the loading worker with an empty
// pyramid cache, then the canvas is repainted at fit-to-window zoom and at
// 100 %, the project is opened again from the cache (before any fill, whose
// replay would be timed with it), one fill is made with the fill tool, the
// layer is turned by 90 degrees and shown, filled again, and its turned
// pixels are made (as a save would read them); then the second layer (no
// fill on it) is levelled by 1.5 degrees and shown, repainted, and its
// levelled pixels are waited for (made beside the window). Prints the peak
// resident memory of the window's process (the layers are made by the
// parent), the time to the first (coarse) view and to full detail, the time
// of the reopening, the median repaint times, and the time and peak of the
// fill and the turn, against the targets; and, side by side, the time of
// vipsthumbnail (libvips) making a 1600 pixel view of the first file.
//
// Usage: bench_layer_view [LAYERS WIDTH HEIGHT] [--keep DIR] [--load-only]
//                         [--budget-mb MB]
//        (defaults 8 30000 20000; with --keep the layer files are made in
//        DIR once and reused; with --load-only no fill and no turn; the
//        layer memory's budget is the settings' unless --budget-mb gives
//        one, 0 for none)
#include "LayerBench.h"
#include "app/Application.h"
#include "app/CollapsiblePanel.h"
#include "app/MainWindow.h"
#include "layers/core/PyramidCache.h"
#include "layers/core/ResidencyBudget.h"
#include "rotation/RotateImageWindow.h"
#include "viewer/ImageViewer.h"
#include "viewer/TileImageItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Repaints the canvas `n` times; the median in ms.
double repaintMs(QWidget* viewport, int n) {
    std::vector<double> times;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        viewport->repaint();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(times);
}

void clickAt(QGraphicsView* view, QPointF scenePos) {
    const QPoint at = view->mapFromScene(scenePos);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
    }
}

// Waits for the loading to end, handling events every `ms`; false, with a
// line on stderr, when it ended without the layers.
bool waitForLayers(MainWindow& window, int ms) {
    while (window.is_loading())
        QApplication::processEvents(QEventLoop::AllEvents, ms);
    QApplication::processEvents();
    if (window.viewer->hasImage())
        return true;
    std::fprintf(stderr, "the layers did not load\n");
    return false;
}

// The window's process: everything measured, one line of figures on stdout.
int runWindow(int argc, char** argv, const QStringList& paths) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    useOwnStateFolder();
    init_app_resources();
    QApplication app(argc, argv);
    MainWindow window;
    window.resize(1151, 734);
    window.show();
    QApplication::processEvents();
    QGraphicsView* view = window.viewer->view;
    QWidget* viewport = view->viewport();

    // The first argument is the (empty) pyramid cache's folder.
    window.pyramid_cache =
        std::make_shared<plyscope::layers::PyramidCache>(paths.front(), qint64{200} << 30);
    if (const QByteArray mb = qgetenv("BENCH_LAYER_VIEW_BUDGET_MB"); !mb.isEmpty())
        plyscope::layers::ResidencyBudget::instance().set_budget(mb.toLongLong() << 20);
    const QStringList layers = paths.mid(1);
    const int total = 2 * static_cast<int>(layers.size()) + 1;

    QElapsedTimer clock;
    clock.start();
    window.start_project_loading(QStringLiteral("image"), layers, std::nullopt, total);
    while (!window.viewer->pixmap_item && window.is_loading())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    viewport->repaint();
    const double firstView = clock.nsecsElapsed() / 1e9;
    if (!waitForLayers(window, 20))
        return 1;
    viewport->repaint();
    const double fullDetail = clock.nsecsElapsed() / 1e9;
    const double loadPeak = statusMiB("VmHWM:");

    const double fitMs = repaintMs(viewport, 31);
    const QRectF whole = window.viewer->pixmap_item->boundingRect();
    view->setTransform(QTransform()); // 100 %
    view->centerOn(whole.center());
    const double fullMs = repaintMs(viewport, 31);
    const double viewPeak = statusMiB("VmHWM:");
    const double loadedRss = statusMiB("VmRSS:");

    // Every layer shown in turn and walked over at 100 % and at one half, as
    // a user comparing layers would: what this leaves resident is what the
    // layer memory's budget has to hold.
    resetPeak();
    for (int i = 0; i < window.viewer->layerCount(); ++i) {
        window.viewer->chang_image(i);
        for (const double scale : {1.0, 0.5}) {
            view->setTransform(QTransform::fromScale(scale, scale));
            constexpr int kSteps = 6;
            for (int gy = 0; gy < kSteps; ++gy)
                for (int gx = 0; gx < kSteps; ++gx) {
                    view->centerOn(whole.x() + whole.width() * (gx + 0.5) / kSteps,
                                   whole.y() + whole.height() * (gy + 0.5) / kSteps);
                    viewport->repaint();
                }
        }
    }
    window.viewer->chang_image(0);
    view->setTransform(QTransform());
    view->centerOn(whole.center());
    viewport->repaint();
    const double touredRss = statusMiB("VmRSS:");
    const double tourPeak = statusMiB("VmHWM:");

    // The same files again: every layer from the cache. A project is
    // reopened later, not while the disk still takes the entries just made:
    // those writes are let through first.
    sync();
    resetPeak();
    clock.restart();
    window.start_project_loading(QStringLiteral("image"), layers, std::nullopt, total);
    if (!waitForLayers(window, 5))
        return 1;
    viewport->repaint();
    const double reopenS = clock.nsecsElapsed() / 1e9;
    const double reopenPeak = statusMiB("VmHWM:");

    // With --load-only, nothing after the loads.
    const bool loadOnly = qEnvironmentVariableIsSet("BENCH_LAYER_VIEW_LOAD_ONLY");
    double fillS = 0, beforeFill = 0, fillPeak = 0, turnS = 0, beforeTurn = 0, turnPeak = 0;
    double turnedFillS = 0, turnedFillPeak = 0, madeS = 0, madePeak = 0;
    double levelShownS = 0, levelShownPeak = 0, levelMadeS = 0, levelMadePeak = 0;
    double levelRepaintMs = 0;
    bool turned = false, levelled = false;
    if (!loadOnly) {
        // A fill on the ground around the metal, at 100 %.
        resetPeak();
        beforeFill = statusMiB("VmRSS:");
        window.panel1->fill_btn->click();
        clock.restart();
        clickAt(view, whole.center() + QPointF(3, 3));
        QApplication::processEvents();
        fillS = clock.nsecsElapsed() / 1e9;
        fillPeak = statusMiB("VmHWM:");
        window.panel1->select_btn->click();

        resetPeak();
        beforeTurn = statusMiB("VmRSS:");
        window.RotateImageWindow_ui->angle = 90;
        window.RotateImageWindow_ui->group1->button(RotateImageWindow::CURRENT_LAYER)
            ->setChecked(true);
        clock.restart();
        window.on_rotate_finish();
        QApplication::processEvents();
        viewport->repaint(); // the turned layer shown
        turnS = clock.nsecsElapsed() / 1e9;
        turnPeak = statusMiB("VmHWM:");
        // The same fill again on the turned layer: it grows over the
        // untouched pixels, so it costs what the first one did.
        const QPointF seed = whole.center() + QPointF(3, 3);
        const QPointF turnedSeed(whole.height() - seed.y(), seed.x());
        view->centerOn(turnedSeed);
        window.panel1->fill_btn->click();
        resetPeak();
        clock.restart();
        clickAt(view, turnedSeed);
        QApplication::processEvents();
        turnedFillS = clock.nsecsElapsed() / 1e9;
        turnedFillPeak = statusMiB("VmHWM:");
        window.panel1->select_btn->click();
        // Then read whole, as a save or the AI would: the turned pixels made.
        resetPeak();
        clock.restart();
        window.viewer->layer_image(0);
        madeS = clock.nsecsElapsed() / 1e9;
        madePeak = statusMiB("VmHWM:");
        turned = window.viewer->img_list[0].size().height == static_cast<int>(whole.width());

        // A levelling confirmed on the second layer, shown, then read whole.
        if (window.viewer->layerCount() > 1) {
            window.selectimg_ComboBox->setCurrentIndex(1);
            QApplication::processEvents();
            const cv::Size before = window.viewer->img_list[1].size();
            resetPeak();
            clock.restart();
            window.rotate_img_h(1.5);
            QApplication::processEvents();
            viewport->repaint(); // the levelled layer shown
            levelShownS = clock.nsecsElapsed() / 1e9;
            levelShownPeak = statusMiB("VmHWM:");
            levelled = window.viewer->img_list[1].size() != before;
            levelRepaintMs = repaintMs(viewport, 11);
            // Its pixels are made beside the window meanwhile: the time from
            // the levelling until the layer holds them.
            while (window.viewer->img_list[1].pending())
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            levelMadeS = clock.nsecsElapsed() / 1e9;
            levelMadePeak = statusMiB("VmHWM:");
        }
    }

    // The share of the first layer that the fills covered (both fills cover
    // the same ground), counted after everything else was measured.
    double fillShare = 0;
    if (!loadOnly && !window.viewer->mask_list.empty()) {
        const cv::Mat mask = window.viewer->mask_list[0].stored();
        qint64 filled = 0;
        for (int y = 0; y < mask.rows; ++y) {
            const cv::Vec3b* row = mask.ptr<cv::Vec3b>(y);
            for (int x = 0; x < mask.cols; ++x)
                filled += row[x] != cv::Vec3b();
        }
        fillShare = mask.empty() ? 0 : double(filled) / mask.total();
    }
    std::printf("%.2f %.0f %.2f %.2f %.0f %.2f %.0f %.0f %.2f %.0f %.0f %d %.2f %.2f %.0f %.2f "
                "%.0f %.2f %.0f %.0f %.0f %.0f %.0f %.2f %.0f %.2f %.0f %d %.2f %.3f\n",
                firstView, loadPeak, fitMs, fullMs, viewPeak, fillS, beforeFill, fillPeak, turnS,
                beforeTurn, turnPeak, turned ? 1 : 0, fullDetail, reopenS, reopenPeak, madeS,
                madePeak, turnedFillS, turnedFillPeak, loadedRss, touredRss, tourPeak,
                plyscope::layers::ResidencyBudget::instance().budget() / 1048576.0, levelShownS,
                levelShownPeak, levelMadeS, levelMadePeak, levelled ? 1 : 0, levelRepaintMs, fillShare);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.value(0) == QLatin1String("--window"))
        return runWindow(argc, argv, args.mid(1));

    QString keep;
    if (const qsizetype k = args.indexOf(QStringLiteral("--keep")); k >= 0) {
        keep = args.value(k + 1);
        args.remove(k, 2);
    }
    if (const qsizetype k = args.indexOf(QStringLiteral("--load-only")); k >= 0) {
        qputenv("BENCH_LAYER_VIEW_LOAD_ONLY", "1"); // for the window's process
        args.remove(k);
    }
    if (const qsizetype k = args.indexOf(QStringLiteral("--budget-mb")); k >= 0) {
        qputenv("BENCH_LAYER_VIEW_BUDGET_MB", args.value(k + 1).toLocal8Bit());
        args.remove(k, 2);
    }
    const int layers = args.size() > 0 ? args[0].toInt() : 8;
    const int w = args.size() > 1 ? args[1].toInt() : 30000;
    const int h = args.size() > 2 ? args[2].toInt() : 20000;
    QTemporaryDir temp;
    const QString folder = keep.isEmpty() ? temp.path() : keep;
    QDir().mkpath(folder);
    QStringList paths;
    cv::Mat base;
    for (int i = 0; i < layers; ++i) {
        paths << QDir(folder).filePath(QStringLiteral("layer%1_%2x%3.jpg").arg(i).arg(w).arg(h));
        if (QFile::exists(paths.last()))
            continue;
        if (base.empty())
            base = syntheticLayer(w, h, 0);
        // Each layer a shade of its own.
        cv::Mat layer = base + cv::Scalar(i * 6, 0, 0);
        if (!cv::imwrite(paths.last().toStdString(), layer, {cv::IMWRITE_JPEG_QUALITY, 90}))
            return 1;
        std::fprintf(stderr, "made %s\n", qPrintable(paths.last()));
    }
    base.release();

    // Whatever an earlier run left to write back (the layer files, pyramid
    // entries) goes to the disk first, so that neither side is timed with it.
    sync();

    // The peer: libvips's thumbnail of the first file, shrunk on load.
    double vipsS = -1;
    {
        QElapsedTimer t;
        t.start();
        const QString out = QDir(temp.path()).filePath(QStringLiteral("thumb.jpg"));
        const QByteArray command = "vipsthumbnail '" + QFile::encodeName(paths.front()) +
                                   "' -s 1600 -o '" + QFile::encodeName(out) + "' 2>/dev/null";
        if (std::system(command.constData()) == 0)
            vipsS = t.nsecsElapsed() / 1e9;
    }
    QTemporaryDir cache;
    paths.prepend(cache.path());

    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return 1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        std::vector<QByteArray> bytes{QByteArray(argv[0]), QByteArray("--window")};
        for (const QString& p : paths)
            bytes.push_back(QFile::encodeName(p));
        std::vector<char*> childArgs;
        for (QByteArray& b : bytes)
            childArgs.push_back(b.data());
        childArgs.push_back(nullptr);
        execv(argv[0], childArgs.data());
        _exit(127);
    }
    close(pipeFds[1]);
    char out[1024] = {};
    const ssize_t n = read(pipeFds[0], out, sizeof out - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    double firstView, loadPeak, fitMs, fullMs, viewPeak, fillS, beforeFill, fillPeak, turnS,
        beforeTurn, turnPeak, fullDetail, reopenS, reopenPeak, madeS, madePeak, turnedFillS,
        turnedFillPeak, loadedRss, touredRss, tourPeak, budgetMiB, levelShownS, levelShownPeak,
        levelMadeS, levelMadePeak, levelRepaintMs = 0, fillShare = 0;
    int turned = 0, levelled = 0;
    if (n <= 0 ||
        std::sscanf(out,
                    "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %d %lf %lf %lf %lf %lf %lf %lf "
                    "%lf %lf %lf %lf %lf %lf %lf %lf %d %lf %lf",
                    &firstView, &loadPeak, &fitMs, &fullMs, &viewPeak, &fillS, &beforeFill,
                    &fillPeak, &turnS, &beforeTurn, &turnPeak, &turned, &fullDetail, &reopenS,
                    &reopenPeak, &madeS, &madePeak, &turnedFillS, &turnedFillPeak, &loadedRss,
                    &touredRss, &tourPeak, &budgetMiB, &levelShownS, &levelShownPeak, &levelMadeS,
                    &levelMadePeak, &levelled, &levelRepaintMs, &fillShare) != 30) {
        std::fprintf(stderr, "the window did not finish (status %d)\n", status);
        return 1;
    }
    const double peak = std::max({loadPeak, viewPeak, tourPeak, fillPeak, turnPeak, turnedFillPeak,
                                  madePeak, reopenPeak, levelShownPeak, levelMadePeak});
    auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    std::printf("%d layers of %d x %d JPEG in the main window (offscreen)\n", layers, w, h);
    if (vipsS > 0)
        std::printf("vipsthumbnail -s 1600      %8.2f s (first file)\n", vipsS);
    else
        std::printf("vipsthumbnail              not found (apt-get install libvips-tools)\n");
    std::printf("time to the first view     %8.2f s   ", firstView);
    if (vipsS > 0)
        std::printf("%.2f x vipsthumbnail, target <= 1.5: %s\n", firstView / vipsS,
                    verdict(firstView <= 1.5 * vipsS));
    else
        std::printf("\n");
    const double gigapixels = double(w) * h * layers / 1e9;
    std::printf("time to full detail        %8.2f s   (%.2f s per layer, %.2f s per gigapixel, "
                "target <= 10: %s)\n",
                fullDetail, fullDetail / layers, fullDetail / gigapixels,
                verdict(fullDetail / gigapixels <= 10));
    std::printf("reopening from the cache   %8.2f s   (%.2f s per layer), peak %.0f MiB   "
                "target <= 1 s: %s\n",
                reopenS, reopenS / layers, reopenPeak, verdict(reopenS <= 1.0));
    std::printf("peak resident, whole run   %8.0f MiB   target <= 4096: %s\n", peak,
                verdict(peak <= 4096));
    const double bound = budgetMiB + 300;
    std::printf("resident after the loads   %8.0f MiB   budget %.0f MiB + 300: %s\n", loadedRss,
                budgetMiB, verdict(loadedRss <= bound));
    std::printf("every layer walked over    %8.0f MiB, peak %.0f MiB   budget + 300: %s\n",
                touredRss, tourPeak, verdict(tourPeak <= bound));
    std::printf("repaint at fit, median     %8.2f ms    target < 16: %s\n", fitMs,
                verdict(fitMs < 16));
    std::printf("repaint at 100 %%, median   %8.2f ms    target < 16: %s\n", fullMs,
                verdict(fullMs < 16));
    if (qEnvironmentVariableIsSet("BENCH_LAYER_VIEW_LOAD_ONLY"))
        return 0;
    // The target is for a quarter of a layer; a fill over more of it may
    // take longer in proportion.
    const double perQuarter = fillShare > 0.25 ? fillS * 0.25 / fillShare : fillS;
    std::printf("one fill                   %8.2f s over %.0f %% of the layer (%.2f s a quarter, "
                "target <= 5: %s), peak %.0f MiB (from %.0f)   budget + 300: %s\n",
                fillS, 100 * fillShare, perQuarter, verdict(perQuarter <= 5), fillPeak, beforeFill,
                verdict(fillPeak <= bound));
    std::printf("one 90 degree turn shown   %8.2f s, peak %.0f MiB (from %.0f)   target < 1 s: "
                "%s%s\n",
                turnS, turnPeak, beforeTurn, verdict(turnS < 1.0),
                turned ? "" : "  (the layer did not turn)");
    std::printf("the fill on the turned one %8.2f s, peak %.0f MiB   budget + 300: %s\n",
                turnedFillS, turnedFillPeak, verdict(turnedFillPeak <= bound));
    std::printf("its pixels made when read  %8.2f s, peak %.0f MiB\n", madeS, madePeak);
    if (layers > 1) {
        std::printf("a 1.5 degree levelling shown %6.2f s, peak %.0f MiB   target < 1 s: %s%s\n",
                    levelShownS, levelShownPeak, verdict(levelShownS < 1.0),
                    levelled ? "" : "  (the layer was not levelled)");
        std::printf("its repaint at 100 %%, median %6.2f ms    target < 16: %s\n", levelRepaintMs,
                    verdict(levelRepaintMs < 16));
        std::printf("its pixels made beside it  %8.2f s after the levelling, peak %.0f MiB "
                    "(image and blurred copy)\n",
                    levelMadeS, levelMadePeak);
    }
    return 0;
}
