#pragma once

#include "history/HistoryStore.h"
#include "shell/AttemptRecorder.h"

// Keeps every scored exam in the per-user history file and tells the score sheet the
// candidate's previous score on the same exam.
class HistoryRecorder : public AttemptRecorder
{
public:
    explicit HistoryRecorder(QString path);

    // userDataDir() + "/history.sqlite".
    static QString defaultPath();

    Outcome record(const ExamAttempt &attempt) override;

private:
    HistoryStore m_store;
};
