#include "RecordingPrinter.h"
#include "ReviewFixture.h"
#include "bank/RecordView.h"
#include "editions/ProgramScreens.h"
#include "review/WrongAnswerReview.h"
#include "scoring/ScoreQueries.h"
#include "scoring/ScoreSheet.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using Question = TestBank::Question;
using Marks = TestBank::Marks;

namespace {

const Marks none{false, false, false, false};

} // namespace

// Which questions the wrong-answer review lists, and the lists it keeps or rebuilds.
class TestWrongAnswerList : public QObject
{
    Q_OBJECT

private:
    static QList<qint64> scoringWrongSet(const QString &bank, int exam)
    {
        RecordView view(bank, RecordView::Kind::ReadOnly);
        view.setRecordSource(ScoreQueries::wrongAnswers(exam));
        view.refresh();
        QList<qint64> ids;
        for (; !view.eof(); view.moveNext())
            ids << view.value(QStringLiteral("ID")).toLongLong();
        return ids;
    }

private Q_SLOTS:
    void listsTheQuestionsTheScoringCountsWrong_data()
    {
        QTest::addColumn<int>("exam");
        QTest::newRow("exam 1") << 1;
        QTest::newRow("exam 2") << 2;
        QTest::newRow("exam 3") << 3;
    }
    void listsTheQuestionsTheScoringCountsWrong()
    {
        QFETCH(int, exam);
        ReviewFixture f;
        // Every exam gets the same pattern with its own IDs, so a wrong table shows.
        for (int e = 1; e <= 3; ++e) {
            const qint64 b = e * 100;
            f.addQuestions(e, {ReviewFixture::question(b + 1, {true, false, false, false}, {}, 0),
                               ReviewFixture::question(b + 2, {true, false, false, false}, {}, 1),
                               ReviewFixture::question(b + 3, {false, false, true, false}, {}, 2),
                               ReviewFixture::question(b + 4, none, {}, 0),
                               ReviewFixture::question(b + 5, {false, true, false, false}, {}, 1),
                               ReviewFixture::question(b + 6, {true, false, true, false}, {}, 2),
                               ReviewFixture::question(b + 7, {true, false, true, false}, {}, 0)});
            f.setMarks(e, b + 1, {true, false, false, false}); // right
            f.setMarks(e, b + 2, {true, true, false, false});  // one mark too many
            // b + 3 never reached; b + 4 never reached, but its key has no mark either
            f.setMarks(e, b + 5, {false, false, true, false}); // wrong answer
            f.setMarks(e, b + 6, {true, false, true, false});  // right, two marks
            f.setMarks(e, b + 7, {true, false, false, false}); // one mark missing
        }
        const qint64 b = exam * 100;
        const QList<qint64> expected{b + 2, b + 3, b + 5, b + 7};

        WrongAnswerReview *review = f.viewWrongAnswers(exam);
        QVERIFY(review);
        QVERIFY(review->window()->isVisible());
        QCOMPARE(review->answers()->recordCount(), 4);
        QList<qint64> listed = f.walk(review);
        QCOMPARE(listed, expected);

        QList<qint64> scoring = scoringWrongSet(f.bankPath(), exam);
        std::sort(listed.begin(), listed.end());
        std::sort(scoring.begin(), scoring.end());
        QCOMPARE(listed, scoring);
        auto *sheet = f.screens().instanceAs<ScoreSheet>(QStringLiteral("Form3"));
        QCOMPARE(sheet->result().wrong, 4);
    }

    void recordSourceText_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<int>("exam");
        QTest::addColumn<QString>("source");
        QTest::newRow("full, exam 1")
            << false << 1
            << "SELECT exam1.ID, exam11.correctanswer1,  exam11.correctanswer2, "
               "exam11.correctanswer3,  exam11.correctanswer4, exam11.question,  exam11.answer1, "
               "exam11.answer2, exam11.answer3,  exam11.answer4, exam11.explanation, "
               "exam11.diagram1,  exam1.correctanswer1, exam1.correctanswer2,  "
               "exam1.correctanswer3, exam1.correctanswer4, exam1.cat_desc  FROM exam1 INNER JOIN "
               "exam11  ON exam1.ID = exam11.ID  WHERE (([exam1].[id]=[exam11].[id]) AND  "
               "([exam1].[correctanswer1]<>[exam11].[correctanswer1])  OR "
               "([exam1].[correctanswer2]<>[exam11].[correctanswer2])  OR "
               "([exam1].[correctanswer3]<>[exam11].[correctanswer3])  OR "
               "([exam1].[correctanswer4]<>[exam11].[correctanswer4]));";
        QTest::newRow("full, exam 3")
            << false << 3
            << "SELECT exam3.ID, exam33.correctanswer1,  exam33.correctanswer2, "
               "exam33.correctanswer3,  exam33.correctanswer4, exam33.question,  exam33.answer1, "
               "exam33.answer2, exam33.answer3,  exam33.answer4, exam33.explanation, "
               "exam33.diagram1,  exam3.correctanswer1, exam3.correctanswer2,  "
               "exam3.correctanswer3, exam3.correctanswer4, exam3.cat_desc  FROM exam3 INNER JOIN "
               "exam33  ON exam3.ID = exam33.ID  WHERE (([exam3].[id]=[exam33].[id]) AND  "
               "([exam3].[correctanswer1]<>[exam33].[correctanswer1])  OR "
               "([exam3].[correctanswer2]<>[exam33].[correctanswer2])  OR "
               "([exam3].[correctanswer3]<>[exam33].[correctanswer3])  OR "
               "([exam3].[correctanswer4]<>[exam33].[correctanswer4]));";
        QTest::newRow("demo, exam 1")
            << true << 1
            << "SELECT exam1.ID, exam11.correctanswer1,  exam11.correctanswer2, "
               "exam11.correctanswer3,  exam11.correctanswer4, exam11.question,  exam11.answer1, "
               "exam11.answer2, exam11.answer3,  exam11.answer4, exam11.explanation, "
               "exam11.diagram1,  exam1.correctanswer1, exam1.correctanswer2,  "
               "exam1.correctanswer3, exam1.correctanswer4, exam1.cat_desc   FROM exam1 INNER "
               "JOIN exam11  ON exam1.ID = exam11.ID  WHERE (([exam1].[id]=[exam11].[id]) AND  "
               "([exam1].[correctanswer1]<>[exam11].[correctanswer1])  OR "
               "([exam1].[correctanswer2]<>[exam11].[correctanswer2])  OR "
               "([exam1].[correctanswer3]<>[exam11].[correctanswer3])  OR "
               "([exam1].[correctanswer4]<>[exam11].[correctanswer4]));";
    }
    void recordSourceText()
    {
        QFETCH(bool, demo);
        QFETCH(int, exam);
        QFETCH(QString, source);
        ReviewFixture f(demo ? EditionSettings::demo() : EditionSettings::full());
        f.addQuestions(exam, {ReviewFixture::question(7, {true, false, false, false})});
        WrongAnswerReview *review = f.viewWrongAnswers(exam);
        QVERIFY(review);
        QCOMPARE(review->answers()->recordSource(), source);
        QCOMPARE(ReviewFixture::shownId(review), qint64(7));
    }

    void aNewExamAfterExitListsItsOwnWrongAnswers()
    {
        ReviewFixture f;
        const QList<Question> questions = TestBank::standardQuestions(6, 3, 1);
        f.addQuestions(1, questions);
        f.answerAllRight(1, questions);
        f.setMarks(1, 2, none);
        f.setMarks(1, 5, none);
        WrongAnswerReview *review = f.viewWrongAnswers(1);
        f.click(review->name(), QStringLiteral("cmdNextQ"));
        QCOMPARE(ReviewFixture::shownId(review), qint64(5));
        f.click(review->name(), QStringLiteral("cmdScoreRep"));
        f.click(QStringLiteral("Form3"), QStringLiteral("CmdExit"));
        QVERIFY(!f.screens().instance(QStringLiteral("Form41")));
        QCOMPARE(f.state().reviewExam, 0);

        // The next exam: the Exit cleared every mark; this time 1, 3 and 6 are wrong.
        f.answerAllRight(1, questions);
        for (qint64 id : {1, 3, 6})
            f.setMarks(1, id, none);
        review = f.viewWrongAnswers(1);
        QVERIFY(review);
        QCOMPARE(f.state().reviewExam, 1);
        QCOMPARE(f.walk(review), (QList<qint64>{1, 3, 6}));
    }

    void everythingRightShowsAnEmptyListThatDoesNoHarm()
    {
        ReviewFixture f;
        const QList<Question> questions = TestBank::standardQuestions(4, 3, 1);
        f.addQuestions(1, questions);
        f.answerAllRight(1, questions);
        auto printer = std::make_unique<RecordingPrinter>(true);
        RecordingPrinter *recorded = printer.get();
        f.context().setPrintTarget(std::move(printer));
        f.state().exhibitPath = QStringLiteral("before.png");

        WrongAnswerReview *review = f.viewWrongAnswers(1);
        QVERIFY(review);
        const QString screen = review->name();
        QVERIFY(review->window()->isVisible());
        QCOMPARE(review->answers()->recordCount(), 0);
        QCOMPARE(f.state().reviewExam, 1);
        QVERIFY(f.control<QLabel>(screen, "lblAnsEspl")->isVisible());
        QCOMPARE(f.control<QPlainTextEdit>(screen, "Text1")->toPlainText(),
                 WrongAnswerReview::emptyListText);
        for (const char *name : {"Text2", "Text5", "Text6", "Text7", "Chk1", "ChkYourChoice4"})
            QVERIFY2(!f.control<QWidget>(screen, QString::fromLatin1(name))->isVisible(), name);
        QVERIFY(!f.control<QPushButton>(screen, "Picture1")->isVisible());

        review->nextQuestion();
        review->previousQuestion();
        review->showExhibit();
        f.click(screen, QStringLiteral("cmdPrintQ"));
        QCOMPARE(recorded->calls, 1);
        QCOMPARE(f.viewerLoads(), 0);
        QCOMPARE(f.state().exhibitPath, QStringLiteral("before.png"));
        QCOMPARE(f.control<QPlainTextEdit>(screen, "Text1")->toPlainText(),
                 WrongAnswerReview::emptyListText);
        QVERIFY(review->window()->isVisible());
        QVERIFY(f.boxes().shown.isEmpty());

        f.click(screen, QStringLiteral("cmdScoreRep"));
        QVERIFY(f.screens().isVisible(QStringLiteral("Form3")));
    }

    void reviewScreensOfTheEdition_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QStringList>("registered");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("full") << false << QStringList{"Form41", "Form42", "Form43",
                                                      "Form11", "Form12", "Form13"}
                              << QStringList{};
        QTest::newRow("demo") << true << QStringList{"Form41", "Form11"}
                              << QStringList{"Form42", "Form43", "Form12", "Form13"};
    }
    void reviewScreensOfTheEdition()
    {
        QFETCH(bool, demo);
        QFETCH(QStringList, registered);
        QFETCH(QStringList, absent);
        // The program's own assembly of its screens.
        ScriptedMessageBoxes boxes;
        AppContext context(demo ? EditionSettings::demo() : EditionSettings::full(), boxes);
        registerProgramScreens(context.screens(), context.edition());
        for (const QString &name : registered)
            QVERIFY2(context.screens().isRegistered(name), qPrintable(name));
        for (const QString &name : absent)
            QVERIFY2(!context.screens().isRegistered(name), qPrintable(name));
    }
};

QTEST_MAIN(TestWrongAnswerList)
#include "tst_wronganswerlist.moc"
