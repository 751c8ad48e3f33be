// Large layer images live in unnamed cache files the system can page.
#include "layers/core/LayerLevels.h"
#include "layers/core/LayerMemory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <unistd.h>

namespace {

// Resident memory of this process, in bytes.
qint64 resident() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    // The second field of statm counts resident pages, so it is multiplied by the page size to
    // give bytes.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

} // namespace

TEST(LayerMemory, ALargeLayerIsPagedFromAnUnnamedCacheFile) {
    QTemporaryDir cache;
    // Set before the folder is first asked for, so that the cache lands in the temporary folder;
    // it is unset again at the end.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    const QString folder = plyscope::layer_cache_folder();
    EXPECT_TRUE(folder.startsWith(cache.path()));
    EXPECT_EQ(QFile::permissions(folder) & (QFile::ReadOther | QFile::ReadGroup), 0);

    cv::Mat small;
    // The allocator has to be in place before create(), which takes the memory from it. These 3 MB
    // stay in ordinary memory.
    small.allocator = plyscope::layer_allocator();
    small.create(1000, 1000, CV_8UC3);
    EXPECT_FALSE(plyscope::is_file_backed(small));

    cv::Mat layer;
    layer.allocator = plyscope::layer_allocator();
    layer.create(9000, 10000, CV_8UC3); // 270 MB
    ASSERT_TRUE(plyscope::is_file_backed(layer));
    EXPECT_TRUE(QDir(folder).isEmpty()) << "the file has no name to leave behind";

    // 270,000,000 bytes are about 257 MiB, so the 200 MiB bounds leave some 57 MiB for whatever
    // else the process gains or drops. Filling with random values touches every page.
    const qint64 before = resident();
    cv::randu(layer, 0, 256);
    const cv::Scalar sum = cv::sum(layer);
    const qint64 filled = resident();
    EXPECT_GT(filled - before, qint64{200} << 20);
    plyscope::page_out(layer);
    // Measured before the next sum, which reads every pixel and so brings the pages back.
    EXPECT_LT(resident(), filled - (qint64{200} << 20)) << "the pages left the process";
    EXPECT_EQ(cv::sum(layer), sum) << "and come back unchanged";

    // Rows come in at once; whole-image copies go band by band, so that
    // neither image is resident whole.
    plyscope::page_out(layer);
    const qint64 out = resident();
    plyscope::page_in_rows(layer, 1000, 5000, false);
    // A row takes 30,000 bytes, so 100 MiB is about 3,500 rows.
    EXPECT_GT(resident() - out, qint64{100} << 20);
    plyscope::page_out(layer);
    cv::Mat copy = plyscope::clone_in_bands(layer);
    ASSERT_TRUE(plyscope::is_file_backed(copy));
    // Checked before the norm below, which reads both images in full.
    EXPECT_LT(resident(), out + (qint64{100} << 20));
    EXPECT_EQ(cv::norm(copy, layer, cv::NORM_INF), 0);
    // An empty source clears the destination to zero.
    plyscope::copy_in_bands(cv::Mat(), copy);
    EXPECT_EQ(cv::countNonZero(copy.reshape(1)), 0);
    qunsetenv("XDG_CACHE_HOME");
}

TEST(LayerLevels, ABandedBlurIsTheWholeBlurAndTheLevelsGoWithTheImagesMemory) {
    cv::Mat image;
    image.allocator = plyscope::layer_allocator();
    image.create(2600, 5000, CV_8UC3); // three bands, the last one short
    cv::randu(image, 0, 256);

    const cv::Mat blurred = plyscope::prepare_layer(image);
    cv::Mat whole;
    // The 5 x 5 kernel reaches two rows up and down, so a band blurred without its neighbours'
    // rows would differ at the seam.
    cv::GaussianBlur(image, whole, cv::Size(5, 5), 11);
    EXPECT_EQ(cv::norm(blurred, whole, cv::NORM_INF), 0) << "no seam between the bands";

    const auto levels = plyscope::registered_levels(image);
    ASSERT_TRUE(levels);
    ASSERT_EQ(levels->size(), 4u); // 2500, 1250, 625, 312 wide
    // Odd sizes round down: the heights go 1300, 650, 325, 162.
    EXPECT_EQ(levels->back().size(), cv::Size(312, 162));
    cv::Mat half;
    cv::resize(image, half, cv::Size(2500, 1300), 0, 0, cv::INTER_AREA);
    EXPECT_EQ(cv::norm((*levels)[0], half, cv::NORM_INF), 0);
    const cv::Mat shared = image;
    EXPECT_EQ(plyscope::registered_levels(shared), levels) << "every holder finds them";
    // These rows share the image's buffer and even its first pixel, so the start address alone
    // cannot identify the image.
    EXPECT_FALSE(plyscope::registered_levels(image.rowRange(0, 100))) << "not a part's";

    cv::Mat small;
    small.allocator = plyscope::layer_allocator();
    small.create(3000, 4000, CV_8UC3);
    EXPECT_FALSE(plyscope::levels_of(small)) << "a layer that fits a screen needs none";
}
