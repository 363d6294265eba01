#include "exam/EndExamGuard.h"
#include "exam/ExamCountdown.h"
#include "exam/ItemReviewList.h"
#include "exam/TimeWarnings.h"

#include <QtTest>

namespace {

// Items from a pattern, one letter a question: a answered, u unanswered, and upper case
// (A, U) for the same marked for review.
ExamItems itemsOf(const QString &pattern)
{
    ExamItems items;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        items << ExamItem{i + 1, 100 + i, c.toLower() == QLatin1Char('a'), c.isUpper()};
    }
    return items;
}

QList<int> numbersOf(const ExamItems &items)
{
    QList<int> out;
    for (const ExamItem &item : items)
        out << item.number;
    return out;
}

} // namespace

class TestExamProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endExamPrompt_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("every question answered") << "aaaa"
                                                 << "";
        QTest::newRow("none answered") << "uuuu"
                                       << "4 questions are unanswered. End the exam now?";
        QTest::newRow("some answered") << "auua"
                                       << "2 questions are unanswered. End the exam now?";
        QTest::newRow("one left") << "aaau"
                                  << "1 question is unanswered. End the exam now?";
        QTest::newRow("answered but marked counts")
            << "aAaa"
            << "1 question is unanswered. End the exam now?\n\n"
               "(1 of them is answered but marked for review.)";
        QTest::newRow("unanswered and marked counts once")
            << "UAAu"
            << "4 questions are unanswered. End the exam now?\n\n"
               "(2 of them are answered but marked for review.)";
        QTest::newRow("no questions") << ""
                                      << "";
    }

    void endExamPrompt()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, prompt);
        QCOMPARE(EndExamGuard::prompt(itemsOf(pattern)), prompt);
    }

    void itemReviewCountsAndFilters()
    {
        const ExamItems items = itemsOf(QStringLiteral("aUuAaua"));
        const ItemReviewList::Counts counts = ItemReviewList::count(items);
        QCOMPARE(counts.answered, 4);
        QCOMPARE(counts.unanswered, 3);
        QCOMPARE(counts.marked, 2);
        QCOMPARE(ItemReviewList::summary(counts),
                 QStringLiteral("Answered: 4    Unanswered: 3    Marked for review: 2"));
        using F = ItemReviewList::Filter;
        QCOMPARE(numbersOf(ItemReviewList::filtered(items, F::All)),
                 (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(numbersOf(ItemReviewList::filtered(items, F::Unanswered)), (QList<int>{2, 3, 6}));
        QCOMPARE(numbersOf(ItemReviewList::filtered(items, F::Marked)), (QList<int>{2, 4}));
        QCOMPARE(ItemReviewList::status(items[0]), QStringLiteral("Answered"));
        QCOMPARE(ItemReviewList::status(items[1]), QStringLiteral("Unanswered"));
    }

    // The countdown's own ticks drive the warnings, so the first warning falls on the tick that
    // shows 00:10:00 and the second on the one that shows 00:05:00.
    void warningsFireOnceEachOnTheirTick_data()
    {
        QTest::addColumn<int>("limit");
        QTest::newRow("full edition, 120 minutes") << 7200;
        QTest::newRow("demo edition, 20 minutes") << 1200;
    }

    void warningsFireOnceEachOnTheirTick()
    {
        QFETCH(int, limit);
        ExamCountdown countdown;
        TimeWarnings warnings;
        QList<QPair<int, QString>> fired;
        for (int n = 1; n <= limit; ++n) {
            const ExamCountdown::Tick tick = countdown.tick(limit);
            const TimeWarnings::Level level = warnings.tick(limit - countdown.ticks());
            if (level != TimeWarnings::Level::None)
                fired.append({n, tick.caption + QLatin1Char(' ') + TimeWarnings::notice(level)});
        }
        const QList<QPair<int, QString>> expected{
            {limit - 600, QStringLiteral("00:10:00 10 minutes left")},
            {limit - 300, QStringLiteral("00:05:00 5 minutes left")},
        };
        QCOMPARE(fired, expected);
        QCOMPARE(warnings.level(), TimeWarnings::Level::FiveMinutes);
    }

    void aLateStartGivesOnlyTheLevelReached()
    {
        TimeWarnings warnings;
        QCOMPARE(warnings.tick(299), TimeWarnings::Level::FiveMinutes);
        QCOMPARE(warnings.tick(601), TimeWarnings::Level::None);
        QCOMPARE(warnings.tick(10), TimeWarnings::Level::None);
    }
};

QTEST_GUILESS_MAIN(TestExamProgress)
#include "tst_examprogress.moc"
