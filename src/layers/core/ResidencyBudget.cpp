/*
 * Keeps counted bands of file-backed memory in one list ordered by use, and hands the oldest back
 * to their files with madvise once their total passes the budget. A touch moves bands to the front
 * of the list and then evicts from its back, while paged_out and forget only take bands off the
 * books. The list, the map that finds a band in it and the running total change together under one
 * mutex. The private drop and evict don't lock it themselves, so their callers must already hold
 * it.
 */
#include "ResidencyBudget.h"

#include "LayerMemory.h"

#include <algorithm>
#include <sys/mman.h>
#include <unistd.h>

namespace plyscope::layers {

namespace {

const uintptr_t kPage = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));

// The bytes of rows [first, end) of `image` within its memory, as offsets
// from the memory's start; empty when no row is left.
std::pair<size_t, size_t> rowOffsets(const cv::Mat& image, int first, int end) {
    first = std::max(first, 0);
    end = std::min(end, image.rows);
    if (end <= first)
        return {0, 0};
    // Offsets count from the start of the allocation, not from image.data, so a view of some rows
    // falls into the same bands as the whole image.
    const uchar* base = image.u->origdata;
    return {static_cast<size_t>(image.ptr(first) - base),
            static_cast<size_t>(image.ptr(end - 1) - base) + image.step[0]};
}

} // namespace

ResidencyBudget& ResidencyBudget::instance() {
    static auto* budget = new ResidencyBudget();
    return *budget;
}

void ResidencyBudget::set_budget(qint64 bytes) {
    const std::lock_guard lock(m_mutex);
    m_budget = std::max<qint64>(bytes, 0);
    // No band was just used here, so none is shielded from eviction.
    evict(0);
}

qint64 ResidencyBudget::budget() const {
    const std::lock_guard lock(m_mutex);
    return m_budget;
}

qint64 ResidencyBudget::resident() const {
    const std::lock_guard lock(m_mutex);
    return m_resident;
}

void ResidencyBudget::touch(const cv::Mat& image, int first, int end) {
    if (!is_file_backed(image))
        return;
    const auto [from, to] = rowOffsets(image, first, end);
    if (to <= from)
        return;
    const cv::UMatData* memory = image.u;
    const size_t size = memory->size;
    const std::lock_guard lock(m_mutex);
    auto& bands = m_bands[memory];
    size_t touched = 0;
    // With 4 MiB bands, rows covering bytes 3 to 9 MiB touch bands 0, 1 and 2, so touched ends at
    // 3.
    for (size_t i = from / kBandBytes; i * kBandBytes < std::min(to, size); ++i, ++touched) {
        if (const auto at = bands.find(i); at != bands.end()) {
            // Splicing moves the list node without invalidating its iterator, so the one held in
            // the map stays right.
            m_order.splice(m_order.begin(), m_order, at->second);
            continue;
        }
        const size_t bytes = std::min(kBandBytes, size - i * kBandBytes);
        m_order.push_front({memory, i, memory->origdata + i * kBandBytes, bytes});
        bands.emplace(i, m_order.begin());
        m_resident += static_cast<qint64>(bytes);
    }
    // Found and new bands alike now stand at the front, so keeping that many entries spares
    // exactly the ones touched here.
    evict(touched);
}

void ResidencyBudget::paged_out(const cv::Mat& image, int first, int end) {
    if (!is_file_backed(image))
        return;
    const auto [from, to] = rowOffsets(image, first, end);
    const size_t size = image.u->size;
    // Only bands wholly within: the rest of a band may still be resident.
    const size_t firstBand = (from + kBandBytes - 1) / kBandBytes;
    // The last band may be short, so it counts as whole once the rows reach the end of the memory.
    // In 10 MiB, rows from 3 to 10 MiB drop bands 1 and 2; rows from 3 to 9 MiB drop only band 1.
    const size_t endBand = to >= size ? (size + kBandBytes - 1) / kBandBytes : to / kBandBytes;
    const std::lock_guard lock(m_mutex);
    drop(image.u, firstBand, endBand);
}

void ResidencyBudget::paged_out(const cv::Mat& image) {
    if (!is_file_backed(image))
        return;
    const std::lock_guard lock(m_mutex);
    drop(image.u, 0, SIZE_MAX);
}

void ResidencyBudget::forget(const cv::UMatData* memory) {
    const std::lock_guard lock(m_mutex);
    drop(memory, 0, SIZE_MAX);
}

void ResidencyBudget::drop(const cv::UMatData* memory, size_t firstBand, size_t endBand) {
    const auto found = m_bands.find(memory);
    if (found == m_bands.end() || endBand <= firstBand)
        return;
    auto& bands = found->second;
    for (auto it = bands.begin(); it != bands.end();) {
        if (it->first < firstBand || it->first >= endBand) {
            ++it;
            continue;
        }
        m_resident -= static_cast<qint64>(it->second->bytes);
        // The list node goes first, because its iterator is lost with the map entry.
        m_order.erase(it->second);
        it = bands.erase(it);
    }
    if (bands.empty())
        m_bands.erase(found);
}

void ResidencyBudget::evict(size_t keep) {
    // Under the lock: a band's memory is unmapped only after forget, so the
    // pages dropped here are still the band's.
    while (m_budget > 0 && m_resident > m_budget && m_order.size() > keep) {
        // A copy, since its fields are still needed after pop_back destroys the node.
        const Band band = m_order.back();
        // madvise needs a page-aligned start, so the range is widened to whole pages at both ends.
        const uintptr_t a = reinterpret_cast<uintptr_t>(band.from) / kPage * kPage;
        const uintptr_t b =
            (reinterpret_cast<uintptr_t>(band.from) + band.bytes + kPage - 1) / kPage * kPage;
        madvise(reinterpret_cast<void*>(a), b - a, MADV_DONTNEED);
        auto& bands = m_bands[band.memory];
        bands.erase(band.index);
        if (bands.empty())
            m_bands.erase(band.memory);
        m_order.pop_back();
        m_resident -= static_cast<qint64>(band.bytes);
    }
}

} // namespace plyscope::layers
