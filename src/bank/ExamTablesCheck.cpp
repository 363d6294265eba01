#include "bank/ExamTablesCheck.h"

#include "bank/BankSchema.h"
#include "bank/SqliteDatabase.h"


namespace {

struct Needed
{
    QString table;
    QStringList columns;
    int leastColumns = 0; // tables filled by column position
};

QList<Needed> neededFor(int exam)
{
    return {
        {BankSchema::examTable(exam), BankSchema::examColumns()},
        {BankSchema::keyTable(exam), BankSchema::keyColumns()},
        {BankSchema::randomTable, {QStringLiteral("sl_no"), QStringLiteral("ID")}},
        // The peek sets the second column and reads it back as id.
        {BankSchema::showAnswerTable, {QStringLiteral("id")}, 2},
        {BankSchema::categoryTable, {QStringLiteral("sl_no"), QStringLiteral("cat_desc")}},
        // The scoring fills the third to fifth columns; the grid shows two by name.
        {BankSchema::categoryScoreTable,
         {QStringLiteral("Cat_correct"), QStringLiteral("cat_scores")},
         5},
    };
}

// The lower-case column names of a table or view; empty when the bank has no such table.
// Table names match without regard to case, as the program's statements do.
QStringList columnsOf(SqliteDatabase &db, const QString &table)
{
    SqliteStatement info = db.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    info.bind(1, table);
    QStringList columns;
    while (info.step())
        columns << info.value(0).toString().toLower();
    return columns;
}

} // namespace

QStringList ExamTablesCheck::missing(SqliteDatabase &db, int exam)
{
    QStringList out;
    for (const Needed &needed : neededFor(exam)) {
        const QStringList columns = columnsOf(db, needed.table);
        if (columns.isEmpty()) {
            out << QStringLiteral("table '%1'").arg(needed.table);
            continue;
        }
        for (const QString &column : needed.columns) {
            if (!columns.contains(column.toLower()))
                out << QStringLiteral("column '%1.%2'").arg(needed.table, column);
        }
        if (columns.size() < needed.leastColumns)
            out << QStringLiteral("table '%1' has %2 columns, not at least %3")
                       .arg(needed.table)
                       .arg(columns.size())
                       .arg(needed.leastColumns);
    }
    return out;
}
