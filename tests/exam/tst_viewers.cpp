#include "FirstPickRandom.h"
#include "ScriptedMessageBoxes.h"
#include "TestBank.h"
#include "WorkingFolder.h"
#include "bank/RandomSource.h"
#include "bank/RecordView.h"
#include "bank/SqliteDatabase.h"
#include "exam/ExamScreen.h"
#include "exam/ExamScreens.h"
#include "exam/viewers/AnswerPeekScreen.h"
#include "exam/viewers/ExhibitPicture.h"
#include "exam/viewers/ExhibitViewerScreen.h"
#include "exam/viewers/ViewerScreens.h"
#include "shell/AppContext.h"
#include "shell/ShellScreens.h"
#include "shell/Twips.h"

#include <QCheckBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <cmath>

namespace {

const QString examScreen = QStringLiteral("Form211");
const QString peekScreen = QStringLiteral("Form5");
const QString viewerScreen = QStringLiteral("Form2C");
constexpr int aDay = 24 * 3600 * 1000;

// A window that notes each time it is shown, so the order of shows can be read back.
class LoggingWindow : public QWidget
{
public:
    LoggingWindow(QString name, QStringList *shows) : m_name(std::move(name)), m_shows(shows) {}

protected:
    void showEvent(QShowEvent *event) override
    {
        m_shows->append(m_name);
        QWidget::showEvent(event);
    }

private:
    QString m_name;
    QStringList *m_shows;
};

// Stands in for a screen written elsewhere (score sheet, reviews, or the exam screen where
// only the way back matters).
class StandInScreen : public Screen
{
public:
    StandInScreen(AppContext &context, const QString &name, QStringList *shows)
        : Screen(context, name, Kind::FullScreen), m_shows(shows)
    {
    }

protected:
    QWidget *createWindow() override { return new LoggingWindow(name(), m_shows); }

private:
    QStringList *m_shows;
};

using Marks = TestBank::Marks;

void writeImage(const QString &path, const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY2(image.save(path, "PNG"), qPrintable(path));
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

QString textOf(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return plain->toPlainText();
    qFatal("text2 is neither a line nor a text box");
}

} // namespace

class TestViewers : public QObject
{
    Q_OBJECT

private:
    WorkingFolder m_folder;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    std::unique_ptr<AppContext> m_context;
    QStringList m_shows;

    ScreenManager &screens() { return m_context->screens(); }
    QString bankPath() const { return m_context->bankFile(); }

    // standInExam: the exam screen is a stand-in, for tests of the viewer's way back only.
    void start(const EditionSettings &edition, bool standInExam = false)
    {
        m_shows.clear();
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
        m_context = std::make_unique<AppContext>(edition, *m_boxes);
        m_context->setRandomSource(std::make_unique<FirstPickRandom>());
        // With the first pick, question n of exam e has the ID (e - 1) * 1000 + n.
        TestBank::createWithExams(edition.bankFile);
        registerShellScreens(screens());
        registerExamScreens(screens());
        registerViewerScreens(screens());
        QStringList standIns = {QStringLiteral("Form3"),  QStringLiteral("Form11"),
                                QStringLiteral("Form12"), QStringLiteral("Form13"),
                                QStringLiteral("Form41"), QStringLiteral("Form42"),
                                QStringLiteral("Form43")};
        if (standInExam)
            standIns << examScreen;
        for (const QString &name : std::as_const(standIns)) {
            screens().registerScreen(name, [this, name](AppContext &c) {
                return std::make_unique<StandInScreen>(c, name, &m_shows);
            });
        }
        screens().show(QStringLiteral("Form1"));
    }

    ExamScreen *openExam(int exam = 1)
    {
        m_context->state().currentExam = exam;
        screens().show(examScreen);
        auto *screen = screens().instanceAs<ExamScreen>(examScreen);
        // Ticks come only from the tests.
        screen->timer()->setInterval(aDay);
        return screen;
    }
    QWidget *windowOf(const QString &screen)
    {
        Screen *found = screens().instance(screen);
        if (!found || !found->window())
            qFatal("screen %s is not loaded", qPrintable(screen));
        return found->window();
    }
    template <class T> T *control(const QString &screen, const QString &name)
    {
        auto *found = windowOf(screen)->findChild<T *>(name);
        if (!found)
            qFatal("no control %s on %s", qPrintable(name), qPrintable(screen));
        return found;
    }
    QWidget *text2(const QString &screen, int index)
    {
        const auto boxes = windowOf(screen)->findChildren<QWidget *>(QStringLiteral("text2"));
        for (QWidget *box : boxes) {
            if (box->property("index").toInt() == index)
                return box;
        }
        qFatal("no text2(%d) on %s", index, qPrintable(screen));
    }
    void click(const QString &screen, const QString &name)
    {
        QTest::mouseClick(control<QWidget>(screen, name), Qt::LeftButton);
    }
    qint64 examShownId()
    {
        return control<QLineEdit>(examScreen, QStringLiteral("Text1"))->text().toLongLong();
    }
    QString examShownNumber()
    {
        return control<QLabel>(examScreen, QStringLiteral("LblRec_Count"))->text();
    }

    // "Show Answer Now !" on the exam screen; the peek's real clock is kept from ticking.
    // Null when no peek opened.
    AnswerPeekScreen *peek()
    {
        click(examScreen, QStringLiteral("Command1"));
        auto *screen = screens().instanceAs<AnswerPeekScreen>(peekScreen);
        if (!screen || !screen->isLoaded())
            return nullptr;
        screen->timer()->setInterval(aDay);
        return screen;
    }
    Marks peekMarks()
    {
        Marks marks{};
        for (int i = 0; i < 4; ++i)
            marks[i] =
                control<QCheckBox>(peekScreen, QStringLiteral("Check%1").arg(i + 1))->isChecked();
        return marks;
    }
    QList<QVariantList> rows(const QString &table)
    {
        SqliteDatabase db(bankPath(), SqliteDatabase::Mode::ReadOnly);
        SqliteStatement select =
            db.prepare(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table));
        QList<QVariantList> out;
        while (select.step()) {
            QVariantList row;
            for (int c = 0; c < select.columnCount(); ++c)
                row << select.value(c);
            out << row;
        }
        return out;
    }
    QByteArray bankBytes()
    {
        QFile file(bankPath());
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read the bank");
        return file.readAll();
    }

    ExhibitViewerScreen *viewer()
    {
        return screens().instanceAs<ExhibitViewerScreen>(viewerScreen);
    }
    // The picture box as a candidate sees it.
    QImage shownPicture() { return viewer()->picture()->grab().toImage(); }
    QPoint insideTopLeft() { return viewer()->picture()->contentsRect().topLeft(); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_folder.enter()); }
    void cleanupTestCase() { m_folder.leave(); }
    void cleanup()
    {
        m_context.reset();
        m_boxes.reset();
    }

    void peekShowsTheKeyOfTheQuestionOnScreen_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<int>("exam");
        QTest::newRow("exam 1") << false << 1;
        QTest::newRow("exam 2") << false << 2;
        QTest::newRow("exam 3") << false << 3;
        QTest::newRow("demo") << true << 1;
    }

    void peekShowsTheKeyOfTheQuestionOnScreen()
    {
        QFETCH(bool, demo);
        QFETCH(int, exam);
        start(demo ? EditionSettings::demo() : EditionSettings::full());
        const qint64 id = (exam - 1) * 1000 + 3;
        const QString key = QStringLiteral("exam%1%1").arg(exam);
        // The key's own texts and a multiple-answer key, so the peek is seen to read the key.
        TestBank::exec(bankPath(), QStringLiteral("UPDATE %1 SET question = 'Key question', "
                                                  "answer2 = 'Key answer 2', explanation = "
                                                  "'Key explanation' WHERE ID = %2")
                                       .arg(key)
                                       .arg(id));
        TestBank::exec(bankPath(), QStringLiteral("UPDATE %1 SET correctanswer1 = 0, "
                                                  "correctanswer2 = 1, correctanswer3 = 0, "
                                                  "correctanswer4 = 1 WHERE ID = %2")
                                       .arg(key)
                                       .arg(id));
        // Rows of an earlier peek must go.
        TestBank::exec(bankPath(), QStringLiteral("INSERT INTO showans (id) VALUES (77), (78)"));

        ExamScreen *exam1 = openExam(exam);
        exam1->nextQuestion();
        exam1->nextQuestion();
        QCOMPARE(examShownId(), id);
        AnswerPeekScreen *screen = peek();
        QVERIFY(screen);

        const QList<QVariantList> passed = rows(QStringLiteral("showans"));
        QCOMPARE(passed.size(), 1);
        QCOMPARE(passed.first().at(1).toLongLong(), id);

        QVERIFY(!exam1->window()->isVisible());
        QWidget *window = screen->window();
        QVERIFY(window->isVisible());
        QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(window->windowTitle(), QStringLiteral("Form2"));
        QCOMPARE(textOf(text2(peekScreen, 1)), QString::number(id));
        QCOMPARE(textOf(text2(peekScreen, 0)), QStringLiteral("Key question"));
        QCOMPARE(textOf(text2(peekScreen, 2)), QStringLiteral("A"));
        QCOMPARE(textOf(text2(peekScreen, 3)), QStringLiteral("Key answer 2"));
        QCOMPARE(textOf(text2(peekScreen, 5)), QStringLiteral("D"));
        QCOMPARE(control<QPlainTextEdit>(peekScreen, QStringLiteral("Text3"))->toPlainText(),
                 QStringLiteral("Key explanation"));
        QCOMPARE(peekMarks(), (Marks{false, true, false, true}));
        // The question is single-answer, yet the peek shows check boxes.
        QVERIFY(control<QCheckBox>(peekScreen, QStringLiteral("Check2"))->isVisible());
        QCOMPARE(control<QLabel>(peekScreen, QStringLiteral("lblClock"))->text(),
                 QStringLiteral("ClockDisplay"));
        QCOMPARE(screen->timer()->parent(), window);
        QVERIFY(screen->timer()->isActive());
        QVERIFY(m_boxes->shown.isEmpty());
    }

    void peekClockTicksOnceASecond()
    {
        start(EditionSettings::full());
        openExam();
        click(examScreen, QStringLiteral("Command1"));
        auto *screen = screens().instanceAs<AnswerPeekScreen>(peekScreen);
        QVERIFY(screen);
        QCOMPARE(screen->timer()->interval(), 1000);
        // A real tick arrives and counts up from 0.
        QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>(peekScreen, QStringLiteral("lblClock"))->text(),
                                  QStringLiteral("00:00:01"), 3000);
        QCOMPARE(int(screen->clockTicks()), 1);
        screen->timer()->stop();
    }

    void returnShowsTheExamAsItWasLeft_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("full, Return") << false << false;
        QTest::newRow("full, window closed") << false << true;
        QTest::newRow("demo, Return") << true << false;
        QTest::newRow("demo, window closed") << true << true;
    }

    void returnShowsTheExamAsItWasLeft()
    {
        QFETCH(bool, demo);
        QFETCH(bool, byFrame);
        start(demo ? EditionSettings::demo() : EditionSettings::full());
        ExamScreen *exam = openExam();
        exam->nextQuestion();
        exam->nextQuestion();
        // A mark made but not yet stored, and some time on the exam clock.
        control<QRadioButton>(examScreen, QStringLiteral("Option4"))->click();
        exam->tick();
        exam->tick();
        const QString timeLeft = control<QLabel>(examScreen, QStringLiteral("lblClock"))->text();

        AnswerPeekScreen *screen = peek();

        QVERIFY(screen);
        // The exam clock runs on behind the peek.
        QVERIFY(exam->timer()->isActive());
        exam->tick();
        if (byFrame)
            QVERIFY(!screen->window()->close());
        else
            click(peekScreen, QStringLiteral("cmdEnd"));

        QVERIFY(exam->window()->isVisible());
        QCOMPARE(examShownId(), qint64(3));
        QCOMPARE(examShownNumber(), QStringLiteral("3"));
        QCOMPARE(m_context->state().questionNumber, 3);
        QVERIFY(control<QRadioButton>(examScreen, QStringLiteral("Option4"))->isChecked());
        QVERIFY(control<QCheckBox>(examScreen, QStringLiteral("Check4"))->isChecked());
        QVERIFY(control<QLabel>(examScreen, QStringLiteral("lblClock"))->text() != timeLeft);
        QCOMPARE(int(exam->clockTicks()), 3);
        QVERIFY(!screens().isLoaded(peekScreen));
        // The full edition drops the peek; the demo keeps it for its clock.
        QCOMPARE(screens().instance(peekScreen) != nullptr, demo);
        // The mark is stored when the exam moves on, as if no peek had been.
        exam->nextQuestion();
        QCOMPARE(TestBank::marks(bankPath(), QStringLiteral("exam1"), 3),
                 (Marks{false, false, false, true}));
    }

    void secondPeekShowsItsQuestionAndClock_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("secondClock");
        QTest::newRow("full: starts again") << false << "00:00:01";
        QTest::newRow("demo: goes on") << true << "00:00:06";
    }

    void secondPeekShowsItsQuestionAndClock()
    {
        QFETCH(bool, demo);
        QFETCH(QString, secondClock);
        start(demo ? EditionSettings::demo() : EditionSettings::full());
        ExamScreen *exam = openExam();
        AnswerPeekScreen *first = peek();
        QVERIFY(first);
        for (int n = 0; n < 5; ++n)
            first->tick();
        QCOMPARE(control<QLabel>(peekScreen, QStringLiteral("lblClock"))->text(),
                 QStringLiteral("00:00:05"));
        QCOMPARE(textOf(text2(peekScreen, 1)), QStringLiteral("1"));
        click(peekScreen, QStringLiteral("cmdEnd"));

        exam->nextQuestion();
        AnswerPeekScreen *second = peek();
        QVERIFY(second);
        QCOMPARE(textOf(text2(peekScreen, 1)), QStringLiteral("2"));
        QCOMPARE(textOf(text2(peekScreen, 0)), QStringLiteral("Question 2"));
        // Key of question 2 (index 1): answer 2.
        QCOMPARE(peekMarks(), (Marks{false, true, false, false}));
        QCOMPARE(rows(QStringLiteral("showans")).size(), 1);
        QCOMPARE(control<QLabel>(peekScreen, QStringLiteral("lblClock"))->text(),
                 QStringLiteral("ClockDisplay"));
        second->tick();
        QCOMPARE(control<QLabel>(peekScreen, QStringLiteral("lblClock"))->text(), secondClock);
    }

    void peekNeverWritesTheKeyTable()
    {
        start(EditionSettings::full());
        openExam();
        AnswerPeekScreen *screen = peek();
        QVERIFY(screen);
        const QList<QVariantList> keyBefore = rows(QStringLiteral("exam11"));
        const QByteArray bytesBefore = bankBytes();
        const Marks shown = peekMarks();
        QCOMPARE(shown, (Marks{true, false, false, false}));

        // The candidate clicks every box and types into every text box.
        for (int i = 1; i <= 4; ++i)
            click(peekScreen, QStringLiteral("Check%1").arg(i));
        QCOMPARE(peekMarks(), shown);
        auto *explanation = control<QPlainTextEdit>(peekScreen, QStringLiteral("Text3"));
        QTest::keyClicks(explanation, QStringLiteral("typed"));
        QCOMPARE(explanation->toPlainText(), QStringLiteral("Explanation 1"));
        for (int index : {0, 2, 3, 4, 5})
            QTest::keyClicks(text2(peekScreen, index), QStringLiteral("typed"));
        QCOMPARE(textOf(text2(peekScreen, 0)), QStringLiteral("Question 1"));

        // Even changes made behind the candidate's back stay on screen: the view only reads.
        for (int i = 1; i <= 4; ++i)
            control<QCheckBox>(peekScreen, QStringLiteral("Check%1").arg(i))->setChecked(i == 3);
        explanation->setPlainText(QStringLiteral("changed"));
        screen->answerView()->refresh();
        click(peekScreen, QStringLiteral("cmdEnd"));

        QCOMPARE(rows(QStringLiteral("exam11")), keyBefore);
        QVERIFY(bankBytes() == bytesBefore);
    }

    void exhibitButtonOpensTheViewerOnlyForAPicture_data()
    {
        QTest::addColumn<QString>("diagramSql");
        QTest::addColumn<bool>("opens");
        QTest::newRow("picture") << "'exhibit.png'" << true;
        QTest::newRow("empty") << "''" << false;
        QTest::newRow("null") << "NULL" << false;
    }

    void exhibitButtonOpensTheViewerOnlyForAPicture()
    {
        QFETCH(QString, diagramSql);
        QFETCH(bool, opens);
        start(EditionSettings::full());
        writeImage(QStringLiteral("exhibit.png"), QSize(40, 30), Qt::red);
        TestBank::exec(
            bankPath(),
            QStringLiteral("UPDATE exam1 SET diagram1 = %1 WHERE ID = 1").arg(diagramSql));
        ExamScreen *exam = openExam();
        // The button stands on the first question only when it has a picture.
        QCOMPARE(control<QPushButton>(examScreen, QStringLiteral("Picture1"))->isVisible(), opens);
        m_context->state().exhibitPath = QStringLiteral("stale.png");
        exam->showExhibit();

        QCOMPARE(m_context->state().exhibitPath, opens ? QStringLiteral("exhibit.png") : QString());
        QCOMPARE(screens().isVisible(viewerScreen), opens);
        QCOMPARE(screens().instance(viewerScreen) != nullptr, opens);
        QCOMPARE(screens().isVisible(examScreen), !opens);
        QVERIFY(m_boxes->shown.isEmpty());
    }

    // From the exam screen and back, twice: each opening reads the file as it is then.
    void viewerReadsThePictureAtEveryOpening()
    {
        start(EditionSettings::full());
        writeImage(QStringLiteral("exhibit.png"), QSize(40, 30), Qt::red);
        TestBank::exec(bankPath(),
                       QStringLiteral("UPDATE exam1 SET diagram1 = 'exhibit.png' WHERE ID = 2"));
        ExamScreen *exam = openExam();
        exam->nextQuestion();
        click(examScreen, QStringLiteral("Picture1"));
        QVERIFY(viewer() && viewer()->isLoaded());
        QWidget *window = viewer()->window();
        QVERIFY(window->isVisible());
        QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(window->windowTitle(), QStringLiteral("Image"));
        QCOMPARE(viewer()->picture()->image().size(), QSize(40, 30));
        QImage shown = shownPicture();
        const QPoint origin = insideTopLeft();
        // At its own size from the top left corner; the box's own colour beyond it.
        QCOMPARE(shown.pixelColor(origin), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(origin + QPoint(39, 29)), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(origin + QPoint(41, 31)), QColor(Qt::white));

        click(viewerScreen, QStringLiteral("Command1"));
        QVERIFY(exam->window()->isVisible());
        QCOMPARE(examShownId(), qint64(2));
        QCOMPARE(examShownNumber(), QStringLiteral("2"));
        QVERIFY(!screens().isLoaded(viewerScreen));
        QVERIFY(screens().instance(viewerScreen));

        writeImage(QStringLiteral("exhibit.png"), QSize(60, 20), Qt::blue);
        click(examScreen, QStringLiteral("Picture1"));
        QVERIFY(viewer()->isLoaded());
        QCOMPARE(viewer()->picture()->image().size(), QSize(60, 20));
        shown = shownPicture();
        QCOMPARE(shown.pixelColor(insideTopLeft() + QPoint(59, 0)), QColor(Qt::blue));
        QVERIFY(!screens().isVisible(examScreen));
        // The window's own close button leads back too.
        QVERIFY(!viewer()->window()->close());
        QVERIFY(exam->window()->isVisible());
        QCOMPARE(examShownId(), qint64(2));
    }

    // A viewer shown again while still loaded (left open behind another screen) shows the
    // exhibit of the question it is now opened for, not the one it was loaded with.
    void viewerShownAgainShowsTheNewExhibit()
    {
        start(EditionSettings::full(), true);
        m_context->state().currentExam = 1;
        writeImage(QStringLiteral("first.png"), QSize(40, 30), Qt::red);
        writeImage(QStringLiteral("second.png"), QSize(50, 20), Qt::blue);
        m_context->state().exhibitPath = QStringLiteral("first.png");
        screens().show(viewerScreen);
        QCOMPARE(shownPicture().pixelColor(insideTopLeft()), QColor(Qt::red));
        screens().hide(viewerScreen);
        QVERIFY(viewer()->isLoaded());

        m_context->state().exhibitPath = QStringLiteral("second.png");
        screens().show(viewerScreen);
        QCOMPARE(viewer()->picture()->image().size(), QSize(50, 20));
        QCOMPARE(shownPicture().pixelColor(insideTopLeft() + QPoint(45, 5)), QColor(Qt::blue));
    }

    // A picture too large for Qt to hold at its own size is read at the size shown.
    void hugePictureIsReadScaled()
    {
        start(EditionSettings::full(), true);
        m_context->state().currentExam = 1;
        const QSize own(10000, 8000);
        QVERIFY2(qint64(own.width()) * own.height() * 4 >
                     qint64(QImageReader::allocationLimit()) * 1024 * 1024,
                 "the picture must pass Qt's allocation limit");
        {
            QImage huge(own, QImage::Format_RGB32);
            QVERIFY(!huge.isNull());
            huge.fill(Qt::green);
            QPainter(&huge).fillRect(own.width() - 400, own.height() - 400, 400, 400, Qt::red);
            QVERIFY(huge.save(QStringLiteral("huge.png")));
        }
        QVERIFY2(QImageReader(QStringLiteral("huge.png")).read().isNull(),
                 "Qt now reads the picture whole: the fixture no longer shows the fault");
        m_context->state().exhibitPath = QStringLiteral("huge.png");
        screens().show(viewerScreen);
        ExhibitPicture *picture = viewer()->picture();
        QVERIFY2(picture->message().isEmpty(), qPrintable(picture->message()));
        const QRect inside = picture->contentsRect();
        const QSize expected = own.scaled(inside.size(), Qt::KeepAspectRatio);
        QCOMPARE(picture->image().size(), expected);
        const QImage shown = shownPicture();
        QCOMPARE(shown.pixelColor(inside.topLeft()), QColor(Qt::green));
        QCOMPARE(shown.pixelColor(inside.topLeft() +
                                  QPoint(expected.width() - 3, expected.height() - 3)),
                 QColor(Qt::red));
        click(viewerScreen, QStringLiteral("Command1"));
        QVERIFY(!screens().isLoaded(viewerScreen));
    }

    // The ID boxes of the peek and the exam screen, disabled as designed, still read clearly.
    void idBoxIsReadable_data()
    {
        QTest::addColumn<bool>("onPeek");
        QTest::newRow("peek") << true;
        QTest::newRow("exam screen") << false;
    }
    void idBoxIsReadable()
    {
        QFETCH(bool, onPeek);
        start(EditionSettings::full());
        openExam();
        if (onPeek)
            QVERIFY(peek());
        auto *id = onPeek ? qobject_cast<QLineEdit *>(text2(peekScreen, 1))
                          : control<QLineEdit>(examScreen, QStringLiteral("Text1"));
        QVERIFY(id);
        QVERIFY(!id->isEnabled());
        QCOMPARE(id->text(), QStringLiteral("1"));
        const QPalette palette = id->palette();
        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) {
                v /= 255.0;
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) +
                   0.0722 * channel(c.blue());
        };
        const double text = luminance(palette.color(QPalette::Disabled, QPalette::Text));
        const double base = luminance(palette.color(QPalette::Disabled, QPalette::Base));
        const double contrast = (qMax(text, base) + 0.05) / (qMin(text, base) + 0.05);
        // The common rule for normal text: at least 4.5 to 1.
        QVERIFY2(contrast >= 4.5, QByteArray::number(contrast));
    }

    // A picture larger than the box would lose its right or bottom part; it is shrunk to
    // fit instead, keeping its proportions and its top left corner.
    void largePictureIsShrunkIntoTheBox()
    {
        start(EditionSettings::full(), true);
        m_context->state().currentExam = 1;
        const QRect box = Twips::rect(480, 120, 10935, 7215);
        QImage large(box.width() * 2, box.height(), QImage::Format_RGB32);
        large.fill(Qt::green);
        QPainter(&large).fillRect(large.width() - 40, large.height() - 40, 40, 40, Qt::red);
        QVERIFY(large.save(QStringLiteral("large.png")));
        m_context->state().exhibitPath = QStringLiteral("large.png");
        screens().show(viewerScreen);

        ExhibitPicture *picture = viewer()->picture();
        QCOMPARE(picture->geometry(), box);
        QVERIFY(!picture->isEnabled());
        const QRect inside = picture->contentsRect();
        const QSize expected = large.size().scaled(inside.size(), Qt::KeepAspectRatio);
        QCOMPARE(picture->image().size(), expected);
        QCOMPARE(expected.width(), inside.width());
        const QImage shown = shownPicture();
        QCOMPARE(shown.pixelColor(inside.topLeft()), QColor(Qt::green));
        // The far corner of the picture is on screen, and below it the box's own colour.
        const QPoint corner =
            inside.topLeft() + QPoint(expected.width() - 3, expected.height() - 3);
        QCOMPARE(shown.pixelColor(corner), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(corner + QPoint(0, 6)), QColor(Qt::white));
    }

    // The candidate's own bank copy lies in the per-user folder with its exhibits beside
    // it; a picture of the same name in the working directory is not the one shown.
    void exhibitsLieBesideTheBankInUse()
    {
        start(EditionSettings::full(), true);
        m_context->state().currentExam = 1;
        QTemporaryDir userFolder;
        QVERIFY(userFolder.isValid());
        m_context->setBankFile(userFolder.filePath(QStringLiteral("drova09.mdb")));
        writeImage(userFolder.filePath(QStringLiteral("beside.png")), QSize(40, 30), Qt::blue);
        writeImage(QStringLiteral("beside.png"), QSize(60, 20), Qt::red);
        m_context->state().exhibitPath = QStringLiteral("beside.png");
        screens().show(viewerScreen);
        QCOMPARE(viewer()->picture()->image().size(), QSize(40, 30));
        click(viewerScreen, QStringLiteral("Command1"));
    }

    void svgPicturesAreRead()
    {
        QVERIFY2(QImageReader::supportedImageFormats().contains("svg"),
                 "Qt's svg image plugin is missing: SVG exhibits cannot be shown");
        start(EditionSettings::full(), true);
        m_context->state().currentExam = 1;
        writeBytes(QStringLiteral("drawn.svg"),
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"50\" height=\"40\">"
                   "<rect x=\"0\" y=\"0\" width=\"50\" height=\"40\" fill=\"#0000ff\"/></svg>");
        m_context->state().exhibitPath = QStringLiteral("drawn.svg");
        screens().show(viewerScreen);
        QCOMPARE(viewer()->picture()->image().size(), QSize(50, 40));
        QCOMPARE(shownPicture().pixelColor(insideTopLeft() + QPoint(25, 20)), QColor(Qt::blue));
        click(viewerScreen, QStringLiteral("Command1"));

        // An exhibit of the shipped bank, by bare name in the working directory.
        const QString source = QStringLiteral(TARNWICK_TEST_SOURCE_DIR) +
                               QStringLiteral("/banks/full/exhibits/c2_e1_root_election.svg");
        QVERIFY2(QFile::exists(source), qPrintable(source));
        QFile::remove(QStringLiteral("c2_e1_root_election.svg"));
        QVERIFY(QFile::copy(source, QStringLiteral("c2_e1_root_election.svg")));
        m_context->state().exhibitPath = QStringLiteral("c2_e1_root_election.svg");
        screens().show(viewerScreen);
        ExhibitPicture *picture = viewer()->picture();
        QVERIFY2(!picture->image().isNull(), qPrintable(picture->message()));
        QVERIFY(picture->message().isEmpty());
        // Wider than the box: all of it is shown, in its own proportions.
        const QSize own = QImageReader(QStringLiteral("c2_e1_root_election.svg")).size();
        QCOMPARE(picture->image().size(),
                 own.scaled(picture->contentsRect().size(), Qt::KeepAspectRatio));
    }

    void unreadablePictureShowsAMessageAndReturnWorks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // null: no file at all
        QTest::newRow("missing") << "gone.png" << QByteArray();
        QTest::newRow("empty file") << "empty.png" << QByteArray("");
        // A PNG signature and the start of a header, then nothing that makes sense.
        static constexpr char brokenPng[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDRbroken";
        QTest::newRow("corrupt png")
            << "corrupt.png" << QByteArray(brokenPng, sizeof brokenPng - 1);
        QTest::newRow("text named gif") << "notes.gif" << QByteArray("not a picture at all");
        QTest::newRow("broken svg") << "broken.svg" << QByteArray("<svg xmlns=\"http://www");
    }

    void unreadablePictureShowsAMessageAndReturnWorks()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        start(EditionSettings::full(), true);
        QFile::remove(name);
        if (!bytes.isNull())
            writeBytes(name, bytes);
        m_context->state().currentExam = 1;
        screens().show(examScreen);
        m_context->state().exhibitPath = name;
        screens().show(viewerScreen);
        screens().hide(examScreen);

        ExhibitPicture *picture = viewer()->picture();
        QVERIFY(picture->image().isNull());
        const QString lead =
            QStringLiteral("The exhibit picture '%1' could not be loaded: ").arg(name);
        QVERIFY2(picture->message().startsWith(lead), qPrintable(picture->message()));
        QVERIFY2(picture->message().size() > lead.size() + 3, qPrintable(picture->message()));
        QVERIFY(m_boxes->shown.isEmpty());
        // The message is drawn in the box: some of its pixels are dark.
        const QImage shown = shownPicture();
        bool dark = false;
        for (int y = 0; y < shown.height() / 4 && !dark; ++y) {
            for (int x = 0; x < shown.width() && !dark; ++x)
                dark = shown.pixelColor(x, y).lightness() < 100;
        }
        QVERIFY(dark);

        click(viewerScreen, QStringLiteral("Command1"));
        QVERIFY(screens().isVisible(examScreen));
        QVERIFY(!screens().isLoaded(viewerScreen));
    }

    void viewerReturnsToTheScreenItWasOpenedFrom_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<int>("currentExam");
        QTest::addColumn<int>("reviewExam");
        QTest::addColumn<QStringList>("shown"); // in order; the last is in front
        const auto row = [](const char *name, bool demo, int current, int review,
                            QStringList shown) {
            QTest::newRow(name) << demo << current << review << shown;
        };
        row("exam 1", false, 1, 0, {"Form211"});
        row("exam 2", false, 2, 0, {"Form211"});
        row("exam 3", false, 3, 0, {"Form211"});
        row("wrong answers 1", false, 1, 1, {"Form41"});
        row("wrong answers 2", false, 2, 2, {"Form42"});
        row("wrong answers 3", false, 3, 3, {"Form43"});
        row("full review 1", false, 11, 0, {"Form11"});
        row("full review 2", false, 22, 0, {"Form12"});
        row("full review 3", false, 33, 0, {"Form13"});
        row("demo exam", true, 1, 0, {"Form211"});
        row("demo full review", true, 11, 0, {"Form11"});
        // The demo's tests are independent: the exam screen, then the review in front.
        row("demo wrong answers", true, 1, 1, {"Form211", "Form41"});
    }

    void viewerReturnsToTheScreenItWasOpenedFrom()
    {
        QFETCH(bool, demo);
        QFETCH(int, currentExam);
        QFETCH(int, reviewExam);
        QFETCH(QStringList, shown);
        start(demo ? EditionSettings::demo() : EditionSettings::full(), true);
        writeImage(QStringLiteral("exhibit.png"), QSize(10, 10), Qt::red);
        SharedState &state = m_context->state();
        state.currentExam = currentExam;
        state.reviewExam = reviewExam;
        // The screens that could be behind the viewer, loaded and hidden.
        const QStringList behind = {examScreen,
                                    QStringLiteral("Form11"),
                                    QStringLiteral("Form12"),
                                    QStringLiteral("Form13"),
                                    QStringLiteral("Form41"),
                                    QStringLiteral("Form42"),
                                    QStringLiteral("Form43")};
        for (const QString &name : behind) {
            screens().show(name);
            screens().hide(name);
        }
        state.exhibitPath = QStringLiteral("exhibit.png");
        screens().show(viewerScreen);
        m_shows.clear();

        click(viewerScreen, QStringLiteral("Command1"));
        QCOMPARE(m_shows, shown);
        for (const QString &name : behind)
            QCOMPARE(screens().isVisible(name), shown.contains(name));
        QVERIFY(!screens().isLoaded(viewerScreen));
        QCOMPARE(state.exhibitPath, QStringLiteral("exhibit.png"));
    }

    void controlsStandAsDesigned_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        const auto row = [](const char *screen, const char *name, int index, const char *text,
                            QRect place) {
            QTest::addRow("%s %s %d", screen, name, index)
                << QString::fromLatin1(screen) << QString::fromLatin1(name) << index
                << QString::fromUtf8(text) << place;
        };
        row("Form5", "lblID", -1, "ID", {0, 0, 1215, 495});
        row("Form5", "text2", 1, "", {1320, 0, 1215, 495});
        row("Form5", "Label2", -1, "Click \"Return\" to close this Window and resume test.",
            {2760, 120, 6015, 375});
        row("Form5", "lblClock", -1, "ClockDisplay", {8880, 120, 1455, 465});
        row("Form5", "text2", 0, "", {120, 600, 10215, 1575});
        row("Form5", "Check1", -1, "", {120, 2400, 495, 495});
        row("Form5", "Check2", -1, "", {120, 3195, 495, 495});
        row("Form5", "Check3", -1, "", {120, 4125, 495, 495});
        row("Form5", "Check4", -1, "", {120, 4920, 495, 495});
        row("Form5", "text2", 2, "", {600, 2520, 9735, 615});
        row("Form5", "text2", 3, "", {600, 3360, 9735, 615});
        row("Form5", "text2", 4, "", {600, 4200, 9735, 615});
        row("Form5", "text2", 5, "", {600, 5040, 9735, 615});
        row("Form5", "Label1", -1, "Explanation", {3840, 5760, 1695, 375});
        row("Form5", "Text3", -1, "", {600, 6120, 9735, 1575});
        row("Form5", "cmdEnd", -1, "&Return", {10440, 6105, 1335, 645});
        row("Form2C", "Picture1", -1, "", {480, 120, 10935, 7215});
        row("Form2C", "Command1", -1, "&Return", {9360, 7440, 1935, 495});
    }

    void controlsStandAsDesigned()
    {
        QFETCH(QString, screen);
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        start(EditionSettings::full());
        writeImage(QStringLiteral("exhibit.png"), QSize(10, 10), Qt::red);
        openExam();
        if (screen == peekScreen)
            QVERIFY(peek());
        else {
            m_context->state().exhibitPath = QStringLiteral("exhibit.png");
            screens().show(viewerScreen);
        }
        QWidget *widget = index >= 0 ? text2(screen, index) : control<QWidget>(screen, name);
        QCOMPARE(widget->geometry(),
                 Twips::rect(place.x(), place.y(), place.width(), place.height()));
        if (!text.isEmpty())
            QCOMPARE(widget->property("text").toString(), text);
        // Every text fits its control: nothing of a caption is cut off.
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->font().toString()));
        }
    }
};

QTEST_MAIN(TestViewers)
#include "tst_viewers.moc"
