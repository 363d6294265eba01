#include "exam/CountUpClock.h"

#include "exam/ClockText.h"

#include <limits>

QString CountUpClock::tick()
{
    if (m_ticks < std::numeric_limits<qint16>::max())
        ++m_ticks;
    return ClockText(m_ticks);
}
