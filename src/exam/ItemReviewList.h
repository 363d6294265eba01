#pragma once

#include "exam/ExamItem.h"

#include <QString>

// What the item review lists: counts, the filter and each question's status text.
namespace ItemReviewList {

enum class Filter { All, Unanswered, Marked };

struct Counts
{
    int answered = 0;
    int unanswered = 0;
    int marked = 0;
};

Counts count(const ExamItems &items);
ExamItems filtered(const ExamItems &items, Filter filter);
// "Answered" or "Unanswered"; a mark for review is shown beside it, not instead of it.
QString status(const ExamItem &item);
// The counts line shown above the list.
QString summary(const Counts &counts);

} // namespace ItemReviewList
