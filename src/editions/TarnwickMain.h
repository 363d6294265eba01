#pragma once

#include "editions/settings/EditionSettings.h"

#include <functional>

class QApplication;

// The application-wide settings of the program: name, version, when it quits.
void configureApplication(QApplication &app, const EditionSettings &edition);

// The whole program for one edition: shows the main window and runs until the
// exit question is answered Yes. afterShow runs once the main window is shown
// (the start-up benchmark ends the run there).
int runTarnwick(int argc, char **argv, const EditionSettings &edition,
                const std::function<void(QApplication &)> &afterShow = {});
