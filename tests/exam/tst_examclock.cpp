#include "exam/ClockText.h"
#include "exam/CountUpClock.h"
#include "exam/ExamCountdown.h"

#include <QtTest>

class TestExamClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clockText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00:00:00";
        QTest::newRow("59") << 59 << "00:00:59";
        QTest::newRow("60") << 60 << "00:01:00";
        QTest::newRow("3599") << 3599 << "00:59:59";
        QTest::newRow("3600") << 3600 << "01:00:00";
        QTest::newRow("7199") << 7199 << "01:59:59";
        QTest::newRow("7200") << 7200 << "02:00:00";
        QTest::newRow("32767") << 32767 << "09:06:07";
        // Outside the counter's range the text stays within it.
        QTest::newRow("below") << -1 << "00:00:00";
        QTest::newRow("above") << 40000 << "09:06:07";
    }

    void clockText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(ClockText(seconds), text);
    }

    void countdownTicks_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("first");
        QTest::newRow("full edition") << 120 << "01:59:59";
        QTest::newRow("demo edition") << 20 << "00:19:59";
    }

    // The first tick shows one second gone, the tick before the limit one second left, and
    // only the tick that reaches the limit shows 00:00:00 and ends the exam.
    void countdownTicks()
    {
        QFETCH(int, minutes);
        QFETCH(QString, first);
        const int limit = minutes * 60;
        ExamCountdown countdown;
        QCOMPARE(countdown.ticks(), qint16(0));
        ExamCountdown::Tick tick = countdown.tick(limit);
        QCOMPARE(tick.caption, first);
        QVERIFY(!tick.timeUp);
        for (int n = 2; n < limit; ++n) {
            tick = countdown.tick(limit);
            QVERIFY2(!tick.timeUp, qPrintable(QStringLiteral("tick %1 ended the exam").arg(n)));
        }
        QCOMPARE(tick.caption, QStringLiteral("00:00:01"));
        tick = countdown.tick(limit);
        QCOMPARE(tick.caption, QStringLiteral("00:00:00"));
        QVERIFY(tick.timeUp);
        QCOMPARE(int(countdown.ticks()), limit);
    }

    void countUpClockStopsCountingAtTheTop()
    {
        CountUpClock clock;
        QCOMPARE(clock.tick(), QStringLiteral("00:00:01"));
        QString text;
        for (int n = 2; n <= 32767; ++n)
            text = clock.tick();
        QCOMPARE(text, QStringLiteral("09:06:07"));
        QCOMPARE(clock.ticks(), qint16(32767));
        // Past the top it keeps running without wrapping round to a negative count.
        for (int n = 0; n < 100; ++n)
            QCOMPARE(clock.tick(), QStringLiteral("09:06:07"));
        QCOMPARE(clock.ticks(), qint16(32767));
    }
};

QTEST_GUILESS_MAIN(TestExamClock)
#include "tst_examclock.moc"
