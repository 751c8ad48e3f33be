// Large layer images live in unnamed cache files the system can page.
#include "common/LayerMemory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <unistd.h>

namespace {

// Resident memory of this process, in bytes.
qint64 resident() {
    // The fields of statm count pages, the second being the resident ones, hence the product with
    // the page size.
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

} // namespace

TEST(LayerMemory, ALargeLayerIsPagedFromAnUnnamedCacheFile) {
    QTemporaryDir cache;
    // Set before the folder is asked for, so that the cache file lands in the temporary folder.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    const QString folder = plyscope::layer_cache_folder();
    EXPECT_TRUE(folder.startsWith(cache.path()));
    EXPECT_EQ(QFile::permissions(folder) & (QFile::ReadOther | QFile::ReadGroup), 0);

    cv::Mat small;
    // The allocator must be in place before create, which takes the memory through it. These 3 MB
    // stay in ordinary memory.
    small.allocator = plyscope::layer_allocator();
    small.create(1000, 1000, CV_8UC3);
    EXPECT_FALSE(plyscope::is_file_backed(small));

    cv::Mat layer;
    layer.allocator = plyscope::layer_allocator();
    layer.create(9000, 10000, CV_8UC3); // 270 MB
    ASSERT_TRUE(plyscope::is_file_backed(layer));
    EXPECT_TRUE(QDir(folder).isEmpty()) << "the file has no name to leave behind";

    // Taken before the fill, since untouched pages are not resident. The layer is about 257 MiB,
    // so a 200 MiB threshold leaves room for other changes in the process.
    const qint64 before = resident();
    cv::randu(layer, 0, 256);
    const cv::Scalar sum = cv::sum(layer);
    const qint64 filled = resident();
    EXPECT_GT(filled - before, qint64{200} << 20);
    plyscope::page_out(layer);
    // Measured before the second sum, which reads every page back in.
    EXPECT_LT(resident(), filled - (qint64{200} << 20)) << "the pages left the process";
    EXPECT_EQ(cv::sum(layer), sum) << "and come back unchanged";
    qunsetenv("XDG_CACHE_HOME");
}
