/*
 * Tests the failure handler that turns exceptions into a message box and an end code, both on its
 * own and wired into screens and the application. guard runs a piece of work and returns whether
 * it finished. A thrown error shows one box with a number and description and calls the terminate
 * callback with 1, while a locked bank asks Retry or Cancel and never ends the program.
 * ProbeScreen connects its button and check box the way screens do, so tests can check that
 * handlers are guarded where Qt enters them and held back while a busy-bank question is open.
 */
#include "ScriptedMessageBoxes.h"
#include "bank/AppError.h"
#include "shell/AppContext.h"
#include "shell/FailureHandler.h"
#include "shell/Screen.h"
#include "shell/TarnwickApplication.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>
#include <functional>

namespace {

// A screen whose handlers do what a test tells them; connected the way screens connect.
class ProbeScreen : public Screen
{
public:
    explicit ProbeScreen(AppContext &context)
        : Screen(context, QStringLiteral("Probe"), Kind::FixedDialog)
    {
    }
    // Run by clicked when set; tests put throwing work here to see where the error is caught.
    std::function<void()> onClick;
    // One entry per toggled signal that reached the lambda, holding the new checked state.
    QList<bool> toggles;
    // Counts toggled signals delivered to bare, a slot that takes none of the signal's arguments.
    int bareCalls = 0;

    QWidget *createWindow() override
    {
        auto *window = new QWidget;
        m_button = new QPushButton(QStringLiteral("Go"), window);
        m_box = new QCheckBox(QStringLiteral("Mark"), window);
        connect(m_button, &QPushButton::clicked, this, &ProbeScreen::clicked);
        // A slot may take fewer arguments than the signal gives, or all of them.
        connect(m_box, &QCheckBox::toggled, this, &ProbeScreen::bare);
        // Both connections to toggled receive each change, so a delivered toggle raises bareCalls
        // and appends to toggles together.
        connect(m_box, &QCheckBox::toggled, this, [this](bool on) { toggles << on; });
        return window;
    }
    void clicked()
    {
        if (onClick)
            onClick();
    }
    void bare() { ++bareCalls; }

    QPushButton *m_button = nullptr;
    QCheckBox *m_box = nullptr;
};

// Records what reaches the application's last-resort handler.
struct Backstop
{
    ScriptedMessageBoxes boxes;
    QList<int> exitCodes;
    // The lambda captures this, so the codes land in this object's exitCodes; a copy of a Backstop
    // would still report into the original.
    FailureHandler handler{boxes, [this](int code) { exitCodes << code; }};
};

} // namespace

class TestFailureHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportsNumberAndDescriptionThenEnds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        // AppError brings its own number and text; the other two rows expect number 1, with the
        // exception's what() text or a fixed text for anything not derived from std::exception.
        QTest::newRow("bank error") << 0 << 3024 << "Could not find file 'drova09.mdb'.";
        QTest::newRow("std exception") << 1 << 1 << "bad thing";
        QTest::newRow("anything else") << 2 << 1 << "An unknown error occurred.";
    }

    void reportsNumberAndDescriptionThenEnds()
    {
        QFETCH(int, kind);
        QFETCH(int, number);
        QFETCH(QString, description);
        ScriptedMessageBoxes boxes;
        QList<int> exitCodes;
        FailureHandler handler(boxes, [&](int code) { exitCodes << code; });
        // guard returns false when the work throws; the box and the end code come from the
        // handler, not from the caller.
        const bool finished = handler.guard([&] {
            if (kind == 0)
                throw AppError(ErrorCode::BankFileNotFound, description);
            if (kind == 1)
                throw std::runtime_error("bad thing");
            // An int is thrown so the path for types outside std::exception is taken.
            throw 42;
        });
        QVERIFY(!finished);
        QCOMPARE(exitCodes, QList<int>{1});
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().title, QStringLiteral("Tarnwick"));
        QCOMPARE(boxes.shown.first().text, FailureHandler::messageText(number, description));
        QVERIFY(boxes.shown.first().text.contains(QString::number(number)));
        QVERIFY(boxes.shown.first().text.contains(description));
    }

    // The start knows where it looked for the bank; the open that fails does not.
    void anExplanationReplacesTheDescriptionOfItsErrorOnly()
    {
        ScriptedMessageBoxes boxes;
        FailureHandler handler(boxes, [](int) {});
        const QString searched = QStringLiteral("Could not find file 'drova09.mdb' (looked in /a, "
                                                "/b and /c).");
        // Registers a text for this error code only; a later BankFileNotFound shows it in place of
        // its own description, while the TableNotFound below keeps its own.
        handler.explain(int(ErrorCode::BankFileNotFound), searched);
        handler.guard([] {
            throw AppError(ErrorCode::BankFileNotFound, QStringLiteral("Could not find file"));
        });
        handler.guard([] { throw AppError(ErrorCode::TableNotFound, QStringLiteral("no exam1")); });
        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown.at(0).text, FailureHandler::messageText(3024, searched));
        QCOMPARE(boxes.shown.at(1).text,
                 FailureHandler::messageText(3078, QStringLiteral("no exam1")));
    }

    void normalWorkReportsNothing()
    {
        ScriptedMessageBoxes boxes;
        int ends = 0;
        FailureHandler handler(boxes, [&](int) { ++ends; });
        int ran = 0;
        // With no throw, guard runs the work once and returns true, showing nothing.
        QVERIFY(handler.guard([&] { ++ran; }));
        QCOMPARE(ran, 1);
        QCOMPARE(ends, 0);
        QVERIFY(boxes.shown.isEmpty());
    }

    void anExceptionInAnEventHandlerDoesNotEscapeTheEventLoop()
    {
        ScriptedMessageBoxes boxes;
        QList<int> exitCodes;
        FailureHandler handler(boxes, [&](int code) { exitCodes << code; });
        // The cast depends on main creating a TarnwickApplication; under another application type
        // it would be invalid.
        auto *app = static_cast<TarnwickApplication *>(QCoreApplication::instance());
        app->setFailureHandler(&handler);
        QPushButton button;
        QObject::connect(&button, &QPushButton::clicked, [] {
            throw AppError(ErrorCode::TableNotFound,
                           QStringLiteral("Table 'exam1' not found in 'drova09.mdb'."));
        });
        // The throw happens inside the slot during the click; the application's handler must catch
        // it there for the checks below to run at all.
        QTest::mouseClick(&button, Qt::LeftButton);
        // Cleared before the local handler goes out of scope, so the application keeps no dangling
        // pointer to it.
        app->setFailureHandler(nullptr);
        QCOMPARE(exitCodes, QList<int>{1});
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown.first().text.contains(QStringLiteral("3078")));
        QVERIFY(boxes.shown.first().text.contains(QStringLiteral("exam1")));
    }

    // What a screen's handler throws is handled where the handler is entered: the box and the
    // end come from the screen's own handler, and nothing reaches the event loop.
    void aScreensHandlerIsGuardedWhereQtEntersIt()
    {
        ScriptedMessageBoxes boxes;
        AppContext context(EditionSettings::full(), boxes);
        QList<int> exitCodes;
        context.failures().setTerminate([&](int code) { exitCodes << code; });
        // A second handler on the application catches only what escapes the screen; its empty
        // records show the screen's own handler took the error.
        Backstop backstop;
        auto *app = static_cast<TarnwickApplication *>(QCoreApplication::instance());
        app->setFailureHandler(&backstop.handler);
        context.screens().registerScreen(QStringLiteral("Probe"), [](AppContext &c) {
            return std::make_unique<ProbeScreen>(c);
        });
        // The cast holds because the registered factory makes a ProbeScreen.
        auto *probe = static_cast<ProbeScreen *>(context.screens().show(QStringLiteral("Probe")));
        probe->onClick = [] {
            throw AppError(ErrorCode::ColumnNotFound,
                           QStringLiteral("Column 'explanation' not found in 'drova09.mdb'."));
        };
        QTest::mouseClick(probe->m_button, Qt::LeftButton);
        app->setFailureHandler(nullptr);
        QCOMPARE(exitCodes, QList<int>{1});
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown.first().text,
                 FailureHandler::messageText(
                     3265, QStringLiteral("Column 'explanation' not found in 'drova09.mdb'.")));
        QCOMPARE(backstop.exitCodes, QList<int>());
        QVERIFY(backstop.boxes.shown.isEmpty());
    }

    void slotsTakeTheLeadingSignalArguments()
    {
        ScriptedMessageBoxes boxes;
        AppContext context(EditionSettings::full(), boxes);
        context.screens().registerScreen(QStringLiteral("Probe"), [](AppContext &c) {
            return std::make_unique<ProbeScreen>(c);
        });
        auto *probe = static_cast<ProbeScreen *>(context.screens().show(QStringLiteral("Probe")));
        probe->m_box->setChecked(true);
        probe->m_box->setChecked(false);
        // Two changes, true then false, reach both slots: bare twice and the lambda with each new
        // state.
        QCOMPARE(probe->bareCalls, 2);
        QCOMPARE(probe->toggles, (QList<bool>{true, false}));
    }

    // A bank held by another program is no failure: Retry runs the handler again, Cancel
    // leaves it undone, and the program goes on in both cases.
    void busyBankAsksToRetry_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("finished");
        // Retry makes guard run the work a second time, which succeeds, so it finishes; Cancel
        // leaves it after one run and guard returns false.
        QTest::newRow("retry") << int(QMessageBox::Retry) << 2 << true;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << 1 << false;
    }

    void busyBankAsksToRetry()
    {
        QFETCH(int, answer);
        QFETCH(int, runs);
        QFETCH(bool, finished);
        ScriptedMessageBoxes boxes;
        boxes.messageAnswers.enqueue(QMessageBox::StandardButton(answer));
        QList<int> exitCodes;
        FailureHandler handler(boxes, [&](int code) { exitCodes << code; });
        int ran = 0;
        bool askingSeen = false;
        const bool done = handler.guard([&] {
            // Throws only on the first run, so a retried run completes.
            if (++ran == 1) {
                // isAsking is read before the question is shown; it is false then and must be
                // false again once the answer is given.
                askingSeen = handler.isAsking();
                throw AppError(ErrorCode::BankLocked,
                               QStringLiteral("Statement failed on 'drova09.mdb': database is "
                                              "locked\nStatement: COMMIT"));
            }
        });
        QCOMPARE(done, finished);
        QCOMPARE(ran, runs);
        QVERIFY(!askingSeen);
        QVERIFY(!handler.isAsking());
        // A locked bank never calls terminate, whichever answer is given.
        QCOMPARE(exitCodes, QList<int>());
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown.first().text.contains(QLatin1String("in use by another program")));
        QVERIFY(boxes.shown.first().text.contains(QLatin1String("drova09.mdb")));
        QCOMPARE(boxes.shown.first().buttons, QMessageBox::Retry | QMessageBox::Cancel);
    }

    // While the candidate is asked about a busy bank, no other handler of ours runs (a clock
    // tick in that time is skipped); afterwards they run again.
    void handlersWaitWhileTheCandidateIsAsked()
    {
        ScriptedMessageBoxes boxes;
        AppContext context(EditionSettings::full(), boxes);
        context.screens().registerScreen(QStringLiteral("Probe"), [](AppContext &c) {
            return std::make_unique<ProbeScreen>(c);
        });
        auto *probe = static_cast<ProbeScreen *>(context.screens().show(QStringLiteral("Probe")));
        // Toggles the box while the busy-bank question is open, as an event arriving in that time
        // would.
        boxes.whileShown = [&] { probe->m_box->toggle(); };
        boxes.messageAnswers.enqueue(QMessageBox::Cancel);
        int clicks = 0;
        probe->onClick = [&] {
            ++clicks;
            throw AppError(ErrorCode::BankLocked, QStringLiteral("database is locked"));
        };
        QTest::mouseClick(probe->m_button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(boxes.shown.size(), 1);
        // The box itself changed, but neither slot ran while the question was up, and the change
        // is not delivered later either: the one toggle afterwards records only false.
        QVERIFY(probe->m_box->isChecked());
        QCOMPARE(probe->toggles, QList<bool>());
        QCOMPARE(probe->bareCalls, 0);

        boxes.whileShown = nullptr;
        // With the question gone, a toggle reaches the slots again; the box goes from checked to
        // unchecked, hence false.
        probe->m_box->toggle();
        QCOMPARE(probe->toggles, QList<bool>{false});
    }
};

int main(int argc, char **argv)
{
    // QTEST_MAIN is not used because the tests cast the application instance to
    // TarnwickApplication, so it must be created here.
    TarnwickApplication app(argc, argv);
    TestFailureHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_failurehandler.moc"
