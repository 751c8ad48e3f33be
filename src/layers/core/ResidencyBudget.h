#pragma once
// One budget for the pixels of file-backed layer memory (LayerMemory.h) that
// the process holds resident, whatever the number and size of the layers.
// Memory is counted in bands of kBandBytes of an image's memory. A band
// counts once rows of it are brought in or read through the hooks
// (page_in_rows, the canvas drawing a region, banded preparation); when the
// count passes the budget, the least recently used bands go back to their
// files (their pixels stay there and come back on their next use). Memory
// touched without a hook is not counted; page_out and page_out_rows take
// what they let go off the count.
//
// Thread-safe: every call may come from any thread. Paging a band out while
// another thread reads or writes it is safe (file-backed memory is shared
// with its file, and mapped entries are never written): it only costs the
// page faults that bring it back.
#include <QtGlobal>
#include <cstddef>
#include <list>
#include <mutex>
#include <opencv2/core/mat.hpp>
#include <unordered_map>

namespace plyscope::layers {

class ResidencyBudget {
public:
    static constexpr qint64 kDefaultBytes = qint64{1} << 30;
    static constexpr size_t kBandBytes = size_t{4} << 20;

    // The process's budget, kDefaultBytes until set_budget. Never destroyed.
    static ResidencyBudget& instance();

    // The most counted bytes kept resident; 0: no budget (nothing is paged
    // out for it). A lower budget pages out the oldest bands at once.
    void set_budget(qint64 bytes);
    qint64 budget() const;

    // The bytes counted as resident now.
    qint64 resident() const;

    // Counts rows [first, end) of `image` (a whole image, not a view of some
    // of its columns) as just used, then pages out the least recently used
    // other bands while the count is over the budget: the bands touched here
    // stay, even when they alone pass it. Does nothing for memory that is
    // not file-backed.
    void touch(const cv::Mat& image, int first, int end);

    // Takes the bands that lie wholly within rows [first, end) of `image`
    // off the count: their owner has paged them out. Whole image: all rows.
    void paged_out(const cv::Mat& image, int first, int end);
    void paged_out(const cv::Mat& image);

    // Takes all of `memory` off the count before it is unmapped. Called by
    // the layer allocators.
    void forget(const cv::UMatData* memory);

    ResidencyBudget(const ResidencyBudget&) = delete;
    ResidencyBudget& operator=(const ResidencyBudget&) = delete;

private:
    ResidencyBudget() = default;

    struct Band {
        const cv::UMatData* memory;
        size_t index;
        uchar* from;
        size_t bytes;
    };
    using Order = std::list<Band>; // most recently used first
    void drop(const cv::UMatData* memory, size_t firstBand, size_t endBand);
    void evict(size_t keep);

    mutable std::mutex m_mutex;
    Order m_order;
    std::unordered_map<const cv::UMatData*, std::unordered_map<size_t, Order::iterator>> m_bands;
    qint64 m_resident = 0;
    qint64 m_budget = kDefaultBytes;
};

} // namespace plyscope::layers
