#include "exam/ExamScreens.h"

#include "exam/ExamScreen.h"
#include "shell/ScreenManager.h"

void registerExamScreens(ScreenManager &screens)
{
    screens.registerScreen(ExamScreen::screenName, [](AppContext &context) {
        return std::make_unique<ExamScreen>(context);
    });
}
