#include "review/ReviewScreens.h"

#include "bank/BankSchema.h"
#include "editions/settings/EditionSettings.h"
#include "review/ExamReviewBrowser.h"
#include "review/WrongAnswerReview.h"
#include "shell/ScreenManager.h"

#include <algorithm>

void registerReviewScreens(ScreenManager &screens, const EditionSettings &edition)
{
    const int last = std::clamp(edition.lastExam, 0, BankSchema::examCount);
    for (int exam = 1; exam <= last; ++exam) {
        screens.registerScreen(WrongAnswerReview::screenName(exam), [exam](AppContext &context) {
            return std::make_unique<WrongAnswerReview>(context, exam);
        });
        screens.registerScreen(ExamReviewBrowser::screenName(exam), [exam](AppContext &context) {
            return std::make_unique<ExamReviewBrowser>(context, exam);
        });
    }
}
