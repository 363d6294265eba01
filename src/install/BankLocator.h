#pragma once

#include "install/BankLocation.h"

#include <QString>

// Finds the question bank. A bank in the working directory comes first, as it always
// did. Otherwise the candidate's own copy in the per-user data folder is used; it is
// made from the installed bank on first use, with the exhibits beside it, and replaced
// at a later start when the installed bank has changed (a package upgrade), but never
// while a running copy of the program holds it (the one-copy lock beside the bank, which
// each copy holds for its whole run). Nothing is written to the installed folder.
class BankLocator
{
public:
    struct Places
    {
        QString workingDir;   // the candidate's working directory
        QString userDir;      // the per-user data folder
        QString installedDir; // where the package put the banks and exhibits
    };

    // The places of a normal run: the current directory, userDataDir(), and the
    // folder the build installs to.
    static Places standardPlaces();

    BankLocator(QString bankName, Places places);

    BankLocation locate() const;

    // Beside the own copy: what it was made from (a digest of the installed bank).
    static QString stampSuffix() { return QStringLiteral(".installed"); }

private:
    QString userBank() const;
    QString installedBank() const;
    BankLocation useUserCopy() const;
    QString notFoundText() const;

    QString m_bankName;
    Places m_places;
};
