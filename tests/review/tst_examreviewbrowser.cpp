#include "ReviewFixture.h"
#include "bank/RecordView.h"
#include "review/ExamReviewBrowser.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using Question = TestBank::Question;
using Marks = TestBank::Marks;

namespace {

Question question(qint64 id, Marks key, const QString &type = QStringLiteral("single_answer"),
                  const QString &diagram = QString())
{
    Question q;
    q.id = id;
    q.key = key;
    q.type = type;
    q.diagram = diagram;
    return q;
}

} // namespace

class TestExamReviewBrowser : public QObject
{
    Q_OBJECT

private:
    // The Review menu entry of the main window, as the candidate chooses it.
    ExamReviewBrowser *choose(ReviewFixture &f, int exam)
    {
        auto *entry = f.control<QAction>(QStringLiteral("Form1"),
                                         QStringLiteral("menuFileSubExam%1").arg(exam));
        if (!entry)
            qFatal("no Review menu entry for exam %d", exam);
        entry->trigger();
        auto *browser =
            f.screens().instanceAs<ExamReviewBrowser>(ExamReviewBrowser::screenName(exam));
        // Ticks come only from the tests: the real timer stays active but never fires here.
        if (browser && browser->timer())
            browser->timer()->setInterval(24 * 3600 * 1000);
        return browser;
    }
    void click(ReviewFixture &f, ExamReviewBrowser *browser, const QString &button)
    {
        auto *b = f.control<QAbstractButton>(browser->name(), button);
        if (!b)
            qFatal("no button %s", qPrintable(button));
        QTest::mouseClick(b, Qt::LeftButton);
        ReviewFixture::settle();
    }
    static QString shownId(ReviewFixture &f, ExamReviewBrowser *browser)
    {
        return f.control<QLineEdit>(browser->name(), QStringLiteral("Text1"))->text();
    }
    static QString counter(ReviewFixture &f, ExamReviewBrowser *browser)
    {
        return f.control<QLabel>(browser->name(), ExamReviewBrowser::counterName(browser->exam()))
            ->text();
    }
    static QString clock(ReviewFixture &f, ExamReviewBrowser *browser)
    {
        return f.control<QLabel>(browser->name(), QStringLiteral("lblClock"))->text();
    }
    static QList<Question> tenQuestions(qint64 first)
    {
        QList<Question> out;
        for (int i = 0; i < 10; ++i) {
            Marks key{false, false, false, false};
            key[i % 4] = true;
            out << question(first + i, key);
        }
        return out;
    }

private Q_SLOTS:
    void opensOnTheFirstQuestion_data()
    {
        QTest::addColumn<int>("exam");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("counterName");
        QTest::addColumn<int>("currentExam");
        QTest::newRow("exam 1") << 1 << "Review - Exam #1"
                                << "LblRec_Count11" << 11;
        QTest::newRow("exam 2") << 2 << "Review - Exam #2"
                                << "LblRec_Count22" << 22;
        QTest::newRow("exam 3") << 3 << "Review - Exam #3"
                                << "LblRec_Count33" << 33;
    }
    void opensOnTheFirstQuestion()
    {
        QFETCH(int, exam);
        QFETCH(QString, caption);
        QFETCH(QString, counterName);
        QFETCH(int, currentExam);
        ReviewFixture f;
        for (int e = 1; e <= 3; ++e)
            f.addQuestions(e, tenQuestions(e * 100 + 1));
        // Marks in the exam table are the candidate's; the browser shows only the key.
        f.setMarks(exam, exam * 100 + 1, {false, true, true, true});

        ExamReviewBrowser *browser = choose(f, exam);
        QVERIFY(browser);
        const QString screen = browser->name();
        QWidget *window = browser->window();
        QCOMPARE(f.state().currentExam, currentExam);
        QVERIFY(window->isVisible());
        QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
        QVERIFY(!f.screens().isVisible(QStringLiteral("Form1")));
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(browser->questions()->recordSource(), QStringLiteral("exam%1%1").arg(exam));

        QCOMPARE(f.control<QLabel>(screen, counterName)->text(), QStringLiteral("1"));
        QCOMPARE(f.control<QLabel>(screen, "Label2")->text(), QStringLiteral("Question No."));
        QCOMPARE(f.control<QLabel>(screen, "lblID")->text(), QStringLiteral("ID"));
        QCOMPARE(f.control<QLabel>(screen, "Label1")->text(), QStringLiteral("Explanation"));
        QCOMPARE(clock(f, browser), QStringLiteral("ClockDisplay"));
        QVERIFY(browser->timer()->isActive());
        QCOMPARE(shownId(f, browser), QString::number(exam * 100 + 1));
        QVERIFY(!f.control<QLineEdit>(screen, "Text1")->isEnabled());
        QCOMPARE(f.text2(screen, 0)->toPlainText(),
                 QStringLiteral("Question %1").arg(exam * 100 + 1));
        const int answerIndexes[4] = {1, 2, 4, 5};
        for (int a = 0; a < 4; ++a)
            QCOMPARE(f.text2(screen, answerIndexes[a])->toPlainText(), QString(QChar(u'A' + a)));
        QCOMPARE(f.control<QPlainTextEdit>(screen, "Text3")->toPlainText(),
                 QStringLiteral("Explanation %1").arg(exam * 100 + 1));
        // The key marks answer 1 only, whatever the candidate marked.
        QVERIFY(f.control<QRadioButton>(screen, "Option1")->isChecked());
        for (int a = 2; a <= 4; ++a)
            QVERIFY(
                !f.control<QRadioButton>(screen, QStringLiteral("Option%1").arg(a))->isChecked());
        // The first question has no picture, so no exhibit button.
        QVERIFY(!f.control<QPushButton>(screen, "Picture1")->isVisible());
        QCOMPARE(f.control<QPushButton>(screen, "cmdPrevQ")->text(),
                 QStringLiteral("&Previous Question"));
        QCOMPARE(f.control<QPushButton>(screen, "CmdNextQ")->text(),
                 QStringLiteral("&Next Question"));
        QCOMPARE(f.control<QPushButton>(screen, "cmdEnd")->text(), QStringLiteral("&End"));
    }

    void counterFollowsThePosition()
    {
        ReviewFixture f;
        f.addQuestions(1, tenQuestions(1));
        ExamReviewBrowser *browser = choose(f, 1);

        click(f, browser, QStringLiteral("cmdPrevQ"));
        QCOMPARE(counter(f, browser), QStringLiteral("1"));
        QCOMPARE(shownId(f, browser), QStringLiteral("1"));
        for (int n = 2; n <= 10; ++n) {
            click(f, browser, QStringLiteral("CmdNextQ"));
            QCOMPARE(counter(f, browser), QString::number(n));
            QCOMPARE(shownId(f, browser), QString::number(n));
        }
        click(f, browser, QStringLiteral("CmdNextQ"));
        QCOMPARE(counter(f, browser), QStringLiteral("10"));
        QCOMPARE(shownId(f, browser), QStringLiteral("10"));
        QCOMPARE(f.text2(browser->name(), 0)->toPlainText(), QStringLiteral("Question 10"));
        click(f, browser, QStringLiteral("cmdPrevQ"));
        QCOMPARE(counter(f, browser), QStringLiteral("9"));
        QCOMPARE(shownId(f, browser), QStringLiteral("9"));
    }

    void answerControlsFollowTheQuestionType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<Marks>("key");
        QTest::addColumn<bool>("options");
        QTest::addColumn<int>("selected"); // option selected, 0 for none
        QTest::newRow("single answer")
            << "single_answer" << Marks{false, false, true, false} << true << 3;
        QTest::newRow("multiple answers")
            << "multiple_answer" << Marks{true, false, true, true} << false << 0;
        QTest::newRow("single answer with two marks: the last")
            << "single_answer" << Marks{false, true, false, true} << true << 4;
        QTest::newRow("single answer without a mark")
            << "single_answer" << Marks{false, false, false, false} << true << 0;
        QTest::newRow("other case is not single")
            << "Single_Answer" << Marks{false, true, false, false} << false << 0;
        QTest::newRow("trailing blank is not single")
            << "single_answer " << Marks{false, true, false, false} << false << 0;
    }
    void answerControlsFollowTheQuestionType()
    {
        QFETCH(QString, type);
        QFETCH(Marks, key);
        QFETCH(bool, options);
        QFETCH(int, selected);
        ReviewFixture f;
        // The question under test comes second, after one of the other kind, so the controls
        // must change on the move.
        const QString other =
            options ? QStringLiteral("multiple_answer") : QStringLiteral("single_answer");
        f.addQuestions(1, {question(1, {true, true, false, false}, other), question(2, key, type)});
        ExamReviewBrowser *browser = choose(f, 1);
        const QString screen = browser->name();
        click(f, browser, QStringLiteral("CmdNextQ"));
        QCOMPARE(shownId(f, browser), QStringLiteral("2"));
        for (int a = 1; a <= 4; ++a) {
            auto *check = f.control<QCheckBox>(screen, QStringLiteral("Check%1").arg(a));
            auto *option = f.control<QRadioButton>(screen, QStringLiteral("Option%1").arg(a));
            QCOMPARE(check->isVisible(), !options);
            QCOMPARE(option->isVisible(), options);
            QCOMPARE(check->geometry(), option->geometry());
            QCOMPARE(check->isChecked(), key[a - 1]);
            if (options)
                QCOMPARE(option->isChecked(), a == selected);
        }
    }

    // Question 2 has two answers, question 3 three; question 1 keeps all four.
    void unusedAnswerRowsAreHidden()
    {
        ReviewFixture f;
        f.addQuestions(1, {question(1, {true, false, false, false}, "single_answer"),
                           question(2, {false, true, false, false}, "single_answer"),
                           question(3, {true, false, true, false}, "multiple_answer")});
        TestBank::exec(f.bankPath(),
                       QStringLiteral("UPDATE exam11 SET answer3 = NULL, answer4 = NULL WHERE ID = 2;"
                                      "UPDATE exam11 SET answer4 = '' WHERE ID = 3"));
        ExamReviewBrowser *browser = choose(f, 1);
        const QString screen = browser->name();
        const int answerIndexes[4] = {1, 2, 4, 5};
        const auto shownRows = [&] {
            QList<bool> rows;
            for (int a = 1; a <= 4; ++a) {
                const auto boxes = f.window(screen)->findChildren<QPlainTextEdit *>(
                    QStringLiteral("text2"));
                bool text = false;
                for (QPlainTextEdit *box : boxes) {
                    if (box->property("index").toInt() == answerIndexes[a - 1])
                        text = box->isVisible();
                }
                const bool mark =
                    f.control<QCheckBox>(screen, QStringLiteral("Check%1").arg(a))->isVisible() ||
                    f.control<QRadioButton>(screen, QStringLiteral("Option%1").arg(a))->isVisible();
                rows << (text && mark);
                if (text != mark)
                    qFatal("answer %d: text and mark disagree", a);
            }
            return rows;
        };
        QCOMPARE(shownRows(), (QList<bool>{true, true, true, true}));
        click(f, browser, QStringLiteral("CmdNextQ"));
        QCOMPARE(shownRows(), (QList<bool>{true, true, false, false}));
        QVERIFY(f.control<QRadioButton>(screen, QStringLiteral("Option2"))->isChecked());
        click(f, browser, QStringLiteral("CmdNextQ"));
        QCOMPARE(shownRows(), (QList<bool>{true, true, true, false}));
        click(f, browser, QStringLiteral("cmdEnd"));
        choose(f, 1);
        QCOMPARE(shownRows(), (QList<bool>{true, true, true, true}));
    }

    void clockCountsUpAlsoWhileHidden()
    {
        ReviewFixture f;
        f.addQuestions(1, tenQuestions(1));
        ExamReviewBrowser *browser = choose(f, 1);
        QCOMPARE(browser->timer()->objectName(), QStringLiteral("Timer1"));
        for (int i = 0; i < 5; ++i)
            browser->tick();
        QCOMPARE(clock(f, browser), QStringLiteral("00:00:05"));

        click(f, browser, QStringLiteral("cmdEnd"));
        QVERIFY(!browser->window()->isVisible());
        QVERIFY(browser->timer()->isActive());
        for (int i = 0; i < 60; ++i)
            browser->tick();
        QCOMPARE(choose(f, 1), browser);
        QCOMPARE(clock(f, browser), QStringLiteral("00:01:05"));
        browser->tick();
        QCOMPARE(clock(f, browser), QStringLiteral("00:01:06"));
    }

    void clockStaysAtItsLimitAndTheProgramGoesOn()
    {
        ReviewFixture f;
        f.addQuestions(1, tenQuestions(1));
        ExamReviewBrowser *browser = choose(f, 1);
        for (int i = 0; i < 32767; ++i)
            browser->tick();
        QCOMPARE(clock(f, browser), QStringLiteral("09:06:07"));
        browser->tick();
        QCOMPARE(clock(f, browser), QStringLiteral("09:06:07"));
        click(f, browser, QStringLiteral("CmdNextQ"));
        QCOMPARE(counter(f, browser), QStringLiteral("2"));
    }

    void endReturnsToTheMainWindowAndComesBackOnTheFirstQuestion_data()
    {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("End") << false;
        QTest::newRow("window's close button") << true;
    }
    void endReturnsToTheMainWindowAndComesBackOnTheFirstQuestion()
    {
        QFETCH(bool, byFrame);
        ReviewFixture f;
        // The first question has no exhibit and is single-answer; the tenth has both kinds
        // different.
        QList<Question> questions = tenQuestions(1);
        questions[9].type = QStringLiteral("multiple_answer");
        questions[9].diagram = QStringLiteral("ten.png");
        f.addQuestions(1, questions);
        ExamReviewBrowser *browser = choose(f, 1);
        const QString screen = browser->name();
        for (int i = 0; i < 3; ++i)
            browser->tick();
        for (int i = 0; i < 9; ++i)
            click(f, browser, QStringLiteral("CmdNextQ"));
        QCOMPARE(counter(f, browser), QStringLiteral("10"));
        QVERIFY(f.control<QCheckBox>(screen, "Check1")->isVisible());
        QVERIFY(f.control<QPushButton>(screen, "Picture1")->isVisible());

        if (byFrame)
            QVERIFY(!browser->window()->close());
        else
            click(f, browser, QStringLiteral("cmdEnd"));
        ReviewFixture::settle();
        QVERIFY(f.screens().isVisible(QStringLiteral("Form1")));
        QVERIFY(!browser->window()->isVisible());
        QCOMPARE(f.state().currentExam, 11);
        QVERIFY(f.state().exhibitPath.isEmpty());

        QCOMPARE(choose(f, 1), browser);
        QVERIFY(!f.screens().isVisible(QStringLiteral("Form1")));
        QCOMPARE(counter(f, browser), QStringLiteral("1"));
        QCOMPARE(shownId(f, browser), QStringLiteral("1"));
        QVERIFY(f.control<QRadioButton>(screen, "Option1")->isVisible());
        QVERIFY(f.control<QRadioButton>(screen, "Option1")->isChecked());
        QVERIFY(!f.control<QCheckBox>(screen, "Check1")->isVisible());
        QVERIFY(!f.control<QPushButton>(screen, "Picture1")->isVisible());
        QCOMPARE(clock(f, browser), QStringLiteral("00:00:03"));
    }

    void exhibitButton()
    {
        ReviewFixture f;
        f.addQuestions(1, {question(1, {true, false, false, false}),
                           question(2, {false, true, false, false}, QStringLiteral("single_answer"),
                                    QStringLiteral("vlan.png")),
                           question(3, {false, false, true, false})});
        ExamReviewBrowser *browser = choose(f, 1);
        const QString screen = browser->name();
        auto *exhibit = f.control<QPushButton>(screen, "Picture1");

        // Hidden on a first question without a picture; the click does nothing there.
        QVERIFY(!exhibit->isVisible());
        browser->showExhibit();
        QCOMPARE(f.viewerLoads(), 0);
        QVERIFY(browser->window()->isVisible());

        click(f, browser, QStringLiteral("CmdNextQ"));
        QVERIFY(exhibit->isVisible());
        QCOMPARE(f.state().exhibitPath, QStringLiteral("vlan.png"));
        browser->tick();
        click(f, browser, QStringLiteral("Picture1"));
        QCOMPARE(f.viewerLoads(), 1);
        QVERIFY(f.screens().isVisible(QStringLiteral("Form2C")));
        QVERIFY(!browser->window()->isVisible());
        browser->tick();

        // The viewer's return finds the browser through CurrentExam.
        QCOMPARE(f.state().currentExam, 11);
        f.screens().show(screen);
        f.screens().hide(QStringLiteral("Form2C"));
        QCOMPARE(shownId(f, browser), QStringLiteral("2"));
        QCOMPARE(counter(f, browser), QStringLiteral("2"));
        QCOMPARE(clock(f, browser), QStringLiteral("00:00:02"));

        click(f, browser, QStringLiteral("CmdNextQ"));
        QVERIFY(!exhibit->isVisible());
        QVERIFY(f.state().exhibitPath.isEmpty());
    }

    void nothingDoneOnTheScreenReachesTheKeyTable()
    {
        ReviewFixture f;
        f.addQuestions(
            1, {question(1, {false, true, false, false}),
                question(2, {true, false, true, false}, QStringLiteral("multiple_answer"))});
        ExamReviewBrowser *browser = choose(f, 1);
        const QString screen = browser->name();
        const QByteArray before = f.bankBytes();

        for (int step = 0; step < 2; ++step) {
            for (QAbstractButton *mark : browser->window()->findChildren<QAbstractButton *>()) {
                if (!mark->isVisible() || qobject_cast<QPushButton *>(mark))
                    continue;
                const bool shown = mark->isChecked();
                QTest::mouseClick(mark, Qt::LeftButton);
                QTest::keyClick(mark, Qt::Key_Space);
                QCOMPARE(mark->isChecked(), shown);
            }
            auto *explanation = f.control<QPlainTextEdit>(screen, "Text3");
            QTest::keyClicks(explanation, QStringLiteral("typed"));
            QVERIFY(!explanation->toPlainText().contains(QStringLiteral("typed")));
            QTest::keyClicks(f.text2(screen, 0), QStringLiteral("typed"));
            click(f, browser, QStringLiteral("CmdNextQ"));
        }
        click(f, browser, QStringLiteral("cmdPrevQ"));
        click(f, browser, QStringLiteral("cmdEnd"));
        f.screens().close(screen);
        ReviewFixture::settle();

        QVERIFY(f.bankBytes() == before);
        QCOMPARE(TestBank::marks(f.bankPath(), "exam11", 2), (Marks{true, false, true, false}));
    }

    // The demo's picture control, too, follows the first question from the start.
    void demoShowsTheFirstQuestionsExhibit()
    {
        ReviewFixture f(EditionSettings::demo());
        f.addQuestions(1, {question(1, {true, false, false, false}, QStringLiteral("single_answer"),
                                    QStringLiteral("one.png")),
                           question(2, {false, true, false, false}, QStringLiteral("single_answer"),
                                    QStringLiteral("two.png"))});
        ExamReviewBrowser *browser = choose(f, 1);
        QVERIFY(browser);
        QCOMPARE(f.state().currentExam, 11);
        auto *exhibit = f.control<QPushButton>(browser->name(), "Picture1");
        QVERIFY(exhibit->isVisible());
        QCOMPARE(f.state().exhibitPath, QStringLiteral("one.png"));
        click(f, browser, QStringLiteral("CmdNextQ"));
        QVERIFY(exhibit->isVisible());
        click(f, browser, QStringLiteral("Picture1"));
        QCOMPARE(f.viewerLoads(), 1);
        QCOMPARE(f.state().exhibitPath, QStringLiteral("two.png"));
    }
};

QTEST_MAIN(TestExamReviewBrowser)
#include "tst_examreviewbrowser.moc"
