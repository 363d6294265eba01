#pragma once

#include "bank/ResultRows.h"

#include <QStringList>
#include <memory>

class BankFile;

// An updatable view of one table (got from BankConnection::openDynaset): FindFirst with a
// criteria text, and AddNew / setValue / Update to append a row that later finds see.
class DynasetView
{
public:
    DynasetView(std::shared_ptr<BankFile> file, const QString &table);

    // Makes the first row matching criteria (Jet text, e.g. "ID =17") current; false on a miss.
    bool findFirst(const QString &criteria);
    bool noMatch() const { return m_noMatch; }
    QVariant value(const QString &column) const; // of the row found

    void addNew(); // starts a new row; columns left unset get their defaults
    void setValue(const QString &column, const QVariant &value);
    void setValue(int position, const QVariant &value); // 0-based, in table order
    void update();                                      // stores the new row

private:
    int columnIndex(const QString &column) const;

    std::shared_ptr<BankFile> m_file;
    QString m_table;
    QStringList m_columns;
    ResultRows m_current;
    bool m_noMatch = false;
    bool m_adding = false;
    QVariantList m_newValues;
    QList<bool> m_newSet;
};
