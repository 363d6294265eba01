#pragma once

#include "tools/interchange/InterchangeQuestion.h"

// The questions of a built bank for export: every exam's key rows joined with
// their exam rows (for the category), exam by exam, grouped by category in the
// bank's category order, with the category path "Exam N/<category>".
namespace BankQuestions {

// withExhibits: the named exhibits are read from beside the bank (a missing one is an error).
QList<InterchangeQuestion> read(const QString &bankFile, bool withExhibits,
                                QList<SourceError> &errors);

// "Exam N": the category level that keeps exams apart in an export.
QString examLevel(int exam);

} // namespace BankQuestions
