/*
 * Keeps records as a queue in chunks of fixed capacity, so that a drained chunk can be dropped
 * while the others stay in place. m_front is the index of the next record in the first chunk, and
 * m_size counts the records not yet taken.
 */
#include "RecordChunks.h"

#include <utility>

// glibc maps every allocation from 32 MiB up on its own, whatever its
// threshold has grown to.
static_assert(RecordChunks::kChunkRecords * sizeof(ItemInfo) > (std::size_t(32) << 20));

RecordChunks::RecordChunks(const std::vector<ItemInfo>& records) {
    for (const ItemInfo& r : records)
        push_back(ItemInfo(r));
}

void RecordChunks::push_back(ItemInfo&& record) {
    if (m_chunks.empty() || m_chunks.back().size() == kChunkRecords) {
        m_chunks.emplace_back();
        m_chunks.back().reserve(kChunkRecords); // never grows: no copy, one mapping
    }
    m_chunks.back().push_back(std::move(record));
    ++m_size;
}

std::optional<ItemInfo> RecordChunks::take_front() {
    if (m_size == 0)
        return std::nullopt;
    std::vector<ItemInfo>& first = m_chunks.front();
    std::optional<ItemInfo> out(std::move(first[m_front]));
    --m_size;
    // Comparing with the filled size also drops a partly filled last chunk, so the next push_back
    // starts a fresh one.
    if (++m_front == first.size()) {
        m_chunks.pop_front();
        m_front = 0;
    }
    return out;
}

void RecordChunks::for_each(const std::function<void(const ItemInfo&)>& visit) const {
    // Only the first chunk can hold records already taken, so later ones start at 0.
    std::size_t from = m_front;
    for (const std::vector<ItemInfo>& chunk : m_chunks) {
        for (std::size_t i = from; i < chunk.size(); ++i)
            visit(chunk[i]);
        from = 0;
    }
}

std::vector<ItemInfo> RecordChunks::to_vector() const {
    std::vector<ItemInfo> out;
    out.reserve(m_size);
    for_each([&](const ItemInfo& r) { out.push_back(r); });
    return out;
}
