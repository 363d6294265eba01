#pragma once

#include "scoring/ScoreResult.h"
#include "shell/ExamAttempt.h"

class AppContext;

// The history's record of a score sheet: its result, with the category names and the
// test name read from the bank, and the time the exam clock counted.
class AttemptFromScore
{
public:
    AttemptFromScore() = delete;

    // Throws AppError when the bank cannot be read.
    static ExamAttempt build(AppContext &context, const ScoreResult &result);
};
