#pragma once
// Registrations of widgets whose texts come from the text table, so that a
// language switch can re-apply them all. The list is owned by the main
// window, appended to as widgets are created and never shortened.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

struct TranslatableWidget {
    enum Kind {
        Text,    // the widget's (or action's) text
        Tooltip, // the widget's tooltip
        List,    // a combo box: entry i gets the text of key i
        Title,   // a menu's title
    };
    QPointer<QObject> widget;
    QStringList keys; // one key, or the key list of a List registration
    Kind kind = Text;
};

using TranslatableList = QList<TranslatableWidget>;

// Sets the texts of one registration in the current language.
void apply_translation(const TranslatableWidget& entry);
