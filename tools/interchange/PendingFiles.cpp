/*
 * Gathers target paths with their contents and writes them as one batch. add() stores absolute
 * paths, so contains() matches however the caller spelled a path. commit() first writes every file
 * to its StagedFile, and only once all of them are written calls each stage's commit, in the order
 * added.
 */
#include "tools/interchange/PendingFiles.h"

#include "bank/AppError.h"
#include "tools/StagedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <vector>

void PendingFiles::add(const QString &path, const QByteArray &contents)
{
    m_paths.append(QFileInfo(path).absoluteFilePath());
    m_contents.append(contents);
}

bool PendingFiles::contains(const QString &path) const
{
    return m_paths.contains(QFileInfo(path).absoluteFilePath());
}

void PendingFiles::commit() const
{
    std::vector<std::unique_ptr<StagedFile>> staged;
    // A failed folder creation or write throws before the second loop starts, so no staged file is
    // committed.
    for (qsizetype i = 0; i < m_paths.size(); ++i) {
        const QString folder = QFileInfo(m_paths.at(i)).absolutePath();
        if (!QDir().mkpath(folder))
            throw AppError(ErrorCode::BankWriteFailed,
                           QStringLiteral("Could not create the folder '%1'.").arg(folder));
        staged.push_back(std::make_unique<StagedFile>(m_paths.at(i)));
        QFile out(staged.back()->path());
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(m_contents.at(i)) != m_contents.at(i).size() || !out.flush())
            throw AppError(ErrorCode::BankWriteFailed,
                           QStringLiteral("Could not write '%1': %2")
                               .arg(m_paths.at(i), out.errorString()));
    }
    for (const auto &file : staged)
        file->commit();
}
