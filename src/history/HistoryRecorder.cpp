#include "history/HistoryRecorder.h"

#include "bank/AppError.h"
#include "shell/UserDataDir.h"

HistoryRecorder::HistoryRecorder(QString path) : m_store(std::move(path)) {}

QString HistoryRecorder::defaultPath()
{
    return userDataDir() + QStringLiteral("/history.sqlite");
}

AttemptRecorder::Outcome HistoryRecorder::record(const ExamAttempt &attempt)
{
    Outcome outcome;
    // A history that cannot be read may still take the new attempt, and the other way round.
    try {
        if (const std::optional<ExamAttempt> previous =
                m_store.latest(attempt.edition, attempt.exam, attempt.candidateName)) {
            outcome.previousScore = previous->score;
            outcome.previousTakenAt = previous->takenAt;
        }
    } catch (const AppError &error) {
        outcome.failure =
            QStringLiteral("The previous score could not be read: %1").arg(error.description());
    }
    try {
        m_store.add(attempt);
    } catch (const AppError &error) {
        // The write's fault is the one that matters; a read fault is most likely the same.
        outcome.failure = QStringLiteral("This result was not kept: %1").arg(error.description());
    }
    return outcome;
}
