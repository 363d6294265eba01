#pragma once

#include "bank/SqliteDatabase.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A small question bank in its own temporary folder. Each of the three exams holds questions
// k = 1..count with ID exam*1000 + k and category (k-1) % 4; the key marks answer
// (k-1) % 4 + 1 (and also answer k % 4 + 1 when k is a multiple of 5) with yesValue; the exam
// marks are all No. Four categories, one "Test Information" row, empty scratch tables.
class BankFixture
{
public:
    explicit BankFixture(int count = 12, int yesValue = 1);

    const QString &fileName() const { return m_fileName; }
    QString folder() const { return m_dir.path(); }

    // Native SQLite on a connection of the test's own.
    void exec(const QString &sql);
    QVariant scalar(const QString &sql);
    QString joined(const QString &sql); // the first column of every row, joined by ","

    static int keyAnswer(int k) { return (k - 1) % 4 + 1; }
    static int secondKeyAnswer(int k) { return k % 5 == 0 ? k % 4 + 1 : 0; }

private:
    QTemporaryDir m_dir;
    QString m_fileName;
    std::unique_ptr<SqliteDatabase> m_db;
};
