/*
 * Drives whole exams through the registered exam screens and checks what the score sheet shows and
 * what is left behind. startExam fills the shared state and swaps the main window for the exam
 * screen. answerAndEnd walks the drawn questions through the screen's record view and clicks End
 * Exam, which raises the sheet the fixture reads. Exiting the sheet and flushing deferred
 * deletions returns to the main window, and a later startExam must then get a new screen with
 * cleared marks, flags and question number.
 */
#include "ScoringFixture.h"
#include "bank/RecordView.h"
#include "exam/ExamScreen.h"
#include "exam/ExamScreens.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

using Question = TestBank::Question;

// Through the real exam screen: an exam taken, ended, scored and left, then a second
// one that starts from fresh screens.
class TestWholeExam : public QObject
{
    Q_OBJECT

private:
    // The state is filled in before the screen is shown, and the result is looked up by the exam
    // screen's name, so callers check it for null before use.
    static ExamScreen *startExam(ScoringFixture &f, int exam)
    {
        ScreenManager &screens = f.context().screens();
        f.context().state().currentExam = exam;
        f.context().state().candidateName = QStringLiteral("Chidi Okafor");
        screens.show(QStringLiteral("Form211"));
        screens.hide(QStringLiteral("Form1"));
        return screens.instanceAs<ExamScreen>(ExamScreen::screenName);
    }

    // Answers every drawn question, right unless its ID is listed, then ends the exam.
    static void answerAndEnd(ExamScreen *screen, const QList<Question> &questions,
                             const QList<qint64> &wrong)
    {
        RecordView *view = screen->questions();
        for (int n = 0; n < view->recordCount(); ++n) {
            // Reads the ID of the record the view is on now; nextQuestion moves that record, so
            // each pass sees the next drawn question.
            const qint64 id = view->value(QStringLiteral("ID")).toLongLong();
            const auto q = std::find_if(questions.begin(), questions.end(),
                                        [id](const Question &x) { return x.id == id; });
            QVERIFY(q != questions.end());
            // Index of the first true entry in the question's key, 0 to 3, taken as the right
            // option minus one.
            const int key = int(std::find(q->key.begin(), q->key.end(), true) - q->key.begin());
            // A wrong pick shifts by one with wrap-around: key 0 gives option 2 and key 3 gives (4
            // % 4) + 1 = 1, never the right key + 1.
            screen->selectOption(wrong.contains(id) ? (key + 1) % 4 + 1 : key + 1);
            if (n + 1 < view->recordCount())
                screen->nextQuestion();
        }
        auto *end = screen->window()->findChild<QPushButton *>(QStringLiteral("cmdEndExam"));
        QVERIFY(end);
        QTest::mouseClick(end, Qt::LeftButton);
    }

private Q_SLOTS:
    void takenEndedScoredAndLeftTwice()
    {
        ScoringFixture f(EditionSettings::full(), 5);
        registerExamScreens(f.context().screens());
        ScreenManager &screens = f.context().screens();
        // 95 questions over the 5 categories of the expected rows give 19 per category, the first
        // field of each row.
        const QList<Question> questions = TestBank::standardQuestions(95, 5);
        f.addQuestions(1, questions);
        screens.show(QStringLiteral("Form1"));

        ExamScreen *first = startExam(f, 1);
        QVERIFY(first);
        QCOMPARE(f.context().state().questionNumber, 1);
        answerAndEnd(first, questions, {3, 17, 40, 41, 90});
        ScoreSheet *sheet = f.sheet();
        QVERIFY(sheet && sheet->window()->isVisible());
        QVERIFY(!screens.isVisible(QStringLiteral("Form211")));
        // 90 of 95 right gives 947.4 per thousand, shown as 947; in the rows below, 18/19 = 94.7%
        // shows as 94, so the fraction is dropped rather than rounded.
        QCOMPARE(f.labelText("lblScoreObtained"), QStringLiteral("947/1000"));
        QCOMPARE(f.labelText("lblCandName"), QStringLiteral("Chidi Okafor"));
        // Category of ID n: (n - 1) % 5; the wrong IDs fall into 0, 1, 2 and twice into 4.
        QCOMPARE(f.categoryScoreRows(),
                 QStringList({"19|18|94", "19|18|94", "19|18|94", "19|19|100", "19|17|89"}));

        QTest::mouseClick(f.control<QPushButton>(QStringLiteral("CmdExit")), Qt::LeftButton);
        // Flushes deferred deletions so the closed screens are actually destroyed before the
        // checks that the exam screen and the sheet are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(screens.isVisible(QStringLiteral("Form1")));
        QVERIFY(!screens.instance(QStringLiteral("Form211")));
        QVERIFY(!f.sheet());
        for (const Question &q : questions)
            QCOMPARE(TestBank::marks(f.bankPath(), QStringLiteral("exam1"), q.id),
                     (TestBank::Marks{}));

        ExamScreen *second = startExam(f, 1);
        QVERIFY(second);
        QCOMPARE(f.context().state().questionNumber, 1);
        answerAndEnd(second, questions, {});
        QVERIFY(f.sheet() && f.sheet()->window()->isVisible());
        QCOMPARE(f.labelText("lblScoreObtained"), QStringLiteral("1000/1000"));
        QCOMPARE(f.labelText("Label1"), QStringLiteral("Congratulations!"));
        QCOMPARE(f.categoryScoreRows().size(), 5);
        QVERIFY(f.categoryScoreRows().endsWith(QStringLiteral("19|19|100")));
    }

    // The score sheet says so, in a place of its own, when the clock ended the exam; marks
    // for review end with the exam that had them.
    void timeOutIsToldOnTheScoreSheet_data()
    {
        QTest::addColumn<bool>("byClock");
        QTest::newRow("ended by the clock") << true;
        QTest::newRow("ended by End Exam") << false;
    }

    void timeOutIsToldOnTheScoreSheet()
    {
        QFETCH(bool, byClock);
        ScoringFixture f(EditionSettings::demo(), 5);
        registerExamScreens(f.context().screens());
        ScreenManager &screens = f.context().screens();
        f.addQuestions(1, TestBank::standardQuestions(20, 5));
        screens.show(QStringLiteral("Form1"));
        ExamScreen *screen = startExam(f, 1);
        // A day-long interval keeps the real timer from firing during the test, so only the
        // explicit tick calls advance the clock.
        screen->timer()->setInterval(24 * 3600 * 1000); // ticks come from the test
        screen->toggleMarkedForReview();
        // One Yes is queued for a question box that may come up on the way to the sheet; the clock
        // case may leave it unused.
        f.boxes().messageAnswers.enqueue(QMessageBox::Yes);
        if (byClock) {
            // Enough ticks for this exam's clock to run down to zero and end the exam on its own.
            for (int n = 0; n < 1200; ++n)
                screen->tick();
        } else {
            QTest::mouseClick(
                screen->window()->findChild<QPushButton *>(QStringLiteral("cmdEndExam")),
                Qt::LeftButton);
        }
        QVERIFY(f.sheet() && f.sheet()->window()->isVisible());
        auto *timeUp = f.control<QLabel>(QStringLiteral("lblTimeUp"));
        QVERIFY(timeUp);
        QCOMPARE(timeUp->isVisible(), byClock);
        QCOMPARE(timeUp->text(),
                 QStringLiteral("Time ran out: the exam ended when the clock reached 00:00:00."));
        // Clear of every control of the sheet, those shown only at times included.
        for (QWidget *other :
             f.sheetWindow()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // Every direct child is checked, hidden ones too, so the label can be shown without
            // covering any other control.
            if (other != timeUp)
                QVERIFY2(!other->geometry().intersects(timeUp->geometry()),
                         qPrintable(other->objectName()));
        }

        QTest::mouseClick(f.control<QPushButton>(QStringLiteral("CmdExit")), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ExamScreen *next = startExam(f, 1);
        // The timed-out flag and the review mark set during the first exam must not carry into the
        // next one.
        QVERIFY(!f.context().state().examTimedOut);
        for (const ExamItem &item : next->items())
            QVERIFY(!item.marked);
    }
};

QTEST_MAIN(TestWholeExam)
#include "tst_wholeexam.moc"
