/*
 * Runs the dialog that picks which layers turn, by what angle and what happens to the items, and
 * holds the pixel and point arithmetic of turning. Clicks and angle changes reach chang_select and
 * chang_angle, which keep the choices consistent and the preview current. Confirming only emits
 * Rotate; the receiver then reads scope(), handling() and angle. The static functions use no
 * dialog state and can be called without a window.
 */
#include "RotateImageWindow.h"

#include "common/I18n.h"
#include "layers/core/LayerLevels.h"
#include "layers/core/LayerMemory.h"
#include "layers/core/Levelling.h"
#include "ui_RotateImage_ui.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTransform>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace {

// Entry i here names the angle at kAngles[i], and i is also the row in the angle box, so the two
// arrays must keep the same order and length.
const char* const kAngleKeys[] = {"Clockwise90", "Clockwise180", "Counterclockwise90"};
const int kAngles[] = {90, 180, -90};

QPixmap labelIcon() {
    return QPixmap(QStringLiteral(":/icon/label"));
}

} // namespace

// The texts come first because update_uitext also fills the angle box that chang_angle reads. The
// signals are connected last, so filling the box does not call chang_angle, which is run once by
// hand instead.
RotateImageWindow::RotateImageWindow(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::RotateImageForm>()) {
    ui->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Rotate Image"));
    setAttribute(Qt::WA_QuitOnClose, false);

    group1 = new QButtonGroup(this);
    group1->addButton(ui->radioButton, ALL_LAYERS);
    group1->addButton(ui->radioButton_2, CURRENT_LAYER);
    ui->radioButton->setChecked(true);
    group2 = new QButtonGroup(this);
    group2->addButton(ui->radioButton_3, TURN_ITEMS);
    group2->addButton(ui->radioButton_4, DELETE_ITEMS);
    group2->addButton(ui->radioButton_5, KEEP_ITEMS);
    ui->radioButton_3->setChecked(true);

    m_iconScene = new QGraphicsScene(this);
    m_iconScene->addPixmap(labelIcon());
    ui->graphicsView->setScene(m_iconScene);
    m_previewScene = new QGraphicsScene(this);
    ui->graphicsView_2->setScene(m_previewScene);

    update_uitext();
    chang_angle();

    connect(group1, &QButtonGroup::idClicked, this, [this] { chang_select(); });
    connect(ui->comboBox, &QComboBox::currentIndexChanged, this, [this] { chang_angle(); });
    connect(ui->pushButton, &QPushButton::clicked, this, &RotateImageWindow::apply_finish);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because unique_ptr needs the complete Ui::RotateImageForm to delete it, and the
// header only declares that type.
RotateImageWindow::~RotateImageWindow() = default;

void RotateImageWindow::update_uitext() {
    using i18n::t;
    ui->groupBox->setTitle(t(QStringLiteral("Scope")));
    ui->groupBox_2->setTitle(t(QStringLiteral("Angle")));
    ui->groupBox_3->setTitle(t(QStringLiteral("MeasurementHandling")));
    ui->radioButton->setText(t(QStringLiteral("AllImages")));
    ui->radioButton_2->setText(t(QStringLiteral("CurrentImage")));
    ui->radioButton_3->setText(t(QStringLiteral("RotateMeasurements")));
    ui->radioButton_4->setText(t(QStringLiteral("DeleteMeasurements")));
    ui->radioButton_5->setText(t(QStringLiteral("Keep")));
    ui->pushButton->setText(t(QStringLiteral("Fixed")));
    ui->pushButton_2->setText(t(QStringLiteral("Cancel")));
    // The first call adds the rows and later calls rename them in place, so the chosen angle
    // survives a change of language.
    for (int i = 0; i < 3; ++i) {
        const QString text = t(QString::fromLatin1(kAngleKeys[i]));
        if (ui->comboBox->count() <= i)
            ui->comboBox->addItem(text);
        else
            ui->comboBox->setItemText(i, text);
    }
}

int RotateImageWindow::scope() const {
    return group1->checkedId();
}

int RotateImageWindow::handling() const {
    return group2->checkedId();
}

void RotateImageWindow::chang_select() {
    const bool all = scope() == ALL_LAYERS;
    // Going back to all layers enables turning the items again but does not select it: the
    // handling stays at the last choice.
    ui->radioButton_3->setEnabled(all);
    // Items stay where they are rather than go: deleting them is a choice.
    if (!all && ui->radioButton_3->isChecked())
        ui->radioButton_5->setChecked(true);
}

void RotateImageWindow::chang_angle() {
    // An empty selection has index -1 and counts as row 0, so angle becomes 90; rows above 2 count
    // as row 2.
    const int index = std::max(0, ui->comboBox->currentIndex());
    angle = kAngles[std::min(index, 2)];
    m_previewScene->clear();
    m_previewScene->addPixmap(labelIcon().transformed(QTransform().rotate(angle)));
}

void RotateImageWindow::apply_finish() {
    // Emitted before close(), which ends a QDialog as rejected just as Cancel does, so this signal
    // is what tells a confirmation apart.
    emit Rotate();
    close();
}

cv::Mat RotateImageWindow::apply_rotation_np(const cv::Mat& image, int angle) {
    // The unturned returns here and in the default case share their pixels with the input; they
    // are not copies.
    if (image.empty())
        return image;
    switch (angle) {
    case 90:
        return plyscope::turn_layer(image, cv::ROTATE_90_CLOCKWISE);
    case 180:
        return plyscope::turn_layer(image, cv::ROTATE_180);
    case -90:
        return plyscope::turn_layer(image, cv::ROTATE_90_COUNTERCLOCKWISE);
    default:
        return image;
    }
}

QList<QPointF> RotateImageWindow::apply_rotation_point(const QList<QPointF>& points, double w,
                                                       double h, int angle) {
    QList<QPointF> out;
    if (angle != 90 && angle != 180 && angle != -90)
        return out;
    out.reserve(points.size());
    // w and h are the sizes before the turn. For w = 4, h = 3 the point (1, 0) goes to (3, 1) at
    // 90, (3, 3) at 180 and (0, 3) at -90.
    for (const QPointF& p : points) {
        if (angle == 90)
            out.append(QPointF(h - p.y(), p.x()));
        else if (angle == 180)
            out.append(QPointF(w - p.x(), h - p.y()));
        else
            out.append(QPointF(p.y(), w - p.x()));
    }
    return out;
}

cv::Mat RotateImageWindow::Gaussian_image(const cv::Mat& image) {
    return plyscope::prepare_layer(image);
}

RotateImageWindow::KeptAll RotateImageWindow::rotate_image_keep_all(const cv::Mat& image,
                                                                    double angle,
                                                                    std::optional<cv::Rect> crop) {
    // The sign runs opposite to apply_rotation_np: a positive angle here is counter-clockwise,
    // while 90 there is clockwise.
    plyscope::LevelledPixels levelled = plyscope::level_whole(image, angle, crop);
    return {std::move(levelled.image), levelled.crop, levelled.transform};
}
