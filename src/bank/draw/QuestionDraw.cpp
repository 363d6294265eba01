#include "bank/draw/QuestionDraw.h"

#include "bank/RandomSource.h"

#include <algorithm>

QuestionDraw::Result QuestionDraw::draw(const QList<qint64> &storedIds, qsizetype count,
                                        RandomSource &random)
{
    Result result;
    result.rows = storedIds.size();
    count = std::max<qsizetype>(count, 0);
    if (result.rows < count) {
        result.outcome = Outcome::TooFewRows;
        return result;
    }
    if (storedIds.isEmpty())
        return result;

    result.first = storedIds.first();
    result.last = storedIds.last();
    QList<qint64> pool;
    pool.reserve(storedIds.size());
    for (const qint64 id : storedIds) {
        if (id >= result.first && id <= result.last)
            pool.append(id);
    }
    // A damaged bank may repeat an ID; like a repeated hit, it counts once.
    std::sort(pool.begin(), pool.end());
    pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
    result.available = pool.size();
    if (result.available < count) {
        result.outcome = Outcome::TooFewInRange;
        return result;
    }

    // Partial Fisher-Yates: position i takes a uniform pick of the IDs not yet drawn.
    const qsizetype n = pool.size();
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype j = i + qsizetype(random.bounded(quint32(n - i)));
        std::swap(pool[i], pool[j]);
    }
    pool.resize(count);
    result.ids = std::move(pool);
    return result;
}

QString QuestionDraw::refusalMessage(const Result &result, const QString &table, qsizetype count)
{
    switch (result.outcome) {
    case Outcome::Drawn:
        break;
    case Outcome::TooFewRows:
        return QStringLiteral("Request is greated than the total number of records.");
    case Outcome::TooFewInRange:
        return QStringLiteral(
                   "The exam cannot start: it needs %1 different questions, but only %2 of the "
                   "%3 questions in table '%4' have an ID between the first stored ID (%5) and "
                   "the last stored ID (%6).\n\nThe rows of the question bank are not stored in "
                   "ascending ID order. Please rebuild the question bank.")
            .arg(count)
            .arg(result.available)
            .arg(result.rows)
            .arg(table)
            .arg(result.first)
            .arg(result.last);
    }
    return QString();
}
