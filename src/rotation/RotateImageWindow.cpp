#include "RotateImageWindow.h"

#include "common/I18n.h"
#include "layers/core/LayerLevels.h"
#include "layers/core/LayerMemory.h"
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

const char* const kAngleKeys[] = {"Clockwise90", "Clockwise180", "Counterclockwise90"};
const int kAngles[] = {90, 180, -90};

QPixmap labelIcon() {
    return QPixmap(QStringLiteral(":/icon/label"));
}

} // namespace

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
    ui->radioButton_3->setEnabled(all);
    // Items stay where they are rather than go: deleting them is a choice.
    if (!all && ui->radioButton_3->isChecked())
        ui->radioButton_5->setChecked(true);
}

void RotateImageWindow::chang_angle() {
    const int index = std::max(0, ui->comboBox->currentIndex());
    angle = kAngles[std::min(index, 2)];
    m_previewScene->clear();
    m_previewScene->addPixmap(labelIcon().transformed(QTransform().rotate(angle)));
}

void RotateImageWindow::apply_finish() {
    emit Rotate();
    close();
}

cv::Mat RotateImageWindow::apply_rotation_np(const cv::Mat& image, int angle) {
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
    if (image.empty())
        return {};
    const int w = image.cols;
    const int h = image.rows;
    cv::Mat M = cv::getRotationMatrix2D(cv::Point2f(w / 2.0f, h / 2.0f), angle, 1.0);
    const double cos = std::abs(M.at<double>(0, 0));
    const double sin = std::abs(M.at<double>(0, 1));
    const int newW = static_cast<int>(h * sin + w * cos);
    const int newH = static_cast<int>(h * cos + w * sin);
    M.at<double>(0, 2) += newW / 2.0 - w / 2.0;
    M.at<double>(1, 2) += newH / 2.0 - h / 2.0;
    // Band by band, so that of a file-backed layer and its turned copy only
    // a band is resident at a time; the content's box is found on the way.
    constexpr int kRows = 512;
    cv::Mat turned;
    turned.allocator = plyscope::allocator_for(image);
    turned.create(newH, newW, image.type());
    cv::Rect content;
    for (int y = 0; y < newH; y += kRows) {
        const int end = std::min(y + kRows, newH);
        cv::Mat band = turned.rowRange(y, end);
        cv::Mat toBand = M.clone();
        toBand.at<double>(1, 2) -= y;
        cv::warpAffine(image, band, toBand, band.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                       cv::Scalar(0, 0, 0));
        if (!crop) {
            cv::Mat grey = band, found;
            if (band.channels() == 3)
                cv::cvtColor(band, grey, cv::COLOR_BGR2GRAY);
            cv::findNonZero(grey, found);
            if (!found.empty())
                content |= cv::boundingRect(found) + cv::Point(0, y);
        }
        plyscope::page_out_rows(turned, y, end);
        plyscope::page_out(image);
    }
    if (!crop) {
        if (content.empty())
            return {turned, std::nullopt, cv::Matx23d::eye()};
        crop = content;
    }
    const cv::Rect box = *crop & cv::Rect(0, 0, turned.cols, turned.rows);
    cv::Matx23d transform = M;
    transform(0, 2) -= box.x;
    transform(1, 2) -= box.y;
    cv::Mat kept;
    kept.allocator = plyscope::allocator_for(turned);
    kept.create(box.size(), turned.type());
    for (int y = 0; y < box.height; y += kRows) {
        const int end = std::min(y + kRows, box.height);
        turned(cv::Rect(box.x, box.y + y, box.width, end - y)).copyTo(kept.rowRange(y, end));
        plyscope::page_out_rows(kept, y, end);
        plyscope::page_out_rows(turned, box.y + y, box.y + end);
    }
    return {kept, crop, transform};
}
