#pragma once

#include "exam/ExamItem.h"

#include <QString>

// The question End Exam asks before it throws away a chance to answer. A question marked
// for review counts as not yet done, answered or not: the candidate meant to come back to it.
namespace EndExamGuard {

// Questions unanswered or marked for review.
int unfinished(const ExamItems &items);
// The question to ask, or an empty text when every question is answered and none is marked.
QString prompt(const ExamItems &items);

} // namespace EndExamGuard
