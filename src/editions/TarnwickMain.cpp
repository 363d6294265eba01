#include "editions/TarnwickMain.h"

#include "editions/ProgramScreens.h"
#include "shell/AppContext.h"
#include "shell/FailureHandler.h"
#include "shell/MainWindow.h"
#include "shell/QtMessageBoxes.h"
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
    FailureHandler failures(boxes, [](int code) { std::exit(code); });
    AppContext context(edition, boxes);
    registerProgramScreens(context.screens(), context.edition());
    app.setFailureHandler(&failures);

    if (!failures.guard([&] { context.screens().show(MainWindow::screenName); }))
        return EXIT_FAILURE;
    if (afterShow)
        afterShow(app);
    const int code = app.exec();
    app.setFailureHandler(nullptr);
    return code;
}
