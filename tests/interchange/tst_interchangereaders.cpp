// The readers and text helpers of the interchange library, on the small inputs in data/.

#include "tools/interchange/AikenReader.h"
#include "tools/interchange/GiftReader.h"
#include "tools/interchange/HtmlText.h"
#include "tools/interchange/MoodleXmlReader.h"
#include "tools/interchange/SafeFileName.h"

#include <QBuffer>
#include "InterchangeData.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QtTest>

namespace {

InterchangeRead readData(const QString &name)
{
    const QString file = dataFile(name);
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file));
    if (name.endsWith(QLatin1String(".xml")))
        return MoodleXmlReader::read(file, in);
    if (name.endsWith(QLatin1String(".gift")))
        return GiftReader::read(file, in.readAll());
    return AikenReader::read(file, in.readAll());
}

// "T" for a right answer, "F" for a wrong one, in display order.
QString keyOf(const InterchangeQuestion &q)
{
    // Answers right, wrong, wrong give "TFF". The length is the answer count, so a row also fails
    // when a reader adds or drops an answer.
    QString key;
    for (const auto &answer : q.answers)
        key += answer.correct ? u'T' : u'F';
    return key;
}

QStringList placesOf(const QList<SourceError> &problems)
{
    QStringList places;
    for (const SourceError &problem : problems)
        places << QStringLiteral("%1:%2").arg(QFileInfo(problem.file).fileName()).arg(problem.line);
    return places;
}

// Used as the failure message wherever no errors are expected.
QString describe(const QList<SourceError> &problems)
{
    QStringList lines;
    for (const SourceError &problem : problems)
        lines << problem.toString();
    return lines.join(u'\n');
}

} // namespace

// A slot with a matching _data slot runs once per row added there, and QFETCH reads that row's
// columns by name and type.
class TestInterchangeReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionsOfEachFormat_data();
    void questionsOfEachFormat();
    void skippedKindsNamedWithTheirPlace_data();
    void skippedKindsNamedWithTheirPlace();
    void malformedInputNamesEveryPlace_data();
    void malformedInputNamesEveryPlace();
    void moodleHtmlBecomesPlainText();
    void moodleExhibitIsTheFirstEmbeddedFile();
    void moodleRefusesADoctype();
    void htmlToPlain_data();
    void htmlToPlain();
    void plainTextSurvivesHtml_data();
    void plainTextSurvivesHtml();
    void giftEscapes();
    void fileNamesFromInputsStayInTheirFolder_data();
    void fileNamesFromInputsStayInTheirFolder();
};

// Each row picks one question by its index among the questions kept, so skipped entries take no
// index. Aiken rows expect no category and no explanation.
void TestInterchangeReaders::questionsOfEachFormat_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("index"); // among the questions read
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("category"); // levels joined by " > "
    QTest::addColumn<QString>("explanation");

    QTest::newRow("aiken four answers")
        << "switching.txt" << 0 << "Which device forwards frames by destination MAC address?"
        << "single_answer" << "FTFF" << "" << "";
    QTest::newRow("aiken three answers, ')' letters")
        << "switching.txt" << 1 << "What is the default VLAN on most switches?"
        << "single_answer" << "FTF" << "" << "";
    QTest::newRow("aiken two answers") << "switching.txt" << 2
                                       << "Does a trunk port carry frames of several VLANs?"
                                       << "single_answer" << "TF" << "" << "";
    QTest::newRow("gift one right answer")
        << "switching.gift" << 0 << "Which device forwards frames by destination MAC address?"
        << "single_answer" << "TFF" << "Switching basics"
        << "A switch learns source addresses and forwards by destination.";
    QTest::newRow("gift positive fractions") << "switching.gift" << 1
                                             << "Which two fields are in the 802.1Q tag?"
                                             << "multiple_answer" << "TTFF" << "Switching basics"
                                             << "";
    QTest::newRow("gift true") << "switching.gift" << 2
                               << "The root bridge has the lowest bridge ID." << "single_answer"
                               << "TF" << "Spanning tree" << "Lowest priority, then lowest MAC.";
    // Braces, '=' and ':' are expected as plain characters, so the reader must undo their GIFT
    // escapes. True/false answers come as true then false, so "FT" marks the statement false.
    QTest::newRow("gift false, escapes")
        << "switching.gift" << 3
        << "The port cost of a 1 Gb/s link in 802.1D-1998 is {4}: true= or false?"
        << "single_answer" << "FT" << "Spanning tree" << "";
    QTest::newRow("gift missing word") << "switching.gift" << 4
                                       << "The bridge with the lowest _____ value wins."
                                       << "single_answer" << "TFF" << "Spanning tree" << "";
    // The category "Switching/Bridging" is a single level, since two levels would be joined with "
    // > ".
    QTest::newRow("moodle single with html")
        << "switching.xml" << 0
        << "Refer to the exhibit.\n\nWhich switch becomes the root bridge?\nChoose one & only one."
        << "single_answer" << "TFF" << "Switching/Bridging"
        << "The lowest bridge ID wins: priority < MAC.";
    QTest::newRow("moodle positive fractions")
        << "switching.xml" << 1 << "Which two fields are in the 802.1Q tag?" << "multiple_answer"
        << "TTFF" << "Switching/Bridging" << "VID and PCP.";
    QTest::newRow("moodle true/false") << "switching.xml" << 2
                                       << "Port security can limit the MAC addresses on a port."
                                       << "single_answer" << "TF" << "Security" << "It can.";
}

void TestInterchangeReaders::questionsOfEachFormat()
{
    QFETCH(QString, input);
    QFETCH(int, index);
    QFETCH(QString, question);
    QFETCH(QString, type);
    QFETCH(QString, key);
    QFETCH(QString, category);
    QFETCH(QString, explanation);

    const InterchangeRead read = readData(input);
    // The index check comes before at(), so a short read fails cleanly instead of going out of
    // range.
    QVERIFY2(read.errors.isEmpty(), qPrintable(describe(read.errors)));
    QVERIFY(index < read.questions.size());
    const InterchangeQuestion &q = read.questions.at(index);
    QCOMPARE(q.question, question);
    QCOMPARE(q.type, type);
    QCOMPARE(keyOf(q), key);
    QCOMPARE(q.category.join(QStringLiteral(" > ")), category);
    QCOMPARE(q.explanation, explanation);
    // Each answer text must be non-empty, with no leading or trailing white space.
    for (const auto &answer : q.answers)
        QVERIFY(!answer.text.isEmpty() && answer.text == answer.text.trimmed());
}

// Each reason need only begin the skip message. Places list the skipped entries in file order.
void TestInterchangeReaders::skippedKindsNamedWithTheirPlace_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QStringList>("reasons");

    QTest::newRow("aiken") << "switching.txt" << 3 << QStringList{"switching.txt:14"}
                           << QStringList{"5 answers"};
    QTest::newRow("gift") << "switching.gift" << 5
                          << QStringList{"switching.gift:25", "switching.gift:27",
                                         "switching.gift:29", "switching.gift:31",
                                         "switching.gift:33"}
                          << QStringList{"essay", "numerical", "short answer", "matching",
                                         "5 answers"};
    QTest::newRow("moodle xml") << "switching.xml" << 3
                                << QStringList{"switching.xml:40", "switching.xml:44",
                                               "switching.xml:48", "switching.xml:49",
                                               "switching.xml:50"}
                                << QStringList{"essay", "cloze", "matching", "numerical",
                                               "short answer"};
}

void TestInterchangeReaders::skippedKindsNamedWithTheirPlace()
{
    QFETCH(QString, input);
    QFETCH(int, questions);
    QFETCH(QStringList, places);
    QFETCH(QStringList, reasons);

    const InterchangeRead read = readData(input);
    QVERIFY2(read.errors.isEmpty(), qPrintable(describe(read.errors)));
    QCOMPARE(read.questions.size(), questions);
    QCOMPARE(placesOf(read.skipped), places);
    // Places are compared first, so read.skipped has as many entries as reasons in these rows and
    // at(i) stays in range.
    for (int i = 0; i < reasons.size(); ++i)
        QVERIFY2(read.skipped.at(i).message.startsWith(reasons.at(i)),
                 qPrintable(read.skipped.at(i).toString()));
}

// One file yields several errors, so the readers go on after a bad place instead of stopping at
// the first. Each message string need only appear inside the error, in the same order as places.
void TestInterchangeReaders::malformedInputNamesEveryPlace_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("aiken") << "broken.txt" << QStringList{"broken.txt:4", "broken.txt:6"}
                           << QStringList{"ANSWER 'E' names none", "no ANSWER line"};
    QTest::newRow("gift") << "broken.gift"
                          << QStringList{"broken.gift:1", "broken.gift:5", "broken.gift:7"}
                          << QStringList{"'{' is not closed", "must start with '='",
                                         "a weight must read"};
    QTest::newRow("moodle xml") << "broken.xml" << QStringList{"broken.xml:5", "broken.xml:9"}
                                << QStringList{"fraction 'abc'", "not well-formed XML"};
}

void TestInterchangeReaders::malformedInputNamesEveryPlace()
{
    QFETCH(QString, input);
    QFETCH(QStringList, places);
    QFETCH(QStringList, messages);

    const InterchangeRead read = readData(input);
    // Questions read beside the errors are not checked. A reader that gives fewer errors fails
    // here, before the loop can go out of range.
    QCOMPARE(placesOf(read.errors), places);
    for (int i = 0; i < messages.size(); ++i)
        QVERIFY2(read.errors.at(i).message.contains(messages.at(i)),
                 qPrintable(read.errors.at(i).toString()));
}

// The QBuffer runs the Moodle reader on an in-memory device. Text marked plain_text keeps tags as
// characters once XML entities are undone. The first answer has no format attribute and is
// flattened like html, so its escaped <b>A</b> comes out as "A".
void TestInterchangeReaders::moodleHtmlBecomesPlainText()
{
    QByteArray xml = R"(<?xml version="1.0"?>
<quiz><question type="multichoice">
<questiontext format="html"><text><![CDATA[<div><p>First&nbsp;&nbsp;para<br/>line two &#x2192; &eacute;x</p>
<ul><li>one</li><li>two</li></ul><script>alert(1)</script><p>Caf&#233; &lt;tag&gt;</p></div>]]></text></questiontext>
<generalfeedback format="plain_text"><text>Keep &lt;b&gt;this&lt;/b&gt; as written</text></generalfeedback>
<answer fraction="100"><text>&lt;b&gt;A&lt;/b&gt;</text></answer>
<answer fraction="0" format="plain_text"><text>1 &lt; 2</text></answer>
</question></quiz>)";
    QBuffer buffer(&xml);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const InterchangeRead read = MoodleXmlReader::read(QStringLiteral("inline.xml"), buffer);
    QVERIFY2(read.errors.isEmpty(), qPrintable(describe(read.errors)));
    QCOMPARE(read.questions.size(), 1);
    const InterchangeQuestion &q = read.questions.first();
    // Traced: both &nbsp; stay as two spaces, <br/> gives one newline, a paragraph end a blank
    // line, each list item its own line, and the script nothing. The last paragraph leaves no
    // trailing newline.
    QCOMPARE(q.question, QStringLiteral("First  para\nline two \u2192 \u00e9x\n\none\ntwo\n\n"
                                        "Caf\u00e9 <tag>"));
    QCOMPARE(q.explanation, QStringLiteral("Keep <b>this</b> as written"));
    QCOMPARE(q.answers.at(0).text, QStringLiteral("A"));
    QCOMPARE(q.answers.at(1).text, QStringLiteral("1 < 2"));
}

// The name is kept as written, "../" steps and space included. The data starts with the PNG
// signature, and the second question has no embedded file.
void TestInterchangeReaders::moodleExhibitIsTheFirstEmbeddedFile()
{
    const InterchangeRead read = readData(QStringLiteral("switching.xml"));
    QVERIFY2(read.errors.isEmpty(), qPrintable(describe(read.errors)));
    const InterchangeQuestion &q = read.questions.first();
    QCOMPARE(q.exhibitName, QStringLiteral("../../topology one.png"));
    QVERIFY(q.exhibitData.startsWith("\x89PNG\r\n"));
    QVERIFY(read.questions.at(1).exhibitName.isEmpty());
}

void TestInterchangeReaders::moodleRefusesADoctype()
{
    const InterchangeRead read = readData(QStringLiteral("doctype.xml"));
    QCOMPARE(placesOf(read.errors), QStringList{"doctype.xml:2"});
    QVERIFY(read.errors.first().message.contains(QLatin1String("DOCTYPE")));
    QVERIFY(read.questions.isEmpty());
}

// Runs of white space collapse and the ends are trimmed. Paragraphs are split by a blank line,
// each <br> adds one newline, and inline tags vanish without adding space. An unknown entity or a
// bare '&' or '<' stays as typed, and a comment goes with the markup inside it.
void TestInterchangeReaders::htmlToPlain_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");
    QTest::newRow("collapsed white space") << "  a \n\t b  " << "a b";
    QTest::newRow("paragraphs") << "<p>a</p><p>b</p>" << "a\n\nb";
    QTest::newRow("line breaks kept, also two") << "a<br>b<br><br>c" << "a\nb\n\nc";
    QTest::newRow("inline tags join") << "a<b>b</b> <i>c</i>" << "ab c";
    QTest::newRow("entities") << "&lt;&gt;&amp;&quot;&#39;&#x41;" << "<>&\"'A";
    QTest::newRow("unknown entity kept") << "a &bogus; b & c" << "a &bogus; b & c";
    QTest::newRow("pre keeps spaces") << "<pre>a  b\n  c</pre>" << "a  b\n  c";
    QTest::newRow("comment dropped") << "a<!-- <p>x</p> -->b" << "ab";
    QTest::newRow("lone angle bracket") << "1 < 2" << "1 < 2";
}

void TestInterchangeReaders::htmlToPlain()
{
    QFETCH(QString, html);
    QFETCH(QString, plain);
    QCOMPARE(HtmlText::toPlain(html), plain);
}

void TestInterchangeReaders::plainTextSurvivesHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "Which switch becomes the root bridge?";
    QTest::newRow("lines and a blank line") << "Line one\nline two\n\nA new paragraph";
    QTest::newRow("aligned command output") << "Switch# show vlan\nVLAN  Name      Status\n1     default   active";
    QTest::newRow("markup characters") << "a < b && c > d; <p> is text";
    QTest::newRow("indented line and tab") << "first\n    second\tthird";
}

void TestInterchangeReaders::plainTextSurvivesHtml()
{
    QFETCH(QString, text);
    // fromPlain must protect repeated spaces, tabs, indents, blank lines and markup characters
    // from the collapsing that toPlain applies, or the text would not come back unchanged.
    QCOMPARE(HtmlText::toPlain(HtmlText::fromPlain(text)), text);
}

void TestInterchangeReaders::giftEscapes()
{
    // Each escape drops its backslash, a doubled backslash gives one backslash, and \n gives a
    // real newline.
    QCOMPARE(GiftReader::unescape(QStringLiteral("a\\{b\\}c\\~d\\=e\\#f\\:g\\\\h\\ni")),
             QStringLiteral("a{b}c~d=e#f:g\\h\ni"));
}

// Only the last path part survives, whether split by '/' or '\'. Leading dots and dashes go. The
// space and é each become '_', so "my topo é.png" gives "my_topo__.png". A name left empty, as
// from ".." or "", becomes the fallback.
void TestInterchangeReaders::fileNamesFromInputsStayInTheirFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");
    QTest::newRow("plain") << "root.png" << "root.png";
    QTest::newRow("parent folders") << "../../etc/passwd" << "passwd";
    QTest::newRow("windows path") << "C:\\Users\\x\\..\\topo.svg" << "topo.svg";
    QTest::newRow("absolute") << "/tmp/evil.png" << "evil.png";
    QTest::newRow("hidden") << ".bashrc" << "bashrc";
    QTest::newRow("only dots") << ".." << "fallback";
    QTest::newRow("spaces and accents") << "my topo é.png" << "my_topo__.png";
    QTest::newRow("leading dash") << "-rf.png" << "rf.png";
    QTest::newRow("empty") << "" << "fallback";
}

void TestInterchangeReaders::fileNamesFromInputsStayInTheirFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);
    const QString result = SafeFileName::sanitise(name, QStringLiteral("fallback"));
    QCOMPARE(result, safe);
    // The result is joined to /x and its folder must still be /x, so no row may give a name that
    // climbs out or is absolute.
    QCOMPARE(QFileInfo(QDir(QStringLiteral("/x")).filePath(result)).absolutePath(),
             QStringLiteral("/x"));
}

// Runs the slots with no GUI application object. The moc include supplies the Q_OBJECT code for a
// class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestInterchangeReaders)
#include "tst_interchangereaders.moc"
