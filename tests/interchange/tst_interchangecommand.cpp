// drova-bank import and export as an author runs them: into bank sources that
// build, nothing written on a malformed input, and export -> import -> build
// giving the same bank.

#include "BankFixture.h"
#include "bank/SqliteDatabase.h"

#include "InterchangeData.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

using namespace BankFixture;

namespace {

// Picks the format from the input's extension: ".xml" gives moodle-xml, ".gift" gives gift, and
// anything else, such as "switching.txt", gives aiken.
QString formatOf(const QString &input)
{
    if (input.endsWith(QLatin1String(".xml")))
        return QStringLiteral("moodle-xml");
    return input.endsWith(QLatin1String(".gift")) ? QStringLiteral("gift") : QStringLiteral("aiken");
}

// Runs the tool's import into `dir` for one exam, taking the format from the first input only, so
// `inputs` must not be empty and every input of one call is read in that format.
ToolRun import(const QString &dir, int exam, const QStringList &inputs,
               const QStringList &more = {})
{
    QStringList args{QStringLiteral("import"), QStringLiteral("--format"),
                     formatOf(inputs.first()), QStringLiteral("--exam"), QString::number(exam),
                     QStringLiteral("--out"), dir};
    // Extra options such as --category-map go after the fixed options and before the inputs, which
    // always come last on the command line.
    return runTool(args + more + inputs);
}

// One exam of a built bank as comparable text: ID, category name, type, question,
// answers with their keys, explanation, one line per question in ID order.
QStringList examContent(const QString &bank, int exam, bool withType = true)
{
    // The bank is opened read-only, so comparing banks can never change the bank under test.
    SqliteDatabase db(bank, SqliteDatabase::Mode::ReadOnly);
    // Exam N's question rows join its answer table, named with the number twice (exam 1 gives
    // exam1 and exam11). Categories are joined on sl_no = catid + 1, so catid 0 finds the category
    // with sl_no 1. ORDER BY e.ID makes two banks comparable line by line.
    SqliteStatement rows = db.prepare(
        QStringLiteral("SELECT e.ID, c.cat_desc, k.question_type, k.question, k.answer1, k.answer2,"
                       " k.answer3, k.answer4, k.correctanswer1, k.correctanswer2, k.correctanswer3,"
                       " k.correctanswer4, k.explanation FROM exam%1 e JOIN exam%1%1 k ON e.ID = k.ID"
                       " JOIN cat c ON c.sl_no = e.catid + 1 ORDER BY e.ID")
            .arg(exam));
    QStringList out;
    while (rows.step()) {
        // With `withType` false the type field is left empty but keeps its place, so every line
        // has the same number of fields either way.
        QStringList fields{rows.value(0).toString(), rows.value(1).toString(),
                           withType ? rows.value(2).toString() : QString(), rows.value(3).toString()};
        // Answers in columns 4 to 7 pair with keys in columns 8 to 11, and a nonzero key appends
        // "*", as in "Switch*". An unused answer stays an empty field, which is where the " |  | "
        // in the expected lines comes from.
        for (int i = 0; i < 4; ++i)
            fields << rows.value(4 + i).toString() + (rows.value(8 + i).toInt() ? "*" : "");
        fields << rows.value(12).toString();
        // The fields are joined with " | ", so a line reads "1001 | switching | single_answer |
        // question | Hub | Switch* | ... | explanation".
        out << fields.join(QStringLiteral(" | "));
    }
    return out;
}

// Gives the bytes of each exhibit named in diagram1, in question ID order. The file names are
// resolved against the bank's own folder, so two banks compare by picture content and not by name.
QList<QByteArray> exhibitsOf(const QString &bank, int exam)
{
    SqliteDatabase db(bank, SqliteDatabase::Mode::ReadOnly);
    SqliteStatement rows = db.prepare(
        QStringLiteral("SELECT diagram1 FROM exam%1 WHERE diagram1 IS NOT NULL ORDER BY ID").arg(exam));
    QList<QByteArray> out;
    while (rows.step())
        out << contents(QFileInfo(bank).absoluteDir().filePath(rows.value(0).toString()));
    return out;
}

} // namespace

// Each case works in its own QTemporaryDir, which is removed when the case ends, so no case sees
// another's files.
class TestInterchangeCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importedSourcesBuildAndCheck();
    void importAddsToExistingSources();
    void malformedInputWritesNothing_data();
    void malformedInputWritesNothing();
    void tooManyCategoriesListedUnlessMapped();
    void exportImportBuildGivesTheSameBank_data();
    void exportImportBuildGivesTheSameBank();
    void wrongUsage_data();
    void wrongUsage();
};

// Imports the Aiken, GIFT and Moodle XML forms of the switching questions into one exam, in a
// folder that does not exist yet, then builds and checks the result.
void TestInterchangeCommand::importedSourcesBuildAndCheck()
{
    QTemporaryDir dir;
    const QString sources = dir.filePath(QStringLiteral("nested/src"));
    for (const char *input : {"switching.txt", "switching.gift", "switching.xml"}) {
        const ToolRun run = import(sources, 1, {dataFile(QLatin1String(input))});
        QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
        // Each input holds something the importer leaves out, and every run must say so on its
        // output.
        QVERIFY2(run.out.contains(QLatin1String(": skipped: ")), qPrintable(run.out));
    }
    // The exhibit's name came with "../../"; it lands beside the sources all the same.
    QCOMPARE(listing(dir.path()),
             (QStringList{"nested", "nested/src", "nested/src/bank.yaml", "nested/src/exam1",
                          "nested/src/exam1/switching-Bridging.yaml",
                          "nested/src/exam1/switching-Security.yaml",
                          "nested/src/exam1/switching-Spanning_tree.yaml",
                          "nested/src/exam1/switching-Switching_basics.yaml",
                          "nested/src/exam1/switching.yaml", "nested/src/exhibits",
                          "nested/src/exhibits/topology_one.png"}));

    // The built bank goes into a folder of its own, out/, which the listing above must not have
    // contained.
    const QString bank = dir.filePath(QStringLiteral("out/bank.mdb"));
    const ToolRun build = runTool({QStringLiteral("build"), sources, bank});
    QVERIFY2(build.exitCode == 0, qPrintable(build.out + build.err));
    const ToolRun check = runTool({QStringLiteral("check"), bank, QStringLiteral("--demo"),
                                   QStringLiteral("--questions"), QStringLiteral("11")});
    QVERIFY2(check.exitCode == 0, qPrintable(check.out + check.err));

    const QStringList content = examContent(bank, 1);
    // The three inputs together give 11 questions, the same 11 that check was given above.
    QCOMPARE(content.size(), 3 + 5 + 3);
    // Aiken gives no explanation: the right answer stands in.
    QCOMPARE(content.first(),
             QStringLiteral("1001 | switching | single_answer | Which device forwards frames by "
                            "destination MAC address? | Hub | Switch* | Repeater | Media converter "
                            "| The correct answer is: Switch"));
    // A true/false question fills two answers and leaves the last two empty.
    QVERIFY2(content.contains(QStringLiteral(
                 "1006 | Spanning tree | single_answer | The root bridge has the lowest bridge ID. "
                 "| True* | False |  |  | Lowest priority, then lowest MAC.")),
             qPrintable(content.join(u'\n')));
    // The category keeps its full path with "/", while its source file above is named after the
    // last part only.
    QVERIFY2(content.contains(QStringLiteral(
                 "1010 | Switching/Bridging | multiple_answer | Which two fields are in the 802.1Q "
                 "tag? | VID* | PCP* | TTL | Port | VID and PCP.")),
             qPrintable(content.join(u'\n')));
    QCOMPARE(exhibitsOf(bank, 1).size(), 1);
    // The single exhibit must be a real PNG, checked by the PNG file signature at its start.
    QVERIFY(exhibitsOf(bank, 1).first().startsWith("\x89PNG"));
}

// Imports the same GIFT twice into exam 2 of a copy of the sample, so the second import must pick
// file names that do not clash with the first.
void TestInterchangeCommand::importAddsToExistingSources()
{
    QTemporaryDir dir;
    const QString sources = dir.filePath(QStringLiteral("src"));
    QVERIFY(copyTree(sampleDir(), sources));
    const ToolRun run = import(sources, 2, {dataFile(QStringLiteral("switching.gift"))});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    const ToolRun again = import(sources, 2, {dataFile(QStringLiteral("switching.gift"))});
    QVERIFY2(again.exitCode == 0, qPrintable(again.out + again.err));

    // bank.yaml is read as text to see that it lists every new file, including those with the "-2"
    // suffix.
    const QString bankYaml = QString::fromUtf8(contents(QDir(sources).filePath("bank.yaml")));
    // One file per category of the input; the second import gets names of its own.
    for (const char *file : {"exam2/questions.yaml", "exam2/switching-Switching_basics.yaml",
                             "exam2/switching-Spanning_tree.yaml",
                             "exam2/switching-Switching_basics-2.yaml",
                             "exam2/switching-Spanning_tree-2.yaml"})
        QVERIFY2(bankYaml.contains(QLatin1String(file)), qPrintable(bankYaml));
    const QString bank = dir.filePath(QStringLiteral("bank.mdb"));
    const ToolRun build = runTool({QStringLiteral("build"), sources, bank});
    // Exam 1 has no question in the two new categories: the builder says so, nothing else.
    QCOMPARE(build.exitCode, 1);
    for (const char *missing : {"exam 1 has no question in category 3 (\"Switching basics\")",
                                "exam 1 has no question in category 4 (\"Spanning tree\")"})
        QVERIFY2(build.err.contains(QLatin1String(missing)), qPrintable(build.err));
    QVERIFY2(build.err.contains(QLatin1String("2 error(s)")), qPrintable(build.err));

    // With exam 1 given the same questions, the bank builds: the sample's 5 plus 2 x 5 new
    // in exam 2, with new IDs after the sample's highest, and the three old categories first.
    QVERIFY(import(sources, 1, {dataFile(QStringLiteral("switching.gift"))}).exitCode == 0);
    // After the same questions are imported into exam 1 too, every exam covers every category and
    // the build succeeds.
    const ToolRun rebuilt = runTool({QStringLiteral("build"), sources, bank});
    QVERIFY2(rebuilt.exitCode == 0, qPrintable(rebuilt.err));
    const QStringList exam2 = examContent(bank, 2);
    // 15 is the sample's 5 questions plus 5 from each of the two imports.
    QCOMPARE(exam2.size(), 15);
    QVERIFY(exam2.at(5).startsWith(QLatin1String("2203 | Switching basics |")));
    QVERIFY(exam2.at(14).startsWith(QLatin1String("2212 | Spanning tree |")));
    // Exam 1 still begins with the sample's first question in its old category, so the old
    // categories keep their place.
    QVERIFY(examContent(bank, 1).at(0).startsWith(QLatin1String("1001 | Ethernet switching")));
}

void TestInterchangeCommand::malformedInputWritesNothing_data()
{
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("broken");
    // Each entry is the "file:line:" that an error must start with, listed in the order the errors
    // are printed.
    QTest::addColumn<QStringList>("places"); // every error, in order
    QTest::newRow("aiken") << "switching.txt" << "broken.txt"
                           << QStringList{"broken.txt:4:", "broken.txt:6:"};
    QTest::newRow("gift") << "switching.gift" << "broken.gift"
                          << QStringList{"broken.gift:1:", "broken.gift:5:", "broken.gift:7:"};
    QTest::newRow("moodle xml") << "switching.xml" << "broken.xml"
                                << QStringList{"broken.xml:5:", "broken.xml:9:"};
    QTest::newRow("moodle xml with a DOCTYPE") << "switching.xml" << "doctype.xml"
                                               << QStringList{"doctype.xml:2:"};
}

void TestInterchangeCommand::malformedInputWritesNothing()
{
    QFETCH(QString, good);
    QFETCH(QString, broken);
    QFETCH(QStringList, places);

    QTemporaryDir dir;
    const QString sources = dir.filePath(QStringLiteral("src"));
    QVERIFY(copyTree(sampleDir(), sources));
    const QStringList before = listing(sources);
    const QByteArray bankYaml = contents(QDir(sources).filePath("bank.yaml"));

    // The good input comes first: it is read, but nothing of it is written either.
    const ToolRun run = import(sources, 1, {dataFile(good), dataFile(broken)});
    // Exit code 1 is the failing-input result, unlike the usage errors below, which give 2.
    QCOMPARE(run.exitCode, 1);
    // Both the file listing and the bytes of bank.yaml must be unchanged, so even the good input
    // left no trace.
    QCOMPARE(listing(sources), before);
    QCOMPARE(contents(QDir(sources).filePath("bank.yaml")), bankYaml);
    const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
    // One line per expected error, plus a final summary line.
    QCOMPARE(lines.size(), places.size() + 1);
    for (int i = 0; i < places.size(); ++i)
        QVERIFY2(lines.at(i).startsWith(dataFile(QString()) + places.at(i)), qPrintable(run.err));
    QVERIFY(lines.last().contains(QLatin1String("nothing was written")));

    // Into an out folder that does not exist yet, a failing import must not even create that
    // folder.
    const QString fresh = dir.filePath(QStringLiteral("fresh"));
    QCOMPARE(import(fresh, 1, {dataFile(good), dataFile(broken)}).exitCode, 1);
    QVERIFY(!QFileInfo::exists(fresh));
}

void TestInterchangeCommand::tooManyCategoriesListedUnlessMapped()
{
    QTemporaryDir dir;
    QString gift;
    for (int c = 1; c <= 11; ++c)
        gift += QStringLiteral("$CATEGORY: $course$/top/Topic %1\n\n::Q%1:: Question %1 {=right ~wrong}\n\n")
                    .arg(c);
    const QString input = dir.filePath(QStringLiteral("eleven.gift"));
    {
        QFile out(input);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(gift.toUtf8());
    }
    const QString sources = dir.filePath(QStringLiteral("src"));
    const ToolRun refused = import(sources, 1, {input});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains(QLatin1String("11 categories, but a bank holds at most 10")),
             qPrintable(refused.err));
    for (int c = 1; c <= 11; ++c)
        QVERIFY2(refused.err.contains(QStringLiteral("\"Topic %1\" (%2:%3)").arg(c).arg(input).arg(c * 4 - 1)),
                 qPrintable(refused.err));
    // The refused import left no sources folder behind.
    QVERIFY(!QFileInfo::exists(sources));

    const QString map = dir.filePath(QStringLiteral("map.yaml"));
    {
        QFile out(map);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Mapping Topic 10 and Topic 11 to one name leaves ten categories, which is within the
        // limit.
        out.write("\"Topic 10\": \"Topics 10 and 11\"\n\"Topic 11\": \"Topics 10 and 11\"\n");
    }
    const ToolRun mapped = import(sources, 1, {input}, {QStringLiteral("--category-map"), map});
    QVERIFY2(mapped.exitCode == 0, qPrintable(mapped.out + mapped.err));
    const QString bank = dir.filePath(QStringLiteral("bank.mdb"));
    QVERIFY(runTool({QStringLiteral("build"), sources, bank}).exitCode == 0);
    const QStringList content = examContent(bank, 1);
    // All 11 questions survive the mapping. The last two share the merged category, with IDs 1010
    // and 1011.
    QCOMPARE(content.size(), 11);
    QVERIFY(content.at(9).startsWith(QLatin1String("1010 | Topics 10 and 11 |")));
    QVERIFY(content.at(10).startsWith(QLatin1String("1011 | Topics 10 and 11 |")));
}

void TestInterchangeCommand::exportImportBuildGivesTheSameBank_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("exhibits"); // carried by the format
    QTest::newRow("gift") << "gift" << false;
    QTest::newRow("moodle xml") << "moodle-xml" << true;
}

void TestInterchangeCommand::exportImportBuildGivesTheSameBank()
{
    QFETCH(QString, format);
    QFETCH(bool, exhibits);

    // The sample, with a three-answer question and a check-box question with one right answer.
    QTemporaryDir dir;
    const QString sources = dir.filePath(QStringLiteral("src"));
    QVERIFY(copyTree(sampleDir(), sources));
    // Removing this wrong answer leaves a question with three answers, so the round trip has to
    // carry an empty fourth answer.
    QVERIFY(replaceInFile(QDir(sources).filePath(QStringLiteral("exam2/questions.yaml")),
                          QStringLiteral("      - text: \"2 to 4096\"\n        correct: false\n"),
                          QString()));
    QVERIFY(replaceInFile(QDir(sources).filePath(QStringLiteral("exam1/part_b.yaml")),
                          QStringLiteral("type: single_answer"), QStringLiteral("type: multiple_answer")));
    const QString original = dir.filePath(QStringLiteral("original/bank.mdb"));
    QVERIFY(runTool({QStringLiteral("build"), sources, original}).exitCode == 0);

    // The export file is named after the format, e.g. "exported.gift" or "exported.moodle-xml".
    const QString exported = dir.filePath(QStringLiteral("exported.") + format);
    const ToolRun out = runTool({QStringLiteral("export"), QStringLiteral("--format"), format, original, exported});
    QVERIFY2(out.exitCode == 0, qPrintable(out.out + out.err));
    // Only the GIFT export warns that pictures are lost. Moodle XML must not print that warning.
    QCOMPARE(out.out.contains(QLatin1String("GIFT carries no pictures")), !exhibits);

    const QString again = dir.filePath(QStringLiteral("again"));
    for (int exam = 1; exam <= 2; ++exam) {
        // Each exam is imported from its own exam of the export (--from-exam) into the same
        // "again" folder, so one build sees both exams.
        const ToolRun in = runTool({QStringLiteral("import"), QStringLiteral("--format"), format,
                                    QStringLiteral("--exam"), QString::number(exam),
                                    QStringLiteral("--from-exam"), QString::number(exam),
                                    QStringLiteral("--out"), again, exported});
        QVERIFY2(in.exitCode == 0, qPrintable(in.out + in.err));
        // The expected name is 'Exam 2' when importing exam 1 and 'Exam 1' when importing exam 2.
        QVERIFY2(in.out.contains(QStringLiteral("under 'Exam %1'").arg(3 - exam)), qPrintable(in.out));
    }
    const QString rebuilt = dir.filePath(QStringLiteral("rebuilt/bank.mdb"));
    const ToolRun build = runTool({QStringLiteral("build"), again, rebuilt});
    QVERIFY2(build.exitCode == 0, qPrintable(build.err));

    for (int exam = 1; exam <= 2; ++exam) {
        // Types, IDs, categories, answers with their keys and explanations must all match the
        // original line by line.
        QCOMPARE(examContent(rebuilt, exam), examContent(original, exam));
        // After a GIFT round trip the rebuilt bank has no exhibits. After Moodle XML it has as
        // many as the original, and with the same bytes.
        QCOMPARE(exhibitsOf(rebuilt, exam).size(), exhibits ? exhibitsOf(original, exam).size() : 0);
        if (exhibits)
            QCOMPARE(exhibitsOf(rebuilt, exam), exhibitsOf(original, exam));
    }
    // Confirms that the original really holds the three-answer question, answer "1 to 1005"
    // followed by an empty one, so the comparison above covered that case.
    QVERIFY(examContent(original, 2).join(u'\n').contains(QLatin1String("1 to 1005 |  | ")));
}

void TestInterchangeCommand::wrongUsage_data()
{
    QTest::addColumn<QStringList>("args");
    // Each row is a misuse of the command line: a missing --exam, an exam number of 4, an unknown
    // format, or an export given only a bank.
    QTest::newRow("import without --exam")
        << QStringList{"import", "--format", "gift", "--out", "x", "in.gift"};
    QTest::newRow("import with exam 4")
        << QStringList{"import", "--format", "gift", "--exam", "4", "--out", "x", "in.gift"};
    QTest::newRow("import of an unknown format")
        << QStringList{"import", "--format", "qti", "--exam", "1", "--out", "x", "in.gift"};
    QTest::newRow("export with one file") << QStringList{"export", "--format", "gift", "bank.mdb"};
}

void TestInterchangeCommand::wrongUsage()
{
    QFETCH(QStringList, args);
    // Exit code 2 marks a usage error, kept apart from the 1 that rejected input gives.
    QCOMPARE(runTool(args).exitCode, 2);
}

// The tests run with a core application only and need no display.
QTEST_GUILESS_MAIN(TestInterchangeCommand)
#include "tst_interchangecommand.moc"
