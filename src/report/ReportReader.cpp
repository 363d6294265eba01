/*
 * Reads one exam's rows from a question bank into an `ExamReport`. `read` first makes one section
 * per category row. The `readRows` lambda then walks the joined exam and key rows: it counts each
 * row into its section and keeps as missed every row whose marks differ from the key. The rows
 * drawn into `tblRandom` are tried first, and every exam row is read only when that gives none.
 * Section percentages are worked out last, once all counts are known.
 */
#include "report/ReportReader.h"

#include "bank/BankSchema.h"
#include "bank/SqliteDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

// Key columns first, then the candidate's marks and the category of the exam table.
QString questionsQuery(int exam, bool drawnOnly)
{
    const QString examTable = BankSchema::examTable(exam);
    const QString keyTable = BankSchema::keyTable(exam);
    // `readRows` depends on this column order: 0 ID, 1 catid, 2 cat_desc, 3 question, 4 to 7
    // answers, 8 explanation, 9 diagram1, 10 to 13 the candidate's marks from the exam table, 14
    // to 17 the key's marks.
    QString text = QStringLiteral(
        "SELECT e.ID, e.catid, e.cat_desc, k.question, k.answer1, k.answer2, k.answer3, "
        "k.answer4, k.explanation, k.diagram1, e.correctanswer1, e.correctanswer2, "
        "e.correctanswer3, e.correctanswer4, k.correctanswer1, k.correctanswer2, "
        "k.correctanswer3, k.correctanswer4 FROM [%1] AS e JOIN [%2] AS k ON k.ID = e.ID ");
    // The exam screen shows the drawn rows in the order they were drawn.
    if (drawnOnly)
        text += QStringLiteral("JOIN (SELECT ID, MIN(rowid) AS place FROM [tblRandom] GROUP BY ID) "
                               "AS r ON r.ID = e.ID ORDER BY r.place");
    else
        text += QStringLiteral("ORDER BY e.ID");
    // %1 is the exam table and %2 the key table.
    return text.arg(examTable, keyTable);
}

bool isYes(const QVariant &value)
{
    // Any non-zero number counts as a mark; a value that does not convert to a number gives 0, so
    // it counts as unmarked.
    return value.toLongLong() != 0;
}

QString exhibitFile(const QString &bankFile, const QString &name)
{
    // A blank name means no exhibit. A name that already holds an absolute path is kept as it is
    // by `filePath`.
    if (name.trimmed().isEmpty())
        return {};
    // Pictures named without a folder lie beside the bank.
    return QFileInfo(bankFile).absoluteDir().filePath(name);
}

} // namespace

int ReportReader::wholePercent(int right, int total)
{
    // Integer division rounds down, so 2 right of 3 gives 66.
    return total > 0 ? right * 100 / total : 0;
}

QString ReportReader::durationText(int seconds)
{
    // A negative count shows as "0:00:00". Hours are neither padded nor wrapped, so 90000 seconds
    // gives "25:00:00".
    seconds = qMax(0, seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void ReportReader::read(const QString &bankFile, int exam, ExamReport &report)
{
    SqliteDatabase db(bankFile, SqliteDatabase::Mode::ReadOnly);

    // Clearing first lets the same report be filled again.
    report.sections.clear();
    report.missed.clear();
    QHash<qint64, int> sectionOf; // category number -> index in sections
    {
        SqliteStatement categories =
            db.prepare(QStringLiteral("SELECT cat_desc FROM [%1] ORDER BY rowid")
                           .arg(BankSchema::categoryTable));
        while (categories.step()) {
            // The category rows are taken in rowid order, and the n-th row, counting from 0,
            // stands for category number n.
            sectionOf.insert(report.sections.size(), report.sections.size());
            report.sections.append({categories.value(0).toString()});
        }
    }

    // Questions are numbered from 1 in query order, and the lambda returns how many rows it read.
    const auto readRows = [&](bool drawnOnly) {
        SqliteStatement rows = db.prepare(questionsQuery(exam, drawnOnly));
        int number = 0;
        while (rows.step()) {
            ++number;
            const qint64 category = rows.value(1).toLongLong();
            // A category number with no `cat` row gets a section named from that row's `cat_desc`,
            // placed after the others.
            if (!sectionOf.contains(category)) {
                sectionOf.insert(category, report.sections.size());
                report.sections.append({rows.value(2).toString()});
            }
            ExamReport::Section &section = report.sections[sectionOf.value(category)];

            ExamReport::MissedQuestion q;
            q.number = number;
            q.id = rows.value(0).toLongLong();
            for (int i = 0; i < 4; ++i) {
                q.answers[i] = rows.value(4 + i).toString();
                q.chosen[i] = isYes(rows.value(10 + i));
                q.correct[i] = isYes(rows.value(14 + i));
            }
            // Total and answered are counted for every row. A row is right only when all four
            // marks equal the key: chosen {1,0,0,0} against key {1,0,1,0} is missed.
            ++section.total;
            if (q.answered())
                ++section.answered;
            if (q.chosen == q.correct) {
                ++section.right;
                // Right rows skip the text columns, since only missed questions are reported.
                continue;
            }
            q.section = section.name;
            q.question = rows.value(3).toString();
            q.explanation = rows.value(8).toString();
            q.exhibitPath = exhibitFile(bankFile, rows.value(9).toString());
            report.missed.append(q);
        }
        return number;
    };
    report.questionCount = readRows(true);
    // The fallback runs only when the first pass read no rows, so it adds nothing twice.
    if (report.questionCount == 0)
        report.questionCount = readRows(false);

    for (ExamReport::Section &section : report.sections)
        section.percent = wholePercent(section.right, section.total);
}
