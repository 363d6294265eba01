#include "exam/TimeWarnings.h"

namespace {

constexpr int tenMinutes = 10 * 60;
constexpr int fiveMinutes = 5 * 60;

} // namespace

TimeWarnings::Level TimeWarnings::tick(int secondsLeft)
{
    Level reached = Level::None;
    if (secondsLeft <= fiveMinutes)
        reached = Level::FiveMinutes;
    else if (secondsLeft <= tenMinutes)
        reached = Level::TenMinutes;
    if (reached <= m_level)
        return Level::None;
    m_level = reached;
    return reached;
}

QString TimeWarnings::notice(Level level)
{
    switch (level) {
    case Level::TenMinutes:
        return QStringLiteral("10 minutes left");
    case Level::FiveMinutes:
        return QStringLiteral("5 minutes left");
    case Level::None:
        break;
    }
    return {};
}
