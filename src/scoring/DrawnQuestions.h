#pragma once

#include <QString>

class BankConnection;

// An exam table may hold more questions than an exam draws (the demo's 30 for 20, an
// author's pool). Only the questions drawn into tblRandom were asked, so the score, the
// section-wise results and the wrong-answer review count those alone. A table with no
// more rows than the draw takes is drawn whole, and its statements stay as they are.
class DrawnQuestions
{
public:
    DrawnQuestions() = delete;

    // True when the exam table holds more questions than drawCount.
    static bool onlyDrawnWereAsked(BankConnection &bank, int exam, int drawCount);
    // The statement, its WHERE condition narrowed to the questions in tblRandom. The
    // condition must be the statement's last clause.
    static QString narrowed(const QString &statement, int exam);
    // narrowed() when only the drawn questions were asked, else the statement unchanged.
    static QString forBank(const QString &bankFile, const QString &statement, int exam,
                           int drawCount);
};
