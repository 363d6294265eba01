#pragma once

#include <QList>
#include <QString>

class RandomSource;

// Draws `count` distinct question IDs for an exam. Only IDs between the first and the
// last stored row's ID take part, and every order of them is equally likely: the
// outcome of drawing numbers in that range until enough distinct existing IDs are hit,
// at a cost that depends on the number of rows instead of the spread of the IDs.
class QuestionDraw
{
public:
    enum class Outcome {
        Drawn,
        TooFewRows,    // the table has fewer rows than the draw asks for
        TooFewInRange, // rows not stored in ascending ID order: too few IDs between first and last
    };

    struct Result
    {
        Outcome outcome = Outcome::Drawn;
        QList<qint64> ids;       // in drawing order; empty unless drawn
        qsizetype rows = 0;      // rows stored
        qsizetype available = 0; // distinct IDs between first and last
        qint64 first = 0;        // ID of the first stored row
        qint64 last = 0;         // ID of the last stored row
    };

    // storedIds: the exam table's IDs in stored order. Uses random as it stands (the
    // caller seeds it).
    static Result draw(const QList<qint64> &storedIds, qsizetype count, RandomSource &random);

    // The message a refusal shows; empty for a draw that succeeded.
    static QString refusalMessage(const Result &result, const QString &table, qsizetype count);
};
