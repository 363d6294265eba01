#pragma once

#include "report/ExamReport.h"

// Reads the drawn questions of an exam with the candidate's and the key's marks from a
// question bank, read only. The drawn questions are the exam table's rows named by
// tblRandom, in drawing order; when tblRandom names none of them, every row of the exam
// table in ID order. Fills the sections (one per row of `cat`, in order; a category number
// that `cat` lacks gets a section of its own) and the missed questions.
class ReportReader
{
public:
    ReportReader() = delete;

    // Throws AppError when the bank cannot be read.
    static void read(const QString &bankFile, int exam, ExamReport &report);

    // The whole percentage right; 0 without questions.
    static int wholePercent(int right, int total);
    // "1:05:09" for 3909 seconds.
    static QString durationText(int seconds);
};
