/*
 * Puts the current language's text on one registered object. The kind selects the property to set,
 * and a runtime cast finds the class that has the setter; an object of an unsuited class is left
 * unchanged.
 */
#include "Translatable.h"

#include "common/I18n.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>

void apply_translation(const TranslatableWidget& entry) {
    // The QPointer reads null once the object is destroyed, so a stale entry in the list does
    // nothing.
    QObject* object = entry.widget.data();
    if (!object || entry.keys.isEmpty())
        return;
    const QString text = i18n::t(entry.keys.first());
    switch (entry.kind) {
    case TranslatableWidget::Text:
        if (auto* action = qobject_cast<QAction*>(object))
            action->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(object))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(object))
            label->setText(text);
        break;
    case TranslatableWidget::Tooltip:
        if (auto* action = qobject_cast<QAction*>(object))
            action->setToolTip(text);
        else if (auto* widget = qobject_cast<QWidget*>(object))
            widget->setToolTip(text);
        break;
    case TranslatableWidget::List:
        if (auto* combo = qobject_cast<QComboBox*>(object)) {
            // Stops at the shorter side: 5 items with 3 keys changes items 0 to 2 only.
            const int n = std::min<int>(combo->count(), entry.keys.size());
            for (int i = 0; i < n; ++i)
                combo->setItemText(i, i18n::t(entry.keys.at(i)));
        }
        break;
    case TranslatableWidget::Title:
        if (auto* menu = qobject_cast<QMenu*>(object))
            menu->setTitle(text);
        break;
    }
}
