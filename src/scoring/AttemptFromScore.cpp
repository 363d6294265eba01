#include "scoring/AttemptFromScore.h"

#include "bank/BankSchema.h"
#include "bank/JetSql.h"
#include "bank/SqliteDatabase.h"
#include "shell/AppContext.h"

ExamAttempt AttemptFromScore::build(AppContext &context, const ScoreResult &result)
{
    ExamAttempt attempt;
    attempt.takenAt = result.takenAt;
    attempt.edition = context.edition().isDemo ? QStringLiteral("demo") : QStringLiteral("full");
    attempt.exam = result.exam;
    attempt.candidateName = result.candidateName;
    attempt.score = result.score;
    attempt.passScore = result.passScore;
    attempt.passed = result.verdict.passed;
    attempt.secondsUsed = qMax(0, context.state().examSecondsUsed);

    // Category i is the row at position i of cat, as the score sheet's grid lists them.
    SqliteDatabase bank(context.bankFile(), SqliteDatabase::Mode::ReadOnly);
    SqliteStatement names = bank.prepare(QStringLiteral("SELECT cat_desc FROM %1 ORDER BY rowid")
                                             .arg(JetSql::quoteName(BankSchema::categoryTable)));
    attempt.categories.reserve(result.categories.size());
    for (const ScoreResult::Category &scored : result.categories) {
        ExamAttempt::Category category;
        if (names.step())
            category.name = names.value(0).toString();
        category.questions = scored.total;
        category.right = scored.right;
        attempt.categories.append(category);
    }

    SqliteStatement info =
        bank.prepare(QStringLiteral("SELECT test_name FROM %1 LIMIT 1")
                         .arg(JetSql::quoteName(BankSchema::testInformationTable)));
    if (info.step())
        attempt.testName = info.value(0).toString();
    return attempt;
}
