#pragma once
// Memory for layer images. A large layer (and its blurred copy) is held in
// pages backed by an unnamed file in the user's cache folder, so that the
// operating system pages it in and out like a file instead of keeping it
// resident; the algorithms still see an ordinary cv::Mat. The file has no
// name: the system removes it when the last image on it is released, also
// after a crash, so nothing is left behind in the cache folder. Smaller
// images, and large ones when the cache folder cannot take them, come from
// the heap, with huge pages asked for the large ones. The environment
// variable PLYSCOPE_LAYERS_IN_HEAP (any value) keeps every layer in the heap.
#include <QString>
#include <cstddef>
#include <memory>
#include <opencv2/core/mat.hpp>

namespace plyscope {

// Images of at least this many bytes are file-backed: a layer of about
// 10000 x 9000 pixels and more.
constexpr size_t kFileBackedBytes = size_t{256} << 20;

// The allocator of layer images and their blurred copies. Never destroyed.
cv::MatAllocator* layer_allocator();

// A set of layers (images, blurred copies, levels) larger than this lives
// in cache files whatever the size of each layer: hundreds of tiles of a
// panorama are as heavy as one large layer.
constexpr qint64 kLayerSetInCacheFiles = qint64{4} << 30;

// The allocator of the images of a set of layers of `bytes` in all:
// companion_allocator() (every image file-backed) beyond
// kLayerSetInCacheFiles while cache files are in use, else layer_allocator().
cv::MatAllocator* allocator_for_layer_set(qint64 bytes);

// The allocator of the buffers that go with a file-backed layer (its reduced
// levels, its fill buffers): file-backed from 8 MiB on, so that what a large
// layer brings along is paged like the layer. Never destroyed.
cv::MatAllocator* companion_allocator();

// companion_allocator() for a file-backed `layer`, else layer_allocator().
cv::MatAllocator* allocator_for(const cv::Mat& layer);

// A new image of zeros from `allocator`. A file-backed one is zero as it
// comes from its file: no page of it is touched (and made resident) here.
cv::Mat new_zeroed(int rows, int cols, int type, cv::MatAllocator* allocator);

// Whether `allocator` is layer_allocator() or companion_allocator().
bool is_layer_allocator(const cv::MatAllocator* allocator);

// Whether `image`'s memory comes from layer_allocator() or companion_allocator().
bool is_layer_memory(const cv::Mat& image);

// Drops what was registered with `memory` (its reduced levels) as it is
// freed. Called by the layer allocators.
void forget_levels(const cv::UMatData* memory);

// An image of `rows` x `cols` of `type` over the row-contiguous pixels at
// `data`, which lie in a copy-on-write mapping of a file that `mapping`
// keeps (the mapping lives while any image over it does). It is layer memory
// and file-backed: page_out lets its pages go back to the file. Layers are
// never changed in place, and such an image must not be: a page written and
// then paged out would come back as the file has it.
cv::Mat mapped_image(std::shared_ptr<void> mapping, uchar* data, int rows, int cols, int type);

// Whether the pixels of `image` live in a cache file.
bool is_file_backed(const cv::Mat& image);

// Drops the pixels of a file-backed image from the process's resident
// memory (they stay in the file); they come back on their next use. Does
// nothing for other images.
void page_out(const cv::Mat& image);

// page_out for the whole pages within rows [first, end) of `image`, which
// must be a whole image (not a view of part of its columns).
void page_out_rows(const cv::Mat& image, int first, int end);

// Brings rows [first, end) of a file-backed image into the process's memory
// in one call, before they are read or (`forWriting`) written: a page fault
// for every page costs dearly on some machines (a 600 MP layer's blurred
// copy took 450,000 of them). Same condition on `image` as page_out_rows.
// Does nothing for other images.
void page_in_rows(const cv::Mat& image, int first, int end, bool forWriting);

// While one lives on a thread, the file-backed memory that the thread
// allocates comes into the process at once (page_in_rows), for a writer
// such as an image codec that is about to fill all of it.
class PagedInAllocations {
public:
    PagedInAllocations();
    ~PagedInAllocations();
    PagedInAllocations(const PagedInAllocations&) = delete;
    PagedInAllocations& operator=(const PagedInAllocations&) = delete;
};

// Copies `from` into `to` (a whole image of the same size and type), or
// zeroes `to` when `from` is empty, band by band: of file-backed images only
// a band is resident at a time.
void copy_in_bands(const cv::Mat& from, cv::Mat& to);
// A copy of `image` in memory from allocator_for(image), made as
// copy_in_bands makes it.
cv::Mat clone_in_bands(const cv::Mat& image);

// Whether large images go to cache files: the cache folder exists and
// PLYSCOPE_LAYERS_IN_HEAP is not set.
bool cache_files_in_use();

// Throws InputError, naming `what`, when `bytes` more cannot fit in the
// cache folder's disk (keeping the reserve every cache file keeps). The text
// names the need, what the disk can take and the folder.
void check_cache_space_fits(qint64 bytes, const QString& what);

// The room the cache folder's disk keeps free besides cache files and the
// checks above, 1 GiB unless set. Any thread.
void set_cache_disk_reserve(qint64 bytes);

// The folder of the cache files: <cache>/plyscope/layers, owner-only.
QString layer_cache_folder();

} // namespace plyscope
