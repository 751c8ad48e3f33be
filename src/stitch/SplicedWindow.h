#pragma once
// The splice window: the tiles in a tree (reorder by dragging, hide and
// show), the layout, overlap ratio and method, the stitch workspace, a run
// of the stitching worker on its own thread with a log and a progress bar,
// the result and saving it. GUI thread only; the tile images are shared
// with the layer set and only read (a run gets its own copies).
#include "stitch/StitchWorkspace.h"

#include <QStandardItemModel>
#include <QWidget>
#include <memory>
#include <opencv2/core/mat.hpp>

namespace Ui {
class Form;
}
namespace plyscope::stitch {
class Spliced;
struct StitchQuality;
}
class QThread;

class SplicedWindow : public QWidget {
    Q_OBJECT
public:
    SplicedWindow(const std::vector<cv::Mat>& images, const QStringList& names,
                  QWidget* parent = nullptr);
    // Cancels a run still going and waits for it to stop, which it does at
    // its next step: its thread must not outlive the window.
    ~SplicedWindow() override;

    std::unique_ptr<Ui::Form> ui;
    QStandardItemModel* tree_model = nullptr;
    StitchWorkspace* workspace = nullptr;
    bool spliced_running = false;

    const cv::Mat& last_panorama() const { return m_panorama; }

signals:
    void closed();

public slots:
    void type_chang(int index);
    void rate_chang(int index);
    void method_change(int index);
    void show_context_menu(const QPoint& pos);
    void toggle_node_status(QStandardItem* node, const QModelIndex& index, bool status);
    void sync_workspace_order();
    void runSpliced();
    void saveimg();
    void runbackaction();
    void textlog(const QString& text, int count);
    void settreeViewindex(int row, int column);

public:
    // The tree's current node changed. (Not a slot: the form's automatic
    // connections would take its name for one of theirs.)
    void on_tree_clicked(const QModelIndex& index);

protected:
    // Closing cancels a run still going: a closed window is never shown
    // again, so its result could not be seen.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStandardItem* pictureRoot() const;
    // The run's weak links, unmatched overlaps, tiles placed by the layout
    // alone and refused tiles, in the log; its links over the tiles.
    void showQuality(const plyscope::stitch::StitchQuality& quality);
    int columns() const;

    std::vector<cv::Mat> m_images;
    QStringList m_names;
    plyscope::stitch::Spliced* m_worker = nullptr;
    QThread* m_thread = nullptr;
    cv::Mat m_panorama;
};
