/*
 * Exercises the exam screen through a shared fixture. Each test slot starts a fresh context, opens
 * an exam screen, then drives it by calling its methods or clicking its named controls. It checks
 * what the screen shows, what reaches the bank through storedMarks, and which screens the manager
 * reports as visible or loaded. The tests expect marks to reach the bank only when the question
 * view moves or the exam ends, never on the click itself. Data-driven slots pair a _data function
 * that adds rows with a test that reads them by QFETCH. Tests that need another edition or start
 * argument call cleanup before start, so only one context lives at a time.
 */
#include "ExamScreenFixture.h"
#include "bank/RandomSource.h"
#include "bank/RecordView.h"
#include "bank/SqliteDatabase.h"
#include "exam/ClickableLabel.h"
#include "exam/ExamScreen.h"
#include "shell/AppContext.h"
#include "shell/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {

// Reverses the order: always the last remaining ID.
class LastPickRandom : public RandomSource
{
public:
    // Does nothing, so the draw never depends on the time and stays the same on every run.
    void reseedFromClock() override {}
    // Picks the last of the bound remaining choices every time. With 95 IDs left the first pick is
    // the 95th, so the draw comes out in reverse ID order. For bound 0 the unsigned subtraction
    // wraps to the largest quint32.
    quint32 bounded(quint32 bound) override { return bound - 1; }
};

} // namespace

// Runs the exam screen tests as QtTest private slots. Private inheritance lets the slots call the
// fixture's helpers (open, control, option, check, textBox, storedMarks, m_context, m_boxes)
// directly without exposing them, and QObject with Q_OBJECT lets QTEST_MAIN find and run the
// slots.
class TestExamScreen : public QObject, private ExamScreenFixture
{
    Q_OBJECT

private:
    // Returns the drawn question IDs in draw order by reading tblRandom sorted by sl_no. An empty
    // table gives an empty list.
    QList<qint64> drawOrder()
    {
        SqliteDatabase db(bankPath(), SqliteDatabase::Mode::ReadOnly);
        SqliteStatement select =
            db.prepare(QStringLiteral("SELECT ID FROM tblRandom ORDER BY sl_no"));
        QList<qint64> out;
        // Each step moves to the next row until none is left; column 0 is the selected ID.
        while (select.step())
            out << select.value(0).toLongLong();
        return out;
    }
    // Fails the whole run through qFatal unless each of the four answers shows exactly one of its
    // option button and its check box. Returns whether answer 1 shows its option button, which
    // after the loop tells which kind of control the question uses.
    bool optionsShown()
    {
        for (int i = 1; i <= 4; ++i) {
            if (option(i)->isVisible() == check(i)->isVisible())
                qFatal("answer %d shows both or neither control", i);
        }
        return option(1)->isVisible();
    }

private Q_SLOTS:
    // Runs once before all tests; the folder is left again in cleanupTestCase.
    void initTestCase() { QVERIFY(m_folder.enter()); }
    void cleanupTestCase() { m_folder.leave(); }
    // init runs before every test function and every data row, so each one starts from a
    // full-edition context of its own.
    void init() { start(EditionSettings::full()); }
    void cleanup() { stop(); }

    // One row for each of three exams, so the draw and the caption are checked against each exam's
    // own IDs.
    void opensOnTheFirstDrawnQuestion_data()
    {
        QTest::addColumn<int>("exam");
        QTest::newRow("exam 1") << 1;
        QTest::newRow("exam 2") << 2;
        QTest::newRow("exam 3") << 3;
    }

    void opensOnTheFirstDrawnQuestion()
    {
        QFETCH(int, exam);
        // The random source must be in place before open, because opening the screen makes the
        // draw.
        m_context->setRandomSource(std::make_unique<LastPickRandom>());
        ExamScreen *screen = open(exam);
        QWidget *window = screen->window();
        QVERIFY(window->isVisible());
        QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(window->windowTitle(), QStringLiteral("Exam #%1").arg(exam));
        QCOMPARE(m_context->state().questionNumber, 1);
        QCOMPARE(shownNumber(), QStringLiteral("1"));
        QCOMPARE(screen->timer()->isActive(), true);
        // The clock label keeps its design caption until the first tick.
        QCOMPARE(control<QLabel>(QStringLiteral("lblClock"))->text(),
                 QStringLiteral("ClockDisplay"));
        QCOMPARE(control<QLabel>(QStringLiteral("LblPause"))->text(),
                 QStringLiteral("Pause Timer"));
        // The first question has no picture, so no exhibit button.
        QVERIFY(!control<QPushButton>(QStringLiteral("Picture1"))->isVisible());
        // Opening must not raise any message box.
        QVERIFY(m_boxes->shown.isEmpty());

        // The questions come in the order drawn, each with its number.
        const QList<qint64> order = drawOrder();
        QCOMPARE(order.size(), 95);
        // IDs of exam n start above (n - 1) * 1000. For exam 3 the base is 2000, so with the
        // reversed draw the first question is ID 2095.
        const qint64 base = (exam - 1) * 1000;
        QCOMPARE(order.first(), base + 95); // the last-pick source reverses the IDs
        // Walks all 95 questions. Each step must show the number n and the ID at draw position n -
        // 1, with text box 0 holding the question and text boxes 1 and 5 holding answers A and D.
        for (int n = 1; n <= 95; ++n) {
            QCOMPARE(shownNumber(), QString::number(n));
            QCOMPARE(shownId(), order[n - 1]);
            QCOMPARE(textBox(0)->toPlainText(), QStringLiteral("Question %1").arg(order[n - 1]));
            QCOMPARE(textBox(1)->toPlainText(), QStringLiteral("A"));
            QCOMPARE(textBox(5)->toPlainText(), QStringLiteral("D"));
            screen->nextQuestion();
        }
    }

    void timerIsTheScreensOneSecondClock()
    {
        // Shows the screen through the screen manager rather than the fixture's open, so the
        // currentExam set here is the one used.
        m_context->state().currentExam = 1;
        m_context->screens().show(ExamScreen::screenName);
        QTimer *timer = exam1Screen()->timer();
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(timer->isActive());
        // With the window as parent, the timer is destroyed along with the window under Qt's
        // object ownership.
        QCOMPARE(timer->parent(), exam1Screen()->window());
        // A hidden exam screen keeps its clock going.
        m_context->screens().hide(ExamScreen::screenName);
        QVERIFY(timer->isActive());
        // Stops the clock by hand so it is not left running into cleanup.
        timer->stop();
    }

    // Each row names a control, gives its design caption (empty when no caption is checked), and
    // gives its place in twips as left, top, width, height.
    void controlsStandAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        const auto row = [](const char *name, const char *text, int l, int t, int w, int h) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text)
                                << QRect(l, t, w, h);
        };
        row("lblID", "ID", 0, 0, 1215, 495);
        row("Text1", "", 1320, 0, 1215, 495);
        row("Label2", "Question No.", 3240, 0, 1575, 255);
        row("LblRec_Count", "", 4920, 0, 615, 375);
        row("LblPause", "Pause Timer", 6000, 120, 1455, 375);
        row("Label1", "Time Left:", 7560, 240, 1215, 255);
        row("lblClock", "ClockDisplay", 8880, 120, 1455, 465);
        row("Picture1", "E x h i b i t", 10440, 960, 1335, 735);
        row("Check1", "", 240, 2520, 375, 495);
        row("Check4", "", 240, 5400, 375, 495);
        row("cmdEndExam", "&End Exam", 2400, 6600, 5175, 495);
        row("lblBestChoice", "Select the best Choice(s)", 600, 6600, 1740, 615);
        row("Command1", "Show Answer Now !", 7920, 6600, 2535, 615);
        row("cmdPrevQ", "&Previous Question", 2400, 7080, 2535, 495);
        row("CmdNextQ", "&Next Question", 4920, 7080, 2655, 495);
    }

    void controlsStandAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        open();
        QWidget *widget = control<QWidget>(name);
        QCOMPARE(widget->geometry(),
                 Twips::rect(place.x(), place.y(), place.width(), place.height()));
        if (!text.isEmpty()) {
            // Reading the generic "text" property covers labels and buttons alike. A widget
            // without such a property yields an invalid QVariant, whose string is empty.
            const QVariant shown = widget->property("text");
            QCOMPARE(shown.toString(), text);
        }
    }

    void showAnswerControlsByQuestionType_data()
    {
        // typeSql is pasted verbatim into the UPDATE, so rows carry SQL literals, including NULL.
        QTest::addColumn<QString>("typeSql");
        QTest::addColumn<bool>("options");
        // Only the exact lower-case 'single_answer' gives option buttons. Another case, a leading
        // or trailing blank, NULL, an empty string or another type all give check boxes.
        QTest::newRow("single_answer") << "'single_answer'" << true;
        QTest::newRow("other case") << "'Single_Answer'" << false;
        QTest::newRow("trailing blank") << "'single_answer '" << false;
        QTest::newRow("leading blank") << "' single_answer'" << false;
        QTest::newRow("null") << "NULL" << false;
        QTest::newRow("empty") << "''" << false;
        QTest::newRow("multiple") << "'multiple_answer'" << false;
    }

    void showAnswerControlsByQuestionType()
    {
        QFETCH(QString, typeSql);
        QFETCH(bool, options);
        // Question 2 carries the type; question 1 is single-answer.
        TestBank::exec(
            bankPath(),
            QStringLiteral("UPDATE exam1 SET question_type = %1 WHERE ID = 2").arg(typeSql));
        ExamScreen *screen = open();
        QVERIFY(optionsShown());
        screen->nextQuestion();
        QCOMPARE(shownId(), qint64(2));
        QCOMPARE(optionsShown(), options);
        // Going back to question 1 must bring its option buttons back, so the kind of control is
        // chosen anew for each question.
        screen->previousQuestion();
        QVERIFY(optionsShown());
    }

    void unusedAnswerRowsAreHidden_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("options");
        QTest::newRow("single answer") << "single_answer" << true;
        QTest::newRow("multiple answer") << "multiple_answer" << false;
    }

    // Question 2 has two answers, question 3 three; question 1 keeps four as before.
    void unusedAnswerRowsAreHidden()
    {
        QFETCH(QString, type);
        QFETCH(bool, options);
        // Applies the same change to both exam1 and exam11, so the type and the number of answers
        // agree in both tables.
        for (const char *table : {"exam1", "exam11"})
            TestBank::exec(bankPath(),
                           QStringLiteral("UPDATE %1 SET question_type = '%2';"
                                          "UPDATE %1 SET answer3 = NULL, answer4 = NULL WHERE ID = 2;"
                                          "UPDATE %1 SET answer4 = NULL WHERE ID = 3")
                               .arg(QLatin1String(table), type));
        ExamScreen *screen = open();
        // Answer i's text lives in textBox(answerIndexes[i - 1]); text box 3 belongs to no answer.
        const int answerIndexes[4] = {1, 2, 4, 5};
        // Counts the answer rows shown. Any row whose text and expected mark control disagree, or
        // whose other control is visible, ends the run. The count rises only while the rows run
        // unbroken from answer 1: rows 1, 2 and 4 visible count as 2.
        const auto rowsShown = [&] {
            int shown = 0;
            for (int i = 1; i <= 4; ++i) {
                const bool text = textBox(answerIndexes[i - 1])->isVisible();
                const bool mark = options ? option(i)->isVisible() : check(i)->isVisible();
                const bool other = options ? check(i)->isVisible() : option(i)->isVisible();
                if (text != mark || other)
                    qFatal("answer %d: text and its one mark control disagree", i);
                shown += text && i == shown + 1 ? 1 : 0;
            }
            return shown;
        };
        QCOMPARE(rowsShown(), 4);
        screen->nextQuestion();
        QCOMPARE(shownId(), qint64(2));
        QCOMPARE(rowsShown(), 2);
        // Marks answer B with whichever kind of control question 2 shows.
        if (options)
            option(2)->click();
        else
            check(2)->click();
        screen->nextQuestion();
        QCOMPARE(rowsShown(), 3);
        // Moving on from question 2 stores the B chosen there, even with its unused rows hidden.
        QCOMPARE(storedMarks(2), (Marks{false, true, false, false}));
        screen->previousQuestion();
        screen->previousQuestion();
        QCOMPARE(shownId(), qint64(1));
        QCOMPARE(rowsShown(), 4);
    }

    // A single-answer row that holds several marks shows the option of its first mark; the
    // later marks are cleared and stored at the next move.
    void singleAnswerKeepsTheFirstMark()
    {
        ExamScreen *screen = open();
        // Checks the hidden check boxes directly, so that answer 1's question holds two marks
        // before its option buttons are laid out again.
        check(2)->setChecked(true);
        check(4)->setChecked(true);
        // Rebuilding the controls selects only option 2, the first mark. Nothing is written until
        // the next move.
        screen->showAnswerControls();
        QVERIFY(option(2)->isChecked());
        QVERIFY(!option(4)->isChecked());
        QCOMPARE(storedMarks(1), (Marks{false, false, false, false}));
        screen->nextQuestion();
        QCOMPARE(storedMarks(1), (Marks{false, true, false, false}));

        // No mark: no option selected, even where one was selected on the question before.
        option(3)->click();
        screen->previousQuestion();
        QCOMPARE(storedMarks(2), (Marks{false, false, true, false}));
        QVERIFY(option(2)->isChecked());
        screen->nextQuestion();
        QVERIFY(option(3)->isChecked());
        // Question 3 has no mark, so all options must be clear, even though C was selected just
        // before.
        screen->nextQuestion();
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!option(i)->isChecked());
    }

    void optionReplacesTheMarkAndIsStoredOnMove()
    {
        ExamScreen *screen = open();
        // A real mouse click on an option must tick the matching hidden check box. The next option
        // click moves the tick, as shown on the next lines.
        QTest::mouseClick(option(1), Qt::LeftButton);
        QVERIFY(check(1)->isChecked());
        QTest::mouseClick(option(3), Qt::LeftButton);
        QVERIFY(!check(1)->isChecked());
        QVERIFY(check(3)->isChecked());
        // Nothing reaches the bank before the view moves.
        QCOMPARE(storedMarks(1), (Marks{false, false, false, false}));
        click(QStringLiteral("CmdNextQ"));
        QCOMPARE(storedMarks(1), (Marks{false, false, true, false}));
        QCOMPARE(shownNumber(), QStringLiteral("2"));
        Q_UNUSED(screen);
    }

    void checkBoxesHoldAnyNumberOfMarks()
    {
        // 'multi' is not 'single_answer', so question 1 shows check boxes.
        TestBank::exec(bankPath(),
                       QStringLiteral("UPDATE exam1 SET question_type = 'multi' WHERE ID = 1"));
        ExamScreen *screen = open();
        QVERIFY(!optionsShown());
        QTest::mouseClick(check(1), Qt::LeftButton);
        QTest::mouseClick(check(4), Qt::LeftButton);
        QTest::mouseClick(check(2), Qt::LeftButton);
        // The second click on B removes the mark again, leaving A and D, as the stored marks show
        // after the move.
        QTest::mouseClick(check(2), Qt::LeftButton);
        QCOMPARE(storedMarks(1), (Marks{false, false, false, false}));
        screen->nextQuestion();
        QCOMPARE(storedMarks(1), (Marks{true, false, false, true}));
        screen->previousQuestion();
        QVERIFY(check(1)->isChecked() && check(4)->isChecked());
        QVERIFY(!check(2)->isChecked() && !check(3)->isChecked());
        // Clearing every mark is stored too.
        QTest::mouseClick(check(1), Qt::LeftButton);
        QTest::mouseClick(check(4), Qt::LeftButton);
        screen->nextQuestion();
        QCOMPARE(storedMarks(1), (Marks{false, false, false, false}));
    }

    void nextAndPreviousStopAtTheEnds()
    {
        ExamScreen *screen = open();
        // Previous on question 1 stays on question 1 and keeps the question number at 1.
        click(QStringLiteral("cmdPrevQ"));
        QCOMPARE(shownNumber(), QStringLiteral("1"));
        QCOMPARE(shownId(), qint64(1));
        QCOMPARE(m_context->state().questionNumber, 1);
        // Ninety-four Next clicks go from question 1 to question 95. With the fixture's default
        // draw, ID and question number match here.
        for (int n = 0; n < 94; ++n)
            click(QStringLiteral("CmdNextQ"));
        QCOMPARE(shownNumber(), QStringLiteral("95"));
        QCOMPARE(shownId(), qint64(95));
        option(2)->click();
        // Next on the last question stays on question 95 but still stores and shows the B chosen
        // there.
        click(QStringLiteral("CmdNextQ"));
        QCOMPARE(shownNumber(), QStringLiteral("95"));
        QCOMPARE(m_context->state().questionNumber, 95);
        QCOMPARE(shownId(), qint64(95));
        // Bouncing off the end stores the mark and shows it again.
        QCOMPARE(storedMarks(95), (Marks{false, true, false, false}));
        QVERIFY(option(2)->isChecked());
        click(QStringLiteral("cmdPrevQ"));
        QCOMPARE(shownNumber(), QStringLiteral("94"));
        QCOMPARE(shownId(), qint64(94));
        Q_UNUSED(screen);
    }

    void exhibitFollowsTheQuestion_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::newRow("full edition") << false;
        QTest::newRow("demo edition") << true;
    }

    void exhibitFollowsTheQuestion()
    {
        // The demo row restarts the fixture in the demo edition, so the exhibit rules are checked
        // in both editions.
        QFETCH(bool, demo);
        if (demo) {
            cleanup();
            start(EditionSettings::demo());
        }
        TestBank::exec(bankPath(),
                       QStringLiteral("UPDATE exam1 SET diagram1 = 'switch.png' WHERE ID = 2"));
        TestBank::exec(bankPath(), QStringLiteral("UPDATE exam1 SET diagram1 = '' WHERE ID = 3"));
        ExamScreen *screen = open();
        auto *exhibit = control<QPushButton>(QStringLiteral("Picture1"));
        // The first question has no picture: no button from the start, in either edition.
        QVERIFY(!exhibit->isVisible());
        // A null exhibitPath stands for a question without picture, an empty one for an empty
        // name, and the test keeps the two apart.
        QVERIFY(m_context->state().exhibitPath.isNull());
        // Planting a stale value shows that each move overwrites the path rather than keeping it.
        m_context->state().exhibitPath = QStringLiteral("stale");
        screen->nextQuestion();
        QCOMPARE(m_context->state().exhibitPath, QStringLiteral("switch.png"));
        QVERIFY(exhibit->isVisible());
        screen->nextQuestion();
        QVERIFY(m_context->state().exhibitPath.isEmpty());
        QVERIFY(!exhibit->isVisible());
        screen->nextQuestion();
        QVERIFY(m_context->state().exhibitPath.isNull());
        QVERIFY(!exhibit->isVisible());
        screen->previousQuestion();
        screen->previousQuestion();
        QVERIFY(exhibit->isVisible());
        // The button notes the current question's picture for the viewer.
        m_context->state().exhibitPath = QStringLiteral("stale");
        exhibit->click();
        QCOMPARE(m_context->state().exhibitPath, QStringLiteral("switch.png"));
    }

    void endExamStoresTheLastMarkAndShowsTheScoreSheet()
    {
        ExamScreen *screen = open();
        screen->nextQuestion();
        screen->nextQuestion();
        option(4)->click();
        // The option click alone stores nothing; End Exam must store it.
        QCOMPARE(storedMarks(3), (Marks{false, false, false, false}));
        click(QStringLiteral("cmdEndExam"));
        QCOMPARE(storedMarks(3), (Marks{false, false, false, true}));
        QCOMPARE(m_scoreSheets, 1);
        // Ending shows the score sheet (Form3) and hides the exam window. The screen stays loaded
        // with its clock stopped.
        QVERIFY(m_context->screens().isVisible(QStringLiteral("Form3")));
        QVERIFY(!screen->window()->isVisible());
        QVERIFY(m_context->screens().isLoaded(ExamScreen::screenName));
        QVERIFY(!screen->timer()->isActive());
    }

    void staleMarksAreClearedWhenTheExamStarts()
    {
        for (int exam = 1; exam <= 2; ++exam) {
            const qint64 base = (exam - 1) * 1000;
            // Plants old marks on the first and fiftieth question of exams 1 and 2; exam n's IDs
            // start at base + 1.
            TestBank::setMarks(bankPath(), exam, base + 1, {true, false, false, false});
            TestBank::setMarks(bankPath(), exam, base + 50, {false, true, true, true});
        }
        // Records exam11's row 50 before the exam opens, to prove afterwards that opening leaves
        // that table unchanged.
        const Marks key50 = TestBank::marks(bankPath(), QStringLiteral("exam11"), 50);
        open(1);
        QCOMPARE(storedMarks(1), (Marks{false, false, false, false}));
        QCOMPARE(storedMarks(50), (Marks{false, false, false, false}));
        QVERIFY(!check(1)->isChecked());
        // Only the exam being taken is cleared; the keys never change.
        QCOMPARE(storedMarks(1001, 2), (Marks{true, false, false, false}));
        QCOMPARE(storedMarks(1050, 2), (Marks{false, true, true, true}));
        QCOMPARE(TestBank::marks(bankPath(), QStringLiteral("exam11"), 50), key50);
    }

    void clockCountsDownAndEndsTheExam_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("first");
        // limit is the exam length in seconds, and first is the clock after one tick: 7200 - 1
        // seconds is 01:59:59.
        QTest::newRow("full edition") << false << 7200 << "01:59:59";
        QTest::newRow("demo edition") << true << 1200 << "00:19:59";
    }

    void clockCountsDownAndEndsTheExam()
    {
        QFETCH(bool, demo);
        QFETCH(int, limit);
        QFETCH(QString, first);
        if (demo) {
            cleanup();
            start(EditionSettings::demo());
        }
        ExamScreen *screen = open();
        auto *clock = control<QLabel>(QStringLiteral("lblClock"));
        // Clearing examMinutes shows that the first tick writes the exam length in minutes: 7200 /
        // 60 = 120.
        m_context->state().examMinutes = 0;
        screen->tick();
        QCOMPARE(clock->text(), first);
        QCOMPARE(m_context->state().examMinutes, limit / 60);
        screen->nextQuestion();
        option(1)->click();
        // Together with the first tick this makes limit - 1 ticks. For the full edition, 7199
        // ticks leave 1 second, so the clock reads 00:00:01 and the exam is still running.
        for (int n = 2; n < limit; ++n)
            screen->tick();
        QCOMPARE(clock->text(), QStringLiteral("00:00:01"));
        QCOMPARE(m_scoreSheets, 0);
        QVERIFY(screen->window()->isVisible());

        // The limit-th tick reaches zero. It ends the exam without asking, stores the A chosen on
        // question 2, shows the score sheet and stops the clock.
        screen->tick();
        QCOMPARE(clock->text(), QStringLiteral("00:00:00"));
        QCOMPARE(int(screen->clockTicks()), limit);
        QCOMPARE(m_scoreSheets, 1);
        QVERIFY(m_context->screens().isVisible(QStringLiteral("Form3")));
        QVERIFY(!screen->window()->isVisible());
        QVERIFY(!screen->timer()->isActive());
        QCOMPARE(storedMarks(2), (Marks{true, false, false, false}));
    }

    void pauseStopsOnlyTheClock()
    {
        ExamScreen *screen = open();
        auto *pause = control<ClickableLabel>(QStringLiteral("LblPause"));
        auto *clock = control<QLabel>(QStringLiteral("lblClock"));
        // Pausing before the first tick leaves the clock waiting.
        QTest::mouseClick(pause, Qt::LeftButton);
        QCOMPARE(pause->text(), QStringLiteral("Restart Timer"));
        QVERIFY(!screen->timer()->isActive());
        QCOMPARE(clock->text(), QStringLiteral("ClockDisplay"));
        QTest::mouseClick(pause, Qt::LeftButton);
        QCOMPARE(pause->text(), QStringLiteral("Pause Timer"));
        QVERIFY(screen->timer()->isActive());

        // 2995 ticks leave 4205 seconds, which is 1 h 10 min 5 s, so the clock reads 01:10:05.
        for (int n = 0; n < 7200 - 4205; ++n)
            screen->tick();
        QCOMPARE(clock->text(), QStringLiteral("01:10:05"));
        QTest::mouseClick(pause, Qt::LeftButton);
        QVERIFY(!screen->timer()->isActive());
        QCOMPARE(clock->text(), QStringLiteral("01:10:05"));
        // While paused the candidate still answers and moves on.
        option(2)->click();
        screen->nextQuestion();
        QCOMPARE(storedMarks(1), (Marks{false, true, false, false}));
        QCOMPARE(shownNumber(), QStringLiteral("2"));
        QTest::mouseClick(pause, Qt::LeftButton);
        QVERIFY(screen->timer()->isActive());
        QCOMPARE(pause->text(), QStringLiteral("Pause Timer"));
        // One tick after restarting takes one second off the time the pause kept.
        screen->tick();
        QCOMPARE(clock->text(), QStringLiteral("01:10:04"));
        // An odd number of clicks leaves it paused; End Exam still works while paused.
        QTest::mouseClick(pause, Qt::LeftButton);
        QCOMPARE(pause->text(), QStringLiteral("Restart Timer"));
        click(QStringLiteral("cmdEndExam"));
        QCOMPARE(m_scoreSheets, 1);
    }

    // After the draw's refusal the candidate is back on the main menu: no exam screen, the
    // question number and the table's marks as they were.
    void refusedDrawLeavesNoExamBehind()
    {
        // Restarts the fixture with 10 as the second start argument; the test expects the draw to
        // refuse.
        cleanup();
        start(EditionSettings::full(), 10);
        // Puts a row into tblRandom before the draw, to prove that the refusal leaves tblRandom
        // empty.
        TestBank::exec(bankPath(), QStringLiteral("INSERT INTO tblRandom VALUES (1, 1)"));
        // Plants a mark on question 4 that the refusal must leave as it was.
        TestBank::setMarks(bankPath(), 1, 4, {false, true, false, false});
        m_context->state().currentExam = 1;
        m_context->screens().show(ExamScreen::screenName);
        QCOMPARE(m_boxes->shown.size(), 1);
        const auto &box = m_boxes->shown.first();
        QCOMPARE(box.title, QStringLiteral("Tarnwick"));
        QCOMPARE(box.text, QStringLiteral("Request is greated than the total number of records."));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.icon, MessageBoxes::Icon::None);
        QCOMPARE(TestBank::rowCount(bankPath(), QStringLiteral("tblRandom")), 0);

        // The refused draw leaves no exam screen, shows the main menu (Form1), and keeps the
        // question number at 0.
        QVERIFY(!exam1Screen());
        QVERIFY(m_context->screens().isVisible(QStringLiteral("Form1")));
        QCOMPARE(m_context->state().questionNumber, 0);
        QCOMPARE(storedMarks(4), (Marks{false, true, false, false}));
        QCOMPARE(m_scoreSheets, 0);
    }

    void unsortedBankIsRefusedWithAClearMessage()
    {
        // Rebuilds exam1 empty with exam11's columns ("WHERE 0" copies no rows) plus a catid
        // column. It then fills exam1 with IDs 1000 - ID, so the IDs fall as exam11's rise: ID 1
        // becomes 999.
        TestBank::exec(bankPath(), QStringLiteral("DROP TABLE exam1"));
        TestBank::exec(bankPath(),
                       QStringLiteral("CREATE TABLE exam1 AS SELECT * FROM exam11 WHERE 0"));
        TestBank::exec(bankPath(), QStringLiteral("ALTER TABLE exam1 ADD COLUMN catid INTEGER"));
        TestBank::exec(bankPath(),
                       QStringLiteral("INSERT INTO exam1 (ID, question, question_type) "
                                      "SELECT 1000 - ID, question, question_type FROM exam11"));
        m_context->state().currentExam = 1;
        m_context->screens().show(ExamScreen::screenName);
        QCOMPARE(m_boxes->shown.size(), 1);
        const auto &box = m_boxes->shown.first();
        QCOMPARE(box.title, QStringLiteral("Tarnwick"));
        // The warning must name the exam1 table; the whole text is printed if it does not.
        QVERIFY2(box.text.contains(QLatin1String("exam1")), qPrintable(box.text));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.icon, MessageBoxes::Icon::Warning);
        QVERIFY(!exam1Screen());
    }

    void closingByTheFrameAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }

    void closingByTheFrameAsks()
    {
        QFETCH(int, answer);
        ExamScreen *screen = open();
        option(3)->click();
        // Queues the reply the scripted box gives when the close asks.
        m_boxes->messageAnswers.enqueue(QMessageBox::StandardButton(answer));
        // close() returns false for both replies, so the window is never closed by its frame. On
        // Yes it is hidden by ending the exam instead.
        QVERIFY(!screen->window()->close());
        QCOMPARE(m_boxes->shown.size(), 1);
        const auto &box = m_boxes->shown.first();
        QCOMPARE(box.title, QStringLiteral("Tarnwick"));
        QCOMPARE(box.text, QStringLiteral("Do you want to end the exam now and see your score?"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.icon, MessageBoxes::Icon::Question);
        QVERIFY(m_context->screens().isLoaded(ExamScreen::screenName));
        if (answer == QMessageBox::Yes) {
            QCOMPARE(m_scoreSheets, 1);
            QVERIFY(m_context->screens().isVisible(QStringLiteral("Form3")));
            QVERIFY(!screen->window()->isVisible());
            // On Yes the selected C is stored as the exam ends.
            QCOMPARE(storedMarks(1), (Marks{false, false, true, false}));
        } else {
            QCOMPARE(m_scoreSheets, 0);
            QVERIFY(screen->window()->isVisible());
            // On No the clock keeps running and the selected C stays on screen.
            QVERIFY(screen->timer()->isActive());
            QVERIFY(option(3)->isChecked());
        }
    }

    // After the score sheet's Exit drops the screen, the next exam starts afresh.
    void nextExamGetsAFreshScreen()
    {
        ExamScreen *screen = open();
        screen->tick();
        screen->nextQuestion();
        // Ends this exam after one tick and one move, so the old screen has state that a fresh one
        // must not inherit.
        screen->endExam();
        m_context->state().questionNumber = 0;
        m_context->screens().discard(ExamScreen::screenName);
        // Delivers pending deferred deletes, so any deleteLater for the discarded screen has run
        // before the next open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        ExamScreen *again = open();
        QVERIFY(again->window()->isVisible());
        // The new screen starts its tick count at 0 and shows the design caption until its own
        // first tick.
        QCOMPARE(again->clockTicks(), qint16(0));
        QCOMPARE(control<QLabel>(QStringLiteral("lblClock"))->text(),
                 QStringLiteral("ClockDisplay"));
        again->tick();
        QCOMPARE(control<QLabel>(QStringLiteral("lblClock"))->text(), QStringLiteral("01:59:59"));
        QCOMPARE(shownNumber(), QStringLiteral("1"));
    }

    void demoDrawsItsOwnCountFromExamOne()
    {
        cleanup();
        // Restarts in the demo edition with 30 as the second start argument. The test expects 20
        // questions drawn.
        start(EditionSettings::demo(), 30);
        // The demo always takes exam 1 and keeps its design caption.
        ExamScreen *screen = open(1);
        QCOMPARE(screen->window()->windowTitle(), QStringLiteral("Exam #1"));
        QCOMPARE(TestBank::rowCount(bankPath(), QStringLiteral("tblRandom")), 20);
        QCOMPARE(screen->questions()->recordCount(), 20);
        QVERIFY(optionsShown());
    }
};

// Creates the application object and runs every private slot of TestExamScreen.
QTEST_MAIN(TestExamScreen)
#include "tst_examscreen.moc"
