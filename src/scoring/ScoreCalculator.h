#pragma once

#include <QString>
#include <QtGlobal>

// The arithmetic of the score sheet, in whole numbers so that no result
// depends on how a division rounds.
class ScoreCalculator
{
public:
    struct Verdict
    {
        bool passed = false;
        QString text;
        quint32 packedColour = 0; // &H00BBGGRR&
    };

    static constexpr int maximumScore = 1000;
    static constexpr quint32 passColour = 0x0080FF80; // light green, 8454016
    static constexpr quint32 failColour = 0x00C0C0FF; // light red, 12632319

    ScoreCalculator() = delete;

    // Full edition: the whole part of (count - wrong) / count * 1000.
    static int scoreFromWrong(int wrong, int questionCount);
    // Demo edition: the whole part of right / count * 1000.
    static int scoreFromRight(int right, int questionCount);
    // The whole part of right / total * 100; a category without questions scores 0.
    static int wholePercent(int right, int total);
    static Verdict verdict(int score, int passScore);
    // "989/1000"
    static QString outOfMaximum(int value);
};
