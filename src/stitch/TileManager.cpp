#include "stitch/TileManager.h"

#include "common/LayerMemory.h"

#include <opencv2/imgproc.hpp>

namespace {

QImage toQImage(const cv::Mat& bgr) {
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    return QImage(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step),
                  QImage::Format_RGB888)
        .copy();
}

} // namespace

QImage TileManager::get_tile(const plyscope::stitch::ImageSource& source, int column, int row) {
    const Key key{source.id, column, row};
    if (const auto found = m_index.find(key); found != m_index.end()) {
        m_lru.splice(m_lru.begin(), m_lru, found->second);
        return found->second->second;
    }
    const cv::Rect piece = cv::Rect(column * TILE_SIZE, row * TILE_SIZE, TILE_SIZE, TILE_SIZE) &
                           cv::Rect(0, 0, source.image.cols, source.image.rows);
    if (piece.empty())
        return {};
    const QImage image = toQImage(source.image(piece));
    plyscope::page_out(source.image);
    m_lru.emplace_front(key, image);
    m_index[key] = m_lru.begin();
    if (m_lru.size() > CACHE_LIMIT) {
        m_index.erase(m_lru.back().first);
        m_lru.pop_back();
    }
    return image;
}

QImage TileManager::get_reduced(const plyscope::stitch::ImageSource& source) {
    if (const auto found = m_reduced.find(source.id); found != m_reduced.end())
        return found->second;
    const cv::Size size(std::max(1, source.image.cols / REDUCTION),
                        std::max(1, source.image.rows / REDUCTION));
    QImage image;
    if (!source.image.empty()) {
        cv::Mat small;
        cv::resize(source.image, small, size, 0, 0, cv::INTER_AREA);
        image = toQImage(small);
        plyscope::page_out(source.image);
    }
    m_reduced.emplace(source.id, image);
    return image;
}
