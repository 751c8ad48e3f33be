/*
 * Converts BGR images to QImages for drawing, either piece by piece through a bounded cache or as
 * one reduced copy per image, both looked up by the source's id, so changed pixels under an old id
 * would not show.
 */
#include "stitch/TileManager.h"

#include "layers/core/LayerMemory.h"

#include <opencv2/imgproc.hpp>

namespace {

QImage toQImage(const cv::Mat& bgr) {
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    // The QImage constructor only wraps the buffer of `rgb`, which is freed on return, hence the
    // deep copy; the step is passed because QImage would otherwise assume rows aligned to 4 bytes.
    return QImage(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step),
                  QImage::Format_RGB888)
        .copy();
}

} // namespace

QImage TileManager::get_tile(const plyscope::stitch::ImageSource& source, int column, int row) {
    const Key key{source.id, column, row};
    if (const auto found = m_index.find(key); found != m_index.end()) {
        // Splicing relinks the node without invalidating iterators, so the one in `m_index` stays
        // good.
        m_lru.splice(m_lru.begin(), m_lru, found->second);
        return found->second->second;
    }
    // Pieces at the right and bottom edges are cut short: at a width of 1300, column 2 is 276
    // pixels wide.
    const cv::Rect piece = cv::Rect(column * TILE_SIZE, row * TILE_SIZE, TILE_SIZE, TILE_SIZE) &
                           cv::Rect(0, 0, source.image.cols, source.image.rows);
    if (piece.empty())
        return {};
    const QImage image = toQImage(source.image(piece));
    plyscope::page_out(source.image);
    m_lru.emplace_front(key, image);
    m_index[key] = m_lru.begin();
    if (m_lru.size() > CACHE_LIMIT) {
        // The index entry goes first, since its key is read from the node about to be destroyed.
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
        // Whole blocks of REDUCTION pixels, band by band: of a panorama in a
        // cache file, only the band being reduced is resident.
        cv::Mat small(size, source.image.type());
        // A width of 1300 gives 162 reduced columns from 1296 pixels; the last 4 are left out.
        const int whole = std::min(source.image.cols, size.width * REDUCTION);
        constexpr int kBand = 64; // rows of the copy
        for (int top = 0; top < size.height; top += kBand) {
            const int end = std::min(top + kBand, size.height);
            const int first = top * REDUCTION;
            const int last = std::min(source.image.rows, end * REDUCTION);
            cv::resize(source.image(cv::Range(first, last), cv::Range(0, whole)),
                       small.rowRange(top, end), cv::Size(size.width, end - top), 0, 0,
                       cv::INTER_AREA);
            plyscope::page_out_rows(source.image, first, last);
        }
        image = toQImage(small);
    }
    // An empty source is remembered too, as a null image.
    m_reduced.emplace(source.id, image);
    return image;
}
