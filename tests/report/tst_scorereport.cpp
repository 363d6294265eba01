#include "PdfText.h"
#include "ScoringFixture.h"
#include "report/ReportReader.h"
#include "shell/PdfPrinter.h"

#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <random>

using Question = TestBank::Question;

namespace {

// A printer that only takes pictures of screens, like the tests' and a broken system's.
class PictureOnlyPrinter : public PrintTarget
{
public:
    bool print(const QImage &, QString *error) override
    {
        *error = QStringLiteral("No printer is installed.");
        return false;
    }
};

QStringList kinds(const ScriptedMessageBoxes &boxes)
{
    QStringList out;
    for (const auto &box : boxes.shown)
        out << box.kind;
    return out;
}

} // namespace

class TestScoreReport : public QObject
{
    Q_OBJECT

private:
    QList<QUrl> m_opened;
    bool m_openWorks = true;

    // 95 drawn questions in a shuffled order over three categories: the first `right`
    // of the drawing answered right, then `wrong` answered wrongly, the rest unanswered.
    std::unique_ptr<ScoringFixture> takeExam(int right, int wrong, QList<qint64> *order)
    {
        auto f = std::make_unique<ScoringFixture>(EditionSettings::full(), 3);
        const QList<Question> questions = TestBank::standardQuestions(95, 3, 1001);
        f->addQuestions(2, questions);
        QList<Question> drawn = questions;
        std::shuffle(drawn.begin(), drawn.end(), std::mt19937(7));
        for (int i = 0; i < drawn.size(); ++i) {
            TestBank::exec(f->bankPath(),
                           QStringLiteral("INSERT INTO tblRandom (sl_no, ID) VALUES (%1, %2)")
                               .arg(i + 1)
                               .arg(drawn[i].id));
            if (i < right)
                f->answer(2, drawn[i], true);
            else if (i < right + wrong) {
                TestBank::Marks other = drawn[i].key;
                std::rotate(other.begin(), other.begin() + 1, other.end());
                TestBank::setMarks(f->bankPath(), 2, drawn[i].id, other);
            }
            order->append(drawn[i].id);
        }
        m_opened.clear();
        m_openWorks = true;
        f->context().setUrlOpener([this](const QUrl &url) {
            m_opened << url;
            return m_openWorks;
        });
        f->context().state().examSecondsUsed = 2525;
        f->endExam(2, QStringLiteral("Alice Moreau"));
        return f;
    }

    void click(ScoringFixture &f, const QString &button)
    {
        auto *b = f.control<QPushButton>(button);
        QVERIFY2(b, qPrintable(button));
        QTest::mouseClick(b, Qt::LeftButton);
    }

private Q_SLOTS:
    // The two buttons stand in free space below the design's, with access keys of their own.
    void buttonsInFreeSpace()
    {
        QList<qint64> order;
        auto f = takeExam(95, 0, &order);
        QWidget *window = f->sheetWindow();
        auto *save = f->control<QPushButton>(QStringLiteral("cmdSaveReport"));
        auto *print = f->control<QPushButton>(QStringLiteral("cmdPrintReport"));
        QVERIFY(save && print);
        QCOMPARE(save->text(), QStringLiteral("Save &Report"));
        QCOMPARE(print->text(), QStringLiteral("Print Repor&t"));
        QCOMPARE(save->x(), f->control<QPushButton>(QStringLiteral("CmdExit"))->x());
        const auto children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *added : {static_cast<QWidget *>(save), static_cast<QWidget *>(print)}) {
            for (QWidget *other : children) {
                if (other != added && other->isVisible())
                    QVERIFY2(!other->geometry().intersects(added->geometry()),
                             qPrintable(added->objectName() + " overlaps " + other->objectName()));
            }
        }
    }

    // The saved report holds the score, every section line (the same figures as the sheet's
    // results) and every missed question's number and explanation in exam order; the
    // candidate is offered the file's folder.
    void savedReportReadsBack()
    {
        QList<qint64> order;
        auto f = takeExam(60, 20, &order);
        const QString file = QDir(f->dir()).filePath(QStringLiteral("report.pdf"));
        f->boxes().saveAnswers.enqueue(file);
        f->boxes().messageAnswers.enqueue(QMessageBox::Yes);
        click(*f, QStringLiteral("cmdSaveReport"));

        QCOMPARE(kinds(f->boxes()), (QStringList{"save", "message"}));
        const auto &shown = f->boxes().shown;
        QVERIFY2(shown[0].defaultText.endsWith(
                     QStringLiteral("Score Report - Alice Moreau - %1.pdf")
                         .arg(f->sheet()->result().takenAt.date().toString("yyyy-MM-dd"))),
                 qPrintable(shown[0].defaultText));
        QVERIFY2(shown[1].text.contains(QDir::toNativeSeparators(file)), qPrintable(shown[1].text));
        QCOMPARE(shown[1].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(file).absolutePath())});

        const QString text = PdfText::text(file);
        QVERIFY(!text.isEmpty());
        const ScoreResult &result = f->sheet()->result();
        QCOMPARE(result.scoreText, QStringLiteral("631/1000"));
        QVERIFY(QRegularExpression(QStringLiteral("Score:\\s+631/1000")).match(text).hasMatch());
        QVERIFY(
            QRegularExpression(QStringLiteral("Pass score:\\s+700/1000")).match(text).hasMatch());
        QVERIFY(text.contains(QStringLiteral("Sorry, please try again!")));
        QVERIFY(text.contains(QStringLiteral("0:42:05 of 2:00:00")));
        QVERIFY(text.contains(QStringLiteral("Alice Moreau")));

        // Every section line, with the sheet's own figures beside the answered count.
        const QStringList sheetRows = f->categoryScoreRows();
        QCOMPARE(sheetRows.size(), 3);
        for (int c = 0; c < 3; ++c) {
            const QStringList figures = sheetRows[c].split(u'|'); // total|right|percent
            const QRegularExpression line(
                QStringLiteral("^\\s*Category %1\\s+%2\\s+%3\\s+%4 %\\s+(\\d+)\\s+(\\d+)\\s*$")
                    .arg(c)
                    .arg(figures[1], figures[0], figures[2]),
                QRegularExpression::MultilineOption);
            const auto match = line.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(sheetRows[c] + "\n" + text));
            QCOMPARE(match.captured(1).toInt() + match.captured(2).toInt(), figures[0].toInt());
        }

        // 35 missed, in exam order: questions 61 to 95 of the drawing.
        QVERIFY(text.contains(
            QStringLiteral("Questions answered wrongly or left unanswered: 35 of 95")));
        int from = 0;
        for (int number = 61; number <= 95; ++number) {
            const qint64 id = order[number - 1];
            const QRegularExpression head(QStringLiteral("Question %1 of 95 \u2013 %2")
                                              .arg(number)
                                              .arg(number <= 80 ? QStringLiteral("answered wrongly")
                                                                : QStringLiteral("not answered")));
            const auto at = head.match(text, from);
            QVERIFY2(at.hasMatch(), qPrintable(QString::number(number)));
            const QRegularExpression why(QStringLiteral("Explanation %1\\b").arg(id));
            const auto explained = why.match(text, at.capturedEnd());
            QVERIFY2(explained.hasMatch(), qPrintable(QString::number(id)));
            from = explained.capturedEnd();
        }
        // No question answered right is listed.
        for (int number = 1; number <= 60; ++number)
            QVERIFY(!text.contains(QStringLiteral("Question %1 of 95 ").arg(number)));
        QVERIFY(f->sheetWindow()->isVisible());
    }

    void savingAnswered_data()
    {
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<bool>("openFolder");
        QTest::addColumn<bool>("folderOpens");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("written");
        QTest::newRow("cancelled") << "" << false << true << QStringList{"save"} << "";
        QTest::newRow("suffix added, folder declined")
            << "mine" << false << true << QStringList{"save", "message"} << "mine.pdf";
        QTest::newRow("folder cannot be opened")
            << "r.pdf" << true << false << QStringList{"save", "message", "message"} << "r.pdf";
        QTest::newRow("cannot be written")
            << "no/such/folder/r.pdf" << false << true << QStringList{"save", "message"} << "";
    }
    void savingAnswered()
    {
        QFETCH(QString, saveAs);
        QFETCH(bool, openFolder);
        QFETCH(bool, folderOpens);
        QFETCH(QStringList, asked);
        QFETCH(QString, written);
        QList<qint64> order;
        auto f = takeExam(90, 2, &order);
        m_openWorks = folderOpens;
        const QStringList before = QDir(f->dir()).entryList(QDir::Files);
        f->boxes().saveAnswers.enqueue(saveAs.isEmpty() ? QString()
                                                        : QDir(f->dir()).filePath(saveAs));
        f->boxes().messageAnswers.enqueue(openFolder ? QMessageBox::Yes : QMessageBox::No);
        click(*f, QStringLiteral("cmdSaveReport"));
        QCOMPARE(kinds(f->boxes()), asked);
        QCOMPARE(m_opened.size(), openFolder ? 1 : 0);
        if (written.isEmpty()) {
            QCOMPARE(QDir(f->dir()).entryList(QDir::Files), before);
            if (asked.size() > 1) {
                QCOMPARE(f->boxes().shown[1].icon, MessageBoxes::Icon::Critical);
                QVERIFY(f->boxes().shown[1].text.contains(QStringLiteral("could not be saved")));
            }
        } else {
            QVERIFY(PdfText::text(QDir(f->dir()).filePath(written))
                        .contains(QStringLiteral("Question 91 of 95")));
        }
        if (asked.size() == 3) {
            QCOMPARE(f->boxes().shown[2].icon, MessageBoxes::Icon::Warning);
            QVERIFY(f->boxes().shown[2].text.contains(QStringLiteral("could not be opened")));
        }
        QVERIFY(f->sheetWindow()->isVisible());
    }

    // Print Report prints the same document on the printer; a printer that cannot print
    // documents leads to the offer to save it.
    void printReport_data()
    {
        QTest::addColumn<bool>("printerPrintsDocuments");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("printed") << true << QStringList{};
        QTest::newRow("no printer, saved") << false << QStringList{"message", "save", "message"};
    }
    void printReport()
    {
        QFETCH(bool, printerPrintsDocuments);
        QFETCH(QStringList, asked);
        QList<qint64> order;
        auto f = takeExam(93, 1, &order);
        const QString file = QDir(f->dir()).filePath(QStringLiteral("printed.pdf"));
        if (printerPrintsDocuments)
            f->context().setPrintTarget(std::make_unique<PdfPrinter>(file));
        else
            f->context().setPrintTarget(std::make_unique<PictureOnlyPrinter>());
        f->boxes().messageAnswers.enqueue(QMessageBox::Yes); // save instead
        f->boxes().messageAnswers.enqueue(QMessageBox::No);  // do not open the folder
        f->boxes().saveAnswers.enqueue(file);
        click(*f, QStringLiteral("cmdPrintReport"));
        QCOMPARE(kinds(f->boxes()), asked);
        if (!printerPrintsDocuments)
            QVERIFY(f->boxes().shown[0].text.startsWith(
                QStringLiteral("The score report could not be printed.")));
        const QString text = PdfText::text(file);
        QVERIFY(text.contains(QStringLiteral("Question 94 of 95 \u2013 answered wrongly")));
        QVERIFY(text.contains(QStringLiteral("Question 95 of 95 \u2013 not answered")));
        QVERIFY(text.contains(QStringLiteral("Explanation %1").arg(order[94])));
    }
};

QTEST_MAIN(TestScoreReport)
#include "tst_scorereport.moc"
