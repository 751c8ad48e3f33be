#include "SideFiles.h"

#include "LiteralNotation.h"
#include "SafeFiles.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

namespace plyscope::project {

namespace {

// Conversion failures carry their text up to the reader's loop.
[[noreturn]] void bad(const std::string& what) {
    throw FormatError(what);
}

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
    const double t = std::trunc(v);
    if (!(t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max()))
        bad(std::string(what) + " is out of range");
    return static_cast<int>(t);
}

int integerOf(const Literal& v, const char* what) {
    const std::optional<std::int64_t> i = v.integer();
    if (!i || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max())
        bad(std::string(what) + " is not an integer");
    return static_cast<int>(*i);
}

QString stringOf(const Literal& v, const char* what) {
    const std::string* s = v.string();
    if (!s)
        bad(std::string(what) + " is not a text");
    return QString::fromStdString(*s);
}

// (blue, green, red), each an integer 0..255.
std::array<int, 3> bgrOf(const Literal& v) {
    const std::vector<Literal>& s = sequenceOf(v, 3, "a colour");
    std::array<int, 3> bgr;
    for (int i = 0; i < 3; ++i) {
        bgr[i] = integerOf(s[i], "a colour component");
        if (bgr[i] < 0 || bgr[i] > 255)
            bad("a colour component is outside 0..255");
    }
    return bgr;
}

std::string argbText(const QColor& c) {
    return c.name(QColor::HexArgb).toStdString();
}

// Python's truth value, as the old files' flags were read.
bool truthy(const Literal& v) {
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

Literal scaledPoint(const Literal& v, double rate) {
    const std::vector<Literal>& p = sequenceOf(v, 2, "a point");
    return tuple({truncated(numberOf(p[0], "a coordinate") / rate, "a coordinate"),
                  truncated(numberOf(p[1], "a coordinate") / rate, "a coordinate")});
}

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
    if (old.size() < 11)
        bad("an old record has fewer than 11 elements");
    const QString oldType = stringOf(old[0], "an old record type");
    static const std::pair<const char*, const char*> types[] = {
        {"label", "Text"},       {"rectangle", "Rectangle"}, {"polygon", "Polygon"},
        {"measurement", "Line"}, {"ellipse", "Ellipse"},     {"brush", "Path"}};
    const char* type = nullptr;
    for (const auto& [o, t] : types)
        if (oldType == QLatin1String(o))
            type = t;
    if (!type)
        bad("an old record has the unknown type \"" + oldType.left(40).toStdString() + "\"");

    ItemInfo r;
    r.set("type", type);
    const std::string_view t = type;
    if (t == "Polygon" || t == "Path") {
        const std::vector<Literal>& points =
            sequenceOf(sequenceOf(old[1], 1, "an old point list")[0], 0, "an old point list");
        LiteralList list;
        for (const Literal& p : points)
            list.items.push_back(scaledPoint(p, rate));
        r.set("pointlist", std::move(list));
    } else {
        const Literal first = scaledPoint(old[1], rate);
        r.set("x", (*first.sequence())[0]);
        r.set("y", (*first.sequence())[1]);
        if (t != "Text") {
            const Literal second = scaledPoint(old[2], rate);
            r.set("x_end", (*second.sequence())[0]);
            r.set("y_end", (*second.sequence())[1]);
        }
    }
    const std::vector<Literal>& colours = sequenceOf(old[3], 3, "old colours");
    std::string text[3];
    for (int i = 0; i < 3; ++i) {
        const std::array<int, 3> bgr = bgrOf(colours[i]);
        text[i] = argbText(QColor(bgr[2], bgr[1], bgr[0]));
    }
    const std::vector<Literal>& line = sequenceOf(old[4], 2, "an old line style");
    r.set("color", text[0]);
    r.set("width", line[0]);
    r.set("brush", truthy(line[1]) ? text[0] : std::string("#00000000"));
    r.set("text_color", text[1]);
    r.set("text_bg_color", text[2]);
    r.set("text_width", truncated(numberOf(old[7], "an old text size") * 10, "an old text size"));
    r.set("text_item", old[10]);
    r.set("area_type", old[8]);
    const std::string* group = old[9].string();
    r.set("SyncLayer_type", group && *group == "All" ? Literal("") : old[9]);
    r.set("pos", anchorName(old[5]));
    return r;
}

// A map record, its colour texts checked and normalised.
ItemInfo convertRecord(const LiteralMap& map) {
    ItemInfo r = map;
    for (LiteralEntry& e : r.entries) {
        for (std::string_view field : kColourFields) {
            if (e.key != field)
                continue;
            const std::string* text = e.value.string();
            const QColor c = text ? QColor::fromString(QString::fromStdString(*text)) : QColor();
            if (!c.isValid())
                bad("the record field " + e.key + " is not a colour");
            e.value = argbText(c);
        }
    }
    return r;
}

QString errorText(const std::exception& e) {
    return QString::fromStdString(e.what());
}

// The plaintext of a side file, or nothing when it does not exist. Throws
// FormatError when it cannot be read or unsealed.
std::optional<QByteArray> unsealFile(ClassUtility& utility, const QString& path) {
    QFile f(path);
    if (!f.exists())
        return std::nullopt;
    if (!f.open(QIODevice::ReadOnly))
        throw FormatError("cannot open " + path.toStdString() + ": " +
                          f.errorString().toStdString());
    try {
        return utility.str_decode(f, "aes_cfb");
    } catch (const FormatError& e) {
        throw FormatError(QFileInfo(path).fileName().toStdString() + ": " + e.what());
    }
}

Literal parse(const QByteArray& plaintext) {
    return read_literal({plaintext.constData(), static_cast<size_t>(plaintext.size())});
}

bool sealAndWrite(ClassUtility& utility, const QString& path, const Literal& value,
                  QString* error) {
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

} // namespace

MaskRead mask_entries_from_literal(const Literal& value, const QString& layer,
                                   const QStringList& projectLayers,
                                   std::optional<double> img_rate) {
    MaskRead out;
    try {
        for (const Literal& item : sequenceOf(value, 0, "a mask file")) {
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
            f.mask_layer = layer;
            const double x = numberOf(seed[0], "a seed coordinate");
            const double y = numberOf(seed[1], "a seed coordinate");
            if (e->size() == 3) {
                if (!img_rate)
                    continue;
                f.base_layer = layer;
                f.x = truncated(x / *img_rate, "a seed coordinate");
                f.y = truncated(y / *img_rate, "a seed coordinate");
            } else {
                f.base_layer = stringOf((*e)[3], "a base layer name");
                const QString maskLayer = stringOf((*e)[4], "a mask layer name");
                if (!projectLayers.contains(f.base_layer) || !projectLayers.contains(maskLayer))
                    continue;
                f.x = truncated(x, "a seed coordinate");
                f.y = truncated(y, "a seed coordinate");
            }
            out.entries.push_back(std::move(f));
        }
    } catch (const FormatError& e) {
        out.error = errorText(e);
    }
    return out;
}

MeasurementRead records_from_literal(const Literal& value, std::optional<double> img_rate) {
    MeasurementRead out;
    try {
        for (const Literal& item : sequenceOf(value, 0, "a measurement file")) {
            if (const LiteralMap* map = item.map()) {
                out.records.push_back(convertRecord(*map));
            } else if (item.isList()) {
                if (img_rate)
                    out.records.push_back(convertOldRecord(*item.sequence(), *img_rate));
            } else {
                bad("a measurement record is neither a map nor a list");
            }
        }
    } catch (const FormatError& e) {
        out.error = errorText(e);
    }
    return out;
}

Literal mask_entries_to_literal(const std::vector<FillEntry>& entries) {
    LiteralList out;
    for (const FillEntry& f : entries)
        out.items.push_back(tuple({tuple({f.x, f.y}), tuple({f.blue, f.green, f.red}), f.threshold,
                                   f.base_layer.toStdString(), f.mask_layer.toStdString()}));
    return out;
}

Literal records_to_literal(const std::vector<ItemInfo>& records) {
    LiteralList out;
    for (const ItemInfo& r : records) {
        const Literal* type = r.find("type");
        if (type && type->string() && *type->string() == "Unknown")
            continue;
        ItemInfo ordered;
        for (std::string_view field : kItemInfoFields)
            if (const Literal* v = r.find(field))
                ordered.entries.push_back({std::string(field), *v});
        for (const LiteralEntry& e : r.entries)
            if (std::find(std::begin(kItemInfoFields), std::end(kItemInfoFields), e.key) ==
                std::end(kItemInfoFields))
                ordered.entries.push_back(e);
        out.items.push_back(std::move(ordered));
    }
    return out;
}

bool old_form_marked(QByteArrayView text) {
    if (text.contains("[["))
        return true;
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    const qsizetype n = text.size();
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
        for (int field = 0; field < 3 && marked; ++field) {
            const qsizetype start = p;
            while (p < n && text[p] != ',' && text[p] != '(' && text[p] != ')')
                ++p;
            const char want = field < 2 ? ',' : ')';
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
    if (checked_file_name(layer) != layer)
        throw FormatError("refused the unsafe layer name \"" + layer.left(200).toStdString() +
                          "\"");
    return QDir(folder).filePath(layer + QStringLiteral(".3ml"));
}

MaskRead read_mask_file(ClassUtility& utility, const QString& folder, const QString& layer,
                        const QStringList& projectLayers, std::optional<double> img_rate) {
    try {
        const std::optional<QByteArray> text = unsealFile(utility, mask_file_path(folder, layer));
        if (!text)
            return {};
        return mask_entries_from_literal(parse(*text), layer, projectLayers, img_rate);
    } catch (const FormatError& e) {
        return {{}, errorText(e)};
    }
}

MeasurementRead read_measurement_file(ClassUtility& utility, const QString& folder,
                                      std::optional<double> img_rate) {
    try {
        const std::optional<QByteArray> text = unsealFile(utility, measurement_file_path(folder));
        if (!text)
            return {};
        return records_from_literal(parse(*text), img_rate);
    } catch (const FormatError& e) {
        return {{}, errorText(e)};
    }
}

bool save_mask(ClassUtility& utility, const QString& folder, const QString& layer,
               const std::vector<FillEntry>& entries, QString* error) {
    QString path;
    try {
        path = mask_file_path(folder, layer);
    } catch (const FormatError& e) {
        if (error)
            *error = errorText(e);
        return false;
    }
    return sealAndWrite(utility, path, mask_entries_to_literal(entries), error);
}

bool save_temp(ClassUtility& utility, const QString& folder, const std::vector<ItemInfo>& records,
               QString* error) {
    return sealAndWrite(utility, measurement_file_path(folder), records_to_literal(records), error);
}

bool side_files_have_old_forms(ClassUtility& utility, const QString& folder,
                               const QStringList& layers) {
    if (const auto text = unsealFile(utility, measurement_file_path(folder)))
        if (old_form_marked(*text))
            return true;
    for (const QString& layer : layers)
        if (const auto text = unsealFile(utility, mask_file_path(folder, layer)))
            if (old_form_marked(*text))
                return true;
    return false;
}

} // namespace plyscope::project
