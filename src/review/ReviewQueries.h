#pragma once

#include <QString>

// The record sources of the review screens, as the question bank's authors wrote them.
class ReviewQueries
{
public:
    ReviewQueries() = delete;

    // The questions of an exam whose marks differ from the key in at least one answer,
    // with the key's marks and texts beside the candidate's marks. The demo edition's
    // text carries two more blanks before FROM; the selection is the same.
    static QString wrongAnswers(int exam, bool demo = false);
    // The key table the full review browser of an exam reads: "exam11", "exam22", "exam33".
    static QString reviewSource(int exam);
};
