#include "shell/ShellScreens.h"

#include "shell/MainWindow.h"
#include "shell/ScreenManager.h"

void registerShellScreens(ScreenManager &screens)
{
    screens.registerScreen(MainWindow::screenName,
                           [](AppContext &context) { return std::make_unique<MainWindow>(context); });
}
