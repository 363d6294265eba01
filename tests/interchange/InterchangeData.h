#pragma once

#include <QDir>
#include <QProcessEnvironment>
#include <QString>

// A file of tests/interchange/data in the source tree.
inline QString dataFile(const QString &name)
{
    const QString root =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("TARNWICK_SOURCE_DIR"));
    return QDir(root).filePath(QStringLiteral("tests/interchange/data/") + name);
}
