/*
 * Moves wheel events from unfocused spin boxes and combo boxes to the scroll area around them.
 * install puts one shared filter on the fields that exist at that moment; the filter then lets a
 * field keep the event, sends a copy to the nearest scroll area's viewport, or leaves the event to
 * nobody.
 */
#include "WheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QWheelEvent>
#include <QWidget>

WheelGuard* WheelGuard::install(QWidget* root) {
    auto* guard = new WheelGuard(root);
    QList<QWidget*> fields;
    for (QAbstractSpinBox* box : root->findChildren<QAbstractSpinBox*>())
        fields.append(box);
    for (QComboBox* box : root->findChildren<QComboBox*>())
        fields.append(box);
    for (QWidget* field : fields) {
        // The wheel no longer gives them the focus either.
        field->setFocusPolicy(Qt::StrongFocus);
        field->installEventFilter(guard);
    }
    return guard;
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return false;
    auto* field = qobject_cast<QWidget*>(watched);
    if (!field || field->hasFocus())
        return false;
    // The scroll area around the field takes it instead.
    for (QWidget* w = field->parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            QWidget* viewport = area->viewport();
            // The local position is recomputed because the original one is relative to the field,
            // not the viewport.
            QWheelEvent passed(viewport->mapFromGlobal(wheel->globalPosition()),
                               wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                               wheel->buttons(), wheel->modifiers(), wheel->phase(),
                               wheel->inverted(), wheel->source());
            QCoreApplication::sendEvent(viewport, &passed);
            return true;
        }
    }
    // With no scroll area the field still must not change, and the unaccepted event can go on to
    // its parent.
    event->ignore();
    return true;
}
