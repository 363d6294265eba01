#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

class RecordView;
class ResultRows;

// A read-only table of all rows of a RecordView, one column per given column name (for the
// score sheet's grids). It follows the view: refresh, close and written values show at once.
// A name missing from the view's rows throws ColumnNotFound here or at the view's refresh.
class RecordTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    RecordTableModel(RecordView *view, const QStringList &columns, QObject *parent = nullptr);

    const QStringList &columns() const { return m_columns; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    friend class RecordView;

    QList<int> columnIndexes(const ResultRows &rows) const; // throws for a missing name
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void allRowsChanged();

    QPointer<RecordView> m_view;
    QStringList m_columns;
    QList<int> m_indexes; // view column of each model column; empty while the view is closed
};
