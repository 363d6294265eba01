#pragma once

#include "report/ExamReport.h"

class QTextDocument;

// Lays a report out as a text document: the result, the section table, then each question
// answered wrongly or left unanswered with the answers, both sets of marks, the explanation
// and the exhibit. Every text from the candidate or the bank goes in as plain text.
class ReportDocument
{
public:
    ReportDocument() = delete;

    // Fills an empty document; its layout should already paint on the target device.
    static void build(const ExamReport &report, QTextDocument &document);

    // "2, 4", or "none".
    static QString choiceList(const ExamReport::Marks &marks);
};
