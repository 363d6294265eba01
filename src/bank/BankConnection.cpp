#include "bank/BankConnection.h"

#include "bank/BankFile.h"
#include "bank/ExamTablesCheck.h"
#include "bank/JetSql.h"
#include "bank/SqliteTransaction.h"

BankConnection::BankConnection(const QString &fileName)
    : m_file(std::make_shared<BankFile>(fileName, SqliteDatabase::Mode::ReadWrite))
{
}

BankConnection::~BankConnection() = default;

const QString &BankConnection::fileName() const
{
    return m_file->fileName();
}

void BankConnection::setBusyTimeout(int milliseconds)
{
    m_file->db().setBusyTimeout(milliseconds);
}

void BankConnection::execute(const QString &jetText)
{
    const QString sql = JetSql::translate(jetText, [this] { return m_file->yesValue(); });
    SqliteStatement st = m_file->db().prepare(sql, jetText);
    if (st.columnCount() > 0 && sqlite3_stmt_readonly(st.handle()))
        throw AppError(ErrorCode::QueryFailed,
                       QStringLiteral("Cannot execute a select query on '%1'.\nStatement: %2")
                           .arg(m_file->fileName(), jetText));
    while (st.step()) {
    }
}

TableView BankConnection::openTable(const QString &name)
{
    return TableView(m_file, JetSql::tableName(name));
}

DynasetView BankConnection::openDynaset(const QString &name)
{
    return DynasetView(m_file, JetSql::tableName(name));
}

QList<qint64> BankConnection::columnValues(const QString &table, const QString &column)
{
    const QString name = JetSql::tableName(table);
    SqliteStatement st = m_file->db().prepare(
        QStringLiteral("SELECT %1 FROM %2")
            .arg(JetSql::quoteName(JetSql::unquoteName(column)), JetSql::quoteName(name)));
    QList<qint64> out;
    while (st.step()) {
        if (sqlite3_column_type(st.handle(), 0) != SQLITE_INTEGER)
            throw AppError(ErrorCode::QueryFailed,
                           QStringLiteral("Column '%1' of table '%2' in '%3' holds '%4', not a "
                                          "whole number.")
                               .arg(column, name, m_file->fileName(), st.value(0).toString()));
        out.append(sqlite3_column_int64(st.handle(), 0));
    }
    return out;
}

void BankConnection::ensureWritable()
{
    SqliteDatabase &db = m_file->db();
    const QString &file = m_file->fileName();
    if (db.isReadOnly())
        throw AppError(ErrorCode::BankWriteFailed,
                       QStringLiteral("The question bank '%1' is read-only: answers cannot be "
                                      "stored in it.")
                           .arg(file));
    try {
        SqliteTransaction probe(db);
        // Rewriting the header's user version makes SQLite create the journal beside the
        // file and change a page, as storing an answer would; the rollback undoes it.
        SqliteStatement read = db.prepare(QStringLiteral("PRAGMA user_version"));
        read.step();
        const qint64 version = read.value(0).toLongLong();
        read.reset();
        db.exec(QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
    } catch (const AppError &e) {
        if (e.code() == ErrorCode::BankLocked)
            throw AppError(ErrorCode::BankLocked,
                           QStringLiteral("The question bank '%1' is locked by another program; "
                                          "answers cannot be stored now.\n%2")
                               .arg(file, e.description()));
        throw AppError(ErrorCode::BankWriteFailed,
                       QStringLiteral("The question bank '%1' cannot be written (is the file or "
                                      "its folder read-only?).\n%2")
                           .arg(file, e.description()));
    }
}

QStringList BankConnection::missingForExam(int exam)
{
    return ExamTablesCheck::missing(m_file->db(), exam);
}
