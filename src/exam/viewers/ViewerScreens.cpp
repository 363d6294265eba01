#include "exam/viewers/ViewerScreens.h"

#include "exam/viewers/AnswerPeekScreen.h"
#include "exam/viewers/ExhibitViewerScreen.h"
#include "shell/ScreenManager.h"

void registerViewerScreens(ScreenManager &screens)
{
    screens.registerScreen(AnswerPeekScreen::screenName, [](AppContext &context) {
        return std::make_unique<AnswerPeekScreen>(context);
    });
    screens.registerScreen(ExhibitViewerScreen::screenName, [](AppContext &context) {
        return std::make_unique<ExhibitViewerScreen>(context);
    });
}
