/*
 * Checks HistoryStore, AttemptCsv and SectionSummary without any widgets. Attempts round-trip
 * newest first, latest() matches by edition, exam and exact name, and reading a missing file
 * creates nothing. Unusable files throw an AppError naming the file, CSV fields are quoted or
 * prefixed, and the summary covers only the last five attempts. All tests share one temporary
 * folder made with the test object, so each one uses its own file name.
 */
#include "HistorySamples.h"
#include "bank/AppError.h"
#include "bank/SqliteDatabase.h"
#include "history/AttemptCsv.h"
#include "history/HistoryStore.h"
#include "history/SectionSummary.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The history file, the CSV text and the section summary, without a display.
class TestHistoryStore : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, not just one test.
    QTemporaryDir m_dir;
    QString path(const QString &name = QStringLiteral("history.sqlite")) const
    {
        return m_dir.filePath(name);
    }

private Q_SLOTS:
    void attemptsComeBackExactlyNewestFirst()
    {
        // Both missing folders must be created on the first write.
        HistoryStore store(path(QStringLiteral("deep/er/history.sqlite")));
        const QList<ExamAttempt> five = HistorySamples::five();
        for (const ExamAttempt &a : five)
            store.add(a);
        QCOMPARE(store.count(), 5);
        const QList<ExamAttempt> back = store.all();
        QCOMPARE(back.size(), 5);
        for (int i = 0; i < 5; ++i) {
            // Added oldest first and read back newest first, so back[0] matches five[4].
            const ExamAttempt &want = five[4 - i];
            const ExamAttempt &got = back[i];
            QCOMPARE(got.takenAt, want.takenAt);
            QCOMPARE(got.edition, want.edition);
            QCOMPARE(got.exam, want.exam);
            QCOMPARE(got.candidateName, want.candidateName);
            QCOMPARE(got.score, want.score);
            QCOMPARE(got.passScore, 700);
            QCOMPARE(got.passed, want.passed);
            QCOMPARE(got.secondsUsed, 3725);
            QCOMPARE(got.testName, QStringLiteral("Practice Bank"));
            QCOMPARE(got.categories.size(), 2);
            QCOMPARE(got.categories[0].name, QStringLiteral("Switching"));
            QCOMPARE(got.categories[0].right, want.categories[0].right);
            QCOMPARE(got.categories[1].questions, 10);
            QCOMPARE(got.categories[1].right, want.categories[1].right);
        }
    }

    void latestIsPerCandidateEditionAndExam()
    {
        HistoryStore store(path(QStringLiteral("latest.sqlite")));
        // Before any write there is no latest attempt.
        QVERIFY(!store.latest(QStringLiteral("full"), 1, QStringLiteral("Alice Moreau")));
        store.addAll(HistorySamples::five());
        const auto alice = store.latest(QStringLiteral("full"), 1, QStringLiteral("Alice Moreau"));
        QVERIFY(alice);
        QCOMPARE(alice->score, 768); // not the later demo attempt
        QCOMPARE(store.latest(QStringLiteral("demo"), 1, QStringLiteral("Alice Moreau"))->score,
                 550);
        // Alice never took full exam 2.
        QVERIFY(!store.latest(QStringLiteral("full"), 2, QStringLiteral("Alice Moreau")));
        // Names match exactly, case included.
        QVERIFY(!store.latest(QStringLiteral("full"), 1, QStringLiteral("alice moreau")));
    }

    void readingAMissingFileCreatesNothing()
    {
        const QString missing = path(QStringLiteral("none/history.sqlite"));
        HistoryStore store(missing);
        QVERIFY(store.all().isEmpty());
        QCOMPARE(store.count(), 0);
        // Clearing a missing history does nothing, and no call here may create the folder or the
        // file.
        store.clear();
        QVERIFY(!QFile::exists(missing));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("none"))));
    }

    void clearEmptiesAndTheFileTakesMore()
    {
        HistoryStore store(path(QStringLiteral("clear.sqlite")));
        store.addAll(HistorySamples::five());
        store.clear();
        QCOMPARE(store.count(), 0);
        QVERIFY(store.all().isEmpty());
        // After clearing, the file still takes new attempts with their sections.
        store.add(HistorySamples::five().front());
        QCOMPARE(store.all().front().categories.size(), 2);
    }

    void unusableFilesThrowNamingTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder is a file") << "folder-is-file";
        QTest::newRow("not a database") << "garbage";
        QTest::newRow("newer version") << "newer";
    }

    void unusableFilesThrowNamingTheFile()
    {
        QFETCH(QString, kind);
        QString file = path(kind + QStringLiteral(".sqlite"));
        if (kind == QLatin1String("folder-is-file")) {
            QFile blocker(path(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            // A path whose folder is a plain file cannot be created.
            file = blocker.fileName() + QStringLiteral("/history.sqlite");
        } else if (kind == QLatin1String("garbage")) {
            QFile junk(file);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            // 4096 bytes of 'x' are no database.
            junk.write(QByteArray(4096, 'x'));
        } else {
            HistoryStore(file).add(HistorySamples::five().front());
            SqliteDatabase db(file, SqliteDatabase::Mode::ReadWrite);
            // Raises the file's user_version to 99, a version the store must refuse.
            db.exec(QStringLiteral("PRAGMA user_version=99"));
        }
        try {
            // A new store on the prepared file, so the failure comes from opening it.
            HistoryStore(file).add(HistorySamples::five().front());
            QFAIL("the write should have failed");
        } catch (const AppError &error) {
            // Either name is enough; in the blocker case the folder's name is "blocker".
            QVERIFY2(error.description().contains(QFileInfo(file).dir().dirName()) ||
                         error.description().contains(QFileInfo(file).fileName()),
                     qPrintable(error.description()));
        }
    }

    // Quoting for a comma, a quote, a line break or a leading blank; an apostrophe before a
    // leading =, +, -, @ or tab; anything else stays as it is.
    void csvFieldsAreQuotedAndDefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Alice Moreau"
                               << "Alice Moreau";
        QTest::newRow("comma") << "Moreau, Alice"
                               << "\"Moreau, Alice\"";
        QTest::newRow("quote") << "Al \"Ace\" Moreau"
                               << "\"Al \"\"Ace\"\" Moreau\"";
        QTest::newRow("newline") << "Alice\nMoreau"
                                 << "\"Alice\nMoreau\"";
        QTest::newRow("carriage return inside") << "Alice\r\nMoreau"
                                                << "\"Alice\r\nMoreau\"";
        QTest::newRow("leading blank") << " Alice"
                                       << "\" Alice\"";
        // Prefixed and then quoted, since the text also holds quotes.
        QTest::newRow("formula =") << "=HYPERLINK(\"x\")"
                                   << "\"'=HYPERLINK(\"\"x\"\")\"";
        // Prefix alone, because nothing here needs quoting.
        QTest::newRow("formula +") << "+1+1"
                                   << "'+1+1";
        QTest::newRow("formula -") << "-2"
                                   << "'-2";
        QTest::newRow("formula @") << "@SUM(A1)"
                                   << "'@SUM(A1)";
        QTest::newRow("tab first") << "\tx"
                                   << "'\tx";
        // Only a leading hyphen counts as a formula.
        QTest::newRow("hyphen inside") << "Anne-Marie"
                                       << "Anne-Marie";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("CJK") << QString::fromUtf8("王小明") << QString::fromUtf8("王小明");
    }

    void csvFieldsAreQuotedAndDefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(AttemptCsv::textField(text), field);
    }

    void csvHasAHeaderAndOneLinePerAttempt()
    {
        ExamAttempt a =
            HistorySamples::attempt(QStringLiteral("O'Hara, \"Jo\"\nJr"), QStringLiteral("full"), 2,
                                    694, QDateTime(QDate(2026, 3, 4), QTime(14, 5, 9)), 7, 6);
        a.secondsUsed = 7199;
        const QByteArray csv = AttemptCsv::write({a});
        // The UTF-8 byte order mark comes first.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        // Every line ends in CRLF, the last included; 7199 seconds is 1:59:59, and 694 under the
        // 700 mark gives "No".
        QCOMPARE(QString::fromUtf8(csv.mid(3)),
                 QStringLiteral("Date and time,Edition,Exam,Name,Score,Pass mark,Passed,Time used,"
                                "Test name,Sections\r\n"
                                "2026-03-04 14:05:09,full,2,\"O'Hara, \"\"Jo\"\"\nJr\",694,700,No,"
                                "1:59:59,Practice Bank,Switching 7/10; Routing 6/10\r\n"));
    }

    void sectionsAddUpTheLastFiveWeakestFirst()
    {
        const QDateTime t(QDate(2026, 5, 1), QTime(8, 0));
        QList<ExamAttempt> newestFirst;
        // Six attempts; the oldest (all right) must not count.
        for (int i = 0; i < 5; ++i)
            newestFirst << HistorySamples::attempt(QStringLiteral("A"), QStringLiteral("full"), 1,
                                                   700, t.addDays(-i), 9, i < 2 ? 6 : 7);
        // Nine days back and full marks in both sections; it must stay out of the sum.
        newestFirst << HistorySamples::attempt(QStringLiteral("A"), QStringLiteral("full"), 1, 1000,
                                               t.addDays(-9), 10, 10);
        // A section with no questions must be dropped.
        newestFirst[0].categories << ExamAttempt::Category{QStringLiteral("Unasked"), 0, 0};
        // Present only in the second newest attempt: 1 of 4.
        newestFirst[1].categories << ExamAttempt::Category{QStringLiteral("Security"), 4, 1};

        const SectionSummary summary = SectionSummary::of(newestFirst);
        QCOMPARE(summary.attemptsUsed(), 5);
        // Sections under 70 percent count as weak.
        QCOMPARE(summary.weakBelowPercent(), 70);
        const QList<SectionSummary::Section> &s = summary.sections();
        QCOMPARE(s.size(), 3); // "Unasked" had no questions
        // Weakest first: 25, then 66, then 90.
        QCOMPARE(s[0].name, QStringLiteral("Security"));
        QCOMPARE(s[0].percent, 25);
        QVERIFY(s[0].weak);
        QCOMPARE(s[1].name, QStringLiteral("Routing"));
        QCOMPARE(s[1].right, 33); // 6 + 6 + 7 + 7 + 7 of 50
        QCOMPARE(s[1].percent, 66);
        QVERIFY(s[1].weak);
        QCOMPARE(s[2].name, QStringLiteral("Switching"));
        // 45 of 50.
        QCOMPARE(s[2].percent, 90);
        QVERIFY(!s[2].weak);

        // No attempts give no sections.
        QVERIFY(SectionSummary::of({}).sections().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_historystore.moc"
