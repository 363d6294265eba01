#include "editions/TarnwickMain.h"

#include "bank/AppError.h"
#include "editions/ProgramScreens.h"
#include "install/BankLocator.h"
#include "shell/AppContext.h"
#include "shell/AppInfo.h"
#include "shell/FailureHandler.h"
#include "shell/MainWindow.h"
#include "shell/QtMessageBoxes.h"
#include "shell/TarnwickApplication.h"

#include <QLoggingCategory>
#include <cstdlib>

namespace {

Q_LOGGING_CATEGORY(startLog, "tarnwick.start")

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

int runTarnwick(int argc, char **argv, const EditionSettings &edition,
                const std::function<void(QApplication &)> &afterShow)
{
    TarnwickApplication app(argc, argv);
    app.setApplicationName(edition.programName);
    app.setApplicationDisplayName(AppInfo::title());
    // The menu entry's name, so that the desktop shows its icon for the window.
    app.setDesktopFileName(QStringLiteral("org.tarnwick.") + edition.programName);
    app.setApplicationVersion(QStringLiteral("%1.%2.%3")
                                  .arg(TARNWICK_VERSION_MAJOR)
                                  .arg(TARNWICK_VERSION_MINOR)
                                  .arg(TARNWICK_VERSION_PATCH));
    // Only the exit question ends the program, not the last hidden window.
    app.setQuitOnLastWindowClosed(false);

    QtMessageBoxes boxes;
    FailureHandler failures(boxes, [](int code) { std::exit(code); });
    AppContext context(edition, boxes);
    registerProgramScreens(context.screens(), context.edition());
    app.setFailureHandler(&failures);

    // Only files are looked at here; the bank itself is first opened by a screen, and a
    // bank that cannot be used fails there as before, with the reason found now. The
    // location holds the own copy's lock until the program ends.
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

    if (!failures.guard([&] { context.screens().show(MainWindow::screenName); }))
        return EXIT_FAILURE;
    qCInfo(startLog) << "Main window shown";
    if (afterShow)
        afterShow(app);
    const int code = app.exec();
    app.setFailureHandler(nullptr);
    return code;
}
