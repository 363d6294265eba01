#pragma once

#include <QString>
#include <QStringList>

// The tables of a question bank file and the statements that create them.
// Yes/No columns hold 0 (No) or 1 (Yes); readers treat any non-zero as Yes.
namespace BankSchema {

inline constexpr int examCount = 3;
inline constexpr int answerCount = 4;
inline constexpr int minAnswerCount = 2; // answers beyond a question's own are NULL

QString examTable(int exam); // "exam1" .. "exam3"
QString keyTable(int exam);  // "exam11", "exam22", "exam33"
QString markColumn(int answer); // "correctanswer1" .. "correctanswer4"

// "single_answer", exactly and with regard to case, is answered with option buttons;
// any other question type, null included, with check boxes.
inline bool isSingleAnswer(const QString &questionType)
{
    return questionType == QLatin1String("single_answer");
}

inline const QString testInformationTable = QStringLiteral("Test Information");
inline const QString randomTable = QStringLiteral("tblRandom");
inline const QString showAnswerTable = QStringLiteral("showans");
inline const QString categoryTable = QStringLiteral("cat");
inline const QString categoryScoreTable = QStringLiteral("cat_scores");

// CREATE TABLE statements for a new, empty bank (all tables, in a fixed order).
QStringList createStatements();

// The columns an exam table and a key table must have, in stored order.
QStringList examColumns();
QStringList keyColumns();

} // namespace BankSchema
