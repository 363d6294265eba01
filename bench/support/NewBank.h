#pragma once

#include "bank/SqliteDatabase.h"

#include <QString>
#include <memory>

// The start every benchmark bank shares; each program adds the questions it measures.
namespace NewBank {

// A new bank file at path (an old one removed first) with the whole schema, inside an open
// transaction that the caller commits.
std::unique_ptr<SqliteDatabase> start(const QString &path);
// Category 1, "Spanning tree", which the benchmark questions belong to.
void addCategory(SqliteDatabase &db);
// The one "Test Information" row the launch screens read.
void addTestInformation(SqliteDatabase &db);

} // namespace NewBank
