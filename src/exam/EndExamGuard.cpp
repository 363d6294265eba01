#include "exam/EndExamGuard.h"

namespace EndExamGuard {

int unfinished(const ExamItems &items)
{
    int n = 0;
    for (const ExamItem &item : items) {
        if (!item.answered || item.marked)
            ++n;
    }
    return n;
}

QString prompt(const ExamItems &items)
{
    const int n = unfinished(items);
    if (n == 0)
        return {};
    int answeredButMarked = 0;
    for (const ExamItem &item : items) {
        if (item.answered && item.marked)
            ++answeredButMarked;
    }
    QString text = n == 1 ? QStringLiteral("1 question is unanswered. End the exam now?")
                          : QStringLiteral("%1 questions are unanswered. End the exam now?").arg(n);
    if (answeredButMarked == 1)
        text += QStringLiteral("\n\n(1 of them is answered but marked for review.)");
    else if (answeredButMarked > 1)
        text += QStringLiteral("\n\n(%1 of them are answered but marked for review.)")
                    .arg(answeredButMarked);
    return text;
}

} // namespace EndExamGuard
