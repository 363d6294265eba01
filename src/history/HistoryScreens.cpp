/*
 * Wires the history into the shell: the screen factory passes HistoryRecorder::defaultPath as a
 * function, so the path is looked up at each load, while the recorder gets it once, at install.
 */
#include "history/HistoryScreens.h"

#include "history/HistoryRecorder.h"
#include "history/HistoryScreen.h"
#include "shell/AppContext.h"
#include "shell/ScreenManager.h"

void registerHistoryScreens(ScreenManager &screens)
{
    screens.registerScreen(HistoryScreen::screenName, [](AppContext &context) {
        return std::make_unique<HistoryScreen>(context, &HistoryRecorder::defaultPath);
    });
}

void installHistoryRecorder(AppContext &context)
{
    context.setAttemptRecorder(std::make_unique<HistoryRecorder>(HistoryRecorder::defaultPath()));
}
