#pragma once

#include "bank/BankSchema.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

// A question bank as its authors wrote it: bank.yaml and the question files it
// names, read and validated by BankSourceReader.
struct BankSource
{
    struct Answer
    {
        QString text;
        bool correct = false;
    };

    struct Question
    {
        qint32 id = 0;
        int category = 0; // position in categories
        QString type;     // "single_answer" shows option buttons, anything else check boxes
        QString question;
        std::array<Answer, BankSchema::answerCount> answers;
        QString explanation;
        QString exhibit; // bare file name in exhibitDir; empty: no exhibit
        QString file;    // where the question was read, for messages
        int line = 0;    // line of its id
    };

    struct TestInformation
    {
        QString testName;
        QString authorName;
        QString copyrightDate;
        QString testDescription;
        QString testDisclaimer;
        QString numberOfQuestions;
    };

    TestInformation testInformation;
    QStringList categories;
    QString exhibitDir;               // absolute path of the exhibits folder
    QMap<int, QList<Question>> exams; // exam number -> its questions (after any ids filter)
};
