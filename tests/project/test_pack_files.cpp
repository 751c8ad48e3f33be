/*
 * Exercises the package writer and readers with small synthetic images, stored fixtures and
 * damaged input. Tests that write packages save them with save_pkg in a temporary folder, then
 * read them back whole or by names alone and compare names, pixels and calibration with what went
 * in. Fixtures cover the older pack layout and files not made by save_pkg. The last test turns to
 * file_source and read_encoded_source, which work on a plain image file. The tests share no state
 * beyond the stateless helpers, so they can run in any order.
 */
#include "TestSupport.h"
#include "project/core/PackFiles.h"
#include "project/core/SafeFiles.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

using namespace plyscope::project;

namespace {

// The colour encodes the position, so swapped axes or channels show up: x = 2, y = 1 gives BGR
// (18, 7, 128). Values stay unique per column and row only while x * 9 and y * 7 fit in a byte, so
// up to 29 columns and 37 rows.
cv::Mat gradient(int w, int h) {
    cv::Mat m(h, w, CV_8UC3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x * 9), uchar(y * 7), 128);
    return m;
}

QStringList layerNames(const LoadedProject& p) {
    QStringList names;
    for (const ProjectLayer& l : p.layers)
        names << l.name;
    return names;
}

// Cuts the bytes at each length from 0 to one short of the whole, and wants a FormatError every
// time; a quiet success or another exception type fails. Each round copies and parses a prefix, so
// the cost grows with the square of the size: keep the fixtures small.
void expectEveryPrefixFails(const QByteArray& whole) {
    for (qsizetype n = 0; n < whole.size(); ++n) {
        QBuffer buf;
        // Has to come before open(), as QBuffer ignores setData() on an open buffer.
        buf.setData(whole.left(n));
        buf.open(QIODevice::ReadOnly);
        EXPECT_THROW(
            {
                if (!read_pkg(buf)) {
                    // read_pkg may already have consumed bytes, and the legacy reader must start
                    // at the first one.
                    buf.seek(0);
                    read_old_pack(buf);
                }
            },
            FormatError)
            << "prefix of " << n << " bytes";
    }
}

} // namespace

TEST(PkgFile, WritesTheHeaderMetaAndSourcePathsAndReadsThemBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("project.pkg");
    QString error;
    ASSERT_TRUE(save_pkg(
        path, {{"/images/run 7/Layer.JPG", gradient(16, 8)}, {"second.png", gradient(5, 9)}}, 0.25,
        "um", &error))
        << error.toStdString();

    const QByteArray bytes = fileBytes(path);
    EXPECT_EQ(bytes.left(8), QByteArray::fromHex("504B474600010002"));
    // QJsonObject keeps its keys sorted and toJson() indents by default, so the insertion order
    // here is irrelevant but the stored text must match byte for byte. The name and extension are
    // those of the first layer.
    QJsonObject meta;
    meta["filename"] = "Layer";
    meta["file_format"] = ".JPG";
    meta["pixel_size"] = 0.25;
    meta["pixel_unit"] = "um";
    EXPECT_TRUE(bytes.contains(QJsonDocument(meta).toJson()));

    const LoadedProject p = load_pack(path);
    EXPECT_EQ(layerNames(p), QStringList({"Layer", "second"}));
    EXPECT_EQ(p.layers[0].fileName, "Layer.JPG");
    // Only size is compared for this layer, since JPEG changes pixel values; the PNG layer is
    // compared exactly.
    EXPECT_EQ(p.layers[0].image.size(), cv::Size(16, 8));
    EXPECT_EQ(p.layers[1].image.type(), CV_8UC3);
    EXPECT_EQ(cv::norm(p.layers[1].image, gradient(5, 9), cv::NORM_INF), 0); // PNG is lossless
    EXPECT_EQ(p.calibration.pixel_size, 0.25);
    EXPECT_EQ(p.calibration.pixel_unit, "um");
    EXPECT_EQ(scan_pack_names(path), QStringList({"Layer", "second"}));
}

TEST(PkgFile, SourcePathIsStoredAsUtf16) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.pkg");
    // The path has 8 characters of 2 bytes, hence the length 0x10. With the 4 length bytes that
    // makes the 20 bytes compared, starting right after the 8 header bytes.
    ASSERT_TRUE(save_pkg(path, {{"/a/b.png", gradient(2, 2)}}, 1, "", nullptr));
    // Length 16 bytes, then "/a/b.png" in UTF-16 big-endian.
    EXPECT_EQ(fileBytes(path).mid(8, 20),
              QByteArray::fromHex("00000010002f0061002f0062002e0070006e0067"));
}

TEST(PkgFile, ReadsFilesWrittenByAnotherImplementation) {
    struct Case {
        const char* file;
        QStringList names;
        QStringList fileNames;
        double size;
        const char* unit;
        bool integral;
    };
    const Case cases[] = {
        {"pkg/calibrated/project.pkg",
         {"Layer A", "b"},
         {"Layer A.png", "b.BMP"},
         0.25,
         "um",
         false},
        {"pkg/uncalibrated/project.pkg", {"only"}, {"only.png"}, 1, "", true},
    };
    for (const Case& c : cases) {
        const LoadedProject p = load_pack(fixture(c.file));
        EXPECT_EQ(layerNames(p), c.names);
        QStringList fileNames;
        for (const ProjectLayer& l : p.layers)
            fileNames << l.fileName;
        EXPECT_EQ(fileNames, c.fileNames);
        EXPECT_EQ(p.calibration.pixel_size, c.size);
        EXPECT_EQ(p.calibration.pixel_unit, c.unit);
        EXPECT_EQ(p.calibration.integral, c.integral);
        EXPECT_EQ(scan_pack_names(fixture(c.file)), c.names);
    }
    // OpenCV indexes by row, then column, and stores BGR: x = 2, y = 1 is at(1, 2), and RGB (20,
    // 20, 200) reads as (200, 20, 20).
    const LoadedProject p = load_pack(fixture("pkg/calibrated/project.pkg"));
    // PNG pixel (2, 1) is RGB (20, 20, 200); BMP pixel (1, 1) is BGR (100, 100, 50).
    EXPECT_EQ(p.layers[0].image.at<cv::Vec3b>(1, 2), cv::Vec3b(200, 20, 20));
    EXPECT_EQ(p.layers[1].image.at<cv::Vec3b>(1, 1), cv::Vec3b(100, 100, 50));
}

TEST(PkgFile, AbsurdLengthsFailAsCutShortAtOnce) {
    for (const char* file : {"pkg/huge_meta/project.pkg"}) {
        // Caught by hand because EXPECT_THROW cannot look at the message, which must say that the
        // file is cut short.
        try {
            read_pack(fixture(file));
            ADD_FAILURE() << file;
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find("cut short"), std::string::npos) << e.what();
        }
        EXPECT_THROW(scan_pack_names(fixture(file)), FormatError);
    }
    expectEveryPrefixFails(fileBytes(fixture("pkg/calibrated/project.pkg")));
}

TEST(LegacyPack, ReadsRecordsOutOfIndexOrderAndConvertsImages) {
    const QString path = fixture("legacy/out_of_order/pack.pkg");
    EXPECT_EQ(scan_pack_names(path), QStringList({"Layer 3", "Second"}));
    const LoadedProject p = load_pack(path);
    ASSERT_EQ(p.layers.size(), 2u);
    EXPECT_EQ(p.layers[0].fileName, "Layer 3.png");
    // A legacy pack comes back with a pixel size of 1 and no unit.
    EXPECT_EQ(p.calibration.pixel_size, 1.0);
    EXPECT_TRUE(p.calibration.pixel_unit.isEmpty());
    // 8-bit grey becomes BGR; 16-bit RGBA becomes 8-bit BGR without alpha.
    EXPECT_EQ(p.layers[0].image.type(), CV_8UC3);
    EXPECT_EQ(p.layers[0].image.at<cv::Vec3b>(1, 1), cv::Vec3b(180, 180, 180));
    EXPECT_EQ(p.layers[1].image.type(), CV_8UC3);
    EXPECT_EQ(p.layers[1].image.at<cv::Vec3b>(0, 1), cv::Vec3b(0, 10, 255));

    expectEveryPrefixFails(fileBytes(path));
}

TEST(LegacyPack, AnEmptyPackHasNoLayers) {
    QBuffer buf;
    // Two zero bytes are a complete legacy pack, so they must give an empty list and not the error
    // of a truncated one.
    buf.setData(QByteArray(2, '\0'));
    buf.open(QIODevice::ReadOnly);
    EXPECT_TRUE(load_old_pack_file(buf).isEmpty());
}

// The name is what follows the last slash or backslash, less its last extension. The extension
// stays where dropping it would leave no usable name: ".hidden" would become empty and "...png"
// would become "..".
TEST(LayerNames, OnlyPlainFileNamesBecomeLayerNames) {
    struct Case {
        QString raw;
        const char* layer;
    };
    const Case accepted[] = {
        {"Layer 3.png", "Layer 3"}, {"a/b/c.png", "c"},   {"..\\up\\x.jpg", "x"},
        {"../evil.png", "evil"},    {"a.b.png", "a.b"},   {".hidden", ".hidden"},
        {"noext", "noext"},         {"...png", "...png"},
    };
    for (const Case& c : accepted)
        EXPECT_EQ(layer_name_of(c.raw), c.layer) << c.raw.toStdString();
    // The explicit length 7 keeps the embedded null character; without it the string would end at
    // "a", a valid name.
    const QString refused[] = {
        "", ".", "..", "dir/", "sub/..", "a\\.", QString::fromUtf8("a\0b.png", 7)};
    for (const QString& raw : refused)
        EXPECT_THROW(layer_name_of(raw), FormatError) << raw.toStdString();

    EXPECT_THROW(scan_pack_names(fixture("legacy/unsafe_name/pack.pkg")), FormatError);
    EXPECT_THROW(read_pack(fixture("legacy/unsafe_name/pack.pkg")), FormatError);
}

TEST(PkgFile, AFailedWriteKeepsThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("project.pkg");
    ASSERT_TRUE(save_pkg(path, {{"a.png", gradient(4, 4)}}, 1, "", nullptr));
    const QByteArray before = fileBytes(path);

    struct Case {
        std::vector<LayerToSave> layers;
        const char* mentions;
    };
    // The first case fails only at its second layer, so a writer that had already started to
    // overwrite the target would be caught.
    const Case cases[] = {
        {{{"a.png", gradient(4, 4)}, {"b.png", cv::Mat()}}, "b.png"},
        {{{"a.nosuchformat", gradient(4, 4)}}, "a.nosuchformat"},
        {{{"noextension", gradient(4, 4)}}, "noextension"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(save_pkg(path, c.layers, 1, "", &error));
        EXPECT_TRUE(error.contains(c.mentions)) << error.toStdString();
        EXPECT_EQ(fileBytes(path), before);
    }
    // The exact listing also proves that no partial or temporary file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"project.pkg"}));
}

// Read without its images, a package holds only where they lie; they come
// from the very file that was read, even once another file took its name.
TEST(PkgFile, ImagesReadLaterComeFromTheFileThatWasRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath("project.pkg"), other = dir.filePath("other.pkg");
    QString error;
    ASSERT_TRUE(
        save_pkg(path, {{"a.png", gradient(16, 8)}, {"b.png", gradient(5, 9)}}, 1, "", &error));
    ASSERT_TRUE(
        save_pkg(other, {{"a.png", gradient(7, 7)}, {"b.png", gradient(3, 3)}}, 1, "", &error));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Serves as the reference for the bytes fetched later, when the path already leads to another
    // package.
    const PackContents held = *read_pkg(file);
    file.close();
    const PackContents pack = read_pack(path);
    ASSERT_EQ(pack.layers.size(), 2u);
    for (const PackedLayer& layer : pack.layers)
        EXPECT_TRUE(layer.data.isEmpty());

    // The old file must go first, as QFile::rename does not overwrite an existing one.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(other, path));
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(layer_bytes(pack, pack.layers[i]), held.layers[i].data) << i;
    // Width 5 belongs to the first package; the one now at this path has 3.
    EXPECT_EQ(layer_headers(pack)[1].width, 5);
}

// A whole image file remembered by its size and time gives its bytes back
// while it is unchanged, and nothing once it was rewritten (even at the
// same size) or is gone.
TEST(EncodedSources, AFileToldByItsSizeAndTimeIsTakenOnlyWhileUnchanged) {
    QTemporaryDir tmp;
    const QString path = QDir(tmp.path()).filePath("layer.jpg");
    // The QFile closes when the lambda returns, so the bytes are on file before anything reads
    // them back.
    const auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write("first bytes");
    const std::optional<EncodedSource> source = file_source(path);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->extension, ".jpg");
    EXPECT_EQ(read_encoded_source(*source), QByteArray("first bytes"));

    QThread::msleep(20); // a modification time of its own
    // Both texts are 11 bytes long, so only the modification time can reveal the change.
    write("other bytes");
    EXPECT_FALSE(read_encoded_source(*source));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(read_encoded_source(*source));
    EXPECT_FALSE(file_source(path));
}
