#include "tools/interchange/CategoryPath.h"

#include <limits>

namespace CategoryPath {

QStringList parse(const QString &path)
{
    QStringList levels;
    QString current;
    const QString text = path.trimmed();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'/') {
            current += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == u'/') {
            current += u'/';
            ++i;
        } else {
            levels << current.trimmed();
            current.clear();
        }
    }
    levels << current.trimmed();
    levels.removeAll(QString());
    if (!levels.isEmpty() && levels.first().startsWith(u'$') && levels.first().endsWith(u'$'))
        levels.removeFirst();
    if (!levels.isEmpty() && levels.first() == QLatin1String("top"))
        levels.removeFirst();
    return levels;
}

QString format(const QStringList &levels)
{
    QStringList escaped{QStringLiteral("$course$"), QStringLiteral("top")};
    for (QString level : levels)
        escaped << level.replace(u'/', QLatin1String("//"));
    return escaped.join(u'/');
}

qint32 idFromTitle(const QString &title)
{
    bool ok = false;
    const qint64 value = title.trimmed().toLongLong(&ok);
    if (!ok || value < 1 || value > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(value);
}

} // namespace CategoryPath
