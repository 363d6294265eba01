#include "scoring/ScoreQueries.h"

namespace {

// Written for exam 1; forExam() puts the tables of another exam in place.
const QString answersHead = QStringLiteral(
    "SELECT exam1.ID, exam1.correctanswer1,  exam1.correctanswer2, exam1.correctanswer3,  "
    "exam1.correctanswer4, exam1.question,  exam1.answer1, exam1.answer2, exam1.answer3,  "
    "exam1.answer4, exam1.explanation  FROM exam1 INNER JOIN exam11  ON exam1.ID = exam11.ID  "
    "WHERE (([exam1].[id]=[exam11].[id]) AND  ");

const QString wrongCondition =
    QStringLiteral("([exam1].[correctanswer1]<>[exam11].[correctanswer1])  "
                   "OR ([exam1].[correctanswer2]<>[exam11].[correctanswer2])  "
                   "OR ([exam1].[correctanswer3]<>[exam11].[correctanswer3])  "
                   "OR ([exam1].[correctanswer4]<>[exam11].[correctanswer4]));");

const QString rightCondition =
    QStringLiteral("([exam1].[correctanswer1]=[exam11].[correctanswer1])  "
                   "and ([exam1].[correctanswer2]=[exam11].[correctanswer2])  "
                   "and ([exam1].[correctanswer3]=[exam11].[correctanswer3])  "
                   "and ([exam1].[correctanswer4]=[exam11].[correctanswer4]));");

const QString categoryRightHead = QStringLiteral(
    "SELECT exam1.catID  FROM exam1 INNER JOIN exam11  ON exam1.ID = exam11.ID  "
    "WHERE (([exam1].[id]=[exam11].[id]) AND  "
    "([exam1].[correctanswer1]=[exam11].[correctanswer1])  "
    "and ([exam1].[correctanswer2]=[exam11].[correctanswer2])  "
    "and ([exam1].[correctanswer3]=[exam11].[correctanswer3])  "
    "and ([exam1].[correctanswer4]=[exam11].[correctanswer4])) and  [exam1].[catid]=");

const QString categoryTotalHead = QStringLiteral("Select catid From exam1 WHERE catid=");

const QString clearMarksText =
    QStringLiteral("UPDATE exam1 SET exam1.correctanswer1 = No,  exam1.correctanswer2 = No,  "
                   "exam1.correctanswer3 = No,  exam1.correctanswer4 = No;");

QString forExam(QString text, int exam)
{
    if (exam == 1)
        return text;
    // The key table first: "exam11" holds "exam1".
    text.replace(QStringLiteral("exam11"), QStringLiteral("exam%1%1").arg(exam));
    text.replace(QStringLiteral("exam1"), QStringLiteral("exam%1").arg(exam));
    return text;
}

} // namespace

QString ScoreQueries::clearCategoryScores()
{
    return QStringLiteral("delete * from cat_scores;");
}

QString ScoreQueries::wrongAnswers(int exam)
{
    return forExam(answersHead + wrongCondition, exam);
}

QString ScoreQueries::rightAnswers(int exam)
{
    return forExam(answersHead + rightCondition, exam);
}

QString ScoreQueries::categoryTotal(int exam, int category)
{
    return forExam(categoryTotalHead, exam) + QString::number(category);
}

QString ScoreQueries::categoryRight(int exam, int category)
{
    return forExam(categoryRightHead, exam) + QString::number(category);
}

QString ScoreQueries::clearMarks(int exam)
{
    return forExam(clearMarksText, exam);
}
