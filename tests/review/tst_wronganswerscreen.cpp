#include "RecordingPrinter.h"
#include "ReviewFixture.h"
#include "bank/RecordView.h"
#include "review/WrongAnswerReview.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using Question = TestBank::Question;
using Marks = TestBank::Marks;

namespace {

const Marks none{false, false, false, false};

} // namespace

// What the wrong-answer review shows of a question and what its buttons do.
class TestWrongAnswerScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadStep_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<int>("exam");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("keyLabel"); // empty: no such label
        QTest::addColumn<QString>("candidateLabel");
        QTest::newRow("exam 1") << false << 1 << "Exam #1 wrong answers"
                                << "Correct Choice(s):"
                                << "Your Choice(s):";
        QTest::newRow("exam 2") << false << 2 << "Correct Answers"
                                << ""
                                << "Your Choice";
        QTest::newRow("exam 3") << false << 3 << "Correct Answers"
                                << ""
                                << "Your Choice";
        QTest::newRow("demo") << true << 1 << "Correct Answers"
                              << "Correct Choice(s):"
                              << "Your Choice(s):";
    }
    void loadStep()
    {
        QFETCH(bool, demo);
        QFETCH(int, exam);
        QFETCH(QString, caption);
        QFETCH(QString, keyLabel);
        QFETCH(QString, candidateLabel);
        ReviewFixture f(demo ? EditionSettings::demo() : EditionSettings::full());
        // The first question has no exhibit: no button, in either edition.
        f.addQuestions(exam, {ReviewFixture::question(1, {true, false, false, false}),
                              ReviewFixture::question(2, {false, true, false, false},
                                                      QStringLiteral("a.png"))});
        f.state().exhibitPath = QStringLiteral("earlier.png");
        WrongAnswerReview *review = f.viewWrongAnswers(exam);
        QVERIFY(review);
        const QString screen = review->name();
        QWidget *window = review->window();

        QCOMPARE(f.state().reviewExam, exam);
        QCOMPARE(window->windowTitle(), caption);
        QVERIFY(window->isVisible());
        QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
        QVERIFY(!f.screens().isVisible(QStringLiteral("Form3")));
        QCOMPARE(f.control<QLabel>(screen, "lblAnsEspl")->text(),
                 QStringLiteral("Correct Answers With Explanations"));
        auto *key = f.control<QLabel>(screen, "LblCorrect");
        QCOMPARE(key ? key->text() : QString(), keyLabel);
        QCOMPARE(f.control<QLabel>(screen, "LblYourChoice")->text(), candidateLabel);
        QCOMPARE(f.control<QLabel>(screen, "Label2")->text(), QStringLiteral("Explanation:"));
        QCOMPARE(f.control<QLabel>(screen, "Label3")->text(), QStringLiteral("Category:"));
        QCOMPARE(f.control<QPushButton>(screen, "Picture1")->text(),
                 QStringLiteral("E x h i b i t"));
        QCOMPARE(f.control<QPushButton>(screen, "cmdPrevQ")->text(),
                 QStringLiteral("&Previous Question"));
        QCOMPARE(f.control<QPushButton>(screen, "cmdNextQ")->text(),
                 QStringLiteral("&Next Question"));
        QCOMPARE(f.control<QPushButton>(screen, "cmdPrintQ")->text(),
                 QStringLiteral("&Print Question"));
        QCOMPARE(f.control<QPushButton>(screen, "cmdScoreRep")->text(),
                 QStringLiteral("&Score Report"));
        QVERIFY(!f.control<QPushButton>(screen, "Picture1")->isVisible());
        // ExhibitPath follows the first question, as after any move.
        QVERIFY(f.state().exhibitPath.isEmpty());
        QCOMPARE(ReviewFixture::shownId(review), qint64(1));
    }

    void marksAndTextsInTheirBoxes_data()
    {
        QTest::addColumn<int>("exam");
        QTest::addColumn<QStringList>("candidateBoxes");
        QTest::newRow("exam 1") << 1
                                << QStringList{"ChkYourChoice1", "ChkYourChoice2", "ChkYourChoice3",
                                               "ChkYourChoice4"};
        QTest::newRow("exam 2") << 2 << QStringList{"ChkYourChoice1", "Check3", "Check2", "Check1"};
        QTest::newRow("exam 3") << 3 << QStringList{"ChkYourChoice1", "Check1", "Check2", "Check3"};
    }
    void marksAndTextsInTheirBoxes()
    {
        QFETCH(int, exam);
        QFETCH(QStringList, candidateBoxes);
        ReviewFixture f;
        // Row i: the key marks answer i + 1 (wrapping), the candidate answer i, so every
        // box is the one set in some row and clear in the others.
        QList<Question> questions;
        for (int i = 0; i < 4; ++i) {
            Marks key = none;
            key[(i + 1) % 4] = true;
            questions << ReviewFixture::question(10 + i, key, {}, i % 3);
        }
        f.addQuestions(exam, questions);
        for (int i = 0; i < 4; ++i) {
            Marks marks = none;
            marks[i] = true;
            f.setMarks(exam, 10 + i, marks);
        }
        // The screen reads the texts from the key table, not from the exam table.
        TestBank::exec(f.bankPath(),
                       QStringLiteral("UPDATE exam%1 SET question = 'exam copy', answer1 = 'x', "
                                      "explanation = 'exam copy'")
                           .arg(exam));

        WrongAnswerReview *review = f.viewWrongAnswers(exam);
        QVERIFY(review);
        const QString screen = review->name();
        const QStringList keyBoxes{"Chk1", "chk2", "ch3", "Ch4"};
        QSet<qint64> seen;
        for (int step = 0; step < 4; ++step) {
            const qint64 id = ReviewFixture::shownId(review);
            QVERIFY(id >= 10 && id <= 13);
            seen << id;
            const int i = int(id - 10);
            for (int a = 0; a < 4; ++a) {
                auto *keyBox = f.control<QCheckBox>(screen, keyBoxes[a]);
                auto *mine = f.control<QCheckBox>(screen, candidateBoxes[a]);
                QVERIFY2(keyBox && mine, qPrintable(keyBoxes[a] + u'/' + candidateBoxes[a]));
                QVERIFY(keyBox->isVisible() && mine->isVisible());
                QVERIFY(keyBox->text().isEmpty() && mine->text().isEmpty());
                QCOMPARE(keyBox->isChecked(), a == (i + 1) % 4);
                QCOMPARE(mine->isChecked(), a == i);
                QCOMPARE(f.control<QPlainTextEdit>(screen, QStringLiteral("Text%1").arg(a + 2))
                             ->toPlainText(),
                         QString(QChar(u'A' + a)));
            }
            QCOMPARE(f.control<QPlainTextEdit>(screen, "Text1")->toPlainText(),
                     QStringLiteral("Question %1").arg(id));
            QCOMPARE(f.control<QPlainTextEdit>(screen, "Text6")->toPlainText(),
                     QStringLiteral("Explanation %1").arg(id));
            QCOMPARE(f.control<QLineEdit>(screen, "Text7")->text(),
                     QStringLiteral("Category %1").arg(i % 3));
            f.click(screen, QStringLiteral("cmdNextQ"));
        }
        QCOMPARE(seen.size(), 4);
    }

    // A question with two answers shows two rows, key and candidate marks included; the
    // next question, with four, shows all four again.
    void unusedAnswerRowsAreHidden()
    {
        ReviewFixture f;
        QList<Question> questions = TestBank::standardQuestions(3, 3, 1);
        f.addQuestions(1, questions);
        for (const char *table : {"exam1", "exam11"})
            TestBank::exec(f.bankPath(), QStringLiteral("UPDATE %1 SET answer3 = NULL, answer4 = "
                                                        "NULL, correctanswer3 = 0, correctanswer4 "
                                                        "= 0 WHERE ID = 1")
                                             .arg(QLatin1String(table)));
        TestBank::exec(f.bankPath(), QStringLiteral("UPDATE exam11 SET correctanswer1 = 1 WHERE ID = 1"));
        WrongAnswerReview *review = f.viewWrongAnswers(1);
        const QString screen = review->name();
        const QStringList keyBoxes{"Chk1", "chk2", "ch3", "Ch4"};
        const auto shownRows = [&] {
            int shown = 0;
            for (int a = 0; a < 4; ++a) {
                const bool text =
                    f.control<QPlainTextEdit>(screen, QStringLiteral("Text%1").arg(a + 2))->isVisible();
                const bool key = f.control<QCheckBox>(screen, keyBoxes[a])->isVisible();
                const bool mine =
                    f.control<QCheckBox>(screen, QStringLiteral("ChkYourChoice%1").arg(a + 1))->isVisible();
                if (text != key || text != mine)
                    qFatal("answer %d: text and marks disagree", a + 1);
                shown += text ? 1 : 0;
            }
            return shown;
        };
        QCOMPARE(ReviewFixture::shownId(review), qint64(1));
        QCOMPARE(shownRows(), 2);
        f.click(screen, QStringLiteral("cmdNextQ"));
        QCOMPARE(ReviewFixture::shownId(review), qint64(2));
        QCOMPARE(shownRows(), 4);
        f.click(screen, QStringLiteral("cmdPrevQ"));
        QCOMPARE(shownRows(), 2);
    }

    void oneWrongQuestionStaysOnBothButtons()
    {
        ReviewFixture f;
        QList<Question> questions = TestBank::standardQuestions(5, 3, 1);
        f.addQuestions(1, questions);
        f.answerAllRight(1, questions);
        f.setMarks(1, 4, none);
        WrongAnswerReview *review = f.viewWrongAnswers(1);
        QCOMPARE(ReviewFixture::shownId(review), qint64(4));
        f.click(review->name(), QStringLiteral("cmdNextQ"));
        QCOMPARE(ReviewFixture::shownId(review), qint64(4));
        f.click(review->name(), QStringLiteral("cmdPrevQ"));
        QCOMPARE(ReviewFixture::shownId(review), qint64(4));
        QCOMPARE(f.control<QPlainTextEdit>(review->name(), "Text1")->toPlainText(),
                 QStringLiteral("Question 4"));
    }

    void endsOfTheListAndTheExhibitButton()
    {
        ReviewFixture f;
        f.addQuestions(
            1, {ReviewFixture::question(1, {true, false, false, false}, QStringLiteral("a.png")),
                ReviewFixture::question(2, {true, false, false, false}),
                ReviewFixture::question(3, {true, false, false, false}, QStringLiteral("c.png"))});
        WrongAnswerReview *review = f.viewWrongAnswers(1);
        const QString screen = review->name();
        auto *exhibit = f.control<QPushButton>(screen, "Picture1");

        f.state().exhibitPath = QStringLiteral("stale.png");
        f.click(screen, QStringLiteral("cmdPrevQ"));
        QCOMPARE(ReviewFixture::shownId(review), qint64(1));
        QCOMPARE(f.state().exhibitPath, QStringLiteral("a.png"));
        QVERIFY(exhibit->isVisible());

        f.click(screen, QStringLiteral("cmdNextQ"));
        QCOMPARE(ReviewFixture::shownId(review), qint64(2));
        QVERIFY(f.state().exhibitPath.isEmpty());
        QVERIFY(!exhibit->isVisible());

        f.click(screen, QStringLiteral("cmdNextQ"));
        QCOMPARE(ReviewFixture::shownId(review), qint64(3));
        QVERIFY(exhibit->isVisible());

        f.state().exhibitPath = QStringLiteral("stale.png");
        f.click(screen, QStringLiteral("cmdNextQ"));
        QCOMPARE(ReviewFixture::shownId(review), qint64(3));
        QCOMPARE(f.state().exhibitPath, QStringLiteral("c.png"));
        QVERIFY(exhibit->isVisible());
    }

    void exhibitButtonOpensTheViewerOnlyWithAPicture()
    {
        ReviewFixture f;
        f.addQuestions(1, {ReviewFixture::question(1, {true, false, false, false}),
                           ReviewFixture::question(2, {true, false, false, false},
                                                   QStringLiteral("stp.png"))});
        WrongAnswerReview *review = f.viewWrongAnswers(1);
        const QString screen = review->name();

        // No button on a first question without a picture; the action does nothing there.
        QVERIFY(!f.control<QPushButton>(screen, "Picture1")->isVisible());
        review->showExhibit();
        QCOMPARE(f.viewerLoads(), 0);
        QVERIFY(review->window()->isVisible());
        QVERIFY(f.state().exhibitPath.isEmpty());

        f.click(screen, QStringLiteral("cmdNextQ"));
        f.click(screen, QStringLiteral("Picture1"));
        QCOMPARE(f.viewerLoads(), 1);
        QVERIFY(f.screens().isVisible(QStringLiteral("Form2C")));
        QVERIFY(!review->window()->isVisible());
        QCOMPARE(f.state().exhibitPath, QStringLiteral("stp.png"));

        // The viewer's return finds this screen through ReviewExam.
        QCOMPARE(f.state().reviewExam, 1);
        f.screens().show(screen);
        f.screens().hide(QStringLiteral("Form2C"));
        QCOMPARE(ReviewFixture::shownId(review), qint64(2));
        QVERIFY(f.control<QPushButton>(screen, "Picture1")->isVisible());
    }

    void exhibitWithoutAViewerKeepsTheScreen()
    {
        ReviewFixture f(EditionSettings::full(), false);
        f.addQuestions(1, {ReviewFixture::question(1, {true, false, false, false},
                                                   QStringLiteral("stp.png"))});
        WrongAnswerReview *review = f.viewWrongAnswers(1);
        f.click(review->name(), QStringLiteral("Picture1"));
        QCOMPARE(f.state().exhibitPath, QStringLiteral("stp.png"));
        QVERIFY(review->window()->isVisible());
    }

    void scoreReportAndBackKeepsTheRow_data()
    {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("Score Report") << false;
        QTest::newRow("window's close button") << true;
    }
    void scoreReportAndBackKeepsTheRow()
    {
        QFETCH(bool, byFrame);
        ReviewFixture f;
        f.addQuestions(1, TestBank::standardQuestions(6, 3, 1));
        WrongAnswerReview *review = f.viewWrongAnswers(1);
        const QString screen = review->name();
        f.click(screen, QStringLiteral("cmdNextQ"));
        f.click(screen, QStringLiteral("cmdNextQ"));
        const qint64 id = ReviewFixture::shownId(review);
        QCOMPARE(id, qint64(3));

        if (byFrame)
            QVERIFY(!review->window()->close()); // the screen decides; the window stays
        else
            f.click(screen, QStringLiteral("cmdScoreRep"));
        ReviewFixture::settle();
        QVERIFY(f.screens().isVisible(QStringLiteral("Form3")));
        QVERIFY(!f.screens().isVisible(screen));
        QVERIFY(f.screens().isLoaded(screen));

        f.click(QStringLiteral("Form3"), QStringLiteral("CmdAnswers"));
        QCOMPARE(f.screens().instanceAs<WrongAnswerReview>(screen), review);
        QVERIFY(review->window()->isVisible());
        QCOMPARE(ReviewFixture::shownId(review), id);
        QCOMPARE(f.control<QPlainTextEdit>(screen, "Text1")->toPlainText(),
                 QStringLiteral("Question 3"));
    }

    void nothingDoneOnTheScreenReachesTheBank()
    {
        ReviewFixture f;
        QList<Question> questions;
        for (int i = 0; i < 3; ++i)
            questions << ReviewFixture::question(i + 1, {true, false, true, false},
                                                 QStringLiteral("p.png"));
        f.addQuestions(1, questions);
        f.setMarks(1, 1, {false, true, false, true});
        f.setMarks(1, 2, {true, true, true, true});
        WrongAnswerReview *review = f.viewWrongAnswers(1);
        const QString screen = review->name();
        // The score sheet has written its results; from here on nothing may change the file.
        const QByteArray before = f.bankBytes();

        for (int step = 0; step < 2; ++step) {
            const QList<QCheckBox *> boxes = review->window()->findChildren<QCheckBox *>();
            QCOMPARE(boxes.size(), 8);
            for (QCheckBox *box : boxes) {
                const bool shown = box->isChecked();
                QTest::mouseClick(box, Qt::LeftButton);
                QTest::keyClick(box, Qt::Key_Space);
                QCOMPARE(box->isChecked(), shown);
            }
            for (const char *name : {"Text1", "Text2", "Text5", "Text6"}) {
                auto *box = f.control<QPlainTextEdit>(screen, QString::fromLatin1(name));
                QTest::keyClicks(box, QStringLiteral("typed"));
                QVERIFY(!box->toPlainText().contains(QStringLiteral("typed")));
            }
            auto *category = f.control<QLineEdit>(screen, "Text7");
            QTest::keyClicks(category, QStringLiteral("typed"));
            QVERIFY(!category->text().contains(QStringLiteral("typed")));
            f.click(screen, QStringLiteral("cmdNextQ"));
        }
        f.click(screen, QStringLiteral("cmdPrevQ"));
        f.click(screen, QStringLiteral("cmdScoreRep"));
        f.click(QStringLiteral("Form3"), QStringLiteral("CmdAnswers"));
        f.screens().close(screen);
        f.screens().discard(screen);
        ReviewFixture::settle();

        QVERIFY(f.bankBytes() == before);
        QCOMPARE(TestBank::marks(f.bankPath(), "exam1", 1), (Marks{false, true, false, true}));
        QCOMPARE(TestBank::marks(f.bankPath(), "exam11", 1), (Marks{true, false, true, false}));
    }

    void printQuestion_data()
    {
        QTest::addColumn<bool>("printerWorks");
        QTest::addColumn<bool>("saveAsPdf");
        QTest::addColumn<QStringList>("asked"); // the boxes and dialogs shown, in order
        QTest::addColumn<bool>("pdfWritten");
        QTest::newRow("printed") << true << false << QStringList{} << false;
        QTest::newRow("no printer, saved as PDF")
            << false << true << QStringList{"message", "save", "message"} << true;
        QTest::newRow("no printer, not saved") << false << false << QStringList{"message"} << false;
    }
    void printQuestion()
    {
        QFETCH(bool, printerWorks);
        QFETCH(bool, saveAsPdf);
        QFETCH(QStringList, asked);
        QFETCH(bool, pdfWritten);
        ReviewFixture f;
        f.addQuestions(1, TestBank::standardQuestions(3, 3, 1));
        auto printer = std::make_unique<RecordingPrinter>(printerWorks);
        RecordingPrinter *recorded = printer.get();
        f.context().setPrintTarget(std::move(printer));
        const QString pdf = QDir(f.dir()).filePath(QStringLiteral("question.pdf"));
        f.boxes().messageAnswers.enqueue(saveAsPdf ? QMessageBox::Yes : QMessageBox::No);
        f.boxes().messageAnswers.enqueue(QMessageBox::No); // the saved file's folder stays shut
        f.boxes().saveAnswers.enqueue(pdf);

        WrongAnswerReview *review = f.viewWrongAnswers(1);
        const QString screen = review->name();
        f.click(screen, QStringLiteral("cmdNextQ"));
        f.click(screen, QStringLiteral("cmdPrintQ"));

        QCOMPARE(recorded->calls, 1);
        QCOMPARE(recorded->lastSize, review->window()->grab().size());
        QStringList kinds;
        for (const auto &box : std::as_const(f.boxes().shown))
            kinds << box.kind;
        QCOMPARE(kinds, asked);
        if (!asked.isEmpty()) {
            QCOMPARE(f.boxes().shown[0].title, QStringLiteral("Tarnwick"));
            QVERIFY2(f.boxes().shown[0].text.startsWith(
                         QStringLiteral("The question could not be printed.")),
                     qPrintable(f.boxes().shown[0].text));
        }
        if (asked.size() > 1)
            QVERIFY2(f.boxes().shown[1].defaultText.endsWith(
                         QStringLiteral("Exam 1 wrong answer - question 2.pdf")),
                     qPrintable(f.boxes().shown[1].defaultText));
        QFile file(pdf);
        QCOMPARE(file.exists(), pdfWritten);
        if (pdfWritten) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.read(5) == "%PDF-");
        }
        QVERIFY(review->window()->isVisible());
        QCOMPARE(ReviewFixture::shownId(review), qint64(2));
    }
};

QTEST_MAIN(TestWrongAnswerScreen)
#include "tst_wronganswerscreen.moc"
