#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class BankFile;
class ResultRows;

// Stores changed values of one row of a record view's snapshot into the tables the columns
// came from, in one transaction, and mirrors the stored values back into the snapshot.
class RowWriter
{
public:
    struct Change
    {
        int column;     // in the snapshot
        QVariant value; // as the control holds it
        bool isMark;    // a Yes/No: true/false become the bank's Yes or 0
        QString name;   // as the screen named the column, for messages
    };

    RowWriter(BankFile &file, ResultRows &rows, const QString &recordSource);

    // Throws before writing anything when a column has no table or the row no key: the rowid
    // for a table source, that table's ID column in the result for a query.
    void write(int row, const QList<Change> &changes);

private:
    int keyColumnFor(const QString &table) const;

    BankFile &m_file;
    ResultRows &m_rows;
    QString m_source;
};
