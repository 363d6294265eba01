#include "support/NewBank.h"

#include "bank/BankSchema.h"

#include <QFile>

namespace NewBank {

std::unique_ptr<SqliteDatabase> start(const QString &path)
{
    QFile::remove(path);
    auto db = std::make_unique<SqliteDatabase>(path, SqliteDatabase::Mode::Create);
    db->exec(QStringLiteral("BEGIN"));
    for (const QString &ddl : BankSchema::createStatements())
        db->exec(ddl);
    return db;
}

void addCategory(SqliteDatabase &db)
{
    db.exec(QStringLiteral("INSERT INTO cat VALUES (1, 'Spanning tree')"));
}

void addTestInformation(SqliteDatabase &db)
{
    db.exec(QStringLiteral("INSERT INTO [Test Information] VALUES ('Bench', 'Tarnwick', '2026', "
                           "'d', 'd', '95')"));
}

} // namespace NewBank
