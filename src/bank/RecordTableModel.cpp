#include "bank/RecordTableModel.h"

#include "bank/AppError.h"
#include "bank/RecordView.h"
#include "bank/ResultRows.h"

RecordTableModel::RecordTableModel(RecordView *view, const QStringList &columns, QObject *parent)
    : QAbstractTableModel(parent), m_view(view), m_columns(columns)
{
    if (!view)
        throw AppError(ErrorCode::Unexpected, QStringLiteral("A grid needs a record view."));
    if (view->m_rows)
        m_indexes = columnIndexes(*view->m_rows);
    view->attachModel(this);
    connect(view, &QObject::destroyed, this, [this] {
        beginResetModel();
        m_indexes.clear();
        endResetModel();
    });
}

QList<int> RecordTableModel::columnIndexes(const ResultRows &rows) const
{
    QList<int> indexes;
    for (const QString &name : m_columns) {
        const int index = rows.findColumn(name);
        if (index < 0)
            throw AppError(
                ErrorCode::ColumnNotFound,
                QStringLiteral("Grid column '%1' not found in record source '%2' of '%3'.")
                    .arg(name, m_view->recordSource(), m_view->fileName()));
        indexes << index;
    }
    return indexes;
}

int RecordTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_view || m_indexes.isEmpty())
        return 0;
    return m_view->recordCount();
}

int RecordTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RecordTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole) ||
        index.row() >= rowCount() || index.column() >= m_indexes.size())
        return {};
    const QVariant value = m_view->m_rows->value(index.row(), m_indexes[index.column()]);
    return value.isNull() ? QVariant() : value;
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < m_columns.size() ? QVariant(m_columns[section])
                                                          : QVariant();
    return section + 1;
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool RecordTableModel::setData(const QModelIndex &, const QVariant &, int)
{
    return false; // the grids only show the rows
}

void RecordTableModel::allRowsChanged()
{
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
