#include "exam/ItemReviewList.h"

namespace ItemReviewList {

Counts count(const ExamItems &items)
{
    Counts counts;
    for (const ExamItem &item : items) {
        (item.answered ? counts.answered : counts.unanswered) += 1;
        if (item.marked)
            counts.marked += 1;
    }
    return counts;
}

ExamItems filtered(const ExamItems &items, Filter filter)
{
    ExamItems out;
    for (const ExamItem &item : items) {
        const bool keep = filter == Filter::All ||
                          (filter == Filter::Unanswered && !item.answered) ||
                          (filter == Filter::Marked && item.marked);
        if (keep)
            out << item;
    }
    return out;
}

QString status(const ExamItem &item)
{
    return item.answered ? QStringLiteral("Answered") : QStringLiteral("Unanswered");
}

QString summary(const Counts &counts)
{
    return QStringLiteral("Answered: %1    Unanswered: %2    Marked for review: %3")
        .arg(counts.answered)
        .arg(counts.unanswered)
        .arg(counts.marked);
}

} // namespace ItemReviewList
