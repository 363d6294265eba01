// The bank survives crashes, busy files and second copies, and an exam does not start on a
// bank that lacks what it will use.
#include "FirstPickRandom.h"
#include "ScriptedMessageBoxes.h"
#include "StandInScreen.h"
#include "TestBank.h"
#include "WorkingFolder.h"
#include "bank/SqliteDatabase.h"
#include "exam/ExamScreen.h"
#include "exam/ExamScreens.h"
#include "exam/viewers/ViewerScreens.h"
#include "shell/AppContext.h"
#include "shell/MainWindow.h"
#include "shell/ShellScreens.h"
#include "shell/SingleCopy.h"

#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString splash = QStringLiteral("frmSplash");
const QString dialog = QStringLiteral("Dialog");
const QString mainWindow = QStringLiteral("Form1");

// Another program's read transaction on the bank, as a database browser or backup holds it.
class Reader
{
public:
    explicit Reader(const QString &bank) : m_db(bank, SqliteDatabase::Mode::ReadOnly)
    {
        m_db.exec(QStringLiteral("BEGIN; SELECT count(*) FROM exam1;"));
    }
    void release()
    {
        if (!m_released)
            m_db.exec(QStringLiteral("COMMIT"));
        m_released = true;
    }

private:
    SqliteDatabase m_db;
    bool m_released = false;
};

// Runs work in a child process that ends without any clean-up; the child's exit code.
int inChild(const std::function<int()> &work)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(work());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

class TestBankGuard : public QObject
{
    Q_OBJECT

private:
    WorkingFolder m_folder;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    std::unique_ptr<AppContext> m_context;
    QList<int> m_exitCodes;
    int m_examScreens = 0;

    QString bank() const { return m_context->bankFile(); }
    ScreenManager &screens() { return m_context->screens(); }

    // The program with its real exam screen (realExam) or a stand-in that only counts.
    void start(bool realExam)
    {
        m_examScreens = 0;
        m_exitCodes.clear();
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
        m_context = std::make_unique<AppContext>(EditionSettings::full(), *m_boxes);
        m_context->failures().setTerminate([this](int code) { m_exitCodes << code; });
        m_context->setRandomSource(std::make_unique<FirstPickRandom>());
        TestBank::createWithExams(bank(), 95);
        registerShellScreens(screens());
        if (realExam) {
            registerExamScreens(screens());
            registerViewerScreens(screens());
        } else {
            screens().registerScreen(ExamScreen::screenName, [this](AppContext &c) {
                return std::make_unique<StandInScreen>(c, ExamScreen::screenName, &m_examScreens);
            });
        }
        screens().show(mainWindow);
    }

    template <class T> T *control(const QString &screen, const QString &name)
    {
        T *found = screens().instance(screen)->window()->findChild<T *>(name);
        if (!found)
            qFatal("no control %s on %s", qPrintable(name), qPrintable(screen));
        return found;
    }

    void toDialog(int exam = 1)
    {
        screens().instanceAs<MainWindow>(mainWindow)->chooseExam(exam);
        control<QPushButton>(splash, QStringLiteral("Command1"))->click();
        QVERIFY(screens().isVisible(dialog));
    }
    void pressOk() { control<QPushButton>(dialog, QStringLiteral("OKButton"))->click(); }

    ExamScreen *openExam()
    {
        toDialog();
        pressOk();
        auto *exam = screens().instanceAs<ExamScreen>(ExamScreen::screenName);
        if (exam)
            exam->timer()->setInterval(24 * 3600 * 1000); // ticks come from no one here
        return exam;
    }
    QString shownNumber()
    {
        return control<QLabel>(ExamScreen::screenName, QStringLiteral("LblRec_Count"))->text();
    }
    qint64 shownId()
    {
        return control<QLineEdit>(ExamScreen::screenName, QStringLiteral("Text1"))
            ->text()
            .toLongLong();
    }
    void clickExam(const QString &name)
    {
        QTest::mouseClick(control<QWidget>(ExamScreen::screenName, name), Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_folder.enter()); }
    void cleanupTestCase() { m_folder.leave(); }
    void cleanup()
    {
        m_context.reset();
        m_boxes.reset();
        QFile::remove(SingleCopy::lockFileName(QStringLiteral("drova09.mdb")));
    }

    // A crash inside a commit leaves a hot journal; the first screen that opens the bank (read
    // only) must roll it back, not end the program with "not a question bank".
    void hotJournalIsRolledBackByTheFirstScreen()
    {
        start(false);
        const QString journal = bank() + QStringLiteral("-journal");
        const TestBank::Marks before = TestBank::marks(bank(), QStringLiteral("exam11"), 1);
        const QByteArray file = bank().toUtf8();
        const int childExit = inChild([&file] {
            sqlite3 *db = nullptr;
            if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
                return 2;
            // A small cache makes SQLite write changed pages into the bank before the commit,
            // so the journal really has something to undo.
            sqlite3_exec(db, "PRAGMA cache_size = 2", nullptr, nullptr, nullptr);
            sqlite3_commit_hook(
                db, [](void *) -> int { _exit(0); }, nullptr);
            sqlite3_exec(db,
                         "BEGIN;"
                         "UPDATE exam11 SET correctanswer1 = 0, correctanswer2 = 1,"
                         " question = hex(randomblob(3000));"
                         "UPDATE exam1 SET explanation = hex(randomblob(3000));"
                         "COMMIT;",
                         nullptr, nullptr, nullptr);
            return 3; // the commit hook never ran
        });
        QCOMPARE(childExit, 0);
        QVERIFY(QFileInfo(journal).size() > 0);
        {
            // It is a real hot journal: a read-only connection alone cannot use the bank.
            sqlite3 *db = nullptr;
            sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_extended_result_codes(db, 1);
            const int rc = sqlite3_exec(db, "SELECT count(*) FROM exam1", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            QCOMPARE(rc, SQLITE_READONLY_ROLLBACK);
        }

        screens().instanceAs<MainWindow>(mainWindow)->chooseExam(1);
        QVERIFY(screens().isVisible(splash));
        QCOMPARE(control<QLabel>(splash, QStringLiteral("lblProductName"))->text(),
                 QStringLiteral("Test Bank Exam"));
        QVERIFY(!QFileInfo::exists(journal));
        QCOMPARE(m_exitCodes, QList<int>());
        QCOMPARE(m_boxes->shown.size(), 1); // the name prompt only
        // The interrupted commit is undone: keys and texts as they were.
        QCOMPARE(TestBank::marks(bank(), QStringLiteral("exam11"), 1), before);
        SqliteDatabase db(bank(), SqliteDatabase::Mode::ReadOnly);
        SqliteStatement texts = db.prepare(QStringLiteral(
            "SELECT count(*) FROM exam11 WHERE question LIKE 'Question %' AND ID IN "
            "(SELECT ID FROM exam1 WHERE explanation LIKE 'Explanation %')"));
        QVERIFY(texts.step());
        QCOMPARE(texts.value(0).toInt(), 95);
    }

    // Another program reads the bank while the candidate moves on: the store waits, then asks;
    // Retry stores once the reader let go.
    void busyBankAsksAndRetryStores()
    {
        start(true);
        QVERIFY(openExam());
        const qint64 first = shownId();
        QTest::mouseClick(control<QRadioButton>(ExamScreen::screenName, QStringLiteral("Option2")),
                          Qt::LeftButton);
        Reader reader(bank());
        m_boxes->whileShown = [&reader] { reader.release(); };
        m_boxes->messageAnswers.enqueue(QMessageBox::Retry);
        clickExam(QStringLiteral("CmdNextQ"));

        QCOMPARE(m_boxes->shown.size(), 2); // the name prompt, then the busy question
        const auto &asked = m_boxes->shown.last();
        QVERIFY2(asked.text.contains(QLatin1String("in use by another program")),
                 qPrintable(asked.text));
        QVERIFY2(asked.text.contains(QLatin1String("drova09.mdb")), qPrintable(asked.text));
        QCOMPARE(asked.buttons, QMessageBox::Retry | QMessageBox::Cancel);
        QCOMPARE(TestBank::marks(bank(), QStringLiteral("exam1"), first),
                 (TestBank::Marks{false, true, false, false}));
        QCOMPARE(shownNumber(), QStringLiteral("2"));
        QCOMPARE(m_exitCodes, QList<int>());
    }

    // Cancel keeps the candidate on the question with the mark on screen, unstored; the next
    // move, once the bank is free, stores it. The program never ends for it.
    void busyBankCancelKeepsTheMarkOnScreen()
    {
        start(true);
        QVERIFY(openExam());
        const qint64 first = shownId();
        auto *option = control<QRadioButton>(ExamScreen::screenName, QStringLiteral("Option3"));
        QTest::mouseClick(option, Qt::LeftButton);
        Reader reader(bank());
        m_boxes->messageAnswers.enqueue(QMessageBox::Cancel);
        clickExam(QStringLiteral("CmdNextQ"));

        QCOMPARE(m_boxes->shown.size(), 2);
        QCOMPARE(shownNumber(), QStringLiteral("1"));
        QCOMPARE(shownId(), first);
        QVERIFY(option->isChecked());
        QCOMPARE(TestBank::marks(bank(), QStringLiteral("exam1"), first), TestBank::Marks{});
        QVERIFY(screens().isVisible(ExamScreen::screenName));

        reader.release();
        clickExam(QStringLiteral("CmdNextQ"));
        QCOMPARE(m_boxes->shown.size(), 2);
        QCOMPARE(shownNumber(), QStringLiteral("2"));
        QCOMPARE(TestBank::marks(bank(), QStringLiteral("exam1"), first),
                 (TestBank::Marks{false, false, true, false}));
        QCOMPARE(m_exitCodes, QList<int>());
    }

    // The OK of "Please Note..." finds what the exam would miss and keeps the candidate on
    // the main menu, instead of failing at End Exam.
    void bankLackingWhatTheExamUsesIsRefusedAtOk_data()
    {
        QTest::addColumn<int>("exam");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("named");
        QTest::newRow("key table") << 1 << "DROP TABLE exam11" << "table 'exam11'";
        QTest::newRow("explanation") << 1 << "ALTER TABLE exam1 DROP COLUMN explanation"
                                     << "column 'exam1.explanation'";
        QTest::newRow("key mark") << 2 << "ALTER TABLE exam22 DROP COLUMN correctanswer4"
                                  << "column 'exam22.correctanswer4'";
        QTest::newRow("category name") << 3 << "ALTER TABLE cat DROP COLUMN cat_desc"
                                       << "column 'cat.cat_desc'";
        QTest::newRow("score columns")
            << 1 << "ALTER TABLE cat_scores DROP COLUMN cat_total"
            << "table 'cat_scores' has 4 columns, not at least 5";
        QTest::newRow("draw table") << 1 << "DROP TABLE tblRandom" << "table 'tblRandom'";
    }

    void bankLackingWhatTheExamUsesIsRefusedAtOk()
    {
        QFETCH(int, exam);
        QFETCH(QString, damage);
        QFETCH(QString, named);
        start(false);
        TestBank::exec(bank(), damage);
        toDialog(exam);
        pressOk();
        QCOMPARE(m_examScreens, 0);
        const auto &box = m_boxes->shown.last();
        QVERIFY2(box.text.contains(named), qPrintable(box.text));
        QVERIFY2(box.text.contains(QLatin1String("drova09.mdb")), qPrintable(box.text));
        QCOMPARE(box.icon, MessageBoxes::Icon::Critical);
        QVERIFY(screens().isVisible(mainWindow));
        QVERIFY(!screens().isVisible(dialog));
        QCOMPARE(m_exitCodes, QList<int>());
    }

    void wholeBankStartsTheExam_data()
    {
        QTest::addColumn<int>("exam");
        for (int exam = 1; exam <= 3; ++exam)
            QTest::addRow("exam %d", exam) << exam;
    }

    void wholeBankStartsTheExam()
    {
        QFETCH(int, exam);
        start(false);
        toDialog(exam);
        pressOk();
        QCOMPARE(m_examScreens, 1);
    }

    // A second copy of the program on the same bank says so and goes no further.
    void secondCopyIsTurnedAway()
    {
        start(false);
        QLockFile first(SingleCopy::lockFileName(bank()));
        QVERIFY(first.tryLock(0));
        const int shownBefore = m_boxes->shown.size();
        SingleCopy second(*m_context);
        QVERIFY(!second.claim());
        QCOMPARE(m_boxes->shown.size(), shownBefore + 1);
        const auto &box = m_boxes->shown.last();
        QVERIFY2(box.text.contains(QLatin1String("in use by another running copy")),
                 qPrintable(box.text));
        QVERIFY2(box.text.contains(QLatin1String("drova09.mdb")), qPrintable(box.text));
        // Once the first copy ends, the next one may go on.
        first.unlock();
        SingleCopy third(*m_context);
        QVERIFY(third.claim());
    }

    // A copy that crashed left its lock behind; the next copy takes it over.
    void lockOfACrashedCopyIsTakenOver()
    {
        start(false);
        const QString lockName = SingleCopy::lockFileName(bank());
        QCOMPARE(inChild([&lockName] {
                     QLockFile crashed(lockName);
                     if (crashed.tryLock(0))
                         _exit(0); // gone without unlocking, as a crash goes
                     return 1;
                 }),
                 0);
        QVERIFY(QFileInfo::exists(lockName));
        SingleCopy next(*m_context);
        QVERIFY(next.claim());
        qint64 pid = 0;
        QString host;
        QString app;
        QLockFile reader(lockName);
        QVERIFY(reader.getLockInfo(&pid, &host, &app));
        QCOMPARE(pid, qint64(QCoreApplication::applicationPid()));
        QCOMPARE(m_boxes->shown.size(), 0);
    }
};

QTEST_MAIN(TestBankGuard)
#include "tst_bankguard.moc"
