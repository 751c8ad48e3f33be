#pragma once
// Page faults of a stitching run. While a HeapReuse lives, the large
// buffers that are freed (decoded and warped tiles, the blender's strip
// pyramids, blended strips) stay in the heap, and the next tile or strip
// takes them again. Otherwise each goes back to the system when freed and
// its successor faults in fresh zeroed pages: on machines where a page
// fault is dear that was half of a run's time. When the last HeapReuse
// ends, the heap is trimmed back and large blocks are mapped one by one
// again (from 1 MiB, the threshold plyscope-cli starts with; glibc cannot
// tell the one before). Any thread may hold one; they nest.
#include <mutex>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plyscope::stitch {

class HeapReuse {
public:
    HeapReuse() {
#if defined(__GLIBC__)
        std::lock_guard lock(s_mutex);
        if (s_holders++ == 0) {
            mallopt(M_MMAP_THRESHOLD, 1 << 30);
            mallopt(M_TRIM_THRESHOLD, 1 << 30);
        }
#endif
    }
    ~HeapReuse() {
#if defined(__GLIBC__)
        std::lock_guard lock(s_mutex);
        if (--s_holders == 0) {
            mallopt(M_MMAP_THRESHOLD, 1 << 20);
            mallopt(M_TRIM_THRESHOLD, 128 << 10);
            malloc_trim(0);
        }
#endif
    }
    // Gives the free pages of every thread's heap back to the system: after
    // a stage whose helper threads leave their heaps full of freed blocks
    // that the next stage's threads would not take.
    static void give_back() {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }

    // Makes every thread allocate from one heap, so that a buffer one
    // thread frees serves the next allocation of any other. With a heap per
    // thread, each keeps its own freed tiles and strips, and the process
    // holds several runs' worth of them (a 3 x 3 stitch: 290 MiB against
    // 235 MiB). Takes effect only for threads that have not allocated yet:
    // call it before the first worker thread starts.
    static void share_between_threads() {
#if defined(__GLIBC__)
        mallopt(M_ARENA_MAX, 1);
#endif
    }

    HeapReuse(const HeapReuse&) = delete;
    HeapReuse& operator=(const HeapReuse&) = delete;

private:
    static inline std::mutex s_mutex;
    static inline int s_holders = 0;
};

} // namespace plyscope::stitch
