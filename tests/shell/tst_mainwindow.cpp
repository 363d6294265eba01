#include "ScriptedMessageBoxes.h"
#include "StandInScreen.h"
#include "WorkingFolder.h"
#include "shell/AppContext.h"
#include "shell/MainWindow.h"
#include "shell/ShellScreens.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QtTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    ScriptedMessageBoxes *m_boxes = nullptr;
    std::unique_ptr<AppContext> m_context;
    int m_quits = 0;
    WorkingFolder m_folder;

    void start(const EditionSettings &edition)
    {
        m_boxes = new ScriptedMessageBoxes;
        m_context = std::make_unique<AppContext>(edition, *m_boxes);
        m_context->setQuitHandler([this] { ++m_quits; });
        registerShellScreens(m_context->screens());
        for (const char *name : {"Form11", "Form12", "Form13", "Form31", "frmSplash"}) {
            const QString screen = QString::fromLatin1(name);
            m_context->screens().registerScreen(screen, [screen](AppContext &c) {
                return std::make_unique<StandInScreen>(c, screen);
            });
        }
        m_context->screens().show(MainWindow::screenName);
    }
    MainWindow *mainWindow()
    {
        return m_context->screens().instanceAs<MainWindow>(MainWindow::screenName);
    }
    QAction *entry(const QString &name)
    {
        return mainWindow()->window()->findChild<QAction *>(name);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_folder.enter()); }
    void cleanupTestCase() { m_folder.leave(); }
    void init() { start(EditionSettings::full()); }
    void cleanup()
    {
        m_context.reset();
        delete m_boxes;
        m_quits = 0;
    }

    void startShowsOnlyTheMainWindow()
    {
        QWidget *window = mainWindow()->window();
        QVERIFY(window->isVisible());
        QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(window->windowTitle(), QStringLiteral("Tarnwick"));
        QCOMPARE(window->objectName(), QStringLiteral("Form1"));
        const auto visible = [] {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                n += w->isVisible() && !qobject_cast<QMenu *>(w);
            return n;
        }();
        QCOMPARE(visible, 1);
        QCOMPARE(m_context->state().currentExam, 0);
        QCOMPARE(m_context->state().questionNumber, 0);
        QVERIFY2(QDir(m_folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot),
                 "start-up must not touch the question bank");
    }

    void menusStandInOrder_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("full") << false
                              << QStringList{
                                     "mnuExam|&Exam",
                                     "mnuExamsub1|Switching E&xam #1|on",
                                     "mnuExamsub2|Switching E&xam #2|on",
                                     "mnuExamsub3|Switching Ex&am #3|on",
                                     "mnuFileSubExit|&Exit|on",
                                     "mnuFile|&Review",
                                     "menuFileSubExam1|&View Exam #1|on",
                                     "menuFileSubExam2|V&iew Exam #2|on",
                                     "menuFileSubExam3|Vi&ew Exam #3|on",
                                     "mnuReviewHistory|Exam &History|on",
                                     "MnuHelp|&Help",
                                     "mnuHelpsubNavigate|&Navigation|on",
                                     "mnuHelpSubCer|&Certification|on",
                                     "mnuHelpsubReadMe|&Read Me|on",
                                     "MnuHelpSubOrdering|&Ordering|on",
                                     "mnuHelpsubAboutCer|&About |on",
                                 };
        QTest::newRow("demo") << true
                              << QStringList{
                                     "mnuExam|&Exam",
                                     "mnuExamsub1|DROVA Switching &Exam Demo|on",
                                     "mnuExamsub2|DROVA Switching E&xam #2|off",
                                     "mnuExamsub3|DROVA Switching Ex&am #3|off",
                                     "mnuFileSubExit|&Exit|on",
                                     "mnuFile|&Review",
                                     "menuFileSubExam1|&View Exam #1|on",
                                     "menuFileSubExam2|V&iew Exam #2|off",
                                     "menuFileSubExam3|Vi&ew Exam #3|off",
                                     "mnuReviewHistory|Exam &History|on",
                                     "mnuHelp|&Help",
                                     "mnuHelpsubNavigate|&Navigation|on",
                                     "mnuHelpSubCer|&Certification|on",
                                     "mnuHelpsubReadMe|&Read Me|on",
                                     "MnuHelpSubOrdering|&Ordering|on",
                                     "mnuHelpsubCertification|&About |on",
                                 };
    }

    void menusStandInOrder()
    {
        QFETCH(bool, demo);
        QFETCH(QStringList, expected);
        if (demo) {
            cleanup();
            start(EditionSettings::demo());
        }
        auto *window = qobject_cast<QMainWindow *>(mainWindow()->window());
        QStringList actual;
        for (QAction *top : window->menuBar()->actions()) {
            actual << top->menu()->objectName() + "|" + top->text();
            for (QAction *item : top->menu()->actions())
                actual << item->objectName() + "|" + item->text() + "|" +
                              (item->isEnabled() ? "on" : "off");
        }
        QCOMPARE(actual, expected);
    }

    void exitQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("quits");
        QTest::newRow("yes") << int(QMessageBox::Yes) << 1;
        QTest::newRow("no") << int(QMessageBox::No) << 0;
    }

    void exitQuestion()
    {
        QFETCH(int, answer);
        QFETCH(int, quits);
        // A hidden, loaded screen does not keep the program alive.
        m_context->screens().show(QStringLiteral("frmSplash"));
        m_context->screens().hide(QStringLiteral("frmSplash"));
        m_boxes->messageAnswers.enqueue(QMessageBox::StandardButton(answer));
        entry(QStringLiteral("mnuFileSubExit"))->trigger();
        QCOMPARE(m_boxes->shown.size(), 1);
        const auto &box = m_boxes->shown.first();
        QCOMPARE(box.title, QStringLiteral("Tarnwick"));
        QCOMPARE(box.text, QStringLiteral("Do you really want to Quit?"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.icon, MessageBoxes::Icon::Warning);
        QCOMPARE(m_quits, quits);
        QVERIFY(mainWindow()->window()->isVisible());
    }

    void closingByTheFrameAsksTheSameQuestion()
    {
        m_boxes->messageAnswers.enqueue(QMessageBox::No);
        QVERIFY(!mainWindow()->window()->close());
        QCOMPARE(m_boxes->shown.size(), 1);
        QCOMPARE(m_boxes->shown.first().text, QStringLiteral("Do you really want to Quit?"));
        QCOMPARE(m_quits, 0);
        QVERIFY(mainWindow()->window()->isVisible());

        m_boxes->messageAnswers.enqueue(QMessageBox::Yes);
        mainWindow()->window()->close();
        QCOMPARE(m_quits, 1);
    }

    void examEntryAsksTheName_data()
    {
        QTest::addColumn<QString>("entryName");
        QTest::addColumn<int>("exam");
        QTest::addColumn<QVariant>("answer"); // null = cancelled
        QTest::addColumn<QString>("stored");
        QTest::newRow("typed") << "mnuExamsub1" << 1 << QVariant(QStringLiteral(" Ann Lee "))
                               << " Ann Lee ";
        QTest::newRow("default") << "mnuExamsub2" << 2 << QVariant(QStringLiteral("Candidate's Name"))
                                 << "Candidate's Name";
        QTest::newRow("cancel") << "mnuExamsub3" << 3 << QVariant() << "";
    }

    void examEntryAsksTheName()
    {
        QFETCH(QString, entryName);
        QFETCH(int, exam);
        QFETCH(QVariant, answer);
        QFETCH(QString, stored);
        m_context->state().candidateName = QStringLiteral("earlier");
        m_boxes->inputAnswers.enqueue(answer.isNull() ? std::nullopt
                                                      : std::optional(answer.toString()));
        entry(entryName)->trigger();
        QCOMPARE(m_context->state().currentExam, exam);
        QCOMPARE(m_boxes->shown.size(), 1);
        const auto &prompt = m_boxes->shown.first();
        QCOMPARE(prompt.kind, QStringLiteral("input"));
        QCOMPARE(prompt.text, QStringLiteral("Please Type your Name"));
        QCOMPARE(prompt.title, QStringLiteral("Type_Name"));
        QCOMPARE(prompt.defaultText, QStringLiteral("Candidate's Name"));
        QCOMPARE(m_context->state().candidateName, stored);
        // The launch goes on to the Test Information screen, over the main window.
        QVERIFY(m_context->screens().isVisible(QStringLiteral("frmSplash")));
        QVERIFY(mainWindow()->window()->isVisible());
    }

    void reviewEntryShowsTheBrowserThenHidesTheMainWindow_data()
    {
        QTest::addColumn<QString>("entryName");
        QTest::addColumn<QString>("browser");
        QTest::addColumn<int>("exam");
        QTest::newRow("1") << "menuFileSubExam1" << "Form11" << 11;
        QTest::newRow("2") << "menuFileSubExam2" << "Form12" << 22;
        QTest::newRow("3") << "menuFileSubExam3" << "Form13" << 33;
    }

    void reviewEntryShowsTheBrowserThenHidesTheMainWindow()
    {
        QFETCH(QString, entryName);
        QFETCH(QString, browser);
        QFETCH(int, exam);
        entry(entryName)->trigger();
        QCOMPARE(m_context->state().currentExam, exam);
        QVERIFY(m_context->screens().isVisible(browser));
        QVERIFY(!mainWindow()->window()->isVisible());
        // Coming back changes nothing in the main window or the exam number.
        m_context->screens().show(MainWindow::screenName);
        QVERIFY(mainWindow()->window()->isVisible());
        QCOMPARE(m_context->state().currentExam, exam);
    }

    void helpEntryLeavesTheMainWindowVisible()
    {
        entry(QStringLiteral("mnuHelpsubNavigate"))->trigger();
        QVERIFY(m_context->screens().isVisible(QStringLiteral("Form31")));
        QVERIFY(mainWindow()->window()->isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
