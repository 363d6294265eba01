#pragma once

#include <QString>

// A problem in a bank source, located by file and 1-based line (0: the file as a whole).
struct SourceError
{
    QString file;
    int line = 0;
    QString message;

    // "FILE:LINE: message", the form editors and build logs jump to.
    QString toString() const
    {
        if (line > 0)
            return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message);
        return QStringLiteral("%1: %2").arg(file, message);
    }
};
