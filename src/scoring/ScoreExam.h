#pragma once

#include "scoring/ScoreResult.h"

#include <QDate>
#include <QTime>

class AppContext;

// Scores the exam being taken (CurrentExam) from the question bank: the wrong (or, in
// the demo, right) answers, the score and verdict, and one cat_scores row per category.
// It sets ExamQuestionCount and PassScore and writes cat_scores; it never writes the
// exam or key tables.
class ScoreExam
{
public:
    ScoreExam() = delete;

    static ScoreResult run(AppContext &context);

    // The system's short date, and its time of day with seconds but without a zone.
    static QString dateText(const QDate &date);
    static QString timeText(const QTime &time);
};
