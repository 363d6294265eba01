#pragma once

#include "bank/ResultRows.h"
#include "bank/SqliteDatabase.h"

#include <memory>
#include <optional>

class BankFile;

// One table with a current row (got from BankConnection::openTable): first and last row
// in stored order, or in key order once an index is set; Seek finds a row by its key.
class TableView
{
public:
    TableView(std::shared_ptr<BankFile> file, const QString &table);

    void moveFirst();
    void moveLast();
    bool hasCurrentRow() const { return m_current.rowCount() > 0; }
    qint64 recordCount();
    // A column of the current row by name (any case); throws NoCurrentRow without one.
    QVariant value(const QString &column) const;

    // "primaryKey" (any case) is the table's primary key; other names are its indexes.
    void setIndex(const QString &indexName);
    // Finds the row whose key compares with key ("=", ">=", ">", "<=", "<"); noMatch() tells a
    // miss.
    void seek(const QString &comparison, const QVariant &key);
    bool noMatch() const { return m_noMatch; }

private:
    void moveTo(bool last);
    QString orderColumn() const;

    std::shared_ptr<BankFile> m_file;
    QString m_table;
    QString m_keyColumn;
    ResultRows m_current;
    bool m_noMatch = false;
    QString m_seekComparison;
    std::optional<SqliteStatement> m_seek; // reused: the draw seeks many times
};
