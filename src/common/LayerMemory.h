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
#include <opencv2/core/mat.hpp>

namespace plyscope {

// Images of at least this many bytes are file-backed: a layer of about
// 10000 x 9000 pixels and more.
constexpr size_t kFileBackedBytes = size_t{256} << 20;

// The allocator of layer images and their blurred copies. Never destroyed.
cv::MatAllocator* layer_allocator();

// Whether the pixels of `image` live in a cache file.
bool is_file_backed(const cv::Mat& image);

// Drops the pixels of a file-backed image from the process's resident
// memory (they stay in the file); they come back on their next use. Does
// nothing for other images.
void page_out(const cv::Mat& image);

// The folder of the cache files: <cache>/plyscope/layers, owner-only.
QString layer_cache_folder();

} // namespace plyscope
