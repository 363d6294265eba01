/*
 * Saves ExamReport values as PDF through ReportWriter and reads the files back with PdfText. The
 * cases check the choice of paper, the page size, searchable head and section text, literal
 * candidate and bank texts, exhibits, page numbering and the error for an unwritable path. Each
 * case runs inside the working folder entered in init. save() returns pdftotext's layout text, or
 * "" when saving failed, so the caller's later checks fail too.
 */
#include "PdfText.h"
#include "WorkingFolder.h"
#include "report/ReportWriter.h"

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Each missed question belongs to Spanning Tree with answer 2 right. Even-numbered ones chose
// answer 1 and odd ones chose nothing, so half are unanswered.
ExamReport sampleReport(int missed)
{
    ExamReport report;
    report.title = QStringLiteral("KESP DROVA Practice Exam");
    report.candidate = QStringLiteral("Alice Moreau");
    report.dateText = QStringLiteral("12/13/26");
    report.timeText = QStringLiteral("5:10:00 AM");
    report.timeUsedText = QStringLiteral("1:05:09 of 2:00:00");
    report.scoreText = QStringLiteral("652/1000");
    report.passScoreText = QStringLiteral("700/1000");
    report.verdictText = QStringLiteral("Sorry, please try again!");
    report.questionCount = 95;
    report.sections = {{QStringLiteral("Spanning Tree"), 10, 7, 70, 9},
                       {QStringLiteral("VLANs and trunking"), 12, 12, 100, 12}};
    for (int i = 0; i < missed; ++i) {
        ExamReport::MissedQuestion q;
        q.number = i + 1;
        q.id = 500 + i;
        q.section = QStringLiteral("Spanning Tree");
        q.question = QStringLiteral("Which switch becomes the root bridge in case %1?").arg(i);
        q.answers = {QStringLiteral("Switch A"), QStringLiteral("Switch B"),
                     QStringLiteral("Switch C"), QStringLiteral("Switch D")};
        q.chosen = {i % 2 == 0, false, false, false};
        q.correct = {false, true, false, false};
        q.explanation = QStringLiteral("The lowest bridge ID wins, case %1.").arg(i);
        report.missed << q;
    }
    return report;
}

// A framed SVG with a blue diagonal and the label as a text element, so a render of it can be
// searched for blue pixels.
QString svgWithText(const QString &label)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"200\">"
                          "<rect x=\"10\" y=\"10\" width=\"380\" height=\"180\" fill=\"none\" "
                          "stroke=\"black\"/><line x1=\"10\" y1=\"10\" x2=\"390\" y2=\"190\" "
                          "stroke=\"blue\"/><text x=\"40\" y=\"100\" font-family=\"DejaVu Sans\" "
                          "font-size=\"20\">%1</text></svg>")
        .arg(label);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed QVERIFY returns only from this helper, and the calling test goes on after it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestReportWriter : public QObject
{
    Q_OBJECT

private:
    WorkingFolder m_folder;

    QString path(const QString &name) const { return QDir(m_folder.path()).filePath(name); }

    QString save(const ExamReport &report, const QString &name,
                 const QPageSize &paper = QPageSize(QPageSize::A4))
    {
        QString error;
        const bool saved = ReportWriter::savePdf(report, path(name), paper, &error);
        if (!saved)
            qWarning("%s", qPrintable(error));
        return saved ? PdfText::text(path(name)) : QString();
    }

private Q_SLOTS:
    void init() { QVERIFY(m_folder.enter()); }
    void cleanup() { m_folder.leave(); }

    void paperFromTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("paper");
        // Rows expect Letter for the US, Canadian and Mexican locales and A4 for every other
        // locale listed, the C locale included.
        QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
        QTest::newRow("Canada") << "fr_CA" << int(QPageSize::Letter);
        QTest::newRow("Mexico") << "es_MX" << int(QPageSize::Letter);
        QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
        QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
        QTest::newRow("Japan") << "ja_JP" << int(QPageSize::A4);
        QTest::newRow("C") << "C" << int(QPageSize::A4);
    }
    void paperFromTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, paper);
        QCOMPARE(int(ReportWriter::paperFor(QLocale(locale)).id()), paper);
    }

    void pageSizeInTheFile_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("size");
        // pdfinfo's wording: A4 is 595 x 842 points, Letter 612 x 792.
        QTest::newRow("A4") << int(QPageSize::A4) << "595 x 842 pts (A4)";
        QTest::newRow("Letter") << int(QPageSize::Letter) << "612 x 792 pts (letter)";
    }
    void pageSizeInTheFile()
    {
        QFETCH(int, paper);
        QFETCH(QString, size);
        const QString text =
            save(sampleReport(2), QStringLiteral("r.pdf"), QPageSize(QPageSize::PageSizeId(paper)));
        // Checked first, because info() on a file that was never written would give just an empty
        // field.
        QVERIFY(!text.isEmpty());
        QCOMPARE(PdfText::info(path(QStringLiteral("r.pdf")), QStringLiteral("Page size")), size);
    }

    // The head of the report as text a reader can select and search.
    void resultAndSectionsAsText()
    {
        // One missed question fits on one page, hence "Page 1 of 1". No field of sampleReport
        // holds "Not passed", so the writer produces that text itself.
        const QString text = save(sampleReport(1), QStringLiteral("r.pdf"));
        for (const QString &expected :
             {QStringLiteral("KESP DROVA Practice Exam"), QStringLiteral("Alice Moreau"),
              QStringLiteral("12/13/26"), QStringLiteral("1:05:09 of 2:00:00"),
              QStringLiteral("652/1000"), QStringLiteral("700/1000"), QStringLiteral("Not passed"),
              QStringLiteral("Sorry, please try again!")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\n") + text));
        // Each pattern must match one whole layout line, and \s+ accepts whatever column spacing
        // pdftotext gives. The last number matches total minus answered: 10 - 9 = 1 here and 12 -
        // 12 = 0 below.
        const QRegularExpression stp(
            QStringLiteral("^\\s*Spanning Tree\\s+7\\s+10\\s+70 %\\s+9\\s+1\\s*$"),
            QRegularExpression::MultilineOption);
        const QRegularExpression vlan(
            QStringLiteral("^\\s*VLANs and trunking\\s+12\\s+12\\s+100 %\\s+12\\s+0\\s*$"),
            QRegularExpression::MultilineOption);
        QVERIFY2(stp.match(text).hasMatch(), qPrintable(text));
        QVERIFY2(vlan.match(text).hasMatch(), qPrintable(text));
        // Uses the question's number and questionCount, not the count of missed questions.
        QVERIFY(text.contains(QStringLiteral("Question 1 of 95")));
        // Marks are printed as 1-based answer numbers: chosen {true, false, false, false} reads
        // "1" and correct {false, true, false, false} reads "2".
        QVERIFY(text.contains(QStringLiteral("Your choice(s): 1")));
        QVERIFY(text.contains(QStringLiteral("Correct answer(s): 2")));
        QVERIFY(text.contains(QStringLiteral("The lowest bridge ID wins, case 0.")));
        QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    }

    // Texts from the candidate and the bank are never read as markup.
    void textsArePlain()
    {
        ExamReport report = sampleReport(1);
        report.candidate = QStringLiteral("<b>Bob</b> & \"Co\"");
        // The literal "&amp;" must not be turned into '&'.
        report.missed[0].question = QStringLiteral("Is <vlan 10> & <vlan 20> one &amp; domain?");
        report.missed[0].explanation = QStringLiteral("<i>No</i>: line one\nline two");
        const QString text = save(report, QStringLiteral("r.pdf"));
        QVERIFY2(text.contains(QStringLiteral("<b>Bob</b> & \"Co\"")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Is <vlan 10> & <vlan 20> one &amp; domain?")));
        QVERIFY(text.contains(QStringLiteral("<i>No</i>: line one")));
        // The newline in the explanation must still end the first line.
        QVERIFY(text.contains(QStringLiteral("line two")));
    }

    // An SVG exhibit is drawn as vectors: its text stays text and no picture is embedded;
    // a PNG exhibit goes in as a picture; an unreadable one is named.
    void exhibits()
    {
        writeFile(path(QStringLiteral("stp.svg")),
                  svgWithText(QStringLiteral("ROOT-BRIDGE-42")).toUtf8());
        QImage png(120, 60, QImage::Format_RGB32);
        png.fill(Qt::green);
        QVERIFY(png.save(path(QStringLiteral("ports.png"))));
        ExamReport report = sampleReport(3);
        report.missed[0].exhibitPath = path(QStringLiteral("stp.svg"));
        const QString vectorText = save(report, QStringLiteral("svg.pdf"));
        QVERIFY(vectorText.contains(QStringLiteral("The lowest bridge ID wins, case 0.")));
        // pdfimages lists no picture at all for the SVG exhibit.
        QCOMPARE(PdfText::images(path(QStringLiteral("svg.pdf"))), QStringList());
        // Drawn all the same: the exhibit's blue line shows on the rendered page.
        const QImage page = PdfText::page(path(QStringLiteral("svg.pdf")), 1);
        QVERIFY(!page.isNull());
        int blue = 0;
        // A pixel counts when blue is above 200 and red and green are below 120. More than 100
        // such pixels on the 72 dpi render shows the diagonal was drawn.
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                blue += c.blue() > 200 && c.red() < 120 && c.green() < 120;
            }
        }
        QVERIFY2(blue > 100, qPrintable(QString::number(blue)));

        // Question 0 keeps the SVG, question 1 gets the PNG and question 2 a file that does not
        // exist. So exactly one picture is embedded, and the missing file is named in the text.
        report.missed[1].exhibitPath = path(QStringLiteral("ports.png"));
        report.missed[2].exhibitPath = path(QStringLiteral("missing.svg"));
        const QString mixed = save(report, QStringLiteral("mixed.pdf"));
        QCOMPARE(PdfText::images(path(QStringLiteral("mixed.pdf"))).size(), 1);
        QVERIFY(mixed.contains(QStringLiteral("could not be read")));
        QVERIFY(mixed.contains(QStringLiteral("missing.svg")));
    }

    // Many missed questions run over pages, each numbered, none lost.
    void pagesAreNumbered()
    {
        const ExamReport report = sampleReport(60);
        const QString text = save(report, QStringLiteral("long.pdf"));
        // The page count comes from pdfinfo and each "Page n of N" is checked against it.
        const int pages =
            PdfText::info(path(QStringLiteral("long.pdf")), QStringLiteral("Pages")).toInt();
        QVERIFY2(pages > 3, qPrintable(QString::number(pages)));
        for (int page = 1; page <= pages; ++page)
            QVERIFY(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)));
        // Explanations must appear in report order, each search starting at the previous match, so
        // none is lost or moved. The trailing period keeps "case 1." from matching inside "case
        // 10.".
        int from = 0;
        for (const auto &q : report.missed) {
            const int at = text.indexOf(q.explanation, from);
            QVERIFY2(at >= 0, qPrintable(q.explanation));
            from = at;
        }
    }

    void unwritableFileIsReported()
    {
        QString error;
        // The folder no/such/folder does not exist, so savePdf must return false and name the file
        // in its error.
        const QString file = path(QStringLiteral("no/such/folder/r.pdf"));
        QVERIFY(!ReportWriter::savePdf(sampleReport(1), file, QPageSize(QPageSize::A4), &error));
        QVERIFY2(error.contains(file), qPrintable(error));
    }
};

// QTEST_MAIN gives this test a GUI application object, where the reader tests use
// QTEST_GUILESS_MAIN.
QTEST_MAIN(TestReportWriter)
#include "tst_reportwriter.moc"
