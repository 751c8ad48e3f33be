#include "stitch/TileManager.h"

#include <opencv2/imgproc.hpp>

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
    cv::Mat rgb;
    cv::cvtColor(source.image(piece), rgb, cv::COLOR_BGR2RGB);
    const QImage image = QImage(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step),
                                QImage::Format_RGB888)
                             .copy();
    m_lru.emplace_front(key, image);
    m_index[key] = m_lru.begin();
    if (m_lru.size() > CACHE_LIMIT) {
        m_index.erase(m_lru.back().first);
        m_lru.pop_back();
    }
    return image;
}
