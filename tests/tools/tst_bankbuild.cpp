// drova-bank build: what the bank holds, and what a bad source or a failed
// write leaves behind (nothing changed).

#include "BankFixture.h"
#include "bank/SqliteDatabase.h"
#include "tools/BankChecker.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using namespace BankFixture;

namespace {

QList<QVariantList> rowsOf(const QString &bank, const QString &sql)
{
    SqliteDatabase db(bank, SqliteDatabase::Mode::ReadOnly);
    SqliteStatement statement = db.prepare(sql);
    QList<QVariantList> rows;
    while (statement.step()) {
        QVariantList row;
        for (int i = 0; i < statement.columnCount(); ++i)
            row << statement.value(i);
        rows << row;
    }
    return rows;
}

QList<qint64> storedIds(const QString &bank, const QString &table)
{
    QList<qint64> ids;
    for (const QVariantList &row : rowsOf(bank, QStringLiteral("SELECT ID FROM [%1]").arg(table)))
        ids << row.at(0).toLongLong();
    return ids;
}

QString joinedIssues(const QList<BankIssue> &issues)
{
    QStringList lines;
    for (const BankIssue &issue : issues)
        lines << issue.toString();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class BankBuildTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void buildsSampleIntoCheckedBank();
    void buildKeepsSourceContent_data();
    void buildKeepsSourceContent();
    void idsFilterKeepsListedQuestions();
    void fewerAnswersLeaveLastRowsEmpty();
    void sourceErrorLeavesBankUntouched_data();
    void sourceErrorLeavesBankUntouched();
    void reportsEverySourceError();
    void failedWriteLeavesBankUntouched();

private:
    QTemporaryDir m_dir;
    QString m_bank;
};

void BankBuildTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_bank = m_dir.filePath(QStringLiteral("run/sample.mdb")); // the folder does not exist yet
    const ToolRun run = runTool({QStringLiteral("build"), sampleDir(), m_bank});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
}

void BankBuildTest::buildsSampleIntoCheckedBank()
{
    const QString &bank = m_bank;

    // Sorted by ID although the files list them out of order; exam 3 is not in the source.
    QCOMPARE(storedIds(bank, QStringLiteral("exam1")),
             (QList<qint64>{1001, 1002, 1101, 1102, 1201}));
    QCOMPARE(storedIds(bank, QStringLiteral("exam11")), storedIds(bank, QStringLiteral("exam1")));
    QCOMPARE(storedIds(bank, QStringLiteral("exam2")),
             (QList<qint64>{2001, 2002, 2101, 2201, 2202}));
    QVERIFY(storedIds(bank, QStringLiteral("exam3")).isEmpty());
    QVERIFY(storedIds(bank, QStringLiteral("exam33")).isEmpty());

    for (const QString &table :
         {QStringLiteral("tblRandom"), QStringLiteral("showans"), QStringLiteral("cat_scores")})
        QVERIFY2(rowsOf(bank, QStringLiteral("SELECT * FROM [%1]").arg(table)).isEmpty(),
                 qPrintable(table));
    QCOMPARE(rowsOf(bank, QStringLiteral("SELECT sl_no, cat_desc FROM cat")),
             (QList<QVariantList>{{1LL, QStringLiteral("Ethernet switching fundamentals")},
                                  {2LL, QStringLiteral("VLANs and trunking")},
                                  {3LL, QStringLiteral("Spanning Tree Protocol")}}));
    const QList<QVariantList> info = rowsOf(
        bank, QStringLiteral("SELECT test_name, number_of_questions FROM [Test Information]"));
    QCOMPARE(info,
             (QList<QVariantList>{{QStringLiteral("Tarnwick Sample Bank"), QStringLiteral("5")}}));

    const QString exhibit = QStringLiteral("sample_triangle.svg");
    QCOMPARE(contents(QDir(QFileInfo(bank).path()).filePath(exhibit)),
             contents(QDir(sampleDir()).filePath(QStringLiteral("exhibits/") + exhibit)));

    BankChecker::Options options;
    options.demo = true;
    options.demoMinimum = 5;
    const QList<BankIssue> issues = BankChecker(options).check(bank);
    QVERIFY2(issues.isEmpty(), qPrintable(joinedIssues(issues)));
}

void BankBuildTest::buildKeepsSourceContent_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("exhibit");
    QTest::addColumn<QString>("answer3");

    // Exam tables: marks cleared; key tables: the correct answers of the source.
    QTest::newRow("exam row, marks cleared") << "exam1" << qint64(1102) << "0000"
                                             << "multiple_answer"
                                             << ""
                                             << "Priority code point (PCP)";
    QTest::newRow("key, two correct") << "exam11" << qint64(1102) << "1010"
                                      << "multiple_answer"
                                      << ""
                                      << "Priority code point (PCP)";
    QTest::newRow("key with exhibit") << "exam11" << qint64(1201) << "0010"
                                      << "single_answer"
                                      << "sample_triangle.svg"
                                      << "SW3";
    QTest::newRow("key of exam 2") << "exam22" << qint64(2202) << "0101"
                                   << "multiple_answer"
                                   << ""
                                   << "Listening";
    QTest::newRow("exam row with exhibit") << "exam2" << qint64(2201) << "0000"
                                           << "single_answer"
                                           << "sample_triangle.svg"
                                           << "SW3";
}

void BankBuildTest::buildKeepsSourceContent()
{
    QFETCH(QString, table);
    QFETCH(qint64, id);
    QFETCH(QString, marks);
    QFETCH(QString, type);
    QFETCH(QString, exhibit);
    QFETCH(QString, answer3);

    const QList<QVariantList> rows =
        rowsOf(m_bank, QStringLiteral(
                           "SELECT correctanswer1, correctanswer2, correctanswer3, correctanswer4,"
                           " question_type, diagram1, answer3, explanation FROM [%1] WHERE ID = %2")
                           .arg(table)
                           .arg(id));
    QCOMPARE(rows.size(), 1);
    const QVariantList &row = rows.first();
    QString stored;
    for (int i = 0; i < 4; ++i)
        stored += QString::number(row.at(i).toLongLong());
    QCOMPARE(stored, marks);
    QCOMPARE(row.at(4).toString(), type);
    QCOMPARE(row.at(5).isNull(), exhibit.isEmpty()); // no exhibit: NULL, not a file name
    QCOMPARE(row.at(5).toString(), exhibit);
    QCOMPARE(row.at(6).toString(), answer3);
    const QString explanation = row.at(7).toString();
    QVERIFY(!explanation.isEmpty());
    QCOMPARE(explanation, explanation.trimmed()); // block scalars lose their final newline
}

void BankBuildTest::idsFilterKeepsListedQuestions()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("src"));
    QVERIFY(copyTree(sampleDir(), source));
    QVERIFY(replaceInFile(QDir(source).filePath(QStringLiteral("bank.yaml")),
                          QStringLiteral("part_b.yaml]\n"),
                          QStringLiteral("part_b.yaml]\n    ids: [1201, 1001, 1102]\n")));
    const QString bank = dir.filePath(QStringLiteral("demo.mdb"));
    const ToolRun run = runTool({QStringLiteral("build"), source, bank});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(storedIds(bank, QStringLiteral("exam1")), (QList<qint64>{1001, 1102, 1201}));
    QCOMPARE(storedIds(bank, QStringLiteral("exam11")), (QList<qint64>{1001, 1102, 1201}));
    QCOMPARE(storedIds(bank, QStringLiteral("exam2")).size(), 5); // no filter there
}

void BankBuildTest::fewerAnswersLeaveLastRowsEmpty()
{
    // 2101 keeps two answers, 2001 of the same file keeps all four.
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("src"));
    QVERIFY(copyTree(sampleDir(), source));
    QVERIFY(replaceInFile(QDir(source).filePath(QStringLiteral("exam2/questions.yaml")),
                          QStringLiteral("      - text: \"1 to 1005\"\n        correct: false\n"
                                         "      - text: \"2 to 4096\"\n        correct: false\n"),
                          QString()));
    const QString bank = dir.filePath(QStringLiteral("two.mdb"));
    const ToolRun run = runTool({QStringLiteral("build"), source, bank});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    for (const QString &table : {QStringLiteral("exam2"), QStringLiteral("exam22")}) {
        const QList<QVariantList> rows = rowsOf(
            bank, QStringLiteral("SELECT ID, answer2, answer3, answer4, correctanswer3, "
                                 "correctanswer4 FROM [%1] WHERE ID IN (2001, 2101) ORDER BY ID")
                      .arg(table));
        QCOMPARE(rows.size(), 2);
        QVERIFY(!rows.at(0).at(3).isNull());
        QCOMPARE(rows.at(1).at(1).toString(), QStringLiteral("1 to 4094"));
        QVERIFY(rows.at(1).at(2).isNull());
        QVERIFY(rows.at(1).at(3).isNull());
        QCOMPARE(rows.at(1).at(4).toLongLong() + rows.at(1).at(5).toLongLong(), 0);
    }
    const ToolRun check =
        runTool({QStringLiteral("check"), bank, QStringLiteral("--demo"), QStringLiteral("--questions"),
                 QStringLiteral("5")});
    QVERIFY2(check.exitCode == 0, qPrintable(check.out + check.err));
}

void BankBuildTest::sourceErrorLeavesBankUntouched_data()
{
    QTest::addColumn<QString>("file");   // edited, relative to the source folder
    QTest::addColumn<QString>("before"); // first occurrence is replaced
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("reported"); // file named in the message
    QTest::addColumn<QString>("anchor");   // text on the line named in the message
    QTest::addColumn<QString>("message");

    const QString a = QStringLiteral("exam1/part_a.yaml");
    const QString b = QStringLiteral("exam1/part_b.yaml");
    const QString e2 = QStringLiteral("exam2/questions.yaml");
    const QString bankYaml = QStringLiteral("bank.yaml");

    QTest::newRow("bad YAML") << a << "    category: 1\n"
                              << "   category: 1\n"
                              << a << "   category: 1\n"
                              << "not valid YAML";
    QTest::newRow("five answers")
        << e2 << "    answers:\n"
        << "    answers:  # five\n      - text: \"4096 to 8191\"\n        correct: false\n"
        << e2 << "answers:  # five"
        << "2 to 4 answers, found 5";
    QTest::newRow("duplicate id") << b << "id: 1002"
                                  << "id: 1001" << b << "id: 1001"
                                  << "duplicate id 1001 in exam 1 (first at ";
    QTest::newRow("unknown exhibit")
        << e2 << "exhibit: sample_triangle.svg"
        << "exhibit: no_such_picture.svg" << e2 << "no_such_picture.svg"
        << "exhibit 'no_such_picture.svg' not found";
    QTest::newRow("id beyond 32 bits") << e2 << "id: 2001"
                                       << "id: 3000000000" << e2 << "3000000000"
                                       << "does not fit in 32 bits";
    QTest::newRow("category out of range") << a << "category: 1"
                                           << "category: 3" << a << "category: 3"
                                           << "category 3 is out of range";
    QTest::newRow("single_answer with two correct")
        << e2 << "    answers:\n      - text: \"Store-and-forward\"\n        correct: false"
        << "    answers:  # two right\n      - text: \"Store-and-forward\"\n        correct: true"
        << e2 << "answers:  # two right"
        << "exactly one correct answer, found 2";
    QTest::newRow("missing type") << b << "    type: single_answer\n"
                                  << "" << b << "id: 1002"
                                  << "missing 'type'";
    QTest::newRow("misspelt key") << a << "explanation:"
                                  << "explanaton:" << a << "explanaton:"
                                  << "unknown key 'explanaton'";
    QTest::newRow("ids filter names a missing question")
        << bankYaml << "questions.yaml]\n"
        << "questions.yaml]\n    ids: [2001, 2999]\n"
        << bankYaml << "ids: [2001, 2999]"
        << "id 2999 is not in the files of exam 2";
    QTest::newRow("missing question file")
        << bankYaml << "exam2/questions.yaml"
        << "exam2/missing.yaml" << bankYaml << "exam2/missing.yaml"
        << "not found";
    QTest::newRow("exam without its files key")
        << bankYaml << "    files: [exam2/questions.yaml]"
        << "    fils: [exam2/questions.yaml]" << bankYaml << "fils:"
        << "unknown key 'fils'";
    QTest::newRow("category without question in an exam") << e2 << "category: 1"
                                                          << "category: 0" << bankYaml << "  2:"
                                                          << "exam 2 has no question in category 1";
}

void BankBuildTest::sourceErrorLeavesBankUntouched()
{
    QFETCH(QString, file);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, reported);
    QFETCH(QString, anchor);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("src"));
    const QString outDir = dir.filePath(QStringLiteral("out"));
    const QString bank = QDir(outDir).filePath(QStringLiteral("drova09.mdb"));
    QVERIFY(copyTree(sampleDir(), source));
    QCOMPARE(runTool({QStringLiteral("build"), source, bank}).exitCode, 0);
    const QByteArray previous = contents(bank);
    const QStringList previousListing = listing(outDir);

    QVERIFY2(replaceInFile(QDir(source).filePath(file), before, after), qPrintable(before));
    const ToolRun run = runTool({QStringLiteral("build"), source, bank});

    QCOMPARE(run.exitCode, 1);
    const QString reportedPath = QDir(source).filePath(reported);
    const int line = lineOf(reportedPath, anchor);
    QVERIFY2(line > 0, qPrintable(anchor));
    const QString expected = QStringLiteral("%1:%2: ").arg(reportedPath).arg(line);
    const QStringList lines = run.err.split(QLatin1Char('\n'));
    const bool found = std::any_of(lines.cbegin(), lines.cend(), [&](const QString &l) {
        return l.startsWith(expected) && l.contains(message);
    });
    QVERIFY2(
        found,
        qPrintable(QStringLiteral("expected '%1...%2' in:\n%3").arg(expected, message, run.err)));
    QCOMPARE(contents(bank), previous);
    QCOMPARE(listing(outDir), previousListing);
}

void BankBuildTest::reportsEverySourceError()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("src"));
    QVERIFY(copyTree(sampleDir(), source));
    const QString e2 = QDir(source).filePath(QStringLiteral("exam2/questions.yaml"));
    const QString a = QDir(source).filePath(QStringLiteral("exam1/part_a.yaml"));
    QVERIFY(replaceInFile(e2, QStringLiteral("exhibit: sample_triangle.svg"),
                          QStringLiteral("exhibit: missing.svg")));
    QVERIFY(replaceInFile(a, QStringLiteral("id: 1001"), QStringLiteral("id: 10x1")));
    QVERIFY(
        replaceInFile(e2, QStringLiteral("type: multiple_answer"), QStringLiteral("type: \"\"")));

    const QString bank = dir.filePath(QStringLiteral("never.mdb"));
    const ToolRun run = runTool({QStringLiteral("build"), source, bank});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("%1:%2: exhibit 'missing.svg' not found")
                                  .arg(e2)
                                  .arg(lineOf(e2, QStringLiteral("missing.svg")))),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("%1:%2: id must be a whole number, not '10x1'")
                                  .arg(a)
                                  .arg(lineOf(a, QStringLiteral("10x1")))),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("%1:%2: 'type' must not be empty")
                                  .arg(e2)
                                  .arg(lineOf(e2, QStringLiteral("type: \"\"")))),
             qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(bank));
}

void BankBuildTest::failedWriteLeavesBankUntouched()
{
    QTemporaryDir dir;
    const QString bank = dir.filePath(QStringLiteral("drova09.mdb"));
    QCOMPARE(runTool({QStringLiteral("build"), sampleDir(), bank}).exitCode, 0);
    const QByteArray previous = contents(bank);

    // A folder where the exhibit must go makes the copy fail after the bank was written.
    const QString exhibit = dir.filePath(QStringLiteral("sample_triangle.svg"));
    QVERIFY(QFile::remove(exhibit));
    QVERIFY(QDir().mkdir(exhibit));
    const QStringList before = listing(dir.path());

    const ToolRun run = runTool({QStringLiteral("build"), sampleDir(), bank});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("sample_triangle.svg")), qPrintable(run.err));
    QCOMPARE(contents(bank), previous);
    QCOMPARE(listing(dir.path()), before); // no temporary file left behind
}

QTEST_GUILESS_MAIN(BankBuildTest)
#include "tst_bankbuild.moc"
