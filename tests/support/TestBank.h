#pragma once

#include <QList>
#include <QString>

#include <array>

// Small question banks for tests, written straight into a new SQLite file.
class TestBank
{
public:
    using Marks = std::array<bool, 4>;

    struct Question
    {
        qint64 id = 0;
        int category = 0;
        Marks key{true, false, false, false};
        QString type = QStringLiteral("single_answer");
        QString diagram;
    };

    // A new bank at path with the whole schema, `categories` rows in `cat`
    // and one "Test Information" row. Throws AppError on failure.
    static void create(const QString &path, int categories = 3);

    // A new bank at path (an old file there replaced) with `questions` standard questions in
    // each exam: IDs 1.., 1001.. and 2001.. tell the exams' rows apart.
    static void createWithExams(const QString &path, int questions = 95);

    // Adds questions to an exam table (marks cleared) and its key table.
    static void addQuestions(const QString &path, int exam, const QList<Question> &questions);

    // count single-answer questions with IDs first, first+1, ...; category
    // i % categories; the key marks answer (i % 4) + 1.
    static QList<Question> standardQuestions(int count, int categories, qint64 first = 1);

    static void setMarks(const QString &path, int exam, qint64 id, const Marks &marks);
    static Marks marks(const QString &path, const QString &table, qint64 id);
    // Runs one native SQLite statement on the file.
    static void exec(const QString &path, const QString &sql);
    static int rowCount(const QString &path, const QString &table);
};
