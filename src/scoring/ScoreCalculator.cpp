#include "scoring/ScoreCalculator.h"

#include <algorithm>

namespace {

// The whole part of part / whole * scale, kept between 0 and scale. Rows beyond the
// question count (a bank that breaks its own size rule) would otherwise give a score
// below zero.
int wholePart(qint64 part, qint64 whole, qint64 scale)
{
    if (whole <= 0)
        return 0;
    return int(std::clamp<qint64>(part * scale / whole, 0, scale));
}

} // namespace

int ScoreCalculator::scoreFromWrong(int wrong, int questionCount)
{
    return wholePart(qint64(questionCount) - wrong, questionCount, maximumScore);
}

int ScoreCalculator::scoreFromRight(int right, int questionCount)
{
    return wholePart(right, questionCount, maximumScore);
}

int ScoreCalculator::wholePercent(int right, int total)
{
    return wholePart(right, total, 100);
}

ScoreCalculator::Verdict ScoreCalculator::verdict(int score, int passScore)
{
    if (score >= passScore)
        return {true, QStringLiteral("Congratulations!"), passColour};
    return {false, QStringLiteral("Sorry, please try again!"), failColour};
}

QString ScoreCalculator::outOfMaximum(int value)
{
    return QString::number(value) + QStringLiteral("/1000");
}
