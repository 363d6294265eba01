#pragma once

#include "tools/SourceError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One multiple-choice question as the interchange formats carry it, between a
// reader (Aiken, GIFT, Moodle XML) and the bank sources, or between a bank and a writer.
struct InterchangeQuestion
{
    struct Answer
    {
        QString text;
        bool correct = false;
    };

    qint32 id = 0;            // 0: none given (a title that is not a number)
    QStringList category;     // category path, outermost first; empty: none given
    QString type;             // "single_answer" or "multiple_answer"
    QString question;
    QList<Answer> answers;    // in display order
    QString explanation;      // empty: none given
    QString exhibitName;      // file name as the input gives it (not yet safe to write)
    QByteArray exhibitData;   // the picture's bytes
    QString file;             // where it was read, for messages
    int line = 0;
};

// What a reader found in one input: the questions the exam can ask, the
// questions it cannot (skipped, with the reason) and malformed input (errors).
struct InterchangeRead
{
    QList<InterchangeQuestion> questions;
    QList<SourceError> skipped;
    QList<SourceError> errors;
};
