#pragma once

#include <QList>
#include <QtGlobal>

// One drawn question as the candidate has left it so far.
struct ExamItem
{
    int number = 0; // 1..N in the order shown
    qint64 id = 0;  // the question's ID
    bool answered = false;
    bool marked = false; // marked for review
};

using ExamItems = QList<ExamItem>;
