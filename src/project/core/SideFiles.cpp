/*
 * Turns the sealed side files of a project folder into fill entries and measurement records, and
 * back. On reading, a file is unsealed, its text is walked element by element, and each element is
 * converted on its own; a FormatError from a step ends the walk, and the readers hand back what
 * was converted before it along with the error text. Old-form elements are told apart by their
 * shape and need a scale, without which they are skipped rather than reported. On writing, the
 * current form is used, the whole text is made and sealed first, and the file is then replaced
 * atomically.
 */
#include "SideFiles.h"

#include "LiteralNotation.h"
#include "SafeFiles.h"

#include "common/ImageInput.h"
#include "common/VisibleText.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>

namespace plyscope::project {

namespace {

// Conversion failures carry their text up to the reader's loop.
[[noreturn]] void bad(const std::string& what) {
    throw FormatError(what);
}

// Accepts more than minSize items, so callers read the leading ones they need and longer sequences
// pass; a minSize of 0 asks only that the value be a sequence. The answer refers to the items of
// `v` and is not a copy, so `v` must outlive it.
const std::vector<Literal>& sequenceOf(const Literal& v, size_t minSize, const char* what) {
    const std::vector<Literal>* s = v.sequence();
    if (!s || s->size() < minSize)
        bad(std::string(what) + " is not a sequence of " + std::to_string(minSize) + " items");
    return *s;
}

double numberOf(const Literal& v, const char* what) {
    const std::optional<double> d = v.number();
    if (!d)
        bad(std::string(what) + " is not a number");
    return *d;
}

// int(v), truncating toward zero, within `int`.
int truncated(double v, const char* what) {
    // The range is tested before the cast because casting a double that does not fit an int is
    // undefined. The test is written as a negation so that NaN, for which both comparisons are
    // false, is refused too. -2.7 gives -2.
    const double t = std::trunc(v);
    if (!(t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max()))
        bad(std::string(what) + " is out of range");
    return static_cast<int>(t);
}

int integerOf(const Literal& v, const char* what) {
    // The bounds are compared in 64 bits, before the value is narrowed to int.
    const std::optional<std::int64_t> i = v.integer();
    if (!i || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max())
        bad(std::string(what) + " is not an integer");
    return static_cast<int>(*i);
}

bool boolOf(const Literal& v, const char* what) {
    const std::optional<bool> b = v.boolean();
    if (!b)
        bad(std::string(what) + " is not True or False");
    return *b;
}

// An integer, or a real holding a whole number.
int wholeNumberOf(const Literal& v, const char* what) {
    // 3.0 gives 3 and 2.5 is refused. NaN fails the comparison because it is unequal to itself; an
    // infinity passes it and is refused by the range test in truncated.
    const double d = numberOf(v, what);
    if (std::trunc(d) != d)
        bad(std::string(what) + " is not a whole number");
    return truncated(d, what);
}

QString stringOf(const Literal& v, const char* what) {
    const std::string* s = v.string();
    if (!s)
        bad(std::string(what) + " is not a text");
    return QString::fromStdString(*s);
}

// (blue, green, red), each an integer 0..255.
std::array<int, 3> bgrOf(const Literal& v) {
    // Components after the third are ignored, as sequenceOf sets only a lower limit.
    const std::vector<Literal>& s = sequenceOf(v, 3, "a colour");
    std::array<int, 3> bgr;
    for (int i = 0; i < 3; ++i) {
        bgr[i] = integerOf(s[i], "a colour component");
        if (bgr[i] < 0 || bgr[i] > 255)
            bad("a colour component is outside 0..255");
    }
    return bgr;
}

// Gives "#AARRGGBB", so the alpha of a transparent brush survives the file; colourOf reads it
// back.
std::string argbText(const QColor& c) {
    return c.name(QColor::HexArgb).toStdString();
}

// Python's truth value, as the old files' flags were read.
bool truthy(const Literal& v) {
    // The type tests run from the simplest kind to the containers, and the first that matches
    // decides: 0, 0.0, an empty text and an empty list all count as false.
    if (v.isNone())
        return false;
    if (const auto b = v.boolean())
        return *b;
    if (const auto d = v.number())
        return *d != 0;
    if (const std::string* s = v.string())
        return !s->empty();
    if (const auto* items = v.sequence())
        return !items->empty();
    if (const LiteralMap* m = v.map())
        return !m->entries.empty();
    return true; // a BigInteger is never zero
}

// Translates a compass code to an anchor name. An unknown code or a value that is not a text falls
// back to "default" and does not fail the record.
const char* anchorName(const Literal& code) {
    static const std::pair<const char*, const char*> anchors[] = {
        {"NW", "LeftTop"},  {"W", "Left"},        {"SW", "LeftDown"},
        {"N", "CenterTop"}, {"Center", "Center"}, {"S", "CenterDown"},
        {"NE", "RightTop"}, {"E", "Right"},       {"SE", "RightDown"}};
    if (const std::string* s = code.string())
        for (const auto& [old, name] : anchors)
            if (*s == old)
                return name;
    return "default";
}

// An old list-form record, coordinates divided by `rate`.
ItemInfo convertOldRecord(const std::vector<Literal>& old, double rate) {
    // Index 10 is the highest one read below, hence 11 elements; element 6 is not used.
    if (old.size() < 11)
        bad("an old record has fewer than 11 elements");
    const QString oldType = stringOf(old[0], "an old record type");
    static const std::pair<const char*, const char*> types[] = {
        {"label", "Text"},       {"rectangle", "Rectangle"}, {"polygon", "Polygon"},
        {"measurement", "Line"}, {"ellipse", "Ellipse"},     {"brush", "Path"}};
    ItemInfo r;
    // Emptied first so that an empty type after the search means that no name in the table
    // matched, whatever ItemInfo starts with.
    r.type.clear();
    for (const auto& [o, t] : types)
        if (oldType == QLatin1String(o))
            r.type = QLatin1String(t);
    if (r.type.isEmpty())
        bad("an old record has the unknown type \"" + visible_text(oldType, 40).toStdString() +
            "\"");

    // Division comes first, then truncation: 7 at a rate of 2 is 3.5 and becomes 3. A rate of 0
    // yields an infinity or NaN, which truncated refuses, so the record fails instead of getting a
    // wild coordinate.
    auto scaled = [&](const Literal& v) {
        return static_cast<double>(truncated(numberOf(v, "a coordinate") / rate, "a coordinate"));
    };
    auto point = [&](const Literal& v) {
        const std::vector<Literal>& p = sequenceOf(v, 2, "a point");
        return QPointF(scaled(p[0]), scaled(p[1]));
    };
    // Polygons and paths keep their points one level deeper than the other types: old[1] is a
    // sequence whose first item is the point list. That list may be empty, but old[1] may not.
    if (r.type == u"Polygon" || r.type == u"Path") {
        QList<QPointF> points;
        for (const Literal& p :
             sequenceOf(sequenceOf(old[1], 1, "an old point list")[0], 0, "an old point list"))
            points << point(p);
        r.pointlist = points;
    } else {
        // The other types take their start from old[1] and their end from old[2]. A text has just
        // a position, so its old[2] is not looked at and its end stays unset.
        const QPointF first = point(old[1]);
        r.x = first.x();
        r.y = first.y();
        if (r.type != u"Text") {
            const QPointF second = point(old[2]);
            r.x_end = second.x();
            r.y_end = second.y();
        }
    }
    // The three colours are, in order, that of the line (and of the fill, when there is one), of
    // the text and of the text background.
    const std::vector<Literal>& colours = sequenceOf(old[3], 3, "old colours");
    QColor colour[3];
    for (int i = 0; i < 3; ++i) {
        const std::array<int, 3> bgr = bgrOf(colours[i]);
        // The file holds blue first and QColor takes red first, so the order is reversed: (255, 0,
        // 0) becomes QColor(0, 0, 255), a blue.
        colour[i] = QColor(bgr[2], bgr[1], bgr[0]);
    }
    const std::vector<Literal>& line = sequenceOf(old[4], 2, "an old line style");
    r.color = colour[0];
    r.width = wholeNumberOf(line[0], "an old line width");
    // The old form has just a flag for the fill: when set, the fill takes the line colour,
    // otherwise it is fully transparent.
    r.brush = truthy(line[1]) ? colour[0] : QColor(0, 0, 0, 0);
    r.text_color = colour[1];
    r.text_bg_color = colour[2];
    // The size is multiplied by 10 before it is truncated, which keeps its first decimal: 1.25
    // gives 12.
    r.text_width = truncated(numberOf(old[7], "an old text size") * 10, "an old text size");
    r.text_item = stringOf(old[10], "an old label text");
    r.area_type = truthy(old[8]);
    const QString group = stringOf(old[9], "an old group name");
    // The old group "All" is stored as an empty name; other names are kept as they are.
    r.SyncLayer_type = group == u"All" ? QString() : group;
    r.pos = QLatin1String(anchorName(old[5]));
    return r;
}

// Colours hold 8 bits per channel in the file; so do they once read.
QColor colourOf(const Literal& v, const char* field) {
    const std::string* text = v.string();
    // A value that is not a text gives a default QColor, which is invalid, so the one check below
    // covers both a wrong type and an unreadable colour.
    const QColor c = text ? QColor::fromString(QString::fromStdString(*text)) : QColor();
    if (!c.isValid())
        bad(std::string("the record field ") + field + " is not a colour");
    return QColor::fromRgba(c.rgba());
}

// Coordinates stay real numbers here, neither scaled nor truncated, unlike those of old records.
// An empty list is accepted.
QList<QPointF> pointsOf(const Literal& v) {
    QList<QPointF> points;
    for (const Literal& p : sequenceOf(v, 0, "a point list")) {
        const std::vector<Literal>& xy = sequenceOf(p, 2, "a point");
        points << QPointF(numberOf(xy[0], "a coordinate"), numberOf(xy[1], "a coordinate"));
    }
    return points;
}

Literal pointsLiteral(const QList<QPointF>& points) {
    LiteralList out;
    for (const QPointF& p : points)
        out.items.push_back(tuple({p.x(), p.y()}));
    return out;
}

// The record fields in their written order, each with its kind.
template <typename Info, typename Visit> void forEachField(Info& r, Visit&& v) {
    // These keys are the file format, and both item_info_from_record and record_from_item_info
    // walk this list. A field added here is thus read and written at once, while a renamed key
    // makes the value in existing files go unread. A field of a new kind also needs a branch in
    // both functions, since their last branches take whatever the earlier ones do not.
    v("type", r.type);
    v("x", r.x);
    v("y", r.y);
    v("x_end", r.x_end);
    v("y_end", r.y_end);
    v("pointlist", r.pointlist);
    v("angle", r.angle);
    v("color", r.color);
    v("width", r.width);
    v("brush", r.brush);
    v("text_color", r.text_color);
    v("text_bg_color", r.text_bg_color);
    v("text_width", r.text_width);
    v("text_item", r.text_item);
    v("area_type", r.area_type);
    v("SyncLayer_type", r.SyncLayer_type);
    v("ai_source", r.ai_source);
    v("ai_image", r.ai_image);
    v("name", r.name);
    v("pos", r.pos);
    v("area", r.area);
    v("length", r.length);
    v("PixelCalibration", r.PixelCalibration);
    v("unit", r.unit);
    v("margin", r.margin);
}

// Measures worked out from an item's geometry whenever its record is made.
bool derivedMeasure(std::string_view key) {
    return key == "area" || key == "length";
}

QString errorText(const std::exception& e) {
    return QString::fromStdString(e.what());
}

// The plaintext of a side file, or nothing when it does not exist. Throws
// FormatError when it cannot be read or unsealed.
std::optional<QByteArray> unsealFile(ClassUtility& utility, const QString& path) {
    QFile f;
    // A missing file is told apart from a failure here: it gives nothing, while a file that exists
    // but cannot be opened throws.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    try {
        open_regular_file(f, path);
    } catch (const InputError& e) {
        // Rethrown as a FormatError so that callers have one exception type to catch for opening
        // and unsealing alike.
        throw FormatError(e.what());
    }
    try {
        return utility.str_decode(f, "aes_cfb");
    } catch (const FormatError& e) {
        // The file name is put before the codec's text, because the texts of several side files
        // may be listed together.
        throw FormatError(QFileInfo(path).fileName().toStdString() + ": " + e.what());
    }
}

bool sealAndWrite(ClassUtility& utility, const QString& path, const Literal& value,
                  QString* error) {
    // Sealing is finished before the target is touched, so a value that cannot be encoded leaves
    // the previous file as it was.
    QByteArray sealed;
    try {
        sealed = utility.str_encode(value, "aes_cfb");
    } catch (const FormatError& e) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, errorText(e));
        return false;
    }
    return write_file_atomically(path, sealed, error);
}

// The written form of a list already made (a long list, written element by
// element), sealed.
bool sealAndWrite(ClassUtility& utility, const QString& path, const std::string& text,
                  QString* error) {
    // The view does not copy the text, so `text` has to stay alive and unchanged until seal_text
    // returns.
    return write_file_atomically(
        path, utility.seal_text(QByteArrayView(text.data(), qsizetype(text.size()))), error);
}

} // namespace

namespace {

// One element of a mask file as a fill entry; nothing for an entry that
// names layers outside the project, or an old-form entry without a scale.
std::optional<FillEntry> fillEntryOf(const Literal& item, const QString& layer,
                                     const QStringList& projectLayers,
                                     std::optional<double> img_rate) {
    // Three elements are the old form (seed, colour, threshold); five add the names of the base
    // layer and the mask layer. With a rate of 2, ((100, 40), (0, 0, 255), 10) becomes seed (50,
    // 20), red 255, threshold 10. A five-element entry is already in layer pixels and is not
    // divided.
    const std::vector<Literal>* e = item.sequence();
    if (!e || (e->size() != 3 && e->size() != 5))
        bad("a fill entry has neither 3 nor 5 elements");
    const std::vector<Literal>& seed = sequenceOf((*e)[0], 2, "a seed point");
    const std::array<int, 3> bgr = bgrOf((*e)[1]);
    FillEntry f;
    f.blue = bgr[0];
    f.green = bgr[1];
    f.red = bgr[2];
    f.threshold = integerOf((*e)[2], "a threshold");
    // The mask layer is the one whose file is being read. The name stored in a five-element entry
    // is checked against the project's layers but not copied.
    f.mask_layer = layer;
    const double x = numberOf(seed[0], "a seed coordinate");
    const double y = numberOf(seed[1], "a seed coordinate");
    if (e->size() == 3) {
        // The seed, colour and threshold have been checked by now, so a malformed old entry is a
        // failure even without a scale; a well-formed one is just skipped and reading goes on.
        if (!img_rate)
            return std::nullopt;
        f.base_layer = layer;
        f.x = truncated(x / *img_rate, "a seed coordinate");
        f.y = truncated(y / *img_rate, "a seed coordinate");
    } else {
        f.base_layer = stringOf((*e)[3], "a base layer name");
        const QString maskLayer = stringOf((*e)[4], "a mask layer name");
        // Both names must belong to the project, since an entry for a layer that is not loaded
        // could not be replayed. Such an entry is skipped without an error.
        if (!projectLayers.contains(f.base_layer) || !projectLayers.contains(maskLayer))
            return std::nullopt;
        f.x = truncated(x, "a seed coordinate");
        f.y = truncated(y, "a seed coordinate");
    }
    return f;
}

// One element of a measurement file as a record; nothing for an old-form
// record without a scale.
std::optional<ItemInfo> recordOf(const Literal& item, std::optional<double> img_rate) {
    // A map is the current form and a list the old one. Without a scale an old record is skipped
    // before its contents are looked at, so faults inside it go unreported then.
    if (const LiteralMap* map = item.map())
        return item_info_from_record(*map);
    if (item.isList()) {
        if (!img_rate)
            return std::nullopt;
        return convertOldRecord(*item.sequence(), *img_rate);
    }
    bad("a measurement record is neither a map nor a list");
}

std::string_view viewOf(const QByteArray& text) {
    return {text.constData(), static_cast<size_t>(text.size())};
}

} // namespace

namespace {

// What `each` hands over, converted and kept in `list` of the result; a fault
// ends the reading with its text and keeps what came before it.
template <class Read, class Each, class Convert>
Read collect(auto Read::*list, const Each& each, const Convert& convert) {
    // Declared outside the try so that elements converted before a fault survive it: when the
    // third of five is malformed, the result holds the first two and the error text. An element
    // for which `convert` gives nothing is passed over and does not count as a fault.
    Read out;
    try {
        each([&](const Literal& item) {
            if (auto kept = convert(item))
                (out.*list).push_back(std::move(*kept));
        });
    } catch (const FormatError& e) {
        out.error = errorText(e);
    }
    return out;
}

// The elements of a value read whole.
auto itemsOf(const Literal& value, const char* what) {
    // The value is held by reference, so the callable must be used while the value lives. The
    // sequence check runs when the callable is called, inside collect's try, and so a value that
    // is no sequence ends up in the result's error instead of being thrown.
    return [&value, what](const auto& take) {
        for (const Literal& item : sequenceOf(value, 0, what))
            take(item);
    };
}

// The elements of a text read element by element.
auto itemsOf(const QByteArray& text) {
    // Conversion goes along with parsing, so a text damaged near its end still yields the elements
    // before the damage. The text is held by reference and must outlive the callable.
    return [&text](const auto& take) {
        read_literal_sequence(viewOf(text), [&](Literal&& item) { take(item); });
    };
}

} // namespace

// A FormatError about the contents is not thrown but returned in the result's error, beside the
// entries read before it. The text variant below follows the same rules through the same
// converter.
MaskRead mask_entries_from_literal(const Literal& value, const QString& layer,
                                   const QStringList& projectLayers,
                                   std::optional<double> img_rate) {
    return collect<MaskRead>(
        &MaskRead::entries, itemsOf(value, "a mask file"),
        [&](const Literal& item) { return fillEntryOf(item, layer, projectLayers, img_rate); });
}

MeasurementRead records_from_literal(const Literal& value, std::optional<double> img_rate) {
    return collect<MeasurementRead>(&MeasurementRead::records, itemsOf(value, "a measurement file"),
                                    [&](const Literal& item) { return recordOf(item, img_rate); });
}

MaskRead mask_entries_from_text(const QByteArray& text, const QString& layer,
                                const QStringList& projectLayers, std::optional<double> img_rate) {
    return collect<MaskRead>(&MaskRead::entries, itemsOf(text), [&](const Literal& item) {
        return fillEntryOf(item, layer, projectLayers, img_rate);
    });
}

MeasurementRead records_from_text(const QByteArray& text, std::optional<double> img_rate) {
    return collect<MeasurementRead>(&MeasurementRead::records, itemsOf(text),
                                    [&](const Literal& item) { return recordOf(item, img_rate); });
}

namespace {

// The streaming counterpart of collect: each record is moved to `each` as soon as it is converted,
// so no list of them is built here. The answer is empty on success; on a fault it is the error
// text, and the records already handed over stay with the taker.
QString eachRecordOfText(const QByteArray& text, std::optional<double> img_rate,
                         const std::function<void(ItemInfo&&)>& each) {
    try {
        itemsOf(text)([&](const Literal& item) {
            if (std::optional<ItemInfo> record = recordOf(item, img_rate))
                each(std::move(*record));
        });
    } catch (const FormatError& e) {
        return errorText(e);
    }
    return {};
}

} // namespace

// Writes the five-element form whatever form the entry was read from. The seed of an old entry was
// scaled when read, and the new form keeps it from being divided again at the next load.
Literal mask_entries_to_literal(const std::vector<FillEntry>& entries) {
    LiteralList out;
    for (const FillEntry& f : entries)
        out.items.push_back(tuple({tuple({f.x, f.y}), tuple({f.blue, f.green, f.red}), f.threshold,
                                   f.base_layer.toStdString(), f.mask_layer.toStdString()}));
    return out;
}

Literal records_to_literal(const std::vector<ItemInfo>& records, QStringList* left_out) {
    LiteralList out;
    for (const ItemInfo& r : records) {
        // Items of type "Unknown" are passed over silently: they are neither written nor added to
        // left_out.
        if (r.type == u"Unknown")
            continue;
        try {
            out.items.push_back(record_from_item_info(r));
        } catch (const FormatError& e) {
            // Without a list to report to, one record that cannot be written fails the whole call;
            // with one, that record is dropped, its reason noted and the rest kept.
            if (!left_out)
                throw;
            *left_out << errorText(e);
        }
    }
    return out;
}

// Follows the rules of records_to_literal but appends each record to the text at once, so that
// only one record's literal exists at a time.
std::string records_to_text(const std::vector<ItemInfo>& records, QStringList* left_out) {
    std::string out = "[";
    bool first = true;
    for (const ItemInfo& r : records) {
        if (r.type == u"Unknown")
            continue;
        try {
            // The record is made before the separator is added, so a refused record leaves no
            // stray comma: with the second of three refused, the text is "[r1, r3]".
            const LiteralMap record = record_from_item_info(r);
            if (!first)
                out += ", ";
            append_literal(out, record);
            first = false;
        } catch (const FormatError& e) {
            if (!left_out)
                throw;
            *left_out << errorText(e);
        }
    }
    out += ']';
    return out;
}

// Walks the known fields and looks each up in the map. A missing key leaves the field at its
// ItemInfo default, and keys that are not in the field list are ignored.
ItemInfo item_info_from_record(const LiteralMap& record) {
    ItemInfo r;
    forEachField(r, [&](const char* key, auto& field) {
        const Literal* v = record.find(key);
        if (!v)
            return;
        using T = std::decay_t<decltype(field)>;
        // The branch is chosen at compile time from the field's own type, which sets how strict
        // the reading is: whole numbers may be written as reals, flags must be True or False. The
        // last branch serves the point list.
        if constexpr (std::is_same_v<T, QString>)
            field = stringOf(*v, key);
        else if constexpr (std::is_same_v<T, std::optional<QString>>)
            field = stringOf(*v, key);
        else if constexpr (std::is_same_v<T, std::optional<double>>)
            field = numberOf(*v, key);
        else if constexpr (std::is_same_v<T, std::optional<int>>)
            field = wholeNumberOf(*v, key);
        else if constexpr (std::is_same_v<T, std::optional<bool>>)
            field = boolOf(*v, key);
        else if constexpr (std::is_same_v<T, std::optional<QColor>>)
            field = colourOf(*v, key);
        else
            field = pointsOf(*v);
    });
    return r;
}

// The inverse of item_info_from_record. An optional field without a value gets no key, so it comes
// back as the default when read. A number that is not finite makes the call throw, with the field
// and the item's name in the text, except for the derived measures, which are left out.
LiteralMap record_from_item_info(const ItemInfo& info) {
    LiteralMap out;
    auto refuse = [&](const char* key) {
        bad(std::string("the ") + key + " of the item \"" +
            info.name.value_or(QString()).toStdString() + "\" is not a finite number");
    };
    forEachField(info, [&](const char* key, const auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, QString>) {
            out.entries.push_back({key, field.toStdString()});
        } else {
            if (!field)
                return;
            using V = typename T::value_type;
            if constexpr (std::is_same_v<V, QString>) {
                out.entries.push_back({key, field->toStdString()});
            } else if constexpr (std::is_same_v<V, QColor>) {
                out.entries.push_back({key, argbText(*field)});
            } else if constexpr (std::is_same_v<V, QList<QPointF>>) {
                // Both coordinates of each point are checked before the literal is built, so one
                // NaN refuses the whole record rather than dropping a point and changing the
                // shape.
                for (const QPointF& p : *field)
                    if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                        refuse(key);
                out.entries.push_back({key, pointsLiteral(*field)});
            } else if constexpr (std::is_same_v<V, double>) {
                if (std::isfinite(*field))
                    out.entries.push_back({key, *field});
                else if (!derivedMeasure(key)) // a measure is worked out again on reading
                    refuse(key);
            } else {
                out.entries.push_back({key, *field});
            }
        }
    });
    return out;
}

// Searches the raw text for two marks without parsing it: "[[", or a "[" followed by a parenthesis
// of exactly three fields. The search does not know about quotes, so the same characters inside a
// label text count as well.
bool old_form_marked(QByteArrayView text) {
    if (text.contains("[["))
        return true;
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    const qsizetype n = text.size();
    // Each "[" is tried in turn, as the mark may stand deep inside the text; one that does not
    // match just moves the search to the next.
    for (qsizetype i = text.indexOf('['); i >= 0; i = text.indexOf('[', i + 1)) {
        qsizetype p = i + 1;
        while (p < n && isSpace(text[p]))
            ++p;
        if (p >= n || text[p] != '(')
            continue;
        ++p;
        // Three fields of characters other than ",()", separated by commas
        // and closed by ")"; white space belongs to the fields.
        bool marked = true;
        // "[(10, 20, 30)" is marked: its fields end at ",", "," and ")". "[(10, 20), (30, 40)]",
        // the shape of a point list, is not: its second field ends at ")" where "," is wanted.
        for (int field = 0; field < 3 && marked; ++field) {
            const qsizetype start = p;
            while (p < n && text[p] != ',' && text[p] != '(' && text[p] != ')')
                ++p;
            const char want = field < 2 ? ',' : ')';
            // A field must hold at least one character, and the text must not end before its
            // closing character.
            marked = p > start && p < n && text[p] == want;
            ++p;
        }
        if (marked)
            return true;
    }
    return false;
}

QString measurement_file_path(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("temp"));
}

QString mask_file_path(const QString& folder, const QString& layer) {
    // The name becomes part of a path, so it must come through checked_file_name unchanged: "a/b"
    // would come back as "b" and is refused. Names such as ".." or an empty one make
    // checked_file_name itself throw, also a FormatError.
    if (checked_file_name(layer) != layer)
        throw FormatError("refused the unsafe layer name \"" + visible_text(layer).toStdString() +
                          "\"");
    return QDir(folder).filePath(layer + QStringLiteral(".3ml"));
}

MaskRead read_mask_file(ClassUtility& utility, const QString& folder, const QString& layer,
                        const QStringList& projectLayers, std::optional<double> img_rate) {
    // A missing file gives no entries and no error; a refused name or a file that cannot be
    // unsealed gives no entries and an error. A fault in the contents does not reach this catch:
    // it returns in the result with the entries before it.
    try {
        const std::optional<QByteArray> text = unsealFile(utility, mask_file_path(folder, layer));
        if (!text)
            return {};
        return mask_entries_from_text(*text, layer, projectLayers, img_rate);
    } catch (const FormatError& e) {
        return {{}, errorText(e)};
    }
}

MeasurementRead read_measurement_file(ClassUtility& utility, const QString& folder,
                                      std::optional<double> img_rate) {
    // Records are pushed into `out` while the reading runs, so those before a fault are still
    // there when the error text is set.
    MeasurementRead out;
    out.error = read_measurement_records(
        utility, folder, img_rate, [&](ItemInfo&& r) { out.records.push_back(std::move(r)); });
    return out;
}

// Unlike the readers around it, this one lets the FormatError of a file that cannot be read or
// unsealed reach the caller.
std::optional<QByteArray> side_file_text(ClassUtility& utility, const QString& path) {
    return unsealFile(utility, path);
}

QString read_measurement_records(ClassUtility& utility, const QString& folder,
                                 std::optional<double> img_rate,
                                 const std::function<void(ItemInfo&&)>& each) {
    try {
        const std::optional<QByteArray> text = unsealFile(utility, measurement_file_path(folder));
        // An empty answer means either that the whole file was read or that there is none; a
        // caller that must tell these apart has to look for the file itself.
        return text ? eachRecordOfText(*text, img_rate, each) : QString();
    } catch (const FormatError& e) {
        return errorText(e);
    }
}

bool save_mask(ClassUtility& utility, const QString& folder, const QString& layer,
               const std::vector<FillEntry>& entries, QString* error) {
    QString path;
    // The path is made in a try of its own because a refused layer name throws, while this
    // function reports failures by its answer and `error`.
    try {
        path = mask_file_path(folder, layer);
    } catch (const FormatError& e) {
        if (error)
            *error = errorText(e);
        return false;
    }
    // An empty list of entries is written as an empty list; an existing mask file is replaced, not
    // removed.
    return sealAndWrite(utility, path, mask_entries_to_literal(entries), error);
}

bool save_temp(ClassUtility& utility, const QString& folder, const std::vector<ItemInfo>& records,
               QString* error) {
    // Passing the list makes records_to_text drop what it cannot write instead of throwing, so one
    // bad item does not keep the others from being saved.
    QStringList leftOut;
    if (!sealAndWrite(utility, measurement_file_path(folder), records_to_text(records, &leftOut),
                      error))
        return false;
    if (leftOut.isEmpty())
        return true;
    // False does not always mean that nothing was saved. Of ten records with a NaN point in one,
    // nine are in the new file and the answer is still false, with a text that says so; a failed
    // write returns earlier, with its own text.
    if (error)
        *error = QStringLiteral("%1 item(s) were left out of %2 and everything else was saved: %3")
                     .arg(leftOut.size())
                     .arg(measurement_file_path(folder), leftOut.join(QStringLiteral("; ")));
    return false;
}

bool side_files_have_old_forms(ClassUtility& utility, const QString& folder,
                               const QStringList& layers) {
    // A file that cannot be unsealed asks nothing here: the loader reports it
    // (and the images still open).
    const auto marked = [&](const QString& path) {
        try {
            const auto text = unsealFile(utility, path);
            // A missing file counts as not marked.
            return text && old_form_marked(*text);
        } catch (const FormatError&) {
            return false;
        }
    };
    // Files are unsealed one after another and the search ends at the first marked one, so the
    // later ones are then not read.
    if (marked(measurement_file_path(folder)))
        return true;
    for (const QString& layer : layers)
        if (marked(mask_file_path(folder, layer)))
            return true;
    return false;
}

} // namespace plyscope::project
