#include "install/UserBankCopy.h"

#include "install/BankLocator.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Writes `to` from `from` under a temporary name; empty on success, else the reason.
QString copyFile(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("could not read '%1': %2").arg(shown(from), in.errorString());
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("could not write '%1': %2").arg(shown(to), out.errorString());
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 16);
        if (block.isEmpty() && in.error() != QFileDevice::NoError)
            return QStringLiteral("could not read '%1': %2").arg(shown(from), in.errorString());
        if (out.write(block) != block.size())
            return QStringLiteral("could not write '%1': %2").arg(shown(to), out.errorString());
    }
    if (!out.commit())
        return QStringLiteral("could not write '%1': %2").arg(shown(to), out.errorString());
    // The installed files are read-only; the own copy must take the candidate's marks.
    QFile::setPermissions(to, QFile::permissions(to) | QFile::ReadOwner | QFile::WriteOwner);
    return {};
}

} // namespace

UserBankCopy::UserBankCopy(QString installedBank, QString ownBank)
    : m_installedBank(std::move(installedBank)), m_ownBank(std::move(ownBank))
{
}

QString UserBankCopy::stampFile() const
{
    return m_ownBank + BankLocator::stampSuffix();
}

QByteArray UserBankCopy::installedDigest() const
{
    QFile file(m_installedBank);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result().toHex();
}

bool UserBankCopy::madeFrom(const QByteArray &digest) const
{
    QFile stamp(stampFile());
    return !digest.isEmpty() && stamp.open(QIODevice::ReadOnly) &&
           stamp.readAll().trimmed() == digest;
}

bool UserBankCopy::hasUnfinishedChanges() const
{
    return QFileInfo(m_ownBank + QStringLiteral("-journal")).size() > 0;
}

QString UserBankCopy::make(const QByteArray &digest) const
{
    // Exhibits first: once the new bank is in place every picture it names is there.
    const QDir from = QFileInfo(m_installedBank).absoluteDir();
    const QDir to = QFileInfo(m_ownBank).absoluteDir();
    const QStringList exhibits = from.entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &name : exhibits) {
        // Banks and what lies beside them are not exhibits.
        if (name.contains(QLatin1String(".mdb"), Qt::CaseInsensitive))
            continue;
        if (QString why = copyFile(from.filePath(name), to.filePath(name)); !why.isEmpty())
            return why;
    }
    if (QString why = copyFile(m_installedBank, m_ownBank); !why.isEmpty())
        return why;
    // The stamp last: a copy cut short before it is made again at the next start.
    QSaveFile stamp(stampFile());
    if (!stamp.open(QIODevice::WriteOnly) || stamp.write(digest + '\n') != digest.size() + 1 ||
        !stamp.commit())
        return QStringLiteral("could not write '%1': %2")
            .arg(shown(stampFile()), stamp.errorString());
    return {};
}
