/*
 * Writes fill seeds to a layer's mask file only when the resulting text differs from what the file
 * is known to hold. A save maps the seeds from shown pixels to file pixels, serialises them, and
 * compares a SHA-256 digest with the one remembered for that path. Layer moves update the map that
 * later saves use, so they must be reported before the seeds are saved again.
 */
#include "MaskFiles.h"

#include "MaskItem.h"
#include "project/core/FormatError.h"
#include "project/core/LiteralNotation.h"

#include <QCryptographicHash>
#include <opencv2/core.hpp>

namespace pp = plyscope::project;

namespace {

// The added row 0 0 1 makes the affine map square, so it can be inverted and chained.
cv::Matx33d homogeneous(const cv::Matx23d& m) {
    return {m(0, 0), m(0, 1), m(0, 2), m(1, 0), m(1, 1), m(1, 2), 0, 0, 1};
}

QByteArray digest(QByteArrayView text) {
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256);
}

} // namespace

MaskFiles::MaskFiles(std::shared_ptr<pp::ClassUtility> utility, QObject* parent)
    : QObject(parent), m_utility(std::move(utility)) {}

void MaskFiles::open_folder(const QString& folder) {
    new_project();
    m_folder = folder;
    m_readFirst = true;
}

void MaskFiles::save_folder(const QString& folder) {
    m_fileFromLayer.clear();
    m_folder = folder;
    m_readFirst = false;
}

bool MaskFiles::save_mask(const QString& layer, const std::vector<FillEntry>& seeds) {
    if (m_folder.isEmpty() || !m_utility)
        return true;
    std::vector<FillEntry> onDisk = seeds;
    // A layer without an entry has an identity map, so its seeds are written unchanged.
    if (const auto it = m_fileFromLayer.constFind(layer); it != m_fileFromLayer.cend()) {
        for (FillEntry& e : onDisk) {
            const cv::Vec2d p = *it * cv::Vec3d(e.x, e.y, 1.0);
            e.x = cvRound(p[0]);
            e.y = cvRound(p[1]);
        }
    }
    QString path;
    QByteArray wanted;
    try {
        path = pp::mask_file_path(m_folder, layer);
        const std::string text = pp::write_literal(pp::mask_entries_to_literal(onDisk));
        wanted = digest(QByteArrayView(text.data(), qsizetype(text.size())));
    } catch (const pp::FormatError& e) {
        emit writeFailed(layer, QString::fromUtf8(e.what()));
        return false;
    }
    if (m_readFirst && !m_holds.contains(path)) {
        // Not written since the project opened: the file says what it holds.
        try {
            if (const std::optional<QByteArray> text = pp::side_file_text(*m_utility, path))
                m_holds.insert(path, digest(*text));
        } catch (const pp::FormatError&) {
            // Unreadable (a copy was kept when it was opened): written anew.
        }
    }
    // An unknown path gives an empty array, which never equals a 32-byte digest, so the file is
    // written.
    if (m_holds.value(path) == wanted)
        return true;
    QString error;
    if (!pp::save_mask(*m_utility, m_folder, layer, onDisk, &error)) {
        // The next save then reads the file again in an opened folder, or writes outright in a
        // saved one.
        m_holds.remove(path); // what is left there is not known
        emit writeFailed(layer, error);
        return false;
    }
    m_holds.insert(path, wanted);
    return true;
}

bool MaskFiles::save_masks(const QList<MaskItem*>& masks) {
    bool all = true;
    // The save stands left of the &&, so one failure does not skip the remaining masks.
    for (MaskItem* mask : masks)
        all = save_mask(mask->layout_name, mask->mask_list) && all;
    return all;
}

// The move must be invertible. After a shift right by 5, a seed shown at x = 12 is written as x =
// 7.
void MaskFiles::layer_moved(const QString& layer, const cv::Matx23d& moved) {
    m_geometry[layer] = ++m_geometryLast;
    // file <- new = (file <- old) after (old <- new).
    const cv::Matx33d now = homogeneous(file_from_layer(layer)) * homogeneous(moved).inv();
    m_fileFromLayer[layer] = cv::Matx23d(now.val);
}

cv::Matx23d MaskFiles::file_from_layer(const QString& layer) const {
    return m_fileFromLayer.value(layer, cv::Matx23d::eye());
}

void MaskFiles::set_file_from_layer(const QString& layer, const cv::Matx23d& map) {
    m_fileFromLayer[layer] = map;
}

void MaskFiles::new_project() {
    m_fileFromLayer.clear();
    m_geometry.clear();
    // The counter is not reset, so counts from the previous project cannot recur, even for layers
    // without an entry.
    m_geometryBase = ++m_geometryLast;
    m_holds.clear();
}
