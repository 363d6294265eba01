#pragma once

#include <QString>

// Build-time settings that tell the full program from the demo. Every library
// reads them through the application context; none tests an edition by #ifdef.
struct EditionSettings
{
    QString programName;
    QString bankFile;          // bare file name, looked up in the working directory
    int lastExam = 3;          // exams 1..lastExam can be taken and reviewed
    int drawCount = 95;        // questions drawn when the exam screen opens
    int examQuestionCount = 95;
    int examMinutes = 120;
    int passScore = 700;
    bool scoreByRightAnswers = false; // demo: right / count, full: (count - wrong) / count
    QString examTitle;         // score sheet title
    QString noteText;          // the "Please Note..." dialog text
    QString exam1MenuCaption;
    QString exam2MenuCaption;
    QString exam3MenuCaption;
    QString helpMenuName;      // object name of the Help menu
    QString aboutEntryName;    // object name of the About entry
    QString splashTestNameLabel;
    QString splashLicenseLabel;
    bool isDemo = false;

    static EditionSettings full();
    static EditionSettings demo();
};
