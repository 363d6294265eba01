#include "shell/UserDataDir.h"

#include <QDir>

QString userDataDir()
{
    // XDG: an unset, empty or relative XDG_DATA_HOME means ~/.local/share.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/tarnwick"));
}
