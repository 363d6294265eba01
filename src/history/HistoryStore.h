#pragma once

#include "shell/ExamAttempt.h"

#include <QList>
#include <QString>
#include <memory>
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
    // The same, on one connection with reading the candidate's newest attempt on the same
    // edition and exam before it (what the score sheet needs at End Exam).
    std::optional<ExamAttempt> addAfterLatest(const ExamAttempt &attempt);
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
    std::unique_ptr<SqliteDatabase> openForWriting() const;
    void prepareForWriting(SqliteDatabase &db) const;

    QString m_path;
};
