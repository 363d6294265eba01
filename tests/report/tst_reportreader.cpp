/*
 * Checks ReportReader against a freshly created bank in a working folder. Each case adds
 * questions, may fill tblRandom with a draw and with marks, then reads one exam's report and
 * compares counts, sections and missed questions. init deletes and re-creates bank.mdb before
 * every case, so no rows carry over.
 */
#include "TestBank.h"
#include "WorkingFolder.h"
#include "bank/AppError.h"
#include "report/ReportReader.h"

#include <QDir>
#include <QtTest>

using Question = TestBank::Question;
using Marks = TestBank::Marks;

class TestReportReader : public QObject
{
    Q_OBJECT

private:
    WorkingFolder m_folder;
    QString m_bank;

    // Rows are numbered from 1 in list order, so draw({1005, 1002}) inserts (1, 1005) and (2,
    // 1002). That number is the position later shown for a missed question.
    void draw(const QList<qint64> &ids)
    {
        for (int i = 0; i < ids.size(); ++i)
            TestBank::exec(m_bank,
                           QStringLiteral("INSERT INTO tblRandom (sl_no, ID) VALUES (%1, %2)")
                               .arg(i + 1)
                               .arg(ids[i]));
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_folder.enter());
        m_bank = QDir(m_folder.path()).filePath(QStringLiteral("bank.mdb"));
        QFile::remove(m_bank);
        TestBank::create(m_bank, 2);
    }
    void cleanup() { m_folder.leave(); }

    // Only the drawn questions count, in the order drawn; right, wrong and unanswered
    // questions fall into their sections.
    void drawnQuestionsInDrawingOrder()
    {
        // Exam 2, IDs 1001..1008: categories alternate 0, 1; keys mark answer (i % 4) + 1.
        const QList<Question> questions = TestBank::standardQuestions(8, 2, 1001);
        TestBank::addQuestions(m_bank, 2, questions);
        draw({1005, 1002, 1007, 1001, 1004});
        TestBank::setMarks(m_bank, 2, 1005, questions[4].key);            // right
        TestBank::setMarks(m_bank, 2, 1002, {false, false, true, false}); // wrong
        // 1007 unanswered
        TestBank::setMarks(m_bank, 2, 1001, questions[0].key);           // right
        // Question 1004 is i = 3, so its key marks answer 4 only. The extra mark makes it wrong,
        // because all four marks must match.
        TestBank::setMarks(m_bank, 2, 1004, {true, false, false, true}); // one mark too many
        // 1003 was not drawn: never counted, never listed.

        ExamReport report;
        ReportReader::read(m_bank, 2, report);
        // Only the five drawn rows count, not the eight in the exam.
        QCOMPARE(report.questionCount, 5);
        QCOMPARE(report.sections.size(), 2);
        // Category 0: 1005, 1007, 1001 (two right, one unanswered).
        QCOMPARE(report.sections[0].name, QStringLiteral("Category 0"));
        QCOMPARE(report.sections[0].total, 3);
        QCOMPARE(report.sections[0].right, 2);
        // The percent is rounded down: 2 right of 3 gives 66, not 67.
        QCOMPARE(report.sections[0].percent, 66);
        QCOMPARE(report.sections[0].answered, 2);
        QCOMPARE(report.sections[0].unanswered(), 1);
        // Category 1: 1002, 1004 (both answered, both wrong).
        QCOMPARE(report.sections[1].total, 2);
        QCOMPARE(report.sections[1].right, 0);
        QCOMPARE(report.sections[1].percent, 0);
        QCOMPARE(report.sections[1].answered, 2);

        QCOMPARE(report.missed.size(), 3);
        QList<int> numbers;
        QList<qint64> ids;
        for (const auto &q : report.missed) {
            numbers << q.number;
            ids << q.id;
        }
        // The number is the drawing position, not the ID: 1002 was drawn second, 1007 third and
        // 1004 fifth. Questions answered right are not listed.
        QCOMPARE(numbers, (QList<int>{2, 3, 5}));
        QCOMPARE(ids, (QList<qint64>{1002, 1007, 1004}));

        const ExamReport::MissedQuestion &wrong = report.missed[0];
        QCOMPARE(wrong.section, QStringLiteral("Category 1"));
        QCOMPARE(wrong.question, QStringLiteral("Question 1002"));
        QCOMPARE(wrong.explanation, QStringLiteral("Explanation 1002"));
        QCOMPARE(wrong.answers[3], QStringLiteral("D"));
        QVERIFY(wrong.answered());
        QCOMPARE(wrong.chosen, (ExamReport::Marks{false, false, true, false}));
        // 1002 is i = 1, so its key marks answer (1 % 4) + 1 = 2.
        QCOMPARE(wrong.correct, (ExamReport::Marks{false, true, false, false}));
        QVERIFY(!report.missed[1].answered());
        QCOMPARE(report.missed[2].chosen, (ExamReport::Marks{true, false, false, true}));
        QCOMPARE(report.missed[2].correct, (ExamReport::Marks{false, false, false, true}));
    }

    // Without a draw (tblRandom empty or naming another exam's rows) every row counts, by ID.
    void withoutADrawEveryRowCounts()
    {
        TestBank::addQuestions(m_bank, 1, TestBank::standardQuestions(4, 2, 11));
        TestBank::addQuestions(m_bank, 3, TestBank::standardQuestions(3, 2, 2001));
        // The draw names only exam 3's IDs, so for exam 1 it counts as no draw. All four rows come
        // in ID order, and with no marks every one is missed.
        draw({2001, 2002});
        ExamReport report;
        ReportReader::read(m_bank, 1, report);
        QCOMPARE(report.questionCount, 4);
        QCOMPARE(report.missed.size(), 4);
        QCOMPARE(report.missed.first().id, qint64(11));
        QCOMPARE(report.missed.last().number, 4);
        // IDs 11..14 alternate categories 0 and 1, so category 0 holds two, both unanswered.
        QCOMPARE(report.sections[0].unanswered(), 2);
    }

    // A category number that cat lacks still gets its section, under the row's own name;
    // an exhibit is resolved beside the bank.
    void unknownCategoryAndExhibit()
    {
        Question q;
        q.id = 7;
        q.category = 5;
        q.diagram = QStringLiteral("switches.svg");
        TestBank::addQuestions(m_bank, 1, {q});
        ExamReport report;
        ReportReader::read(m_bank, 1, report);
        // Sections 0 and 1 still appear with zero totals, and the unknown category is added after
        // them.
        QCOMPARE(report.sections.size(), 3);
        QCOMPARE(report.sections[2].name, QStringLiteral("Category 5"));
        QCOMPARE(report.sections[2].total, 1);
        QCOMPARE(report.sections[0].total, 0);
        // An empty section reports 0 percent rather than dividing by zero.
        QCOMPARE(report.sections[0].percent, 0);
        QCOMPARE(report.missed.size(), 1);
        // The diagram name is joined to the folder that holds the bank.
        QCOMPARE(report.missed[0].exhibitPath,
                 QDir(m_folder.path()).filePath(QStringLiteral("switches.svg")));
    }

    void missingBankIsAnError()
    {
        ExamReport report;
        // A bank file that does not exist throws AppError instead of giving an empty report.
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 ReportReader::read(QStringLiteral("none.mdb"), 1, report));
    }

    void durationText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // Hours are unpadded and minutes and seconds take two digits: 3909 is 1 h 5 min 9 s, which
        // gives "1:05:09". A negative count shows as zero.
        QTest::newRow("none") << 0 << "0:00:00";
        QTest::newRow("minutes") << 3909 << "1:05:09";
        QTest::newRow("two hours") << 7200 << "2:00:00";
        QTest::newRow("negative") << -5 << "0:00:00";
    }
    void durationText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(ReportReader::durationText(seconds), text);
    }
};

QTEST_GUILESS_MAIN(TestReportReader)
#include "tst_reportreader.moc"
