#pragma once
// The rows of the summary window: eight columns (index, shape, area, unit,
// perimeter, unit, picture, group); the picture is the cell's decoration.
// An empty table has no columns. GUI thread only.
#include "summary/core/SummaryRows.h"

#include <QAbstractTableModel>

class SummaryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const QList<plyscope::summary::SummaryRow>& rows() const { return m_rows; }
    void appendRow(const plyscope::summary::SummaryRow& row);
    void replaceRow(int row, const plyscope::summary::SummaryRow& value);
    void removeRowAt(int row);
    void clear();

private:
    QList<plyscope::summary::SummaryRow> m_rows;
};
