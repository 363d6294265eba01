#include "ScriptedMessageBoxes.h"
#include "shell/AppContext.h"
#include "shell/Screen.h"
#include "shell/ScreenManager.h"
#include "shell/Twips.h"

#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace {

// Counts its steps and keeps an instance variable and a control value.
class CountingScreen : public Screen
{
public:
    CountingScreen(AppContext &context, const QString &name, Kind kind, int *instances)
        : Screen(context, name, kind)
    {
        ++*instances;
    }
    int initialiseRuns = 0;
    int loadRuns = 0;
    int viewOpens = 0;
    int instanceVariable = 0;
    QLineEdit *field = nullptr;
    QTimer *timer = nullptr;

protected:
    void initialise() override { ++initialiseRuns; }
    QWidget *createWindow() override
    {
        auto *window = new QWidget;
        window->resize(Twips::toPixels(5790), Twips::toPixels(2130));
        field = new QLineEdit(window);
        field->setObjectName(QStringLiteral("field"));
        timer = new QTimer(window);
        timer->setInterval(1000);
        timer->start();
        return window;
    }
    void load() override { ++loadRuns; }
    void openRecordViews() override { ++viewOpens; }
    void unloaded() override
    {
        field = nullptr;
        timer = nullptr;
    }
};

} // namespace

class TestScreenModel : public QObject
{
    Q_OBJECT

private:
    ScriptedMessageBoxes m_boxes;
    std::unique_ptr<AppContext> m_context;
    int m_instances = 0;

    CountingScreen *screen(const QString &name = QStringLiteral("FormT"))
    {
        return static_cast<CountingScreen *>(m_context->screens().instance(name));
    }

private Q_SLOTS:
    void init()
    {
        m_instances = 0;
        m_context = std::make_unique<AppContext>(EditionSettings::full(), m_boxes);
        for (const auto &[name, kind] :
             {std::pair{QStringLiteral("FormT"), Screen::Kind::FullScreen},
              std::pair{QStringLiteral("DialogT"), Screen::Kind::FixedDialog},
              std::pair{QStringLiteral("SplashT"), Screen::Kind::FixedDialogNoTitle}}) {
            // Copies: clang 14 cannot capture structured bindings.
            m_context->screens().registerScreen(
                name, [this, name = name, kind = kind](AppContext &c) {
                    return std::make_unique<CountingScreen>(c, name, kind, &m_instances);
                });
        }
    }
    void cleanup() { m_context.reset(); }

    void firstShowRunsEveryStepOnce()
    {
        ScreenManager &screens = m_context->screens();
        QVERIFY(!screens.isLoaded(QStringLiteral("FormT")));
        screens.show(QStringLiteral("FormT"));
        QCOMPARE(m_instances, 1);
        QCOMPARE(screen()->initialiseRuns, 1);
        QCOMPARE(screen()->loadRuns, 1);
        QCOMPARE(screen()->viewOpens, 1);
        QVERIFY(screens.isVisible(QStringLiteral("FormT")));
        QCOMPARE(screen()->window()->objectName(), QStringLiteral("FormT"));
        QVERIFY(screen()->window()->windowState().testFlag(Qt::WindowMaximized));
    }

    void hideKeepsEverythingAndShowRunsNoStep()
    {
        ScreenManager &screens = m_context->screens();
        screens.show(QStringLiteral("FormT"));
        screen()->field->setText(QStringLiteral("typed"));
        screen()->instanceVariable = 7;
        screens.hide(QStringLiteral("FormT"));
        QVERIFY(!screens.isVisible(QStringLiteral("FormT")));
        QVERIFY(screens.isLoaded(QStringLiteral("FormT")));
        QVERIFY2(screen()->timer->isActive(), "a hidden screen's timer keeps running");
        screens.show(QStringLiteral("FormT"));
        QCOMPARE(screen()->loadRuns, 1);
        QCOMPARE(screen()->initialiseRuns, 1);
        QCOMPARE(screen()->field->text(), QStringLiteral("typed"));
        QCOMPARE(screen()->instanceVariable, 7);
    }

    void closeDestroysControlsButKeepsInstance()
    {
        ScreenManager &screens = m_context->screens();
        screens.show(QStringLiteral("FormT"));
        screen()->field->setText(QStringLiteral("typed"));
        screen()->instanceVariable = 7;
        QPointer<QWidget> oldWindow = screen()->window();
        QPointer<QTimer> oldTimer = screen()->timer;
        screens.close(QStringLiteral("FormT"));
        QVERIFY(!screens.isLoaded(QStringLiteral("FormT")));
        QVERIFY(!oldTimer->isActive());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(oldWindow.isNull());

        screens.show(QStringLiteral("FormT"));
        QCOMPARE(m_instances, 1);
        QCOMPARE(screen()->initialiseRuns, 1);
        QCOMPARE(screen()->loadRuns, 2);
        QCOMPARE(screen()->field->text(), QString());
        QCOMPARE(screen()->instanceVariable, 7);
    }

    void discardStartsAfresh()
    {
        ScreenManager &screens = m_context->screens();
        screens.show(QStringLiteral("FormT"));
        screen()->instanceVariable = 7;
        screens.hide(QStringLiteral("FormT"));
        screens.discard(QStringLiteral("FormT"));
        QVERIFY(screens.instance(QStringLiteral("FormT")) == nullptr);
        screens.show(QStringLiteral("FormT"));
        QCOMPARE(m_instances, 2);
        QCOMPARE(screen()->initialiseRuns, 1);
        QCOMPARE(screen()->loadRuns, 1);
        QCOMPARE(screen()->instanceVariable, 0);
    }

    void eachScreenExistsOnce()
    {
        ScreenManager &screens = m_context->screens();
        Screen *first = screens.show(QStringLiteral("FormT"));
        Screen *again = screens.show(QStringLiteral("FormT"));
        QCOMPARE(first, again);
        QCOMPARE(m_instances, 1);
    }

    void dialogKindsAreFixed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("dialog") << QStringLiteral("DialogT") << true;
        QTest::newRow("no title") << QStringLiteral("SplashT") << false;
    }

    void dialogKindsAreFixed()
    {
        QFETCH(QString, name);
        QFETCH(bool, titleBar);
        QWidget *window = m_context->screens().show(name)->window();
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(flags.testFlag(Qt::FramelessWindowHint), !titleBar);
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->size(), QSize(Twips::toPixels(5790), Twips::toPixels(2130)));
        QVERIFY(!window->windowState().testFlag(Qt::WindowMaximized));
    }

    void frameCloseClosesTheScreenByDefault()
    {
        ScreenManager &screens = m_context->screens();
        screens.show(QStringLiteral("DialogT"));
        QVERIFY(!screen(QStringLiteral("DialogT"))->window()->close());
        QVERIFY(!screens.isLoaded(QStringLiteral("DialogT")));
        QVERIFY(screens.instance(QStringLiteral("DialogT")) != nullptr);
    }

    void twipsFollowTheLogicalDpi()
    {
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
        QCOMPARE(Twips::toPixels(1440), qRound(dpi));
        QCOMPARE(Twips::rect(720, 1440, 2880, 0),
                 QRect(qRound(dpi / 2), qRound(dpi), qRound(dpi * 2), 0));
    }

    void designFontsMapToInstalledFamilies_data()
    {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("installed");
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Times") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("Courier") << "Courier New" << "Liberation Mono";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "DejaVu Sans";
        QTest::newRow("Verdana") << "Verdana" << "DejaVu Sans";
        QTest::newRow("Comic") << "Comic Sans MS" << "Comic Neue";
    }

    void designFontsMapToInstalledFamilies()
    {
        QFETCH(QString, design);
        QFETCH(QString, installed);
        const QFont font = Twips::font(design, 9.75, true);
        QCOMPARE(font.family(), installed);
        QCOMPARE(font.pointSizeF(), 9.75);
        QVERIFY(font.bold());
    }

    void packedColoursAreBlueGreenRed()
    {
        QCOMPARE(Twips::packedColor(0x0080FF80), QColor(128, 255, 128));
        QCOMPARE(Twips::packedColor(0x00C0C0FF), QColor(255, 192, 192));
    }
};

QTEST_MAIN(TestScreenModel)
#include "tst_screenmodel.moc"
