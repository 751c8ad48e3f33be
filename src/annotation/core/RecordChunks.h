#pragma once
// Item records in file order, held in chunks so that a consumer can let
// them go as it goes: a measurement file of a million records is some
// 600 MB of records, which must not stay alive while a million items are
// built from them.
//
// Records go in at the back and come out at the front, each once; a chunk
// is freed as soon as its last record has been taken. Chunks are large
// enough that the allocator maps each on its own, so a freed chunk goes
// back to the system whichever thread made it.
//
// Not thread-safe: one thread at a time (a loader fills it, then hands it to
// the GUI thread, which takes the records).
#include "ItemInfo.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class RecordChunks {
public:
    RecordChunks() = default;
    // Copies `records`, in order.
    explicit RecordChunks(const std::vector<ItemInfo>& records);
    RecordChunks(RecordChunks&&) noexcept = default;
    RecordChunks& operator=(RecordChunks&&) noexcept = default;
    RecordChunks(const RecordChunks&) = delete;
    RecordChunks& operator=(const RecordChunks&) = delete;

    void push_back(ItemInfo&& record);

    // The records not yet taken.
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    // Takes the first record not yet taken out; nothing when none is left.
    std::optional<ItemInfo> take_front();

    // Visits the records not yet taken, in order, without taking them.
    void for_each(const std::function<void(const ItemInfo&)>& visit) const;
    // The records not yet taken, copied, in order.
    std::vector<ItemInfo> to_vector() const;

    // Records per chunk: 64 Ki records of about half a kilobyte each, above
    // the size from which the allocator always maps memory of its own.
    static constexpr std::size_t kChunkRecords = 65536;

private:
    std::deque<std::vector<ItemInfo>> m_chunks;
    std::size_t m_front = 0; // records taken from the first chunk
    std::size_t m_size = 0;
};
