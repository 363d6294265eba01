#include "bank/SqliteDatabase.h"

#include <QFileInfo>

#include <cctype>

namespace {

QString describe(sqlite3 *db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

ErrorCode codeFor(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return ErrorCode::NotABank;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_PERM:
        return ErrorCode::BankWriteFailed;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ErrorCode::BankLocked;
    default:
        return ErrorCode::QueryFailed;
    }
}

// What a crash leaves beside the file when it interrupts a commit.
bool hasJournal(const QString &fileName)
{
    const QFileInfo journal(fileName + QStringLiteral("-journal"));
    return journal.exists() && journal.size() > 0;
}

// Why SQLite could not roll a journal back, in the words a candidate can act on.
QString repairObstacle(const QString &fileName, const QString &why)
{
    const QFileInfo file(fileName);
    if (!file.isWritable())
        return QStringLiteral("the file is read-only");
    const QFileInfo folder(file.absolutePath());
    if (!folder.isWritable())
        return QStringLiteral("its folder '%1' cannot be written").arg(folder.absoluteFilePath());
    return why;
}

bool isWriteFailure(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

} // namespace

SqliteDatabase::SqliteDatabase(const QString &fileName, Mode mode) : m_fileName(fileName)
{
    if (mode != Mode::Create && !QFileInfo::exists(fileName))
        throw AppError(ErrorCode::BankFileNotFound,
                       QStringLiteral("Could not find file '%1' (looked in %2).")
                           .arg(fileName, QFileInfo(fileName).absolutePath()));
    // Reading a pipe or device would wait for ever; a folder is no bank either.
    if (mode != Mode::Create && !QFileInfo(fileName).isFile())
        throw AppError(ErrorCode::NotABank,
                       QStringLiteral("'%1' is not a question bank: it is not a regular file (a "
                                      "folder, pipe or device).")
                           .arg(fileName));
    // A read-only connection cannot roll back a commit that a crash interrupted; a read-write
    // one does so at its first read, so that open comes first and this one finds the bank whole.
    if (mode == Mode::ReadOnly && hasJournal(fileName)) {
        const SqliteDatabase repair(fileName, Mode::ReadWrite);
    }
    // Each connection serves one thread (the program's), so SQLite need not lock every call.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Mode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case Mode::Create:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    const int rc = sqlite3_open_v2(fileName.toUtf8().constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString why = describe(m_db);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw AppError(codeFor(rc), QStringLiteral("Could not open '%1': %2").arg(fileName, why));
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, busyWaitMilliseconds);
    // Touch the schema so that a file that is no database fails here, naming the file.
    char *err = nullptr;
    const int check =
        sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &err);
    if (check != SQLITE_OK) {
        const QString why = err ? QString::fromUtf8(err) : describe(m_db);
        sqlite3_free(err);
        sqlite3_close(m_db);
        m_db = nullptr;
        const ErrorCode code = codeFor(check);
        if (isWriteFailure(check) && hasJournal(fileName))
            throw AppError(ErrorCode::BankWriteFailed,
                           QStringLiteral("'%1': a crash left unfinished changes; the bank cannot "
                                          "be repaired because %2. Make the file and its folder "
                                          "writable, then try again.")
                               .arg(fileName, repairObstacle(fileName, why)));
        if (code == ErrorCode::BankLocked)
            throw AppError(
                code, QStringLiteral("'%1' is locked by another program: %2").arg(fileName, why));
        throw AppError(code == ErrorCode::QueryFailed ? ErrorCode::NotABank : code,
                       QStringLiteral("'%1' is not a question bank: %2").arg(fileName, why));
    }
}

SqliteDatabase::~SqliteDatabase()
{
    sqlite3_close_v2(m_db);
}

void SqliteDatabase::exec(const QString &sql)
{
    char *err = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString why = err ? QString::fromUtf8(err) : describe(m_db);
        sqlite3_free(err);
        throw AppError(codeFor(rc), QStringLiteral("Statement failed on '%1': %2\nStatement: %3")
                                        .arg(m_fileName, why, sql));
    }
}

SqliteStatement SqliteDatabase::prepare(const QString &sql, const QString &shownAs)
{
    const QString &shown = shownAs.isEmpty() ? sql : shownAs;
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &stmt, &tail);
    if (rc != SQLITE_OK)
        throw prepareError(rc, shown);
    SqliteStatement statement(*this, stmt, shown);
    if (!stmt)
        throw AppError(
            ErrorCode::QueryFailed,
            QStringLiteral("Empty statement on '%1'.\nStatement: %2").arg(m_fileName, shown));
    if (hasMoreText(tail, text.constData() + text.size()))
        throw AppError(ErrorCode::QueryFailed,
                       QStringLiteral("Characters found after end of SQL statement on '%1'.\n"
                                      "Statement: %2")
                           .arg(m_fileName, shown));
    return statement;
}

AppError SqliteDatabase::prepareError(int rc, const QString &shown) const
{
    const QString why = describe(m_db);
    // SQLite names the missing object after a fixed prefix; "main." is its schema, not ours.
    const auto missing = [&why](QLatin1StringView prefix) {
        QString name = why.mid(prefix.size()).trimmed();
        if (name.startsWith(QLatin1StringView("main."), Qt::CaseInsensitive))
            name = name.mid(5);
        return name;
    };
    const QLatin1StringView noTable("no such table: ");
    const QLatin1StringView noColumn("no such column: ");
    if (why.startsWith(noTable))
        return AppError(ErrorCode::TableNotFound,
                        QStringLiteral("Table '%1' not found in '%2'.\nStatement: %3")
                            .arg(missing(noTable), m_fileName, shown));
    if (why.startsWith(noColumn))
        return AppError(ErrorCode::ColumnNotFound,
                        QStringLiteral("Column '%1' not found in '%2'.\nStatement: %3")
                            .arg(missing(noColumn), m_fileName, shown));
    return AppError(
        codeFor(rc),
        QStringLiteral("Statement failed on '%1': %2\nStatement: %3").arg(m_fileName, why, shown));
}

// True when the text after a prepared statement holds another statement (not just blanks,
// semicolons or comments): running only the first one would silently drop the rest.
bool SqliteDatabase::hasMoreText(const char *tail, const char *end) const
{
    while (tail && tail < end && (std::isspace(static_cast<unsigned char>(*tail)) || *tail == ';'))
        ++tail;
    if (!tail || tail >= end)
        return false;
    sqlite3_stmt *next = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, tail, int(end - tail), &next, nullptr);
    sqlite3_finalize(next);
    return rc != SQLITE_OK || next != nullptr;
}

QString SqliteDatabase::lastError() const
{
    return describe(m_db);
}

qint64 SqliteDatabase::lastInsertRowid() const
{
    return sqlite3_last_insert_rowid(m_db);
}

bool SqliteDatabase::isReadOnly() const
{
    return sqlite3_db_readonly(m_db, "main") == 1;
}

void SqliteDatabase::setBusyTimeout(int milliseconds)
{
    sqlite3_busy_timeout(m_db, milliseconds);
}

SqliteStatement::SqliteStatement(SqliteDatabase &db, sqlite3_stmt *stmt, QString sql)
    : m_db(&db), m_stmt(stmt), m_sql(std::move(sql))
{
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_db(other.m_db), m_stmt(other.m_stmt), m_sql(std::move(other.m_sql))
{
    other.m_stmt = nullptr;
}

void SqliteStatement::bind(int index, const QVariant &value)
{
    int rc = SQLITE_OK;
    if (value.isNull() || !value.isValid()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, text.constData(), int(text.size()),
                                   SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK)
        throw AppError(ErrorCode::QueryFailed,
                       QStringLiteral("Could not bind a value: %1\nStatement: %2")
                           .arg(m_db->lastError(), m_sql));
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw AppError(codeFor(rc), QStringLiteral("Statement failed on '%1': %2\nStatement: %3")
                                    .arg(m_db->fileName(), m_db->lastError(), m_sql));
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QVariant SqliteStatement::value(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, column)),
                                   sqlite3_column_bytes(m_stmt, column)));
    default:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column)),
                              sqlite3_column_bytes(m_stmt, column)));
    }
}

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

QString SqliteStatement::originTable(int column) const
{
    return QString::fromUtf8(sqlite3_column_table_name(m_stmt, column));
}

QString SqliteStatement::originColumn(int column) const
{
    return QString::fromUtf8(sqlite3_column_origin_name(m_stmt, column));
}
