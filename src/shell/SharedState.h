#pragma once

#include <QString>

// What crosses screens. Everything starts unset: numbers read 0, texts empty.
struct SharedState
{
    int currentExam = 0;   // 1..3 exam taken; 11, 22, 33 full review of exam 1..3
    int reviewExam = 0;    // 1..3 once a wrong-answer review is open
    QString candidateName;
    int questionNumber = 0;
    QString exhibitPath;   // diagram1 of the question last looked at; null when none
    int passScore = 0;
    int examMinutes = 0;
    int examQuestionCount = 0;
    bool examTimedOut = false; // the last exam ended because its time ran out
    int examSecondsUsed = 0; // the exam clock's count when the last exam ended
};
