/*
 * Applies the exam's limits to each question a reader produces and records why a question is left
 * out. Only questions that pass every check reach result.questions.
 */
#include "tools/interchange/InterchangeLimits.h"

#include <algorithm>

namespace InterchangeLimits {

// Checks run in order. An empty text is an error, not a skip. Then come the answer count and the
// count of right answers. Finally the type is set: an empty type comes from the number of right
// answers, and single_answer with several right answers becomes multiple_answer. multiple_answer
// with one right answer is kept as it is.
void accept(InterchangeQuestion question, InterchangeRead &result)
{
    question.question = question.question.trimmed();
    question.explanation = question.explanation.trimmed();
    if (question.question.isEmpty()) {
        result.errors.append({question.file, question.line, QStringLiteral("the question has no text")});
        return;
    }
    const auto skipped = [&](const QString &reason) {
        result.skipped.append({question.file, question.line, reason});
    };
    const qsizetype count = question.answers.size();
    if (count < minAnswers) {
        skipped(QStringLiteral("%1 answer(s); the exam asks with %2 to %3")
                    .arg(count)
                    .arg(minAnswers)
                    .arg(maxAnswers));
        return;
    }
    if (count > maxAnswers) {
        skipped(QStringLiteral("%1 answers; the exam shows at most %2").arg(count).arg(maxAnswers));
        return;
    }
    const auto right = std::count_if(question.answers.cbegin(), question.answers.cend(),
                                     [](const auto &answer) { return answer.correct; });
    if (right == 0) {
        skipped(QStringLiteral("no answer is right"));
        return;
    }
    if (question.type.isEmpty())
        question.type = right == 1 ? singleAnswer : multipleAnswer;
    else if (question.type == singleAnswer && right > 1)
        question.type = multipleAnswer;
    result.questions.append(std::move(question));
}

void skip(const QString &file, int line, const QString &kind, InterchangeRead &result)
{
    result.skipped.append(
        {file, line, QStringLiteral("%1: a kind of question the exam cannot ask").arg(kind)});
}

} // namespace InterchangeLimits
