/*
 * Converts an annotation record to and from a literal map keyed by field name. to_record writes
 * the type and then the fields that are set; from_record reads the same keys through one reader
 * per kind of value. A reader answers nothing for an absent key and throws Malformed for a value
 * it can't accept, which from_record turns into an empty result and an error text. A new field
 * must be added to both functions to survive a round trip.
 */
#include "ItemRecord.h"

#include <cmath>

using plyscope::project::Literal;
using plyscope::project::LiteralList;
using plyscope::project::LiteralMap;

namespace {

std::string utf8(const QString& s) {
    return s.toStdString();
}

// HexArgb keeps the alpha channel, which the default name() format would drop: opaque cyan becomes
// "#ff00ffff".
Literal colourText(const QColor& c) {
    return utf8(c.name(QColor::HexArgb));
}

// Thrown by the readers below with the key they were asked for, and caught in from_record, so it
// doesn't leave this file.
struct Malformed {
    std::string field;
};

std::optional<double> real(const LiteralMap& m, const char* key) {
    const Literal* v = m.find(key);
    if (!v)
        return std::nullopt;
    // Infinity and NaN count as malformed, so a record that was read holds finite numbers only.
    if (auto n = v->number(); n && std::isfinite(*n))
        return n;
    throw Malformed{key};
}

// Reads through real(), so a whole number stored as 4.0 is accepted as 4 while 4.5 throws.
std::optional<int> whole(const LiteralMap& m, const char* key) {
    const std::optional<double> n = real(m, key);
    if (!n)
        return std::nullopt;
    // The bound of 1e9 lies inside the range of a 32-bit int, so the cast below can't overflow,
    // which would be undefined behaviour.
    if (*n != std::floor(*n) || std::abs(*n) > 1e9)
        throw Malformed{key};
    return static_cast<int>(*n);
}

std::optional<QString> text(const LiteralMap& m, const char* key) {
    const Literal* v = m.find(key);
    if (!v)
        return std::nullopt;
    if (const std::string* s = v->string())
        return QString::fromStdString(*s);
    throw Malformed{key};
}

std::optional<bool> flag(const LiteralMap& m, const char* key) {
    const Literal* v = m.find(key);
    if (!v)
        return std::nullopt;
    if (auto b = v->boolean())
        return b;
    throw Malformed{key};
}

std::optional<QColor> colour(const LiteralMap& m, const char* key) {
    const std::optional<QString> t = text(m, key);
    if (!t)
        return std::nullopt;
    // fromString also takes colour names such as "red", so more is accepted here than to_record
    // writes.
    const QColor c = QColor::fromString(*t);
    if (!c.isValid())
        throw Malformed{key};
    return c;
}

// One bad point rejects the whole list. An empty sequence gives a list that is present but empty,
// which differs from an absent key.
std::optional<QList<QPointF>> points(const LiteralMap& m, const char* key) {
    const Literal* v = m.find(key);
    if (!v)
        return std::nullopt;
    const std::vector<Literal>* items = v->sequence();
    if (!items)
        throw Malformed{key};
    QList<QPointF> out;
    out.reserve(static_cast<qsizetype>(items->size()));
    for (const Literal& item : *items) {
        const std::vector<Literal>* pair = item.sequence();
        if (!pair || pair->size() != 2)
            throw Malformed{key};
        const auto x = (*pair)[0].number();
        const auto y = (*pair)[1].number();
        if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y))
            throw Malformed{key};
        out.append(QPointF(*x, *y));
    }
    return out;
}

} // namespace

// The calls follow the member order of ItemInfo, which is the field order of the file, so keep the
// two in step.
plyscope::project::ItemInfo to_record(const ItemInfo& info) {
    LiteralMap m;
    m.set("type", utf8(info.type));
    auto putReal = [&](const char* key, const std::optional<double>& v) {
        if (v)
            m.set(key, *v);
    };
    auto putText = [&](const char* key, const std::optional<QString>& v) {
        if (v)
            m.set(key, utf8(*v));
    };
    auto putColour = [&](const char* key, const std::optional<QColor>& v) {
        if (v)
            m.set(key, colourText(*v));
    };
    putReal("x", info.x);
    putReal("y", info.y);
    putReal("x_end", info.x_end);
    putReal("y_end", info.y_end);
    // Tests for presence, not for content: an empty list is still written and doesn't turn into an
    // absent field.
    if (info.pointlist) {
        LiteralList list;
        for (const QPointF& p : *info.pointlist)
            list.items.push_back(plyscope::project::tuple({p.x(), p.y()}));
        m.set("pointlist", list);
    }
    putReal("angle", info.angle);
    putColour("color", info.color);
    if (info.width)
        m.set("width", *info.width);
    putColour("brush", info.brush);
    putColour("text_color", info.text_color);
    putColour("text_bg_color", info.text_bg_color);
    if (info.text_width)
        m.set("text_width", *info.text_width);
    putText("text_item", info.text_item);
    if (info.area_type)
        m.set("area_type", *info.area_type);
    putText("SyncLayer_type", info.SyncLayer_type);
    putText("ai_source", info.ai_source);
    putText("ai_image", info.ai_image);
    putText("name", info.name);
    putText("pos", info.pos);
    putReal("area", info.area);
    putReal("length", info.length);
    putReal("PixelCalibration", info.PixelCalibration);
    putText("unit", info.unit);
    putReal("margin", info.margin);
    return m;
}

// Fields are read in this order and the first malformed one ends the reading, so `error` names
// that one even if later fields are bad too. Keys not asked for here are ignored, and `error` is
// left untouched on success.
std::optional<ItemInfo> from_record(const plyscope::project::ItemInfo& m, QString* error) {
    try {
        ItemInfo info;
        // The type is the one field with a fallback: a map without it still gives a record.
        info.type = text(m, "type").value_or(QStringLiteral("Unknown"));
        info.x = real(m, "x");
        info.y = real(m, "y");
        info.x_end = real(m, "x_end");
        info.y_end = real(m, "y_end");
        info.pointlist = points(m, "pointlist");
        info.angle = real(m, "angle");
        info.color = colour(m, "color");
        info.width = whole(m, "width");
        info.brush = colour(m, "brush");
        info.text_color = colour(m, "text_color");
        info.text_bg_color = colour(m, "text_bg_color");
        info.text_width = whole(m, "text_width");
        info.text_item = text(m, "text_item");
        info.area_type = flag(m, "area_type");
        info.SyncLayer_type = text(m, "SyncLayer_type");
        info.ai_source = text(m, "ai_source");
        info.ai_image = text(m, "ai_image");
        info.name = text(m, "name");
        info.pos = text(m, "pos");
        info.area = real(m, "area");
        info.length = real(m, "length");
        info.PixelCalibration = real(m, "PixelCalibration");
        info.unit = text(m, "unit");
        info.margin = real(m, "margin");
        return info;
    } catch (const Malformed& bad) {
        if (error)
            *error = QStringLiteral("The record field \"%1\" has a value of the wrong kind.")
                         .arg(QString::fromStdString(bad.field));
        return std::nullopt;
    }
}
