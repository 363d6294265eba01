#include "exam/ExamCountdown.h"

#include "exam/ClockText.h"

#include <limits>

ExamCountdown::Tick ExamCountdown::tick(int limitSeconds)
{
    // The counter cannot pass 32767; a limit that high is no valid setting anyway.
    if (m_ticks < std::numeric_limits<qint16>::max())
        ++m_ticks;
    return {ClockText(limitSeconds - m_ticks), m_ticks >= limitSeconds};
}
