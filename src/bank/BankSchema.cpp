#include "bank/BankSchema.h"

namespace BankSchema {

QString examTable(int exam)
{
    return QStringLiteral("exam%1").arg(exam);
}

QString keyTable(int exam)
{
    return QStringLiteral("exam%1%1").arg(exam);
}

QString markColumn(int answer)
{
    return QStringLiteral("correctanswer%1").arg(answer);
}

QStringList examColumns()
{
    return {QStringLiteral("ID"),           QStringLiteral("question"),
            QStringLiteral("answer1"),      QStringLiteral("answer2"),
            QStringLiteral("answer3"),      QStringLiteral("answer4"),
            markColumn(1),                  markColumn(2),
            markColumn(3),                  markColumn(4),
            QStringLiteral("explanation"),  QStringLiteral("diagram1"),
            QStringLiteral("question_type"), QStringLiteral("catid"),
            QStringLiteral("cat_desc")};
}

QStringList keyColumns()
{
    QStringList columns = examColumns();
    columns.removeLast(); // cat_desc
    columns.removeLast(); // catid
    return columns;
}

namespace {

// ID is the rowid alias, so a table is always stored in ascending ID order.
QString questionTableDdl(const QString &name, bool withCategory)
{
    QString ddl = QStringLiteral(
                      "CREATE TABLE [%1] (\n"
                      "  ID INTEGER PRIMARY KEY NOT NULL"
                      " CHECK (ID BETWEEN -2147483648 AND 2147483647),\n"
                      "  question TEXT,\n"
                      "  answer1 TEXT, answer2 TEXT, answer3 TEXT, answer4 TEXT,\n"
                      "  correctanswer1 INTEGER NOT NULL DEFAULT 0,\n"
                      "  correctanswer2 INTEGER NOT NULL DEFAULT 0,\n"
                      "  correctanswer3 INTEGER NOT NULL DEFAULT 0,\n"
                      "  correctanswer4 INTEGER NOT NULL DEFAULT 0,\n"
                      "  explanation TEXT,\n"
                      "  diagram1 TEXT,\n"
                      "  question_type TEXT")
                      .arg(name);
    if (withCategory)
        ddl += QStringLiteral(",\n  catid INTEGER NOT NULL DEFAULT 0,\n  cat_desc TEXT");
    ddl += QStringLiteral("\n)");
    return ddl;
}

} // namespace

QStringList createStatements()
{
    QStringList out;
    for (int exam = 1; exam <= examCount; ++exam) {
        out << questionTableDdl(examTable(exam), true);
        out << questionTableDdl(keyTable(exam), false);
    }
    out << QStringLiteral("CREATE TABLE [tblRandom] (sl_no INTEGER, ID INTEGER)");
    out << QStringLiteral(
        "CREATE TABLE [showans] (showans_no INTEGER PRIMARY KEY AUTOINCREMENT, id INTEGER)");
    out << QStringLiteral("CREATE TABLE [cat] (sl_no INTEGER, cat_desc TEXT)");
    // Cat_correct (the number right) is the fourth column and cat_scores (the
    // whole percentage) the fifth, so the wide grid column shows the percentage.
    out << QStringLiteral("CREATE TABLE [cat_scores] (score_no INTEGER PRIMARY KEY AUTOINCREMENT,"
                          " catid INTEGER, cat_total TEXT, Cat_correct TEXT, cat_scores TEXT)");
    out << QStringLiteral("CREATE TABLE [Test Information] (test_name TEXT, author_name TEXT,"
                          " copyright_date TEXT, test_description TEXT, test_disclaimer TEXT,"
                          " number_of_questions TEXT)");
    return out;
}

} // namespace BankSchema
