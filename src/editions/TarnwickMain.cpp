#include "editions/TarnwickMain.h"

#include "bank/AppError.h"
#include "editions/ProgramScreens.h"
#include "history/HistoryScreens.h"
#include "install/BankLocator.h"
#include "shell/AppContext.h"
#include "shell/FailureHandler.h"
#include "shell/MainWindow.h"
#include "shell/QtMessageBoxes.h"
#include "shell/SingleCopy.h"
#include "shell/TarnwickApplication.h"
#include "shell/zoom/Zoom.h"

#include <QLoggingCategory>
#include <cstdlib>

namespace {

// Quiet unless asked for (QT_LOGGING_RULES="tarnwick.start.info=true"): the installed
// package's smoke check reads it.
Q_LOGGING_CATEGORY(startLog, "tarnwick.start", QtWarningMsg)

const char *originText(BankLocation::Origin origin)
{
    switch (origin) {
    case BankLocation::Origin::WorkingDirectory:
        return "the working directory";
    case BankLocation::Origin::UserCopy:
        return "your copy";
    case BankLocation::Origin::FirstUseCopy:
        return "your copy, made now from the installed bank";
    case BankLocation::Origin::ReplacedCopy:
        return "your copy, replaced now by the changed installed bank";
    case BankLocation::Origin::NotUsable:
        break;
    }
    return "";
}

} // namespace

void configureApplication(QApplication &app, const EditionSettings &edition)
{
    app.setApplicationName(edition.programName);
    // No display name: the platform would add it to every caption, which must read exactly
    // as designed ("Exam #1", not "Exam #1 — Tarnwick").
    // The menu entry's name, so that the desktop shows its icon for the window.
    app.setDesktopFileName(QStringLiteral("org.tarnwick.") + edition.programName);
    app.setApplicationVersion(QStringLiteral("%1.%2.%3")
                                  .arg(TARNWICK_VERSION_MAJOR)
                                  .arg(TARNWICK_VERSION_MINOR)
                                  .arg(TARNWICK_VERSION_PATCH));
    // Only the exit question ends the program, not the last hidden window.
    app.setQuitOnLastWindowClosed(false);
}

int runTarnwick(int argc, char **argv, const EditionSettings &edition,
                const std::function<void(QApplication &)> &afterShow)
{
    TarnwickApplication app(argc, argv);
    configureApplication(app, edition);

    QtMessageBoxes boxes;
    AppContext context(edition, boxes);
    FailureHandler &failures = context.failures();
    // Only files are looked at here; the bank itself is first opened by a screen, and a
    // bank that cannot be used fails there as before, with the reason found now.
    const BankLocation bank = BankLocator(edition.bankFile, BankLocator::standardPlaces()).locate();
    context.setBankFile(bank.file);
    if (bank.usable()) {
        qCInfo(startLog).noquote()
            << "Question bank:" << bank.file << "-" << originText(bank.origin);
        if (!bank.problem.isEmpty())
            qCWarning(startLog).noquote() << bank.problem;
    } else {
        failures.explain(int(ErrorCode::BankFileNotFound), bank.problem);
        qCWarning(startLog).noquote() << "No question bank:" << bank.problem;
    }

    SingleCopy copy(context);
    if (!copy.claim())
        return EXIT_FAILURE;
    registerProgramScreens(context.screens(), context.edition());
    installHistoryRecorder(context);
    app.setFailureHandler(&failures);
    // The last run's zoom, before the first window is made.
    context.zoom().restore();
    context.zoom().listenForKeys();

    int code = EXIT_FAILURE;
    if (failures.guard([&] { context.screens().show(MainWindow::screenName); })) {
        qCInfo(startLog) << "Main window shown";
        if (afterShow)
            afterShow(app);
        code = app.exec();
    }
    // The handler goes with the context, before the application.
    app.setFailureHandler(nullptr);
    return code;
}
