#pragma once

#include "bank/AppError.h"

#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <memory>

class SqliteStatement;

// Owns one SQLite connection. Errors are thrown as AppError naming the file.
class SqliteDatabase
{
public:
    enum class Mode { ReadWrite, ReadOnly, Create };
    // How long a connection waits for another program's lock before it reports the bank busy:
    // long enough for a backup or browser to finish a read, short enough not to seem hung.
    static constexpr int busyWaitMilliseconds = 5000;

    SqliteDatabase(const QString &fileName, Mode mode);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    sqlite3 *handle() const { return m_db; }
    const QString &fileName() const { return m_fileName; }

    // Runs one or more statements that return no rows (native SQLite text).
    void exec(const QString &sql);
    // Prepares exactly one statement; errors name shownAs (default: sql) as the statement.
    // A missing table or column throws TableNotFound / ColumnNotFound.
    SqliteStatement prepare(const QString &sql, const QString &shownAs = {});

    // The message of the last failure on this connection.
    QString lastError() const;
    qint64 lastInsertRowid() const;
    bool isReadOnly() const;
    void setBusyTimeout(int milliseconds);

private:
    AppError prepareError(int rc, const QString &shown) const;
    bool hasMoreText(const char *tail, const char *end) const;

    QString m_fileName;
    sqlite3 *m_db = nullptr;
};

// Owns one prepared statement; finalised when it goes out of scope.
class SqliteStatement
{
public:
    SqliteStatement(SqliteDatabase &db, sqlite3_stmt *stmt, QString sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&) = delete;
    SqliteStatement(const SqliteStatement &) = delete;

    void bind(int index, const QVariant &value); // 1-based
    bool step();                                 // true while a row is available
    void reset();

    int columnCount() const;
    QVariant value(int column) const;
    QString columnName(int column) const;
    QString originTable(int column) const; // empty for expressions
    QString originColumn(int column) const;
    sqlite3_stmt *handle() const { return m_stmt; }
    const QString &sql() const { return m_sql; }

private:
    SqliteDatabase *m_db;
    sqlite3_stmt *m_stmt;
    QString m_sql;
};
