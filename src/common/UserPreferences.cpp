/*
 * Each getter and setter makes its own short-lived QSettings through one helper, so no state is
 * held here between calls.
 */
#include "UserPreferences.h"

#include <QSettings>

namespace user_preferences {

namespace {

QSettings store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("plyscope"),
                     QStringLiteral("preferences"));
}

} // namespace

QString language() {
    // A key never written gives an invalid QVariant, which toString() turns into an empty string.
    return store().value(QStringLiteral("language")).toString();
}

void set_language(const QString& code) {
    store().setValue(QStringLiteral("language"), code);
}

QString last_unit() {
    return store().value(QStringLiteral("calibration/unit")).toString();
}

void set_last_unit(const QString& unit) {
    store().setValue(QStringLiteral("calibration/unit"), unit);
}

} // namespace user_preferences
