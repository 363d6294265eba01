#pragma once

#include "shell/ExamAttempt.h"

#include <QList>

// Small, fixed histories for the history's tests.
namespace HistorySamples {

// An attempt at a fixed time with two sections, "Switching" and "Routing".
ExamAttempt attempt(const QString &name, const QString &edition, int exam, int score,
                    const QDateTime &takenAt, int switchingRight = 8, int routingRight = 4);

// Five attempts, oldest first: Alice exam 1 twice, Bob exam 2, "O'Hara, Jo" exam 1 and
// Alice on the demo.
QList<ExamAttempt> five();

} // namespace HistorySamples
