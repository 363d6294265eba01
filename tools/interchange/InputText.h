#pragma once

#include <QByteArray>
#include <QString>

// The text of a UTF-8 input file, without a byte-order mark.
inline QString inputText(const QByteArray &contents)
{
    QString text = QString::fromUtf8(contents);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}
