#include "shell/MainWindow.h"

#include "shell/AppContext.h"
#include "shell/AppInfo.h"
#include "shell/Twips.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

namespace {

// The classic desktop colour: Linux desktops have no system value for it.
const QColor desktopColour(0x3A, 0x6E, 0xA5);

QString reviewScreen(int exam)
{
    return QStringLiteral("Form1%1").arg(exam);
}

} // namespace

MainWindow::MainWindow(AppContext &context)
    : Screen(context, screenName, Kind::FullScreen)
{
}

QWidget *MainWindow::createWindow()
{
    auto *window = new QMainWindow;
    window->setWindowTitle(AppInfo::title());
    window->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 9.75));
    // The desktop colour fills the area below the menu bar only.
    auto *desktop = new QWidget(window);
    QPalette palette = desktop->palette();
    palette.setColor(QPalette::Window, desktopColour);
    desktop->setPalette(palette);
    desktop->setAutoFillBackground(true);
    window->setCentralWidget(desktop);

    const EditionSettings &edition = context().edition();
    QMenuBar *bar = window->menuBar();

    QMenu *exam = bar->addMenu(QStringLiteral("&Exam"));
    exam->setObjectName(QStringLiteral("mnuExam"));
    const QString examCaptions[] = {edition.exam1MenuCaption, edition.exam2MenuCaption,
                                    edition.exam3MenuCaption};
    for (int n = 1; n <= 3; ++n) {
        QAction *entry = addEntry(exam, examCaptions[n - 1], QStringLiteral("mnuExamsub%1").arg(n),
                                  n <= edition.lastExam);
        connect(entry, &QAction::triggered, this, [this, n] { chooseExam(n); });
    }
    QAction *exit = addEntry(exam, QStringLiteral("&Exit"), QStringLiteral("mnuFileSubExit"), true);
    connect(exit, &QAction::triggered, this, &MainWindow::askToQuit);

    QMenu *review = bar->addMenu(QStringLiteral("&Review"));
    review->setObjectName(QStringLiteral("mnuFile"));
    const QString reviewCaptions[] = {QStringLiteral("&View Exam #1"), QStringLiteral("V&iew Exam #2"),
                                      QStringLiteral("Vi&ew Exam #3")};
    for (int n = 1; n <= 3; ++n) {
        QAction *entry = addEntry(review, reviewCaptions[n - 1],
                                  QStringLiteral("menuFileSubExam%1").arg(n), n <= edition.lastExam);
        connect(entry, &QAction::triggered, this, [this, n] { chooseReview(n); });
    }
    // Ours, after the design's entries: the history of scored exams, over the main window.
    QAction *history = addEntry(review, QStringLiteral("Exam &History"),
                                QStringLiteral("mnuReviewHistory"), true);
    connect(history, &QAction::triggered, this, &MainWindow::chooseHistory);

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(edition.helpMenuName);
    const struct {
        const char *caption;
        QString name;
        const char *screen;
    } helpEntries[] = {
        {"&Navigation", QStringLiteral("mnuHelpsubNavigate"), "Form31"},
        {"&Certification", QStringLiteral("mnuHelpSubCer"), "Form32"},
        {"&Read Me", QStringLiteral("mnuHelpsubReadMe"), "Form33"},
        {"&Ordering", QStringLiteral("MnuHelpSubOrdering"), "Form34"},
        {"&About ", edition.aboutEntryName, "frmAbout"},
    };
    for (const auto &item : helpEntries) {
        QAction *entry = addEntry(help, QString::fromLatin1(item.caption), item.name, true);
        const QString screen = QString::fromLatin1(item.screen);
        connect(entry, &QAction::triggered, this, [this, screen] { chooseHelp(screen); });
    }
    return window;
}

QAction *MainWindow::addEntry(QMenu *menu, const QString &caption, const QString &name,
                              bool enabled)
{
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(name);
    entry->setEnabled(enabled);
    return entry;
}

void MainWindow::chooseExam(int exam)
{
    SharedState &state = context().state();
    state.currentExam = exam;
    const std::optional<QString> name =
        context().boxes().input(window(), QStringLiteral("Please Type your Name"),
                                QStringLiteral("Type_Name"), QStringLiteral("Candidate's Name"));
    // Cancel goes on like OK, with an empty name.
    state.candidateName = name.value_or(QString());
    showIfBuilt(QStringLiteral("frmSplash"));
}

void MainWindow::chooseReview(int exam)
{
    context().state().currentExam = exam * 11;
    const QString browser = reviewScreen(exam);
    if (!context().screens().isRegistered(browser))
        return;
    context().screens().show(browser);
    context().screens().hide(screenName);
}

void MainWindow::chooseHistory()
{
    showIfBuilt(historyScreen);
}

void MainWindow::chooseHelp(const QString &screen)
{
    showIfBuilt(screen);
}

void MainWindow::showIfBuilt(const QString &screen)
{
    if (context().screens().isRegistered(screen))
        context().screens().show(screen);
}

void MainWindow::askToQuit()
{
    const auto answer = context().boxes().message(
        window(), AppInfo::title(), QStringLiteral("Do you really want to Quit?"),
        QMessageBox::Yes | QMessageBox::No, MessageBoxes::Icon::Warning);
    if (answer == QMessageBox::Yes)
        context().quit();
}

void MainWindow::closedByFrame()
{
    askToQuit();
}
