#pragma once
// The mask files of the open project ("<layer>.3ml" in its folder), and the
// one object that writes them: the first write at a fill click, the rewrites
// when a fill or a clearing is undone or redone, after the fill settings
// change or layers turn, at the end of an opening, and the copies beside a
// package. With them it keeps the fill bookkeeping per layer:
//
// - seeds are kept in the pixels of the layer as it is shown; a mask file
//   holds them in the pixels of the image it will be opened with. The map
//   from the one to the other is the identity until the layer is turned,
//   levelled or aligned, and every write maps the seeds back through it;
// - the layer's geometry count changes whenever fills recorded before stop
//   matching the layer (it moved, or another project opened): fill steps
//   recorded under another count change nothing any more.
//
// A write that would not change what the file holds is not made, so a file
// is never written over unasked (opening a project, toggling the fill
// display, turning a layer and back). A failed write keeps the previous
// file, is told by writeFailed and answers false. Without a codec or a
// folder nothing is written and nothing fails.
//
// What a file holds is known from this object's last write of it, or, in a
// folder just opened, read from the file before its first write (the loader
// has just read it with the same codec, so no key is derived again).
//
// Owns nothing but its bookkeeping; the masks stay the scene's. GUI thread.
#include "project/core/SideFiles.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <opencv2/core/matx.hpp>
#include <vector>

class MaskItem;

class MaskFiles : public QObject {
    Q_OBJECT
public:
    using FillEntry = plyscope::project::FillEntry;

    explicit MaskFiles(std::shared_ptr<plyscope::project::ClassUtility> utility,
                       QObject* parent = nullptr);

    // A project was opened from `folder` (ending in "/"): as new_project(),
    // and its files are read before they are first written.
    void open_folder(const QString& folder);
    // The layers as shown were saved as a package in `folder`: the files
    // there describe them, and are theirs to write whatever they held.
    void save_folder(const QString& folder);

    // Makes the mask file of `layer` hold `seeds` (pixels of the layer as
    // shown). Answers whether it holds them now.
    bool save_mask(const QString& layer, const std::vector<FillEntry>& seeds);
    // The same for the file of every mask's layer; answers whether every
    // one holds its seeds now.
    bool save_masks(const QList<MaskItem*>& masks);

    // --- bookkeeping ---------------------------------------------------------
    int layer_geometry(const QString& layer) const {
        return m_geometry.value(layer, m_geometryBase);
    }
    // The layer's pixels moved (`moved`: old pixel to new pixel): fill steps
    // recorded before stop applying, and the file map follows.
    void layer_moved(const QString& layer, const cv::Matx23d& moved);
    // From the layer as shown to its file's image (the identity when neither
    // moved), and setting it for a layer brought back moved.
    cv::Matx23d file_from_layer(const QString& layer) const;
    void set_file_from_layer(const QString& layer, const cv::Matx23d& map);
    // Another project: every fill step recorded so far stops applying, the
    // files describe the layers as shown, and nothing is known of what the
    // files hold.
    void new_project();

signals:
    void writeFailed(const QString& layer, const QString& error);

private:
    std::shared_ptr<plyscope::project::ClassUtility> m_utility;
    QString m_folder;
    bool m_readFirst = false; // files not written yet are read before writing
    QHash<QString, cv::Matx23d> m_fileFromLayer;
    QHash<QString, int> m_geometry;
    int m_geometryBase = 0;
    int m_geometryLast = 0;
    // Per file path, a digest of the plaintext it is known to hold.
    QHash<QString, QByteArray> m_holds;
};
