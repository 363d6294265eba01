/*
 * Turns names taken from inputs into bare file names and finds a free variant of a name.
 * sanitise() keeps the last path part, maps every other character to '_', and trims the stem and
 * extension. unique() adds numbered suffixes until the caller's taken() reports a name free.
 */
#include "tools/interchange/SafeFileName.h"

#include <QFileInfo>

namespace SafeFileName {

QString sanitise(const QString &name, const QString &fallbackStem)
{
    QString base = name;
    // lastIndexOf gives -1 when neither separator occurs, so +1 keeps the whole name; from
    // "x\y/z.png" only "z.png" remains.
    base = base.mid(std::max(base.lastIndexOf(u'/'), base.lastIndexOf(u'\\')) + 1);
    QString safe;
    for (QChar c : base) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'0' && c <= u'9') || c == u'.' || c == u'_' || c == u'-';
        safe += plain ? c : u'_';
    }
    while (safe.startsWith(u'.') || safe.startsWith(u'-'))
        safe.remove(0, 1);
    const qsizetype dot = safe.lastIndexOf(u'.');
    QString stem = dot < 0 ? safe : safe.left(dot);
    QString extension = dot < 0 ? QString() : safe.mid(dot);
    if (extension.size() > 10)
        extension.clear();
    stem = stem.left(80);
    while (stem.endsWith(u'.'))
        stem.chop(1);
    if (stem.isEmpty() || stem.count(u'_') == stem.size())
        stem = fallbackStem;
    return stem + extension;
}

QString unique(const QString &name, const std::function<bool(const QString &)> &taken)
{
    if (!taken(name))
        return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    // Numbering starts at 2 and stops only when taken() returns false: a taken "a.yaml" gives
    // "a-2.yaml", then "a-3.yaml".
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(extension);
        if (!taken(candidate))
            return candidate;
    }
}

} // namespace SafeFileName
