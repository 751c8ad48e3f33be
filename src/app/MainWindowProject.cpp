// Opening and saving projects: the side files, the exported image and the
// PKG file of the main window.
#include "MainWindow.h"
#include "annotation/AnnotationItem.h"
#include "annotation/AnnotationManager.h"
#include "annotation/core/ItemRecord.h"
#include "common/I18n.h"
#include "dialogs/Dialogs.h"
#include "project/core/ClassUtility.h"
#include "project/core/PackFiles.h"
#include "viewer/ImageViewer.h"

#include <QGraphicsScene>

void MainWindow::save_mask(const QString& layer,
                           const std::vector<plyscope::project::FillEntry>& entries) {
    if (filepath.isEmpty() || !Utility)
        return;
    QString error;
    if (!plyscope::project::save_mask(*Utility, filepath, layer, entries, &error))
        dialogs().warning(
            this, i18n::t(QStringLiteral("Warning")),
            QStringLiteral("The fills of \"%1\" could not be saved.\n%2").arg(layer, error));
}

bool MainWindow::save_temp() {
    if (!viewer->hasImage() || filepath.isEmpty())
        return false;
    if (!Utility) {
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                          QStringLiteral("The measurements cannot be saved: no valid sealed-text "
                                         "pass phrase is configured in %1.")
                              .arg(settings.path()));
        return false;
    }
    std::vector<plyscope::project::ItemInfo> records;
    for (QGraphicsItem* item : viewer->scene->items()) {
        if (!annotation_data(item))
            continue;
        const ItemInfo info = manager->get_item_info(item);
        if (info.type != QLatin1String("Unknown"))
            records.push_back(to_record(info));
    }
    QString error;
    if (!plyscope::project::save_temp(*Utility, filepath, records, &error)) {
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")),
                          QStringLiteral("The measurements could not be saved.\n%1").arg(error));
        return false;
    }
    return true;
}

void MainWindow::save_image() {
    if (mode_error() || !viewer->hasImage())
        return;
    const QString path =
        dialogs().getSaveFileName(this, QStringLiteral("Save Image"), QString(),
                                  QStringLiteral("JPG Files (*.jpg);;PNG Files (*.png);;BMP Files "
                                                 "(*.bmp)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!viewer->save_image(path, &error))
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")), error);
    save_temp();
}

void MainWindow::save_pkg() {
    if (mode_error() || !viewer->hasImage())
        return;
    const QString path = dialogs().getSaveFileName(this, QStringLiteral("Save PKG"), QString(),
                                                   QStringLiteral("PKG Files (*.pkg)"));
    if (path.isEmpty())
        return;
    std::vector<plyscope::project::LayerToSave> layers;
    for (int i = 0; i < viewer->layerCount(); ++i)
        layers.push_back({viewer->file_list.at(i), viewer->img_list[static_cast<size_t>(i)]});
    QString error;
    if (!plyscope::project::save_pkg(path, layers, manager->PixelCalibration, manager->unit,
                                     &error))
        dialogs().warning(this, i18n::t(QStringLiteral("Warning")), error);
    save_temp();
}
