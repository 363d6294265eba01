#include "ScoringFixture.h"
#include "shell/Twips.h"
#include "shell/zoom/Zoom.h"
#include "shell/zoom/ZoomLayout.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {

struct Look
{
    QRect geometry;
    double points = 0;
};

// Every named control of a window, with its place and font.
QHash<QString, Look> looks(QWidget *window)
{
    QHash<QString, Look> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            out.insert(w->objectName(), {w->geometry(), w->font().pointSizeF()});
    }
    return out;
}

int times(int pixels, double factor)
{
    return int(std::lround(pixels * factor));
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;

    QString settingsFile() const { return m_settingsDir.filePath(QStringLiteral("settings.ini")); }

    // A taken exam on the score sheet, with a settings store of the test's own.
    std::unique_ptr<ScoringFixture> scoreSheet()
    {
        auto f = std::make_unique<ScoringFixture>(EditionSettings::full(), 3);
        f->context().setSettings(std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat));
        const QList<TestBank::Question> questions = TestBank::standardQuestions(95, 3);
        f->addQuestions(1, questions);
        f->answerRight(1, questions, 80);
        f->endExam(1);
        f->context().zoom().listenForKeys();
        return f;
    }

private Q_SLOTS:
    void init() { QFile::remove(settingsFile()); }

    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("pixels");
        QTest::newRow("inch at 96 dpi") << 1440 << 96.0 << 1.0 << 96;
        QTest::newRow("inch at 96 dpi, 150 %") << 1440 << 96.0 << 1.5 << 144;
        QTest::newRow("button height, 100 %") << 495 << 96.0 << 1.0 << 33;
        QTest::newRow("button height, 150 %, half rounds up") << 495 << 96.0 << 1.5 << 50;
        QTest::newRow("button height at 120 dpi, 200 %") << 495 << 120.0 << 2.0 << 83;
        QTest::newRow("button left at 144 dpi, 50 %") << 8550 << 144.0 << 0.5 << 428;
        QTest::newRow("72 dpi, 300 %") << 100 << 72.0 << 3.0 << 15;
        QTest::newRow("192 dpi, 67 %") << 2775 << 192.0 << 0.67 << 248;
        QTest::newRow("nothing") << 0 << 96.0 << 2.5 << 0;
    }
    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(double, dpi);
        QFETCH(double, zoom);
        QFETCH(int, pixels);
        QCOMPARE(Twips::toPixels(twips, dpi, zoom), pixels);
    }

    void steps_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("to");
        QTest::newRow("100 % up") << 1.0 << +1 << 1.1;
        QTest::newRow("100 % down") << 1.0 << -1 << 0.9;
        QTest::newRow("top stays") << 3.0 << +1 << 3.0;
        QTest::newRow("bottom stays") << 0.5 << -1 << 0.5;
        QTest::newRow("fitted 133 % up") << 1.33 << +1 << 1.5;
        QTest::newRow("fitted 133 % down") << 1.33 << -1 << 1.25;
    }
    void steps()
    {
        QFETCH(double, from);
        QFETCH(int, direction);
        QFETCH(double, to);
        QCOMPARE(Zoom::nextStep(from, direction), to);
    }

    // At 150 % every control's place and size is 1.5 times its 100 % one, and its font too,
    // on the open screen and on one made afterwards; 100 % gives the layout back exactly.
    void scoreSheetAt150Percent()
    {
        auto f = scoreSheet();
        QWidget *window = f->sheetWindow();
        const QHash<QString, Look> at100 = looks(window);
        QVERIFY(at100.size() > 20);
        auto *grid = f->control<QTableView>(QStringLiteral("DBGrid1"));
        const int rowAt100 = grid->verticalHeader()->defaultSectionSize();
        const int columnAt100 = grid->columnWidth(0);

        for (int i = 0; i < 3; ++i) // 110 %, 125 %, 150 %
            QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(f->context().zoom().factor(), 1.5);
        const QHash<QString, Look> at150 = looks(window);
        for (auto it = at100.cbegin(); it != at100.cend(); ++it) {
            const QRect was = it->geometry;
            const QRect now = at150.value(it.key()).geometry;
            const QString name = it.key();
            // Placed from twips, so each edge rounds once: within a pixel of 1.5 times.
            QVERIFY2(qAbs(now.x() - times(was.x(), 1.5)) <= 1 &&
                         qAbs(now.y() - times(was.y(), 1.5)) <= 1 &&
                         qAbs(now.width() - times(was.width(), 1.5)) <= 1 &&
                         qAbs(now.height() - times(was.height(), 1.5)) <= 1,
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5 -> %6,%7 %8x%9")
                                    .arg(name)
                                    .arg(was.x())
                                    .arg(was.y())
                                    .arg(was.width())
                                    .arg(was.height())
                                    .arg(now.x())
                                    .arg(now.y())
                                    .arg(now.width())
                                    .arg(now.height())));
            QVERIFY2(qFuzzyCompare(at150.value(name).points, it->points * 1.5), qPrintable(name));
        }
        QCOMPARE(at150.value("cmdPrint").geometry, Twips::rect(8550, 4380, 2775, 495));
        QCOMPARE(grid->columnWidth(0), Twips::toPixels(495));
        QVERIFY(grid->verticalHeader()->defaultSectionSize() > rowAt100);
        QCOMPARE(f->control<QTableView>(QStringLiteral("DBGrid2"))
                     ->verticalHeader()
                     ->defaultSectionSize(),
                 grid->verticalHeader()->defaultSectionSize());

        // A sheet made while the factor is 150 % looks the same as the one rescaled.
        f->context().screens().close(ScoreSheet::screenName);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f->context().screens().show(ScoreSheet::screenName);
        const QHash<QString, Look> made = looks(f->sheetWindow());
        for (auto it = at150.cbegin(); it != at150.cend(); ++it) {
            QCOMPARE(made.value(it.key()).geometry, it->geometry);
            QCOMPARE(made.value(it.key()).points, it->points);
        }

        QTest::keyClick(f->sheetWindow(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(f->context().zoom().factor(), 1.0);
        const QHash<QString, Look> back = looks(f->sheetWindow());
        for (auto it = at100.cbegin(); it != at100.cend(); ++it) {
            QCOMPARE(back.value(it.key()).geometry, it->geometry);
            QCOMPARE(back.value(it.key()).points, it->points);
        }
        QCOMPARE(f->control<QTableView>(QStringLiteral("DBGrid1"))->columnWidth(0), columnAt100);
        // Nothing else changed: captions and the result stand.
        QCOMPARE(f->control<QPushButton>("cmdPrint")->text(), QStringLiteral("&Print"));
        QCOMPARE(f->labelText("lblScoreObtained"), QStringLiteral("842/1000"));
    }

    // The keys act in every screen: here on the main window, with the sheet hidden.
    void keysInEveryScreen()
    {
        auto f = scoreSheet();
        ScreenManager &screens = f->context().screens();
        screens.hide(ScoreSheet::screenName);
        screens.show(QStringLiteral("Form1"));
        QWidget *main = screens.instance(QStringLiteral("Form1"))->window();
        QTest::keyClick(main, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(f->context().zoom().factor(), 0.9);
        QCOMPARE(f->control<QPushButton>("CmdExit")->geometry(),
                 Twips::rect(8550, 5790, 2775, 495));
        QTest::keyClick(main, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(f->context().zoom().factor(), 1.0);
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(main, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(f->context().zoom().factor(), Zoom::largest);
        // A plain + is typing, not zoom.
        QTest::keyClick(main, Qt::Key_0);
        QCOMPARE(f->context().zoom().factor(), Zoom::largest);
    }

    // The factor is kept in the settings store and the next run starts at it; a damaged
    // value starts at 100 %.
    void factorRemembered_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("restored");
        QTest::newRow("150 %") << QVariant(1.5) << 1.5;
        QTest::newRow("fitted") << QVariant(1.37) << 1.37;
        QTest::newRow("too large") << QVariant(7.0) << 1.0;
        QTest::newRow("not a number") << QVariant(QStringLiteral("big")) << 1.0;
    }
    void factorRemembered()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, restored);
        {
            auto f = scoreSheet();
            f->context().zoom().setFactor(2.0);
            QSettings check(settingsFile(), QSettings::IniFormat);
            QCOMPARE(check.value(QStringLiteral("zoom/factor")).toDouble(), 2.0);
            f->context().settings().setValue(QStringLiteral("zoom/factor"), stored);
        }
        QCOMPARE(Twips::zoom(), 1.0);
        auto f = std::make_unique<ScoringFixture>(EditionSettings::full(), 3);
        f->context().setSettings(std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat));
        f->context().zoom().restore();
        QCOMPARE(f->context().zoom().factor(), restored);
        QCOMPARE(Twips::zoom(), restored);
        f->context().screens().show(QStringLiteral("Form1"));
        f->endExam(1);
        QCOMPARE(f->control<QPushButton>("cmdPrint")->height(), Twips::toPixels(495));
        QCOMPARE(f->control<QPushButton>("cmdPrint")->font().pointSizeF(), 11.25 * restored);
    }

    // Fit to window: the largest whole percentage at which the sheet's layout fits the
    // window, within the factor's range.
    void fitToWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("expected");
        // The sheet's layout at 100 % and 96 dpi reaches 11325 x 7695 twips: 755 x 513 pixels.
        QTest::newRow("small") << QSize(600, 400) << 0.77;
        QTest::newRow("large") << QSize(1920, 1080) << 2.1;
        QTest::newRow("tiny, held at 50 %") << QSize(200, 150) << 0.5;
        QTest::newRow("huge, held at 300 %") << QSize(4000, 3000) << 3.0;
    }
    void fitToWindow()
    {
        QFETCH(QSize, window);
        QFETCH(double, expected);
        if (Twips::toPixels(1440) != 96)
            QSKIP("the layout figures are for 96 dpi");
        auto f = scoreSheet();
        QWidget *sheet = f->sheetWindow();
        sheet->setWindowState(Qt::WindowNoState);
        sheet->resize(window);
        QCOMPARE(sheet->size(), window);
        QTest::keyClick(sheet, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(f->context().zoom().factor(), expected);
        const QRect room(QPoint(0, 0), window);
        bool fits = true;
        for (QWidget *control : sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            fits = fits && room.contains(control->geometry());
        QCOMPARE(fits, expected > 0.5);
        if (expected > 0.5 && expected < 3.0) {
            // One percent more no longer fits.
            const QSizeF extent = ZoomLayout::designExtent(sheet);
            QVERIFY(extent.width() * (expected + 0.01) > window.width() ||
                    extent.height() * (expected + 0.01) > window.height());
        }
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
