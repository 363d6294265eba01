#include "editions/TarnwickMain.h"

#include "editions/ProgramScreens.h"
#include "shell/AppContext.h"
#include "shell/AppInfo.h"
#include "shell/FailureHandler.h"
#include "shell/MainWindow.h"
#include "shell/QtMessageBoxes.h"
#include "shell/SingleCopy.h"
#include "shell/TarnwickApplication.h"

#include <cstdlib>

int runTarnwick(int argc, char **argv, const EditionSettings &edition,
                const std::function<void(QApplication &)> &afterShow)
{
    TarnwickApplication app(argc, argv);
    app.setApplicationName(edition.programName);
    app.setApplicationDisplayName(AppInfo::title());
    app.setApplicationVersion(QStringLiteral("%1.%2.%3")
                                  .arg(TARNWICK_VERSION_MAJOR)
                                  .arg(TARNWICK_VERSION_MINOR)
                                  .arg(TARNWICK_VERSION_PATCH));
    // Only the exit question ends the program, not the last hidden window.
    app.setQuitOnLastWindowClosed(false);

    QtMessageBoxes boxes;
    AppContext context(edition, boxes);
    SingleCopy copy(context);
    if (!copy.claim())
        return EXIT_FAILURE;
    FailureHandler &failures = context.failures();
    registerProgramScreens(context.screens(), context.edition());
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
