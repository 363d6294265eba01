#include "editions/ProgramScreens.h"

#include "editions/settings/EditionSettings.h"
#include "exam/ExamScreens.h"
#include "exam/viewers/ViewerScreens.h"
#include "history/HistoryScreens.h"
#include "review/ReviewScreens.h"
#include "scoring/ScoringScreens.h"
#include "shell/ShellScreens.h"

void registerProgramScreens(ScreenManager &screens, const EditionSettings &edition)
{
    registerShellScreens(screens);
    registerExamScreens(screens);
    registerViewerScreens(screens);
    registerScoringScreens(screens);
    registerReviewScreens(screens, edition);
    registerHistoryScreens(screens);
}
