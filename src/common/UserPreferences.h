#pragma once
// The user's own preferences, kept between runs in the user's settings
// (QSettings, user scope: "plyscope/preferences" in the platform's place,
// ~/.config/plyscope/preferences.conf on Linux). They are not installation
// settings: nothing here is shared between users. Tests point the user scope
// at a temporary folder with QSettings::setPath. GUI thread only.
#include <QString>

namespace user_preferences {

// The language code chosen last ("zh", "en" or "cn"), or empty.
QString language();
void set_language(const QString& code);

// The unit of the last accepted calibration, or empty.
QString last_unit();
void set_last_unit(const QString& unit);

} // namespace user_preferences
