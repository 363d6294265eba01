#include "editions/TarnwickMain.h"

#include "editions/ProgramScreens.h"
#include "shell/AppContext.h"
#include "shell/AppInfo.h"
#include "shell/FailureHandler.h"
#include "shell/MainWindow.h"
#include "shell/QtMessageBoxes.h"
#include "shell/TarnwickApplication.h"
#include "shell/zoom/Zoom.h"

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
    FailureHandler failures(boxes, [](int code) { std::exit(code); });
    AppContext context(edition, boxes);
    registerProgramScreens(context.screens(), context.edition());
    app.setFailureHandler(&failures);
    // The last run's zoom, before the first window is made.
    context.zoom().restore();
    context.zoom().listenForKeys();

    if (!failures.guard([&] { context.screens().show(MainWindow::screenName); }))
        return EXIT_FAILURE;
    if (afterShow)
        afterShow(app);
    const int code = app.exec();
    app.setFailureHandler(nullptr);
    return code;
}
