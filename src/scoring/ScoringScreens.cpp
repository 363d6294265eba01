#include "scoring/ScoringScreens.h"

#include "scoring/ScoreSheet.h"
#include "shell/ScreenManager.h"

void registerScoringScreens(ScreenManager &screens)
{
    screens.registerScreen(ScoreSheet::screenName, [](AppContext &context) {
        return std::make_unique<ScoreSheet>(context);
    });
}
