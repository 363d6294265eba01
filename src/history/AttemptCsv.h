#pragma once

#include "shell/ExamAttempt.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Attempts as CSV for a spreadsheet: UTF-8 with a byte-order mark (so spreadsheets read
// accented and CJK names right), CRLF line ends, RFC 4180 quoting. Text that a spreadsheet
// would run as a formula (starting with = + - @, a tab or a carriage return) gets a
// leading apostrophe, so an exported name can never become a formula.
class AttemptCsv
{
public:
    AttemptCsv() = delete;

    static QByteArray write(const QList<ExamAttempt> &attempts);

    // One field as written: quoted when it holds a comma, quote or line break, or starts
    // or ends with a blank.
    static QString field(const QString &text);
    // A text field from the user or the bank: defused first, then quoted as needed.
    static QString textField(const QString &text);

    // "1:05:09" style time used.
    static QString duration(int seconds);
    // "Cat A 3/5; Cat B 2/4"
    static QString sections(const ExamAttempt &attempt);
};
