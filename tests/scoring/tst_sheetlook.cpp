#include "ScoringFixture.h"
#include "scoring/PrintOrSave.h"
#include "scoring/ScoreSheet.h"
#include "shell/Twips.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QTableView>
#include <QTextLayout>
#include <QtTest>

using Question = TestBank::Question;

namespace {

// Keeps the last picture printed.
class PictureKeeper : public PrintTarget
{
public:
    bool print(const QImage &picture, QString *) override
    {
        last = picture;
        if (whilePrinting)
            whilePrinting();
        return true;
    }
    QImage last;
    std::function<void()> whilePrinting;
};

// True when the band holds a pixel much darker than the grid's white: a letter or digit.
bool holdsText(const QImage &picture, const QRect &band)
{
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            if (qGray(picture.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

} // namespace

// What the candidate sees of the score sheet, and what is printed or saved of it: names
// from outside as plain text, every category, names of any length and script.
class TestSheetLook : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScoringFixture> sheetFor(const QString &candidate, int categories = 3)
    {
        auto f = std::make_unique<ScoringFixture>(EditionSettings::full(), categories);
        const QList<Question> questions = TestBank::standardQuestions(95, categories);
        f->addQuestions(1, questions);
        f->answerRight(1, questions, 90);
        f->endExam(1, candidate);
        return f;
    }
    PictureKeeper *keepPrints(ScoringFixture &f)
    {
        auto keeper = std::make_unique<PictureKeeper>();
        PictureKeeper *kept = keeper.get();
        f.context().setPrintTarget(std::move(keeper));
        return kept;
    }

private Q_SLOTS:
    // A name typed as markup is shown, and printed, letter for letter.
    void markupInTheNameIsPlainText()
    {
        const QString name = QStringLiteral("<h1>Eve</h1> and more");
        auto f = sheetFor(name);
        auto *label = f->control<QLabel>("lblCandName");
        QCOMPARE(label->text(), name);
        QCOMPARE(label->textFormat(), Qt::PlainText);

        PictureKeeper *printer = keepPrints(*f);
        QTest::mouseClick(f->control<QPushButton>("cmdPrint"), Qt::LeftButton);
        QVERIFY(!printer->last.isNull());

        // The same label showing the name as plain text, drawn on its own.
        QLabel reference;
        reference.setTextFormat(Qt::PlainText);
        reference.setText(name);
        reference.setFont(label->font());
        reference.setPalette(label->palette());
        reference.setAutoFillBackground(true);
        reference.setAlignment(label->alignment());
        reference.resize(label->size());
        const QImage expected = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage printed =
            printer->last.copy(label->geometry()).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(printed.size(), expected.size());
        QVERIFY2(printed == expected, "the printed name differs from the name as plain text");
    }

    // The grids show nine or so rows on screen; the page shows every category.
    void everyCategoryIsPrinted()
    {
        constexpr int count = 12;
        auto f = sheetFor(QStringLiteral("Alice Moreau"), count);
        auto *categories = f->control<QTableView>("DBGrid1");
        auto *results = f->control<QTableView>("DBGrid2");
        QCOMPARE(categories->model()->rowCount(), count);
        const int rowHeight = categories->rowHeight(0);
        const QRect onScreen = categories->geometry();
        // The last row lies wholly below the grid as it stands on screen.
        QVERIFY2(categories->frameWidth() + (count - 1) * rowHeight > onScreen.height(),
                 "the fixture must have more categories than the grid shows");

        PictureKeeper *printer = keepPrints(*f);
        // While the page prints (and any message about it shows) the screen is as designed.
        QRect whilePrinting;
        printer->whilePrinting = [&] { whilePrinting = categories->geometry(); };
        QTest::mouseClick(f->control<QPushButton>("cmdPrint"), Qt::LeftButton);
        QVERIFY(!printer->last.isNull());
        QCOMPARE(whilePrinting, onScreen);

        // The band of the last row, inside each grid's left and right edges.
        for (QTableView *grid : {categories, results}) {
            const int frame = grid->frameWidth();
            const QRect row(grid->x() + frame + 1, grid->y() + frame + (count - 1) * rowHeight + 2,
                            grid->width() - 2 * frame - 2, rowHeight - 4);
            QVERIFY(row.top() > onScreen.bottom());
            QVERIFY2(holdsText(printer->last, row), qPrintable(grid->objectName()));
        }
        // On screen the grids stand as designed again.
        QCOMPARE(categories->geometry(), onScreen);
        QCOMPARE(results->height(), Twips::toPixels(2250));
    }

    // A name longer than the box keeps its beginning readable and whole in a tooltip.
    void longNameShowsItsBeginning()
    {
        QString name = QStringLiteral("Maximiliane Alexandra Konstanze");
        for (int i = 0; name.size() < 200; ++i)
            name += QStringLiteral(" von Hohenberg-%1").arg(i);
        auto f = sheetFor(name);
        auto *label = f->control<QLabel>("lblCandName");
        const QString shown = label->text();
        QVERIFY2(shown.startsWith(QStringLiteral("Maximiliane Alexandra")), qPrintable(shown));
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(shown) <=
                     label->contentsRect().width(),
                 qPrintable(shown));
        QCOMPARE(label->toolTip(), name);
        // A name that fits is shown whole, without a tooltip.
        auto g = sheetFor(QStringLiteral("Alice Moreau"));
        QCOMPARE(g->control<QLabel>("lblCandName")->text(), QStringLiteral("Alice Moreau"));
        QVERIFY(g->control<QLabel>("lblCandName")->toolTip().isEmpty());
    }

    // Chinese and Japanese names are drawn with real letters, not empty boxes.
    void cjkNameHasItsLetters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Chinese") << QStringLiteral("王小明");
        QTest::newRow("Japanese") << QStringLiteral("山田 花子");
        QTest::newRow("mixed") << QStringLiteral("Li 李娜");
    }
    void cjkNameHasItsLetters()
    {
        QFETCH(QString, name);
        auto f = sheetFor(name);
        auto *label = f->control<QLabel>("lblCandName");
        QCOMPARE(label->text(), name);
        QVERIFY(label->font().families().contains(Twips::cjkFallbackFamily));
        QTextLayout layout(name, label->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        const auto runs = layout.glyphRuns();
        for (const QGlyphRun &run : runs) {
            for (quint32 glyph : run.glyphIndexes()) {
                ++glyphs;
                QVERIFY2(glyph != 0, qPrintable(run.rawFont().familyName()));
            }
        }
        QCOMPARE(glyphs, name.size());
    }

    // The file name offered for the PDF stays within what a file system takes.
    void pdfNameFitsTheFileSystem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("10,000 letters") << QString(10000, u'a');
        QTest::newRow("10,000 Chinese letters") << QString(10000, QChar(0x738B));
        QTest::newRow("letters beyond the basic plane")
            << QString::fromUcs4(std::u32string(300, U'\U0001F600').c_str());
    }
    void pdfNameFitsTheFileSystem()
    {
        QFETCH(QString, name);
        auto f = sheetFor(name);
        const QString pdf = f->sheet()->pdfName();
        QVERIFY2(QFile::encodeName(pdf).size() <= PrintOrSave::fileNameBytes,
                 QByteArray::number(QFile::encodeName(pdf).size()));
        QVERIFY(pdf.startsWith(QStringLiteral("Score Sheet - ") + name.left(10)));
        const QString date =
            f->sheet()->result().takenAt.date().toString(QStringLiteral("yyyy-MM-dd"));
        QVERIFY2(pdf.endsWith(QStringLiteral(" - %1.pdf").arg(date)), qPrintable(pdf));
        // No half character at the cut.
        QCOMPARE(QString::fromUtf8(pdf.toUtf8()), pdf);
        // The file can really be written under that name.
        QFile file(QDir(f->dir()).filePath(PrintOrSave::safeFileName(pdf)));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    }
};

QTEST_MAIN(TestSheetLook)
#include "tst_sheetlook.moc"
