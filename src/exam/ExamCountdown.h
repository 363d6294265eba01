#pragma once

#include <QString>

// The exam's countdown: the screen instance's 16-bit tick counter and what one tick shows.
// The screen sets the limit at every tick and ends the exam when a tick says so.
class ExamCountdown
{
public:
    struct Tick
    {
        QString caption; // the time left
        bool timeUp = false;
    };

    // Counts one second against a limit in seconds.
    Tick tick(int limitSeconds);
    qint16 ticks() const { return m_ticks; }

private:
    qint16 m_ticks = 0;
};
