#pragma once

#include "bank/DynasetView.h"
#include "bank/TableView.h"

#include <QList>
#include <QString>
#include <memory>

class BankFile;

// A direct connection to a question bank, opened by file name for one action: run Jet
// statements, open table views, read a column in bulk, and prove the file can be written.
// Table views keep the connection alive while they exist.
class BankConnection
{
public:
    // Throws BankFileNotFound when the file is missing, NotABank when it is no SQLite file.
    explicit BankConnection(const QString &fileName);
    ~BankConnection();
    BankConnection(const BankConnection &) = delete;
    BankConnection &operator=(const BankConnection &) = delete;

    const QString &fileName() const;
    // How long to wait for another connection's lock before failing
    // (default SqliteDatabase::busyWaitMilliseconds).
    void setBusyTimeout(int milliseconds);

    // Runs one Jet statement that returns no rows; its changes are stored on return.
    void execute(const QString &jetText);
    TableView openTable(const QString &name);     // indexed table view (kind 1)
    DynasetView openDynaset(const QString &name); // updatable view (kind 2)

    // Every value of an integer column in stored order (the draw's cheap read).
    QList<qint64> columnValues(const QString &table, const QString &column);

    // Takes the write lock and writes into a transaction that is rolled back, so a bank that
    // cannot store answers fails now: BankWriteFailed (read-only file or folder) or BankLocked.
    void ensureWritable();
    // The tables and columns exam 1, 2 or 3 would use but the bank lacks (ExamTablesCheck).
    QStringList missingForExam(int exam);

private:
    std::shared_ptr<BankFile> m_file;
};
