#include "history/AttemptCsv.h"

#include <QStringList>

QString AttemptCsv::field(const QString &text)
{
    const bool quote = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') ||
                       text.contains(u'\r') ||
                       (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quote)
        return text;
    QString escaped = text;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QString AttemptCsv::textField(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return field(u'\'' + text);
    return field(text);
}

QString AttemptCsv::duration(int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString AttemptCsv::sections(const ExamAttempt &attempt)
{
    QStringList parts;
    for (const ExamAttempt::Category &category : attempt.categories)
        parts << QStringLiteral("%1 %2/%3")
                     .arg(category.name)
                     .arg(category.right)
                     .arg(category.questions);
    return parts.join(QStringLiteral("; "));
}

QByteArray AttemptCsv::write(const QList<ExamAttempt> &attempts)
{
    QString out = QStringLiteral("Date and time,Edition,Exam,Name,Score,Pass mark,Passed,"
                                 "Time used,Test name,Sections\r\n");
    for (const ExamAttempt &a : attempts) {
        const QStringList row = {
            a.takenAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            a.edition,
            QString::number(a.exam),
            textField(a.candidateName),
            QString::number(a.score),
            QString::number(a.passScore),
            a.passed ? QStringLiteral("Yes") : QStringLiteral("No"),
            duration(a.secondsUsed),
            textField(a.testName),
            textField(sections(a)),
        };
        out += row.join(u',') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}
