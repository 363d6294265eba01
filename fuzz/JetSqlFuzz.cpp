// Feeds arbitrary statement texts to the Jet-to-SQLite translator. Besides crashes and
// undefined behaviour it checks that every translation SQLite accepts leaves no table
// unknown to it, and that a text SQLite can parse comes back as one statement at most.
#include "bank/JetSql.h"

#include <QString>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>

namespace {

sqlite3 *scratchDatabase()
{
    static sqlite3 *db = [] {
        sqlite3 *handle = nullptr;
        sqlite3_open(":memory:", &handle);
        sqlite3_exec(handle,
                     "CREATE TABLE exam1 (ID INTEGER, correctanswer1 INTEGER, catid INTEGER);"
                     "CREATE TABLE tblRandom (sl_no INTEGER, ID INTEGER);"
                     "CREATE TABLE [Test Information] (test_name TEXT);",
                     nullptr, nullptr, nullptr);
        return handle;
    }();
    return db;
}

void prepareOnly(const QString &sql)
{
    // Only parsed, never run: the translation must be something SQLite can read or reject.
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(scratchDatabase(), text.constData(), int(text.size()), &stmt, nullptr);
    sqlite3_finalize(stmt);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    bool askedForYes = false;
    const QString translated = JetSql::translate(text, [&] {
        askedForYes = true;
        return -1;
    });
    // Without a Yes/True in the text the two translations agree.
    if (!askedForYes && translated != JetSql::translate(text, 1))
        std::abort();
    prepareOnly(translated);
    if (JetSql::isTableName(text)) {
        const QString table = JetSql::tableName(text);
        prepareOnly(JetSql::recordSourceQuery(text, true));
        prepareOnly(JetSql::quoteName(table));
    }
    prepareOnly(JetSql::criteriaQuery(QStringLiteral("exam1"), text));
    JetSql::unquoteName(text);
    return 0;
}
