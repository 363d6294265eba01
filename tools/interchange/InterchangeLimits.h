#pragma once

#include "bank/BankSchema.h"
#include "tools/interchange/InterchangeQuestion.h"

// What the exam can ask, shared by every reader: two to four answers, at
// least one of them right; one right answer is asked with option buttons.
namespace InterchangeLimits {

inline constexpr int minAnswers = 2;
inline constexpr int maxAnswers = BankSchema::answerCount;
inline const QString singleAnswer = QStringLiteral("single_answer");
inline const QString multipleAnswer = QStringLiteral("multiple_answer");

// Adds the question to result.questions, or to result.skipped with the reason
// when the exam cannot ask it. An empty type is set from the number of right answers.
void accept(InterchangeQuestion question, InterchangeRead &result);

// A question of a kind the exam cannot ask, reported at its place.
void skip(const QString &file, int line, const QString &kind, InterchangeRead &result);

} // namespace InterchangeLimits
