#pragma once

#include <QByteArray>
#include <QString>

// The candidate's own copy of an installed bank and what it was made from. The copy
// takes the installed bank, the exhibits beside it and a stamp naming the installed
// bank's digest; each file is written under a temporary name and renamed into place,
// so a copy cut short leaves the old files whole.
class UserBankCopy
{
public:
    UserBankCopy(QString installedBank, QString ownBank);

    // SHA-256 of the installed bank; empty when it cannot be read.
    QByteArray installedDigest() const;
    // True when the own copy was made from an installed bank with this digest.
    bool madeFrom(const QByteArray &digest) const;
    // A crash left a journal of unfinished changes beside the own copy; replacing the
    // bank now would let that journal be rolled back onto the new file.
    bool hasUnfinishedChanges() const;

    // Copies the exhibits, then the bank, then the stamp. Empty on success, else why not.
    QString make(const QByteArray &digest) const;

private:
    QString stampFile() const;

    QString m_installedBank;
    QString m_ownBank;
};
