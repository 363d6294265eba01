#include "scoring/ScoreCalculator.h"
#include "scoring/ScoreQueries.h"
#include "shell/Twips.h"

#include <QColor>
#include <QtTest>

class TestScoreCalculator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scoreFromWrong_data()
    {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("score");
        QTest::newRow("none wrong") << 0 << 1000;
        QTest::newRow("1 wrong") << 1 << 989;
        QTest::newRow("5 wrong") << 5 << 947;
        QTest::newRow("19 wrong") << 19 << 800;
        QTest::newRow("28 wrong") << 28 << 705;
        QTest::newRow("29 wrong") << 29 << 694;
        QTest::newRow("all wrong") << 95 << 0;
        QTest::newRow("a row beyond the count") << 96 << 0;
    }
    void scoreFromWrong()
    {
        QFETCH(int, wrong);
        QFETCH(int, score);
        QCOMPARE(ScoreCalculator::scoreFromWrong(wrong, 95), score);
    }

    // Whole numbers give what the division in double precision gives on every score of
    // a 95-question exam and on every category of up to 95 questions except 29 of 50.
    void wholeNumbersAgreeWithDoubleDivision()
    {
        for (int wrong = 0; wrong <= 95; ++wrong)
            QCOMPARE(ScoreCalculator::scoreFromWrong(wrong, 95),
                     int(double(95 - wrong) / 95.0 * 1000.0));
        int differences = 0;
        for (int total = 1; total <= 95; ++total) {
            for (int right = 0; right <= total; ++right) {
                const int exact = ScoreCalculator::wholePercent(right, total);
                QVERIFY(exact * total <= right * 100 && right * 100 < (exact + 1) * total);
                if (exact != int(double(right) / double(total) * 100.0)) {
                    ++differences;
                    QCOMPARE(right, 29);
                    QCOMPARE(total, 50);
                }
            }
        }
        QCOMPARE(differences, 1);
    }

    void scoreFromRight_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("passed");
        QTest::newRow("14 of 20") << 14 << 700 << true;
        QTest::newRow("13 of 20") << 13 << 650 << false;
        QTest::newRow("20 of 20") << 20 << 1000 << true;
        QTest::newRow("none") << 0 << 0 << false;
    }
    void scoreFromRight()
    {
        QFETCH(int, right);
        QFETCH(int, score);
        QFETCH(bool, passed);
        QCOMPARE(ScoreCalculator::scoreFromRight(right, 20), score);
        QCOMPARE(ScoreCalculator::verdict(score, 700).passed, passed);
    }

    void wholePercent_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("29 of 50") << 29 << 50 << 58;
        QTest::newRow("2 of 3") << 2 << 3 << 66;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("all") << 7 << 7 << 100;
        QTest::newRow("none right") << 0 << 9 << 0;
        QTest::newRow("no questions") << 0 << 0 << 0;
    }
    void wholePercent()
    {
        QFETCH(int, right);
        QFETCH(int, total);
        QFETCH(int, percent);
        QCOMPARE(ScoreCalculator::wholePercent(right, total), percent);
    }

    void verdict_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("packed");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("705 passes")
            << 705 << "Congratulations!" << quint32(8454016) << QColor(128, 255, 128);
        QTest::newRow("700 passes")
            << 700 << "Congratulations!" << quint32(8454016) << QColor(128, 255, 128);
        QTest::newRow("694 fails")
            << 694 << "Sorry, please try again!" << quint32(12632319) << QColor(255, 192, 192);
    }
    void verdict()
    {
        QFETCH(int, score);
        QFETCH(QString, text);
        QFETCH(quint32, packed);
        QFETCH(QColor, colour);
        const ScoreCalculator::Verdict v = ScoreCalculator::verdict(score, 700);
        QCOMPARE(v.text, text);
        QCOMPARE(v.packedColour, packed);
        QCOMPARE(Twips::packedColor(v.packedColour), colour);
    }

    void outOfMaximum()
    {
        QCOMPARE(ScoreCalculator::outOfMaximum(989), QStringLiteral("989/1000"));
    }

    // Exam 2 and 3 texts are made from exam 1's; every table name must follow.
    void queryTextsOfEachExam_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wrong answers, exam 1")
            << ScoreQueries::wrongAnswers(1)
            << "SELECT exam1.ID, exam1.correctanswer1,  exam1.correctanswer2, "
               "exam1.correctanswer3,  exam1.correctanswer4, exam1.question,  exam1.answer1, "
               "exam1.answer2, exam1.answer3,  exam1.answer4, exam1.explanation  FROM exam1 INNER "
               "JOIN exam11  ON exam1.ID = exam11.ID  WHERE (([exam1].[id]=[exam11].[id]) AND  "
               "([exam1].[correctanswer1]<>[exam11].[correctanswer1])  OR "
               "([exam1].[correctanswer2]<>[exam11].[correctanswer2])  OR "
               "([exam1].[correctanswer3]<>[exam11].[correctanswer3])  OR "
               "([exam1].[correctanswer4]<>[exam11].[correctanswer4]));";
        QTest::newRow("wrong answers, exam 3")
            << ScoreQueries::wrongAnswers(3)
            << "SELECT exam3.ID, exam3.correctanswer1,  exam3.correctanswer2, "
               "exam3.correctanswer3,  exam3.correctanswer4, exam3.question,  exam3.answer1, "
               "exam3.answer2, exam3.answer3,  exam3.answer4, exam3.explanation  FROM exam3 INNER "
               "JOIN exam33  ON exam3.ID = exam33.ID  WHERE (([exam3].[id]=[exam33].[id]) AND  "
               "([exam3].[correctanswer1]<>[exam33].[correctanswer1])  OR "
               "([exam3].[correctanswer2]<>[exam33].[correctanswer2])  OR "
               "([exam3].[correctanswer3]<>[exam33].[correctanswer3])  OR "
               "([exam3].[correctanswer4]<>[exam33].[correctanswer4]));";
        QTest::newRow("right answers, demo")
            << ScoreQueries::rightAnswers(1)
            << "SELECT exam1.ID, exam1.correctanswer1,  exam1.correctanswer2, "
               "exam1.correctanswer3,  exam1.correctanswer4, exam1.question,  exam1.answer1, "
               "exam1.answer2, exam1.answer3,  exam1.answer4, exam1.explanation  FROM exam1 INNER "
               "JOIN exam11  ON exam1.ID = exam11.ID  WHERE (([exam1].[id]=[exam11].[id]) AND  "
               "([exam1].[correctanswer1]=[exam11].[correctanswer1])  and "
               "([exam1].[correctanswer2]=[exam11].[correctanswer2])  and "
               "([exam1].[correctanswer3]=[exam11].[correctanswer3])  and "
               "([exam1].[correctanswer4]=[exam11].[correctanswer4]));";
        QTest::newRow("category total, exam 2, category 3")
            << ScoreQueries::categoryTotal(2, 3) << "Select catid From exam2 WHERE catid=3";
        QTest::newRow("category right, exam 2, category 12")
            << ScoreQueries::categoryRight(2, 12)
            << "SELECT exam2.catID  FROM exam2 INNER JOIN exam22  ON exam2.ID = exam22.ID  WHERE "
               "(([exam2].[id]=[exam22].[id]) AND  "
               "([exam2].[correctanswer1]=[exam22].[correctanswer1])  and "
               "([exam2].[correctanswer2]=[exam22].[correctanswer2])  and "
               "([exam2].[correctanswer3]=[exam22].[correctanswer3])  and "
               "([exam2].[correctanswer4]=[exam22].[correctanswer4])) and  [exam2].[catid]=12";
        QTest::newRow("clear marks, exam 1")
            << ScoreQueries::clearMarks(1)
            << "UPDATE exam1 SET exam1.correctanswer1 = No,  exam1.correctanswer2 = No,  "
               "exam1.correctanswer3 = No,  exam1.correctanswer4 = No;";
        QTest::newRow("clear marks, exam 2")
            << ScoreQueries::clearMarks(2)
            << "UPDATE exam2 SET exam2.correctanswer1 = No,  exam2.correctanswer2 = No,  "
               "exam2.correctanswer3 = No,  exam2.correctanswer4 = No;";
        QTest::newRow("empty the results")
            << ScoreQueries::clearCategoryScores() << "delete * from cat_scores;";
    }
    void queryTextsOfEachExam()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }
};

QTEST_APPLESS_MAIN(TestScoreCalculator)
#include "tst_scorecalculator.moc"
