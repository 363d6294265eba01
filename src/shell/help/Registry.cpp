#include "shell/help/Registry.h"

bool Registry::GetKeyValue(Root root, const QString &keyPath, const QString &valueName,
                           QString &text) const
{
    const std::optional<StoredValue> value = storedValue(root, keyPath, valueName);
    // A value longer than the buffer fails the query like a missing one.
    if (!value || value->bytes.size() > bufferSize) {
        text.clear();
        return false;
    }
    decodeValue(value->type, value->bytes, text);
    return true;
}

void Registry::decodeValue(quint32 type, const QByteArray &bytes, QString &text)
{
    // Strings may be stored with or without their terminating NUL; a number whose top
    // byte is zero loses that byte here too.
    QByteArray kept = bytes;
    if (!kept.isEmpty() && kept.back() == '\0')
        kept.chop(1);

    switch (type) {
    case stringType:
        text = QString::fromLocal8Bit(kept);
        break;
    case numberType: {
        QString hex = QStringLiteral("&h");
        for (qsizetype i = kept.size() - 1; i >= 0; --i)
            hex += QStringLiteral("%1").arg(quint8(kept.at(i)), 2, 16, QLatin1Char('0')).toUpper();
        text = hex;
        break;
    }
    default:
        break;
    }
}
