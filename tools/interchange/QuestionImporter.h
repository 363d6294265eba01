#pragma once

#include "tools/SourceError.h"

#include <QString>
#include <QStringList>

// drova-bank import: reads Aiken, GIFT or Moodle XML files and adds their
// questions to the bank sources in a folder (creating bank.yaml when there is
// none), as one question file per input under examN/. Every input is read and
// checked before anything is written; any error leaves the folder untouched.
class QuestionImporter
{
public:
    enum class Format { Aiken, Gift, MoodleXml };

    struct Options
    {
        Format format = Format::Gift;
        int exam = 1;
        QString sourceDir;
        QStringList inputs;
        QString categoryMap; // optional YAML mapping: input category -> bank category
        int fromExam = 0;    // > 0: only questions under the category level "Exam K"
    };

    struct Outcome
    {
        QList<SourceError> errors;  // nothing was written when not empty
        QList<SourceError> skipped; // questions the exam cannot ask
        QStringList notes;
        QStringList written; // files written, absolute
        int imported = 0;
    };

    static Outcome run(const Options &options);
    static bool parseFormat(const QString &name, Format &format);
};
