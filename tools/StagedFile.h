#pragma once

#include <QString>

// A file written under a temporary name in its target's folder and renamed over
// the target only once complete, so nobody ever sees it half-written and a
// failure leaves the target as it was. The temporary goes away with this object
// unless commit() succeeded.
class StagedFile
{
public:
    explicit StagedFile(const QString &target); // throws AppError (BankWriteFailed)
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    const QString &path() const { return m_path; }
    const QString &target() const { return m_target; }

    // Atomically replaces the target with the staged file. Throws AppError.
    void commit();

private:
    QString m_target;
    QString m_path;
    bool m_committed = false;
};
