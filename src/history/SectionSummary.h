#pragma once

#include "shell/ExamAttempt.h"

#include <QList>
#include <QString>

// The section-wise picture of the last few attempts: per category name the questions and
// right answers added up, weakest first, those under the pass ratio marked weak.
class SectionSummary
{
public:
    struct Section
    {
        QString name;
        int questions = 0;
        int right = 0;
        int percent = 0; // whole percentage right
        bool weak = false;
    };

    static constexpr int attemptsTaken = 5;

    // attempts newest first, as the history lists them; the first attemptsTaken count.
    static SectionSummary of(const QList<ExamAttempt> &attempts);

    const QList<Section> &sections() const { return m_sections; }
    int attemptsUsed() const { return m_attemptsUsed; }
    int weakBelowPercent() const { return m_weakBelow; }

private:
    QList<Section> m_sections;
    int m_attemptsUsed = 0;
    int m_weakBelow = 70;
};
