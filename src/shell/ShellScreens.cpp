#include "shell/ShellScreens.h"

#include "shell/ConfirmDialog.h"
#include "shell/MainWindow.h"
#include "shell/ScreenManager.h"
#include "shell/TestInfoScreen.h"
#include "shell/help/HelpScreens.h"

void registerShellScreens(ScreenManager &screens)
{
    screens.registerScreen(MainWindow::screenName,
                           [](AppContext &context) { return std::make_unique<MainWindow>(context); });
    screens.registerScreen(TestInfoScreen::screenName, [](AppContext &context) {
        return std::make_unique<TestInfoScreen>(context);
    });
    screens.registerScreen(ConfirmDialog::screenName, [](AppContext &context) {
        return std::make_unique<ConfirmDialog>(context);
    });
    registerHelpScreens(screens);
}
