/*
 * Checks one bank database file and collects every broken rule as a list of BankIssue records
 * instead of stopping at the first. check() opens the file read-only and records its table names
 * once. It then runs the file and scratch-table checks, reads test information and categories, and
 * for each exam loads the exam and key tables into QuestionTable snapshots. Those snapshots, with
 * their parsed IDs, go through the per-row checks, and a last pass compares Yes encodings across
 * all key tables. Most steps run inside guard, so a read error on one table becomes a Structure
 * issue and the later steps still run. The helpers isYes, wholeNumber and textOf make null, text
 * and numeric storage compare the same way.
 */
#include "tools/BankChecker.h"

#include "bank/AppError.h"
#include "bank/BankSchema.h"
#include "bank/SqliteDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

using Rule = BankIssue::Rule;
using Ids = QList<std::optional<qint64>>;

namespace {

// Used only by loadCategories: a cat table with no rows or with 11 or more rows gives a Categories
// issue.
constexpr int maxCategories = 10; // the score sheet has ten result rows

QString quoted(const QString &table)
{
    // Square brackets are SQLite's identifier quoting, so names with spaces or reserved words can
    // be spliced into the SQL text.
    return QLatin1Char('[') + table + QLatin1Char(']');
}

// Yes/No as the program reads it: any non-zero value is Yes.
bool isYes(const QVariant &value)
{
    // A null value counts as No.
    if (value.isNull())
        return false;
    // Text that parses as a number goes by its value, so "-1" and " 1 " are Yes and "0" and "0.0"
    // are No. Other text is Yes unless it is blank, "no" or "false" in any case, so "Yes" and
    // "TRUE" are Yes.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        bool numeric = false;
        const double number = text.toDouble(&numeric);
        if (numeric)
            return number != 0;
        return !text.isEmpty() && text.compare(QLatin1String("no"), Qt::CaseInsensitive) != 0 &&
               text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
    }
    return value.toDouble() != 0;
}

// Returns the integer a value holds exactly, or nullopt when it is null or not a whole number.
std::optional<qint64> wholeNumber(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    // Integers are returned directly, without the round trip through double.
    if (value.typeId() == QMetaType::LongLong)
        return value.toLongLong();
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    // Other types go through their trimmed text. "7", " 7 " and "7.0" give 7, while "7.5", "abc"
    // and "" give nullopt, because casting back to double does not reproduce a fractional value.
    if (!ok || number != double(qint64(number)))
        return std::nullopt;
    return qint64(number);
}

QString textOf(const QVariant &value)
{
    // A null value becomes a null QString, which Qt compares equal to an empty string, so a NULL
    // cell and '' never differ in comparisons.
    return value.isNull() ? QString() : value.toString();
}

// The columns an exam row and its key row must agree on.
const QStringList sharedContent = {QStringLiteral("question"), QStringLiteral("answer1"),
                                   QStringLiteral("answer2"),  QStringLiteral("answer3"),
                                   QStringLiteral("answer4"),  QStringLiteral("explanation"),
                                   QStringLiteral("diagram1"), QStringLiteral("question_type")};

} // namespace

BankChecker::BankChecker(const Options &options) : m_options(options) {}

BankChecker::~BankChecker() = default;

QList<BankIssue> BankChecker::check(const QString &bankFile)
{
    // Both are cleared so one checker can be reused for another file.
    m_issues.clear();
    m_tables.clear();
    m_db = std::make_unique<SqliteDatabase>(bankFile, SqliteDatabase::Mode::ReadOnly);
    m_bankDir = QFileInfo(bankFile).absolutePath();

    {
        // Names are stored lower-cased so that hasTable matches them without case. The block ends
        // the statement's lifetime before any check starts.
        SqliteStatement tables =
            m_db->prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (tables.step())
            m_tables.insert(tables.value(0).toString().toLower());
    }

    // The issue is labelled with the file name, not a table.
    checkIntegrity(QFileInfo(bankFile).fileName());
    checkScratchTables();
    guard(BankSchema::testInformationTable, [this] { checkTestInformation(); });
    std::optional<QStringList> categories;
    // categories stays nullopt when the table is missing or reading it throws, and checkExam then
    // skips the category check.
    guard(BankSchema::categoryTable, [&] { categories = loadCategories(); });
    // Each exam is guarded separately, so a read error in one exam's tables does not stop the
    // next. The issue carries the exam table's name even when the key table failed.
    for (int exam = 1; exam <= BankSchema::examCount; ++exam)
        guard(BankSchema::examTable(exam), [&] { checkExam(exam, categories); });
    // checkYesValues reads every key table, but a failure there is labelled with key table 1.
    guard(BankSchema::keyTable(1), [this] { checkYesValues(); });

    // The database is closed before returning. Issues appear in the order the checks ran.
    m_db.reset();
    return m_issues;
}

void BankChecker::report(Rule rule, const QString &table, std::optional<qint64> id,
                         const QString &message, BankIssue::Severity severity)
{
    m_issues.append({severity, rule, table, id, message});
}

void BankChecker::guard(const QString &table, const std::function<void()> &step)
{
    // A table the database cannot read is one more issue; the others are still checked.
    try {
        step();
    } catch (const AppError &e) {
        // The issue has no row ID.
        report(Rule::Structure, table, std::nullopt, e.description());
    }
}

bool BankChecker::hasTable(const QString &name) const
{
    return m_tables.contains(name.toLower());
}

QStringList BankChecker::columnsOf(const QString &table)
{
    QStringList columns;
    SqliteStatement info =
        m_db->prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)));
    while (info.step())
        columns << info.value(1).toString();
    return columns;
}

qint64 BankChecker::rowCount(const QString &table)
{
    SqliteStatement count =
        m_db->prepare(QStringLiteral("SELECT count(*) FROM %1").arg(quoted(table)));
    // count(*) always yields exactly one row, so a single step is enough.
    count.step();
    return count.value(0).toLongLong();
}

void BankChecker::checkScratchTables()
{
    struct Expected
    {
        QString table;
        int minColumns;
        QList<QPair<int, QString>> columns; // position (-1: anywhere), name
    };
    // Positions are 0-based: the show-answer table needs "id" as its second column, and the score
    // table needs Cat_correct and cat_scores as its fourth and fifth, hence at least five columns.
    const QList<Expected> expected = {
        {BankSchema::randomTable, 2, {{-1, QStringLiteral("sl_no")}, {-1, QStringLiteral("ID")}}},
        // The peek writes the second column by position, the score sheet the third to fifth.
        {BankSchema::showAnswerTable, 2, {{1, QStringLiteral("id")}}},
        {BankSchema::categoryScoreTable,
         5,
         {{3, QStringLiteral("Cat_correct")}, {4, QStringLiteral("cat_scores")}}},
    };
    for (const Expected &e : expected) {
        // A missing table is reported once and its column checks are skipped.
        if (!hasTable(e.table)) {
            report(Rule::Structure, e.table, std::nullopt, QStringLiteral("table is missing"));
            continue;
        }
        guard(e.table, [&] {
            const QStringList columns = columnsOf(e.table);
            // The minimum width is checked apart from the names, so a narrow table can give both
            // kinds of issue.
            if (columns.size() < e.minColumns)
                report(Rule::Structure, e.table, std::nullopt,
                       QStringLiteral("has %1 columns, needs at least %2")
                           .arg(columns.size())
                           .arg(e.minColumns));
            for (const auto &[position, name] : e.columns) {
                // Names match without case. A required position beyond the table's width counts as
                // a mismatch, and the message is 1-based, so position 3 is reported as "column 4".
                if (position < 0 && !columns.contains(name, Qt::CaseInsensitive))
                    report(Rule::Structure, e.table, std::nullopt,
                           QStringLiteral("column '%1' is missing").arg(name));
                else if (position >= 0 &&
                         (position >= columns.size() ||
                          columns.at(position).compare(name, Qt::CaseInsensitive) != 0))
                    report(Rule::Structure, e.table, std::nullopt,
                           QStringLiteral("column %1 must be '%2'").arg(position + 1).arg(name));
            }
        });
    }
}

void BankChecker::checkTestInformation()
{
    const QString table = BankSchema::testInformationTable;
    if (!hasTable(table)) {
        report(Rule::Structure, table, std::nullopt, QStringLiteral("table is missing"));
        return;
    }
    // Each of the six columns is checked; this runs inside check's guard, so an error in rowCount
    // still leaves the column issues in place.
    const QStringList columns = columnsOf(table);
    for (const char *name : {"test_name", "author_name", "copyright_date", "test_description",
                             "test_disclaimer", "number_of_questions"}) {
        if (!columns.contains(QLatin1String(name), Qt::CaseInsensitive))
            report(Rule::Structure, table, std::nullopt,
                   QStringLiteral("column '%1' is missing").arg(QLatin1String(name)));
    }
    const qint64 rows = rowCount(table);
    // Both zero rows and two or more rows are reported.
    if (rows != 1)
        report(Rule::Structure, table, std::nullopt,
               QStringLiteral("holds %1 rows, needs exactly one").arg(rows));
}

std::optional<QStringList> BankChecker::loadCategories()
{
    const QString table = BankSchema::categoryTable;
    if (!hasTable(table)) {
        report(Rule::Structure, table, std::nullopt, QStringLiteral("table is missing"));
        return std::nullopt;
    }
    // Both columns are reported when missing, but only cat_desc affects what is read.
    const QStringList columns = columnsOf(table);
    for (const QString &name : {QStringLiteral("sl_no"), QStringLiteral("cat_desc")}) {
        if (!columns.contains(name, Qt::CaseInsensitive))
            report(Rule::Structure, table, std::nullopt,
                   QStringLiteral("column '%1' is missing").arg(name));
    }
    QStringList names;
    // Without cat_desc the query selects NULL, so rows are still counted and each name is a null
    // string.
    const bool named = columns.contains(QStringLiteral("cat_desc"), Qt::CaseInsensitive);
    SqliteStatement rows = m_db->prepare(
        QStringLiteral("SELECT %1 FROM %2")
            .arg(named ? QStringLiteral("cat_desc") : QStringLiteral("NULL"), quoted(table)));
    while (rows.step())
        names << textOf(rows.value(0));
    // For example, 0 or 11 rows are reported. The names are returned anyway, so checkCategories
    // still runs with that count; only a missing table gives nullopt.
    if (names.isEmpty() || names.size() > maxCategories)
        report(Rule::Categories, table, std::nullopt,
               QStringLiteral("holds %1 categories, needs 1 to %2")
                   .arg(names.size())
                   .arg(maxCategories));
    // Index i of the list is category number i as checkCategories reads catid.
    return names;
}

BankChecker::QuestionTable
BankChecker::loadQuestionTable(const QString &name, const QStringList &expected, bool required)
{
    QuestionTable table;
    table.name = name;
    // A missing table gives present = false and no rows; it is reported only when required.
    if (!hasTable(name)) {
        if (required)
            report(Rule::Structure, name, std::nullopt, QStringLiteral("table is missing"));
        return table;
    }
    table.present = true;
    const QStringList actual = columnsOf(name);
    QStringList selected;
    // Expected columns match without case and are kept lower-cased, so row keys and has() lookups
    // use lower case. A missing column is reported even when the table itself is optional.
    for (const QString &column : expected) {
        if (actual.contains(column, Qt::CaseInsensitive)) {
            table.columns.insert(column.toLower());
            selected << column.toLower();
        } else {
            report(Rule::Structure, name, std::nullopt,
                   QStringLiteral("column '%1' is missing").arg(column));
        }
    }
    // With none of the expected columns there is nothing to select, so rows stays empty even if
    // the table holds rows.
    if (selected.isEmpty())
        return table;
    QStringList quotedColumns;
    for (const QString &column : selected)
        quotedColumns << quoted(column);
    // NOT INDEXED: the rows in the order they are stored, which is what the program sees.
    SqliteStatement rows =
        m_db->prepare(QStringLiteral("SELECT %1 FROM %2 NOT INDEXED")
                          .arg(quotedColumns.join(QStringLiteral(", ")), quoted(name)));
    // Each row maps a lower-case column name to its value by position in the select list.
    while (rows.step()) {
        QHash<QString, QVariant> row;
        for (int i = 0; i < selected.size(); ++i)
            row.insert(selected.at(i), rows.value(i));
        table.rows.append(row);
    }
    return table;
}

Ids BankChecker::idsOf(const QuestionTable &table)
{
    // The list is aligned with table.rows, so ids.at(i) names row i in every later report.
    Ids ids;
    if (!table.has(QStringLiteral("id")))
        return Ids(table.rows.size());
    for (int i = 0; i < table.rows.size(); ++i) {
        const QVariant value = table.rows.at(i).value(QStringLiteral("id"));
        const std::optional<qint64> id = wholeNumber(value);
        // The message uses the 1-based stored position, so the third row is "row 3". The entry
        // stays nullopt, and later checks skip it or report it without an ID.
        if (!id)
            report(Rule::Structure, table.name, std::nullopt,
                   QStringLiteral("row %1 (in stored order) has no whole-number ID ('%2')")
                       .arg(i + 1)
                       .arg(textOf(value)));
        ids.append(id);
    }
    return ids;
}

void BankChecker::checkExam(int exam, const std::optional<QStringList> &categories)
{
    // The demo offers exam 1 only; its other tables may be missing or empty.
    const bool required = !m_options.demo || exam == 1;
    const QuestionTable examTable =
        loadQuestionTable(BankSchema::examTable(exam), BankSchema::examColumns(), required);
    // An optional demo exam table that holds rows still needs its key table.
    const bool keyRequired = required || !examTable.rows.isEmpty();
    const QuestionTable keyTable =
        loadQuestionTable(BankSchema::keyTable(exam), BankSchema::keyColumns(), keyRequired);
    const Ids examIds = idsOf(examTable);
    const Ids keyIds = idsOf(keyTable);

    checkRowCount(exam, examTable);
    checkStoredOrder(examTable, examIds);
    checkClearedMarks(examTable, examIds);
    // A missing table or ID column is reported once, not once per row.
    const auto comparable = [](const QuestionTable &table, bool needed) {
        // A present table needs an ID column. An absent table is comparable only when it was
        // optional, so a missing required table gives one Structure issue rather than a "no row"
        // issue per ID. For example, demo exam 2 with both tables absent runs checkKeyRows on
        // empty lists and reports nothing.
        return table.present ? table.has(QStringLiteral("id")) : !needed;
    };
    if (comparable(examTable, required) && comparable(keyTable, keyRequired))
        checkKeyRows(examTable, examIds, keyTable, keyIds);
    // These run even when the key table is absent: with no loaded columns, has() fails and they
    // return at once.
    checkKeyMarks(keyTable, keyIds);
    checkAnswerRows(keyTable, keyIds);
    if (categories)
        checkCategories(examTable, examIds, *categories);
    // Exhibits are checked in both tables, but empty texts only in the exam table.
    checkExhibits(examTable, examIds);
    checkExhibits(keyTable, keyIds);
    checkEmptyTexts(examTable, examIds);
}

void BankChecker::checkRowCount(int exam, const QuestionTable &table)
{
    const qsizetype rows = table.rows.size();
    // demo takes precedence over pool. Demo checks only exam 1 against demoMinimum; pool needs at
    // least questionCount rows; otherwise the count must match exactly. With questionCount 95, a
    // table of 96 rows fails a full bank but passes a pool. Absent tables are skipped because they
    // were reported already.
    if (m_options.demo) {
        if (exam == 1 && table.present && rows < m_options.demoMinimum)
            report(Rule::RowCount, table.name, std::nullopt,
                   QStringLiteral("holds %1 rows; the demo bank needs at least %2")
                       .arg(rows)
                       .arg(m_options.demoMinimum));
    } else if (m_options.pool) {
        if (table.present && rows < m_options.questionCount)
            report(Rule::RowCount, table.name, std::nullopt,
                   QStringLiteral("holds %1 rows; the exam draws %2, so it needs at least %2")
                       .arg(rows)
                       .arg(m_options.questionCount));
    } else if (table.present && rows != m_options.questionCount) {
        report(Rule::RowCount, table.name, std::nullopt,
               QStringLiteral("holds %1 rows; the full bank needs exactly %2")
                   .arg(rows)
                   .arg(m_options.questionCount));
    }
}

void BankChecker::checkStoredOrder(const QuestionTable &table, const Ids &ids)
{
    // previous holds the highest ID seen in order so far. A row below it is reported and does not
    // lower it: for IDs 1, 2, 5, 3, 4, 6, both 3 and 4 are reported after 5 and 6 passes. Equal
    // IDs pass, and rows without an ID are skipped.
    std::optional<qint64> previous;
    for (const std::optional<qint64> &id : ids) {
        if (!id)
            continue;
        if (previous && *id < *previous)
            report(Rule::StoredOrder, table.name, *id,
                   QStringLiteral("stored after ID %1; rows must be stored in ascending ID order")
                       .arg(*previous));
        else
            previous = id;
    }
}

void BankChecker::checkClearedMarks(const QuestionTable &table, const Ids &ids)
{
    for (int i = 0; i < table.rows.size(); ++i) {
        QStringList set;
        for (int answer = 1; answer <= BankSchema::answerCount; ++answer) {
            const QString column = BankSchema::markColumn(answer);
            // A mark column absent from the row reads as an invalid QVariant, which isYes treats
            // as No.
            if (isYes(table.rows.at(i).value(column)))
                set << column;
        }
        if (!set.isEmpty())
            report(Rule::ClearedMarks, table.name, ids.at(i),
                   QStringLiteral("%1 set; every mark of an exam table must be No")
                       .arg(set.join(QStringLiteral(", "))));
    }
}

void BankChecker::checkKeyRows(const QuestionTable &exam, const Ids &examIds,
                               const QuestionTable &key, const Ids &keyIds)
{
    // Row positions are grouped by ID in each table, so duplicates and missing partners can be
    // counted.
    QHash<qint64, QList<int>> examRows;
    QHash<qint64, QList<int>> keyRows;
    for (int i = 0; i < examIds.size(); ++i) {
        if (examIds.at(i))
            examRows[*examIds.at(i)].append(i);
    }
    for (int i = 0; i < keyIds.size(); ++i) {
        if (keyIds.at(i))
            keyRows[*keyIds.at(i)].append(i);
    }

    QSet<qint64> seen;
    for (const std::optional<qint64> &id : examIds) {
        // Each distinct exam ID is handled once, in stored order, and seen prevents repeat
        // reports.
        if (!id || seen.contains(*id))
            continue;
        seen.insert(*id);
        const QList<int> here = examRows.value(*id);
        const QList<int> there = keyRows.value(*id);
        // Duplicate exam IDs are reported, but the comparison still goes on using the first exam
        // row with that ID.
        if (here.size() > 1)
            report(Rule::KeyRows, exam.name, *id,
                   QStringLiteral("%1 rows share this ID").arg(here.size()));
        if (there.isEmpty()) {
            report(Rule::KeyRows, exam.name, *id,
                   QStringLiteral("no row with this ID in %1").arg(key.name));
            continue;
        }
        // With several key rows the content comparison is skipped, because there is no single row
        // to compare against.
        if (there.size() > 1) {
            report(Rule::KeyRows, key.name, *id,
                   QStringLiteral("%1 rows share this ID; one key row per question")
                       .arg(there.size()));
            continue;
        }
        for (const QString &column : sharedContent) {
            // Only columns loaded in both tables are compared. textOf makes NULL and '' equal, and
            // a difference is a Warning on the key table.
            if (!exam.has(column) || !key.has(column))
                continue;
            if (textOf(exam.rows.at(here.first()).value(column)) !=
                textOf(key.rows.at(there.first()).value(column)))
                report(Rule::KeyContent, key.name, *id,
                       QStringLiteral("%1 differs from the row in %2").arg(column, exam.name),
                       BankIssue::Severity::Warning);
        }
    }
    for (const std::optional<qint64> &id : keyIds) {
        // Key IDs with no exam row are reported once each, even when the key table repeats them.
        if (id && !examRows.contains(*id) && !seen.contains(*id)) {
            seen.insert(*id);
            report(Rule::KeyRows, key.name, *id,
                   QStringLiteral("no row with this ID in %1").arg(exam.name));
        }
    }
}

void BankChecker::checkKeyMarks(const QuestionTable &key, const Ids &ids)
{
    for (int answer = 1; answer <= BankSchema::answerCount; ++answer) {
        // All mark columns must be loaded, or the whole check is skipped.
        if (!key.has(BankSchema::markColumn(answer)))
            return;
    }
    for (int i = 0; i < key.rows.size(); ++i) {
        const QHash<QString, QVariant> &row = key.rows.at(i);
        int yes = 0;
        for (int answer = 1; answer <= BankSchema::answerCount; ++answer)
            yes += isYes(row.value(BankSchema::markColumn(answer))) ? 1 : 0;
        // The program compares the type exactly: "Single_answer" shows check boxes.
        const bool single =
            row.value(QStringLiteral("question_type")).typeId() == QMetaType::QString &&
            BankSchema::isSingleAnswer(row.value(QStringLiteral("question_type")).toString());
        // A row with no Yes mark is always reported. For example, marks 0, -1, 0, 1 give yes = 2,
        // which is reported only when the type reads as single answer.
        if (yes == 0)
            report(Rule::KeyMarks, key.name, ids.at(i),
                   QStringLiteral("no mark is Yes; every key row needs a correct answer"));
        else if (single && yes > 1)
            report(Rule::KeyMarks, key.name, ids.at(i),
                   QStringLiteral("single_answer row with %1 marks Yes; it needs exactly one")
                       .arg(yes));
    }
}

void BankChecker::checkCategories(const QuestionTable &table, const Ids &ids,
                                  const QStringList &categories)
{
    if (!table.has(QStringLiteral("catid")))
        return;
    // Valid catid values are 0 to count - 1. With 4 categories, "4", "-1", "2.5" and NULL are each
    // reported with the row's ID.
    const qint64 count = categories.size();
    QSet<qint64> used;
    for (int i = 0; i < table.rows.size(); ++i) {
        const QVariant value = table.rows.at(i).value(QStringLiteral("catid"));
        const std::optional<qint64> category = wholeNumber(value);
        if (!category || *category < 0 || *category >= count) {
            report(Rule::Categories, table.name, ids.at(i),
                   QStringLiteral("catid '%1' is outside 0 to %2 (cat holds %3 rows)")
                       .arg(textOf(value))
                       .arg(count - 1)
                       .arg(count));
            continue;
        }
        used.insert(*category);
    }
    // An empty table is spared the unused-category check, so an empty optional exam does not flag
    // every category.
    if (table.rows.isEmpty())
        return;
    // Each category that no valid catid points at is reported once per exam table.
    for (qint64 category = 0; category < count; ++category) {
        if (!used.contains(category))
            report(Rule::Categories, table.name, std::nullopt,
                   QStringLiteral("category %1 (\"%2\") has no question")
                       .arg(category)
                       .arg(categories.at(category)));
    }
}

void BankChecker::checkExhibits(const QuestionTable &table, const Ids &ids)
{
    if (!table.has(QStringLiteral("diagram1")))
        return;
    const QDir bankDir(m_bankDir);
    for (int i = 0; i < table.rows.size(); ++i) {
        // diagram1 names a file relative to the bank's folder; blank or whitespace-only names are
        // skipped.
        const QString name = textOf(table.rows.at(i).value(QStringLiteral("diagram1"))).trimmed();
        if (name.isEmpty())
            continue;
        // The name must resolve to a regular file, so a directory of that name still fails.
        if (!QFileInfo(bankDir.filePath(name)).isFile())
            report(Rule::Exhibits, table.name, ids.at(i),
                   QStringLiteral("exhibit '%1' not found beside the bank in %2")
                       .arg(name, QDir::toNativeSeparators(m_bankDir)));
    }
}

void BankChecker::checkIntegrity(const QString &fileLabel)
{
    // A damaged page fails the program only when a screen reads it, at exam start or later.
    QStringList problems;
    try {
        // The argument caps the report at ten problem lines; a sound file returns the single line
        // "ok".
        SqliteStatement check = m_db->prepare(QStringLiteral("PRAGMA integrity_check(10)"));
        while (check.step()) {
            const QString line = textOf(check.value(0));
            if (line != QLatin1String("ok"))
                problems << line;
        }
    } catch (const AppError &e) {
        // A prepare or step failure is itself listed as a problem.
        problems << e.description();
    }
    // All problems are joined into one Integrity issue, labelled with the file name.
    if (!problems.isEmpty())
        report(Rule::Integrity, fileLabel, std::nullopt,
               QStringLiteral("the file is damaged (%1); build the bank again")
                   .arg(problems.join(QStringLiteral("; "))));
}

void BankChecker::checkYesValues()
{
    // The program stores a candidate's Yes as -1 once any key mark is negative, else as 1, and
    // compares marks by value: a key Yes stored any other way can never be answered right.
    struct Mark
    {
        QString table;
        std::optional<qint64> id;
        QVariant value;
    };
    // Every Yes mark from every key table is collected first, because the expected encoding
    // depends on all of them together.
    QList<Mark> yesMarks;
    bool negative = false;
    for (int exam = 1; exam <= BankSchema::examCount; ++exam) {
        const QString table = BankSchema::keyTable(exam);
        if (!hasTable(table))
            continue;
        const QStringList columns = columnsOf(table);
        QStringList marks;
        for (int answer = 1; answer <= BankSchema::answerCount; ++answer) {
            if (columns.contains(BankSchema::markColumn(answer), Qt::CaseInsensitive))
                marks << BankSchema::markColumn(answer);
        }
        // A table without the ID column or any mark column is skipped.
        if (marks.isEmpty() || !columns.contains(QStringLiteral("ID"), Qt::CaseInsensitive))
            continue; // reported as a missing column already
        SqliteStatement rows = m_db->prepare(
            QStringLiteral("SELECT ID, %1 FROM %2").arg(marks.join(u','), quoted(table)));
        // Result column 0 is the ID and columns 1 to marks.size() are the marks, in the order
        // listed.
        while (rows.step()) {
            for (int i = 1; i <= marks.size(); ++i) {
                const QVariant value = rows.value(i);
                if (!isYes(value))
                    continue;
                yesMarks.append({table, wholeNumber(rows.value(0)), value});
                const std::optional<qint64> number = wholeNumber(value);
                // One negative whole-number Yes in any key table is enough to make -1 the expected
                // value.
                negative = negative || (number && *number < 0);
            }
        }
    }
    const qint64 yes = negative ? -1 : 1;
    // table -> the other value's text -> the rows that store it
    QMap<QString, QMap<QString, QStringList>> odd;
    for (const Mark &mark : std::as_const(yesMarks)) {
        // For example, marks stored as 1, 1 and -1 make yes = -1, so both 1s are reported. Text
        // such as "Yes" never parses as a whole number, so it is always reported; a real 1.0
        // matches 1.
        if (wholeNumber(mark.value) == yes)
            continue;
        // Issues are grouped by table, then by the stored text. IDs are deduplicated, and an ID
        // that is not a whole number shows as "?". QMap keeps both levels sorted, so the report
        // order does not change between runs.
        QStringList &ids = odd[mark.table][textOf(mark.value)];
        const QString id = mark.id ? QString::number(*mark.id) : QStringLiteral("?");
        if (!ids.contains(id))
            ids << id;
    }
    for (auto table = odd.cbegin(); table != odd.cend(); ++table) {
        for (auto value = table->cbegin(); value != table->cend(); ++value) {
            const QStringList &ids = value.value();
            // At most five IDs are listed, followed by ", ..."; the count at the start still gives
            // the full number.
            const QString shown = ids.size() > 5 ? ids.mid(0, 5).join(QStringLiteral(", ")) +
                                                       QStringLiteral(", ...")
                                                 : ids.join(QStringLiteral(", "));
            report(Rule::YesValue, table.key(), std::nullopt,
                   QStringLiteral("%1 row(s) store Yes as '%2' (ID %3), but in this bank the "
                                  "program stores a candidate's Yes as %4: answering as the key "
                                  "says would be scored wrong. Store Yes as 1 in every key "
                                  "table, or as -1 in every one")
                       .arg(ids.size())
                       .arg(value.key(), shown)
                       .arg(yes));
        }
    }
}

void BankChecker::checkEmptyTexts(const QuestionTable &table, const Ids &ids)
{
    // A blank question shows the candidate nothing to read; blank answers are the answer
    // rows' check.
    const QString question = QStringLiteral("question");
    if (!table.has(question))
        return;
    for (int i = 0; i < table.rows.size(); ++i) {
        // Whitespace-only text counts as empty, and the issue is only a Warning.
        if (textOf(table.rows.at(i).value(question)).trimmed().isEmpty())
            report(Rule::EmptyText, table.name, ids.at(i),
                   QStringLiteral("empty text: question; the candidate would see nothing there"),
                   BankIssue::Severity::Warning);
    }
}

void BankChecker::checkAnswerRows(const QuestionTable &key, const Ids &ids)
{
    // A question with two or three answers leaves its last rows empty, and the screens
    // hide them: a correct mark there could never be given. (Gaps and blank answers are
    // empty texts, reported with the exam table.)
    for (int answer = 1; answer <= BankSchema::answerCount; ++answer) {
        // Every answer and mark column must be loaded, or the check is skipped.
        if (!key.has(QStringLiteral("answer%1").arg(answer)) || !key.has(BankSchema::markColumn(answer)))
            return;
    }
    for (int i = 0; i < key.rows.size(); ++i) {
        const QHash<QString, QVariant> &row = key.rows.at(i);
        int lastFilled = 0;
        for (int answer = 1; answer <= BankSchema::answerCount; ++answer) {
            // lastFilled is the highest-numbered non-blank answer, so a gap does not lower it:
            // with answers 1 and 3 filled, it is 3.
            if (!textOf(row.value(QStringLiteral("answer%1").arg(answer))).trimmed().isEmpty())
                lastFilled = answer;
        }
        // Rows with too few filled answers are left to the empty-text checks.
        if (lastFilled < BankSchema::minAnswerCount)
            continue;
        for (int answer = lastFilled + 1; answer <= BankSchema::answerCount; ++answer) {
            // For example, with answers 1 to 3 filled and answer 4 blank, a Yes in mark 4 is
            // reported as "answer 4".
            if (isYes(row.value(BankSchema::markColumn(answer))))
                report(Rule::KeyMarks, key.name, ids.at(i),
                       QStringLiteral("answer %1 is empty but marked correct; the screens hide it")
                           .arg(answer));
        }
    }
}
