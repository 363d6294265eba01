#include "BankFixture.h"
#include "bank/BankConnection.h"
#include "bank/RecordView.h"

#include <QTest>

// Every statement text and record source the screens use, verbatim, on a real small bank:
// each must do what it means in Jet.
class BankStatementsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void execute_data();
    void execute();
    void recordSources_data();
    void recordSources();
};

namespace {

// The exam-1 text for exam n: exam11 -> examNN first, then exam1 -> examN.
QString forExam(QString text, int exam)
{
    text.replace(QStringLiteral("exam11"), QStringLiteral("@key@"));
    text.replace(QStringLiteral("exam1"), QStringLiteral("exam%1").arg(exam));
    text.replace(QStringLiteral("@key@"), QStringLiteral("exam%1%1").arg(exam));
    return text;
}

// Exam n answered so: questions 1-5 and 8 right, 6 with the wrong answer, 7 with the right
// answer and one too many, 9-12 not answered.
QString answeredSetup(int exam)
{
    QString sql;
    for (int answer = 1; answer <= 4; ++answer)
        sql += QStringLiteral("UPDATE exam%1 SET correctanswer%2 = (SELECT correctanswer%2 FROM "
                              "exam%1%1 WHERE exam%1%1.ID = exam%1.ID) WHERE ID % 1000 IN "
                              "(1, 2, 3, 4, 5, 7, 8);")
                   .arg(exam)
                   .arg(answer);
    sql += QStringLiteral("UPDATE exam%1 SET correctanswer1 = 1 WHERE ID = %2;"
                          "UPDATE exam%1 SET correctanswer4 = 1 WHERE ID = %3;")
               .arg(exam)
               .arg(exam * 1000 + 6)
               .arg(exam * 1000 + 7);
    return sql;
}

const QString wrongAnswerQuery = QStringLiteral(
    "SELECT exam1.ID, exam1.correctanswer1,  exam1.correctanswer2, exam1.correctanswer3,  "
    "exam1.correctanswer4, exam1.question,  exam1.answer1, exam1.answer2, exam1.answer3,  "
    "exam1.answer4, exam1.explanation  FROM exam1 INNER JOIN exam11  ON exam1.ID = exam11.ID  "
    "WHERE (([exam1].[id]=[exam11].[id]) AND  ([exam1].[correctanswer1]<>[exam11].[correctanswer1"
    "])  OR ([exam1].[correctanswer2]<>[exam11].[correctanswer2])  OR ([exam1].[correctanswer3]<>["
    "exam11].[correctanswer3])  OR ([exam1].[correctanswer4]<>[exam11].[correctanswer4]));");

const QString rightInCategoryQuery = QStringLiteral(
    "SELECT exam1.catID  FROM exam1 INNER JOIN exam11  ON exam1.ID = exam11.ID  WHERE "
    "(([exam1].[id]=[exam11].[id]) AND  ([exam1].[correctanswer1]=[exam11].[correctanswer1])  and "
    "([exam1].[correctanswer2]=[exam11].[correctanswer2])  and ([exam1].[correctanswer3]=[exam11]."
    "[correctanswer3])  and ([exam1].[correctanswer4]=[exam11].[correctanswer4])) and  "
    "[exam1].[catid]=3");

const QString wrongReviewQuery = QStringLiteral(
    "SELECT exam1.ID, exam11.correctanswer1,  exam11.correctanswer2, exam11.correctanswer3,  "
    "exam11.correctanswer4, exam11.question,  exam11.answer1, exam11.answer2, exam11.answer3,  "
    "exam11.answer4, exam11.explanation, exam11.diagram1,  exam1.correctanswer1, "
    "exam1.correctanswer2,  exam1.correctanswer3, exam1.correctanswer4, exam1.cat_desc  FROM "
    "exam1 INNER JOIN exam11  ON exam1.ID = exam11.ID  WHERE (([exam1].[id]=[exam11].[id]) AND  "
    "([exam1].[correctanswer1]<>[exam11].[correctanswer1])  OR ([exam1].[correctanswer2]<>[exam11]"
    ".[correctanswer2])  OR ([exam1].[correctanswer3]<>[exam11].[correctanswer3])  OR ([exam1].["
    "correctanswer4]<>[exam11].[correctanswer4]));");

QString ids(int exam, std::initializer_list<int> ks)
{
    QStringList out;
    for (int k : ks)
        out << QString::number(exam * 1000 + k);
    return out.join(u',');
}

const QString scratchCounts = QStringLiteral(
    "SELECT (SELECT count(*) FROM tblRandom) || '/' || (SELECT count(*) FROM showans) || '/' || "
    "(SELECT count(*) FROM cat_scores)");

const QString scratchRows =
    QStringLiteral("INSERT INTO tblRandom VALUES (1, 1001), (2, 1002), (3, 1003);"
                   "INSERT INTO showans (id) VALUES (1001), (1002);"
                   "INSERT INTO cat_scores (catid, cat_total, Cat_correct, cat_scores) VALUES "
                   "(0, 3, 1, 33), (1, 3, 2, 67), (2, 3, 3, 100), (3, 3, 0, 0);");

// Sum of all marks of exam 1..3 and key 1, as "e1/e2/e3/k1".
const QString markSums = QStringLiteral(
    "SELECT (SELECT sum(correctanswer1+correctanswer2+correctanswer3+correctanswer4) FROM exam1) "
    "|| '/' || (SELECT sum(correctanswer1+correctanswer2+correctanswer3+correctanswer4) FROM exam2)"
    " || '/' || (SELECT sum(correctanswer1+correctanswer2+correctanswer3+correctanswer4) FROM "
    "exam3) || '/' || (SELECT sum(correctanswer1+correctanswer2+correctanswer3+correctanswer4) "
    "FROM exam11)");

} // namespace

void BankStatementsTest::execute_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty tblrandom")
        << "delete * from tblrandom;" << scratchRows << scratchCounts << "0/2/4";
    QTest::newRow("empty showans")
        << "delete * from showans;" << scratchRows << scratchCounts << "3/0/4";
    QTest::newRow("empty cat_scores")
        << "delete * from cat_scores;" << scratchRows << scratchCounts << "3/2/0";
    // Key marks of exam11: one Yes per question, a second one for questions 5 and 10: 14.
    const QString marksSet = QStringLiteral(
        "UPDATE exam1 SET correctanswer1 = 1, correctanswer4 = 1 WHERE ID IN (1001, 1002);"
        "UPDATE exam2 SET correctanswer2 = 1, correctanswer3 = 1 WHERE ID IN (2001, 2002);"
        "UPDATE exam3 SET correctanswer1 = 1, correctanswer2 = 1 WHERE ID IN (3001, 3002);");
    const QString reset =
        QStringLiteral("UPDATE exam1 SET exam1.correctanswer1 = No,  exam1.correctanswer2 = No,  "
                       "exam1.correctanswer3 = No,  exam1.correctanswer4 = No;");
    QTest::newRow("clear marks of exam1") << reset << marksSet << markSums << "0/4/4/14";
    QTest::newRow("clear marks of exam2")
        << forExam(reset, 2) << marksSet << markSums << "4/0/4/14";
    QTest::newRow("clear marks of exam3")
        << forExam(reset, 3) << marksSet << markSums << "4/4/0/14";
}

void BankStatementsTest::execute()
{
    QFETCH(QString, statement);
    QFETCH(QString, setup);
    QFETCH(QString, check);
    QFETCH(QString, expected);

    BankFixture bank;
    bank.exec(setup);
    {
        BankConnection connection(bank.fileName());
        connection.execute(statement);
    }
    // Read through the test's own connection: the change must be stored, not pending.
    QCOMPARE(bank.scalar(check).toString(), expected);
}

void BankStatementsTest::recordSources_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("expected"); // per column: its values row by row

    const QString examQuery = QStringLiteral("SELECT tblRandom.id, exam1.* FROM exam1 INNER JOIN "
                                             "tblRandom ON tblRandom.ID = exam1.ID ;");
    for (int exam = 1; exam <= 3; ++exam) {
        const int base = exam * 1000;
        // Drawn out of ID order: the view must keep the draw's order.
        QTest::addRow("exam query, exam %d", exam)
            << forExam(examQuery, exam)
            << QStringLiteral("INSERT INTO tblRandom VALUES (1, %1), (2, %2), (3, %3);")
                   .arg(base + 5)
                   .arg(base + 2)
                   .arg(base + 9)
            << QStringList{"ID",       "tblrandom.ID", QStringLiteral("Exam%1.id").arg(exam),
                           "question", "diagram1",     "catid"}
            << QStringList{ids(exam, {5, 2, 9}),
                           ids(exam, {5, 2, 9}),
                           ids(exam, {5, 2, 9}),
                           QStringLiteral("Question %1,Question %2,Question %3")
                               .arg(base + 5)
                               .arg(base + 2)
                               .arg(base + 9),
                           QStringLiteral(",c1_e%1.svg,").arg(exam),
                           "0,1,0"};

        QTest::addRow("wrong answers, exam %d", exam)
            << forExam(wrongAnswerQuery, exam) << answeredSetup(exam)
            << QStringList{"ID", QStringLiteral("exam%1.correctanswer1").arg(exam), "explanation"}
            << QStringList{ids(exam, {6, 7, 9, 10, 11, 12}), "1,0,0,0,0,0",
                           QStringLiteral("Explanation %1,Explanation %2,Explanation %3,"
                                          "Explanation %4,Explanation %5,Explanation %6")
                               .arg(base + 6)
                               .arg(base + 7)
                               .arg(base + 9)
                               .arg(base + 10)
                               .arg(base + 11)
                               .arg(base + 12)};

        QTest::addRow("category total, exam %d", exam)
            << forExam(QStringLiteral("Select catid From exam1 WHERE catid=3"), exam)
            << answeredSetup(exam) << QStringList{"catid"} << QStringList{"3,3,3"};

        QTest::addRow("right in category, exam %d", exam)
            << forExam(rightInCategoryQuery, exam) << answeredSetup(exam) << QStringList{"catID"}
            << QStringList{"3,3"};

        QString rightAnswers = forExam(wrongAnswerQuery, exam);
        rightAnswers.replace(QStringLiteral("<>"), QStringLiteral("="));
        rightAnswers.replace(QStringLiteral(" OR "), QStringLiteral(" and "));
        QTest::addRow("right answers (demo), exam %d", exam)
            << rightAnswers << answeredSetup(exam) << QStringList{"ID"}
            << QStringList{ids(exam, {1, 2, 3, 4, 5, 8})};

        // The marks of both tables share names: bare names take the first (the key's).
        QTest::addRow("wrong-answer review, exam %d", exam)
            << forExam(wrongReviewQuery, exam) << answeredSetup(exam)
            << QStringList{"ID",
                           QStringLiteral("exam%1%1.correctanswer1").arg(exam),
                           QStringLiteral("[exam%1].[correctanswer1]").arg(exam),
                           "correctanswer1",
                           QStringLiteral("EXAM%1%1.CORRECTANSWER4").arg(exam),
                           QStringLiteral("exam%1.correctanswer4").arg(exam),
                           "question",
                           "cat_desc"}
            << QStringList{ids(exam, {6, 7, 9, 10, 11, 12}),
                           "0,0,1,0,0,0",
                           "1,0,0,0,0,0",
                           "0,0,1,0,0,0",
                           "0,0,0,0,0,1",
                           "0,1,0,0,0,0",
                           QStringLiteral("Question %1,Question %2,Question %3,Question %4,"
                                          "Question %5,Question %6")
                               .arg(base + 6)
                               .arg(base + 7)
                               .arg(base + 9)
                               .arg(base + 10)
                               .arg(base + 11)
                               .arg(base + 12),
                           "Category 1,Category 2,Category 0,Category 1,Category 2,Category 3"};

        QTest::addRow("answer peek, exam %d", exam)
            << forExam(QStringLiteral("SELECT exam11.* FROM exam11 INNER JOIN showans ON "
                                      "exam11.ID = showans.id;"),
                       exam)
            << QStringLiteral("INSERT INTO showans (id) VALUES (%1);").arg(base + 10)
            << QStringList{"ID",
                           "correctanswer1",
                           "correctanswer2",
                           "correctanswer3",
                           "correctanswer4",
                           "question_type"}
            << QStringList{QString::number(base + 10), "0", "1", "1", "0", "multiple_answer"};
    }

    QTest::newRow("table Test Information")
        << "Test Information" << QString() << QStringList{"test_name", "number_of_questions"}
        << QStringList{"Switching practice", "95"};
    QTest::newRow("table showans")
        << "showans"
        << "INSERT INTO showans (id) VALUES (1003);" << QStringList{"id"} << QStringList{"1003"};
    QTest::newRow("table cat") << "cat" << QString() << QStringList{"sl_no", "cat_desc"}
                               << QStringList{"1,2,3,4",
                                              "Category 0,Category 1,Category 2,Category 3"};
    QTest::newRow("table cat_scores")
        << "cat_scores" << scratchRows << QStringList{"Cat_correct", "cat_scores"}
        << QStringList{"1,2,3,0", "33,67,100,0"};
    QTest::newRow("table exam11") << "exam11" << QString() << QStringList{"ID", "correctanswer1"}
                                  << QStringList{ids(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
                                                 "1,0,0,0,1,0,0,0,1,0,0,0"};
}

void BankStatementsTest::recordSources()
{
    QFETCH(QString, source);
    QFETCH(QString, setup);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, expected);

    BankFixture bank;
    if (!setup.isEmpty())
        bank.exec(setup);
    // Table sources of updatable views also read the rowid; neither kind may show it.
    for (const RecordView::Kind kind : {RecordView::Kind::ReadOnly, RecordView::Kind::Updatable}) {
        RecordView view(bank.fileName(), kind);
        view.setRecordSource(source);
        view.refresh();
        QVERIFY(view.isOpen());
        const qsizetype rows = expected.first().split(u',').size();
        QCOMPARE(view.recordCount(), int(rows));
        for (int c = 0; c < columns.size(); ++c) {
            QStringList values;
            view.moveFirst();
            while (!view.eof()) {
                values << view.value(columns[c]).toString();
                view.moveNext();
            }
            QCOMPARE(values.join(u','), expected[c]);
        }
    }
}

QTEST_GUILESS_MAIN(BankStatementsTest)
#include "BankStatementsTest.moc"
