#include "tools/interchange/AikenReader.h"

#include "tools/interchange/InputText.h"
#include "tools/interchange/InterchangeLimits.h"

#include <QRegularExpression>

namespace AikenReader {

InterchangeRead read(const QString &file, const QByteArray &contents)
{
    static const QRegularExpression answerLine(QStringLiteral("^([A-Za-z])[.)]\\s+(.*)$"));
    static const QRegularExpression keyLine(QStringLiteral("^ANSWER\\s*:\\s*(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);

    InterchangeRead result;
    InterchangeQuestion current;
    QStringList letters;
    bool open = false; // a question has started and awaits its ANSWER line

    const auto error = [&](int line, const QString &message) {
        result.errors.append({file, line, message});
    };
    const QStringList lines = inputText(contents).split(u'\n');
    for (int index = 0; index < lines.size(); ++index) {
        const int lineNumber = index + 1;
        const QString line = lines.at(index).trimmed();
        if (line.isEmpty())
            continue;
        if (const auto key = keyLine.match(line); key.hasMatch()) {
            const QString letter = key.captured(1).trimmed().toUpper();
            if (!open || current.answers.isEmpty()) {
                error(lineNumber, QStringLiteral("ANSWER line without a question and its answers"));
            } else if (!letters.contains(letter)) {
                error(lineNumber, QStringLiteral("ANSWER '%1' names none of the answers (%2)")
                                      .arg(key.captured(1).trimmed(), letters.join(u',')));
            } else {
                current.answers[letters.indexOf(letter)].correct = true;
                current.type = InterchangeLimits::singleAnswer;
                InterchangeLimits::accept(current, result);
            }
            open = false;
            continue;
        }
        const auto answer = answerLine.match(line);
        if (open && answer.hasMatch() && !current.question.isEmpty()) {
            const QString letter = answer.captured(1).toUpper();
            if (letters.contains(letter))
                error(lineNumber, QStringLiteral("answer %1 is given twice").arg(letter));
            else if (answer.captured(2).trimmed().isEmpty())
                error(lineNumber, QStringLiteral("answer %1 has no text").arg(letter));
            letters << letter;
            current.answers.append({answer.captured(2).trimmed(), false});
            continue;
        }
        if (open && !current.answers.isEmpty()) {
            error(lineNumber, QStringLiteral("expected an answer (\"A. text\") or the ANSWER line "
                                             "of the question at line %1")
                                  .arg(current.line));
            continue;
        }
        if (!open) {
            current = InterchangeQuestion();
            current.file = file;
            current.line = lineNumber;
            letters.clear();
            open = true;
            current.question = line;
        } else {
            current.question += u'\n' + line;
        }
    }
    if (open)
        error(current.line, QStringLiteral("the question has no ANSWER line"));
    return result;
}

} // namespace AikenReader
