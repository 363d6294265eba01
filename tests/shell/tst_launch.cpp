/*
 * Tests the launch path from the main window to an exam. Choosing an exam shows the name prompt,
 * which ScriptedMessageBoxes answers with its default, and then the Test Information screen
 * frmSplash; its Next button brings up the Dialog note, and that note's OK opens the exam screen
 * Form211. The exam and browser screens are replaced by StandInScreen instances that count how
 * many were built, so a test can tell whether an exam opened without running one. Each test gets a
 * newly created test bank and a new AppContext. The tests check the bank's first row on the info
 * screen, the rule that a typed character closes it, the dialog's buttons, the reuse of hidden
 * screens, and that a locked or read-only bank keeps the candidate on the main menu.
 */
#include "ScriptedMessageBoxes.h"
#include "StandInScreen.h"
#include "TestBank.h"
#include "WorkingFolder.h"
#include "bank/SqliteDatabase.h"
#include "shell/AppContext.h"
#include "shell/ConfirmDialog.h"
#include "shell/MainWindow.h"
#include "shell/ShellScreens.h"
#include "shell/TestInfoScreen.h"
#include "shell/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <unistd.h>

namespace {

// Screen names under which the shell's screens are registered and looked up.
const QString splash = QStringLiteral("frmSplash");
const QString dialog = QStringLiteral("Dialog");
const QString mainWindow = QStringLiteral("Form1");
const QString examScreen = QStringLiteral("Form211");

} // namespace

class TestLaunch : public QObject
{
    Q_OBJECT

private:
    WorkingFolder m_folder;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    std::unique_ptr<AppContext> m_context;
    int m_examScreens = 0;

    // Replaces the bank file with a new test bank before the context opens it, so rows changed by
    // one test never reach the next.
    void start(const EditionSettings &edition)
    {
        m_examScreens = 0;
        QFile::remove(edition.bankFile);
        TestBank::create(edition.bankFile);
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
        m_context = std::make_unique<AppContext>(edition, *m_boxes);
        ScreenManager &screens = m_context->screens();
        registerShellScreens(screens);
        screens.registerScreen(examScreen, [this](AppContext &c) {
            return std::make_unique<StandInScreen>(c, examScreen, &m_examScreens);
        });
        screens.registerScreen(QStringLiteral("Form11"), [](AppContext &c) {
            // A function-local static counter that outlives each context; no test here reads it.
            static int browsers = 0;
            return std::make_unique<StandInScreen>(c, QStringLiteral("Form11"), &browsers);
        });
        screens.show(mainWindow);
    }

    ScreenManager &screens() { return m_context->screens(); }
    MainWindow *form1() { return screens().instanceAs<MainWindow>(mainWindow); }
    QWidget *window(const QString &screen) { return screens().instance(screen)->window(); }
    // A missing control aborts the run with qFatal naming the control and the screen, rather than
    // returning null to a caller that would dereference it.
    template <class T> T *control(const QString &screen, const QString &name)
    {
        T *found = window(screen)->findChild<T *>(name);
        if (!found)
            qFatal("no control %s on %s", qPrintable(name), qPrintable(screen));
        return found;
    }
    // Reads plainText from a QPlainTextEdit and the text property from any other widget, so
    // labels, line edits and buttons all go through one helper.
    QString text(const QString &screen, const QString &name)
    {
        return control<QWidget>(screen, name)
            ->property(qobject_cast<QPlainTextEdit *>(control<QWidget>(screen, name)) ? "plainText"
                                                                                      : "text")
            .toString();
    }

    // The name prompt (answered with its default), then the Test Information screen.
    void launch(int exam = 1)
    {
        form1()->chooseExam(exam);
        QVERIFY(screens().isVisible(splash));
    }
    // Launches the exam and presses Next, expecting the Dialog note to be shown.
    void toDialog(int exam = 1)
    {
        launch(exam);
        control<QPushButton>(splash, QStringLiteral("Command1"))->click();
        QVERIFY(screens().isVisible(dialog));
    }
    // The key tests need an active window; qWaitForWindowActive waits until the platform has
    // activated it.
    void activate(QWidget *window)
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_folder.enter()); }
    void cleanupTestCase() { m_folder.leave(); }
    void init() { start(EditionSettings::full()); }
    // The context is destroyed before its boxes, then widgets scheduled with deleteLater are
    // flushed before the next test.
    void cleanup()
    {
        m_context.reset();
        m_boxes.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Rows for the two editions: the label texts, the screen height in twips and the base colour
    // of the text boxes.
    void testInformationShowsTheBanksFirstRow_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("nameLabel");
        QTest::addColumn<QString>("licenseLabel");
        QTest::addColumn<int>("height");
        QTest::addColumn<QColor>("boxColour");
        QTest::newRow("full edition") << false << "Test Name:"
                                      << "License Agreement (EULA) and Disclaimer" << 7320
                                      << QColor(Qt::white);
        QTest::newRow("demo edition") << true << "Exam Name:"
                                      << "License Agreement(EULA) and Disclaimer" << 7155
                                      << QColor(224, 224, 224);
    }

    void testInformationShowsTheBanksFirstRow()
    {
        QFETCH(bool, demo);
        QFETCH(QString, nameLabel);
        QFETCH(QString, licenseLabel);
        QFETCH(int, height);
        QFETCH(QColor, boxColour);
        if (demo) {
            cleanup();
            start(EditionSettings::demo());
        }
        // A second row is added, so the test shows that only the first row reaches the screen.
        TestBank::exec(m_context->bankFile(),
                       QStringLiteral("INSERT INTO [Test Information] VALUES ('Second row', 'x', "
                                      "'x', 'x', 'x', 'x')"));
        launch();
        QVERIFY(form1()->window()->isVisible());
        QWidget *info = window(splash);
        QVERIFY(info->windowFlags().testFlag(Qt::FramelessWindowHint));
        // The size is compared through Twips::rect, 7380 wide by the edition's height, so both
        // sides use the same conversion.
        QCOMPARE(info->size(), Twips::rect(0, 0, 7380, height).size());
        QCOMPARE(text(splash, QStringLiteral("lblVersion")), QStringLiteral("Version 3.1.0"));
        QCOMPARE(text(splash, QStringLiteral("lblCompanyProduct")), QStringLiteral("Tarnwick"));
        QCOMPARE(text(splash, QStringLiteral("lblProductName")), QStringLiteral("Test Bank Exam"));
        QCOMPARE(text(splash, QStringLiteral("Text1")), QStringLiteral("Test Bank Exam"));
        QCOMPARE(text(splash, QStringLiteral("Text2")), QStringLiteral("Tarnwick"));
        QCOMPARE(text(splash, QStringLiteral("Text3")), QStringLiteral("2026"));
        QCOMPARE(text(splash, QStringLiteral("Text4")), QStringLiteral("A small bank for tests."));
        QCOMPARE(text(splash, QStringLiteral("Text5")), QStringLiteral("For tests only."));
        QCOMPARE(text(splash, QStringLiteral("Text6")), QStringLiteral("95"));
        QCOMPARE(text(splash, QStringLiteral("Label2")), nameLabel);
        QCOMPARE(text(splash, QStringLiteral("Label5")), licenseLabel);
        QCOMPARE(text(splash, QStringLiteral("Label1")), QStringLiteral("Author Name"));
        QCOMPARE(text(splash, QStringLiteral("Label6")), QStringLiteral("Number Of Questions"));
        QCOMPARE(text(splash, QStringLiteral("Command1")), QStringLiteral("&Next >>"));
        // The six text boxes: white in the full edition, lighter grey in the demo.
        for (int i = 1; i <= 6; ++i) {
            auto *box = control<QWidget>(splash, QStringLiteral("Text%1").arg(i));
            QCOMPARE(box->palette().color(QPalette::Base), boxColour);
        }
        // Labels sized to their text show all of it.
        auto *product = control<QLabel>(splash, QStringLiteral("lblProductName"));
        // The width of sizeHint is what the label needs to show its whole text.
        QVERIFY(product->width() >= product->sizeHint().width());
        QVERIFY(!control<QLabel>(splash, QStringLiteral("imgLogo"))->pixmap().isNull());
        // Nothing on this screen writes to the bank.
        QCOMPARE(TestBank::rowCount(m_context->bankFile(), QStringLiteral("tblRandom")), 0);
    }

    // The bank's texts are shown as they stand, never as markup.
    void testInformationIsPlainText()
    {
        // Markup in both the name and the author fields; seeing it as literal text proves no rich
        // text is rendered.
        const QString name = QStringLiteral("<h1>Big</h1> <i>exam</i>");
        // Deleting first makes the inserted row the only one, and therefore the first.
        TestBank::exec(m_context->bankFile(), QStringLiteral("DELETE FROM [Test Information]"));
        TestBank::exec(m_context->bankFile(),
                       QStringLiteral("INSERT INTO [Test Information] VALUES ('%1', '<b>me</b>', "
                                      "'x', 'x', 'x', 'x')")
                           .arg(name));
        launch();
        auto *product = control<QLabel>(splash, QStringLiteral("lblProductName"));
        QCOMPARE(product->text(), name);
        QCOMPARE(product->textFormat(), Qt::PlainText);
        QCOMPARE(text(splash, QStringLiteral("Text1")), name);
        QCOMPARE(text(splash, QStringLiteral("Text2")), QStringLiteral("<b>me</b>"));
        // Sized to the whole text, markup letters included.
        QVERIFY(product->width() >= QFontMetrics(product->font()).horizontalAdvance(name));
    }

    // With an empty table the product label keeps the program's name while the fields stay empty.
    void productLabelKeepsTheTitleWithoutARow()
    {
        TestBank::exec(m_context->bankFile(), QStringLiteral("DELETE FROM [Test Information]"));
        launch();
        QCOMPARE(text(splash, QStringLiteral("lblProductName")), QStringLiteral("Tarnwick"));
        QCOMPARE(text(splash, QStringLiteral("lblVersion")), QStringLiteral("Version 3.1.0"));
        QVERIFY(text(splash, QStringLiteral("Text1")).isEmpty());
    }

    // Each row puts focus on a field or on the Next button and sends one key that counts as typed,
    // Escape and Enter included.
    void typedCharacterClosesTheScreen_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("letter in the name field") << "Text1" << int(Qt::Key_A);
        QTest::newRow("digit in a one-line field") << "Text3" << int(Qt::Key_7);
        QTest::newRow("space in the description") << "Text4" << int(Qt::Key_Space);
        QTest::newRow("Enter in the disclaimer") << "Text5" << int(Qt::Key_Return);
        QTest::newRow("Escape in a field") << "Text2" << int(Qt::Key_Escape);
        QTest::newRow("letter on the Next button") << "Command1" << int(Qt::Key_X);
    }

    void typedCharacterClosesTheScreen()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        // Exam 2 is used so the test can see that currentExam is kept after the screen closes.
        launch(2);
        activate(window(splash));
        QWidget *target = control<QWidget>(splash, focus);
        target->setFocus();
        // QTRY waits until focus has really landed, since focus changes can be delivered later.
        QTRY_COMPARE(QApplication::focusWidget(), target);
        // The field's text before the key; after the reload it shows the key was not inserted.
        const QString before = text(splash, focus);
        QTest::keyClick(target, Qt::Key(key));
        // The key unloads the screen without showing the dialog or opening the exam.
        QVERIFY(!screens().isLoaded(splash));
        QVERIFY(!screens().isVisible(dialog));
        QVERIFY(form1()->window()->isVisible());
        QCOMPARE(m_context->state().currentExam, 2);
        QCOMPARE(m_examScreens, 0);
        // The key went no further; choosing the exam again loads the screen afresh.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        launch(2);
        QCOMPARE(text(splash, focus), before);
    }

    void accessKeyAndFocusMovesAreNoTypedCharacters()
    {
        launch();
        activate(window(splash));
        // Tab from a field moves focus on and does not close the screen.
        auto *field = control<QLineEdit>(splash, QStringLiteral("Text2"));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Tab);
        QVERIFY(screens().isVisible(splash));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        // The access key presses the button (its click follows a short press animation).
        QVERIFY(screens().isLoaded(splash));
        // QTRY waits for the animated click to finish.
        QTRY_VERIFY(screens().isVisible(dialog));
        QVERIFY(!screens().isVisible(splash));
        QVERIFY(screens().isLoaded(splash));
    }

    // Rows for isTypedCharacter: the key, the modifiers, the text the event carries, whether it
    // targets a button and whether it counts as typed. On a button Space and Enter press it and do
    // not count, while a letter still does; Alt combinations, Tab, arrows and Shift alone do not
    // count.
    void typedCharacterRule_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("onButton");
        QTest::addColumn<bool>("typed");
        QTest::newRow("letter") << int(Qt::Key_Q) << 0 << "q" << false << true;
        QTest::newRow("shifted letter")
            << int(Qt::Key_Q) << int(Qt::ShiftModifier) << "Q" << false << true;
        // Ctrl+V carries a control character as its text, and it still counts as typed.
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << false
                                << true;
        QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier) << "n" << false << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << "\t" << false << false;
        QTest::newRow("arrow") << int(Qt::Key_Down) << 0 << "" << false << false;
        QTest::newRow("Shift alone")
            << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << false << false;
        QTest::newRow("Space on the button") << int(Qt::Key_Space) << 0 << " " << true << false;
        QTest::newRow("Enter on the button") << int(Qt::Key_Return) << 0 << "\r" << true << false;
        QTest::newRow("letter on the button") << int(Qt::Key_K) << 0 << "k" << true << true;
    }

    void typedCharacterRule()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, onButton);
        QFETCH(bool, typed);
        // Only whether the target is a button or a line edit changes between rows, so plain stack
        // widgets are enough.
        QPushButton button;
        QLineEdit field;
        // The event is built by hand with its text, so the rule is checked without sending the key
        // anywhere.
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(TestInfoScreen::isTypedCharacter(&event, onButton
                                                              ? static_cast<QObject *>(&button)
                                                              : static_cast<QObject *>(&field)),
                 typed);
    }

    // Only a click on Frame1's own area closes the screen; clicks on its labels, the logo or a
    // field below do not.
    void clickOnTheBareTopBandCloses_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("closes");
        QTest::newRow("bare band") << "Frame1" << true;
        QTest::newRow("company label") << "lblCompanyProduct" << false;
        QTest::newRow("version label") << "lblVersion" << false;
        QTest::newRow("logo") << "imgLogo" << false;
        QTest::newRow("a field below") << "Text2" << false;
    }

    void clickOnTheBareTopBandCloses()
    {
        QFETCH(QString, target);
        QFETCH(bool, closes);
        launch();
        QWidget *widget = control<QWidget>(splash, target);
        // The band's bare area right of its labels.
        const QPoint where = target == QLatin1String("Frame1")
                                 ? QPoint(widget->width() - 10, widget->height() - 10)
                                 : widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, {}, where);
        // closes being true means the screen was unloaded; the main window stays in every case.
        QCOMPARE(!screens().isLoaded(splash), closes);
        QVERIFY(form1()->window()->isVisible());
    }

    void nextShowsTheDialog_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("note");
        // The note differs between the editions in its question count and in its minutes.
        QTest::newRow("full edition")
            << false << "You will have 95 questions and 120 minutes or less to answer. ";
        QTest::newRow("demo edition")
            << true << "You will have 20 questions and 20 minutes or less to answer. ";
    }

    void nextShowsTheDialog()
    {
        QFETCH(bool, demo);
        QFETCH(QString, note);
        if (demo) {
            cleanup();
            start(EditionSettings::demo());
        }
        toDialog();
        QVERIFY(!screens().isVisible(splash));
        QVERIFY(screens().isLoaded(splash));
        QVERIFY(form1()->window()->isVisible());
        QWidget *box = window(dialog);
        QCOMPARE(box->windowTitle(), QStringLiteral("Please Note..."));
        QVERIFY(!box->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!box->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(text(dialog, QStringLiteral("Label1")), note);
        QVERIFY(control<QLabel>(dialog, QStringLiteral("Label1"))->wordWrap());
        // Neither button is the default, so Enter presses only a button that has focus.
        for (const char *name : {"OKButton", "CancelButton"})
            QVERIFY(!control<QPushButton>(dialog, QString::fromLatin1(name))->isDefault());
        QCOMPARE(text(dialog, QStringLiteral("OKButton")), QStringLiteral("OK"));
        QCOMPARE(text(dialog, QStringLiteral("CancelButton")), QStringLiteral("Cancel"));
        // Escape presses neither button.
        activate(box);
        // Escape is sent to the OK button itself and presses neither button.
        QTest::keyClick(control<QPushButton>(dialog, QStringLiteral("OKButton")), Qt::Key_Escape);
        QVERIFY(screens().isVisible(dialog));
        QCOMPARE(m_examScreens, 0);
    }

    void okOpensTheExam_data()
    {
        QTest::addColumn<int>("exam");
        QTest::newRow("exam 1") << 1;
        QTest::newRow("exam 2") << 2;
        QTest::newRow("exam 3") << 3;
    }

    void okOpensTheExam()
    {
        QFETCH(int, exam);
        toDialog(exam);
        control<QPushButton>(dialog, QStringLiteral("OKButton"))->click();
        QCOMPARE(m_examScreens, 1);
        QVERIFY(screens().isVisible(examScreen));
        QVERIFY(!screens().isVisible(splash));
        QVERIFY(!screens().isVisible(mainWindow));
        QVERIFY(!screens().isVisible(dialog));
        // Both launch screens stay loaded for the next launch.
        QVERIFY(screens().isLoaded(splash));
        QVERIFY(screens().isLoaded(dialog));
        // The only box shown is the name prompt from the launch.
        QVERIFY(m_boxes->shown.size() == 1); // the name prompt only
    }

    void enterOnTheFocusedButtonPressesIt()
    {
        toDialog();
        auto *ok = control<QPushButton>(dialog, QStringLiteral("OKButton"));
        activate(window(dialog));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        QCOMPARE(m_examScreens, 1);
    }

    void okAfterAReviewWasChosenOnlyHidesTheDialog_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::newRow("full edition") << false;
        QTest::newRow("demo edition") << true;
    }

    void okAfterAReviewWasChosenOnlyHidesTheDialog()
    {
        QFETCH(bool, demo);
        if (demo) {
            cleanup();
            start(EditionSettings::demo());
        }
        toDialog();
        // Choosing a review while the dialog is up sets currentExam to 11, as the next check
        // shows; OK then opens no exam.
        form1()->chooseReview(1);
        QCOMPARE(m_context->state().currentExam, 11);
        control<QPushButton>(dialog, QStringLiteral("OKButton"))->click();
        QCOMPARE(m_examScreens, 0);
        // The demo's OK does nothing at all then.
        QCOMPARE(screens().isVisible(dialog), demo);
        QVERIFY(screens().isLoaded(dialog));
        QCOMPARE(m_context->state().currentExam, 11);
    }

    // Cancel leaves the dialog shown but gives activation back to the main window; the chosen exam
    // and the default name are kept.
    void cancelLeavesTheDialogBehindTheMainWindow()
    {
        toDialog(3);
        activate(window(dialog));
        QWidget *box = window(dialog);
        control<QPushButton>(dialog, QStringLiteral("CancelButton"))->click();
        // QTRY waits because activation changes arrive asynchronously.
        QTRY_COMPARE(QApplication::activeWindow(), form1()->window());
        QVERIFY(box->isVisible());
        QVERIFY(!screens().isVisible(splash));
        QCOMPARE(m_context->state().currentExam, 3);
        QCOMPARE(m_context->state().candidateName, QStringLiteral("Candidate's Name"));

        // The next launch brings the same dialog to the front again.
        toDialog(1);
        // The second launch reuses the same dialog object.
        QCOMPARE(window(dialog), box);
        QTRY_COMPARE(QApplication::activeWindow(), box);
        control<QPushButton>(dialog, QStringLiteral("OKButton"))->click();
        QCOMPARE(m_examScreens, 1);
    }

    // close returns false, yet the dialog ends up unloaded rather than hidden, and no exam opens.
    void closeButtonClosesTheDialog()
    {
        toDialog();
        QVERIFY(!window(dialog)->close());
        QVERIFY(!screens().isLoaded(dialog));
        QVERIFY(form1()->window()->isVisible());
        QCOMPARE(m_examScreens, 0);
    }

    // After a completed launch both screens are only hidden: the next launch shows them as
    // they were, without reading the bank again.
    void screensAreReusedOnTheNextLaunch()
    {
        toDialog();
        QWidget *info = window(splash);
        QWidget *box = window(dialog);
        control<QPushButton>(dialog, QStringLiteral("OKButton"))->click();
        // The bank changes after the first launch; the old name on the second launch proves the
        // screen did not read the bank again.
        TestBank::exec(m_context->bankFile(),
                       QStringLiteral("UPDATE [Test Information] SET test_name = 'Changed'"));
        // OK hid the main window, so it is shown again to launch from.
        screens().show(mainWindow);
        toDialog(2);
        QCOMPARE(window(splash), info);
        QCOMPARE(window(dialog), box);
        QCOMPARE(text(splash, QStringLiteral("lblProductName")), QStringLiteral("Test Bank Exam"));
    }

    // A second connection holding an exclusive transaction keeps the bank locked while OK is
    // pressed.
    void lockedBankKeepsTheCandidateOnTheMainMenu()
    {
        toDialog();
        {
            SqliteDatabase other(m_context->bankFile(), SqliteDatabase::Mode::ReadWrite);
            other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
            control<QPushButton>(dialog, QStringLiteral("OKButton"))->click();
            // The transaction is rolled back inside the block, and the connection closes at the
            // block's end, before the retry.
            other.exec(QStringLiteral("ROLLBACK"));
        }
        QCOMPARE(m_examScreens, 0);
        // Two boxes: the name prompt and then the error.
        QCOMPARE(m_boxes->shown.size(), 2);
        const auto &box = m_boxes->shown.last();
        QCOMPARE(box.title, QStringLiteral("Tarnwick"));
        // The error names the expected bank file and says it is locked.
        QVERIFY2(box.text.contains(QLatin1String("drova09.mdb")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QLatin1String("locked")), qPrintable(box.text));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.icon, MessageBoxes::Icon::Critical);
        QVERIFY(form1()->window()->isVisible());
        QVERIFY(!screens().isVisible(dialog));
        // currentExam keeps the exam that toDialog chose.
        QCOMPARE(m_context->state().currentExam, 1);

        // Once the other program lets go, the same launch goes through.
        toDialog();
        control<QPushButton>(dialog, QStringLiteral("OKButton"))->click();
        QCOMPARE(m_examScreens, 1);
    }

    void readOnlyBankKeepsTheCandidateOnTheMainMenu()
    {
        // Root ignores file modes, so the bank would stay writable and the test would prove
        // nothing.
        if (geteuid() == 0)
            QSKIP("file modes do not stop root");
        toDialog();
        QFile bank(m_context->bankFile());
        const auto permissions = bank.permissions();
        // Only read permissions for owner and group, so the bank cannot be written.
        QVERIFY(bank.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        control<QPushButton>(dialog, QStringLiteral("OKButton"))->click();
        // Permissions are restored right after the click, before any check that could return early
        // and leave the file read-only for later tests.
        bank.setPermissions(permissions);
        QCOMPARE(m_examScreens, 0);
        QVERIFY2(m_boxes->shown.last().text.contains(QLatin1String("read-only")),
                 qPrintable(m_boxes->shown.last().text));
        QVERIFY(form1()->window()->isVisible());
    }
};

// QTEST_MAIN supplies main for this test class, with the application object its widgets need.
QTEST_MAIN(TestLaunch)
#include "tst_launch.moc"
