#include "LayerLevels.h"

#include "LayerMemory.h"

#include <algorithm>
#include <mutex>
#include <opencv2/imgproc.hpp>
#include <unordered_map>
#include <utility>

namespace plyscope {

namespace {

// Rows per band: a multiple of every level's reduction, so that a band's
// rows land on whole rows of every level.
constexpr int kBandRows = 1024;
constexpr int kBlurReach = 2; // rows of the 5 x 5 kernel above and below a row

std::mutex registryLock;
std::unordered_map<const cv::UMatData*, std::shared_ptr<const Levels>>& registry() {
    static auto* r = new std::unordered_map<const cv::UMatData*, std::shared_ptr<const Levels>>;
    return *r;
}

// Whether `image` is the whole of its memory, so that levels registered with
// the memory are the levels of this image.
bool wholeOfItsMemory(const cv::Mat& image) {
    return image.u && image.data == image.u->data && image.isContinuous() &&
           image.total() * image.elemSize() == image.u->size;
}

int levelCount(cv::Size size) {
    int n = 0;
    for (int side = std::max(size.width, size.height); side > kSmallestLevelSide; side /= 2)
        ++n;
    return n;
}

} // namespace

bool wants_levels(cv::Size size) {
    return std::max(size.width, size.height) > kLevelsFromSide;
}

std::vector<cv::Size> level_sizes(cv::Size size) {
    std::vector<cv::Size> sizes;
    if (size.empty() || !wants_levels(size))
        return sizes;
    for (int k = levelCount(size); k > 0 && size.width >= 2 && size.height >= 2; --k) {
        size = cv::Size(size.width / 2, size.height / 2);
        sizes.push_back(size);
    }
    return sizes;
}

Levels new_levels(const cv::Mat& image, bool zeroed) {
    Levels levels;
    cv::MatAllocator* allocator = allocator_for(image);
    for (const cv::Size size : level_sizes(image.size())) {
        if (zeroed) {
            levels.push_back(new_zeroed(size.height, size.width, image.type(), allocator));
        } else {
            cv::Mat level;
            level.allocator = allocator;
            level.create(size, image.type());
            levels.push_back(level);
        }
    }
    return levels;
}

void reduce_into(Levels& levels, const cv::Mat& image, const cv::Rect& region, bool pageOut) {
    cv::Mat from = image;
    cv::Rect r = region & cv::Rect(0, 0, image.cols, image.rows);
    std::vector<cv::Rect> made;
    for (cv::Mat& level : levels) {
        // The level's pixels whose 2 x 2 blocks meet the region.
        r = cv::Rect(cv::Point(r.x / 2, r.y / 2),
                     cv::Point((r.br().x + 1) / 2, (r.br().y + 1) / 2)) &
            cv::Rect(0, 0, level.cols, level.rows);
        if (r.empty())
            break;
        cv::Mat to = level(r);
        if (r.width == level.cols) // whole rows
            page_in_rows(level, r.y, r.br().y, true);
        cv::resize(from(cv::Rect(r.x * 2, r.y * 2, r.width * 2, r.height * 2)), to, r.size(), 0, 0,
                   cv::INTER_AREA);
        made.push_back(r);
        from = level;
    }
    // After every level is made: each level is read again for the next.
    if (pageOut)
        for (size_t k = 0; k < made.size(); ++k)
            page_out_rows(levels[k], made[k].y, made[k].br().y);
}

std::shared_ptr<const Levels> registered_levels(const cv::Mat& image) {
    if (!wholeOfItsMemory(image))
        return nullptr;
    std::lock_guard lock(registryLock);
    const auto it = registry().find(image.u);
    return it == registry().end() ? nullptr : it->second;
}

namespace {

std::shared_ptr<const Levels> keep(const cv::Mat& image, Levels levels) {
    auto shared = std::make_shared<const Levels>(std::move(levels));
    if (wholeOfItsMemory(image) && is_layer_memory(image)) {
        std::shared_ptr<const Levels> replaced; // freed after the lock is let go
        std::lock_guard lock(registryLock);
        replaced = std::exchange(registry()[image.u], shared);
    }
    return shared;
}

} // namespace

void set_levels(const cv::Mat& image, Levels levels) {
    keep(image, std::move(levels));
}

namespace {

// `image` turned band by band into memory from allocator_for(image).
cv::Mat turnedInBands(const cv::Mat& image, int rotateCode,
                      const std::function<void(double)>& progress = {}) {
    const bool quarter = rotateCode != cv::ROTATE_180;
    cv::Mat out;
    out.allocator = allocator_for(image);
    out.create(quarter ? image.cols : image.rows, quarter ? image.rows : image.cols, image.type());
    // A quarter turn reads a band of columns, a few bytes of every row: wide
    // bands read each page of the image about once.
    const int rowsPerBand = quarter ? 2048 : 512;
    for (int y = 0; y < out.rows; y += rowsPerBand) {
        const int end = std::min(y + rowsPerBand, out.rows);
        // The part of the image that lands on rows [y, end) of the result.
        cv::Mat from;
        if (rotateCode == cv::ROTATE_90_CLOCKWISE)
            from = image.colRange(y, end);
        else if (rotateCode == cv::ROTATE_90_COUNTERCLOCKWISE)
            from = image.colRange(image.cols - end, image.cols - y);
        else
            from = image.rowRange(image.rows - end, image.rows - y);
        cv::Mat to = out.rowRange(y, end);
        page_in_rows(out, y, end, true);
        if (quarter) {
            // A band of columns reaches every row, a few pages of each; the
            // system reads ahead around each page it brings in, so a whole
            // band read at once would bring in much of the image. The rows
            // go in chunks, each let go before the next.
            constexpr int kChunkRows = 256;
            for (int r = 0; r < image.rows; r += kChunkRows) {
                const int rEnd = std::min(r + kChunkRows, image.rows);
                // Rows [r, rEnd) of the image are columns of the result:
                // from the right for a clockwise turn, else from the left.
                cv::Mat into = rotateCode == cv::ROTATE_90_CLOCKWISE
                                   ? to.colRange(image.rows - rEnd, image.rows - r)
                                   : to.colRange(r, rEnd);
                cv::rotate(from.rowRange(r, rEnd), into, rotateCode);
                page_out_rows(image, r, rEnd);
            }
        } else {
            cv::rotate(from, to, rotateCode);
            page_out_rows(image, image.rows - end, image.rows - y);
        }
        page_out_rows(out, y, end);
        if (progress)
            progress(static_cast<double>(end) / out.rows);
    }
    return out;
}

} // namespace

cv::Mat turn_layer(const cv::Mat& image, int rotateCode,
                   const std::function<void(double)>& progress) {
    cv::Mat out = turnedInBands(image, rotateCode, progress);
    if (const auto levels = registered_levels(image)) {
        Levels turned;
        for (const cv::Mat& level : *levels)
            turned.push_back(turnedInBands(level, rotateCode));
        set_levels(out, std::move(turned));
    }
    return out;
}

void forget_levels(const cv::UMatData* memory) {
    // The levels' own memory comes back here when they are freed: they are
    // freed after the lock is let go.
    std::shared_ptr<const Levels> gone;
    std::lock_guard lock(registryLock);
    const auto it = registry().find(memory);
    if (it == registry().end())
        return;
    gone = std::move(it->second);
    registry().erase(it);
}

std::shared_ptr<const Levels> levels_of(const cv::Mat& image) {
    if (image.empty() || !wants_levels(image.size()))
        return nullptr;
    if (auto known = registered_levels(image))
        return known;
    Levels levels = new_levels(image, false);
    for (int y = 0; y < image.rows; y += kBandRows) {
        const int end = std::min(y + kBandRows, image.rows);
        reduce_into(levels, image, cv::Rect(0, y, image.cols, end - y), true);
        page_out_rows(image, y, end);
    }
    return keep(image, std::move(levels));
}

BandedPreparation::BandedPreparation(cv::Size size, int type, bool makeLevels, Put put,
                                     int bandRows)
    : m_size(size), m_type(type), m_put(std::move(put)), m_bandRows(std::max(1, bandRows)) {
    if (makeLevels)
        m_levelSizes = level_sizes(size);
    // Each band must begin on a row that every level reduces whole: a band
    // count of rows a multiple of 2 to the number of levels (a layer of more
    // than a few hundred thousand rows has more levels than 1024 allows).
    if (const int step = 1 << std::min<size_t>(m_levelSizes.size(), 20); m_bandRows % step)
        m_bandRows += step - m_bandRows % step;
}

void BandedPreparation::add_rows(const cv::Mat& rows) {
    if (rows.empty())
        return;
    CV_Assert(rows.cols == m_size.width && rows.type() == m_type &&
              m_in + rows.rows <= m_size.height);
    if (m_window.rows < m_held + rows.rows) {
        cv::Mat wider(m_held + rows.rows + m_bandRows + 2 * kBlurReach, m_size.width, m_type);
        if (m_held > 0)
            m_window.rowRange(0, m_held).copyTo(wider.rowRange(0, m_held));
        m_window = wider;
    }
    rows.copyTo(m_window.rowRange(m_held, m_held + rows.rows));
    m_held += rows.rows;
    m_in += rows.rows;
    while (m_made < m_size.height &&
           m_in >= std::min(m_size.height, m_made + m_bandRows + kBlurReach))
        makeBand();
}

void BandedPreparation::makeBand() {
    const int y = m_made;
    const int end = std::min(y + m_bandRows, m_size.height);
    const int from = std::max(0, y - kBlurReach), to = std::min(m_size.height, end + kBlurReach);
    const auto held = [&](int a, int b) { return m_window.rowRange(a - m_first, b - m_first); };
    // Each band is blurred as a whole image of its own, with the rows the
    // kernel reaches around it: the filter then runs exactly as over the
    // whole layer (over a view into a larger image, it takes other paths
    // and rounds differently), so fills replay on the same values whichever
    // way the layer was prepared. The window begins with those rows; a
    // header of its own over them is such a whole image, with no copy.
    CV_Assert(m_first == from);
    const cv::Mat band(to - from, m_size.width, m_type, m_window.data, m_window.step);
    cv::GaussianBlur(band, m_out, cv::Size(5, 5), 11);
    m_put(0, y, m_out.rowRange(y - from, end - from));
    // Each level's rows of this band from the band of the level above it;
    // a band begins on a whole row of every level.
    cv::Mat above = held(y, end);
    int aboveFirst = y;
    for (size_t k = 0; k < m_levelSizes.size(); ++k) {
        const cv::Size size = m_levelSizes[k];
        const int first = aboveFirst / 2;
        const int last = std::min(size.height, (aboveFirst + above.rows) / 2);
        if (last <= first)
            break;
        cv::Mat& level = m_level[k % 2];
        cv::resize(above(cv::Rect(0, 0, size.width * 2, (last - first) * 2)), level,
                   cv::Size(size.width, last - first), 0, 0, cv::INTER_AREA);
        m_put(static_cast<int>(k) + 1, first, level);
        above = level;
        aboveFirst = first;
    }
    // The next band's blur reaches back kBlurReach rows.
    const int keepFrom = std::max(m_first, end - kBlurReach);
    const int kept = m_first + m_held - keepFrom;
    if (keepFrom > m_first && kept > 0) {
        // Through a buffer: where the rows go may overlap where they are.
        held(keepFrom, keepFrom + kept).copyTo(m_rest);
        m_rest.copyTo(m_window.rowRange(0, kept));
    }
    m_held = kept;
    m_first = keepFrom;
    m_made = end;
}

BandedPreparation::Put BandedPreparation::into(cv::Mat blurred, Levels levels) {
    return [blurred, levels](int plane, int y, const cv::Mat& rows) {
        cv::Mat to = plane == 0 ? blurred : levels[static_cast<size_t>(plane) - 1];
        const int end = y + rows.rows;
        page_in_rows(to, y, end, true);
        rows.copyTo(to.rowRange(y, end));
        page_out_rows(to, y, end);
    };
}

cv::Mat prepare_layer(const cv::Mat& image, const std::function<void(double)>& progress) {
    cv::Mat blurred;
    blurred.allocator = is_file_backed(image) ? companion_allocator() : layer_allocator();
    blurred.create(image.size(), image.type());
    if (image.empty())
        return blurred;
    const bool makeLevels = wants_levels(image.size()) && !registered_levels(image);
    const Levels levels = makeLevels ? new_levels(image, false) : Levels();
    BandedPreparation preparation(image.size(), image.type(), makeLevels,
                                  BandedPreparation::into(blurred, levels));
    for (int y = 0; y < image.rows; y += kBandRows) {
        const int end = std::min(y + kBandRows, image.rows);
        page_in_rows(image, y, end, false);
        preparation.add_rows(image.rowRange(y, end));
        page_out_rows(image, y, end);
        if (progress)
            progress(static_cast<double>(end) / image.rows);
    }
    page_out(image);
    if (makeLevels)
        keep(image, levels);
    return blurred;
}

} // namespace plyscope
