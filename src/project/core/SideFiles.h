#pragma once
// The side files of a project folder, both sealed text of a literal value:
//
// - the measurement file "temp": a list of item records (ItemInfo of the
//   annotation core), one map per annotation item, keys in record field
//   order, colours as "#aarrggbb" text;
// - the mask file "<layer>.3ml" of each layer with fills: a list of fill
//   entries ((x, y), (blue, green, red), threshold, base layer, mask layer).
//
// Older builds wrote three-element fill entries and list-form records in
// their display scale; they are converted with the scale factor `img_rate`
// (the performance-mode answer) and skipped when there is none.
//
// The conversions are pure functions on plain data. The file functions take
// the shared codec (see ClassUtility for its threads); they are meant for the
// loader's worker thread and the GUI thread alike. Writers replace files
// atomically and return failures; readers return what was read before a
// failure together with its text.
#include "ClassUtility.h"
#include "Literal.h"

#include "annotation/core/ItemInfo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace plyscope::project {

// One fill click: the seed point in layer-image pixels, the fill colour, the
// threshold (tolerance = threshold x 10 per channel), the layer whose
// blurred image the fill grows on, and the layer the mask belongs to.
struct FillEntry {
    int x = 0;
    int y = 0;
    int blue = 0;
    int green = 0;
    int red = 0;
    int threshold = 1;
    QString base_layer;
    QString mask_layer;
    bool operator==(const FillEntry&) const = default;
};

// What a reader got: everything before the first failure, and that
// failure's text (empty when the whole file was read).
struct MaskRead {
    std::vector<FillEntry> entries;
    QString error;
};
struct MeasurementRead {
    std::vector<ItemInfo> records;
    QString error;
};

// ---- conversions ----

// The fill entries of layer `layer` from a parsed mask file. Five-element
// entries whose base or mask layer is not in `projectLayers` are skipped;
// old three-element entries are skipped without `img_rate`, else scaled.
MaskRead mask_entries_from_literal(const Literal& value, const QString& layer,
                                   const QStringList& projectLayers,
                                   std::optional<double> img_rate);
// The records of a parsed measurement file: maps converted field by field,
// old list-form records converted (or skipped without `img_rate`).
MeasurementRead records_from_literal(const Literal& value, std::optional<double> img_rate);

Literal mask_entries_to_literal(const std::vector<FillEntry>& entries);
// As the two above, from the plaintext of the file read element by element
// (read_literal_sequence): the records are made as they are read, so that
// no tree of the whole file is held; what was read before a fault is kept.
MaskRead mask_entries_from_text(const QByteArray& text, const QString& layer,
                                const QStringList& projectLayers, std::optional<double> img_rate);
MeasurementRead records_from_text(const QByteArray& text, std::optional<double> img_rate);
// Records of type "Unknown" are left out. A record that cannot be written
// (record_from_item_info throws) is left out with its text added to
// `left_out`, or, without it, throws.
Literal records_to_literal(const std::vector<ItemInfo>& records, QStringList* left_out = nullptr);
// The written form of records_to_literal, written record by record without
// a tree of the whole list.
std::string records_to_text(const std::vector<ItemInfo>& records, QStringList* left_out = nullptr);

// One record and its map form. Reading ignores keys that are not record
// fields and throws FormatError for a field of the wrong kind (a text where
// a number belongs, a colour name QColor does not know, a width that is not
// a whole number); colours keep 8 bits per channel, as the file does.
ItemInfo item_info_from_record(const LiteralMap& record);
// Writing leaves out an area or length that is not a finite number (they
// are measured again when the item is rebuilt) and throws FormatError for
// any other field that is not.
LiteralMap record_from_item_info(const ItemInfo& info);

// The performance-mode test: the plaintext holds "[[", or a "[" followed by a
// tuple of three plain fields, as the old forms do.
bool old_form_marked(QByteArrayView plaintext);

// ---- files ----

QString measurement_file_path(const QString& folder);
// Throws FormatError for a layer name that is not a plain file name.
QString mask_file_path(const QString& folder, const QString& layer);

// A missing file reads as nothing, without error. Failures (unsealing,
// parsing, converting) are returned in `error`; they never throw.
MaskRead read_mask_file(ClassUtility& utility, const QString& folder, const QString& layer,
                        const QStringList& projectLayers, std::optional<double> img_rate);
MeasurementRead read_measurement_file(ClassUtility& utility, const QString& folder,
                                      std::optional<double> img_rate);
// As read_measurement_file, but each record goes to `each` as soon as it is
// read, and none is kept: the memory is the plaintext and what `each` keeps.
// Answers the failure text (empty when the whole file was read); the records
// before a fault have been handed over. An exception from `each` other than
// a FormatError passes through.
QString read_measurement_records(ClassUtility& utility, const QString& folder,
                                 std::optional<double> img_rate,
                                 const std::function<void(ItemInfo&&)>& each);

// The plaintext of a side file, for telling whether a write would change
// it; none when the file is missing. Throws FormatError when it cannot be
// read or unsealed.
std::optional<QByteArray> side_file_text(ClassUtility& utility, const QString& path);

// Atomic writers; false with `error` set on any failure (unsafe layer name,
// a value without a written form, a failed write).
bool save_mask(ClassUtility& utility, const QString& folder, const QString& layer,
               const std::vector<FillEntry>& entries, QString* error);
// save_temp writes every record that can be written; records that cannot
// (a coordinate that is not a finite number) are left out, and it then
// answers false with `error` naming them, the file written all the same.
bool save_temp(ClassUtility& utility, const QString& folder, const std::vector<ItemInfo>& records,
               QString* error);

// Whether the side files of `folder` need the performance-mode question:
// the measurement file, then the mask file of each layer in order, as far as
// they exist, are unsealed and tested. One that cannot be unsealed counts as
// not old (the loader reports it). Throws FormatError for a layer name that
// is not a plain file name.
bool side_files_have_old_forms(ClassUtility& utility, const QString& folder,
                               const QStringList& layers);

} // namespace plyscope::project
