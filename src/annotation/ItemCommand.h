#pragma once
// Undo commands for annotation items. Every command keeps the items it acts
// on alive through ItemRef (see AnnotationItem.h), so undoing and redoing
// never touches a destroyed item.
#include "AnnotationItem.h"

#include <QUndoCommand>
#include <QVariant>
#include <functional>

class QGraphicsItem;

// Changes one property of one item: "pos" (Move), "rect", "line", "polygon"
// (Resize) or "diameter" (angle). The change is usually made before the push,
// so the first redo re-applies the value already in place.
class PropertyChangeCommand : public QUndoCommand {
public:
    using Apply = std::function<void(QGraphicsItem*, const QVariant&)>;

    PropertyChangeCommand(QGraphicsItem* item, const QString& property, const QVariant& old_value,
                          const QVariant& new_value, Apply apply, const QString& text);

    void redo() override;
    void undo() override;

    const QString& property() const { return m_property; }

private:
    void relabel();

    ItemRef m_item;
    QString m_property;
    QVariant m_old;
    QVariant m_new;
    Apply m_apply;
    bool m_undone = false;
};
