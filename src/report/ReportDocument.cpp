/*
 * Lays an `ExamReport` into a `QTextDocument` through one cursor that always works at the
 * document's end. The order is title, result table, section table, a count line, then one block
 * per missed question with its answer table, explanation and exhibit. The `paragraph`, `cell` and
 * `tableFormat` helpers keep fonts, spacing and table borders uniform across the report. Every
 * text is inserted with `insertText`, so it stays plain text. `build` installs the exhibit handler
 * before any question is added, because `addQuestion` inserts pictures through it.
 */
#include "report/ReportDocument.h"

#include "report/ExhibitObject.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

const QString bodyFamily = QStringLiteral("DejaVu Sans");
const QColor rule(0x80, 0x80, 0x80);
const QColor passColour(0x00, 0x60, 0x00);
const QColor failColour(0xA0, 0x00, 0x00);
const QColor headerShade(0xE8, 0xE8, 0xE8);

// Every run names the same family, size, weight and colour in full, so no run inherits a format
// from the text before it.
QTextCharFormat textFormat(double points, bool bold = false, const QColor &colour = Qt::black)
{
    QTextCharFormat format;
    format.setFontFamilies({bodyFamily});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(colour);
    return format;
}

// Margins in the units of the layout's paint device. Only the space after defaults to 2.
QTextBlockFormat spacing(double before, double after = 2)
{
    QTextBlockFormat format;
    format.setTopMargin(before);
    format.setBottomMargin(after);
    return format;
}

// A new paragraph with one run of text. An empty block (the document's first, or the one
// that follows a table) is used instead of adding another.
void paragraph(QTextCursor &cursor, const QString &text, const QTextCharFormat &format,
               const QTextBlockFormat &block = spacing(0))
{
    // A block's length includes its closing separator, so a length of 1 means the block is empty.
    // Reusing it avoids a blank line at the top of the document and after each table.
    if (cursor.block().length() > 1) {
        cursor.insertBlock(block, format);
    } else {
        // The reused block takes both formats, so even a paragraph with empty text gets this
        // font's line height and these margins.
        cursor.setBlockFormat(block);
        cursor.setBlockCharFormat(format);
    }
    cursor.insertText(text, format);
}

// Tables span the full width, with per-column percentages that each caller makes add up to 100.
// The one header row is repeated at the top of each page the table runs onto.
QTextTableFormat tableFormat(const QList<double> &percentWidths)
{
    QTextTableFormat format;
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorder(0.5);
    format.setBorderBrush(rule);
    format.setBorderCollapse(true);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setHeaderRowCount(1);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> widths;
    for (double width : percentWidths)
        widths << QTextLength(QTextLength::PercentageLength, width);
    format.setColumnWidthConstraints(widths);
    format.setTopMargin(4);
    format.setBottomMargin(4);
    return format;
}

void cell(QTextTable *table, int row, int column, const QString &text,
          const QTextCharFormat &format, Qt::Alignment align = Qt::AlignLeft)
{
    // Alignment is set on the cell's first block before the text goes in, so the text takes it.
    QTextTableCell c = table->cellAt(row, column);
    QTextCursor cursor = c.firstCursorPosition();
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(align);
    cursor.setBlockFormat(block);
    cursor.insertText(text, format);
}

void shadeRow(QTextTable *table, int row)
{
    for (int column = 0; column < table->columns(); ++column) {
        QTextTableCell c = table->cellAt(row, column);
        // Shading goes on the cell format, so it fills the whole cell and not just the text behind
        // the words.
        QTextCharFormat format = c.format();
        format.setBackground(headerShade);
        c.setFormat(format);
    }
}

void addResult(QTextCursor &cursor, const ExamReport &report)
{
    const QTextCharFormat label = textFormat(10, true);
    const QTextCharFormat value = textFormat(10);
    const QList<std::pair<QString, QString>> rows = {
        {QStringLiteral("Candidate"), report.candidate},
        {QStringLiteral("Date"), report.dateText + QStringLiteral("  ") + report.timeText},
        {QStringLiteral("Time used"), report.timeUsedText},
        {QStringLiteral("Score"), report.scoreText},
        {QStringLiteral("Pass score"), report.passScoreText},
    };
    // The result table reuses the common format but has no border and no header row, so it reads
    // as a list of labels and values.
    QTextTableFormat format = tableFormat({25, 75});
    format.setHeaderRowCount(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setBorder(0);
    // One row per label, plus a last row for the verdict.
    QTextTable *table = cursor.insertTable(int(rows.size()) + 1, 2, format);
    for (int row = 0; row < rows.size(); ++row) {
        cell(table, row, 0, rows[row].first + QLatin1Char(':'), label);
        cell(table, row, 1, rows[row].second, value);
    }
    // For example, "Not passed – " followed by the sheet's verdict text, in the fail colour.
    const QString verdict =
        (report.passed ? QStringLiteral("Passed") : QStringLiteral("Not passed")) +
        QStringLiteral(" \u2013 ") + report.verdictText;
    cell(table, int(rows.size()), 0, QStringLiteral("Result:"), label);
    cell(table, int(rows.size()), 1, verdict,
         textFormat(10, true, report.passed ? passColour : failColour));
    // After `insertTable` the cursor stands inside the table. Moving to the end puts it in the
    // empty block after the table, which the next `paragraph` reuses.
    cursor.movePosition(QTextCursor::End);
}

void addSections(QTextCursor &cursor, const ExamReport &report)
{
    paragraph(cursor, QStringLiteral("Sections"), textFormat(13, true), spacing(14, 4));
    const QStringList heads = {QStringLiteral("Section"),  QStringLiteral("Right"),
                               QStringLiteral("Total"),    QStringLiteral("% Right"),
                               QStringLiteral("Answered"), QStringLiteral("Unanswered")};
    // One header row plus one row per section; the six column widths add up to 100.
    QTextTable *table = cursor.insertTable(int(report.sections.size()) + 1, int(heads.size()),
                                           tableFormat({40, 10, 10, 12, 13, 15}));
    const QTextCharFormat head = textFormat(9, true);
    const QTextCharFormat body = textFormat(9);
    for (int column = 0; column < heads.size(); ++column)
        cell(table, 0, column, heads[column], head, column ? Qt::AlignRight : Qt::AlignLeft);
    shadeRow(table, 0);
    for (int i = 0; i < report.sections.size(); ++i) {
        const ExamReport::Section &s = report.sections[i];
        const int row = i + 1;
        cell(table, row, 0, s.name, body);
        // The five figures fill columns 1 to 5, so index 2 is the percentage, which is why it
        // alone gets " %".
        const QList<int> figures = {s.right, s.total, s.percent, s.answered, s.unanswered()};
        for (int column = 0; column < figures.size(); ++column) {
            QString text = QString::number(figures[column]);
            if (column == 2)
                text += QStringLiteral(" %");
            cell(table, row, column + 1, text, body, Qt::AlignRight);
        }
    }
    cursor.movePosition(QTextCursor::End);
}

void addAnswers(QTextCursor &cursor, const ExamReport::MissedQuestion &q)
{
    // One header row plus a row for each of the four answers; the widths add up to 100.
    QTextTable *table = cursor.insertTable(5, 4, tableFormat({6, 66, 14, 14}));
    const QTextCharFormat head = textFormat(8.5, true);
    const QTextCharFormat body = textFormat(9);
    cell(table, 0, 0, QStringLiteral("No."), head);
    cell(table, 0, 1, QStringLiteral("Answer"), head);
    cell(table, 0, 2, QStringLiteral("Your choice"), head, Qt::AlignHCenter);
    cell(table, 0, 3, QStringLiteral("Correct"), head, Qt::AlignHCenter);
    shadeRow(table, 0);
    const QString yes = QStringLiteral("X");
    for (int i = 0; i < 4; ++i) {
        cell(table, i + 1, 0, QString::number(i + 1), body);
        cell(table, i + 1, 1, q.answers[i], body);
        // Marks show as "X": the candidate's in the fail colour and the key's in the pass colour.
        // An unmarked cell is left empty.
        cell(table, i + 1, 2, q.chosen[i] ? yes : QString(), textFormat(9, true, failColour),
             Qt::AlignHCenter);
        cell(table, i + 1, 3, q.correct[i] ? yes : QString(), textFormat(9, true, passColour),
             Qt::AlignHCenter);
    }
    cursor.movePosition(QTextCursor::End);
}

void addQuestion(QTextCursor &cursor, ExhibitObject *exhibits, const ExamReport &report,
                 const ExamReport::MissedQuestion &q)
{
    // Any mark at all counts as answered, so a question reported here was either answered wrongly
    // or left blank.
    const QString state =
        q.answered() ? QStringLiteral("answered wrongly") : QStringLiteral("not answered");
    QTextBlockFormat headBlock = spacing(12, 3);
    headBlock.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    // For example, "Question 7 of 40 – not answered".
    paragraph(cursor,
              QStringLiteral("Question %1 of %2 \u2013 %3")
                  .arg(q.number)
                  .arg(report.questionCount)
                  .arg(state),
              textFormat(11, true), headBlock);
    paragraph(cursor, QStringLiteral("Section: ") + q.section, textFormat(9, false, Qt::darkGray));
    paragraph(cursor, q.question, textFormat(10), spacing(4, 2));
    addAnswers(cursor, q);
    // For example, "Your choice(s): none    Correct answer(s): 1, 3".
    paragraph(cursor,
              QStringLiteral("Your choice(s): %1    Correct answer(s): %2")
                  .arg(ReportDocument::choiceList(q.chosen), ReportDocument::choiceList(q.correct)),
              textFormat(9.5, true), spacing(2, 2));
    paragraph(cursor, QStringLiteral("Explanation:"), textFormat(9.5, true), spacing(4, 1));
    paragraph(cursor, q.explanation, textFormat(9.5));
    if (q.exhibitPath.isEmpty())
        return;
    // No heading of its own: a heading could end a page with its picture on the next.
    paragraph(cursor, QString(), textFormat(9.5), spacing(4, 4));
    QString error;
    // When the picture cannot be loaded, a message in the fail colour takes its place in the same
    // block, so the report still completes.
    if (!exhibits->insert(cursor, q.exhibitPath, &error))
        cursor.insertText(QStringLiteral("The exhibit picture '%1' could not be read: %2")
                              .arg(q.exhibitPath, error),
                          textFormat(9, false, failColour));
}

} // namespace

// Numbers are counted from 1, so marks on the second and fourth answers give "2, 4".
QString ReportDocument::choiceList(const ExamReport::Marks &marks)
{
    QStringList chosen;
    for (int i = 0; i < 4; ++i) {
        if (marks[i])
            chosen << QString::number(i + 1);
    }
    return chosen.isEmpty() ? QStringLiteral("none") : chosen.join(QStringLiteral(", "));
}

void ReportDocument::build(const ExamReport &report, QTextDocument &document)
{
    // With no document margin, the text starts at the edge of the area the document is painted in.
    document.setDocumentMargin(0);
    // The handler is parented by the document, so it lives exactly as long as the document does.
    ExhibitObject *exhibits = ExhibitObject::install(&document);
    QTextCursor cursor(&document);

    paragraph(cursor, report.title, textFormat(16, true), spacing(0, 2));
    paragraph(cursor, QStringLiteral("Score report"), textFormat(12, false, Qt::darkGray),
              spacing(0, 8));
    // This places the result table after the subtitle.
    cursor.movePosition(QTextCursor::End);
    addResult(cursor, report);
    addSections(cursor, report);

    // For example, "Questions answered wrongly or left unanswered: 3 of 40".
    paragraph(cursor,
              QStringLiteral("Questions answered wrongly or left unanswered: %1 of %2")
                  .arg(report.missed.size())
                  .arg(report.questionCount),
              textFormat(13, true), spacing(16, 2));
    if (report.missed.isEmpty())
        paragraph(cursor, QStringLiteral("None: every question was answered right."),
                  textFormat(10), spacing(4));
    for (const ExamReport::MissedQuestion &q : report.missed)
        addQuestion(cursor, exhibits, report, q);
}
