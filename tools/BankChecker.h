#pragma once

#include "tools/BankIssue.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class SqliteDatabase;

// Checks a bank file against the rules the program relies on and reports every
// broken one, not just the first. A damaged file (missing tables or columns,
// odd values) gives issues, never a crash.
class BankChecker
{
public:
    struct Options
    {
        bool demo = false;      // demo bank: exam 1 only, exams 2 and 3 may be absent
        int questionCount = 95; // full bank: rows in every exam table
        int demoMinimum = 20;   // demo bank: least rows of exam 1
        bool pool = false;      // full bank: questionCount is a least, the exam draws from more
    };

    explicit BankChecker(const Options &options);
    ~BankChecker();

    // Throws AppError only when the file cannot be opened as a database at all.
    QList<BankIssue> check(const QString &bankFile);

private:
    // An exam or key table as stored, with the expected columns it has.
    struct QuestionTable
    {
        QString name;
        bool present = false;
        QSet<QString> columns;                // lower-case names
        QList<QHash<QString, QVariant>> rows; // stored order, keyed by lower-case column
        bool has(const QString &column) const { return columns.contains(column.toLower()); }
    };

    void report(BankIssue::Rule rule, const QString &table, std::optional<qint64> id,
                const QString &message, BankIssue::Severity severity = BankIssue::Severity::Error);
    void guard(const QString &table, const std::function<void()> &step);
    bool hasTable(const QString &name) const;
    QStringList columnsOf(const QString &table);
    qint64 rowCount(const QString &table);

    void checkIntegrity(const QString &fileLabel);
    void checkYesValues();
    void checkScratchTables();
    void checkTestInformation();
    std::optional<QStringList> loadCategories();
    QuestionTable loadQuestionTable(const QString &name, const QStringList &expected,
                                    bool required);
    QList<std::optional<qint64>> idsOf(const QuestionTable &table);

    void checkExam(int exam, const std::optional<QStringList> &categories);
    void checkRowCount(int exam, const QuestionTable &table);
    void checkStoredOrder(const QuestionTable &table, const QList<std::optional<qint64>> &ids);
    void checkClearedMarks(const QuestionTable &table, const QList<std::optional<qint64>> &ids);
    void checkKeyRows(const QuestionTable &exam, const QList<std::optional<qint64>> &examIds,
                      const QuestionTable &key, const QList<std::optional<qint64>> &keyIds);
    void checkKeyMarks(const QuestionTable &key, const QList<std::optional<qint64>> &ids);
    void checkAnswerRows(const QuestionTable &key, const QList<std::optional<qint64>> &ids);
    void checkCategories(const QuestionTable &table, const QList<std::optional<qint64>> &ids,
                         const QStringList &categories);
    void checkExhibits(const QuestionTable &table, const QList<std::optional<qint64>> &ids);
    void checkEmptyTexts(const QuestionTable &table, const QList<std::optional<qint64>> &ids);

    Options m_options;
    std::unique_ptr<SqliteDatabase> m_db;
    QString m_bankDir;
    QSet<QString> m_tables; // lower-case names: the program matches names without case
    QList<BankIssue> m_issues;
};
