#include "install/BankLocator.h"

#include "install/UserBankCopy.h"
#include "shell/SingleCopy.h"
#include "shell/UserDataDir.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <filesystem>
#include <system_error>

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

bool sameFolder(const QString &a, const QString &b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// Makes the folder and its parents; empty on success, else the system's reason.
QString makeFolder(const QString &path)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path.toStdString()), error);
    if (!error && QFileInfo(path).isDir())
        return {};
    return error ? QString::fromStdString(error.message())
                 : QStringLiteral("a file of that name is in the way");
}

BankLocation found(BankLocation::Origin origin, const QString &file)
{
    BankLocation location;
    location.origin = origin;
    location.file = file;
    return location;
}

// No bank: the file named is one that does not exist, so that the first open fails.
BankLocation notUsable(const QString &file, const QString &problem)
{
    BankLocation location;
    location.file = file;
    location.problem = problem;
    return location;
}

} // namespace

BankLocator::Places BankLocator::standardPlaces()
{
    return {QDir::currentPath(), userDataDir(), QStringLiteral(TARNWICK_INSTALLED_BANK_DIR)};
}

BankLocator::BankLocator(QString bankName, Places places)
    : m_bankName(std::move(bankName)), m_places(std::move(places))
{
}

QString BankLocator::userBank() const
{
    return QDir(m_places.userDir).filePath(m_bankName);
}

QString BankLocator::installedBank() const
{
    return QDir(m_places.installedDir).filePath(m_bankName);
}

QString BankLocator::notFoundText() const
{
    return QStringLiteral("Could not find file '%1' (looked in %2, %3 and %4).")
        .arg(m_bankName, shown(m_places.workingDir), shown(m_places.userDir),
             shown(m_places.installedDir));
}

BankLocation BankLocator::locate() const
{
    // The working directory first, as always; but started from inside the installed
    // folder the program would write its marks there, so that folder does not count.
    const QString here = QDir(m_places.workingDir).filePath(m_bankName);
    if (QFileInfo(here).isFile() && !sameFolder(m_places.workingDir, m_places.installedDir))
        return found(BankLocation::Origin::WorkingDirectory, here);

    if (!QFileInfo(userBank()).isFile() && !QFileInfo(installedBank()).isFile())
        return notUsable(userBank(), notFoundText());
    return useUserCopy();
}

BankLocation BankLocator::useUserCopy() const
{
    const QString own = userBank();
    const auto cannotMake = [&](const QString &why) {
        return notUsable(own,
                         QStringLiteral("Could not make your copy of the question bank '%1' in "
                                        "%2: %3.")
                             .arg(m_bankName, shown(m_places.userDir), why));
    };
    if (const QString why = makeFolder(m_places.userDir); !why.isEmpty())
        return cannotMake(why);

    // A running copy of the program holds this lock for as long as it uses the bank, so an
    // exam in progress never has its bank replaced under it. Taken here only while the copy
    // is made; the program claims it for its run right after.
    QLockFile lock(SingleCopy::lockFileName(own));
    lock.setStaleLockTime(0);
    const bool ownExists = QFileInfo(own).isFile();
    // Without a copy yet, another start may be making it: give it a moment to finish.
    if (!lock.tryLock(ownExists ? 0 : 5000)) {
        const bool busy = lock.error() == QLockFile::LockFailedError;
        if (!ownExists)
            return cannotMake(busy ? QStringLiteral("another running copy of the program is "
                                                    "making it")
                                   : QStringLiteral("the folder cannot be written"));
        // In use by another running copy (or not lockable): used as it is, never replaced.
        return found(BankLocation::Origin::UserCopy, own);
    }

    const UserBankCopy copy(installedBank(), own);
    const QByteArray digest =
        QFileInfo(installedBank()).isFile() ? copy.installedDigest() : QByteArray();
    BankLocation location = found(BankLocation::Origin::UserCopy, own);
    if (!ownExists) {
        if (digest.isEmpty())
            return cannotMake(QStringLiteral("'%1' cannot be read").arg(shown(installedBank())));
        if (const QString why = copy.make(digest); !why.isEmpty())
            return cannotMake(why);
        location.origin = BankLocation::Origin::FirstUseCopy;
    } else if (!digest.isEmpty() && !copy.madeFrom(digest)) {
        if (copy.hasUnfinishedChanges()) {
            location.problem = QStringLiteral("The installed question bank has changed, but your "
                                              "copy %1 has unfinished changes; it is kept for now.")
                                   .arg(shown(own));
        } else if (const QString why = copy.make(digest); !why.isEmpty()) {
            // Each file is renamed into place whole, so the old copy still works.
            location.problem =
                QStringLiteral("Your copy %1 could not be updated: %2.").arg(shown(own), why);
        } else {
            location.origin = BankLocation::Origin::ReplacedCopy;
        }
    }
    return location;
}
