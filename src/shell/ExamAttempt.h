#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One scored exam as the history keeps it: what the score sheet showed, with the names
// it showed them under, so that a rebuilt bank does not change past attempts.
struct ExamAttempt
{
    struct Category
    {
        QString name;
        int questions = 0;
        int right = 0;
    };

    QDateTime takenAt;
    QString edition; // "full" or "demo"
    int exam = 0;    // 1..3
    QString candidateName;
    int score = 0; // out of 1000
    int passScore = 0;
    bool passed = false;
    int secondsUsed = 0;        // counted by the exam clock, pauses excluded
    QString testName;           // the bank's "Test Information" test_name
    QList<Category> categories; // in category order
};
