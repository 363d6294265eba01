#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class SqliteStatement;

// The rows of one statement held in memory, with the table and column each result column
// came from, so that equal names from different tables stay apart.
class ResultRows
{
public:
    struct Column
    {
        QString name;   // as SQLite names it in the result
        QString table;  // origin table; empty for an expression
        QString origin; // origin column; empty for an expression
    };

    ResultRows() = default;
    // Steps the statement to its end (or maxRows rows). With leadingRowid the first result
    // column is the rowid: it is kept apart and not counted as a column.
    static ResultRows read(SqliteStatement &statement, bool leadingRowid = false, int maxRows = -1);

    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return m_rowCount; }
    const Column &column(int index) const { return m_columns.at(index); }
    bool hasRowids() const { return m_hasRowids; }
    qint64 rowid(int row) const { return m_rowids.at(row); }

    // "name" is the first column of that name; "table.name" (brackets allowed) the column of
    // that name from that table. Case does not matter. -1 when there is none.
    int findColumn(const QString &name) const;

    QVariant value(int row, int column) const;
    // The named column of the first row, for the one-row table views; `place` names the
    // view in the errors ("table 'exam1' of 'drova09.mdb'").
    QVariant firstRowValue(const QString &name, const QString &place) const;
    void setValue(int row, int column, const QVariant &value);
    void appendRows(const ResultRows &more);

private:
    // A stored value without a heap block of its own: numbers inline, text and blobs as a
    // slice of m_bytes. Snapshots are read whole, so this saves an allocation per cell.
    struct Cell
    {
        enum Type : quint8 { Null, Integer, Real, Text, Blob };
        Type type = Null;
        qint32 length = 0;
        union {
            qint64 integer = 0;
            double real;
            qsizetype offset;
        };
    };

    Cell &cell(int row, int column) { return m_cells[qsizetype(row) * m_columns.size() + column]; }
    Cell storeBytes(Cell::Type type, const char *data, qsizetype size);

    QList<Column> m_columns;
    QList<Cell> m_cells; // row by row
    QByteArray m_bytes;
    int m_rowCount = 0;
    QList<qint64> m_rowids;
    bool m_hasRowids = false;
};
