#include "review/ReviewQueries.h"

#include "bank/BankSchema.h"

#include <QStringList>

QString ReviewQueries::wrongAnswers(int exam, bool demo)
{
    // %1 the exam table, %2 its key table. The pieces are joined as they stand, so every
    // joint carries two blanks.
    const QStringList pieces = {
        QStringLiteral("SELECT %1.ID, %2.correctanswer1, "),
        QStringLiteral(" %2.correctanswer2, %2.correctanswer3, "),
        QStringLiteral(" %2.correctanswer4, %2.question, "),
        QStringLiteral(" %2.answer1, %2.answer2, %2.answer3, "),
        QStringLiteral(" %2.answer4, %2.explanation, %2.diagram1, "),
        QStringLiteral(" %1.correctanswer1, %1.correctanswer2, "),
        demo ? QStringLiteral(" %1.correctanswer3, %1.correctanswer4, %1.cat_desc  ")
             : QStringLiteral(" %1.correctanswer3, %1.correctanswer4, %1.cat_desc "),
        QStringLiteral(" FROM %1 INNER JOIN %2 "),
        QStringLiteral(" ON %1.ID = %2.ID "),
        QStringLiteral(" WHERE (([%1].[id]=[%2].[id]) AND "),
        QStringLiteral(" ([%1].[correctanswer1]<>[%2].[correctanswer1]) "),
        QStringLiteral(" OR ([%1].[correctanswer2]<>[%2].[correctanswer2]) "),
        QStringLiteral(" OR ([%1].[correctanswer3]<>[%2].[correctanswer3]) "),
        QStringLiteral(" OR ([%1].[correctanswer4]<>[%2].[correctanswer4]));"),
    };
    const QString examTable = BankSchema::examTable(exam);
    const QString keyTable = BankSchema::keyTable(exam);
    QString text;
    // Not arg(): a piece may name only the key table, and arg() would give it the first name.
    for (QString piece : pieces)
        text +=
            piece.replace(QStringLiteral("%1"), examTable).replace(QStringLiteral("%2"), keyTable);
    return text;
}

QString ReviewQueries::reviewSource(int exam)
{
    return BankSchema::keyTable(exam);
}
