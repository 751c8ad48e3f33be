#include "ItemInfo.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

const QStringList& anchor_names() {
    static const QStringList names = {QStringLiteral("default"),    QStringLiteral("LeftTop"),
                                      QStringLiteral("Left"),       QStringLiteral("LeftDown"),
                                      QStringLiteral("CenterTop"),  QStringLiteral("Center"),
                                      QStringLiteral("CenterDown"), QStringLiteral("RightTop"),
                                      QStringLiteral("Right"),      QStringLiteral("RightDown")};
    return names;
}

std::pair<double, QList<QPointF>> polygon_area(const QList<QPointF>& polygon) {
    const qsizetype n = polygon.size();
    double sum = 0.0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % n];
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return {std::abs(sum) / 2.0, polygon};
}

double calc_tick(double length, int target_ticks) {
    const double raw = length / target_ticks;
    const double e = std::floor(std::log10(raw));
    const double magnitude = std::pow(10.0, e);
    const double f = raw / magnitude;
    const double nice = f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10;
    return nice * magnitude;
}

QPointF anchor_position(const ItemInfo& info, double w, double h, const QString& anchor) {
    const double M = info.margin.value_or(0.0);
    const double X = info.x.value_or(0.0);
    const double Y = info.y.value_or(0.0);
    const double XE = info.x_end.value_or(X);
    const double YE = info.y_end.value_or(Y);

    const double left = X - w - M - 5;
    const double right = XE + M + 5;
    const double centreX = (X + XE - w) / 2;
    const double top = Y - h - M - 5;
    const double bottom = YE + M + 5;
    const double middleY = (Y + YE - h) / 2;

    if (anchor == QLatin1String("default") && info.type == QLatin1String("Line")) {
        // Above and to the right of the end that lies further right.
        if (X < XE)
            return {XE + M + 5, YE - h - M - 5};
        if (X > XE)
            return {X + M + 5, Y - h - M - 5};
        return {X + M + 5, std::min(Y, YE) - h - M - 5};
    }
    if (anchor == QLatin1String("LeftTop"))
        return {left, top};
    if (anchor == QLatin1String("Left"))
        return {left, middleY};
    if (anchor == QLatin1String("LeftDown"))
        return {left, bottom};
    if (anchor == QLatin1String("CenterTop"))
        return {centreX, top};
    if (anchor == QLatin1String("Center"))
        return {centreX, middleY};
    if (anchor == QLatin1String("CenterDown"))
        return {centreX, bottom};
    if (anchor == QLatin1String("Right"))
        return {right, middleY};
    if (anchor == QLatin1String("RightDown"))
        return {right, bottom};
    // "default", "RightTop" and any other name
    return {right, top};
}

std::optional<QString> measurement_text(const ItemInfo& info, const QString& unit) {
    if (info.area) {
        QString text = QStringLiteral("Area: ") + QString::number(*info.area, 'f', 2);
        if (!unit.isEmpty())
            text += QLatin1Char(' ') + unit + QChar(0x00B2);
        return text;
    }
    if (info.length) {
        QString text = QStringLiteral("Length: ") + QString::number(*info.length, 'f', 2);
        if (!unit.isEmpty())
            text += QLatin1Char(' ') + unit;
        return text;
    }
    return std::nullopt;
}
