/*
 * Exercises the tools the exam screen offers for working through an exam, using the same fixture
 * as the basic screen tests. These tools are the mark for review, the item review screen, the
 * guarded End Exam, the time warnings, and the keyboard keys and focus frame. Every test starts
 * from a full edition in which questions 2 and 4 are set to multiple_answer, so those two show
 * check boxes and questions 1 and 3 show option buttons. Tests that send keys first make the exam
 * window active, because QTest key clicks reach the focus widget of the window they are sent to.
 * Marks are checked both on screen (shownMarks) and in the bank (storedMarks).
 */
#include "ExamScreenFixture.h"
#include "bank/SqliteDatabase.h"
#include "exam/ExamScreen.h"
#include "exam/FocusMark.h"
#include "exam/ItemReviewScreen.h"
#include "shell/AppContext.h"
#include "shell/zoom/Zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

// What the exam screen adds for working through an exam: marks for review, the item review,
// the guarded End Exam, the time warnings and the keys.
class TestExamTools : public QObject, private ExamScreenFixture
{
    Q_OBJECT

private:
    // Short access to the context's screen manager, used to show, discard and query screens by
    // name.
    ScreenManager &screens() { return m_context->screens(); }

    // Questions 2 and 4 take check boxes, the others option buttons.
    void startWithCheckBoxes(const EditionSettings &edition)
    {
        // start must run first, so the bank exists before the UPDATE changes question types.
        start(edition);
        TestBank::exec(bankPath(), QStringLiteral("UPDATE exam1 SET question_type = "
                                                  "'multiple_answer' WHERE ID IN (2, 4)"));
    }
    ExamScreen *exam() { return exam1Screen(); }
    ItemReviewScreen *review()
    {
        // Returns the loaded item review, or a null pointer when none is loaded. The timed-out
        // tests rely on that null.
        return screens().instanceAs<ItemReviewScreen>(ItemReviewScreen::screenName);
    }
    QCheckBox *markBox() { return control<QCheckBox>(QStringLiteral("chkMarkForReview")); }
    // Reads the four check boxes in answer order, A to D. On option questions they follow the
    // option buttons, so this gives the marks on screen before any store.
    Marks shownMarks()
    {
        return {check(1)->isChecked(), check(2)->isChecked(), check(3)->isChecked(),
                check(4)->isChecked()};
    }
    // Lists the names of the bank's tables in sorted order. Comparing two lists proves that
    // marking for review created or dropped no table.
    QStringList tables()
    {
        SqliteDatabase db(bankPath(), SqliteDatabase::Mode::ReadOnly);
        SqliteStatement select = db.prepare(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        QStringList out;
        while (select.step())
            out << select.value(0).toString();
        return out;
    }
    // Activates the exam window and waits until it is active; otherwise the run ends with qFatal,
    // since later key clicks would go nowhere.
    QWidget *activeExamWindow()
    {
        QWidget *window = exam()->window();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qFatal("the exam window did not become active");
        return window;
    }
    // Advances the exam clock by calling tick directly, times times, without waiting on the timer.
    void tick(int times)
    {
        for (int n = 0; n < times; ++n)
            exam()->tick();
    }
    // The screen the candidate sees: the visible full-screen window in front.
    bool showing(const QString &name) { return screens().isVisible(name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_folder.enter()); }
    void cleanupTestCase() { m_folder.leave(); }
    // Before every test: full edition, with questions 2 and 4 set to take check boxes.
    void init() { startWithCheckBoxes(EditionSettings::full()); }
    void cleanup() { stop(); }

    // Keys choose exactly what clicks choose; either way the marks reach the exam table only
    // when the question view moves.
    void keysChooseAsClicksDo_data()
    {
        QTest::addColumn<int>("question"); // 1 option buttons, 2 check boxes
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("answers"); // what the keys stand for
        QTest::addColumn<QString>("focus");      // where the focus is when the keys come
        QTest::addColumn<Marks>("marks");
        using L = QList<int>;
        // The keypad modifier is combined with the key code in one int; the test splits them again
        // with KeyboardModifierMask.
        const int pad = int(Qt::KeypadModifier);
        QTest::newRow("letter, option")
            << 1 << L{Qt::Key_B} << L{2} << "CmdNextQ" << Marks{false, true, false, false};
        // On an option question a second key replaces the first, so A then D leaves only D.
        QTest::newRow("second letter replaces, option")
            << 1 << L{Qt::Key_A, Qt::Key_D} << L{1, 4} << "text2"
            << Marks{false, false, false, true};
        QTest::newRow("digit, option")
            << 1 << L{Qt::Key_3} << L{3} << "Option1" << Marks{false, false, true, false};
        QTest::newRow("keypad digit, option")
            << 1 << L{pad | Qt::Key_1} << L{1} << "text2" << Marks{true, false, false, false};
        // On check boxes each key toggles its mark, so A, C, A leaves only C; D then 4 are the
        // same answer twice and cancel out.
        QTest::newRow("letters toggle, check boxes")
            << 2 << L{Qt::Key_A, Qt::Key_C, Qt::Key_A} << L{1, 3, 1} << "text2"
            << Marks{false, false, true, false};
        QTest::newRow("digits toggle, check boxes") << 2 << L{Qt::Key_2, Qt::Key_4} << L{2, 4}
                                                    << "Check1" << Marks{false, true, false, true};
        // Marks{} is what an untouched question reads back, as the check before the move shows.
        QTest::newRow("same key twice, check boxes")
            << 2 << L{Qt::Key_D, Qt::Key_4} << L{4, 4} << "CmdNextQ" << Marks{};
    }

    void keysChooseAsClicksDo()
    {
        QFETCH(int, question);
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, answers);
        QFETCH(QString, focus);
        QFETCH(Marks, marks);
        ExamScreen *screen = open();
        QWidget *window = activeExamWindow();
        screen->goToQuestion(question);
        QCOMPARE(shownId(), qint64(question));
        // "text2" names the question text box, textBox(0); any other entry is a control's object
        // name.
        QWidget *focused = focus == QLatin1String("text2") ? textBox(0) : control<QWidget>(focus);
        if (focused->isHidden()) // the check box of an option question, or the reverse
            focused = textBox(0);
        focused->setFocus();
        // Sends each key with its modifiers split off, for example keypad 1 as Key_1 with
        // KeypadModifier.
        for (int key : keys)
            QTest::keyClick(window, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        QCOMPARE(shownMarks(), marks);
        // The keys alone store nothing; the move to the next question stores the marks.
        QCOMPARE(storedMarks(question), Marks{});
        screen->nextQuestion();
        QCOMPARE(storedMarks(question), marks);

        // The same answers clicked on the same kind of question, two further on.
        screen->goToQuestion(question + 2);
        for (int answer : answers) {
            // Clicks whichever mark control the question shows for that answer, so the clicks and
            // the keys choose through the same kind of control.
            QAbstractButton *button = option(answer)->isHidden()
                                          ? static_cast<QAbstractButton *>(check(answer))
                                          : option(answer);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(shownMarks(), marks);
        screen->previousQuestion();
        QCOMPARE(storedMarks(question + 2), marks);
        QVERIFY(m_boxes->shown.isEmpty());
    }

    void keysPauseMarkAndOpenTheItemReview()
    {
        ExamScreen *screen = open();
        QWidget *window = activeExamWindow();
        QTest::keyClick(window, Qt::Key_T, Qt::AltModifier);
        QVERIFY(!screen->timer()->isActive());
        QCOMPARE(control<QLabel>(QStringLiteral("LblPause"))->text(),
                 QStringLiteral("Restart Timer"));
        QTest::keyClick(window, Qt::Key_T, Qt::AltModifier);
        QVERIFY(screen->timer()->isActive());
        QCOMPARE(control<QLabel>(QStringLiteral("LblPause"))->text(),
                 QStringLiteral("Pause Timer"));

        QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
        // QTRY_VERIFY polls until the box is ticked or the time limit passes. The item of question
        // 1 must follow the box.
        QTRY_VERIFY(markBox()->isChecked());
        QCOMPARE(screen->items().at(0).marked, true);
        QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(!markBox()->isChecked());
        QCOMPARE(screen->items().at(0).marked, false);

        QTest::keyClick(window, Qt::Key_I, Qt::AltModifier);
        // Opening the item review hides the exam screen; only one of them is showing.
        QTRY_VERIFY(showing(ItemReviewScreen::screenName));
        QVERIFY(!showing(ExamScreen::screenName));
    }

    // Tab goes from the question through every answer in order; whatever has the focus is
    // framed, the read-only text boxes included.
    void tabReachesEveryAnswerInOrderAndTheFocusShows_data()
    {
        QTest::addColumn<int>("question");
        QTest::newRow("option buttons") << 1;
        QTest::newRow("check boxes") << 2;
    }

    void tabReachesEveryAnswerInOrderAndTheFocusShows()
    {
        QFETCH(int, question);
        ExamScreen *screen = open();
        QWidget *window = activeExamWindow();
        screen->goToQuestion(question);
        // The focus frame is a FocusMark child of the exam window; the test fails if there is
        // none.
        auto *mark = window->findChild<FocusMark *>();
        QVERIFY(mark);
        textBox(0)->setFocus();
        QTRY_COMPARE(mark->target(), static_cast<QWidget *>(textBox(0)));
        QVERIFY(mark->isVisible());
        QVERIFY(mark->geometry().contains(textBox(0)->geometry()));

        // Expected Tab order: each answer's mark control (option or check box, by question type)
        // followed by its text box, for A to D.
        QList<QWidget *> expected;
        const int answerIndexes[4] = {1, 2, 4, 5};
        for (int i = 1; i <= 4; ++i) {
            expected << (question == 1 ? static_cast<QWidget *>(option(i)) : check(i));
            expected << textBox(answerIndexes[i - 1]);
        }
        QList<QWidget *> reached;
        // Sends one Tab for each expected widget. After each one the frame must target the new
        // focus widget, be visible and cover it.
        for (int n = 0; n < expected.size(); ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget();
            QCOMPARE(mark->target(), QApplication::focusWidget());
            QVERIFY(mark->isVisible());
            QVERIFY(mark->geometry().contains(QApplication::focusWidget()->geometry()));
        }
        QCOMPARE(reached, expected);
    }

    // The frame follows its control when the zoom places the screen again.
    void focusFrameFollowsItsControlThroughAZoom()
    {
        open();
        QWidget *window = activeExamWindow();
        auto *mark = window->findChild<FocusMark *>();
        QVERIFY(mark);
        textBox(0)->setFocus();
        QTRY_COMPARE(mark->target(), static_cast<QWidget *>(textBox(0)));
        // At zoom 1.5, and again back at 1.0, the frame must cover the text box yet reach no more
        // than 4 pixels beyond it on any side.
        m_context->zoom().setFactor(1.5);
        QVERIFY(mark->geometry().contains(textBox(0)->geometry()));
        QVERIFY(textBox(0)->geometry().adjusted(-4, -4, 4, 4).contains(mark->geometry()));
        m_context->zoom().setFactor(1.0);
        QVERIFY(mark->geometry().contains(textBox(0)->geometry()));
        QVERIFY(textBox(0)->geometry().adjusted(-4, -4, 4, 4).contains(mark->geometry()));
    }

    // What a screen reader reads: every control that takes the focus has a name and a
    // description; the answer buttons carry their answer, the clock the time left.
    void screenReadersReadQuestionAnswersAndTime()
    {
        // Gives question 2 a distinct answer B, so its accessible name is checked to carry the
        // answer text.
        TestBank::exec(bankPath(),
                       QStringLiteral("UPDATE exam1 SET answer2 = 'Root bridge' WHERE ID = 2"));
        ExamScreen *screen = open();
        const auto name = [](QWidget *w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        // Checks only the window's direct children that take the focus, have an object name and
        // are not hidden. Each must have both an accessible name and a description.
        const auto controls =
            screen->window()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *w : controls) {
            if (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty() || w->isHidden())
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
            QVERIFY2(!face->text(QAccessible::Description).isEmpty(), qPrintable(w->objectName()));
        }
        QCOMPARE(name(textBox(0)), QStringLiteral("Question"));
        QCOMPARE(QAccessible::queryAccessibleInterface(textBox(0))->text(QAccessible::Value),
                 QStringLiteral("Question 1"));
        QCOMPARE(name(option(1)), QStringLiteral("Answer A: A"));
        screen->nextQuestion();
        // Question 2 takes check boxes, so answer B is read from check(2).
        QCOMPARE(name(check(2)), QStringLiteral("Answer B: Root bridge"));
        auto *clock = control<QLabel>(QStringLiteral("lblClock"));
        screen->tick();
        // After one tick the clock's accessible name carries the time left, 01:59:59.
        QCOMPARE(name(clock), QStringLiteral("Time left: 01:59:59"));
    }

    // The mark belongs to the question: it follows it through moves and jumps, and a new
    // exam starts with none. Nothing of it goes into the bank.
    void marksForReviewFollowTheirQuestions()
    {
        const QStringList tablesBefore = tables();
        ExamScreen *screen = open();
        QVERIFY(!markBox()->isChecked());
        // Marks question 1. The moves to 3 and back through 2 show that the mark stays with
        // question 1 alone.
        QTest::mouseClick(markBox(), Qt::LeftButton);
        screen->nextQuestion();
        screen->nextQuestion();
        QVERIFY(!markBox()->isChecked());
        QTest::mouseClick(markBox(), Qt::LeftButton);
        screen->previousQuestion();
        QVERIFY(!markBox()->isChecked());
        screen->previousQuestion();
        QVERIFY(markBox()->isChecked());
        screen->goToQuestion(3);
        QVERIFY(markBox()->isChecked());
        // Unmarking keeps the others.
        screen->toggleMarkedForReview();
        QVERIFY(!markBox()->isChecked());
        QList<int> marked;
        for (const ExamItem &item : screen->items()) {
            if (item.marked)
                marked << item.number;
        }
        QCOMPARE(marked, QList<int>{1});
        // The same table list as before shows that marks for review live only in the screen's
        // items.
        QCOMPARE(tables(), tablesBefore);

        // The score sheet's Exit drops the screen; the next exam starts unmarked.
        screens().discard(ExamScreen::screenName);
        m_context->state().questionNumber = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ExamScreen *next = open();
        QVERIFY(!markBox()->isChecked());
        for (const ExamItem &item : next->items())
            QVERIFY(!item.marked);
    }

    void itemReviewListsStatesAndGoesToAQuestion()
    {
        ExamScreen *screen = open();
        option(1)->click(); // 1 answered
        screen->nextQuestion();
        screen->toggleMarkedForReview(); // 2 marked, unanswered
        screen->nextQuestion();
        screen->chooseAnswer(3); // 3 answered and marked, on screen and not yet stored
        screen->toggleMarkedForReview();
        QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdItemReview")), Qt::LeftButton);

        ItemReviewScreen *list = review();
        QVERIFY(list && showing(ItemReviewScreen::screenName));
        QVERIFY(!showing(ExamScreen::screenName));
        // Answered counts question 1 stored and question 3 on screen (2). The remaining 93 are
        // unanswered, and questions 2 and 3 are marked (2).
        QCOMPARE(control<QLabel>(QStringLiteral("lblItemCounts"), list)->text(),
                 QStringLiteral("Answered: 2    Unanswered: 93    Marked for review: 2"));
        auto *table = control<QTableWidget>(QStringLiteral("tblItems"), list);
        QCOMPARE(table->rowCount(), 95);
        // Reads the three columns of a table row: question, state, and mark.
        const auto row = [table](int r) {
            return QStringList{table->item(r, 0)->text(), table->item(r, 1)->text(),
                               table->item(r, 2)->text()};
        };
        QCOMPARE(row(0), (QStringList{"Question 1", "Answered", ""}));
        QCOMPARE(row(1), (QStringList{"Question 2", "Unanswered", "Marked"}));
        QCOMPARE(row(2), (QStringList{"Question 3", "Answered", "Marked"}));
        QCOMPARE(row(94), (QStringList{"Question 95", "Unanswered", ""}));
        // The list opens on the question the candidate came from.
        QCOMPARE(table->currentRow(), 2);

        QTest::mouseClick(control<QRadioButton>(QStringLiteral("optShowUnanswered"), list),
                          Qt::LeftButton);
        // Filtering for unanswered lists 93 numbers and leaves out questions 1 and 3.
        QCOMPARE(list->listedNumbers().size(), 93);
        QVERIFY(!list->listedNumbers().contains(1) && !list->listedNumbers().contains(3));
        QTest::mouseClick(control<QRadioButton>(QStringLiteral("optShowMarked"), list),
                          Qt::LeftButton);
        QCOMPARE(list->listedNumbers(), (QList<int>{2, 3}));

        // Choosing question 2 returns to it; the answer on screen before was stored.
        table->setCurrentCell(0, 0);
        QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdGoToQuestion"), list),
                          Qt::LeftButton);
        QVERIFY(showing(ExamScreen::screenName));
        QVERIFY(!showing(ItemReviewScreen::screenName));
        QCOMPARE(shownNumber(), QStringLiteral("2"));
        QCOMPARE(m_context->state().questionNumber, 2);
        QCOMPARE(shownId(), qint64(2));
        QVERIFY(markBox()->isChecked());
        // Leaving question 3 for the review stored the C that was only on screen there.
        QCOMPARE(storedMarks(3), (Marks{false, false, true, false}));
        // Moving on from a jump goes on from there.
        screen->nextQuestion();
        QCOMPARE(shownId(), qint64(3));
        QVERIFY(option(3)->isChecked());

        // Back in the review the filter stands, and Esc returns to the exam unchanged.
        screen->openItemReview();
        QCOMPARE(list->listedNumbers(), (QList<int>{2, 3}));
        list->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(list->window()));
        QTest::keyClick(list->window(), Qt::Key_Escape);
        QVERIFY(showing(ExamScreen::screenName));
        QCOMPARE(shownId(), qint64(3));
        QVERIFY(m_boxes->shown.isEmpty());
    }

    // The clock runs on behind the item review, shows there, and at its limit ends the exam
    // as designed from whichever screen is in front, without asking.
    void clockLimitEndsTheExamFromAnyScreenWithoutAsking_data()
    {
        QTest::addColumn<bool>("fromReview");
        QTest::addColumn<bool>("demo");
        QTest::newRow("exam screen in front") << false << false;
        QTest::newRow("item review in front") << true << false;
        QTest::newRow("item review in front, demo") << true << true;
    }

    void clockLimitEndsTheExamFromAnyScreenWithoutAsking()
    {
        QFETCH(bool, fromReview);
        QFETCH(bool, demo);
        if (demo) {
            // The demo row restarts the fixture in the demo edition, keeping questions 2 and 4 on
            // check boxes.
            stop();
            startWithCheckBoxes(EditionSettings::demo());
        }
        // Exam length in seconds: 1200 for the demo, 7200 for the full edition.
        const int limit = demo ? 1200 : 7200;
        ExamScreen *screen = open();
        // Answers and marks question 1, so the timed end must store B without asking about the
        // marked question.
        option(2)->click();
        screen->toggleMarkedForReview();
        if (fromReview)
            screen->openItemReview();
        // limit - 1 ticks leave one second, so nothing has ended yet.
        tick(limit - 1);
        QCOMPARE(m_scoreSheets, 0);
        if (fromReview) {
            // The review has its own lblClock and lblTimeNotice; with one second left they show
            // 00:00:01 and the five-minute notice.
            QLabel *clock = control<QLabel>(QStringLiteral("lblClock"), review());
            QCOMPARE(clock->text(), QStringLiteral("00:00:01"));
            QCOMPARE(control<QLabel>(QStringLiteral("lblTimeNotice"), review())->text(),
                     QStringLiteral("5 minutes left"));
        }
        QVERIFY(!m_context->state().examTimedOut);

        // The last tick ends the exam with no box. It closes the review, shows the score sheet,
        // stops the clock, marks the exam as timed out and stores B.
        screen->tick();
        QVERIFY(m_boxes->shown.isEmpty());
        QCOMPARE(m_scoreSheets, 1);
        QVERIFY(showing(QStringLiteral("Form3")));
        QVERIFY(!showing(ExamScreen::screenName));
        QVERIFY(!screen->timer()->isActive());
        QVERIFY(!review());
        QVERIFY(m_context->state().examTimedOut);
        QCOMPARE(storedMarks(1), (Marks{false, true, false, false}));
    }

    // End Exam asks while questions are unanswered or marked, with No as the default; with
    // everything answered it ends at once.
    void endExamAsksWhileQuestionsAreOpen_data()
    {
        // answered is how many of the first questions get an answer, and markedAnswered how many
        // of those are also marked for review.
        QTest::addColumn<int>("answered"); // the first n questions
        QTest::addColumn<int>("markedAnswered");
        QTest::addColumn<bool>("fromReview");
        QTest::addColumn<int>("reply");
        QTest::addColumn<QString>("asked"); // empty: nothing asked
        QTest::addColumn<bool>("ended");
        const int yes = QMessageBox::Yes, no = QMessageBox::No;
        QTest::newRow("none answered, No")
            << 0 << 0 << false << no << "95 questions are unanswered. End the exam now?" << false;
        QTest::newRow("some answered, Yes")
            << 40 << 0 << false << yes << "55 questions are unanswered. End the exam now?" << true;
        QTest::newRow("some answered, from the item review, No")
            << 94 << 0 << true << no << "1 question is unanswered. End the exam now?" << false;
        QTest::newRow("all answered") << 95 << 0 << false << yes << "" << true;
        QTest::newRow("all answered, from the item review") << 95 << 0 << true << yes << "" << true;
        // Every question is answered but one is marked, so the box still counts 1 open question
        // and adds the note about it.
        QTest::newRow("all answered, one marked, No")
            << 95 << 1 << false << no
            << "1 question is unanswered. End the exam now?\n\n"
               "(1 of them is answered but marked for review.)"
            << false;
    }

    void endExamAsksWhileQuestionsAreOpen()
    {
        QFETCH(int, answered);
        QFETCH(int, markedAnswered);
        QFETCH(bool, fromReview);
        QFETCH(int, reply);
        QFETCH(QString, asked);
        QFETCH(bool, ended);
        ExamScreen *screen = open();
        // Answers question n with 1 + n % 4: question 1 gets B and question 4 gets A. Only the
        // first markedAnswered questions are marked.
        for (int n = 1; n <= answered; ++n) {
            screen->chooseAnswer(1 + n % 4);
            if (n <= markedAnswered)
                screen->toggleMarkedForReview();
            // There is no move after question 95, so its answer stays on screen; the box still
            // counts it as answered.
            if (n < 95)
                screen->nextQuestion();
        }
        // The reply is queued even when no box should ask; in those rows it is left unused.
        m_boxes->messageAnswers.enqueue(QMessageBox::StandardButton(reply));
        if (fromReview) {
            screen->openItemReview();
            QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdReviewEndExam"), review()),
                              Qt::LeftButton);
        } else {
            QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdEndExam")), Qt::LeftButton);
        }

        // An empty asked means End Exam must end without any box. Otherwise exactly one Yes/No
        // question box must show the expected text with No as default.
        if (asked.isEmpty()) {
            QVERIFY(m_boxes->shown.isEmpty());
        } else {
            QCOMPARE(m_boxes->shown.size(), 1);
            const ScriptedMessageBoxes::Shown &box = m_boxes->shown.first();
            QCOMPARE(box.kind, QStringLiteral("question"));
            QCOMPARE(box.title, QStringLiteral("Tarnwick"));
            QCOMPARE(box.text, asked);
            QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box.defaultButton, QMessageBox::No);
        }
        QCOMPARE(m_scoreSheets, ended ? 1 : 0);
        QCOMPARE(showing(QStringLiteral("Form3")), ended);
        // The clock runs on only when the exam did not end; ending by the button never counts as
        // timed out.
        QCOMPARE(screen->timer()->isActive(), !ended);
        QVERIFY(!m_context->state().examTimedOut);
        if (ended) {
            QVERIFY(!showing(ExamScreen::screenName));
            QVERIFY(!review());
        } else {
            // No leaves the candidate where they were.
            QVERIFY(showing(fromReview ? ItemReviewScreen::screenName : ExamScreen::screenName));
        }
    }

    // The clock runs on while the question stands open; when it runs out meanwhile the exam
    // has ended by time, and the late Yes changes nothing.
    void clockRunningOutWhileEndExamAsks()
    {
        ExamScreen *screen = open();
        // Leaves 10 seconds on the clock before End Exam asks.
        tick(7190);
        // The scripted box runs the last 10 ticks while it is showing, so time runs out before the
        // Yes comes back.
        m_boxes->whileShown = [this] { tick(10); };
        m_boxes->messageAnswers.enqueue(QMessageBox::Yes);
        QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdEndExam")), Qt::LeftButton);
        QCOMPARE(m_boxes->shown.size(), 1);
        // The clock stops at exactly 7200 ticks. The exam ends once by time, and the late Yes adds
        // no second score sheet.
        QCOMPARE(int(screen->clockTicks()), 7200);
        QCOMPARE(m_scoreSheets, 1);
        QVERIFY(showing(QStringLiteral("Form3")));
        QVERIFY(!showing(ExamScreen::screenName));
        QVERIFY(m_context->state().examTimedOut);
        QCOMPARE(m_context->state().examSecondsUsed, 7200);
    }

    // At 10 and at 5 minutes left the clock changes colour and a notice appears beside it,
    // once each; nothing takes the focus or stops.
    void timeWarningsShowOnceEachWithoutTakingTheFocus_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::newRow("full edition") << false;
        QTest::newRow("demo edition") << true;
    }

    void timeWarningsShowOnceEachWithoutTakingTheFocus()
    {
        QFETCH(bool, demo);
        if (demo) {
            stop();
            startWithCheckBoxes(EditionSettings::demo());
        }
        const int limit = demo ? 1200 : 7200;
        ExamScreen *screen = open();
        // Activates the window and puts the focus on option 3, so the test can check that no
        // warning takes the focus.
        activeExamWindow();
        option(3)->setFocus();
        auto *clock = control<QLabel>(QStringLiteral("lblClock"));
        auto *notice = control<QLabel>(QStringLiteral("lblTimeNotice"));
        // The notice starts hidden; a hidden notice counts as an empty text below.
        QVERIFY(notice->isHidden());

        QStringList changes;
        QString lastNotice;
        // The clock's window colour before any tick is the base from which changes are counted.
        QColor lastColour = clock->palette().color(QPalette::Window);
        // Ticks through to one second before the limit. Every tick where the notice text or the
        // clock colour changes adds a line "tick clock notice".
        for (int n = 1; n < limit; ++n) {
            screen->tick();
            const QColor colour = clock->palette().color(QPalette::Window);
            const QString shown = notice->isVisible() ? notice->text() : QString();
            if (shown != lastNotice || colour != lastColour) {
                changes << QStringLiteral("%1 %2 %3").arg(n).arg(clock->text(), shown);
                lastNotice = shown;
                lastColour = colour;
            }
        }
        // Exactly two changes are expected. For the full edition, tick 6600 leaves 600 seconds
        // (00:10:00) and tick 6900 leaves 300 (00:05:00); the demo's are 600 and 900.
        QCOMPARE(changes,
                 (QStringList{QStringLiteral("%1 00:10:00 10 minutes left").arg(limit - 600),
                              QStringLiteral("%1 00:05:00 5 minutes left").arg(limit - 300)}));
        // The focus is still on option 3, the clock still runs, the exam screen still shows, and
        // no box appeared.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(option(3)));
        QVERIFY(screen->timer()->isActive());
        QVERIFY(showing(ExamScreen::screenName));
        QVERIFY(m_boxes->shown.isEmpty());
    }
};

// Creates the application object and runs every private slot of TestExamTools.
QTEST_MAIN(TestExamTools)
#include "tst_examtools.moc"
