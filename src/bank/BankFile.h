#pragma once

#include "bank/SqliteDatabase.h"

#include <QVariant>
#include <optional>

// One open question bank file: its connection and what is learnt about the file once.
class BankFile
{
public:
    BankFile(const QString &fileName, SqliteDatabase::Mode mode);

    SqliteDatabase &db() { return m_db; }
    const QString &fileName() const { return m_db.fileName(); }

    // How this bank stores Yes: -1 when a key table holds a negative mark, else 1.
    int yesValue();
    // The value to store for v: a bool becomes yesValue() or 0, anything else stays.
    QVariant storedValue(const QVariant &v);

private:
    SqliteDatabase m_db;
    std::optional<int> m_yesValue;
};
