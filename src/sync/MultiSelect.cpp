/*
 * Builds a window with a check list of names and two buttons, and turns a change of an entry into
 * a signal without arguments. A listener calls get_selected_items() to learn the new choice, since
 * the signal carries none of it. The buttons go through set_all(), so their changes are reported
 * by the same path as a click on an entry.
 */
#include "MultiSelect.h"

#include "common/I18n.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

MultiSelect::MultiSelect(const QStringList& names, QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Multi Layer"));
    resize(350, 450);
    setAttribute(Qt::WA_QuitOnClose, false);

    selectAllButton = new QPushButton(this);
    clearAllButton = new QPushButton(this);
    list = new QListWidget(this);
    for (const QString& name : names) {
        // Given the list as its parent, the item appends itself and belongs to the list.
        auto* item = new QListWidgetItem(name, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(selectAllButton);
    buttons->addWidget(clearAllButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(list);
    update_uitext();

    connect(selectAllButton, &QPushButton::clicked, this, &MultiSelect::select_all_items);
    connect(clearAllButton, &QPushButton::clicked, this, &MultiSelect::clear_all_items);
    // Connected after the list is filled, so the first checks above are not reported.
    connect(list, &QListWidget::itemChanged, this, &MultiSelect::on_item_changed);
}

void MultiSelect::update_uitext() {
    selectAllButton->setText(i18n::t(QStringLiteral("MultiLayer1")));
    clearAllButton->setText(i18n::t(QStringLiteral("MultiLayer2")));
}

void MultiSelect::set_all(Qt::CheckState state) {
    // Each entry that really changes is reported at once, while those after it still have their
    // old state: with 2 of 5 entries checked, checking all sends changed() 3 times.
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(state);
}

void MultiSelect::select_all_items() {
    set_all(Qt::Checked);
}

void MultiSelect::clear_all_items() {
    set_all(Qt::Unchecked);
}

QStringList MultiSelect::get_selected_items() const {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            names << list->item(i)->text();
    return names;
}

void MultiSelect::on_item_changed(QListWidgetItem*) {
    emit changed();
}
