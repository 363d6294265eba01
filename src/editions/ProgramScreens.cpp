#include "editions/ProgramScreens.h"

#include "exam/ExamScreens.h"
#include "scoring/ScoringScreens.h"
#include "shell/ShellScreens.h"

void registerProgramScreens(ScreenManager &screens)
{
    registerShellScreens(screens);
    registerExamScreens(screens);
    registerScoringScreens(screens);
}
