#include "scoring/DrawnQuestions.h"

#include "bank/BankConnection.h"
#include "bank/BankSchema.h"

bool DrawnQuestions::onlyDrawnWereAsked(BankConnection &bank, int exam, int drawCount)
{
    return bank.columnValues(BankSchema::examTable(exam), QStringLiteral("ID")).size() > drawCount;
}

QString DrawnQuestions::narrowed(const QString &statement, int exam)
{
    QString text = statement.trimmed();
    const bool terminated = text.endsWith(u';');
    if (terminated)
        text.chop(1);
    // Every condition of these statements is one parenthesised term or a chain of ANDs,
    // so one more AND narrows the whole of it.
    text += QStringLiteral(" AND [%1].[ID] IN (SELECT ID FROM %2)")
                .arg(BankSchema::examTable(exam), BankSchema::randomTable);
    if (terminated)
        text += u';';
    return text;
}

QString DrawnQuestions::forBank(const QString &bankFile, const QString &statement, int exam,
                                int drawCount)
{
    BankConnection bank(bankFile);
    return onlyDrawnWereAsked(bank, exam, drawCount) ? narrowed(statement, exam) : statement;
}
