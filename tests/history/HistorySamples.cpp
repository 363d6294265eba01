/*
 * Builds the fixed attempts the history tests share. attempt() sets the given fields plus a 700
 * pass mark, 3725 seconds, one test name and two ten-question sections, and five() returns five of
 * them a day apart, oldest first.
 */
#include "HistorySamples.h"

namespace HistorySamples {

ExamAttempt attempt(const QString &name, const QString &edition, int exam, int score,
                    const QDateTime &takenAt, int switchingRight, int routingRight)
{
    ExamAttempt a;
    a.takenAt = takenAt;
    a.edition = edition;
    a.exam = exam;
    a.candidateName = name;
    a.score = score;
    a.passScore = 700;
    // Passing is judged against the fixed 700, so the "O'Hara, Jo" sample at exactly 700 passes.
    a.passed = score >= 700;
    // 3725 seconds shows as 1:02:05 on the screen and in the CSV.
    a.secondsUsed = 3725;
    a.testName = QStringLiteral("Practice Bank");
    a.categories = {{QStringLiteral("Switching"), 10, switchingRight},
                    {QStringLiteral("Routing"), 10, routingRight}};
    return a;
}

QList<ExamAttempt> five()
{
    const QDateTime day(QDate(2026, 3, 1), QTime(9, 0));
    return {
        attempt(QStringLiteral("Alice Moreau"), QStringLiteral("full"), 1, 642, day, 7, 3),
        attempt(QStringLiteral("Alice Moreau"), QStringLiteral("full"), 1, 768, day.addDays(1), 9,
                5),
        attempt(QStringLiteral("Bob Stone"), QStringLiteral("full"), 2, 905, day.addDays(2), 10, 8),
        attempt(QStringLiteral("O'Hara, Jo"), QStringLiteral("full"), 1, 700, day.addDays(3), 8, 6),
        attempt(QStringLiteral("Alice Moreau"), QStringLiteral("demo"), 1, 550, day.addDays(4), 6,
                2),
    };
}

} // namespace HistorySamples
