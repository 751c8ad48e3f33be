/*
 * Turns the measurements of a stitching run into text, as one JSON document or two tab-separated
 * tables, by walking the pairs and then the tiles of a StitchQuality. Tile indices count from 0
 * inside the program and from 1 in the output. Both forms use the same helpers for names, rounding
 * and axis letters. A missing offset or residual becomes null in JSON and an empty cell in the
 * tables.
 */
#include "stitch/core/StitchReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace plyscope::stitch {

// `used` is asked first, so "dropped" means measured but left out of the solve. A used pair with
// confidence 0.15 is a "weak link"; one at exactly 0.2 is a "link".
std::string PairQuality::status() const {
    if (used)
        return weak() ? "weak link" : "link";
    return linked() ? "dropped" : "no link";
}

// One axis placed by the layout is enough to list a tile. The indices ascend and still count from
// 0.
std::vector<int> StitchQuality::layout_tiles() const {
    std::vector<int> out;
    for (size_t t = 0; t < tiles.size(); ++t)
        if (tiles[t].layout())
            out.push_back(static_cast<int>(t));
    return out;
}

// Works on its own copy, so the caller's order is kept: 6, 0, 2, 1, 0 becomes 0, 1, 2, 6 and
// prints as "1-3, 7".
QString tile_ranges(std::vector<int> tiles) {
    std::sort(tiles.begin(), tiles.end());
    // Needs the sort before it. A duplicate left in would end a run early, since each step must be
    // exactly 1.
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    QStringList parts;
    for (size_t k = 0; k < tiles.size();) {
        size_t e = k;
        while (e + 1 < tiles.size() && tiles[e + 1] == tiles[e] + 1)
            ++e;
        // A run of two is written as single numbers: 0 and 1 give "1, 2", not "1-2".
        if (e >= k + 2)
            parts << QStringLiteral("%1-%2").arg(tiles[k] + 1).arg(tiles[e] + 1);
        else
            for (size_t m = k; m <= e; ++m)
                parts << QString::number(tiles[m] + 1);
        k = e + 1;
    }
    return parts.join(QStringLiteral(", "));
}

namespace {

// A list shorter than the tiles, or an empty one, is fine: the missing names become tile numbers.
QString nameOf(const QStringList& names, int t) {
    return t < names.size() ? names[t] : QString::number(t + 1);
}

// Halves round away from zero; 12.3456 becomes 12346 / 1000 = 12.346.
double rounded(double v, int digits = 3) {
    const double f = std::pow(10.0, digits);
    return std::round(v * f) / f;
}

// Keeps trailing zeros (1.5 gives "1.500") and uses a decimal point whatever the locale.
QString number(double v, int digits = 3) {
    return QString::number(rounded(v, digits), 'f', digits);
}

QString axes(bool x, bool y) {
    return x && y ? QStringLiteral("xy") : x ? QStringLiteral("x") : y ? QStringLiteral("y") : QString();
}

} // namespace

std::string quality_json(const StitchQuality& q, const QStringList& names) {
    QJsonObject root;
    root["estimator"] = QString::fromStdString(q.estimator);
    root["verdict"] = QString::fromStdString(q.verdict);
    root["panorama"] = QJsonArray{q.panorama.width, q.panorama.height};
    root["expected_panorama"] = QJsonArray{q.expected.width, q.expected.height};
    QJsonArray pairs;
    for (const PairQuality& p : q.pairs) {
        QJsonObject o;
        o["tiles"] = QJsonArray{p.i + 1, p.j + 1};
        o["names"] = QJsonArray{nameOf(names, p.i), nameOf(names, p.j)};
        o["direction"] = p.horizontal ? "right" : "below";
        o["expected_offset"] = QJsonArray{rounded(p.expected.x), rounded(p.expected.y)};
        o["window"] = QJsonArray{rounded(p.reach.x), rounded(p.reach.y)};
        o["determined"] = axes(p.x, p.y);
        // Each axis stands alone: a pair measured across x only gives [12.5, null], while one
        // without any measured axis gives a plain null.
        if (p.linked())
            o["offset"] = QJsonArray{p.x ? QJsonValue(rounded(p.offset.x)) : QJsonValue(),
                                     p.y ? QJsonValue(rounded(p.offset.y)) : QJsonValue()};
        else
            o["offset"] = QJsonValue();
        o["peak"] = rounded(p.peak);
        o["rival"] = rounded(p.rival);
        o["confidence"] = rounded(p.confidence);
        o["status"] = QString::fromStdString(p.status());
        // Both residuals are written for a used pair, even when only one axis was determined.
        if (p.used)
            o["residual"] = QJsonArray{rounded(p.residual.x), rounded(p.residual.y)};
        else
            o["residual"] = QJsonValue();
        // The key is left out when there is no reason to give, so readers must treat it as
        // optional.
        if (!p.why.empty())
            o["why"] = QString::fromStdString(p.why);
        pairs.append(o);
    }
    root["pairs"] = pairs;
    QJsonArray tiles, layout;
    for (size_t t = 0; t < q.tiles.size(); ++t) {
        const TileQuality& tq = q.tiles[t];
        QJsonObject o;
        o["tile"] = static_cast<int>(t + 1);
        o["name"] = nameOf(names, static_cast<int>(t));
        o["position"] = QJsonArray{rounded(tq.position.x), rounded(tq.position.y)};
        o["placed_by_layout"] = axes(tq.layout_x, tq.layout_y);
        tiles.append(o);
        if (tq.layout())
            layout.append(static_cast<int>(t + 1));
    }
    root["tiles"] = tiles;
    // Same key as in the tile objects, but here it holds tile numbers, not axis letters.
    root["placed_by_layout"] = layout;
    QJsonArray refused;
    for (int t : q.refused)
        refused.append(t + 1);
    root["refused_tiles"] = refused;
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

std::string quality_tsv(const StitchQuality& q, const QStringList& names) {
    QString out = QStringLiteral(
        "tile_i\ttile_j\tname_i\tname_j\tdirection\texpected_dx\texpected_dy\twindow_x\twindow_y\t"
        "determined\tdx\tdy\tpeak\trival\tconfidence\tstatus\tresidual_dx\tresidual_dy\twhy\n");
    for (const PairQuality& p : q.pairs) {
        // The cells must stay in the order of the header above, 19 in each. A tab inside `why`
        // becomes a space, as it would shift the columns.
        const QStringList cells = {
            QString::number(p.i + 1),
            QString::number(p.j + 1),
            nameOf(names, p.i),
            nameOf(names, p.j),
            p.horizontal ? QStringLiteral("right") : QStringLiteral("below"),
            number(p.expected.x),
            number(p.expected.y),
            number(p.reach.x),
            number(p.reach.y),
            axes(p.x, p.y),
            p.x ? number(p.offset.x) : QString(),
            p.y ? number(p.offset.y) : QString(),
            number(p.peak),
            number(p.rival),
            number(p.confidence),
            QString::fromStdString(p.status()),
            p.used ? number(p.residual.x) : QString(),
            p.used ? number(p.residual.y) : QString(),
            QString::fromStdString(p.why).replace('\t', ' '),
        };
        out += cells.join('\t') + '\n';
    }
    // The leading line break makes the empty line that separates the tables; this header is
    // written even without tiles.
    out += QStringLiteral("\ntile\tname\tx\ty\tplaced_by_layout\n");
    for (size_t t = 0; t < q.tiles.size(); ++t) {
        const TileQuality& tq = q.tiles[t];
        out += QStringList{QString::number(t + 1), nameOf(names, static_cast<int>(t)),
                           number(tq.position.x), number(tq.position.y),
                           axes(tq.layout_x, tq.layout_y)}
                   .join('\t') +
               '\n';
    }
    return out.toStdString();
}

} // namespace plyscope::stitch
