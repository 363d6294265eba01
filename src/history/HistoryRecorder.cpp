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
    std::optional<ExamAttempt> previous;
    try {
        previous = m_store.addAfterLatest(attempt);
    } catch (const AppError &error) {
        outcome.failure = QStringLiteral("This result was not kept: %1").arg(error.description());
        // A history that takes nothing may still be read (a read-only file, say).
        try {
            previous = m_store.latest(attempt.edition, attempt.exam, attempt.candidateName);
        } catch (const AppError &) {
            // Already reported: the same file failed the write.
        }
    }
    if (previous) {
        outcome.previousScore = previous->score;
        outcome.previousTakenAt = previous->takenAt;
    }
    return outcome;
}
