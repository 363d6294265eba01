#pragma once

#include "bank/SqliteDatabase.h"

// A write transaction (BEGIN IMMEDIATE, so the write lock is taken at once) that is
// rolled back unless commit() is called before it goes out of scope.
class SqliteTransaction
{
public:
    explicit SqliteTransaction(SqliteDatabase &db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction &) = delete;
    SqliteTransaction &operator=(const SqliteTransaction &) = delete;

    void commit();

private:
    SqliteDatabase &m_db;
    bool m_open = true;
};
