#include "exam/ClockText.h"

#include <algorithm>

QString ClockText(int seconds)
{
    const int n = std::clamp(seconds, 0, 32767);
    return QStringLiteral("%1:%2:%3")
        .arg(n / 3600, 2, 10, QLatin1Char('0'))
        .arg(n / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(n % 60, 2, 10, QLatin1Char('0'));
}
