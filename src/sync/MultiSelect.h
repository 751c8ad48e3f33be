#pragma once
// The layer choice of the synchronous display: one checkable entry per
// layer, all checked at first, with buttons that check or uncheck them all.
// A new one is made for every loaded project.
#include <QStringList>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QPushButton;

class MultiSelect : public QWidget {
    Q_OBJECT
public:
    explicit MultiSelect(const QStringList& names, QWidget* parent = nullptr);

    void select_all_items();
    void clear_all_items();
    // The checked names, in list order.
    QStringList get_selected_items() const;
    // The button texts in the current language.
    void update_uitext();

    QPushButton* selectAllButton = nullptr;
    QPushButton* clearAllButton = nullptr;
    QListWidget* list = nullptr;

signals:
    // Once per entry whose check changed.
    void changed();

private:
    void on_item_changed(QListWidgetItem* item);
    void set_all(Qt::CheckState state);
};
