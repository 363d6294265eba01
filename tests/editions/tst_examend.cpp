#include "FirstPickRandom.h"
#include "ScriptedMessageBoxes.h"
#include "TestBank.h"
#include "WorkingFolder.h"
#include "bank/RecordView.h"
#include "bank/SqliteDatabase.h"
#include "editions/ProgramScreens.h"
#include "editions/TarnwickMain.h"
#include "exam/ExamScreen.h"
#include "exam/viewers/AnswerPeekScreen.h"
#include "exam/viewers/ExhibitPicture.h"
#include "exam/viewers/ExhibitViewerScreen.h"
#include "review/ReviewQueries.h"
#include "review/WrongAnswerReview.h"
#include "shell/AppContext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using Marks = TestBank::Marks;

namespace {

const QString examScreen = QStringLiteral("Form211");
const QString peekScreen = QStringLiteral("Form5");
const QString viewerScreen = QStringLiteral("Form2C");
const QString scoreSheet = QStringLiteral("Form3");
const QString mainWindow = QStringLiteral("Form1");
constexpr int aDay = 24 * 3600 * 1000;

} // namespace

// The whole program, every screen real: how an exam ends and what of it is left behind,
// and the first question's exhibit on every question screen.
class TestExamEnd : public QObject
{
    Q_OBJECT

private:
    WorkingFolder m_folder;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    std::unique_ptr<AppContext> m_context;

    // questions: rows of each exam table and its key (IDs 1.., 1001.., 2001..).
    void start(const EditionSettings &edition, int questions)
    {
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
        m_context = std::make_unique<AppContext>(edition, *m_boxes);
        m_context->setRandomSource(std::make_unique<FirstPickRandom>());
        m_context->setQuitHandler([] { qFatal("the program must not end here"); });
        TestBank::createWithExams(edition.bankFile, questions);
        registerProgramScreens(screens(), edition);
        screens().show(mainWindow);
    }
    ScreenManager &screens() { return m_context->screens(); }
    SharedState &state() { return m_context->state(); }
    QString bank() const { return m_context->bankFile(); }

    ExamScreen *startExam(int exam = 1)
    {
        state().currentExam = exam;
        screens().show(examScreen);
        screens().hide(mainWindow);
        auto *screen = screens().instanceAs<ExamScreen>(examScreen);
        if (screen && screen->isLoaded())
            screen->timer()->setInterval(aDay); // ticks come from the test
        return screen;
    }
    template <class T = QWidget> T *control(const QString &screen, const QString &name)
    {
        Screen *found = screens().instance(screen);
        if (!found || !found->window())
            qFatal("screen %s is not loaded", qPrintable(screen));
        auto *control = found->window()->findChild<T *>(name);
        if (!control)
            qFatal("no control %s on %s", qPrintable(name), qPrintable(screen));
        return control;
    }
    void click(const QString &screen, const QString &name)
    {
        QTest::mouseClick(control(screen, name), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void setDiagram(const QString &table, qint64 id, const QString &picture)
    {
        TestBank::exec(bank(), QStringLiteral("UPDATE %1 SET diagram1 = '%2' WHERE ID = %3")
                                   .arg(table, picture)
                                   .arg(id));
    }
    static void writePicture(const QString &path, const QColor &colour)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(path, "PNG"));
    }
    // Marks the drawn questions of exam 1, right except the first `wrong` of them.
    void answerDrawn(int wrong)
    {
        TestBank::exec(bank(),
                       QStringLiteral("UPDATE exam1 SET correctanswer1 = (SELECT correctanswer1 "
                                      "FROM exam11 WHERE exam11.ID = exam1.ID), correctanswer2 = "
                                      "(SELECT correctanswer2 FROM exam11 WHERE exam11.ID = "
                                      "exam1.ID), correctanswer3 = (SELECT correctanswer3 FROM "
                                      "exam11 WHERE exam11.ID = exam1.ID), correctanswer4 = "
                                      "(SELECT correctanswer4 FROM exam11 WHERE exam11.ID = "
                                      "exam1.ID) WHERE ID IN (SELECT ID FROM tblRandom WHERE "
                                      "sl_no > %1)")
                           .arg(wrong));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_folder.enter()); }
    void cleanupTestCase() { m_folder.leave(); }
    void cleanup()
    {
        m_context.reset();
        m_boxes.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Captions read exactly as designed: the platform adds no program name to them.
    void captionsCarryNoProgramName_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::newRow("full") << false;
        QTest::newRow("demo") << true;
    }
    void captionsCarryNoProgramName()
    {
        QFETCH(bool, demo);
        const EditionSettings edition = demo ? EditionSettings::demo() : EditionSettings::full();
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        QVERIFY(app);
        configureApplication(*app, edition);
        // Only a display name set on purpose is added to captions; the program's own name
        // is what Qt reports when none was ever set.
        QCOMPARE(QGuiApplication::applicationDisplayName(), edition.programName);
        QVERIFY(!app->quitOnLastWindowClosed());
    }

    // However the exam ends, the answer peek and the exhibit viewer open behind the score
    // sheet go with it, and nothing can bring the ended exam back.
    void examEndClosesPeekAndViewer_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("open"); // the screen open when the exam ends
        QTest::addColumn<QString>("end");  // "button", "clock" or "frame"
        for (bool demo : {false, true}) {
            for (const QString &open : {peekScreen, viewerScreen}) {
                for (const char *end : {"button", "clock", "frame"}) {
                    QTest::addRow("%s, %s, %s", demo ? "demo" : "full", qPrintable(open), end)
                        << demo << open << QString::fromLatin1(end);
                }
            }
        }
    }
    void examEndClosesPeekAndViewer()
    {
        QFETCH(bool, demo);
        QFETCH(QString, open);
        QFETCH(QString, end);
        start(demo ? EditionSettings::demo() : EditionSettings::full(), demo ? 30 : 95);
        writePicture(QStringLiteral("first.png"), Qt::red);
        setDiagram(QStringLiteral("exam1"), 1, QStringLiteral("first.png"));
        ExamScreen *exam = startExam();
        QVERIFY(exam);
        click(examScreen,
              open == peekScreen ? QStringLiteral("Command1") : QStringLiteral("Picture1"));
        QVERIFY(screens().isVisible(open));
        QVERIFY(!exam->window()->isVisible());
        if (open == peekScreen)
            screens().instanceAs<AnswerPeekScreen>(peekScreen)->timer()->setInterval(aDay);

        if (end == QLatin1String("button")) {
            exam->endExam();
        } else if (end == QLatin1String("clock")) {
            const int limit = m_context->edition().examMinutes * 60;
            for (int i = 0; i < limit && !screens().isVisible(scoreSheet); ++i)
                exam->tick();
        } else {
            m_boxes->messageAnswers.enqueue(QMessageBox::Yes);
            QCloseEvent close;
            QApplication::sendEvent(exam->window(), &close);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(screens().isVisible(scoreSheet));
        QVERIFY2(!screens().isLoaded(peekScreen), "the peek stayed open behind the score sheet");
        QVERIFY2(!screens().isLoaded(viewerScreen),
                 "the viewer stayed open behind the score sheet");
        QVERIFY(!screens().isVisible(examScreen));

        // Exit: every screen of the exam is gone, the peek's instance included.
        click(scoreSheet, QStringLiteral("CmdExit"));
        for (const QString &gone : {examScreen, peekScreen, viewerScreen, scoreSheet})
            QVERIFY2(!screens().instance(gone), qPrintable(gone));
        QVERIFY(screens().isVisible(mainWindow));
        QCOMPARE(state().questionNumber, 0);
    }

    // The exam screen opens only for an exam of the edition; otherwise the main menu stays
    // and nothing in the bank or the shared state changes.
    void examScreenOnlyForTheEditionsExams_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<int>("exam");
        QTest::newRow("full, none") << false << 0;
        QTest::newRow("full, review 11") << false << 11;
        QTest::newRow("full, 4") << false << 4;
        QTest::newRow("demo, none") << true << 0;
        QTest::newRow("demo, review 11") << true << 11;
        QTest::newRow("demo, 2") << true << 2;
    }
    void examScreenOnlyForTheEditionsExams()
    {
        QFETCH(bool, demo);
        QFETCH(int, exam);
        start(demo ? EditionSettings::demo() : EditionSettings::full(), 30);
        TestBank::setMarks(bank(), 1, 5, Marks{false, true, false, false});
        state().currentExam = exam;
        screens().show(examScreen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!screens().instance(examScreen));
        QVERIFY(screens().isVisible(mainWindow));
        QCOMPARE(state().questionNumber, 0);
        QCOMPARE(state().currentExam, exam);
        QCOMPARE(TestBank::marks(bank(), QStringLiteral("exam1"), 5),
                 (Marks{false, true, false, false}));
        QVERIFY(m_boxes->shown.isEmpty());
    }

    // Too few questions for the exam: after the draw's message the candidate is on the main
    // menu, the marks untouched, and a later exam with enough questions starts at 1.
    void refusedDrawLeavesTheMainMenu_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::newRow("full") << false;
        QTest::newRow("demo") << true;
    }
    void refusedDrawLeavesTheMainMenu()
    {
        QFETCH(bool, demo);
        start(demo ? EditionSettings::demo() : EditionSettings::full(), 10);
        TestBank::setMarks(bank(), 1, 4, Marks{false, false, true, false});
        state().currentExam = 1;
        screens().show(QStringLiteral("Dialog"));
        click(QStringLiteral("Dialog"), QStringLiteral("OKButton"));

        QCOMPARE(m_boxes->shown.size(), 1);
        QCOMPARE(m_boxes->shown.first().text,
                 QStringLiteral("Request is greated than the total number of records."));
        QVERIFY(!screens().instance(examScreen));
        QVERIFY(screens().isVisible(mainWindow));
        QVERIFY(!screens().isVisible(QStringLiteral("Dialog")));
        QCOMPARE(state().questionNumber, 0);
        QCOMPARE(state().currentExam, 1);
        QCOMPARE(TestBank::marks(bank(), QStringLiteral("exam1"), 4),
                 (Marks{false, false, true, false}));

        // With enough questions the same menu choice opens the exam at question 1.
        TestBank::addQuestions(bank(), 1, TestBank::standardQuestions(95, 3, 500));
        screens().show(QStringLiteral("Dialog"));
        click(QStringLiteral("Dialog"), QStringLiteral("OKButton"));
        QVERIFY(screens().isVisible(examScreen));
        QVERIFY(!screens().isVisible(mainWindow));
        QCOMPARE(state().questionNumber, 1);
    }

    // On first display every question screen shows the exhibit button for the first
    // question exactly as a move onto it would, and ExhibitPath names its picture.
    void firstQuestionsExhibit_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("withExhibit");
        for (bool demo : {false, true}) {
            for (const char *screen : {"Form211", "Form11", "Form41"}) {
                for (bool with : {false, true}) {
                    QTest::addRow("%s, %s, %s", demo ? "demo" : "full", screen,
                                  with ? "with exhibit" : "without")
                        << demo << QString::fromLatin1(screen) << with;
                }
            }
        }
    }
    void firstQuestionsExhibit()
    {
        QFETCH(bool, demo);
        QFETCH(QString, screen);
        QFETCH(bool, withExhibit);
        start(demo ? EditionSettings::demo() : EditionSettings::full(), demo ? 30 : 95);
        writePicture(QStringLiteral("first.png"), Qt::blue);
        // Question 1 is the first of every screen: first drawn, first of the key, and first
        // of the wrong answers when nothing is marked. Question 2 has a picture either way,
        // so a button left from it would show.
        const QString picture = withExhibit ? QStringLiteral("first.png") : QString();
        for (const QString &table : {QStringLiteral("exam1"), QStringLiteral("exam11")}) {
            setDiagram(table, 1, picture);
            setDiagram(table, 2, QStringLiteral("first.png"));
        }
        state().exhibitPath = QStringLiteral("stale.png");

        if (screen == examScreen) {
            QVERIFY(startExam());
        } else if (screen == QLatin1String("Form11")) {
            state().currentExam = 11;
            screens().show(screen);
        } else {
            ExamScreen *exam = startExam();
            QVERIFY(exam);
            exam->endExam();
            click(scoreSheet, QStringLiteral("CmdAnswers"));
        }
        QVERIFY(screens().isVisible(screen));
        auto *exhibit = control<QPushButton>(screen, QStringLiteral("Picture1"));
        QCOMPARE(exhibit->isVisible(), withExhibit);
        QCOMPARE(state().exhibitPath, picture);
        // All seven exhibit buttons carry a 12-point caption.
        QCOMPARE(exhibit->font().pointSizeF(), 12.0);
        if (!withExhibit)
            return;
        click(screen, QStringLiteral("Picture1"));
        QVERIFY(screens().isVisible(viewerScreen));
        const auto *viewer = screens().instanceAs<ExhibitViewerScreen>(viewerScreen);
        QVERIFY(viewer->picture()->message().isEmpty());
        click(viewerScreen, QStringLiteral("Command1"));
        QVERIFY(screens().isVisible(screen));
    }

    // An exam table larger than the draw: the score, the section-wise results and the
    // wrong-answer review count the drawn questions only. A table drawn whole keeps its
    // statements as they are.
    void resultsCoverTheDrawnQuestions_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("score");
        QTest::newRow("demo, 30 rows, 17 of 20 right") << true << 30 << 3 << "850/1000";
        QTest::newRow("full, 300-question pool, 5 of 95 wrong") << false << 300 << 5 << "947/1000";
        QTest::newRow("full, 95 rows, 5 wrong") << false << 95 << 5 << "947/1000";
    }
    void resultsCoverTheDrawnQuestions()
    {
        QFETCH(bool, demo);
        QFETCH(int, rows);
        QFETCH(int, wrong);
        QFETCH(QString, score);
        start(demo ? EditionSettings::demo() : EditionSettings::full(), rows);
        const int drawn = m_context->edition().drawCount;
        ExamScreen *exam = startExam();
        QVERIFY(exam);
        QCOMPARE(TestBank::rowCount(bank(), QStringLiteral("tblRandom")), drawn);
        answerDrawn(wrong);
        exam->endExam();

        QCOMPARE(control<QLabel>(scoreSheet, QStringLiteral("lblScoreObtained"))->text(), score);
        // Three categories; the section-wise totals add up to the questions asked.
        int total = 0;
        int right = 0;
        {
            SqliteDatabase db(bank(), SqliteDatabase::Mode::ReadOnly);
            SqliteStatement select = db.prepare(
                QStringLiteral("SELECT cat_total, Cat_correct FROM cat_scores ORDER BY rowid"));
            while (select.step()) {
                total += select.value(0).toInt();
                right += select.value(1).toInt();
            }
        }
        QCOMPARE(total, drawn);
        QCOMPARE(right, drawn - wrong);

        click(scoreSheet, QStringLiteral("CmdAnswers"));
        auto *review = screens().instanceAs<WrongAnswerReview>(QStringLiteral("Form41"));
        QVERIFY(review);
        QCOMPARE(review->answers()->recordCount(), wrong);
        // The questions listed are the first drawn ones, left wrong.
        QCOMPARE(review->answers()->value(QStringLiteral("ID")).toLongLong(), qint64(1));
        const QString designText = ReviewQueries::wrongAnswers(1, demo);
        QCOMPARE(review->answers()->recordSource() == designText, rows == drawn);
    }
};

QTEST_MAIN(TestExamEnd)
#include "tst_examend.moc"
