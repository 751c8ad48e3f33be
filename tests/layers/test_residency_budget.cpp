// The resident pages of file-backed layer memory stay under one budget.
#include "layers/core/LayerMemory.h"
#include "layers/core/ResidencyBudget.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <unistd.h>

namespace {

using plyscope::layers::ResidencyBudget;

constexpr qint64 kMiB = qint64{1} << 20;

// The share of the pages of rows [first, end) of `image` that this process
// has mapped in (the present bit of /proc/self/pagemap, which any process
// may read of itself).
double presentShare(const cv::Mat& image, int first, int end) {
    const int fd = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t a = reinterpret_cast<uintptr_t>(image.ptr(first)) / page;
    const uintptr_t b =
        (reinterpret_cast<uintptr_t>(image.ptr(end - 1)) + image.step[0] - 1) / page;
    int present = 0;
    for (uintptr_t p = a; p <= b; ++p) {
        uint64_t entry = 0;
        if (pread(fd, &entry, sizeof entry, static_cast<off_t>(p * sizeof entry)) != sizeof entry)
            break;
        present += (entry >> 63) & 1;
    }
    close(fd);
    return static_cast<double>(present) / static_cast<double>(b - a + 1);
}

// A file-backed image of 16 MiB (four bands of 1024 rows) of noise, none of
// it resident or counted.
cv::Mat noiseImage() {
    cv::Mat m;
    m.allocator = plyscope::companion_allocator();
    m.create(4096, 4096, CV_8UC1);
    cv::randu(m, 0, 256);
    plyscope::page_out(m);
    return m;
}

class ResidencyBudgetTest : public ::testing::Test {
protected:
    // One cache folder for the process: the layer memory keeps the first.
    static void SetUpTestSuite() {
        static QTemporaryDir cache;
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    }
    void SetUp() override {
        if (!plyscope::cache_files_in_use())
            GTEST_SKIP() << "layers are kept in the heap here";
    }
    void TearDown() override {
        ResidencyBudget::instance().set_budget(ResidencyBudget::kDefaultBytes);
    }
};

} // namespace

TEST_F(ResidencyBudgetTest, TheLeastRecentlyUsedBandsGoBackToTheirFilesUnchanged) {
    static_assert(ResidencyBudget::kBandBytes == 4 << 20, "bands of 1024 rows of these images");
    auto& budget = ResidencyBudget::instance();
    budget.set_budget(24 * kMiB);
    cv::Mat a = noiseImage(), b = noiseImage();
    ASSERT_TRUE(plyscope::is_file_backed(a));
    const cv::Mat aWas = a.clone(), bWas = b.clone(); // heap copies
    plyscope::page_out(a);
    plyscope::page_out(b);
    EXPECT_EQ(budget.resident(), 0);

    plyscope::page_in_rows(a, 0, a.rows, false);
    EXPECT_EQ(budget.resident(), 16 * kMiB);
    EXPECT_GT(presentShare(a, 0, a.rows), 0.99);

    // b's four bands pass the budget by two: a's two oldest go.
    plyscope::page_in_rows(b, 0, b.rows, false);
    EXPECT_EQ(budget.resident(), 24 * kMiB);
    EXPECT_LT(presentShare(a, 0, 2048), 0.01);
    EXPECT_GT(presentShare(a, 2048, 4096), 0.99);
    EXPECT_GT(presentShare(b, 0, 4096), 0.99);

    // Used again, a's first band is the newest: the oldest now is a's third.
    plyscope::page_in_rows(a, 0, 1024, false);
    EXPECT_EQ(budget.resident(), 24 * kMiB);
    EXPECT_GT(presentShare(a, 0, 1024), 0.99);
    EXPECT_LT(presentShare(a, 2048, 3072), 0.01);
    EXPECT_GT(presentShare(a, 3072, 4096), 0.99);

    // A row range that only partly covers a band leaves it counted.
    plyscope::page_out_rows(a, 3072, 3500);
    EXPECT_EQ(budget.resident(), 24 * kMiB);
    plyscope::page_out_rows(a, 3000, 4096);
    EXPECT_EQ(budget.resident(), 20 * kMiB);

    EXPECT_EQ(cv::norm(a, aWas, cv::NORM_INF), 0) << "paged-out pixels come back from the file";
    EXPECT_EQ(cv::norm(b, bWas, cv::NORM_INF), 0);
    b.release(); // freed memory leaves the count
    EXPECT_EQ(budget.resident(), 4 * kMiB);
    plyscope::page_out(a);
    EXPECT_EQ(budget.resident(), 0);
}

TEST_F(ResidencyBudgetTest, OneUseLargerThanTheBudgetKeepsItsRowsAndNoBudgetPagesNothingOut) {
    auto& budget = ResidencyBudget::instance();
    cv::Mat a = noiseImage(), b = noiseImage();
    cv::Mat small(64, 64, CV_8UC1, cv::Scalar(1)); // heap memory is never counted
    budget.set_budget(6 * kMiB);
    budget.touch(small, 0, small.rows);
    plyscope::page_in_rows(a, 0, a.rows, false);
    EXPECT_EQ(budget.resident(), 16 * kMiB);
    EXPECT_GT(presentShare(a, 0, a.rows), 0.99);
    // The next use pages all of a out, down to the budget it alone passes.
    plyscope::page_in_rows(b, 0, 2048, false);
    EXPECT_EQ(budget.resident(), 8 * kMiB);
    EXPECT_LT(presentShare(a, 0, a.rows), 0.01);

    budget.set_budget(0);
    plyscope::page_in_rows(a, 0, a.rows, false);
    EXPECT_EQ(budget.resident(), 24 * kMiB);
    EXPECT_GT(presentShare(b, 0, 2048), 0.99);
    // Lowering the budget pages out at once, the oldest first.
    budget.set_budget(16 * kMiB);
    EXPECT_EQ(budget.resident(), 16 * kMiB);
    EXPECT_LT(presentShare(b, 0, 2048), 0.01);
    EXPECT_GT(presentShare(a, 0, a.rows), 0.99);
}
