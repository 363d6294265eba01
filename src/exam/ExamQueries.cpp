#include "exam/ExamQueries.h"

#include "bank/BankSchema.h"

namespace ExamQueries {

QString questionQuery(int exam)
{
    return QStringLiteral(
               "SELECT tblRandom.id, %1.* FROM %1 INNER JOIN tblRandom ON tblRandom.ID = %1.ID ;")
        .arg(BankSchema::examTable(exam));
}

QString clearMarks(int exam)
{
    return QStringLiteral("UPDATE %1 SET %1.correctanswer1 = No,  %1.correctanswer2 = No,  "
                          "%1.correctanswer3 = No,  %1.correctanswer4 = No;")
        .arg(BankSchema::examTable(exam));
}

} // namespace ExamQueries
