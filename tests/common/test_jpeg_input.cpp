// JPEG layers decoded with every warning of the decoder taken as damage, and
// failures for want of memory told in our words.
#include "common/ImageInput.h"
#include "layers/core/LayerLevels.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

using namespace plyscope;

namespace {

// A picture with structure (edges, gradients, noise), so that decoders that
// differ in any step give different pixels.
cv::Mat picture(int w, int h) {
    cv::Mat img(h, w, CV_8UC3);
    cv::randu(img, 0, 256);
    cv::GaussianBlur(img, img, cv::Size(7, 7), 2);
    cv::rectangle(img, {w / 4, h / 4, w / 2, h / 3}, cv::Scalar(250, 30, 90), cv::FILLED);
    return img;
}

QByteArray encode(const cv::Mat& img, std::vector<int> params = {}) {
    std::vector<uchar> out;
    EXPECT_TRUE(cv::imencode(".jpg", img, out, params));
    return QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(out.size()));
}

// `jpeg` with an Exif block that gives the orientation.
QByteArray withOrientation(const QByteArray& jpeg, int orientation) {
    QByteArray app1("\xFF\xE1\x00\x22"
                    "Exif\0\0"
                    "II*\0\x08\0\0\0"
                    "\x01\0"
                    "\x12\x01\x03\0\x01\0\0\0",
                    4 + 6 + 8 + 2 + 8);
    app1 += char(orientation);
    app1 += QByteArray("\0\0\0"
                       "\0\0\0\0",
                       7);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

double maxDifference(const cv::Mat& a, const cv::Mat& b) {
    if (a.size() != b.size() || a.type() != b.type())
        return 1e9;
    double d = 0;
    cv::minMaxLoc(cv::abs(a - b), nullptr, &d);
    return d;
}

} // namespace

// The same pixels as the general decoder gives, for every form of JPEG a
// layer may come in: fills replay on them, so they must not move.
TEST(JpegInput, DecodesAsTheGeneralDecoderDoes) {
    const cv::Mat img = picture(203, 117); // sizes no block divides
    cv::Mat grey;
    cv::cvtColor(img, grey, cv::COLOR_BGR2GRAY);
    const struct {
        const char* name;
        QByteArray bytes;
        int flags;
    } cases[] = {
        {"baseline 4:2:0", encode(img), cv::IMREAD_COLOR},
        {"progressive", encode(img, {cv::IMWRITE_JPEG_PROGRESSIVE, 1}), cv::IMREAD_COLOR},
        {"optimised with restarts",
         encode(img, {cv::IMWRITE_JPEG_OPTIMIZE, 1, cv::IMWRITE_JPEG_RST_INTERVAL, 3}),
         cv::IMREAD_COLOR},
        {"grey as colour", encode(grey), cv::IMREAD_COLOR},
        {"grey unchanged", encode(grey), cv::IMREAD_UNCHANGED},
        {"colour unchanged", encode(img), cv::IMREAD_UNCHANGED},
        {"turned by Exif", withOrientation(encode(img), 6), cv::IMREAD_COLOR},
        {"mirrored by Exif", withOrientation(encode(img), 2), cv::IMREAD_COLOR},
        {"Exif kept as stored", withOrientation(encode(img), 8), cv::IMREAD_UNCHANGED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const cv::Mat raw(1, int(c.bytes.size()), CV_8U, const_cast<char*>(c.bytes.data()));
        const cv::Mat expected = cv::imdecode(raw, c.flags);
        ASSERT_FALSE(expected.empty());
        const cv::Mat ours = decode_image(c.bytes, c.flags);
        EXPECT_EQ(ours.size(), expected.size());
        EXPECT_EQ(ours.type(), expected.type());
        EXPECT_EQ(maxDifference(ours, expected), 0);
    }
}

// Damage inside the data that the end-marker check cannot see.
TEST(JpegInput, DamageInsideTheDataIsRefused) {
    const QByteArray good = encode(picture(160, 120));
    const qsizetype sos = good.indexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(sos, 0);
    QByteArray shortData = good.left(sos + 40) + QByteArray("\xFF\xD9", 2);
    QByteArray badMarker = good;
    badMarker.insert(good.size() - 2 - 200, QByteArray("\xFF\xC4\x00\x02", 4));
    for (const QByteArray& bytes : {shortData, badMarker}) {
        try {
            decode_image(bytes, cv::IMREAD_COLOR);
            ADD_FAILURE() << "decoded";
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
        }
    }
}

TEST(JpegInput, MemoryFailuresAreToldInOurWords) {
    const std::string ours = "there is not enough memory for this work";
    const MemoryShortage known("the 2 layers need about 9.0 GB of memory", 9000000000LL,
                               1000000000LL);
    const cv::Exception openCv(cv::Error::StsNoMem, "Failed to allocate 675000000 bytes", "f",
                               "file.cpp", 1);
    const cv::Exception other(cv::Error::StsBadArg, "bad size", "f", "file.cpp", 1);
    EXPECT_EQ(failure_text(std::bad_alloc()), ours);
    EXPECT_EQ(failure_text(openCv), ours);
    EXPECT_EQ(failure_text(known), known.what());
    EXPECT_EQ(failure_text(std::runtime_error("plain")), "plain");
    EXPECT_EQ(failure_text(other), "the image library failed: bad size");
    EXPECT_TRUE(is_memory_failure(openCv));
    EXPECT_TRUE(is_memory_failure(known));
    EXPECT_FALSE(is_memory_failure(other));
}

// A coarse image is the picture reduced by the strongest of 1/8, 1/4 and 1/2
// that keeps its longer side at the asked size, standing as the full decode
// stands; a small picture, or another format, has none.
TEST(JpegInput, CoarseImageIsThePictureReduced) {
    const cv::Mat wide = picture(1700, 900);
    const struct {
        const char* name;
        QByteArray bytes;
        cv::Size coarse; // empty: none
    } cases[] = {
        {"1/8 still reaches the side", encode(wide), {213, 113}},
        {"1/4", encode(picture(900, 600)), {225, 150}},
        {"1/2", encode(picture(500, 301)), {250, 151}},
        {"turned by Exif", withOrientation(encode(picture(500, 301)), 6), {151, 250}},
        {"progressive", encode(wide, {cv::IMWRITE_JPEG_PROGRESSIVE, 1}), {213, 113}},
        {"too small to need one", encode(picture(399, 300)), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CoarseImage> coarse = decode_coarse(c.bytes, 200);
        if (c.coarse.empty()) {
            EXPECT_FALSE(coarse);
            continue;
        }
        ASSERT_TRUE(coarse);
        const cv::Mat full = decode_image(c.bytes, cv::IMREAD_COLOR);
        EXPECT_EQ(coarse->full, full.size());
        ASSERT_EQ(coarse->image.size(), c.coarse);
        ASSERT_EQ(coarse->image.type(), CV_8UC3);
        cv::Mat reduced;
        cv::resize(full, reduced, c.coarse, 0, 0, cv::INTER_AREA);
        // The same picture: a swapped channel, a wrong turn or a shifted
        // frame is far beyond this.
        EXPECT_LT(cv::norm(coarse->image, reduced, cv::NORM_L1) / reduced.total() / 3, 4.0);
    }
    std::vector<uchar> png;
    ASSERT_TRUE(cv::imencode(".png", wide, png));
    EXPECT_FALSE(decode_coarse(
        QByteArray(reinterpret_cast<const char*>(png.data()), qsizetype(png.size())), 200));
}

// Decoded by rows a few at a time, with the blurred copy and the levels made
// band by band as the rows come, a layer is the whole decode, its whole blur
// and its levels made from the whole image, pixel for pixel.
TEST(JpegInput, RowsAndTheirBandsAreTheWholeDecodeBlurredAndReduced) {
    const cv::Mat wide = picture(4211, 53); // has levels; no block divides it
    cv::Mat grey;
    cv::cvtColor(wide, grey, cv::COLOR_BGR2GRAY);
    const struct {
        const char* name;
        QByteArray bytes;
        int rowsAtOnce;
        int bandRows; // a multiple of 2 to the levels' count (4)
        bool withoutLevels = false;
    } cases[] = {
        {"baseline 4:2:0, rows across bands", encode(wide), 7, 16},
        {"rows in one go", encode(wide), 53, 16},
        {"progressive", encode(wide, {cv::IMWRITE_JPEG_PROGRESSIVE, 1}), 5, 32},
        {"restarts", encode(wide, {cv::IMWRITE_JPEG_RST_INTERVAL, 2}), 11, 16},
        {"optimised", encode(wide, {cv::IMWRITE_JPEG_OPTIMIZE, 1}), 3, 48},
        {"grey", encode(grey), 9, 16},
        {"small, without levels", encode(picture(203, 117)), 13, 5, true},
        // Bands asked off the levels' step are widened to it.
        {"bands off the levels' step", encode(wide), 7, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const cv::Mat whole = decode_image(c.bytes, cv::IMREAD_COLOR);
        const std::unique_ptr<JpegRowDecoder> decoder = JpegRowDecoder::open(c.bytes);
        ASSERT_TRUE(decoder);
        ASSERT_EQ(decoder->size(), whole.size());
        cv::Mat image(whole.size(), CV_8UC3, cv::Scalar::all(7));
        cv::Mat blurred(whole.size(), CV_8UC3, cv::Scalar::all(7));
        Levels levels;
        for (const cv::Size size : level_sizes(whole.size()))
            levels.emplace_back(size, CV_8UC3, cv::Scalar::all(7));
        BandedPreparation preparation(image.size(), CV_8UC3, !levels.empty(),
                                      BandedPreparation::into(blurred, levels), c.bandRows);
        while (decoder->rows_done() < image.rows) {
            const int y = decoder->rows_done();
            const cv::Mat rows = image.rowRange(y, std::min(image.rows, y + c.rowsAtOnce));
            decoder->read(rows);
            preparation.add_rows(rows);
        }

        EXPECT_EQ(maxDifference(image, whole), 0);
        cv::Mat wholeBlur;
        cv::GaussianBlur(whole, wholeBlur, cv::Size(5, 5), 11);
        EXPECT_EQ(maxDifference(blurred, wholeBlur), 0);
        EXPECT_EQ(levels.empty(), c.withoutLevels);
        cv::Mat from = whole;
        for (const cv::Mat& level : levels) {
            cv::Mat expected;
            cv::resize(from(cv::Rect(0, 0, level.cols * 2, level.rows * 2)), expected, level.size(),
                       0, 0, cv::INTER_AREA);
            EXPECT_EQ(maxDifference(level, expected), 0) << level.cols;
            from = expected;
        }
    }
}

// Damage that only decoding finds, part way down the image, throws there;
// forms the row decoder does not take are left to decode_image.
TEST(JpegInput, RowDecodingStopsAtDamageAndLeavesOtherFormsAlone) {
    const QByteArray good = encode(picture(300, 700));
    const qsizetype sos = good.indexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(sos, 0);
    // Cut in the middle of the data, closed with an end marker, so that the
    // check before decoding lets it through.
    const QByteArray cut = good.left(sos + (good.size() - sos) / 2) + QByteArray("\xFF\xD9", 2);
    const std::unique_ptr<JpegRowDecoder> decoder = JpegRowDecoder::open(cut);
    ASSERT_TRUE(decoder);
    cv::Mat rows(64, 300, CV_8UC3);
    try {
        while (decoder->rows_done() < 700)
            decoder->read(rows.rowRange(0, std::min(64, 700 - decoder->rows_done())));
        ADD_FAILURE() << "decoded";
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
        EXPECT_GT(decoder->rows_done(), 0) << "found part way, not at the start";
    }
    EXPECT_THROW(JpegRowDecoder::open(good.left(good.size() / 2)), InputError) << "cut short";
    EXPECT_FALSE(JpegRowDecoder::open(withOrientation(good, 6))) << "must be turned upright";
    std::vector<uchar> png;
    ASSERT_TRUE(cv::imencode(".png", picture(30, 20), png));
    EXPECT_FALSE(JpegRowDecoder::open(
        QByteArray(reinterpret_cast<const char*>(png.data()), qsizetype(png.size()))));
}

// A progressive JPEG keeps the coefficients of the whole image while it is
// read by rows: with too little memory for them it is refused before the
// codec takes any, naming what it needs; a baseline one of the same size,
// which holds only its rows, still opens.
TEST(JpegRows, AProgressiveJpegIsCountedAgainstMemoryFirst) {
    const cv::Mat big = picture(3000, 2000);
    const QByteArray progressive = encode(big, {cv::IMWRITE_JPEG_PROGRESSIVE, 1});
    const QByteArray baseline = encode(big);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
    long long pages = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    ASSERT_TRUE(f);
    ASSERT_EQ(std::fscanf(f, "%lld", &pages), 1);
    std::fclose(f);
    // Room for about 16 MB more; the coefficients need about 36 MB.
    rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE) + (16 << 20));
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    std::string refused;
    bool baselineOpened = false;
    try {
        JpegRowDecoder::open(progressive);
    } catch (const MemoryShortage& e) {
        refused = e.what();
    } catch (...) {
    }
    try {
        baselineOpened = JpegRowDecoder::open(baseline) != nullptr;
    } catch (...) {
    }
    setrlimit(RLIMIT_AS, &old);
    EXPECT_NE(refused.find("progressive JPEG"), std::string::npos) << refused;
    EXPECT_TRUE(baselineOpened);
}
