#include "editions/TarnwickMain.h"

#include "editions/ProgramScreens.h"
#include "history/HistoryScreens.h"
#include "shell/AppContext.h"
#include "shell/FailureHandler.h"
#include "shell/MainWindow.h"
#include "shell/QtMessageBoxes.h"
#include "shell/SingleCopy.h"
#include "shell/TarnwickApplication.h"

#include <cstdlib>

void configureApplication(QApplication &app, const EditionSettings &edition)
{
    app.setApplicationName(edition.programName);
    // No display name: the platform would add it to every caption, which must read exactly
    // as designed ("Exam #1", not "Exam #1 — Tarnwick").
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
    SingleCopy copy(context);
    if (!copy.claim())
        return EXIT_FAILURE;
    FailureHandler &failures = context.failures();
    registerProgramScreens(context.screens(), context.edition());
    installHistoryRecorder(context);
    app.setFailureHandler(&failures);

    int code = EXIT_FAILURE;
    if (failures.guard([&] { context.screens().show(MainWindow::screenName); })) {
        if (afterShow)
            afterShow(app);
        code = app.exec();
    }
    // The handler goes with the context, before the application.
    app.setFailureHandler(nullptr);
    return code;
}
