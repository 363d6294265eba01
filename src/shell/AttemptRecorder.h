#pragma once

#include "shell/ExamAttempt.h"

#include <QDateTime>
#include <QString>
#include <optional>

// Keeps each scored exam somewhere outside the question bank. The score sheet calls it
// once per scoring and must go on whatever happens, so record() reports, never throws.
class AttemptRecorder
{
public:
    struct Outcome
    {
        // The same candidate's last score on the same edition and exam, before this one.
        std::optional<int> previousScore;
        QDateTime previousTakenAt;
        // Empty when the attempt was kept; otherwise why it was not.
        QString failure;
    };

    virtual ~AttemptRecorder() = default;
    virtual Outcome record(const ExamAttempt &attempt) = 0;
};

// Keeps nothing: the default, so that a context without a history writes no file.
class NoAttemptRecorder : public AttemptRecorder
{
public:
    Outcome record(const ExamAttempt &) override { return {}; }
};
