#pragma once
// Pieces of 512 x 512 pixels of the workspace's images, converted to QImage
// once and kept in a least-recently-used cache shared by all tile items, so
// that images of many thousands of pixels draw without a full-size pixmap;
// and an eighth-size copy of each image for drawing far zoomed out, so that
// a view of hundreds of tiles reads each image once. Images in cache files
// go back to them once read. GUI thread only.
#include "stitch/core/StitchModel.h"

#include <QImage>
#include <list>
#include <map>
#include <tuple>

class TileManager {
public:
    static constexpr int TILE_SIZE = 512;
    static constexpr int CACHE_LIMIT = 200;

    // The piece at (column, row) of `source`, or a null image where the piece
    // lies outside the image.
    QImage get_tile(const plyscope::stitch::ImageSource& source, int column, int row);

    // `source` at 1 / REDUCTION of its size, made on first use.
    static constexpr int REDUCTION = 8;
    QImage get_reduced(const plyscope::stitch::ImageSource& source);

    size_t cached() const { return m_lru.size(); }

private:
    using Key = std::tuple<quint64, int, int>; // source identity, column, row
    std::list<std::pair<Key, QImage>> m_lru;   // most recently used first
    std::map<Key, std::list<std::pair<Key, QImage>>::iterator> m_index;
    std::map<quint64, QImage> m_reduced; // by source identity
};
