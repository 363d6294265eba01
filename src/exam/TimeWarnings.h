#pragma once

#include <QString>

// The two warnings as the countdown runs low, at 10 and at 5 minutes left. Each fires once,
// at the first tick that reaches its mark; a later tick or a paused clock never repeats it.
class TimeWarnings
{
public:
    enum class Level { None, TenMinutes, FiveMinutes };

    // The level reached by this tick when it is new, else None.
    Level tick(int secondsLeft);
    // The highest level reached so far.
    Level level() const { return m_level; }

    static QString notice(Level level);

private:
    Level m_level = Level::None;
};
