#include "ScoringFixture.h"
#include "bank/AppError.h"
#include "scoring/ScoreExam.h"

#include <QtTest>

using Question = TestBank::Question;
using Marks = TestBank::Marks;

namespace {

Question multiple(qint64 id, int category, Marks key)
{
    Question q;
    q.id = id;
    q.category = category;
    q.key = key;
    q.type = QStringLiteral("multiple_answer");
    return q;
}

} // namespace

// The scoring routine against real question banks: what counts as wrong, the score,
// and the cat_scores rows.
class TestScoreExam : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The score table, counted from the bank: 95 questions, `wrong` of them unanswered.
    void scoreFromTheBank_data()
    {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("passed");
        QTest::newRow("0 wrong") << 0 << 1000 << true;
        QTest::newRow("1 wrong") << 1 << 989 << true;
        QTest::newRow("5 wrong") << 5 << 947 << true;
        QTest::newRow("19 wrong") << 19 << 800 << true;
        QTest::newRow("28 wrong") << 28 << 705 << true;
        QTest::newRow("29 wrong") << 29 << 694 << false;
        QTest::newRow("95 wrong") << 95 << 0 << false;
    }
    void scoreFromTheBank()
    {
        QFETCH(int, wrong);
        QFETCH(int, score);
        QFETCH(bool, passed);
        ScoringFixture f(EditionSettings::full(), 10);
        const QList<Question> questions = TestBank::standardQuestions(95, 10);
        f.addQuestions(1, questions);
        f.answerRight(1, questions, 95 - wrong);
        f.context().state().currentExam = 1;

        const ScoreResult r = ScoreExam::run(f.context());
        QVERIFY(r.scored);
        QCOMPARE(r.wrong, wrong);
        QCOMPARE(r.score, score);
        QCOMPARE(r.verdict.passed, passed);
        QCOMPARE(r.scoreText, QString::number(score) + QStringLiteral("/1000"));
        QCOMPARE(f.context().state().examQuestionCount, 95);
        QCOMPARE(f.context().state().passScore, 700);
    }

    // One wrong, or missing, mark on a multiple-answer question makes it wrong; a key
    // row without any mark makes the unanswered question right.
    void whatCountsAsWrong_data()
    {
        QTest::addColumn<Marks>("key");
        QTest::addColumn<Marks>("given");
        QTest::addColumn<bool>("right");
        QTest::newRow("all right marks")
            << Marks{true, false, true, false} << Marks{true, false, true, false} << true;
        QTest::newRow("one mark too many")
            << Marks{true, false, true, false} << Marks{true, true, true, false} << false;
        QTest::newRow("one mark missing")
            << Marks{true, false, true, false} << Marks{true, false, false, false} << false;
        QTest::newRow("unanswered")
            << Marks{true, false, true, false} << Marks{false, false, false, false} << false;
        QTest::newRow("every mark, key of four")
            << Marks{true, true, true, true} << Marks{true, true, true, true} << true;
        QTest::newRow("key without a mark, unanswered")
            << Marks{false, false, false, false} << Marks{false, false, false, false} << true;
        QTest::newRow("key without a mark, answered")
            << Marks{false, false, false, false} << Marks{false, false, false, true} << false;
    }
    void whatCountsAsWrong()
    {
        QFETCH(Marks, key);
        QFETCH(Marks, given);
        QFETCH(bool, right);
        ScoringFixture f(EditionSettings::full(), 2);
        // 94 questions answered right and one under test in category 1.
        QList<Question> questions = TestBank::standardQuestions(94, 1);
        f.addQuestions(1, questions);
        f.answerRight(1, questions, 94);
        f.addQuestions(1, {multiple(500, 1, key)});
        TestBank::setMarks(f.bankPath(), 1, 500, given);
        f.context().state().currentExam = 1;

        const ScoreResult r = ScoreExam::run(f.context());
        QCOMPARE(r.wrong, right ? 0 : 1);
        QCOMPARE(r.score, right ? 1000 : 989);
        QCOMPARE(r.categories.size(), 2);
        QCOMPARE(r.categories[1].total, 1);
        QCOMPARE(r.categories[1].right, right ? 1 : 0);
        // The scoring only reads the marks.
        QCOMPARE(TestBank::marks(f.bankPath(), QStringLiteral("exam1"), 500), given);
        QCOMPARE(TestBank::marks(f.bankPath(), QStringLiteral("exam11"), 500), key);
    }

    // cat_scores loses what an earlier sheet left and gets one row per category, in
    // category order, with exact whole percentages; a category without questions gets 0.
    void categoryResults()
    {
        ScoringFixture f(EditionSettings::full(), 4);
        QList<Question> questions;
        qint64 id = 1;
        const auto add = [&](int category, int count, int right) {
            for (int i = 0; i < count; ++i) {
                Question q;
                q.id = id++;
                q.category = category;
                q.key = {false, true, false, false};
                questions << q;
                f.addQuestions(2, {q});
                f.answer(2, q, i < right);
            }
        };
        add(0, 50, 29);
        add(1, 3, 2);
        // category 2 has no question
        add(3, 42, 42);
        TestBank::exec(f.bankPath(),
                       QStringLiteral("INSERT INTO cat_scores (catid, cat_total, Cat_correct, "
                                      "cat_scores) VALUES (7, '9', '9', '100'), (8, '1', '0', "
                                      "'0')"));
        f.context().state().currentExam = 2;

        const ScoreResult r = ScoreExam::run(f.context());
        QCOMPARE(f.categoryScoreRows(), QStringList({"50|29|58", "3|2|66", "0|0|0", "42|42|100"}));
        QCOMPARE(r.categories.size(), 4);
        QCOMPARE(r.categories[0].percent, 58);
        QCOMPARE(r.categories[1].percent, 66);
        QCOMPARE(r.categories[2].percent, 0);
        QCOMPARE(r.wrong, 21 + 1);
    }

    void everyCategoryOfALongList()
    {
        ScoringFixture f(EditionSettings::full(), 13);
        const QList<Question> questions = TestBank::standardQuestions(95, 13);
        f.addQuestions(3, questions);
        // Right answers for the first 13 questions only: one per category.
        f.answerRight(3, questions, 13);
        f.context().state().currentExam = 3;

        const ScoreResult r = ScoreExam::run(f.context());
        QCOMPARE(r.categories.size(), 13);
        const QStringList rows = f.categoryScoreRows();
        QCOMPARE(rows.size(), 13);
        for (int c = 0; c < 13; ++c) {
            const int total = 95 / 13 + (c < 95 % 13 ? 1 : 0);
            QCOMPARE(rows[c], QStringLiteral("%1|1|%2").arg(total).arg(100 / total));
        }
    }

    void emptyCategoryTable()
    {
        ScoringFixture f(EditionSettings::full(), 0);
        const QList<Question> questions = TestBank::standardQuestions(95, 1);
        f.addQuestions(1, questions);
        f.answerRight(1, questions, 90);
        TestBank::exec(f.bankPath(),
                       QStringLiteral("INSERT INTO cat_scores (cat_total) VALUES ('stale')"));
        f.context().state().currentExam = 1;

        const ScoreResult r = ScoreExam::run(f.context());
        QVERIFY(r.scored);
        QCOMPARE(r.score, 947);
        QVERIFY(r.categories.isEmpty());
        QCOMPARE(f.rowCount(QStringLiteral("cat_scores")), 0);
    }

    // Only the exam taken is scored: the other exams' marks do not count.
    void onlyTheExamTaken()
    {
        ScoringFixture f(EditionSettings::full(), 3);
        for (int exam = 1; exam <= 3; ++exam) {
            const QList<Question> questions = TestBank::standardQuestions(95, 3, exam * 1000);
            f.addQuestions(exam, questions);
            f.answerRight(exam, questions, exam == 2 ? 95 : 0);
        }
        f.context().state().currentExam = 2;
        QCOMPARE(ScoreExam::run(f.context()).score, 1000);
        f.context().state().currentExam = 3;
        QCOMPARE(ScoreExam::run(f.context()).score, 0);
    }

    // The demo counts right answers against 20, so undrawn rows do not count.
    void demoCountsRightAnswers_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("14 right") << 14 << 700 << "Congratulations!";
        QTest::newRow("13 right") << 13 << 650 << "Sorry, please try again!";
        QTest::newRow("20 right") << 20 << 1000 << "Congratulations!";
    }
    void demoCountsRightAnswers()
    {
        QFETCH(int, right);
        QFETCH(int, score);
        QFETCH(QString, verdict);
        ScoringFixture f(EditionSettings::demo(), 3);
        const QList<Question> questions = TestBank::standardQuestions(30, 3);
        f.addQuestions(1, questions);
        // The draw took the first 20 of the 30.
        f.setDrawn(questions.first(20));
        f.answerRight(1, questions, right);
        f.context().state().currentExam = 1;

        const ScoreResult r = ScoreExam::run(f.context());
        QCOMPARE(r.right, right);
        QCOMPARE(r.score, score);
        QCOMPARE(r.verdict.text, verdict);
        QCOMPARE(r.title, QStringLiteral("KESP/NARD 570-212 DROVA Switching Exam "));
        QCOMPARE(f.context().state().examQuestionCount, 20);
    }

    // An author's pool of 300 questions for an exam of 95: the 205 never drawn were never
    // asked, so neither the score nor the sections count them.
    void poolIsScoredOverTheDrawnQuestions()
    {
        ScoringFixture f(EditionSettings::full(), 10);
        const QList<Question> questions = TestBank::standardQuestions(300, 10);
        f.addQuestions(1, questions);
        // Drawn: every third question, 95 in all; five of them answered wrong.
        QList<Question> drawn;
        for (int i = 0; drawn.size() < 95; i += 3)
            drawn << questions[i];
        f.setDrawn(drawn);
        f.answerRight(1, drawn, 90);
        f.context().state().currentExam = 1;

        const ScoreResult r = ScoreExam::run(f.context());
        QCOMPARE(r.wrong, 5);
        QCOMPARE(r.score, 947);
        QCOMPARE(r.categories.size(), 10);
        QList<int> totals(10, 0);
        QList<int> rights(10, 0);
        for (int n = 0; n < drawn.size(); ++n) {
            ++totals[drawn[n].category];
            rights[drawn[n].category] += n < 90 ? 1 : 0;
        }
        QStringList expected;
        for (int c = 0; c < 10; ++c) {
            QCOMPARE(r.categories[c].total, totals[c]);
            QCOMPARE(r.categories[c].right, rights[c]);
            expected << QStringLiteral("%1|%2|%3")
                            .arg(totals[c])
                            .arg(rights[c])
                            .arg(rights[c] * 100 / totals[c]);
        }
        QCOMPARE(f.categoryScoreRows(), expected);
    }

    // With no exam being taken nothing is scored, but the results table is still emptied.
    void noExamBeingTaken_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<int>("exam");
        QTest::newRow("none") << false << 0;
        QTest::newRow("a review browser") << false << 11;
        QTest::newRow("demo, exam 2") << true << 2;
    }
    void noExamBeingTaken()
    {
        QFETCH(bool, demo);
        QFETCH(int, exam);
        ScoringFixture f(demo ? EditionSettings::demo() : EditionSettings::full(), 3);
        f.addQuestions(1, TestBank::standardQuestions(20, 3));
        TestBank::exec(f.bankPath(),
                       QStringLiteral("INSERT INTO cat_scores (cat_total) VALUES ('stale')"));
        f.context().state().currentExam = exam;
        const ScoreResult r = ScoreExam::run(f.context());
        QVERIFY(!r.scored);
        QCOMPARE(f.rowCount(QStringLiteral("cat_scores")), 0);
        QCOMPARE(f.context().state().currentExam, exam);
    }

    void missingBankIsAnError()
    {
        ScoringFixture f(EditionSettings::full(), 3);
        QVERIFY(QFile::remove(f.bankPath()));
        f.context().state().currentExam = 1;
        try {
            ScoreExam::run(f.context());
            QFAIL("scoring without a bank must fail");
        } catch (const AppError &e) {
            QCOMPARE(e.code(), ErrorCode::BankFileNotFound);
            QVERIFY2(e.description().contains(QStringLiteral("drova09.mdb")),
                     qPrintable(e.description()));
        }
    }

    void timeTextHasSecondsAndNoZone()
    {
        const QString text = ScoreExam::timeText(QTime(13, 5, 42));
        QVERIFY2(text.contains(QStringLiteral("42")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("UTC")) && !text.endsWith(u' '), qPrintable(text));
        QCOMPARE(ScoreExam::dateText(QDate(2026, 3, 14)),
                 QLocale::system().toString(QDate(2026, 3, 14), QLocale::ShortFormat));
    }
};

QTEST_MAIN(TestScoreExam)
#include "tst_scoreexam.moc"
