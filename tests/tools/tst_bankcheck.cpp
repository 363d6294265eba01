// drova-bank check: each broken rule, made by a small edit of a freshly built
// sample bank, is reported with its table and ID, and nothing else is.

#include "BankFixture.h"
#include "bank/SqliteDatabase.h"
#include "tools/BankChecker.h"
#include "tools/BankSourceReader.h"
#include "tools/BankWriter.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace BankFixture;
using Rule = BankIssue::Rule;

namespace {

// Builds the sample bank once, then has each test copy it into its own temporary folder, break it
// with SQL or by removing or replacing files, and run the checker. Some tests call BankChecker
// in-process; others run the command-line tool through runTool and match its exit code and printed
// text. initTestCase must run first, because m_bank and the exhibit in m_dir are the source for
// every copy. Data-driven rows pair each edit with the rule, table and ID it must produce. An edit
// the program accepts uses rule -1 and must yield no issues at all.
const QString exhibitName = QStringLiteral("sample_triangle.svg");
constexpr int sampleExamSize = 5; // questions per exam of banks/sample
// Marks "no ID": reported() maps an issue without an ID to this value, so a row expecting noId
// matches only table-level issues.
constexpr qint64 noId = -1;

// Joins each issue's text for failure messages. brokenBank also searches this text for "table ID
// id", so it tests the printed form as well as the fields.
QString describe(const QList<BankIssue> &issues)
{
    QStringList lines;
    for (const BankIssue &issue : issues)
        lines << issue.toString();
    return lines.isEmpty() ? QStringLiteral("(no issues)") : lines.join(QLatin1Char('\n'));
}

// Sets both the exam size and the demo minimum to five, the row count of the sample's exams, so an
// untouched sample meets either mode. With demo false, the full-bank rules apply instead.
BankChecker::Options sampleOptions(bool demo)
{
    BankChecker::Options options;
    options.demo = demo;
    options.questionCount = sampleExamSize;
    options.demoMinimum = sampleExamSize;
    return options;
}

// True if any issue has this rule, this table (compared case-insensitively) and this ID. For
// example, an issue with no ID on table "EXAM2" matches (Categories, "exam2", noId).
bool reported(const QList<BankIssue> &issues, Rule rule, const QString &table, qint64 id)
{
    return std::any_of(issues.cbegin(), issues.cend(), [&](const BankIssue &issue) {
        return issue.rule == rule && issue.table.compare(table, Qt::CaseInsensitive) == 0 &&
               issue.id.value_or(noId) == id;
    });
}

} // namespace

// QtTest runs these private slots in declaration order, with initTestCase before the rest; each
// *_data slot feeds rows to the slot of the same name.
class BankCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sampleBankPasses();
    void brokenBank_data();
    void brokenBank();
    void reportsEveryBrokenRule();
    void damagedFile_data();
    void damagedFile();
    void commandLine_data();
    void commandLine();

private:
    // A copy of the built bank and its exhibit in a fresh folder; returns the bank path.
    QString freshCopy(const QTemporaryDir &dir) const;

    // Lives for the whole run and holds the built bank and the exhibit that freshCopy copies
    // beside each new bank.
    QTemporaryDir m_dir;
    // Path of the built sample bank; it is empty until initTestCase has written it.
    QString m_bank;
};

// Reads the sample source and stops with every source error listed before anything is written, so
// no test runs against a bank built from a bad source.
void BankCheckTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    BankSourceReader reader(sampleDir());
    const BankSource source = reader.read();
    QStringList errors;
    for (const SourceError &error : reader.errors())
        errors << error.toString();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    m_bank = m_dir.filePath(QStringLiteral("sample.mdb"));
    BankWriter::write(source, m_bank);
}

// QFile::copy refuses to overwrite, so this relies on each caller passing a new, empty
// QTemporaryDir. An empty result means a copy failed, and callers verify it.
QString BankCheckTest::freshCopy(const QTemporaryDir &dir) const
{
    const QString bank = dir.filePath(QStringLiteral("drova009.mdb"));
    if (!QFile::copy(m_bank, bank) ||
        !QFile::copy(m_dir.filePath(exhibitName), dir.filePath(exhibitName)))
        return QString();
    return bank;
}

void BankCheckTest::sampleBankPasses()
{
    const QList<BankIssue> issues = BankChecker(sampleOptions(true)).check(m_bank);
    QVERIFY2(issues.isEmpty(), qPrintable(describe(issues)));
}

// Each row makes one edit and names the one rule it must break; rows with rule -1 must pass
// cleanly.
void BankCheckTest::brokenBank_data()
{
    QTest::addColumn<QString>("sql");        // run on the copy; empty: no edit
    QTest::addColumn<QString>("removeFile"); // removed beside the copy
    QTest::addColumn<bool>("demo");
    QTest::addColumn<int>("rule"); // -1: the bank must pass
    QTest::addColumn<QString>("table");
    QTest::addColumn<qint64>("id");

    // removeFile is always empty here, so only the exhibit row below adds a file to remove; id
    // defaults to noId and demo to true.
    const auto row = [](const char *name, const QString &sql, Rule rule, const QString &table,
                        qint64 id = noId, bool demo = true) {
        QTest::newRow(name) << sql << QString() << demo << int(rule) << table << id;
    };

    // The key row for 1102 is gone from exam11, yet the issue is reported against exam1, where the
    // question that has lost its key lives.
    row("missing key row", QStringLiteral("DELETE FROM exam11 WHERE ID = 1102"), Rule::KeyRows,
        QStringLiteral("exam1"), 1102);
    // The reverse case: a key row in exam22 with no question in exam2 is reported on exam22
    // itself.
    row("extra key row",
        QStringLiteral("INSERT INTO exam22 (ID, question, answer1, answer2, answer3, answer4,"
                       " correctanswer1, explanation, question_type)"
                       " VALUES (2999, 'Q', 'a', 'b', 'c', 'd', 1, 'E', 'single_answer')"),
        Rule::KeyRows, QStringLiteral("exam22"), 2999);
    row("key text differs (warning)",
        QStringLiteral("UPDATE exam22 SET answer2 = 'Something else' WHERE ID = 2002"),
        Rule::KeyContent, QStringLiteral("exam22"), 2002);
    // Without the rowid alias the table keeps rows in insertion order: 1002 goes last.
    row("unsorted exam table",
        QStringLiteral("CREATE TABLE shuffled AS SELECT * FROM exam1 WHERE 0;"
                       "INSERT INTO shuffled SELECT * FROM exam1 ORDER BY ID = 1002, ID;"
                       "DROP TABLE exam1;"
                       "ALTER TABLE shuffled RENAME TO exam1;"),
        Rule::StoredOrder, QStringLiteral("exam1"), 1002);
    // An index on ID must not hide the stored order (a query may read the index instead).
    row("unsorted exam table with an ID index",
        QStringLiteral("CREATE TABLE shuffled AS SELECT * FROM exam2 WHERE 0;"
                       "INSERT INTO shuffled SELECT * FROM exam2 ORDER BY ID DESC;"
                       "DROP TABLE exam2;"
                       "ALTER TABLE shuffled RENAME TO exam2;"
                       "CREATE UNIQUE INDEX primaryKey ON exam2 (ID);"),
        Rule::StoredOrder, QStringLiteral("exam2"), 2001);
    // Deleting 1002 from both tables leaves exam1 with four rows, one short of the demo minimum of
    // five; the issue carries no ID.
    row("demo exam below its size",
        QStringLiteral("DELETE FROM exam1 WHERE ID = 1002; DELETE FROM exam11 WHERE ID = 1002"),
        Rule::RowCount, QStringLiteral("exam1"));
    // No edit, but demo is false: exam3 of the sample is empty, and a full bank needs every exam.
    row("full bank needs every exam", QString(), Rule::RowCount, QStringLiteral("exam3"), noId,
        false);
    // In full mode an exam needs exactly questionCount rows; here a sixth row is added to both
    // exam2 and exam22, against five.
    row("full exam one row too many",
        QStringLiteral("INSERT INTO exam2 (ID, question, answer1, answer2, catid)"
                       " VALUES (2999, 'Q', 'A', 'B', 0);"
                       "INSERT INTO exam22 (ID, question, answer1, answer2, correctanswer1)"
                       " VALUES (2999, 'Q', 'A', 'B', 1)"),
        Rule::RowCount, QStringLiteral("exam2"), noId, false);
    row("mark left set", QStringLiteral("UPDATE exam2 SET correctanswer3 = 1 WHERE ID = 2101"),
        Rule::ClearedMarks, QStringLiteral("exam2"), 2101);
    row("mark stored as -1", QStringLiteral("UPDATE exam1 SET correctanswer4 = -1 WHERE ID = 1201"),
        Rule::ClearedMarks, QStringLiteral("exam1"), 1201);
    row("key without a Yes",
        QStringLiteral("UPDATE exam11 SET correctanswer1 = 0, correctanswer2 = 0,"
                       " correctanswer3 = 0, correctanswer4 = 0 WHERE ID = 1102"),
        Rule::KeyMarks, QStringLiteral("exam11"), 1102);
    row("single_answer with two Yes",
        QStringLiteral("UPDATE exam22 SET correctanswer1 = 1 WHERE ID = 2001"), Rule::KeyMarks,
        QStringLiteral("exam22"), 2001);
    // Both rows set a catid outside the ranges the cat table allows; each is reported on the
    // edited question row.
    row("catid out of range", QStringLiteral("UPDATE exam1 SET catid = 3 WHERE ID = 1001"),
        Rule::Categories, QStringLiteral("exam1"), 1001);
    row("catid negative", QStringLiteral("UPDATE exam2 SET catid = -1 WHERE ID = 2002"),
        Rule::Categories, QStringLiteral("exam2"), 2002);
    // Moves every question of category 2 to category 0, leaving a category with no question; this
    // is reported on exam2 without an ID.
    row("category without question", QStringLiteral("UPDATE exam2 SET catid = 0 WHERE catid = 2"),
        Rule::Categories, QStringLiteral("exam2"));
    row("too many categories",
        QStringLiteral("INSERT INTO cat (sl_no, cat_desc) VALUES (4, 'd'), (5, 'e'), (6, 'f'),"
                       " (7, 'g'), (8, 'h'), (9, 'i'), (10, 'j'), (11, 'k')"),
        Rule::Categories, QStringLiteral("cat"));
    row("no categories", QStringLiteral("DELETE FROM cat"), Rule::Categories,
        QStringLiteral("cat"));
    row("missing scratch table", QStringLiteral("DROP TABLE showans"), Rule::Structure,
        QStringLiteral("showans"));
    row("cat_scores columns swapped",
        QStringLiteral("DROP TABLE cat_scores; CREATE TABLE cat_scores (score_no INTEGER,"
                       " catid INTEGER, cat_total TEXT, cat_scores TEXT, Cat_correct TEXT)"),
        Rule::Structure, QStringLiteral("cat_scores"));
    row("second test information row",
        QStringLiteral("INSERT INTO [Test Information] (test_name) VALUES ('again')"),
        Rule::Structure, QStringLiteral("Test Information"));
    row("missing key table", QStringLiteral("DROP TABLE exam11"), Rule::Structure,
        QStringLiteral("exam11"));
    // Dropping the exam table leaves exam22's rows without questions; these are reported as key
    // rows (2201 is checked), not as a missing table.
    row("demo key rows without their exam table", QStringLiteral("DROP TABLE exam2"), Rule::KeyRows,
        QStringLiteral("exam22"), 2201);
    row("missing column", QStringLiteral("ALTER TABLE exam2 DROP COLUMN catid"), Rule::Structure,
        QStringLiteral("exam2"));
    // Written with newRow because the row helper cannot set removeFile; removing the exhibit must
    // be reported on at least the exam11 row 1201 that refers to it.
    QTest::newRow("missing exhibit") << QString() << exhibitName << true << int(Rule::Exhibits)
                                     << QStringLiteral("exam11") << qint64(1201);

    // Banks the program accepts although they look odd.
    row("type compared with case",
        QStringLiteral("UPDATE exam22 SET correctanswer1 = 1, question_type = 'Single_answer'"
                       " WHERE ID = 2001;"
                       "UPDATE exam2 SET question_type = 'Single_answer' WHERE ID = 2001"),
        Rule(-1), QString());
    // Unlike dropping exam11 alone, a demo bank may lack exams 2 and 3 entirely when both their
    // exam and key tables are gone.
    row("demo without exams 2 and 3",
        QStringLiteral("DROP TABLE exam2; DROP TABLE exam22; DROP TABLE exam3; DROP TABLE exam33"),
        Rule(-1), QString());
    // Negating every mark turns each stored Yes from 1 to -1 in all three key tables; a single Yes
    // value used throughout is accepted.
    row("yes stored as -1 throughout",
        QStringLiteral("UPDATE exam11 SET correctanswer1 = -correctanswer1, correctanswer2 ="
                       " -correctanswer2, correctanswer3 = -correctanswer3, correctanswer4 ="
                       " -correctanswer4;"
                       "UPDATE exam22 SET correctanswer1 = -correctanswer1, correctanswer2 ="
                       " -correctanswer2, correctanswer3 = -correctanswer3, correctanswer4 ="
                       " -correctanswer4;"
                       "UPDATE exam33 SET correctanswer1 = -correctanswer1, correctanswer2 ="
                       " -correctanswer2, correctanswer3 = -correctanswer3, correctanswer4 ="
                       " -correctanswer4;"),
        Rule(-1), QString());

    // Keys that mix Yes values: the program stores -1 once any key holds it, so every key
    // Yes stored as 1 could never be answered right.
    row("keys mix 1 and -1", QStringLiteral("UPDATE exam11 SET correctanswer2 = -1 WHERE ID = 1101"),
        Rule::YesValue, QStringLiteral("exam22"));
    // A Yes stored as 2 is neither accepted value and is reported on the table that holds it.
    row("key Yes stored as 2", QStringLiteral("UPDATE exam11 SET correctanswer2 = 2 WHERE ID = 1101"),
        Rule::YesValue, QStringLiteral("exam11"));
    // Blank texts are reported (a warning): identical in both tables, so only that shows.
    row("question texts empty",
        QStringLiteral("UPDATE exam1 SET question = ' ';UPDATE exam11 SET question = ' ';"),
        Rule::EmptyText, QStringLiteral("exam1"), 1001);
    // Empty, NULL and a lone space all count as blank. With all four answers blank, the error is
    // about marks on exam11, not empty text, because the two tables still agree.
    row("all answers empty",
        QStringLiteral("UPDATE exam1 SET answer1 = '', answer2 = NULL, answer3 = ' ', answer4 = ''"
                       " WHERE ID = 1001;"
                       "UPDATE exam11 SET answer1 = '', answer2 = NULL, answer3 = ' ', answer4 = ''"
                       " WHERE ID = 1001;"),
        Rule::KeyMarks, QStringLiteral("exam11"), 1001);
    // A blank answer before filled ones is a marks error on the key table, not an empty-text
    // warning.
    row("answer missing before a filled one",
        QStringLiteral("UPDATE exam2 SET answer2 = '' WHERE ID = 2002;"
                       "UPDATE exam22 SET answer2 = '' WHERE ID = 2002;"),
        Rule::KeyMarks, QStringLiteral("exam22"), 2002);
}

void BankCheckTest::brokenBank()
{
    QFETCH(QString, sql);
    QFETCH(QString, removeFile);
    QFETCH(bool, demo);
    QFETCH(int, rule);
    QFETCH(QString, table);
    QFETCH(qint64, id);

    QTemporaryDir dir;
    const QString bank = freshCopy(dir);
    QVERIFY(!bank.isEmpty());
    if (!sql.isEmpty()) {
        // Scoped to this block so the write handle is gone before the checker opens the file.
        SqliteDatabase db(bank, SqliteDatabase::Mode::ReadWrite);
        db.exec(sql);
    }
    if (!removeFile.isEmpty())
        QVERIFY(QFile::remove(dir.filePath(removeFile)));

    const QList<BankIssue> issues = BankChecker(sampleOptions(demo)).check(bank);
    // A negative rule means the edit is accepted: any issue at all fails the row.
    if (rule < 0) {
        QVERIFY2(issues.isEmpty(), qPrintable(describe(issues)));
        return;
    }
    const Rule expected = Rule(rule);
    QVERIFY2(reported(issues, expected, table, id), qPrintable(describe(issues)));
    // Every issue must come from the broken rule. KeyContent and EmptyText must be warnings and
    // every other rule an error, so a mix-up of severity fails too.
    for (const BankIssue &issue : issues) {
        QVERIFY2(issue.rule == expected, qPrintable(issue.toString())); // nothing else is broken
        const auto severity = expected == Rule::KeyContent || expected == Rule::EmptyText
                                  ? BankIssue::Severity::Warning
                                  : BankIssue::Severity::Error;
        QCOMPARE(issue.severity, severity);
    }
    // The text form must name the place, for example "exam1 ID 1102", or only the table when the
    // row expects no ID.
    const QString where = id == noId ? table : QStringLiteral("%1 ID %2").arg(table).arg(id);
    QVERIFY2(describe(issues).contains(where), qPrintable(describe(issues)));
}

// Breaks five rules at once and removes the exhibit, to show that one issue does not hide the
// others.
void BankCheckTest::reportsEveryBrokenRule()
{
    QTemporaryDir dir;
    const QString bank = freshCopy(dir);
    QVERIFY(!bank.isEmpty());
    {
        SqliteDatabase db(bank, SqliteDatabase::Mode::ReadWrite);
        // Deleting key 2002 is reported on exam2. The marks set in exam tables must be cleared.
        // catid 9 is reported on row 2101 and also as an issue without an ID on exam2. The dropped
        // tblRandom is a structure error.
        db.exec(QStringLiteral("DELETE FROM exam22 WHERE ID = 2002;"
                               "UPDATE exam1 SET correctanswer1 = 1 WHERE ID = 1101;"
                               "UPDATE exam2 SET correctanswer2 = 1 WHERE ID = 2201;"
                               "UPDATE exam2 SET catid = 9 WHERE ID = 2101;"
                               "DROP TABLE tblRandom;"));
    }
    QVERIFY(QFile::remove(dir.filePath(exhibitName)));

    const QList<BankIssue> issues = BankChecker(sampleOptions(true)).check(bank);
    QVERIFY2(reported(issues, Rule::KeyRows, QStringLiteral("exam2"), 2002),
             qPrintable(describe(issues)));
    QVERIFY2(reported(issues, Rule::ClearedMarks, QStringLiteral("exam1"), 1101),
             qPrintable(describe(issues)));
    QVERIFY2(reported(issues, Rule::ClearedMarks, QStringLiteral("exam2"), 2201),
             qPrintable(describe(issues)));
    QVERIFY2(reported(issues, Rule::Structure, QStringLiteral("tblRandom"), noId),
             qPrintable(describe(issues)));
    QVERIFY2(reported(issues, Rule::Categories, QStringLiteral("exam2"), 2101),
             qPrintable(describe(issues)));
    QVERIFY2(reported(issues, Rule::Categories, QStringLiteral("exam2"), noId),
             qPrintable(describe(issues)));
    // Every exam and key row that refers to the exhibit is reported, in both exams.
    const std::pair<const char *, qint64> exhibitRows[] = {
        {"exam1", 1201}, {"exam11", 1201}, {"exam2", 2201}, {"exam22", 2201}};
    for (const auto &[table, id] : exhibitRows)
        QVERIFY2(reported(issues, Rule::Exhibits, QLatin1String(table), id),
                 qPrintable(describe(issues)));
}

// Unreadable inputs must end with exit code 1 and a plain message; the hot journal must instead be
// repaired and pass.
void BankCheckTest::damagedFile_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // expected in stdout and stderr together
    QTest::newRow("corrupt index page") << "index" << 1 << "the file is damaged";
    QTest::newRow("pipe answered at once") << "fifo" << 1 << "not a regular file";
    QTest::newRow("folder") << "folder" << 1 << "not a regular file";
    // A commit interrupted by a crash: check rolls the journal back and finds the bank whole.
    QTest::newRow("hot journal") << "journal" << 0 << "no problems found";
}

void BankCheckTest::damagedFile()
{
    QFETCH(QString, damage);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    QTemporaryDir dir;
    QString bank = freshCopy(dir);
    QVERIFY(!bank.isEmpty());
    // SQLite keeps a rollback journal next to the database under this name; its presence after a
    // crash is what makes it hot.
    const QString journal = bank + QStringLiteral("-journal");
    // Adds an index so there is a page that ordinary table reads never visit, then reads its root
    // page number and the page size.
    if (damage == QLatin1String("index")) {
        qint64 page = 0;
        qint64 pageSize = 0;
        {
            SqliteDatabase db(bank, SqliteDatabase::Mode::ReadWrite);
            db.exec(QStringLiteral("CREATE INDEX byQuestion ON exam11 (question)"));
            SqliteStatement root = db.prepare(QStringLiteral(
                "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master"
                " WHERE name = 'byQuestion'"));
            QVERIFY(root.step());
            page = root.value(0).toLongLong();
            pageSize = root.value(1).toLongLong();
        }
        // Scramble the page's cells; table reads never touch the index, only the check does.
        QFile file(bank);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // SQLite numbers pages from 1, so page p starts at (p-1)*pageSize: page 5 of 4096 bytes
        // starts at 16384. Skipping 8 bytes keeps the leaf page header, and the rest of the page
        // is overwritten.
        QVERIFY(file.seek((page - 1) * pageSize + 8));
        file.write(QByteArray(int(pageSize) - 8, '\x5a'));
    } else if (damage == QLatin1String("fifo") || damage == QLatin1String("folder")) {
        // The bank path now names a FIFO or a folder, and the copied bank beside it goes unused.
        // The check must reject both without trying to read them as a database.
        bank = dir.filePath(damage);
        const QByteArray path = bank.toUtf8();
        QVERIFY(damage == QLatin1String("fifo") ? mkfifo(path.constData(), 0600) == 0
                                                : QDir(dir.path()).mkdir(damage));
    } else {
        // A child process starts a large transaction and dies inside the commit, leaving a hot
        // journal behind for the check to find.
        const QByteArray path = bank.toUtf8();
        const pid_t pid = fork();
        if (pid == 0) {
            sqlite3 *db = nullptr;
            sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            // With a two-page cache the 5000-character explanations cannot stay in memory, so
            // changed pages spill into the database file before commit while the journal keeps the
            // originals.
            sqlite3_exec(db, "PRAGMA cache_size = 2", nullptr, nullptr, nullptr);
            // The commit hook runs before the commit finishes; _exit there ends the process with
            // the journal still in place and without any cleanup.
            sqlite3_commit_hook(
                db, [](void *) -> int { _exit(0); }, nullptr);
            // correctanswer1 = 7 would be reported if any of the update survived, so passing the
            // check proves it was rolled back.
            sqlite3_exec(db,
                         "BEGIN; UPDATE exam11 SET explanation = hex(randomblob(5000)),"
                         " correctanswer1 = 7; COMMIT;",
                         nullptr, nullptr, nullptr);
            // Reached only if the hook never fired, and the exit code 3 makes the parent's check
            // fail.
            _exit(3);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        QCOMPARE(WEXITSTATUS(status), 0);
        // A non-empty journal confirms the crash left a hot journal for the check to roll back.
        QVERIFY(QFileInfo(journal).size() > 0);
    }

    // The same demo settings as sampleOptions, given as command-line flags.
    QStringList options = {QStringLiteral("--demo"), QStringLiteral("--questions"),
                           QString::number(sampleExamSize)};
    // runTool runs the tool as "check <bank> <options>"; output may land on either stream, so both
    // are searched together.
    const ToolRun run = runTool(QStringList{QStringLiteral("check"), bank} + options);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.out + run.err));
    QVERIFY2((run.out + run.err).contains(output), qPrintable(run.out + run.err));
    // The rollback must also remove the journal, not just read past it.
    if (damage == QLatin1String("journal"))
        QVERIFY(!QFileInfo::exists(journal));
}

void BankCheckTest::commandLine_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // expected in stdout and stderr together

    const QStringList demo = {QStringLiteral("--demo"), QStringLiteral("--questions"),
                              QString::number(sampleExamSize)};
    QTest::newRow("sample passes") << QString() << demo << 0 << "no problems found";
    QTest::newRow("broken key reported")
        << QStringLiteral("UPDATE exam11 SET correctanswer2 = 0 WHERE ID = 1101") << demo << 1
        << "error: exam11 ID 1101: no mark is Yes";
    // A warning with no error still gives exit code 1.
    QTest::newRow("warning alone still fails")
        << QStringLiteral("UPDATE exam11 SET question = 'Other' WHERE ID = 1001") << demo << 1
        << "warning: exam11 ID 1001: question differs";
    // With no options, the full-bank rules and the default pool of 95 apply, so the five-row
    // sample fails.
    QTest::newRow("full bank wants 95 questions") << QString() << QStringList() << 1
                                                  << "error: exam1: holds 5 rows; the full bank "
                                                     "needs exactly 95";
    // --demo alone keeps the default demo minimum of 20.
    QTest::newRow("demo bank wants 20 questions")
        << QString() << QStringList{"--demo"} << 1 << "needs at least 20";
    // Exams 1 and 2 hold 5 rows and pass; only the empty exam 3 fails.
    QTest::newRow("--questions takes a larger pool")
        << QString() << QStringList{"--questions", "4"} << 1 << ": 1 error(s), 0 warning(s)";
    // Five rows cannot supply an exam that draws six.
    QTest::newRow("--questions wants at least N")
        << QString() << QStringList{"--questions", "6"} << 1 << "exam1: holds 5 rows; the exam draws 6";
    // A Yes on a NULL answer is reported with the answer's position.
    QTest::newRow("mark on an empty answer")
        << QStringLiteral("UPDATE exam11 SET answer4 = NULL, correctanswer4 = 1 WHERE ID = 1102") << demo
        << 1 << "error: exam11 ID 1102: answer 4 is empty but marked correct";
    // Two answers are enough when answers 3 and 4 are gone from both tables, their marks are
    // cleared, and answer 1 keeps a Yes.
    QTest::newRow("two answers pass")
        << QStringLiteral("UPDATE exam1 SET answer3 = NULL, answer4 = NULL WHERE ID = 1001;"
                          "UPDATE exam11 SET answer3 = NULL, answer4 = NULL, correctanswer3 = 0,"
                          " correctanswer4 = 0, correctanswer1 = 1 WHERE ID = 1001")
        << demo << 0 << "no problems found";
    // "-" is a marker for commandLine: the copy is overwritten with plain text instead of being
    // edited.
    QTest::newRow("not a database") << QStringLiteral("-") << demo << 1 << "is not a question bank";
    // An option value that is not a number is a usage error with exit code 2, set apart from a
    // failed check.
    QTest::newRow("bad option") << QString() << QStringList{"--questions", "x"} << 2
                                << "usage: drova-bank";
}

void BankCheckTest::commandLine()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    QTemporaryDir dir;
    const QString bank = freshCopy(dir);
    QVERIFY(!bank.isEmpty());
    // Truncates the copy and writes text, so the file exists but is not an SQLite database.
    if (sql == QLatin1String("-")) {
        QFile text(bank);
        QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
        text.write("questions:\n  - not a database\n");
    } else if (!sql.isEmpty()) {
        SqliteDatabase db(bank, SqliteDatabase::Mode::ReadWrite);
        db.exec(sql);
    }
    const ToolRun run = runTool(QStringList{QStringLiteral("check"), bank} + options);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.out + run.err));
    QVERIFY2((run.out + run.err).contains(output), qPrintable(run.out + run.err));
}

// Runs the tests without a GUI application. The moc include supplies the Q_OBJECT code for a class
// declared in this .cpp file.
QTEST_GUILESS_MAIN(BankCheckTest)
#include "tst_bankcheck.moc"
