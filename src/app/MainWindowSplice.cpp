// The main window's side of stitching: opening the splice window on the
// layers and coming back when it closes.
#include "CollapsiblePanel.h"
#include "MainWindow.h"
#include "common/I18n.h"
#include "dialogs/Dialogs.h"
#include "stitch/SplicedWindow.h"
#include "viewer/ImageViewer.h"

#include <QFileInfo>
#include <QPushButton>

void MainWindow::start_splice_ui(bool checked) {
    if (!checked)
        return;
    if (viewer->img_list.empty()) {
        // Nothing to stitch yet: say where the tiles come from, and leave
        // the tool as it was.
        panel1->select_btn->setChecked(true);
        dialogs().information(this, i18n::t(QStringLiteral("Splice")),
                              i18n::t(QStringLiteral("SpliceNeedsLayers")));
        return;
    }
    QStringList names;
    for (const QString& file : viewer->file_list)
        names << QFileInfo(file).completeBaseName();
    // The tiles are the layers as shown: pending turns are made now.
    splicedui = std::make_unique<SplicedWindow>(viewer->layer_images(), names);
    splicedui->setWindowIcon(windowIcon());
    connect(splicedui.get(), &SplicedWindow::closed, this, &MainWindow::on_spliced_closed);
    splicedui->show();
    hide();
    panel1->select_btn->setChecked(true);
}

void MainWindow::on_spliced_closed() {
    show();
}
