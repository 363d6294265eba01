#include "TestBank.h"
#include "bank/RandomSource.h"
#include "bank/SqliteDatabase.h"
#include "bank/draw/DrawQuestions.h"
#include "bank/draw/QuestionDraw.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <limits>

namespace {

// A fixed-seed generator that counts the reseeds the draw asks for.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(quint32 seed = 1) : m_generator(seed) {}
    void reseedFromClock() override { ++reseeds; }
    quint32 bounded(quint32 bound) override
    {
        bounds.append(bound);
        return m_generator.bounded(bound);
    }
    int reseeds = 0;
    QList<quint32> bounds;

private:
    QRandomGenerator m_generator;
};

// Answers from a script, so the order a draw gives can be worked out by hand.
class ScriptedRandom : public RandomSource
{
public:
    explicit ScriptedRandom(QList<quint32> picks) : m_picks(std::move(picks)) {}
    void reseedFromClock() override {}
    quint32 bounded(quint32 bound) override
    {
        bounds.append(bound);
        return m_picks.isEmpty() ? 0 : m_picks.takeFirst();
    }
    QList<quint32> bounds;

private:
    QList<quint32> m_picks;
};

using IdList = QList<qint64>;

constexpr qint64 lowest = std::numeric_limits<qint32>::min();
constexpr qint64 highest = std::numeric_limits<qint32>::max();

IdList range(qint64 first, int count)
{
    IdList out;
    for (int i = 0; i < count; ++i)
        out << first + i;
    return out;
}

struct Drawn
{
    qint64 slNo;
    qint64 id;
};

QList<Drawn> readRandomTable(const QString &path)
{
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadOnly);
    SqliteStatement select =
        db.prepare(QStringLiteral("SELECT sl_no, ID FROM tblRandom ORDER BY rowid"));
    QList<Drawn> out;
    while (select.step())
        out.append({select.value(0).toLongLong(), select.value(1).toLongLong()});
    return out;
}

QList<TestBank::Question> questionsWithIds(const IdList &ids)
{
    QList<TestBank::Question> out;
    for (const qint64 id : ids) {
        TestBank::Question q;
        q.id = id;
        out << q;
    }
    return out;
}

} // namespace

class TestQuestionDraw : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_bank;

    void newBank(const IdList &exam1Ids)
    {
        QFile::remove(m_bank);
        TestBank::create(m_bank);
        TestBank::addQuestions(m_bank, 1, questionsWithIds(exam1Ids));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_bank = m_dir.filePath(QStringLiteral("drova09.mdb"));
    }

    void drawsDistinctIdsBetweenFirstAndLast_data()
    {
        QTest::addColumn<IdList>("stored");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("available");
        const int drawn = int(QuestionDraw::Outcome::Drawn);
        const int tooFew = int(QuestionDraw::Outcome::TooFewRows);
        const int outOfRange = int(QuestionDraw::Outcome::TooFewInRange);
        QTest::newRow("dense, count = rows") << range(1, 95) << 95 << drawn << 95;
        QTest::newRow("dense, fewer than rows") << range(1, 95) << 20 << drawn << 95;
        QTest::newRow("count = rows + 1") << range(1, 95) << 96 << tooFew << 0;
        QTest::newRow("sparse") << IdList{3, 10, 11, 500, 7000, 7001} << 4 << drawn << 6;
        QTest::newRow("32-bit spread")
            << IdList{lowest, -70000, 0, 12345678, 1999999999, highest} << 6 << drawn << 6;
        QTest::newRow("single row") << IdList{42} << 1 << drawn << 1;
        // Rows not in ascending order: only the IDs between the first and last stored take part.
        QTest::newRow("unsorted, enough in range") << IdList{5, 1, 9, 7, 30, 20} << 4 << drawn << 4;
        QTest::newRow("unsorted, too few in range")
            << IdList{10, 1, 12, 30, 20} << 4 << outOfRange << 3;
        QTest::newRow("first above last") << IdList{50, 1, 2, 3, 10} << 3 << outOfRange << 0;
        QTest::newRow("repeated ID counts once") << IdList{1, 2, 2, 3} << 4 << outOfRange << 3;
    }

    void drawsDistinctIdsBetweenFirstAndLast()
    {
        QFETCH(IdList, stored);
        QFETCH(int, count);
        QFETCH(int, outcome);
        QFETCH(int, available);
        for (quint32 seed = 1; seed <= 20; ++seed) {
            SeededRandom random(seed);
            const QuestionDraw::Result result = QuestionDraw::draw(stored, count, random);
            QCOMPARE(int(result.outcome), outcome);
            QCOMPARE(result.rows, stored.size());
            if (outcome != int(QuestionDraw::Outcome::Drawn)) {
                QVERIFY(result.ids.isEmpty());
                if (outcome == int(QuestionDraw::Outcome::TooFewInRange))
                    QCOMPARE(int(result.available), available);
                continue;
            }
            QCOMPARE(int(result.available), available);
            QCOMPARE(result.ids.size(), count);
            IdList sorted = result.ids;
            std::sort(sorted.begin(), sorted.end());
            QVERIFY2(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(),
                     "an ID was drawn twice");
            for (const qint64 id : result.ids) {
                QVERIFY(stored.contains(id));
                QVERIFY(id >= stored.first() && id <= stored.last());
            }
        }
    }

    // Each position takes a uniform pick among the IDs not drawn yet.
    void drawFollowsTheRandomSource()
    {
        ScriptedRandom random({2, 0, 1});
        const QuestionDraw::Result result = QuestionDraw::draw(IdList{10, 20, 30, 40}, 3, random);
        QCOMPARE(random.bounds, (QList<quint32>{4, 3, 2}));
        // {10,20,30,40}: pick 2 -> 30 {30,20,10,40}; pick 0 -> 20; pick 1 of {10,40} -> 40.
        QCOMPARE(result.ids, (IdList{30, 20, 40}));
    }

    // Every order of two IDs out of three comes up equally often (fixed seed: no flakes).
    void everyOrderIsEquallyLikely()
    {
        SeededRandom random(20240611);
        QMap<QPair<qint64, qint64>, int> seen;
        const int draws = 60000;
        for (int n = 0; n < draws; ++n) {
            const auto result = QuestionDraw::draw(IdList{7, 100, 3000000000LL / 2}, 2, random);
            seen[{result.ids[0], result.ids[1]}] += 1;
        }
        QCOMPARE(seen.size(), 6);
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QVERIFY2(qAbs(it.value() - draws / 6) < draws / 6 / 20,
                     qPrintable(QStringLiteral("%1 then %2 drawn %3 times")
                                    .arg(it.key().first)
                                    .arg(it.key().second)
                                    .arg(it.value())));
    }

    void refusalMessages()
    {
        SeededRandom random;
        const auto tooFew = QuestionDraw::draw(range(1, 10), 11, random);
        QCOMPARE(QuestionDraw::refusalMessage(tooFew, QStringLiteral("exam1"), 11),
                 QStringLiteral("Request is greated than the total number of records."));
        const auto unsorted = QuestionDraw::draw(IdList{10, 1, 12, 30, 20}, 4, random);
        const QString text = QuestionDraw::refusalMessage(unsorted, QStringLiteral("exam2"), 4);
        for (const char *part :
             {"exam2", "needs 4 ", "only 3 of the 5", "(10)", "(20)", "ascending"})
            QVERIFY2(text.contains(QLatin1String(part)), qPrintable(text));
        const auto fine = QuestionDraw::draw(range(1, 10), 5, random);
        QVERIFY(QuestionDraw::refusalMessage(fine, QStringLiteral("exam1"), 5).isEmpty());
    }

    void storesTheDrawInTheRandomTable_data()
    {
        QTest::addColumn<IdList>("ids");
        QTest::addColumn<int>("count");
        QTest::newRow("95 of 95") << range(1, 95) << 95;
        QTest::newRow("sparse") << IdList{2, 3, 5, 8, 13, 21, 34, 55, 89, 144} << 7;
        IdList spread;
        for (qint64 id = lowest; id < highest - 100000000; id += 429496729)
            spread << id;
        spread << highest;
        QTest::newRow("32-bit spread") << spread << int(spread.size());
    }

    void storesTheDrawInTheRandomTable()
    {
        QFETCH(IdList, ids);
        QFETCH(int, count);
        newBank(ids);
        TestBank::exec(m_bank,
                       QStringLiteral("INSERT INTO tblRandom VALUES (1, 999999), (2, 999998)"));
        SeededRandom random(7);
        const auto result = DrawQuestions(m_bank, 1, count, random);
        QCOMPARE(result.outcome, QuestionDraw::Outcome::Drawn);
        QCOMPARE(random.reseeds, 1);

        const QList<Drawn> rows = readRandomTable(m_bank);
        QCOMPARE(rows.size(), count);
        QSet<qint64> distinct;
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].slNo, qint64(i + 1));
            QCOMPARE(rows[i].id, result.ids[i]);
            QVERIFY(ids.contains(rows[i].id));
            distinct.insert(rows[i].id);
        }
        QCOMPARE(distinct.size(), count);
    }

    void tooFewRowsLeaveTheRandomTableEmpty()
    {
        newBank(range(1, 95));
        TestBank::exec(m_bank, QStringLiteral("INSERT INTO tblRandom VALUES (1, 5)"));
        SeededRandom random;
        const auto result = DrawQuestions(m_bank, 1, 96, random);
        QCOMPARE(result.outcome, QuestionDraw::Outcome::TooFewRows);
        QCOMPARE(TestBank::rowCount(m_bank, QStringLiteral("tblRandom")), 0);
        QCOMPARE(random.reseeds, 0);
    }

    // A table whose rows are not stored by ascending ID would make a draw by chance loop for
    // ever; this one refuses at once.
    void unsortedTableIsRefusedAtOnce()
    {
        newBank(range(1, 5));
        TestBank::exec(m_bank, QStringLiteral("DROP TABLE exam1"));
        TestBank::exec(m_bank, QStringLiteral("CREATE TABLE exam1 (ID INTEGER, question TEXT)"));
        TestBank::exec(m_bank, QStringLiteral("INSERT INTO exam1 VALUES (10, 'a'), (40, 'b'), "
                                              "(20, 'c'), (5, 'd'), (30, 'e')"));
        SeededRandom random;
        const auto result = DrawQuestions(m_bank, 1, 4, random);
        QCOMPARE(result.outcome, QuestionDraw::Outcome::TooFewInRange);
        QCOMPARE(result.first, qint64(10));
        QCOMPARE(result.last, qint64(30));
        QCOMPARE(result.available, qsizetype(3));
        QCOMPARE(TestBank::rowCount(m_bank, QStringLiteral("tblRandom")), 0);

        // Enough IDs between the first and last stored: drawn from those only.
        const auto fits = DrawQuestions(m_bank, 1, 3, random);
        QCOMPARE(fits.outcome, QuestionDraw::Outcome::Drawn);
        QList<qint64> drawn;
        for (const Drawn &row : readRandomTable(m_bank))
            drawn << row.id;
        std::sort(drawn.begin(), drawn.end());
        QCOMPARE(drawn, (IdList{10, 20, 30}));
    }

    void secondDrawReplacesTheFirst()
    {
        newBank(range(100, 30));
        SeededRandom random;
        DrawQuestions(m_bank, 1, 20, random);
        QCOMPARE(readRandomTable(m_bank).size(), 20);
        const auto second = DrawQuestions(m_bank, 1, 5, random);
        const QList<Drawn> rows = readRandomTable(m_bank);
        QCOMPARE(rows.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(rows[i].slNo, qint64(i + 1));
            QCOMPARE(rows[i].id, second.ids[i]);
        }
        QCOMPARE(random.reseeds, 2);
    }

    void drawsFromTheExamAskedFor_data()
    {
        QTest::addColumn<int>("exam");
        QTest::newRow("exam 2") << 2;
        QTest::newRow("exam 3") << 3;
    }

    void drawsFromTheExamAskedFor()
    {
        QFETCH(int, exam);
        newBank(range(1, 10));
        TestBank::addQuestions(m_bank, exam, questionsWithIds(range(exam * 1000, 10)));
        SeededRandom random;
        DrawQuestions(m_bank, exam, 10, random);
        const QList<Drawn> rows = readRandomTable(m_bank);
        QCOMPARE(rows.size(), 10);
        for (const Drawn &row : rows)
            QVERIFY(row.id >= exam * 1000 && row.id < exam * 1000 + 10);
    }
};

QTEST_GUILESS_MAIN(TestQuestionDraw)
#include "tst_questiondraw.moc"
