/*
 * Serves a flat list of summary rows to Qt views and announces each change to them. Reads pick a
 * field by column number, in the order of summary_headers(), while the editing methods bracket
 * their changes with the begin and end calls that views rely on. The column count depends on
 * whether there are rows, so passing between empty and filled also needs a model reset.
 */
#include "SummaryTableModel.h"

#include <QPixmap>

using plyscope::summary::SummaryRow;

int SummaryTableModel::rowCount(const QModelIndex& parent) const {
    // Table rows have no children, so a valid parent has zero rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SummaryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || m_rows.isEmpty()
               ? 0
               : static_cast<int>(plyscope::summary::summary_headers().size());
}

QVariant SummaryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const SummaryRow& r = m_rows[index.row()];
    // The picture column answers only the decoration role; a missing picture gives an empty cell
    // without text.
    if (index.column() == 6)
        return role == Qt::DecorationRole && !r.picture.isNull() ? QPixmap::fromImage(r.picture)
                                                                 : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return r.index;
    case 1:
        return r.shape;
    case 2:
        return r.area;
    case 3:
        return r.area_unit;
    case 4:
        return r.perimeter;
    case 5:
        return r.length_unit;
    case 7:
        return r.group;
    default:
        return {};
    }
}

QVariant SummaryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || m_rows.isEmpty())
        return {};
    if (orientation == Qt::Horizontal)
        return plyscope::summary::summary_headers().value(section);
    // Row headers count from 1, unlike the rows themselves.
    return section + 1;
}

void SummaryTableModel::appendRow(const SummaryRow& row) {
    // The new row's number is the size before the append, so this must come first.
    beginInsertRows({}, static_cast<int>(m_rows.size()), static_cast<int>(m_rows.size()));
    m_rows.append(row);
    endInsertRows();
    if (m_rows.size() == 1) {
        // The columns appear with the first row.
        beginResetModel();
        endResetModel();
    }
}

void SummaryTableModel::replaceRow(int row, const SummaryRow& value) {
    m_rows[row] = value;
    // Views repaint only what is announced, and any cell of the row may differ. The row must
    // exist, as it is not checked here.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void SummaryTableModel::removeRowAt(int row) {
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    // Removing rows says nothing about columns; the reset makes views ask again and find none.
    if (m_rows.isEmpty()) {
        beginResetModel();
        endResetModel();
    }
}

void SummaryTableModel::clear() {
    beginResetModel();
    m_rows.clear();
    endResetModel();
}
