/*
 * Keeps scored exam attempts in an SQLite file: one attempt row each, plus category rows keyed by
 * attempt id and position. Writers go through openForWriting, which makes the folder and the file
 * and brings the schema up to schemaVersion through user_version before any insert. Readers first
 * check that the file exists and that the attempt table is there, so reading an absent or empty
 * history creates nothing and gives no attempts. Each write method runs in one SqliteTransaction,
 * committed only at its end.
 */
#include "history/HistoryStore.h"

#include "bank/AppError.h"
#include "bank/SqliteDatabase.h"
#include "bank/SqliteTransaction.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

constexpr int schemaVersion = 1;

// IF NOT EXISTS lets the script run on a file that already has some of these objects; category
// rows are keyed by their attempt and their order within it.
const QString createSchema = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS attempt ("
    " id INTEGER PRIMARY KEY,"
    " taken_at TEXT NOT NULL," // ISO 8601 in UTC ("...Z"): sorts, and survives a zone change
    " edition TEXT NOT NULL,"
    " exam INTEGER NOT NULL,"
    " candidate TEXT NOT NULL,"
    " score INTEGER NOT NULL,"
    " pass_score INTEGER NOT NULL,"
    " passed INTEGER NOT NULL,"
    " seconds_used INTEGER NOT NULL,"
    " test_name TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS attempt_by_exam ON attempt (edition, exam, candidate, id);"
    "CREATE TABLE IF NOT EXISTS attempt_category ("
    " attempt_id INTEGER NOT NULL REFERENCES attempt(id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " questions INTEGER NOT NULL,"
    " right_answers INTEGER NOT NULL,"
    " PRIMARY KEY (attempt_id, position));");

// The order readAttempt reads by index: 0 is id, 1 is taken_at, through 9, test_name; change both
// together.
const QString attemptColumns = QStringLiteral(
    "id, taken_at, edition, exam, candidate, score, pass_score, passed, seconds_used, test_name");

// Categories are not read here; callers that need them fill them in, as all() does.
ExamAttempt readAttempt(const SqliteStatement &row)
{
    ExamAttempt attempt;
    // Stored as UTC text; turned back into the local zone for display.
    attempt.takenAt =
        QDateTime::fromString(row.value(1).toString(), Qt::ISODateWithMs).toLocalTime();
    attempt.edition = row.value(2).toString();
    attempt.exam = row.value(3).toInt();
    attempt.candidateName = row.value(4).toString();
    attempt.score = row.value(5).toInt();
    attempt.passScore = row.value(6).toInt();
    attempt.passed = row.value(7).toInt() != 0;
    attempt.secondsUsed = row.value(8).toInt();
    attempt.testName = row.value(9).toString();
    return attempt;
}

// A file made by a reader of an older, empty history has no tables yet.
bool hasAttemptTable(SqliteDatabase &db)
{
    SqliteStatement row = db.prepare(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'attempt'"));
    // True when the query yields a row, that is, when the table exists.
    return row.step();
}

// Newest means the highest id, that is, the last inserted, not the latest taken_at; the
// attempt_by_exam index covers the three equalities and the id order.
std::optional<ExamAttempt> newest(SqliteDatabase &db, const QString &edition, int exam,
                                  const QString &candidateName)
{
    SqliteStatement row = db.prepare(
        QStringLiteral("SELECT %1 FROM attempt WHERE edition = ? AND exam = ? AND candidate = ?"
                       " ORDER BY id DESC LIMIT 1")
            .arg(attemptColumns));
    row.bind(1, edition);
    row.bind(2, exam);
    row.bind(3, candidateName);
    if (!row.step())
        return std::nullopt;
    return readAttempt(row);
}

// Writes the attempt row, then one row per category with its list index as position, so all() can
// restore the order; it runs inside the caller's transaction.
void insert(SqliteDatabase &db, const ExamAttempt &attempt)
{
    SqliteStatement row = db.prepare(QStringLiteral(
        "INSERT INTO attempt (taken_at, edition, exam, candidate, score, pass_score, passed,"
        " seconds_used, test_name) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    row.bind(1, attempt.takenAt.toUTC().toString(Qt::ISODateWithMs));
    row.bind(2, attempt.edition);
    row.bind(3, attempt.exam);
    row.bind(4, attempt.candidateName);
    row.bind(5, attempt.score);
    row.bind(6, attempt.passScore);
    row.bind(7, attempt.passed ? 1 : 0);
    row.bind(8, attempt.secondsUsed);
    row.bind(9, attempt.testName);
    row.step();
    // The id SQLite just gave the attempt row, which every category row points at.
    const qint64 id = db.lastInsertRowid();

    SqliteStatement category = db.prepare(
        QStringLiteral("INSERT INTO attempt_category (attempt_id, position, name, questions,"
                       " right_answers) VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i < attempt.categories.size(); ++i) {
        const ExamAttempt::Category &c = attempt.categories[i];
        // Reset so the one prepared statement can be bound and stepped again for the next
        // category.
        category.reset();
        category.bind(1, id);
        category.bind(2, i);
        category.bind(3, c.name);
        category.bind(4, c.questions);
        category.bind(5, c.right);
        category.step();
    }
}

} // namespace

HistoryStore::HistoryStore(QString path) : m_path(std::move(path)) {}

// Readers open the file for writing too, so that SQLite can roll back a journal that an
// interrupted write left behind. Opening an existing file this way creates nothing.
bool HistoryStore::exists() const
{
    return QFileInfo(m_path).isFile();
}

std::unique_ptr<SqliteDatabase> HistoryStore::openForWriting() const
{
    const QString folder = QFileInfo(m_path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw AppError(ErrorCode::BankWriteFailed,
                       QStringLiteral("Could not create the folder '%1'.").arg(folder));
    // Mode::Create makes the file when it is missing; the schema check then runs on every writing
    // open, so a new or older file is brought up to date before use.
    auto db = std::make_unique<SqliteDatabase>(m_path, SqliteDatabase::Mode::Create);
    prepareForWriting(*db);
    return db;
}

void HistoryStore::prepareForWriting(SqliteDatabase &db) const
{
    // Another copy of the program may be writing; wait a little, not long.
    db.setBusyTimeout(250);
    // SQLite's own durability, as for the bank: a rollback journal and a flush per commit.
    // That is disk wait, not processor time, and one attempt per exam can afford it.
    SqliteStatement version = db.prepare(QStringLiteral("PRAGMA user_version"));
    // A new, empty file reports 0 and gets the schema below. Example: found 0 creates the tables
    // and sets 1; found 2 throws without touching the file.
    const int found = version.step() ? version.value(0).toInt() : 0;
    if (found > schemaVersion)
        throw AppError(
            ErrorCode::NotABank,
            QStringLiteral("'%1' was written by a newer version of the program.").arg(m_path));
    if (found < schemaVersion) {
        db.exec(createSchema);
        db.exec(QStringLiteral("PRAGMA user_version=%1").arg(schemaVersion));
    }
}

void HistoryStore::add(const ExamAttempt &attempt)
{
    // The same as addAll with a single attempt: its own connection and transaction.
    addAll({attempt});
}

std::optional<ExamAttempt> HistoryStore::addAfterLatest(const ExamAttempt &attempt)
{
    const std::unique_ptr<SqliteDatabase> db = openForWriting();
    SqliteTransaction transaction(*db);
    // Read before the insert in the same transaction, so the result is the attempt before this
    // one, never this one itself; a candidate's first attempt gives nullopt.
    std::optional<ExamAttempt> previous =
        newest(*db, attempt.edition, attempt.exam, attempt.candidateName);
    insert(*db, attempt);
    transaction.commit();
    return previous;
}

void HistoryStore::addAll(const QList<ExamAttempt> &attempts)
{
    const std::unique_ptr<SqliteDatabase> db = openForWriting();
    SqliteTransaction transaction(*db);
    for (const ExamAttempt &attempt : attempts)
        insert(*db, attempt);
    transaction.commit();
}

std::optional<ExamAttempt> HistoryStore::latest(const QString &edition, int exam,
                                                const QString &candidateName) const
{
    if (!exists())
        return std::nullopt;
    // ReadWrite, not Create: after the exists() check this opens only a file already there.
    SqliteDatabase db(m_path, SqliteDatabase::Mode::ReadWrite);
    if (!hasAttemptTable(db))
        return std::nullopt;
    return newest(db, edition, exam, candidateName);
}

QList<ExamAttempt> HistoryStore::all() const
{
    QList<ExamAttempt> attempts;
    if (!exists())
        return attempts;
    SqliteDatabase db(m_path, SqliteDatabase::Mode::ReadWrite);
    if (!hasAttemptTable(db))
        return attempts;
    // Maps each attempt id to its index in attempts, so the category rows, read in a second query,
    // can be attached without one query per attempt.
    QHash<qint64, qsizetype> byId;
    SqliteStatement rows =
        db.prepare(QStringLiteral("SELECT %1 FROM attempt ORDER BY id DESC").arg(attemptColumns));
    while (rows.step()) {
        byId.insert(rows.value(0).toLongLong(), attempts.size());
        attempts.append(readAttempt(rows));
    }
    SqliteStatement categories =
        db.prepare(QStringLiteral("SELECT attempt_id, name, questions, right_answers"
                                  " FROM attempt_category ORDER BY attempt_id, position"));
    // Ordering by attempt_id, then position, appends each attempt's categories in the order insert
    // gave them; rows whose attempt is not in the map are skipped.
    while (categories.step()) {
        const auto at = byId.constFind(categories.value(0).toLongLong());
        if (at == byId.cend())
            continue;
        attempts[*at].categories.append({categories.value(1).toString(),
                                         categories.value(2).toInt(), categories.value(3).toInt()});
    }
    return attempts;
}

int HistoryStore::count() const
{
    if (!exists())
        return 0;
    SqliteDatabase db(m_path, SqliteDatabase::Mode::ReadWrite);
    if (!hasAttemptTable(db))
        return 0;
    SqliteStatement row = db.prepare(QStringLiteral("SELECT count(*) FROM attempt"));
    return row.step() ? row.value(0).toInt() : 0;
}

void HistoryStore::clear()
{
    if (!exists())
        return;
    SqliteDatabase db(m_path, SqliteDatabase::Mode::ReadWrite);
    // prepareForWriting creates the tables on a file that lacks them, so the deletes below have
    // tables to act on.
    prepareForWriting(db);
    SqliteTransaction transaction(db);
    // The category rows are deleted by their own statement, in the same transaction as the
    // attempts.
    db.exec(QStringLiteral("DELETE FROM attempt_category; DELETE FROM attempt;"));
    transaction.commit();
}
