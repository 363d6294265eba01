/*
 * Qt Test suite for the score sheet, driven through a ScoringFixture: each test fills a bank with
 * questions, answers some of them right, ends an exam to get a ScoreSheet, then checks its labels,
 * grids, buttons, recorded message boxes and the shared state. takeExam and click are the shared
 * setup, and click also flushes deferred deletes so screens closed by a button are really gone
 * before the checks. Answers for message and save boxes are queued on the fixture before the
 * action that shows them. Print tests swap the context's print target before pressing Print.
 */
#include "ScoringFixture.h"
#include "scoring/ScoreExam.h"
#include "scoring/ScoreSheet.h"
#include "shell/PdfPrinter.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>
#include <algorithm>

using Question = TestBank::Question;

namespace {

// A system without a printer.
class NoPrinter : public PrintTarget
{
public:
    // Counts print attempts so a test can require exactly one attempt per click of Print.
    int calls = 0;
    // Always fails, writing a fixed reason through error; it dereferences error, so the caller
    // must pass a non-null pointer.
    bool print(const QImage &picture, QString *error) override
    {
        ++calls;
        // Kept so a test can check that a real, non-empty picture was handed over even though
        // printing fails.
        lastSize = picture.size();
        *error = QStringLiteral("No printer is installed.");
        return false;
    }
    QSize lastSize;
};

// Yields an empty array when the file cannot be opened, so a missing PDF fails the startsWith
// check instead of stopping the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the display data of a model cell, checking what the grid holds independently of how it is
// drawn.
QString gridText(QTableView *grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

// The colour set for the widget's background role; verdictAndItsColour compares it with the pixels
// actually grabbed.
QColor background(QWidget *widget)
{
    return widget->palette().color(widget->backgroundRole());
}

} // namespace

// Each private slot is one test case; the _data slots feed rows to the slot of the same name
// without the suffix.
class TestScoreSheet : public QObject
{
    Q_OBJECT

private:
    // A 95-question exam with `wrong` questions unanswered.
    std::unique_ptr<ScoringFixture>
    takeExam(int exam, int wrong, int categories = 3,
             const EditionSettings &edition = EditionSettings::full())
    {
        // The fixture gets the real category count, which may be zero.
        auto f = std::make_unique<ScoringFixture>(edition, categories);
        // standardQuestions always gets at least one category, so a zero-category fixture still
        // has 95 questions to answer.
        const QList<Question> questions = TestBank::standardQuestions(95, qMax(categories, 1));
        f->addQuestions(exam, questions);
        // For example wrong = 1 answers 94 right, which scores 94 * 1000 / 95 = 989.47, shown as
        // 989/1000.
        f->answerRight(exam, questions, 95 - wrong);
        return f;
    }

    void click(ScoringFixture &f, const QString &button)
    {
        auto *b = f.control<QPushButton>(button);
        QVERIFY2(b, qPrintable(button));
        QTest::mouseClick(b, Qt::LeftButton);
        // Destroys widgets scheduled with deleteLater now, so checks on sheet(), QPointer or
        // screen instances see them already gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    void labelsAreFilledBeforeTheSheetIsShown()
    {
        auto f = takeExam(1, 1);
        // Taken before ending the exam so the date label is accepted on either side of a midnight
        // crossed during the test.
        const QDate before = QDate::currentDate();
        ScoreSheet *sheet = f->endExam(1, QStringLiteral("Alice Moreau"));
        QVERIFY(sheet);
        QWidget *window = sheet->window();
        QVERIFY(window->isVisible());
        QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(window->windowTitle(), QStringLiteral("Score Sheet"));

        QCOMPARE(f->labelText("lblScoreObtained"), QStringLiteral("989/1000"));
        QCOMPARE(f->labelText("lblPassScore"), QStringLiteral("700/1000"));
        QCOMPARE(f->labelText("lblExamTitle"), QStringLiteral("KESP DROVA Practice Exam"));
        QCOMPARE(f->labelText("lblCandName"), QStringLiteral("Alice Moreau"));
        const QString date = f->labelText("lblExamDate");
        QVERIFY2(date == ScoreExam::dateText(before) ||
                     date == ScoreExam::dateText(QDate::currentDate()),
                 qPrintable(date));
        QVERIFY(!f->labelText("lblExamTime").isEmpty());
        // The label must show the time stored in the sheet's result, not a separately computed
        // one.
        QCOMPARE(f->labelText("lblExamTime"), sheet->result().timeText);
        QCOMPARE(f->labelText("Label4"), QStringLiteral("Name"));
        QCOMPARE(f->labelText("Label2"), QStringLiteral("S e c t i o n w i s e  S c o r i n g"));
        QCOMPARE(f->labelText("Label3"), QStringLiteral("% Correct"));
        QCOMPARE(f->control<QPushButton>("cmdPrint")->text(), QStringLiteral("&Print"));
        QCOMPARE(f->control<QPushButton>("CmdAnswers")->text(),
                 QStringLiteral("&View Wrong Answers"));
        QCOMPARE(f->control<QPushButton>("CmdExit")->text(), QStringLiteral("&Exit "));
        QVERIFY(f->control<QLabel>("Picture1") &&
                !f->control<QLabel>("Picture1")->pixmap().isNull());
        // Once the sheet is up, neither of these screens is left visible.
        QVERIFY(!f->context().screens().isVisible("Form211"));
        QVERIFY(!f->context().screens().isVisible("Form1"));
    }

    void verdictAndItsColour_data()
    {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QColor>("colour");
        // 28 wrong leaves 67 right: 67000 / 95 = 705.26, shown as 705, at or above the 700 pass
        // mark.
        QTest::newRow("28 wrong") << 28 << "705/1000"
                                  << "Congratulations!" << QColor(128, 255, 128);
        // 29 wrong leaves 66 right: 66000 / 95 = 694.74, shown as 694, so the fraction is dropped
        // rather than rounded, and the result falls below 700.
        QTest::newRow("29 wrong") << 29 << "694/1000"
                                  << "Sorry, please try again!" << QColor(255, 192, 192);
    }
    void verdictAndItsColour()
    {
        QFETCH(int, wrong);
        QFETCH(QString, score);
        QFETCH(QString, verdict);
        QFETCH(QColor, colour);
        auto f = takeExam(1, wrong);
        f->endExam(1);
        QCOMPARE(f->labelText("lblScoreObtained"), score);
        QCOMPARE(f->labelText("Label1"), verdict);
        auto *label = f->control<QLabel>("Label1");
        // Without auto-fill the palette colour would not be painted and the grab below would show
        // the parent's background.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(background(label), colour);
        // What is drawn, not only what is set.
        const QImage shot = label->grab().toImage();
        // Samples one pixel at an eighth of the width and half the height, so the painted colour
        // is checked, not just the palette entry.
        QCOMPARE(QColor(shot.pixel(shot.width() / 8, shot.height() / 2)), colour);
    }

    // The grids list every category beside its results, read-only.
    void gridsShowCategoriesBesideTheirResults()
    {
        // Twelve categories, exam 2, every answer right.
        auto f = takeExam(2, 0, 12);
        f->endExam(2);
        auto *categories = f->control<QTableView>("DBGrid1");
        auto *results = f->control<QTableView>("DBGrid2");
        QVERIFY(categories && results);
        QCOMPARE(categories->model()->rowCount(), 12);
        QCOMPARE(results->model()->rowCount(), 12);
        // The first column numbers rows from 1 while category names count from 0, as row 11
        // holding "Category 11" shows.
        QCOMPARE(gridText(categories, 0, 0), QStringLiteral("1"));
        QCOMPARE(gridText(categories, 11, 1), QStringLiteral("Category 11"));
        // 95 questions over 12 categories: 8 in each of the first 11, 7 in the last.
        QCOMPARE(gridText(results, 0, 0), QStringLiteral("8"));
        // All answers are right, so the percentage column reads 100.
        QCOMPARE(gridText(results, 0, 1), QStringLiteral("100"));
        QCOMPARE(gridText(results, 11, 0), QStringLiteral("7"));
        for (QTableView *grid : {categories, results}) {
            QVERIFY(grid->horizontalHeader()->isHidden());
            QVERIFY(grid->verticalHeader()->isHidden());
            QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
            QVERIFY(!(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable));
        }
        // The results grid has no bar of its own on screen; it is moved through its scroll bar
        // value and must follow the categories grid.
        QCOMPARE(results->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        // Row k beside row k, also after scrolling either grid to its end.
        const auto level = [&] {
            // Compares the top and height of each row's second cell in both grids; any mismatch
            // means the rows no longer line up.
            for (int row = 0; row < 12; ++row) {
                const QRect a = categories->visualRect(categories->model()->index(row, 1));
                const QRect b = results->visualRect(results->model()->index(row, 1));
                if (a.top() != b.top() || a.height() != b.height())
                    return false;
            }
            return true;
        };
        QVERIFY(level());
        // Without a scrollable range the scrolling checks below would prove nothing.
        QVERIFY(categories->verticalScrollBar()->maximum() > 0);
        categories->verticalScrollBar()->setValue(categories->verticalScrollBar()->maximum());
        // Scrolling the categories grid to its end must carry the results grid to the same value.
        QCOMPARE(results->verticalScrollBar()->value(), categories->verticalScrollBar()->value());
        QVERIFY(level());
        // And the other way round: resetting the results grid brings the categories grid back to
        // the top.
        results->verticalScrollBar()->setValue(0);
        QCOMPARE(categories->verticalScrollBar()->value(), 0);
        QVERIFY(level());
    }

    void typingIntoTheGridsChangesNothing()
    {
        auto f = takeExam(1, 3);
        f->endExam(1);
        const QStringList before = f->categoryScoreRows();
        // Each grid gets typing, the F2 edit key, Return, Delete, a double click and typing into
        // its viewport, the usual ways to start an edit.
        for (const char *name : {"DBGrid1", "DBGrid2"}) {
            auto *grid = f->control<QTableView>(QString::fromLatin1(name));
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(0, 1));
            QTest::keyClicks(grid, QStringLiteral("99"));
            QTest::keyClick(grid, Qt::Key_F2);
            QTest::keyClicks(grid, QStringLiteral("x"));
            QTest::keyClick(grid, Qt::Key_Return);
            QTest::keyClick(grid, Qt::Key_Delete);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                               grid->visualRect(grid->model()->index(0, 1)).center());
            QTest::keyClicks(grid->viewport(), QStringLiteral("7"));
            QTest::keyClick(grid, Qt::Key_Down);
        }
        // The stored category scores must be the same rows as before the input.
        QCOMPARE(f->categoryScoreRows(), before);
        QCOMPARE(gridText(f->control<QTableView>("DBGrid1"), 0, 1), QStringLiteral("Category 0"));
        // The bank's cat table still holds its three rows, so nothing was inserted or deleted
        // through the grids.
        QCOMPARE(TestBank::rowCount(f->bankPath(), "cat"), 3);
    }

    void noCategoriesShowAnEmptyGrid()
    {
        // Zero categories in the fixture, while takeExam still builds 95 questions in one
        // category.
        auto f = takeExam(1, 0, 0);
        QVERIFY(f->endExam(1));
        QVERIFY(f->sheetWindow()->isVisible());
        QCOMPARE(f->control<QTableView>("DBGrid1")->model()->rowCount(), 0);
        QCOMPARE(f->control<QTableView>("DBGrid2")->model()->rowCount(), 0);
        // With all 95 answered right the score is still 1000/1000 even with no category rows.
        QCOMPARE(f->labelText("lblScoreObtained"), QStringLiteral("1000/1000"));
    }

    // Back from the wrong-answer review the sheet is as it was: no scoring, no bank.
    void showingAgainDoesNotRescore()
    {
        auto f = takeExam(1, 29);
        // Makes the review screens available; without this, View Wrong Answers leaves the sheet
        // up, as viewWrongAnswersWithoutReviewsKeepsTheSheet shows.
        f->registerReviews();
        ScoreSheet *sheet = f->endExam(1);
        const QString time = f->labelText("lblExamTime");
        const QStringList rows = f->categoryScoreRows();

        click(*f, "CmdAnswers");
        QVERIFY(!f->sheetWindow()->isVisible());
        QVERIFY(f->context().screens().isVisible("Form41"));

        // Everything in the bank changes meanwhile.
        f->answerRight(1, TestBank::standardQuestions(95, 3), 95);
        // Empties the stored category scores; a fresh scoring would write them again.
        TestBank::exec(f->bankPath(), "DELETE FROM cat_scores");
        QTest::qWait(1100); // a new scoring would show another time

        f->context().screens().show(ScoreSheet::screenName);
        // Showing the screen again reuses the same sheet object rather than building a new one.
        QCOMPARE(f->sheet(), sheet);
        QVERIFY(f->sheetWindow()->isVisible());
        QCOMPARE(f->labelText("lblScoreObtained"), QStringLiteral("694/1000"));
        QCOMPARE(f->labelText("Label1"), QStringLiteral("Sorry, please try again!"));
        QCOMPARE(f->labelText("lblExamTime"), time);
        QCOMPARE(f->control<QTableView>("DBGrid2")->model()->rowCount(), rows.size());
        // The table stays empty, proving the sheet wrote nothing when shown again.
        QCOMPARE(f->rowCount("cat_scores"), 0);
    }

    void viewWrongAnswersOpensTheReviewOfTheExam_data()
    {
        QTest::addColumn<int>("exam");
        QTest::newRow("exam 1") << 1;
        QTest::newRow("exam 2") << 2;
        QTest::newRow("exam 3") << 3;
    }
    void viewWrongAnswersOpensTheReviewOfTheExam()
    {
        QFETCH(int, exam);
        auto f = takeExam(exam, 2);
        f->registerReviews();
        f->endExam(exam);
        click(*f, "CmdAnswers");
        // Only the review screen of the exam taken may be visible; reviewScreen maps an exam
        // number to its screen name.
        for (int other = 1; other <= 3; ++other)
            QCOMPARE(f->context().screens().isVisible(ScoreSheet::reviewScreen(other)),
                     other == exam);
        QVERIFY(!f->sheetWindow()->isVisible());
    }

    void viewWrongAnswersWithoutReviewsKeepsTheSheet()
    {
        auto f = takeExam(1, 2);
        f->endExam(1);
        click(*f, "CmdAnswers");
        // With no review screen registered the button leaves the sheet in place.
        QVERIFY(f->sheetWindow()->isVisible());
    }

    void printsOnThePrinter()
    {
        auto f = takeExam(1, 5);
        const QString pdf = QDir(f->dir()).filePath("printed.pdf");
        // Printing goes to a PDF file in the test folder instead of a real printer.
        f->context().setPrintTarget(std::make_unique<PdfPrinter>(pdf));
        f->endExam(1);
        // Snapshot of the shared state so printing can be shown to leave the exam and question
        // number untouched.
        const SharedState before = f->context().state();
        click(*f, "cmdPrint");
        const QByteArray bytes = readFile(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY2(bytes.size() > 5000, QByteArray::number(bytes.size()));
        // Counts page objects; "/Type /Pages" does not match because the newline must follow
        // "Page" directly, so this means exactly one page.
        QCOMPARE(bytes.count("/Type /Page\n"), 1);
        // A successful print shows no message box.
        QVERIFY(f->boxes().shown.isEmpty());
        QVERIFY(f->sheetWindow()->isVisible());
        // 90 right of 95: 90000 / 95 = 947.37, shown as 947.
        QCOMPARE(f->labelText("lblScoreObtained"), QStringLiteral("947/1000"));
        QCOMPARE(f->context().state().currentExam, before.currentExam);
        QCOMPARE(f->context().state().questionNumber, before.questionNumber);
    }

    // Without a printer the candidate is told why and may save a PDF instead.
    void withoutAPrinter_data()
    {
        QTest::addColumn<bool>("saveIt");
        QTest::addColumn<QString>("saveAs"); // relative to the test folder; "" cancels
        QTest::addColumn<QString>("savedFile");
        QTest::addColumn<int>("boxes");
        // Saved: the failure question, the save dialog, and a message naming the file, three boxes
        // in all.
        QTest::newRow("saved") << true << "sheet.pdf"
                               << "sheet.pdf" << 3;
        // A name typed without a suffix is saved with ".pdf" appended.
        QTest::newRow("suffix added") << true << "sheet"
                                      << "sheet.pdf" << 3;
        // Answering No to the failure question ends it after one box.
        QTest::newRow("declined") << false << ""
                                  << "" << 1;
        // An empty save answer stands for cancelling the dialog: two boxes and no file.
        QTest::newRow("save cancelled") << true << ""
                                        << "" << 2;
        // A path into a folder that does not exist fails to write, and the third box reports the
        // error.
        QTest::newRow("cannot be written") << true << "no/such/folder/sheet.pdf"
                                           << "" << 3;
    }
    void withoutAPrinter()
    {
        QFETCH(bool, saveIt);
        QFETCH(QString, saveAs);
        QFETCH(QString, savedFile);
        QFETCH(int, boxes);
        auto f = takeExam(1, 5);
        auto printer = std::make_unique<NoPrinter>();
        NoPrinter *noPrinter = printer.get();
        f->context().setPrintTarget(std::move(printer));
        f->endExam(1, QStringLiteral("Alice Moreau"));
        // The first answer goes to the failure question; the second is only used once a file has
        // been saved.
        f->boxes().messageAnswers.enqueue(saveIt ? QMessageBox::Yes : QMessageBox::No);
        f->boxes().messageAnswers.enqueue(QMessageBox::Yes); // open the folder, once saved
        // An empty QString makes the save dialog behave as cancelled.
        f->boxes().saveAnswers.enqueue(saveAs.isEmpty() ? QString()
                                                        : QDir(f->dir()).filePath(saveAs));
        QList<QUrl> opened;
        // Records URLs instead of opening a real folder, so the test can see whether the folder
        // was offered and opened.
        f->context().setUrlOpener([&opened](const QUrl &url) {
            opened << url;
            return true;
        });
        // Listing taken before printing so the failure rows can prove no file was left behind.
        const QStringList before = QDir(f->dir()).entryList(QDir::Files);

        click(*f, "cmdPrint");
        QCOMPARE(noPrinter->calls, 1);
        // The sheet is still rendered and handed to the printer before the failure is reported.
        QVERIFY(!noPrinter->lastSize.isEmpty());
        const auto &shown = f->boxes().shown;
        QCOMPARE(shown.size(), boxes);
        QCOMPARE(shown[0].title, QStringLiteral("Tarnwick"));
        QVERIFY2(shown[0].text.contains(QStringLiteral("No printer is installed.")),
                 qPrintable(shown[0].text));
        QVERIFY(shown[0].text.contains(QStringLiteral("PDF")));
        QCOMPARE(shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
        if (boxes >= 2) {
            QCOMPARE(shown[1].kind, QStringLiteral("save"));
            // The default file name joins the candidate name with the date the exam was taken, in
            // yyyy-MM-dd form.
            const QString name = QStringLiteral("Score Sheet - Alice Moreau - %1.pdf")
                                     .arg(f->sheet()->result().takenAt.date().toString(
                                         QStringLiteral("yyyy-MM-dd")));
            QVERIFY2(shown[1].defaultText.endsWith(QLatin1Char('/') + name),
                     qPrintable(shown[1].defaultText));
        }
        // Only the unwritable path reaches a third box without a saved file; it must be a critical
        // error.
        if (boxes == 3 && savedFile.isEmpty()) {
            QCOMPARE(shown[2].title, QStringLiteral("Tarnwick"));
            QCOMPARE(shown[2].icon, MessageBoxes::Icon::Critical);
            QVERIFY(shown[2].text.contains(QStringLiteral("could not be saved")));
        }
        if (!savedFile.isEmpty()) {
            // Saved: the message names the file and offers its folder.
            const QString path = QDir(f->dir()).filePath(savedFile);
            QVERIFY2(shown[2].text.contains(QDir::toNativeSeparators(path)),
                     qPrintable(shown[2].text));
            QCOMPARE(shown[2].buttons, QMessageBox::Yes | QMessageBox::No);
            // Answering Yes to the saved message opens the test folder exactly once.
            QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(f->dir())});
        } else {
            QVERIFY(opened.isEmpty());
        }
        if (!savedFile.isEmpty()) {
            const QByteArray bytes = readFile(QDir(f->dir()).filePath(savedFile));
            QVERIFY(bytes.startsWith("%PDF"));
            QVERIFY(bytes.size() > 5000);
            QCOMPARE(bytes.count("/Type /Page\n"), 1);
        } else {
            // No new file may appear when nothing was saved.
            QCOMPARE(QDir(f->dir()).entryList(QDir::Files), before);
        }
        QVERIFY(f->sheetWindow()->isVisible());
        QCOMPARE(f->labelText("lblScoreObtained"), QStringLiteral("947/1000"));
    }

    // Exit clears the marks of the exam taken only, resets the state and goes back to
    // the main window with fresh screens.
    void exitClearsTheExamTakenAndReturns_data()
    {
        QTest::addColumn<int>("exam");
        QTest::addColumn<bool>("reviewOpened");
        QTest::newRow("exam 1") << 1 << false;
        QTest::newRow("exam 2 after its review") << 2 << true;
        QTest::newRow("exam 3") << 3 << false;
    }
    void exitClearsTheExamTakenAndReturns()
    {
        QFETCH(int, exam);
        QFETCH(bool, reviewOpened);
        // All three exams share one fixture, so clearing one can be checked against the other two.
        ScoringFixture f(EditionSettings::full(), 3);
        f.registerReviews();
        QList<QList<Question>> questions;
        for (int e = 1; e <= 3; ++e) {
            // The third argument varies per exam (1000, 2000, 3000), so question ids do not clash
            // between exams.
            questions << TestBank::standardQuestions(95, 3, e * 1000);
            f.addQuestions(e, questions.last());
            // Exams 1 to 3 get 61, 62 and 63 right answers respectively.
            f.answerRight(e, questions.last(), 60 + e);
        }
        f.endExam(exam, QStringLiteral("Alice Moreau"));
        ScreenManager &screens = f.context().screens();
        // Goes to the review and back, setting reviewExam the way the review screen would, so Exit
        // must also reset it.
        if (reviewOpened) {
            click(f, "CmdAnswers");
            f.context().state().reviewExam = exam;
            screens.show(ScoreSheet::screenName);
        }
        // Creates a Form2C instance that Exit must then destroy along with the other exam screens.
        screens.show("Form2C");
        screens.hide("Form2C");

        click(f, "CmdExit");

        for (int e = 1; e <= 3; ++e) {
            int marked = 0;
            for (const Question &q : questions[e - 1]) {
                const auto marks =
                    TestBank::marks(f.bankPath(), QStringLiteral("exam%1").arg(e), q.id);
                marked += std::count(marks.begin(), marks.end(), true);
                // The table named with the exam number twice, for example exam11, must still equal
                // each question's key after Exit.
                QCOMPARE(TestBank::marks(f.bankPath(), QStringLiteral("exam%1%1").arg(e), q.id),
                         q.key);
            }
            // Only the exam taken loses its marks; the others keep their 60 + e.
            QCOMPARE(marked, e == exam ? 0 : 60 + e);
        }
        const SharedState &state = f.context().state();
        QCOMPARE(state.questionNumber, 0);
        QCOMPARE(state.reviewExam, 0);
        QCOMPARE(state.currentExam, 0);
        // Exit keeps the candidate name and leaves exhibitPath set to "switch.png".
        QCOMPARE(state.candidateName, QStringLiteral("Alice Moreau"));
        QCOMPARE(state.exhibitPath, QStringLiteral("switch.png"));
        for (const char *gone : {"Form211", "Form3", "Form41", "Form42", "Form43", "Form2C"})
            QVERIFY2(!screens.instance(QString::fromLatin1(gone)), gone);
        QVERIFY(screens.isVisible("Form1"));
        // cat_scores keeps the rows of the last sheet.
        QCOMPARE(f.rowCount("cat_scores"), 3);
    }

    void demoExitKeepsTheExamNumber()
    {
        auto f = std::make_unique<ScoringFixture>(EditionSettings::demo(), 3);
        const QList<Question> questions = TestBank::standardQuestions(30, 3);
        f->addQuestions(1, questions);
        // Only the first 20 of the 30 questions are drawn for the demo exam.
        f->setDrawn(questions.first(20));
        // 14 right of the 20 drawn gives 14 * 1000 / 20 = 700, exactly the pass mark, so the score
        // counts drawn questions only.
        f->answerRight(1, questions, 14);
        f->registerReviews();
        // The demo edition does not register this review screen.
        QVERIFY(!f->context().screens().isRegistered("Form42"));
        f->endExam(1);
        QCOMPARE(f->labelText("lblScoreObtained"), QStringLiteral("700/1000"));
        QCOMPARE(f->labelText("Label1"), QStringLiteral("Congratulations!"));
        QCOMPARE(f->labelText("lblExamTitle"),
                 QStringLiteral("KESP/NARD 570-212 DROVA Switching Exam "));
        click(*f, "CmdAnswers");
        QVERIFY(f->context().screens().isVisible("Form41"));
        f->context().state().reviewExam = 1;
        f->context().screens().show(ScoreSheet::screenName);
        click(*f, "CmdExit");
        const SharedState &state = f->context().state();
        // Unlike the full edition, Exit in the demo keeps currentExam at 1 while still resetting
        // the review and question number.
        QCOMPARE(state.currentExam, 1);
        QCOMPARE(state.reviewExam, 0);
        QCOMPARE(state.questionNumber, 0);
        QVERIFY(!f->context().screens().instance("Form41"));
        QVERIFY(!f->context().screens().instance("Form3"));
        QVERIFY(f->context().screens().isVisible("Form1"));
        QCOMPARE(TestBank::marks(f->bankPath(), "exam1", 1), (TestBank::Marks{}));
    }

    // The next exam gets a new sheet that scores afresh.
    void aSecondExamGetsANewSheet()
    {
        ScoringFixture f(EditionSettings::full(), 3);
        // Different third arguments keep the ids of the two exams apart; exam 2 uses only two
        // categories.
        const QList<Question> one = TestBank::standardQuestions(95, 3, 1);
        const QList<Question> two = TestBank::standardQuestions(95, 2, 500);
        f.addQuestions(1, one);
        f.addQuestions(2, two);
        // 76 right: 76000 / 95 = 800.
        f.answerRight(1, one, 95 - 19);
        QPointer<ScoreSheet> first = f.endExam(1);
        QCOMPARE(f.labelText("lblScoreObtained"), QStringLiteral("800/1000"));
        click(f, "CmdExit");
        QVERIFY(!f.sheet());
        QVERIFY(first.isNull()); // the old instance is gone, not hidden

        // 66 right over exam 2's categories of 48 and 47 questions gives 33 each; 3300 / 48 =
        // 68.75 is stored as 68 and 3300 / 47 = 70.2 as 70.
        f.answerRight(2, two, 95 - 29);
        ScoreSheet *second = f.endExam(2, QStringLiteral("Bruno Keller"));
        QVERIFY(second);
        QCOMPARE(f.labelText("lblScoreObtained"), QStringLiteral("694/1000"));
        QCOMPARE(f.labelText("lblCandName"), QStringLiteral("Bruno Keller"));
        // Exam 2 uses categories 0 and 1 only; category 2 has no question there.
        QCOMPARE(f.categoryScoreRows(), QStringList({"48|33|68", "47|33|70", "0|0|0"}));
        // The grid still lists all three categories, including the empty one.
        QCOMPARE(f.control<QTableView>("DBGrid2")->model()->rowCount(), 3);
    }

    void closingByTheFrameAsksFirst_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::newRow("no keeps the sheet") << false;
        QTest::newRow("yes leaves like Exit") << true;
    }
    void closingByTheFrameAsksFirst()
    {
        QFETCH(bool, leave);
        auto f = takeExam(1, 10);
        f->endExam(1);
        f->boxes().messageAnswers.enqueue(leave ? QMessageBox::Yes : QMessageBox::No);
        // Closing through the window frame asks before leaving; the queued answer decides.
        f->sheetWindow()->close();
        // Lets a sheet scheduled for deletion be destroyed before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(f->boxes().shown.size(), 1);
        const auto &box = f->boxes().shown.first();
        QCOMPARE(box.title, QStringLiteral("Tarnwick"));
        QCOMPARE(box.text, QStringLiteral("Leave the score sheet and return to the main menu? "
                                          "Your answers will be cleared."));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.icon, MessageBoxes::Icon::Question);
        // The marks of question 1 of exam 1, cleared only when leaving.
        const auto marks = TestBank::marks(f->bankPath(), "exam1", 1);
        if (leave) {
            QVERIFY(!f->sheet());
            QVERIFY(f->context().screens().isVisible("Form1"));
            QCOMPARE(marks, (TestBank::Marks{}));
            QCOMPARE(f->context().state().currentExam, 0);
        } else {
            QVERIFY(f->sheetWindow() && f->sheetWindow()->isVisible());
            // Kept marks equal the key of the first standard question, which is generated the same
            // way as in takeExam.
            QCOMPARE(marks, TestBank::standardQuestions(1, 3).first().key);
            QCOMPARE(f->context().state().currentExam, 1);
        }
    }
};

// Creates the application and runs every private slot of TestScoreSheet; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestScoreSheet)
#include "tst_scoresheet.moc"
