#include "LayerMemory.h"

#include "ResidencyBudget.h"
#include "common/InputError.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <optional>
#include <sys/mman.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace plyscope {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
// Heap images of this size and more ask for transparent huge pages: in 4 KiB
// pages every one costs thousands of page faults when first written (and
// decoding threads queue for them in the kernel), in huge pages a few dozen.
constexpr size_t kLarge = 4 * kHugePage;
constexpr int kFileBacked = 1; // UMatData::allocatorFlags_: mapped from a cache file
constexpr int kMapped = 2;     // a view of a file mapping that others own
// Room the cache folder's disk must keep free besides the new file.
std::atomic<unsigned long long> g_diskReserve{1ull << 30};

bool heapOnly() {
    static const bool set = qEnvironmentVariableIsSet("PLYSCOPE_LAYERS_IN_HEAP");
    return set;
}

const QByteArray& cacheFolder() {
    static const QByteArray folder = QFile::encodeName(layer_cache_folder());
    return folder;
}

// Bytes the cache folder's disk can still take, beyond its reserve.
unsigned long long cacheSpace() {
    struct statvfs disk {};
    if (cacheFolder().isEmpty() || statvfs(cacheFolder().constData(), &disk) != 0)
        return 0;
    const unsigned long long free = static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
    const unsigned long long reserve = g_diskReserve.load();
    return free > reserve ? free - reserve : 0;
}

// A shared mapping of a new unnamed file of `bytes` in the cache folder,
// with its blocks reserved (a full disk fails here, not as a fault on a
// later write), or null when the folder cannot take it.
void* mapCacheFile(size_t bytes) {
    if (cacheSpace() < bytes)
        return nullptr;
    const int fd = open(cacheFolder().constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    void* p = MAP_FAILED;
    if (posix_fallocate(fd, 0, static_cast<off_t>(bytes)) == 0)
        p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd); // the mapping keeps the file
    return p == MAP_FAILED ? nullptr : p;
}

thread_local int t_pagedIn = 0; // PagedInAllocations alive on this thread

class LayerAllocator final : public cv::MatAllocator {
public:
    explicit LayerAllocator(size_t fileBackedFrom) : m_fileBackedFrom(fileBackedFrom) {}

    cv::UMatData* allocate(int dims, const int* sizes, int type, void* data0, size_t* step,
                           cv::AccessFlag, cv::UMatUsageFlags) const override {
        size_t total = CV_ELEM_SIZE(type);
        for (int i = dims - 1; i >= 0; --i) {
            if (step) {
                if (data0 && step[i] != cv::Mat::AUTO_STEP)
                    total = step[i];
                else
                    step[i] = total;
            }
            total *= static_cast<size_t>(sizes[i]);
        }
        auto* data = static_cast<uchar*>(data0);
        int kind = 0;
        if (!data && total >= m_fileBackedFrom && !heapOnly()) {
            data = static_cast<uchar*>(mapCacheFile(total));
            kind = data ? kFileBacked : 0;
#ifdef MADV_POPULATE_WRITE
            if (data && t_pagedIn > 0)
                madvise(data, total, MADV_POPULATE_WRITE); // a hint, as in page_in_rows
#endif
        }
        if (!data && total >= kLarge) {
            const size_t rounded = (total + kHugePage - 1) / kHugePage * kHugePage;
            void* p = nullptr;
            if (posix_memalign(&p, kHugePage, rounded) != 0)
                throw std::bad_alloc();
            madvise(p, rounded, MADV_HUGEPAGE); // a hint; failure is harmless
            data = static_cast<uchar*>(p);
        } else if (!data) {
            data = static_cast<uchar*>(cv::fastMalloc(total));
        }
        auto* u = new cv::UMatData(this);
        u->data = u->origdata = data;
        u->size = total;
        u->allocatorFlags_ = kind;
        if (data0)
            u->flags |= cv::UMatData::USER_ALLOCATED;
        return u;
    }

    bool allocate(cv::UMatData* u, cv::AccessFlag, cv::UMatUsageFlags) const override {
        return u != nullptr;
    }

    void deallocate(cv::UMatData* u) const override {
        if (!u)
            return;
        forget_levels(u);
        if (!(u->flags & cv::UMatData::USER_ALLOCATED)) {
            if (u->allocatorFlags_ == kFileBacked) {
                layers::ResidencyBudget::instance().forget(u);
                munmap(u->origdata, u->size);
            } else if (u->size >= kLarge)
                std::free(u->origdata);
            else
                cv::fastFree(u->origdata);
        }
        delete u;
    }

private:
    size_t m_fileBackedFrom;
};

// The images of mapped_image: the next allocation on this thread takes
// the memory handed over here.
struct MappedMemory {
    std::shared_ptr<void> mapping;
    uchar* data = nullptr;
};
thread_local MappedMemory t_mapped;

class MappedAllocator final : public cv::MatAllocator {
public:
    cv::UMatData* allocate(int dims, const int* sizes, int type, void* data0, size_t* step,
                           cv::AccessFlag access, cv::UMatUsageFlags usage) const override {
        // A header copied from a mapped image that makes a new image: it
        // gets memory as the images that go with a file-backed layer do.
        if (data0 || !t_mapped.data)
            return companion_allocator()->allocate(dims, sizes, type, data0, step, access, usage);
        size_t total = CV_ELEM_SIZE(type);
        for (int i = dims - 1; i >= 0; --i) {
            if (step)
                step[i] = total;
            total *= static_cast<size_t>(sizes[i]);
        }
        auto* u = new cv::UMatData(this);
        u->data = u->origdata = std::exchange(t_mapped.data, nullptr);
        u->size = total;
        u->allocatorFlags_ = kMapped;
        u->userdata = new std::shared_ptr<void>(std::move(t_mapped.mapping));
        return u;
    }

    bool allocate(cv::UMatData* u, cv::AccessFlag, cv::UMatUsageFlags) const override {
        return u != nullptr;
    }

    void deallocate(cv::UMatData* u) const override {
        if (!u)
            return;
        forget_levels(u);
        layers::ResidencyBudget::instance().forget(u);
        delete static_cast<std::shared_ptr<void>*>(u->userdata);
        delete u;
    }
};

cv::MatAllocator* mappedAllocator() {
    static auto* allocator = new MappedAllocator();
    return allocator;
}

bool ours(const cv::UMatData* u) {
    return u && is_layer_allocator(u->currAllocator);
}

} // namespace

cv::Mat mapped_image(std::shared_ptr<void> mapping, uchar* data, int rows, int cols, int type) {
    t_mapped = {std::move(mapping), data};
    cv::Mat m;
    m.allocator = mappedAllocator();
    try {
        m.create(rows, cols, type);
    } catch (...) {
        t_mapped = {};
        throw;
    }
    return m;
}

cv::MatAllocator* layer_allocator() {
    static auto* allocator = new LayerAllocator(kFileBackedBytes);
    return allocator;
}

cv::MatAllocator* companion_allocator() {
    static auto* allocator = new LayerAllocator(size_t{8} << 20);
    return allocator;
}

bool is_layer_allocator(const cv::MatAllocator* allocator) {
    return allocator == layer_allocator() || allocator == companion_allocator() ||
           allocator == mappedAllocator();
}

cv::MatAllocator* allocator_for_layer_set(qint64 bytes) {
    return bytes > kLayerSetInCacheFiles && cache_files_in_use() ? companion_allocator()
                                                                 : layer_allocator();
}

cv::MatAllocator* allocator_for(const cv::Mat& layer) {
    return is_file_backed(layer) ? companion_allocator() : layer_allocator();
}

cv::Mat new_zeroed(int rows, int cols, int type, cv::MatAllocator* allocator) {
    cv::Mat m;
    m.allocator = allocator;
    m.create(rows, cols, type);
    if (!is_file_backed(m))
        m.setTo(cv::Scalar::all(0));
    return m;
}

bool is_layer_memory(const cv::Mat& image) {
    return ours(image.u);
}

bool is_file_backed(const cv::Mat& image) {
    return ours(image.u) &&
           (image.u->allocatorFlags_ == kFileBacked || image.u->allocatorFlags_ == kMapped);
}

void page_out(const cv::Mat& image) {
    if (!is_file_backed(image))
        return;
    // The process lets go of the pages; they stay in the file's page cache
    // (written back by the system in its time) and fault back in on use.
    madvise(image.u->origdata, image.u->size, MADV_DONTNEED);
    layers::ResidencyBudget::instance().paged_out(image);
}

namespace {

// The bytes [from, to) of rows [first, end) of `image`, clipped to its rows;
// nothing when no row is left.
std::optional<std::pair<uintptr_t, uintptr_t>> rowBytes(const cv::Mat& image, int first, int end) {
    first = std::max(first, 0);
    end = std::min(end, image.rows);
    if (!is_file_backed(image) || end <= first)
        return std::nullopt;
    return std::pair{reinterpret_cast<uintptr_t>(image.ptr(first)),
                     reinterpret_cast<uintptr_t>(image.ptr(end - 1)) + image.step[0]};
}

const uintptr_t kPage = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));

} // namespace

void page_out_rows(const cv::Mat& image, int first, int end) {
    const auto bytes = rowBytes(image, first, end);
    if (!bytes)
        return;
    const auto [from, to] = *bytes;
    const uintptr_t a = (from + kPage - 1) / kPage * kPage, b = to / kPage * kPage;
    if (b > a)
        madvise(reinterpret_cast<void*>(a), b - a, MADV_DONTNEED);
    layers::ResidencyBudget::instance().paged_out(image, first, end);
}

void page_in_rows(const cv::Mat& image, int first, int end, bool forWriting) {
#if defined(MADV_POPULATE_READ) && defined(MADV_POPULATE_WRITE)
    const auto bytes = rowBytes(image, first, end);
    if (!bytes)
        return;
    const auto [from, to] = *bytes;
    const uintptr_t a = from / kPage * kPage, b = (to + kPage - 1) / kPage * kPage;
    // A hint: an older system without it faults the pages in one by one.
    madvise(reinterpret_cast<void*>(a), b - a,
            forWriting ? MADV_POPULATE_WRITE : MADV_POPULATE_READ);
#else
    (void)forWriting;
#endif
    layers::ResidencyBudget::instance().touch(image, first, end);
}

PagedInAllocations::PagedInAllocations() {
    ++t_pagedIn;
}

PagedInAllocations::~PagedInAllocations() {
    --t_pagedIn;
}

void copy_in_bands(const cv::Mat& from, cv::Mat& to) {
    const int bandRows = std::max(1, (32 << 20) / std::max<int>(1, static_cast<int>(to.step[0])));
    for (int y = 0; y < to.rows; y += bandRows) {
        const int end = std::min(y + bandRows, to.rows);
        cv::Mat band = to.rowRange(y, end);
        page_in_rows(to, y, end, true);
        if (from.empty()) {
            band.setTo(cv::Scalar::all(0));
        } else {
            from.rowRange(y, end).copyTo(band);
            page_out_rows(from, y, end);
        }
        page_out_rows(to, y, end);
    }
}

cv::Mat clone_in_bands(const cv::Mat& image) {
    cv::Mat copy;
    copy.allocator = allocator_for(image);
    copy.create(image.size(), image.type());
    copy_in_bands(image, copy);
    return copy;
}

bool cache_files_in_use() {
    return !heapOnly() && !cacheFolder().isEmpty();
}

void check_cache_space_fits(qint64 bytes, const QString& what) {
    const unsigned long long space = cacheSpace();
    if (bytes <= 0 || static_cast<unsigned long long>(bytes) <= space)
        return;
    char text[96];
    std::snprintf(text, sizeof text, "%.1f GB in the cache folder, but its disk has %.1f GB free",
                  static_cast<double>(bytes) / 1e9, static_cast<double>(space) / 1e9);
    throw InputError(what.toStdString() + " need about " + text + " (" +
                     layer_cache_folder().toStdString() + ")");
}

void set_cache_disk_reserve(qint64 bytes) {
    g_diskReserve = static_cast<unsigned long long>(std::max<qint64>(bytes, 0));
}

QString layer_cache_folder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                           QStringLiteral("/plyscope/layers");
    if (!QDir().mkpath(folder))
        return {};
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

} // namespace plyscope
