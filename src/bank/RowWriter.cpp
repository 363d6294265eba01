#include "bank/RowWriter.h"

#include "bank/AppError.h"
#include "bank/BankFile.h"
#include "bank/JetSql.h"
#include "bank/ResultRows.h"
#include "bank/SqliteTransaction.h"

namespace {

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct Target
{
    QString table;
    QString column;
    QVariant value;
    int keyColumn; // -1: the rowid
    QVariant key;
};

} // namespace

RowWriter::RowWriter(BankFile &file, ResultRows &rows, const QString &recordSource)
    : m_file(file), m_rows(rows), m_source(recordSource)
{
}

int RowWriter::keyColumnFor(const QString &table) const
{
    for (int c = 0; c < m_rows.columnCount(); ++c) {
        const ResultRows::Column &column = m_rows.column(c);
        if (same(column.table, table) && same(column.origin, QStringLiteral("ID")))
            return c;
    }
    // A table whose key has another name: its primary key column, if the result has it.
    for (int c = 0; c < m_rows.columnCount(); ++c) {
        const ResultRows::Column &column = m_rows.column(c);
        if (!same(column.table, table))
            continue;
        int primaryKey = 0;
        if (sqlite3_table_column_metadata(m_file.db().handle(), "main",
                                          column.table.toUtf8().constData(),
                                          column.origin.toUtf8().constData(), nullptr, nullptr,
                                          nullptr, &primaryKey, nullptr) == SQLITE_OK &&
            primaryKey)
            return c;
    }
    return -1;
}

void RowWriter::write(int row, const QList<Change> &changes)
{
    // Work out every target first, so an unwritable column stops the move before any write.
    QList<Target> targets;
    for (const Change &change : changes) {
        const ResultRows::Column &column = m_rows.column(change.column);
        const QString what =
            QStringLiteral("Cannot store column '%1' of record source '%2' in '%3'")
                .arg(change.name, m_source, m_file.fileName());
        if (column.table.isEmpty() || column.origin.isEmpty())
            throw AppError(ErrorCode::QueryFailed,
                           what + QStringLiteral(": it is not a column of a table."));
        Target target{column.table, column.origin, {}, -1, {}};
        if (m_rows.hasRowids()) {
            target.key = m_rows.rowid(row);
        } else {
            target.keyColumn = keyColumnFor(column.table);
            if (target.keyColumn < 0)
                throw AppError(ErrorCode::QueryFailed,
                               what + QStringLiteral(": the result has no ID column of table '%1' "
                                                     "to find the row by.")
                                          .arg(column.table));
            target.key = m_rows.value(row, target.keyColumn);
        }
        if (change.isMark)
            target.value = change.value.toBool() ? m_file.yesValue() : 0;
        else if (change.value.typeId() == QMetaType::QString && change.value.toString().isEmpty())
            target.value = QVariant(); // an emptied text box stores Null, as Null shows empty
        else
            target.value = change.value;
        targets.append(target);
    }

    SqliteDatabase &db = m_file.db();
    SqliteTransaction transaction(db);
    for (Target &target : targets) {
        const QString keyName = target.keyColumn < 0
                                    ? QStringLiteral("rowid")
                                    : JetSql::quoteName(m_rows.column(target.keyColumn).origin);
        SqliteStatement statement = db.prepare(
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? RETURNING %2")
                .arg(JetSql::quoteName(target.table), JetSql::quoteName(target.column), keyName));
        statement.bind(1, target.value);
        statement.bind(2, target.key);
        if (!statement.step())
            throw AppError(ErrorCode::QueryFailed,
                           QStringLiteral("The row of table '%1' with %2 = %3 is no longer in "
                                          "'%4'; column '%5' was not stored.")
                               .arg(target.table, keyName, target.key.toString(), m_file.fileName(),
                                    target.column));
        target.value = statement.value(0); // as stored, after the column's type applied
        while (statement.step()) {
        }
    }
    transaction.commit();

    // Mirror the stored values into every row and column that show the same field.
    for (const Target &target : std::as_const(targets)) {
        for (int r = 0; r < m_rows.rowCount(); ++r) {
            const bool sameRow =
                target.keyColumn < 0 ? r == row : m_rows.value(r, target.keyColumn) == target.key;
            if (!sameRow)
                continue;
            for (int c = 0; c < m_rows.columnCount(); ++c) {
                const ResultRows::Column &column = m_rows.column(c);
                if (same(column.table, target.table) && same(column.origin, target.column))
                    m_rows.setValue(r, c, target.value);
            }
        }
    }
}
