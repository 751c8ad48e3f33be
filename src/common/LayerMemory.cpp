#include "LayerMemory.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace plyscope {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
// Heap images of this size and more ask for transparent huge pages: in 4 KiB
// pages every one costs thousands of page faults when first written (and
// decoding threads queue for them in the kernel), in huge pages a few dozen.
constexpr size_t kLarge = 4 * kHugePage;
constexpr int kFileBacked = 1;           // UMatData::allocatorFlags_: mapped from a cache file
// Room the cache folder's disk must keep free besides the new file.
constexpr unsigned long long kDiskReserve = 1ull << 30;

// A shared mapping of a new unnamed file of `bytes` in the cache folder,
// with its blocks reserved (a full disk fails here, not as a fault on a
// later write), or null when the folder cannot take it.
void* mapCacheFile(size_t bytes) {
    static const QByteArray folder = QFile::encodeName(layer_cache_folder());
    if (folder.isEmpty())
        return nullptr;
    struct statvfs disk{};
    if (statvfs(folder.constData(), &disk) != 0 ||
        static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < bytes + kDiskReserve)
        return nullptr;
    const int fd = open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    void* p = MAP_FAILED;
    if (posix_fallocate(fd, 0, static_cast<off_t>(bytes)) == 0)
        p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd); // the mapping keeps the file
    return p == MAP_FAILED ? nullptr : p;
}

class LayerAllocator final : public cv::MatAllocator {
public:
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
        static const bool heapOnly = qEnvironmentVariableIsSet("PLYSCOPE_LAYERS_IN_HEAP");
        if (!data && total >= kFileBackedBytes && !heapOnly) {
            data = static_cast<uchar*>(mapCacheFile(total));
            kind = data ? kFileBacked : 0;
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
        if (!(u->flags & cv::UMatData::USER_ALLOCATED)) {
            if (u->allocatorFlags_ == kFileBacked)
                munmap(u->origdata, u->size);
            else if (u->size >= kLarge)
                std::free(u->origdata);
            else
                cv::fastFree(u->origdata);
        }
        delete u;
    }
};

} // namespace

cv::MatAllocator* layer_allocator() {
    static auto* allocator = new LayerAllocator;
    return allocator;
}

bool is_file_backed(const cv::Mat& image) {
    return image.u && image.u->currAllocator == layer_allocator() &&
           image.u->allocatorFlags_ == kFileBacked;
}

void page_out(const cv::Mat& image) {
    if (!is_file_backed(image))
        return;
    // The process lets go of the pages; they stay in the file's page cache
    // (written back by the system in its time) and fault back in on use.
    madvise(image.u->origdata, image.u->size, MADV_DONTNEED);
}

QString layer_cache_folder() {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
        QStringLiteral("/plyscope/layers");
    if (!QDir().mkpath(folder))
        return {};
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

} // namespace plyscope
