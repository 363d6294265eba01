/*
 * Drives the Help menu of the shell from end to end. Each test builds a fresh AppContext in which
 * the URL opener and the program starter are replaced by recorders and the registry by a
 * FakeRegistry, shows the main window, triggers menu actions by object name and inspects the
 * screens that appear. Message boxes go to ScriptedMessageBoxes, so their title, text, buttons and
 * icon can be checked afterwards without any dialog blocking the test. The About box tests cover
 * its contents, the ways it closes and its System Info button, which looks up a tool path in the
 * registry and either starts the tool or shows a fixed message. The help screen tests check their
 * text boxes and links, and that they are hidden rather than unloaded; the Registry tests call its
 * decoding and read functions directly.
 */
#include "ScriptedMessageBoxes.h"
#include "WorkingFolder.h"
#include "shell/AppContext.h"
#include "shell/MainWindow.h"
#include "shell/ShellScreens.h"
#include "shell/help/HyperLink.h"
#include "shell/help/Registry.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using StoredValue = Registry::StoredValue;

// Registry key whose PATH value names the system information tool directly; systemInfo sets it
// under the local machine root.
const QString toolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
// Registry key whose MSINFO value names a folder, where the tool is then looked for as
// MSINFO32.EXE.
const QString folderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
// The exact message expected whenever the system information tool cannot be started, with or
// without a registry.
const QString unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Values by root, key and value name; anything else is missing.
class FakeRegistry : public Registry
{
public:
    // Stores or replaces the value for one root, key and value name; a second set on the same
    // triple overwrites the first, as QHash::insert does.
    void set(Root root, const QString &key, const QString &value, StoredValue stored)
    {
        m_values.insert(id(root, key, value), std::move(stored));
    }

protected:
    // Override through which Registry's public lookups get their data; it returns nullopt for any
    // triple never set, so the base class sees that value as missing.
    std::optional<StoredValue> storedValue(Root root, const QString &key,
                                           const QString &value) const override
    {
        const auto found = m_values.find(id(root, key, value));
        if (found == m_values.end())
            return std::nullopt;
        return *found;
    }

private:
    // Joins root, key and value name into one hash key: root 0 with key A and value B gives
    // "0|A|B". Because the root is part of it, the same key under two roots stays two entries.
    static QString id(Root root, const QString &key, const QString &value)
    {
        // Passing key and value in one arg call fills %2 and %3 in a single pass, so a percent
        // sign inside the key text is not substituted again.
        return QStringLiteral("%1|%2|%3").arg(int(root)).arg(key, value);
    }
    QHash<QString, StoredValue> m_values;
};

// Wraps raw bytes as a string-typed stored value, the form in which text entries are given to the
// registry reads.
StoredValue text(const QByteArray &bytes)
{
    return {Registry::stringType, bytes};
}

} // namespace

// Every slot starts from the fresh full-edition context that init builds, so recorded addresses,
// started programs and shown boxes never carry over between tests.
class TestHelp : public QObject
{
    Q_OBJECT

private:
    // Working folder entered once for the whole run; helpScreens checks that it stays empty.
    WorkingFolder m_folder;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    // Context for the current test, rebuilt by start and destroyed in cleanup.
    std::unique_ptr<AppContext> m_context;
    QStringList m_opened;  // addresses handed to the browser
    QStringList m_started; // programs started
    // Return values of the fake URL opener and program starter; tests set them to false to take
    // the failure path.
    bool m_openWorks = true;
    bool m_startWorks = true;
    // Borrowed pointer to the registry handed to m_context, valid only while that context still
    // holds it.
    FakeRegistry *m_registry = nullptr;

    // Builds the context for one edition. It clears the recorders, installs a no-op quit handler,
    // the recording opener and starter and a fresh FakeRegistry, registers the shell screens and
    // shows the main window. Tests that switch edition call cleanup first, so the old context is
    // gone before the new one is built.
    void start(const EditionSettings &edition)
    {
        m_opened.clear();
        m_started.clear();
        m_openWorks = true;
        m_startWorks = true;
        // The boxes are created before the context, which is given them when it is constructed.
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
        m_context = std::make_unique<AppContext>(edition, *m_boxes);
        m_context->setQuitHandler([] {});
        // The opener records every address even when it then reports failure, so tests can count
        // the attempts.
        m_context->setUrlOpener([this](const QUrl &url) {
            m_opened << url.toString();
            return m_openWorks;
        });
        m_context->setProgramStarter([this](const QString &path) {
            m_started << path;
            return m_startWorks;
        });
        // The raw pointer is taken before ownership moves into the context, because the unique_ptr
        // is empty afterwards.
        auto registry = std::make_unique<FakeRegistry>();
        m_registry = registry.get();
        m_context->setRegistry(std::move(registry));
        registerShellScreens(m_context->screens());
        m_context->screens().show(MainWindow::screenName);
    }
    QWidget *mainWindow()
    {
        // The main window is looked up by its screen name each time, so it is always the instance
        // the context holds now.
        return m_context->screens().instance(MainWindow::screenName)->window();
    }
    // Triggers a menu action found by its object name. On a missing name QVERIFY2 fails and
    // returns from this helper only, so the caller goes on and fails at its own next check.
    void choose(const QString &entry)
    {
        QAction *action = mainWindow()->findChild<QAction *>(entry);
        QVERIFY2(action, qPrintable(entry));
        action->trigger();
    }
    QWidget *screen(const QString &name)
    {
        // Returns null when the screen is not loaded, which lets tests check for absence as well
        // as presence.
        Screen *instance = m_context->screens().instance(name);
        return instance ? instance->window() : nullptr;
    }
    // Finds a named control of type T on a screen; the result is null when either the screen or
    // the control is missing.
    template <class T> T *control(const QString &screenName, const QString &name)
    {
        QWidget *window = screen(screenName);
        return window ? window->findChild<T *>(name) : nullptr;
    }
    // Opens the About box through its full-edition menu entry and returns its window, or null if
    // it did not load.
    QWidget *openAbout()
    {
        choose(QStringLiteral("mnuHelpsubAboutCer"));
        return screen(QStringLiteral("frmAbout"));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_folder.enter()); }
    void cleanupTestCase() { m_folder.leave(); }
    // Every test starts in the full edition; the demo rows restart with cleanup followed by start.
    void init() { start(EditionSettings::full()); }
    // The context is destroyed before the boxes it was built with. Widgets scheduled with
    // deleteLater are then flushed, so none survive into the next test.
    void cleanup()
    {
        m_context.reset();
        m_boxes.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Rows for Registry::decodeValue. String bytes lose one trailing NUL; numbers are four bytes
    // read low byte first and written in hexadecimal after an &h prefix.
    void registryValueDecoding_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        const QByteArray path("C:\\WINDOWS\\MSINFO32.EXE");
        QTest::newRow("string with its NUL")
            << Registry::stringType << path + '\0' << QString::fromLatin1(path);
        QTest::newRow("string without NUL")
            << Registry::stringType << path << QString::fromLatin1(path);
        QTest::newRow("empty string with NUL") << Registry::stringType << QByteArray(1, '\0') << "";
        QTest::newRow("no bytes") << Registry::stringType << QByteArray() << "";
        // The bytes 78 56 34 12, read low byte first, give 12345678.
        QTest::newRow("number, all bytes")
            << Registry::numberType << QByteArray::fromHex("78563412") << "&h12345678";
        // A zero top byte is dropped, leaving the lower three bytes as six digits: 123456.
        QTest::newRow("number, zero top byte lost")
            << Registry::numberType << QByteArray::fromHex("56341200") << "&h123456";
        // Each byte keeps two digits, so 0d becomes 0D, and the letters come out in upper case.
        QTest::newRow("number, small bytes padded, upper case")
            << Registry::numberType << QByteArray::fromHex("0d0c0baf") << "&hAF0B0C0D";
        // Zero loses its top byte like any other value, which gives six zeros rather than a single
        // digit.
        QTest::newRow("number zero")
            << Registry::numberType << QByteArray::fromHex("00000000") << "&h000000";
        // Other types leave the caller's text alone.
        QTest::newRow("binary") << quint32(3) << QByteArray::fromHex("0102") << "before";
        QTest::newRow("expandable string") << quint32(2) << QByteArray("%windir%") << "before";
    }

    // The result starts as "before", so the rows for other types can show that decodeValue left it
    // alone.
    void registryValueDecoding()
    {
        QFETCH(quint32, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QString result = QStringLiteral("before");
        Registry::decodeValue(type, bytes, result);
        QCOMPARE(result, expected);
    }

    // Value lengths around a 1024-character read limit; a length of -1 means no value is set at
    // all.
    void registryReadFailures_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("read");
        QTest::newRow("missing") << -1 << false;
        // Exactly 1024 characters still reads; 1025 fails in the same way as a missing value.
        QTest::newRow("fills the buffer") << 1024 << true;
        QTest::newRow("longer than the buffer") << 1025 << false;
    }

    void registryReadFailures()
    {
        QFETCH(int, length);
        QFETCH(bool, read);
        FakeRegistry registry;
        // Only non-negative lengths store a value, so the -1 row leaves the key missing.
        if (length >= 0)
            registry.set(Registry::Root::LocalMachine, toolKey, QStringLiteral("PATH"),
                         text(QByteArray(length, 'x')));
        QString result = QStringLiteral("before");
        QCOMPARE(registry.GetKeyValue(Registry::Root::LocalMachine, toolKey, QStringLiteral("PATH"),
                                      result),
                 read);
        // On failure the result is cleared to an empty string rather than left as "before".
        QCOMPARE(result, read ? QString(length, u'x') : QString());
        // The same key under another root is another key.
        QVERIFY(!registry.GetKeyValue(Registry::Root::CurrentUser, toolKey, QStringLiteral("PATH"),
                                      result));
    }

    // Rows for the System Info button. A PATH entry under the tool key is started as given and
    // wins over the folder entry; otherwise the folder entry counts only if MSINFO32.EXE exists
    // there. A failed start, or nothing to start, shows the message instead.
    void systemInfo_data()
    {
        QTest::addColumn<QString>("toolEntry");   // "" = missing
        QTest::addColumn<bool>("folderEntry");    // the temporary folder
        QTest::addColumn<bool>("toolFileExists"); // MSINFO32.EXE in that folder
        QTest::addColumn<bool>("startWorks");
        QTest::addColumn<QString>("started"); // "" = nothing; "<folder>" = the folder's tool
        QTest::addColumn<bool>("message");

        const QString tool = QStringLiteral("C:\\Nowhere\\msinfo32.exe");
        // The tool's own entry is started as it stands, without looking for the file.
        QTest::newRow("tool entry") << tool << false << false << true << tool << false;
        // With both entries set, only the tool entry's path is started.
        QTest::newRow("tool entry wins") << tool << true << true << true << tool << false;
        QTest::newRow("tool entry does not start")
            << tool << false << false << false << tool << true;
        QTest::newRow("folder with the tool") << "" << true << true << true << "<folder>" << false;
        // The folder entry alone is not enough when the file is absent, so nothing is started and
        // the message comes.
        QTest::newRow("folder without the tool") << "" << true << false << true << "" << true;
        QTest::newRow("folder tool does not start")
            << "" << true << true << false << "<folder>" << true;
        // With neither entry present nothing is started and only the message is shown.
        QTest::newRow("no entries") << "" << false << false << true << "" << true;
    }

    void systemInfo()
    {
        QFETCH(QString, toolEntry);
        QFETCH(bool, folderEntry);
        QFETCH(bool, toolFileExists);
        QFETCH(bool, startWorks);
        QFETCH(QString, started);
        QFETCH(bool, message);

        // A fresh temporary folder for each row, removed when the row ends.
        QTemporaryDir folder;
        // An empty file is enough, since only its existence is looked for.
        if (toolFileExists) {
            QFile file(folder.filePath(QStringLiteral("MSINFO32.EXE")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The tool path is stored with a trailing NUL, a form decodeValue accepts.
        if (!toolEntry.isEmpty())
            m_registry->set(Registry::Root::LocalMachine, toolKey, QStringLiteral("PATH"),
                            text(toolEntry.toLatin1() + '\0'));
        // The folder path is stored in the local 8-bit encoding, without a NUL.
        if (folderEntry)
            m_registry->set(Registry::Root::LocalMachine, folderKey, QStringLiteral("MSINFO"),
                            text(folder.path().toLocal8Bit()));
        m_startWorks = startWorks;

        QWidget *about = openAbout();
        QVERIFY(about);
        control<QPushButton>(QStringLiteral("frmAbout"), QStringLiteral("cmdSysInfo"))->click();

        // "<folder>" in the data stands for the folder path joined by a backslash to MSINFO32.EXE,
        // the form the expected start takes.
        const QString expectedStart = started == QLatin1String("<folder>")
                                          ? folder.path() + QStringLiteral("\\MSINFO32.EXE")
                                          : started;
        QCOMPARE(m_started, expectedStart.isEmpty() ? QStringList() : QStringList{expectedStart});
        // At most one box appears: either the tool was started without complaint or the message
        // came.
        QCOMPARE(m_boxes->shown.size(), message ? 1 : 0);
        if (message) {
            const auto &box = m_boxes->shown.first();
            QCOMPARE(box.title, QStringLiteral("Tarnwick"));
            QCOMPARE(box.text, unavailable);
            QCOMPARE(box.buttons, QMessageBox::Ok);
            QCOMPARE(box.icon, MessageBoxes::Icon::None);
        }
        // The About box stays open either way.
        QVERIFY(about->isVisible());
    }

    void systemInfoWithoutARegistry()
    {
        // The program's own default: this system has no registry, so only the message comes.
        m_context->setRegistry(std::make_unique<NoRegistry>());
        // NoRegistry replaces the FakeRegistry here, so m_registry is not used in this test.
        openAbout();
        control<QPushButton>(QStringLiteral("frmAbout"), QStringLiteral("cmdSysInfo"))->click();
        QVERIFY(m_started.isEmpty());
        QCOMPARE(m_boxes->shown.size(), 1);
        QCOMPARE(m_boxes->shown.first().text, unavailable);
    }

    // The demo edition reaches the About box through a different menu entry.
    void aboutBoxShowsTheSameAtEveryOpening_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("entry");
        QTest::newRow("full") << false << "mnuHelpsubAboutCer";
        QTest::newRow("demo") << true << "mnuHelpsubCertification";
    }

    void aboutBoxShowsTheSameAtEveryOpening()
    {
        QFETCH(bool, demo);
        QFETCH(QString, entry);
        if (demo) {
            // The full-edition context from init is torn down before the demo one is built.
            cleanup();
            start(EditionSettings::demo());
        }
        const QString about = QStringLiteral("frmAbout");
        // Two openings show that the reloaded box looks the same as the first one.
        for (int opening = 1; opening <= 2; ++opening) {
            choose(entry);
            QWidget *window = screen(about);
            QVERIFY(window && window->isVisible());
            QCOMPARE(window->windowTitle(), QStringLiteral("About Tarnwick"));
            QCOMPARE(control<QLabel>(about, QStringLiteral("lblTitle"))->text(),
                     QStringLiteral("Tarnwick"));
            QCOMPARE(control<QLabel>(about, QStringLiteral("lblVersion"))->text(),
                     QStringLiteral("Version 3.1.0"));
            const QString description =
                control<QLabel>(about, QStringLiteral("lblDescription"))->text();
            if (demo) {
                QVERIFY2(description.contains(QStringLiteral("20 questions")),
                         qPrintable(description));
                QVERIFY2(description.contains(QStringLiteral("418-306")), qPrintable(description));
            } else {
                QVERIFY(description.startsWith(
                    QStringLiteral("Each test contains 95 questions and you have to answer in "
                                   "120 minutes or less. ")));
                QVERIFY(
                    description.contains(QStringLiteral("Norvane\u00AE Switching (DROVA) exam")));
            }
            QCOMPARE(control<QLabel>(about, QStringLiteral("lblDisclaimer"))->text(), QString());
            QVERIFY(!control<QLabel>(about, QStringLiteral("Picture1"))->pixmap().isNull());
            auto *ok = control<QPushButton>(about, QStringLiteral("cmdOK"));
            QCOMPARE(ok->text(), QStringLiteral("OK"));
            QVERIFY(ok->isDefault());
            QCOMPARE(control<QPushButton>(about, QStringLiteral("cmdSysInfo"))->text(),
                     QStringLiteral("&System Info..."));
            // A fixed dialog over the main window, which stays usable.
            QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            // Equal minimum and maximum sizes mean the box cannot be resized.
            QCOMPARE(window->minimumSize(), window->maximumSize());
            QVERIFY(mainWindow()->isVisible());
            // With no active modal widget the box does not block the main window.
            QVERIFY(!QApplication::activeModalWidget());

            ok->click();
            // OK unloads the box rather than hiding it, so the next opening builds it again.
            QVERIFY(!m_context->screens().isLoaded(about));
        }
    }

    void aboutBoxCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << "esc";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("window close button") << "frame";
    }

    void aboutBoxCloses()
    {
        QFETCH(QString, how);
        QWidget *window = openAbout();
        QVERIFY(window);
        // Keys go to the focused child when there is one, since that is where the box receives
        // them.
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        if (how == QLatin1String("esc"))
            QTest::keyClick(target, Qt::Key_Escape);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(target, Qt::Key_Return);
        else
            window->close();
        QVERIFY(!m_context->screens().isLoaded(QStringLiteral("frmAbout")));
        // No way of closing the box shows a message.
        QVERIFY(m_boxes->shown.isEmpty());
        // The next opening loads it again.
        QVERIFY(openAbout());
        QCOMPARE(control<QLabel>(QStringLiteral("frmAbout"), QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("Version 3.1.0"));
    }

    // Enter on the focused System Info button presses that button rather than the default OK. With
    // no registry entries the message comes, and the box stays open.
    void enterOnSystemInfoPressesIt()
    {
        QWidget *window = openAbout();
        auto *sysInfo =
            control<QPushButton>(QStringLiteral("frmAbout"), QStringLiteral("cmdSysInfo"));
        sysInfo->setFocus();
        QTest::keyClick(sysInfo, Qt::Key_Return);
        QCOMPARE(m_boxes->shown.size(), 1);
        QCOMPARE(m_boxes->shown.first().text, unavailable);
        QVERIFY(window->isVisible());
    }

    // One row per help screen: its menu entry, screen name and caption, the text box name, whether
    // the text box has a scroll bar and is read-only, the return button caption, its links as
    // name|text|address and texts the body must contain.
    void helpScreens_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("textBox");
        QTest::addColumn<bool>("scrollBar");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("returnCaption");
        QTest::addColumn<QStringList>("links"); // name|text|address
        QTest::addColumn<QStringList>("headings");

        // Shared link text and address; split at each bar, a row entry gives the control name, the
        // text and then the address.
        const QString help = QStringLiteral("Click Here for Web help|https://tarnwick.org/help");
        QTest::newRow("Navigation")
            << "mnuHelpsubNavigate"
            << "Form31"
            << "Navigation"
            << "Text1" << true << true << "&Return" << QStringList{"HyperLink1|" + help}
            << QStringList{"Reviews:", "Exams:",  "Feed-back:", "support@tarnwick.org",
                           "During an exam:", "Mark for review", "Alt+M", "Alt+I", "Alt+T",
                           "A, B, C, D or 1, 2, 3, 4"};
        QTest::newRow("Certification")
            << "mnuHelpSubCer"
            << "Form32"
            << "Certification.."
            << "Text1" << true << true << "&Return" << QStringList{"HyperLink1|" + help}
            << QStringList{"About Certification exams:", "1. ", "6. "};
        QTest::newRow("Read Me") << "mnuHelpsubReadMe"
                                 << "Form33"
                                 << "Read Me"
                                 << "Text1" << true << false << "Return"
                                 << QStringList{"HyperLink1|" + help}
                                 << QStringList{"Contents", "7. Feedback"};
        // Ordering has two links and uses Text2, which has no scroll bar.
        QTest::newRow("Ordering")
            << "MnuHelpSubOrdering"
            << "Form34"
            << "Ordering"
            << "Text2" << false << false << "Return"
            << QStringList{"HyperLink2|https://tarnwick.org/order|https://tarnwick.org/order",
                           "HyperLink3|" + help}
            << QStringList{"On-line", "telephone or fax", "cheque or money order"};
    }

    void helpScreens()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, textBox);
        QFETCH(bool, scrollBar);
        QFETCH(bool, readOnly);
        QFETCH(QString, returnCaption);
        QFETCH(QStringList, links);
        QFETCH(QStringList, headings);

        choose(entry);
        QWidget *window = screen(name);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), caption);
        // Help screens open maximized.
        QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
        // Shown over the main window, which stays visible beneath it.
        QVERIFY(mainWindow()->isVisible());

        auto *text = control<QPlainTextEdit>(name, textBox);
        QVERIFY(text);
        QCOMPARE(text->isReadOnly(), readOnly);
        QCOMPARE(text->verticalScrollBarPolicy(),
                 scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        for (const QString &heading : headings)
            QVERIFY2(text->toPlainText().contains(heading), qPrintable(heading));
        if (!scrollBar) {
            // Without a scroll bar the whole text has to fit.
            QCOMPARE(text->verticalScrollBar()->maximum(), 0);
        }

        auto *back = control<QPushButton>(name, QStringLiteral("Command1"));
        QCOMPARE(back->text(), returnCaption);
        QVERIFY(back->font().bold());
        QCOMPARE(back->font().pointSizeF(), 12.0);

        // Counting every HyperLink child makes sure no link beyond the listed ones is shown.
        const auto shownLinks = window->findChildren<HyperLink *>();
        QCOMPARE(shownLinks.size(), links.size());
        for (const QString &link : links) {
            // Each entry splits into exactly three parts: control name, shown text and address.
            const QStringList parts = link.split(u'|');
            auto *control = window->findChild<HyperLink *>(parts[0]);
            QVERIFY2(control, qPrintable(parts[0]));
            QCOMPARE(control->text(), parts[1]);
            QCOMPARE(control->address().toString(), parts[2]);
            QVERIFY(control->isVisible());
        }

        // Return hides the screen but keeps it loaded.
        back->click();
        QVERIFY(!window->isVisible());
        QVERIFY(m_context->screens().isLoaded(name));
        QVERIFY(mainWindow()->isVisible());

        // The window's close button does the same as the return button.
        choose(entry);
        QVERIFY(window->isVisible());
        // close returns false because the close is refused; the screen is only hidden.
        QVERIFY(!window->close());
        QVERIFY(!window->isVisible());
        // The same window object comes back, so the screen was not rebuilt.
        QCOMPARE(screen(name), window);
        QVERIFY(mainWindow()->isVisible());

        QVERIFY(m_boxes->shown.isEmpty());
        // An empty working folder shows that neither a bank file nor any other file was created.
        QVERIFY2(QDir(m_folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot),
                 "the help screens must not touch the question bank");
    }

    void helpScreenReappearsAsLeft()
    {
        // Read Me is the text long enough to scroll on the test platform's 800-pixel screen;
        // every help screen is the same class.
        const QString readMe = QStringLiteral("Form33");
        // Text typed at the start and a scroll halfway down make a state that only a reused widget
        // can keep.
        choose(QStringLiteral("mnuHelpsubReadMe"));
        auto *text = control<QPlainTextEdit>(readMe, QStringLiteral("Text1"));
        QScrollBar *bar = text->verticalScrollBar();
        QVERIFY2(bar->maximum() > 2, "the Read Me text should need scrolling");
        text->setFocus();
        text->moveCursor(QTextCursor::Start);
        QTest::keyClicks(text, QStringLiteral("my notes "));
        bar->setValue(bar->maximum() / 2);
        const int position = bar->value();
        QVERIFY(position > 0);

        control<QPushButton>(readMe, QStringLiteral("Command1"))->click();
        QVERIFY(!screen(readMe)->isVisible());
        // Another help screen is opened and returned from in between, so returning from one screen
        // does not reset a different one.
        choose(QStringLiteral("mnuHelpSubCer"));
        control<QPushButton>(QStringLiteral("Form32"), QStringLiteral("Command1"))->click();
        choose(QStringLiteral("mnuHelpsubReadMe"));

        // The same pointer shows the Read Me screen was not rebuilt.
        QCOMPARE(control<QPlainTextEdit>(readMe, QStringLiteral("Text1")), text);
        QCOMPARE(bar->value(), position);
        // The edit stays until the program ends.
        QVERIFY(text->toPlainText().startsWith(QStringLiteral("my notes Welcome")));
    }

    // Navigation's text box is read-only, so typed letters and Delete leave its text unchanged.
    void writeProtectedTextTakesNoTyping()
    {
        choose(QStringLiteral("mnuHelpsubNavigate"));
        auto *text = control<QPlainTextEdit>(QStringLiteral("Form31"), QStringLiteral("Text1"));
        const QString before = text->toPlainText();
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("xyz"));
        QTest::keyClick(text, Qt::Key_Delete);
        QCOMPARE(text->toPlainText(), before);
        // The caret still moves, so the keys can page through the text.
        QTest::keyClick(text, Qt::Key_Down);
        QVERIFY(text->textCursor().position() > 0);
    }

    // The rows reach each link by mouse click, Enter or Space, and cover both links on the
    // Ordering screen.
    void linkOpensItsAddress_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("how");
        const QString help = QStringLiteral("https://tarnwick.org/help");
        QTest::newRow("Navigation, click") << "mnuHelpsubNavigate"
                                           << "Form31"
                                           << "HyperLink1" << help << "click";
        QTest::newRow("Certification, Enter") << "mnuHelpSubCer"
                                              << "Form32"
                                              << "HyperLink1" << help << "enter";
        QTest::newRow("Read Me, Space") << "mnuHelpsubReadMe"
                                        << "Form33"
                                        << "HyperLink1" << help << "space";
        QTest::newRow("Ordering page, click") << "MnuHelpSubOrdering"
                                              << "Form34"
                                              << "HyperLink2"
                                              << "https://tarnwick.org/order"
                                              << "click";
        QTest::newRow("Ordering, web help, click") << "MnuHelpSubOrdering"
                                                   << "Form34"
                                                   << "HyperLink3" << help << "click";
    }

    void linkOpensItsAddress()
    {
        QFETCH(QString, entry);
        QFETCH(QString, screenName);
        QFETCH(QString, link);
        QFETCH(QString, address);
        QFETCH(QString, how);
        choose(entry);
        auto *control = this->control<HyperLink>(screenName, link);
        QVERIFY(control);
        if (how == QLatin1String("click")) {
            QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        } else {
            // The keyboard rows need StrongFocus, so that the link can take focus from Tab as well
            // as from a click.
            QCOMPARE(control->focusPolicy(), Qt::StrongFocus);
            control->setFocus();
            QTest::keyClick(control,
                            how == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Space);
        }
        QCOMPARE(m_opened, QStringList{address});
        QVERIFY(m_boxes->shown.isEmpty());

        // When no browser takes it, the candidate is given the address to type.
        m_openWorks = false;
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        // The opener is still called, so the list grows to two even though it reported failure.
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(m_boxes->shown.size(), 1);
        const auto &box = m_boxes->shown.first();
        QCOMPARE(box.title, QStringLiteral("Tarnwick"));
        // The message carries the address so that it can be typed by hand.
        QVERIFY2(box.text.contains(address), qPrintable(box.text));
        QCOMPARE(box.buttons, QMessageBox::Ok);
        // The help screen stays open behind the message.
        QVERIFY(screen(screenName)->isVisible());
    }

    // A press on the link released 20 pixels past its bottom-right corner opens nothing, so the
    // address is opened only when the press is released over the link.
    void pressDraggedOffTheLinkOpensNothing()
    {
        choose(QStringLiteral("mnuHelpsubNavigate"));
        auto *link = control<HyperLink>(QStringLiteral("Form31"), QStringLiteral("HyperLink1"));
        QTest::mousePress(link, Qt::LeftButton, {}, link->rect().center());
        QTest::mouseRelease(link, Qt::LeftButton, {}, link->rect().bottomRight() + QPoint(20, 20));
        QVERIFY(m_opened.isEmpty());
    }
};

// QTEST_MAIN supplies main, which creates the application object the widgets need.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
