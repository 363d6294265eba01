#pragma once

#include <QString>

namespace AppInfo {

inline QString title()
{
    return QStringLiteral("Tarnwick");
}

// "Version 3.1.0", built from the project's version numbers.
inline QString versionText()
{
    return QStringLiteral("Version %1.%2.%3")
        .arg(TARNWICK_VERSION_MAJOR)
        .arg(TARNWICK_VERSION_MINOR)
        .arg(TARNWICK_VERSION_PATCH);
}

} // namespace AppInfo
