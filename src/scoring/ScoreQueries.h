#pragma once

#include <QString>

// The statement texts of the scoring and of the score sheet's Exit, exactly as the
// question bank's authors know them (double blanks included). Exams 2 and 3 use the
// texts of exam 1 with their own exam and key tables.
class ScoreQueries
{
public:
    ScoreQueries() = delete;

    static QString clearCategoryScores();  // "delete * from cat_scores;"
    static QString wrongAnswers(int exam); // rows whose marks differ from the key
    static QString rightAnswers(int exam); // rows whose marks equal the key (demo)
    static QString categoryTotal(int exam, int category);
    static QString categoryRight(int exam, int category);
    static QString clearMarks(int exam); // every mark of the exam table to No
};
