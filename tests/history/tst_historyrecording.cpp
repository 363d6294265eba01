/*
 * Runs scored exams through ScoringFixture and reads back what the history recorder wrote. It
 * checks exact figures, the demo's own score, the score sheet's previous-score label, the warning
 * when the history cannot be written, and that nothing is written without a recorder. init points
 * XDG_DATA_HOME at a fresh temporary folder before each test, so each test starts with no history;
 * cleanup undoes both. Every check reads the file through a separate HistoryStore on
 * historyPath().
 */
#include "ScoringFixture.h"
#include "bank/RecordView.h"
#include "exam/ExamScreen.h"
#include "exam/ExamScreens.h"
#include "history/HistoryRecorder.h"
#include "history/HistoryScreens.h"
#include "history/HistoryStore.h"
#include "scoring/ScoreExam.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using Question = TestBank::Question;

// Every scored exam goes into the per-user history; the score sheet never depends on it.
class TestHistoryRecording : public QObject
{
    Q_OBJECT

private:
    // Recreated in init for each test; its path is that test's data home.
    std::unique_ptr<QTemporaryDir> m_data;

    QString historyPath() const
    {
        // Where the tests expect the recorder's file: one folder and one SQLite file under the
        // temporary data home.
        return m_data->filePath(QStringLiteral("tarnwick/history.sqlite"));
    }

    // A scored exam through the fixture's End Exam hand-over, with the history installed.
    static ScoreSheet *scoreExam(ScoringFixture &f, int exam, int right, const QString &name)
    {
        // Draws the edition's draw count; exam * 1000 - 999 gives 1 for exam 1 and 1001 for exam
        // 2, a different value per exam.
        const QList<Question> questions =
            TestBank::standardQuestions(f.context().edition().drawCount, 3, exam * 1000 - 999);
        // Questions go in only while that exam's table is empty, so scoring the same exam again
        // reuses the rows instead of adding a second set.
        if (f.rowCount(QStringLiteral("exam%1").arg(exam)) == 0)
            f.addQuestions(exam, questions);
        // Answers `right` questions correctly before End Exam hands the exam over under `name`.
        f.answerRight(exam, questions, right);
        return f.endExam(exam, name);
    }

    static void leave(ScoringFixture &f)
    {
        QTest::mouseClick(f.control<QPushButton>(QStringLiteral("CmdExit")), Qt::LeftButton);
        // Runs pending deleteLater calls, so what Exit closed is gone before the next exam is
        // scored and a later lookup cannot find it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        // On Linux QStandardPaths takes the data locations from XDG_DATA_HOME, which moves the
        // history into the temporary folder.
        qputenv("XDG_DATA_HOME", m_data->path().toUtf8());
    }

    void cleanup()
    {
        // Unset before the folder is deleted, so nothing after this test resolves into a removed
        // path.
        qunsetenv("XDG_DATA_HOME");
        m_data.reset();
    }

    // Through the real exam screen: the attempt holds the sheet's figures, the bank's names
    // and the seconds the clock counted.
    void aTakenExamIsRecordedWithExactFigures()
    {
        ScoringFixture f(EditionSettings::full(), 5);
        installHistoryRecorder(f.context());
        registerExamScreens(f.context().screens());
        ScreenManager &screens = f.context().screens();
        // Ninety-five questions in five categories of 19; with the five wrong IDs below, 90 right
        // of 95 is 947.4, shown as 947/1000.
        const QList<Question> questions = TestBank::standardQuestions(95, 5);
        f.addQuestions(1, questions);
        screens.show(QStringLiteral("Form1"));
        // Set after the main screen and before Form211, the exam screen, is shown.
        f.context().state().currentExam = 1;
        f.context().state().candidateName = QStringLiteral("Chidi Okafor");
        screens.show(QStringLiteral("Form211"));
        auto *exam = screens.instanceAs<ExamScreen>(ExamScreen::screenName);
        QVERIFY(exam);
        const QList<qint64> wrong = {3, 17, 40, 41, 90};
        RecordView *view = exam->questions();
        for (int n = 0; n < view->recordCount(); ++n) {
            // The ID of the record the screen is on; nextQuestion moves it, and questions[id - 1]
            // relies on IDs running from 1 in list order.
            const qint64 id = view->value(QStringLiteral("ID")).toLongLong();
            const Question &q = questions[id - 1];
            // Index of the first correct option; options are chosen from 1, hence key + 1.
            const int key = int(std::find(q.key.begin(), q.key.end(), true) - q.key.begin());
            // (key + 1) % 4 + 1 is the next option round the four: key 1 (option 2) gives option
            // 3, key 3 (option 4) gives option 1, so it never equals the right one.
            exam->selectOption(wrong.contains(id) ? (key + 1) % 4 + 1 : key + 1);
            if (n + 1 < view->recordCount())
                exam->nextQuestion();
        }
        // Each tick counts one second, so 1234 ticks are what secondsUsed must hold.
        for (int second = 0; second < 1234; ++second)
            exam->tick();
        exam->endExam();

        ScoreSheet *sheet = f.sheet();
        QVERIFY(sheet && sheet->window()->isVisible());
        QCOMPARE(f.labelText("lblScoreObtained"), QStringLiteral("947/1000"));
        QVERIFY(sheet->recording().failure.isEmpty());

        const QList<ExamAttempt> kept = HistoryStore(historyPath()).all();
        QCOMPARE(kept.size(), 1);
        const ExamAttempt &a = kept.front();
        QCOMPARE(a.edition, QStringLiteral("full"));
        QCOMPARE(a.exam, 1);
        QCOMPARE(a.candidateName, QStringLiteral("Chidi Okafor"));
        QCOMPARE(a.score, 947);
        QCOMPARE(a.passScore, 700);
        QVERIFY(a.passed);
        QCOMPARE(a.secondsUsed, 1234);
        QCOMPARE(a.testName, QStringLiteral("Test Bank Exam"));
        // Compared in whole seconds, so any sub-second part of the sheet's time plays no role.
        QCOMPARE(a.takenAt.toSecsSinceEpoch(), sheet->result().takenAt.toSecsSinceEpoch());
        // Category of ID n: (n - 1) % 5; the wrong IDs fall into 0, 1, 2 and twice into 4.
        const int right[] = {18, 18, 18, 19, 17};
        QCOMPARE(a.categories.size(), 5);
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(a.categories[c].name, QStringLiteral("Category %1").arg(c));
            QCOMPARE(a.categories[c].questions, 19);
            QCOMPARE(a.categories[c].right, right[c]);
        }
    }

    void theDemoRecordsItsOwnScore()
    {
        ScoringFixture f(EditionSettings::demo(), 3);
        installHistoryRecorder(f.context());
        // The demo draws 20 questions, as the category totals below show, so 13 right is 650/1000
        // and the attempt is not passed.
        scoreExam(f, 1, 13, QStringLiteral("Dana"));
        QCOMPARE(f.labelText("lblScoreObtained"), QStringLiteral("650/1000"));
        const QList<ExamAttempt> kept = HistoryStore(historyPath()).all();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.front().edition, QStringLiteral("demo"));
        QCOMPARE(kept.front().score, 650);
        QVERIFY(!kept.front().passed);
        // The section counts must add back up to the questions drawn and the ones answered right.
        int questions = 0, right = 0;
        for (const ExamAttempt::Category &c : kept.front().categories) {
            questions += c.questions;
            right += c.right;
        }
        QCOMPARE(questions, 20);
        QCOMPARE(right, 13);
    }

    void theSheetNamesThePreviousScoreOfTheSameCandidateAndExam()
    {
        ScoringFixture f(EditionSettings::full(), 3);
        installHistoryRecorder(f.context());
        scoreExam(f, 1, 67, QStringLiteral("Alice Moreau")); // 28 wrong: 705
        auto *previous = f.control<QLabel>(QStringLiteral("lblPreviousScore"));
        QVERIFY(previous);
        // The first attempt has nothing before it, so the label stays hidden.
        QVERIFY(!previous->isVisible());
        // Kept because the label names the date of the earlier attempt.
        const QDateTime firstTaken = f.sheet()->result().takenAt;
        leave(f);

        // 66 right scores 694, yet the label must show the earlier 705.
        scoreExam(f, 1, 66, QStringLiteral("Alice Moreau"));
        previous = f.control<QLabel>(QStringLiteral("lblPreviousScore"));
        QVERIFY(previous->isVisible());
        QVERIFY2(previous->text() == QStringLiteral("Previous score: 705/1000 on %1")
                                         .arg(ScoreExam::dateText(firstTaken.date())),
                 qPrintable(previous->text()));
        // The text must fit the label's width, so none of it is cut off.
        QVERIFY(previous->fontMetrics().horizontalAdvance(previous->text()) <= previous->width());
        // The label sits in free space: it overlaps none of the sheet's own controls.
        for (QWidget *other : f.sheetWindow()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (other != previous && other->isVisible())
                QVERIFY2(!other->geometry().intersects(previous->geometry()),
                         qPrintable(other->objectName()));
        leave(f);

        // Another name, and another exam, have no previous score.
        scoreExam(f, 1, 90, QStringLiteral("Bob Stone"));
        QVERIFY(!f.control<QLabel>(QStringLiteral("lblPreviousScore"))->isVisible());
        leave(f);
        scoreExam(f, 2, 90, QStringLiteral("Alice Moreau"));
        QVERIFY(!f.control<QLabel>(QStringLiteral("lblPreviousScore"))->isVisible());
        // All four scored exams were stored, those without a previous score included.
        QCOMPARE(HistoryStore(historyPath()).count(), 4);
        // No message box came up while the four were recorded.
        QVERIFY(f.boxes().shown.isEmpty());
    }

    // Three ways to make the history unwritable: a plain file in place of the data folder, a
    // history file that is no database, and a history file without write permission.
    void theSheetShowsWhenTheHistoryCannotBeWritten_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("data folder is a file") << "file";
        QTest::newRow("history is no database") << "garbage";
        QTest::newRow("read-only history") << "readonly";
    }

    void theSheetShowsWhenTheHistoryCannotBeWritten()
    {
        QFETCH(QString, fault);
        if (fault == QLatin1String("file")) {
            // A file where the folder should be keeps the recorder from creating it.
            QFile blocker(m_data->filePath(QStringLiteral("tarnwick")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(m_data->filePath(QStringLiteral("tarnwick"))));
            if (fault == QLatin1String("garbage")) {
                QFile junk(historyPath());
                QVERIFY(junk.open(QIODevice::WriteOnly));
                // 2048 bytes of '#' make a file SQLite cannot open as a database.
                junk.write(QByteArray(2048, '#'));
            } else {
                // A real store file holding one default attempt, so only the permission blocks
                // writing.
                HistoryStore(historyPath()).add(ExamAttempt{});
                QFile::setPermissions(historyPath(), QFileDevice::ReadOwner);
                // Accounts that ignore permissions could still write, so this case cannot fail
                // there.
                if (QFileInfo(historyPath()).isWritable())
                    QSKIP("running with rights that ignore file permissions");
            }
        }

        ScoringFixture f(EditionSettings::full(), 3);
        installHistoryRecorder(f.context());
        // 67 right of 95 gives 705, a pass, so the sheet's usual content must show despite the
        // failure.
        ScoreSheet *sheet = scoreExam(f, 1, 67, QStringLiteral("Alice Moreau"));
        QVERIFY(sheet && sheet->window()->isVisible());
        QCOMPARE(f.labelText("lblScoreObtained"), QStringLiteral("705/1000"));
        QCOMPARE(f.labelText("Label1"), QStringLiteral("Congratulations!"));
        // The message comes once the sheet is up, and says why.
        QVERIFY(f.boxes().shown.isEmpty());
        // The warning only appears once the event loop runs after the sheet is up.
        QCoreApplication::processEvents();
        QCOMPARE(f.boxes().shown.size(), 1);
        const auto &box = f.boxes().shown.front();
        QCOMPARE(box.icon, MessageBoxes::Icon::Warning);
        QVERIFY2(box.text.startsWith(QStringLiteral("Your exam history could not be updated.")),
                 qPrintable(box.text));
        // The text includes the data folder's name, so the user can find the file.
        QVERIFY2(box.text.contains(QStringLiteral("tarnwick")), qPrintable(box.text));
        QVERIFY(sheet->window()->isVisible());
        // Hiding and showing the sheet again does not repeat the message; Exit still works.
        f.context().screens().hide(ScoreSheet::screenName);
        f.context().screens().show(ScoreSheet::screenName);
        QCoreApplication::processEvents();
        QCOMPARE(f.boxes().shown.size(), 1);
        leave(f);
        QVERIFY(f.context().screens().isVisible(QStringLiteral("Form1")));
        // Write permission goes back so the file does not get in the way when the temporary folder
        // is removed.
        if (fault == QLatin1String("readonly"))
            QFile::setPermissions(historyPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void withoutAHistoryNothingIsWritten()
    {
        ScoringFixture f(EditionSettings::full(), 3);
        // No recorder is installed here; 95 right of 95 gives 1000/1000.
        scoreExam(f, 1, 95, QStringLiteral("Alice Moreau"));
        QCOMPARE(f.labelText("lblScoreObtained"), QStringLiteral("1000/1000"));
        // Without a recorder not even the data folder is created.
        QVERIFY(!QFileInfo::exists(m_data->filePath(QStringLiteral("tarnwick"))));
    }
};

QTEST_MAIN(TestHistoryRecording)
#include "tst_historyrecording.moc"
