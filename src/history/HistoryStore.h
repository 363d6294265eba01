#pragma once

#include "shell/ExamAttempt.h"

#include <QList>
#include <QString>
#include <optional>

class SqliteDatabase;

// The per-user history of scored exams, an SQLite file of its own (never the bank, which is
// rebuilt and replaced). Reading a file that does not exist yet gives no attempts and
// creates nothing; the first add creates the folder and the file. Failures throw AppError.
class HistoryStore
{
public:
    explicit HistoryStore(QString path);

    const QString &path() const { return m_path; }

    // Appends an attempt with its categories, in one transaction.
    void add(const ExamAttempt &attempt);
    // Appends many in one transaction (imports, benchmarks, test fixtures).
    void addAll(const QList<ExamAttempt> &attempts);

    // The newest attempt of this candidate on this edition and exam, if any.
    std::optional<ExamAttempt> latest(const QString &edition, int exam,
                                      const QString &candidateName) const;
    // Every attempt, newest first, with its categories.
    QList<ExamAttempt> all() const;
    int count() const;
    // Removes every attempt.
    void clear();

private:
    bool exists() const;
    void openForWriting(SqliteDatabase &db) const;

    QString m_path;
};
