#pragma once

#include "scoring/ScoreCalculator.h"

#include <QDateTime>
#include <QList>
#include <QString>

// What one scoring worked out; the score sheet shows it for as long as it exists.
struct ScoreResult
{
    struct Category
    {
        int total = 0;   // questions of the category in the exam table
        int right = 0;   // of them answered right
        int percent = 0; // whole percentage right
    };

    bool scored = false; // false when no exam was being taken: the sheet stays blank
    int exam = 0;
    int questionCount = 0;
    int wrong = -1; // counted by the full edition; -1 when not counted
    int right = -1; // counted by the demo edition; -1 when not counted
    int score = 0;
    int passScore = 0;
    ScoreCalculator::Verdict verdict;
    QDateTime takenAt;

    QString title;
    QString candidateName;
    QString dateText;
    QString timeText;
    QString scoreText;     // "989/1000"
    QString passScoreText; // "700/1000"

    QList<Category> categories; // in category order 0, 1, ...
};
