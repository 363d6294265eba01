#include "tools/StagedFile.h"

#include "bank/AppError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

StagedFile::StagedFile(const QString &target) : m_target(QFileInfo(target).absoluteFilePath())
{
    const QFileInfo info(m_target);
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                        QStringLiteral(".XXXXXX"));
    temp.setAutoRemove(false);
    if (!temp.open())
        throw AppError(ErrorCode::BankWriteFailed,
                       QStringLiteral("Could not create a temporary file beside '%1': %2")
                           .arg(m_target, temp.errorString()));
    m_path = temp.fileName();
    // Temporary files are private; the result should read like any file written here.
    const QFileDevice::Permissions permissions =
        info.exists()
            ? info.permissions()
            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    temp.setPermissions(permissions);
}

StagedFile::~StagedFile()
{
    if (m_committed)
        return;
    QFile::remove(m_path);
    QFile::remove(m_path + QStringLiteral("-journal")); // left by an interrupted SQLite write
}

void StagedFile::commit()
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(m_path).toStdString()),
                            std::filesystem::path(QFile::encodeName(m_target).toStdString()),
                            error);
    if (error)
        throw AppError(ErrorCode::BankWriteFailed,
                       QStringLiteral("Could not replace '%1': %2")
                           .arg(m_target, QString::fromStdString(error.message())));
    m_committed = true;
}
