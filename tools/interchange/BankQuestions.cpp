#include "tools/interchange/BankQuestions.h"

#include "bank/BankSchema.h"
#include "bank/SqliteDatabase.h"
#include "tools/interchange/InterchangeLimits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace BankQuestions {

QString examLevel(int exam)
{
    return QStringLiteral("Exam %1").arg(exam);
}

QList<InterchangeQuestion> read(const QString &bankFile, bool withExhibits,
                                QList<SourceError> &errors)
{
    SqliteDatabase db(bankFile, SqliteDatabase::Mode::ReadOnly);
    QSet<QString> tables;
    {
        SqliteStatement names =
            db.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (names.step())
            tables.insert(names.value(0).toString().toLower());
    }
    QStringList categories;
    {
        // Stored order: the rows of cat describe categories 0, 1, 2 … in turn.
        SqliteStatement rows = db.prepare(
            QStringLiteral("SELECT cat_desc FROM [%1] ORDER BY rowid").arg(BankSchema::categoryTable));
        while (rows.step())
            categories << rows.value(0).toString();
    }

    const QDir bankDir = QFileInfo(bankFile).absoluteDir();
    QList<InterchangeQuestion> questions;
    for (int exam = 1; exam <= BankSchema::examCount; ++exam) {
        const QString examTable = BankSchema::examTable(exam);
        const QString keyTable = BankSchema::keyTable(exam);
        if (!tables.contains(examTable.toLower()) || !tables.contains(keyTable.toLower()))
            continue;
        SqliteStatement rows = db.prepare(
            QStringLiteral("SELECT e.ID, e.catid, k.question, k.answer1, k.answer2, k.answer3, "
                           "k.answer4, k.correctanswer1, k.correctanswer2, k.correctanswer3, "
                           "k.correctanswer4, k.explanation, k.diagram1, k.question_type "
                           "FROM [%1] e INNER JOIN [%2] k ON e.ID = k.ID ORDER BY e.catid, e.ID")
                .arg(examTable, keyTable));
        while (rows.step()) {
            InterchangeQuestion q;
            q.id = qint32(rows.value(0).toLongLong());
            q.file = bankFile;
            const int category = rows.value(1).toInt();
            q.category = {examLevel(exam), categories.value(category)};
            q.question = rows.value(2).toString();
            for (int i = 0; i < BankSchema::answerCount; ++i) {
                const QString text = rows.value(3 + i).toString();
                if (!text.trimmed().isEmpty())
                    q.answers.append({text, rows.value(7 + i).toLongLong() != 0});
            }
            q.explanation = rows.value(11).toString();
            q.exhibitName = rows.value(12).toString().trimmed();
            q.type = BankSchema::isSingleAnswer(rows.value(13).toString())
                         ? InterchangeLimits::singleAnswer
                         : InterchangeLimits::multipleAnswer;
            if (withExhibits && !q.exhibitName.isEmpty()) {
                QFile picture(bankDir.filePath(q.exhibitName));
                if (picture.open(QIODevice::ReadOnly))
                    q.exhibitData = picture.readAll();
                else
                    errors.append({bankFile, 0,
                                   QStringLiteral("%1 ID %2: cannot read exhibit '%3': %4")
                                       .arg(examTable)
                                       .arg(q.id)
                                       .arg(picture.fileName(), picture.errorString())});
            }
            questions.append(q);
        }
    }
    return questions;
}

} // namespace BankQuestions
