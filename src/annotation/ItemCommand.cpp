#include "ItemCommand.h"

#include "AnnotationManager.h"

#include <QGraphicsItem>

PropertyChangeCommand::PropertyChangeCommand(QGraphicsItem* item, const QString& property,
                                             const QVariant& old_value, const QVariant& new_value,
                                             Apply apply, const QString& text)
    : m_item(item), m_property(property), m_old(old_value), m_new(new_value),
      m_apply(std::move(apply)) {
    setText(text);
}

void PropertyChangeCommand::redo() {
    m_apply(m_item.get(), m_new);
    if (m_undone)
        relabel();
    m_undone = false;
}

void PropertyChangeCommand::undo() {
    m_apply(m_item.get(), m_old);
    relabel();
    m_undone = true;
}

void PropertyChangeCommand::relabel() {
    // Moves and angle turns refresh their label by themselves; a resize makes
    // a new label as for a new item.
    if (text() != QLatin1String("Resize"))
        return;
    AnnotationData* data = annotation_data(m_item.get());
    if (data && data->manager)
        data->manager->update_measurement_label(m_item.get());
}
