#include "MaskItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <opencv2/imgproc.hpp>

MaskItem::MaskItem(const cv::Mat& image, const cv::Mat& initial_mask) {
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsMovable, false);
    setAcceptedMouseButtons(Qt::NoButton);
    setCacheMode(NoCache);
    setZValue(-500);
    base_img = image;
    h = image.rows;
    w = image.cols;
    m_flood = cv::Mat::zeros(h + 2, w + 2, CV_8UC1);
    if (!initial_mask.empty())
        accumulated_mask = initial_mask.clone();
    else
        accumulated_mask = cv::Mat::zeros(h, w, CV_8UC3);
    init_display_buffer();
}

std::optional<MaskItem::Fill> MaskItem::add_mask_at(int x, int y, const cv::Vec3b& colour) {
    if (x < 0 || y < 0 || x >= w || y >= h)
        return std::nullopt;
    Fill fill;
    fill.colour = colour;
    fill.seed = {x, y, colour[0], colour[1], colour[2], threshold, base_img_name, layout_name};
    mask_list.push_back(fill.seed);

    const double d = threshold * 10.0;
    if (!m_floodDirty.empty())
        m_flood(m_floodDirty).setTo(0);
    cv::Rect rect;
    cv::floodFill(base_img, m_flood, cv::Point(x, y), cv::Scalar(colour[0], colour[1], colour[2]),
                  &rect, cv::Scalar(d, d, d), cv::Scalar(d, d, d),
                  cv::FLOODFILL_MASK_ONLY | cv::FLOODFILL_FIXED_RANGE);
    m_floodDirty = cv::Rect(rect.x + 1, rect.y + 1, rect.width, rect.height);
    fill.region = QRect(rect.x, rect.y, rect.width, rect.height);

    const bool sameSize = accumulated_mask.rows == h && accumulated_mask.cols == w;
    for (int r = 0; r < rect.height; ++r) {
        const uchar* flood = m_flood.ptr<uchar>(rect.y + 1 + r) + rect.x + 1;
        cv::Vec4b* shown = m_display.ptr<cv::Vec4b>(rect.y + r) + rect.x;
        for (int c = 0; c < rect.width; ++c) {
            if (!flood[c])
                continue;
            fill.rows.push_back(r);
            fill.cols.push_back(c);
            if (sameSize) {
                cv::Vec3b& px = accumulated_mask.at<cv::Vec3b>(rect.y + r, rect.x + c);
                fill.old_values.push_back(px);
                px = colour;
            } else {
                fill.old_values.push_back(cv::Vec3b(0, 0, 0));
            }
            shown[c] = cv::Vec4b(colour[2], colour[1], colour[0], 255);
        }
    }
    update(QRectF(fill.region));
    return fill;
}

void MaskItem::set_mask(const cv::Mat& mask) {
    accumulated_mask = mask.empty() ? cv::Mat(cv::Mat::zeros(h, w, CV_8UC3)) : mask;
}

void MaskItem::set_img(const cv::Mat& image) {
    prepareGeometryChange();
    base_img = image;
    h = image.rows;
    w = image.cols;
    m_flood = cv::Mat::zeros(h + 2, w + 2, CV_8UC1);
    m_floodDirty = cv::Rect();
    init_display_buffer();
}

void MaskItem::init_display_buffer() {
    m_display = cv::Mat::zeros(h, w, CV_8UC4);
    m_displayImage = QImage(m_display.data, w, h, static_cast<qsizetype>(m_display.step),
                            QImage::Format_RGBA8888);
    if (!accumulated_mask.empty())
        refresh_region(
            QRect(0, 0, std::min(w, accumulated_mask.cols), std::min(h, accumulated_mask.rows)));
    update();
}

void MaskItem::refresh_region(const QRect& region) {
    const QRect r = region & QRect(0, 0, std::min(w, accumulated_mask.cols),
                                   std::min(h, accumulated_mask.rows));
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const cv::Vec3b* mask = accumulated_mask.ptr<cv::Vec3b>(y);
        cv::Vec4b* shown = m_display.ptr<cv::Vec4b>(y);
        for (int x = r.left(); x <= r.right(); ++x) {
            const cv::Vec3b& m = mask[x];
            const bool filled = m[0] || m[1] || m[2];
            shown[x] = cv::Vec4b(m[2], m[1], m[0], filled ? 255 : 0);
        }
    }
    update(QRectF(r));
}

void MaskItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    if (m_displayImage.isNull())
        return;
    QRectF exposed = option ? option->exposedRect : boundingRect();
    if (painter->hasClipping())
        exposed &= painter->clipBoundingRect();
    const QRect part = exposed.toAlignedRect() & QRect(0, 0, w, h);
    if (!part.isEmpty())
        painter->drawImage(QRectF(part), m_displayImage, QRectF(part));
}
