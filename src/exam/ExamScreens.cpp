#include "exam/ExamScreens.h"

#include "exam/ExamScreen.h"
#include "exam/ItemReviewScreen.h"
#include "shell/ScreenManager.h"

void registerExamScreens(ScreenManager &screens)
{
    screens.registerScreen(ExamScreen::screenName, [](AppContext &context) {
        return std::make_unique<ExamScreen>(context);
    });
    screens.registerScreen(ItemReviewScreen::screenName, [](AppContext &context) {
        return std::make_unique<ItemReviewScreen>(context);
    });
}
