#include "bank/JetSql.h"

#include <QTest>

// The screens' Jet texts and the SQLite each must become; anything not listed must pass
// through untouched, literals and bracketed names above all.
class JetSqlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void translate_data();
    void translate();
    void yesValueAskedOnlyWhenNeeded();
    void recordSourceQuery_data();
    void recordSourceQuery();
    void criteriaQuery();
};

void JetSqlTest::translate_data()
{
    QTest::addColumn<QString>("jet");
    QTest::addColumn<int>("yes");
    QTest::addColumn<QString>("sqlite");

    QTest::newRow("delete star") << "delete * from tblrandom;" << 1 << "delete from tblrandom;";
    QTest::newRow("delete star, any case")
        << "DeLeTe   *   FROM [Test Information]" << 1 << "DeLeTe   FROM [Test Information]";
    QTest::newRow("delete table star") << "DELETE cat_scores.* FROM cat_scores WHERE catid = 3" << 1
                                       << "DELETE FROM cat_scores WHERE catid = 3";
    QTest::newRow("star kept in a select")
        << "SELECT exam11.* FROM exam11" << 1 << "SELECT exam11.* FROM exam11";
    QTest::newRow("mark reset")
        << "UPDATE exam1 SET exam1.correctanswer1 = No,  exam1.correctanswer2 = No,  "
           "exam1.correctanswer3 = No,  exam1.correctanswer4 = No;"
        << 1
        << "UPDATE exam1 SET correctanswer1 = 0,  correctanswer2 = 0,  correctanswer3 = 0,  "
           "correctanswer4 = 0;";
    QTest::newRow("bracketed targets, qualifier kept in WHERE")
        << "UPDATE [exam2] SET [exam2].[correctanswer1] = Yes WHERE [exam2].[id] = 3" << 1
        << "UPDATE [exam2] SET [correctanswer1] = 1 WHERE [exam2].[id] = 3";
    QTest::newRow("comma inside a call is no new target")
        << "UPDATE t SET t.a = max(t.b, 1), t.c = True" << 1
        << "UPDATE t SET a = max(t.b, 1), c = 1";
    QTest::newRow("column named like a constant in SET")
        << "update t set No = False" << 1 << "update t set No = 0";
    QTest::newRow("constants, any case") << "SELECT * FROM t WHERE a = no OR b = TRUE AND c=False"
                                         << 1 << "SELECT * FROM t WHERE a = 0 OR b = 1 AND c=0";
    QTest::newRow("names that only look like constants")
        << "SELECT [No], t.No, No.x, Yes(1), a AS Yes, Notes, Yesterday FROM t" << 1
        << "SELECT [No], t.No, No.x, Yes(1), a AS Yes, Notes, Yesterday FROM t";
    QTest::newRow("Yes stored as -1") << "UPDATE t SET a = Yes WHERE b = 2 -Yes" << -1
                                      << "UPDATE t SET a = (-1) WHERE b = 2 -(-1)";
    QTest::newRow("double-quoted literal")
        << "SELECT * FROM t WHERE a = \"No\"" << 1 << "SELECT * FROM t WHERE a = 'No'";
    QTest::newRow("literal with quote, star and brackets")
        << "SELECT \"it's * [x] \"\"No\"\"\" AS a" << 1 << "SELECT 'it''s * [x] \"No\"' AS a";
    QTest::newRow("single-quoted literal untouched")
        << "SELECT 'delete * from t; No' FROM t WHERE x = 'Yes'" << 1
        << "SELECT 'delete * from t; No' FROM t WHERE x = 'Yes'";
    QTest::newRow("bracketed name with blank and constant word")
        << "SELECT [Yes No].[No] FROM [Yes No]" << 1 << "SELECT [Yes No].[No] FROM [Yes No]";
    const QString wrongAnswers = QStringLiteral(
        "SELECT exam1.ID, exam1.correctanswer1,  exam1.correctanswer2, exam1.correctanswer3,  "
        "exam1.correctanswer4, exam1.question,  exam1.answer1, exam1.answer2, exam1.answer3,  "
        "exam1.answer4, exam1.explanation  FROM exam1 INNER JOIN exam11  ON exam1.ID = exam11.ID "
        " WHERE (([exam1].[id]=[exam11].[id]) AND  ([exam1].[correctanswer1]<>[exam11].["
        "correctanswer1])  OR ([exam1].[correctanswer2]<>[exam11].[correctanswer2])  OR "
        "([exam1].[correctanswer3]<>[exam11].[correctanswer3])  OR ([exam1].[correctanswer4]<>["
        "exam11].[correctanswer4]));");
    QTest::newRow("scoring query passes unchanged") << wrongAnswers << 1 << wrongAnswers;
    QTest::newRow("join passes unchanged")
        << "SELECT tblRandom.id, exam1.* FROM exam1 INNER JOIN tblRandom ON tblRandom.ID = "
           "exam1.ID ;"
        << 1
        << "SELECT tblRandom.id, exam1.* FROM exam1 INNER JOIN tblRandom ON tblRandom.ID = "
           "exam1.ID ;";
    QTest::newRow("unterminated literal kept to the end") << "SELECT 'No" << 1 << "SELECT 'No";
}

void JetSqlTest::translate()
{
    QFETCH(QString, jet);
    QFETCH(int, yes);
    QFETCH(QString, sqlite);
    QCOMPARE(JetSql::translate(jet, yes), sqlite);
}

void JetSqlTest::yesValueAskedOnlyWhenNeeded()
{
    int asked = 0;
    const std::function<int()> yes = [&asked] {
        ++asked;
        return -1;
    };
    QCOMPARE(JetSql::translate(QStringLiteral("UPDATE t SET t.a = No"), yes),
             QStringLiteral("UPDATE t SET a = 0"));
    QCOMPARE(asked, 0);
    QCOMPARE(JetSql::translate(QStringLiteral("SELECT Yes, True"), yes),
             QStringLiteral("SELECT (-1), (-1)"));
    QCOMPARE(asked, 2);
}

void JetSqlTest::recordSourceQuery_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("withRowid");
    QTest::addColumn<bool>("isTable");
    QTest::addColumn<QString>("query");

    QTest::newRow("name with a blank")
        << "Test Information" << false << true << "SELECT * FROM [Test Information]";
    QTest::newRow("bracketed name")
        << " [Test Information] " << false << true << "SELECT * FROM [Test Information]";
    QTest::newRow("table with rowid")
        << "showans" << true << true << "SELECT rowid, * FROM [showans]";
    QTest::newRow("name starting like a keyword")
        << "selection" << false << true << "SELECT * FROM [selection]";
    QTest::newRow("query") << "SELECT exam11.* FROM exam11 INNER JOIN showans ON exam11.ID = "
                              "showans.id;"
                           << true << false
                           << "SELECT exam11.* FROM exam11 INNER JOIN showans ON exam11.ID = "
                              "showans.id;";
    QTest::newRow("query, lower case, translated")
        << "select catid from exam1 where x = No" << false << false
        << "select catid from exam1 where x = 0";
}

void JetSqlTest::recordSourceQuery()
{
    QFETCH(QString, source);
    QFETCH(bool, withRowid);
    QFETCH(bool, isTable);
    QFETCH(QString, query);
    QCOMPARE(JetSql::isTableName(source), isTable);
    QCOMPARE(JetSql::recordSourceQuery(source, withRowid), query);
}

void JetSqlTest::criteriaQuery()
{
    QCOMPARE(JetSql::criteriaQuery(QStringLiteral("tblrandom"), QStringLiteral("ID =17")),
             QStringLiteral("SELECT rowid, * FROM [tblrandom] WHERE (ID =17)"));
    QCOMPARE(JetSql::criteriaQuery(QStringLiteral("t"), QStringLiteral("a = \"x\" OR b = No")),
             QStringLiteral("SELECT rowid, * FROM [t] WHERE (a = 'x' OR b = 0)"));
}

QTEST_APPLESS_MAIN(JetSqlTest)
#include "JetSqlTest.moc"
