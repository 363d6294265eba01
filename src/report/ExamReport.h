#pragma once

#include <QList>
#include <QString>
#include <array>

// What a score report holds: the sheet's result and, from the question bank, the drawn
// questions by section and every one answered wrongly or left unanswered. Texts from the
// candidate or the bank are plain text, never markup.
struct ExamReport
{
    using Marks = std::array<bool, 4>;

    struct Section
    {
        QString name;
        int total = 0;
        int right = 0;
        int percent = 0; // whole percentage right; 0 for a section without questions
        int answered = 0;
        int unanswered() const { return total - answered; }
    };

    struct MissedQuestion
    {
        int number = 0; // place in the exam, from 1
        qint64 id = 0;
        QString section;
        QString question;
        std::array<QString, 4> answers;
        Marks chosen{};  // the candidate's marks
        Marks correct{}; // the key's marks
        QString explanation;
        QString exhibitPath; // the picture file, resolved; empty when the question has none
        bool answered() const { return chosen[0] || chosen[1] || chosen[2] || chosen[3]; }
    };

    // From the score sheet.
    QString title;
    QString candidate;
    QString dateText;
    QString timeText;
    QString timeUsedText;
    QString scoreText;
    QString passScoreText;
    QString verdictText;
    bool passed = false;

    // From the question bank.
    int questionCount = 0; // questions drawn
    QList<Section> sections;
    QList<MissedQuestion> missed; // in exam order
};
