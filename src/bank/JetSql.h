#pragma once

#include <QString>
#include <functional>

// Turns the Jet SQL texts of the screens into SQLite statements. Pure text work, token by
// token outside string literals and [bracketed] names; what SQLite already reads the Jet
// way (joins, brackets, <>, AND before OR, names in any case) is left as it stands.
class JetSql
{
public:
    JetSql() = delete;

    // "delete * from t" loses the *, No/False become 0 and Yes/True become yesValue, SET
    // targets lose their table qualifier and "double-quoted" literals become 'single-quoted'.
    static QString translate(const QString &jet, int yesValue = 1);
    // As above; yesValue is asked only when the text holds a Yes/True constant.
    static QString translate(const QString &jet, const std::function<int()> &yesValue);

    // True for a bare (or [bracketed]) table name, false for a query text.
    static bool isTableName(const QString &recordSource);
    // The table a table-name record source names, without brackets.
    static QString tableName(const QString &recordSource);
    // The SELECT that opens a record source; a table source gets the rowid first on request.
    static QString recordSourceQuery(const QString &recordSource, bool withRowid = false);
    // The SELECT (rowid first) behind FindFirst with a criteria text such as "ID =17".
    static QString criteriaQuery(const QString &table, const QString &criteria);

    static QString quoteName(const QString &name);   // "Test Information" -> [Test Information]
    static QString unquoteName(const QString &name); // [x], `x` or "x" -> x
};
