#pragma once

#include <QString>

// The count-up clock of the answer peek and the review browsers: a screen instance keeps
// one and feeds it the ticks of its one-second timer. The counter is 16 bits wide like
// the exam clock's; past 32767 it stays there (09:06:07) and the clock keeps running.
class CountUpClock
{
public:
    // Counts one second and returns the caption to show.
    QString tick();
    qint16 ticks() const { return m_ticks; }

private:
    qint16 m_ticks = 0;
};
