#pragma once
// Outside text (names, units, a service's error) shown to people in a line
// of a terminal, a log or a message: every character that would act instead
// of show (line breaks, tabs, NUL, other control and format characters such
// as a byte-order mark) is written as an escape (\n, \t, \x00, \ufeff), a
// backslash as \\, so that no such text can forge lines, hide itself or cut
// the message short.
#include <QString>
#include <QStringView>

namespace plyscope {

// At most `max` characters of `raw` are shown, then "...".
QString visible_text(QStringView raw, qsizetype max = 200);

} // namespace plyscope
