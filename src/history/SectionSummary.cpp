/*
 * Adds up questions and right answers by category name over the newest attemptsTaken attempts,
 * turns each total into a whole percentage, flags those under the newest attempt's pass ratio, and
 * sorts weakest first.
 */
#include "history/SectionSummary.h"

#include <QHash>
#include <algorithm>

SectionSummary SectionSummary::of(const QList<ExamAttempt> &attempts)
{
    SectionSummary summary;
    // Example: 8 attempts use the first 5; an empty list uses 0 and keeps the 70 % default.
    summary.m_attemptsUsed = static_cast<int>(qMin<qsizetype>(attempts.size(), attemptsTaken));
    if (summary.m_attemptsUsed > 0 && attempts.front().passScore > 0)
        summary.m_weakBelow = attempts.front().passScore / 10; // 700 of 1000 is 70 %

    // Sections are matched by name: the same exam's categories across rebuilt banks.
    QHash<QString, qsizetype> index;
    for (int i = 0; i < summary.m_attemptsUsed; ++i) {
        for (const ExamAttempt::Category &category : attempts[i].categories) {
            auto at = index.constFind(category.name);
            if (at == index.cend()) {
                at = index.insert(category.name, summary.m_sections.size());
                summary.m_sections.append({category.name});
            }
            Section &section = summary.m_sections[*at];
            section.questions += category.questions;
            section.right += category.right;
        }
    }
    // A section none of these attempts asked about says nothing either way.
    summary.m_sections.removeIf([](const Section &section) { return section.questions <= 0; });
    for (Section &section : summary.m_sections) {
        // Rounded down: 7 right of 12 gives 58. The divisor is positive, as empty sections were
        // removed above.
        section.percent = section.right * 100 / section.questions;
        section.weak = section.percent < summary.m_weakBelow;
    }
    // Stable, so sections with equal percentages stay in the order they were first met.
    std::stable_sort(summary.m_sections.begin(), summary.m_sections.end(),
                     [](const Section &a, const Section &b) { return a.percent < b.percent; });
    return summary;
}
