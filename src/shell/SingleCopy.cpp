#include "shell/SingleCopy.h"

#include "shell/AppContext.h"
#include "shell/AppInfo.h"

#include <QLockFile>

SingleCopy::SingleCopy(AppContext &context) : m_context(context) {}

SingleCopy::~SingleCopy() = default;

QString SingleCopy::lockFileName(const QString &bankFile)
{
    return bankFile + QStringLiteral(".lock");
}

bool SingleCopy::claim()
{
    const QString bank = m_context.bankFile();
    m_lock = std::make_unique<QLockFile>(lockFileName(bank));
    // Only a dead owner makes a lock stale: a copy may well run for hours.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    if (m_lock->error() != QLockFile::LockFailedError)
        return true;
    m_context.boxes().message(
        nullptr, AppInfo::title(),
        QStringLiteral("The question bank \"%1\" is in use by another running copy of %2.\n\n"
                       "Only one copy can use it at a time, so this copy ends without touching "
                       "it. Please go on in the copy that is already running.")
            .arg(bank, AppInfo::title()),
        QMessageBox::Ok, MessageBoxes::Icon::Warning);
    return false;
}
