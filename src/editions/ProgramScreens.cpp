#include "editions/ProgramScreens.h"

#include "shell/ShellScreens.h"

void registerProgramScreens(ScreenManager &screens)
{
    registerShellScreens(screens);
}
