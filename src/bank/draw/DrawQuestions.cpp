#include "bank/draw/DrawQuestions.h"

#include "bank/BankConnection.h"
#include "bank/BankSchema.h"
#include "bank/RandomSource.h"

QuestionDraw::Result DrawQuestions(const QString &bankFile, int exam, qsizetype count,
                                   RandomSource &random)
{
    BankConnection bank(bankFile);
    // One transaction: a draw costs one commit, not one per row. Should anything throw, the
    // connection closes with the transaction open and the last draw stays as it was.
    bank.execute(QStringLiteral("BEGIN IMMEDIATE"));
    bank.execute(QStringLiteral("delete * from tblrandom;"));

    const QString table = BankSchema::examTable(exam);
    const QList<qint64> ids = bank.columnValues(table, QStringLiteral("ID"));
    // Seeded afresh at every draw, so two exams get different orders.
    if (ids.size() >= count)
        random.reseedFromClock();
    const QuestionDraw::Result result = QuestionDraw::draw(ids, count, random);

    if (result.outcome == QuestionDraw::Outcome::Drawn && !result.ids.isEmpty()) {
        // One statement for all rows: a prepared insert per row would cost more than the draw.
        QStringList rows;
        rows.reserve(result.ids.size());
        for (qsizetype i = 0; i < result.ids.size(); ++i)
            rows << QStringLiteral("(%1, %2)").arg(i + 1).arg(result.ids[i]);
        bank.execute(QStringLiteral("INSERT INTO tblrandom (sl_no, ID) VALUES %1;")
                         .arg(rows.join(QStringLiteral(", "))));
    }
    bank.execute(QStringLiteral("COMMIT"));
    return result;
}
