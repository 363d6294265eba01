#include "tools/BankIssue.h"

QString BankIssue::ruleName(Rule rule)
{
    switch (rule) {
    case Rule::Structure:
        return QStringLiteral("tables");
    case Rule::KeyRows:
        return QStringLiteral("key rows");
    case Rule::KeyContent:
        return QStringLiteral("key content");
    case Rule::StoredOrder:
        return QStringLiteral("stored order");
    case Rule::RowCount:
        return QStringLiteral("row count");
    case Rule::ClearedMarks:
        return QStringLiteral("cleared marks");
    case Rule::KeyMarks:
        return QStringLiteral("key marks");
    case Rule::Categories:
        return QStringLiteral("categories");
    case Rule::Exhibits:
        return QStringLiteral("exhibits");
    case Rule::Integrity:
        return QStringLiteral("damaged file");
    case Rule::YesValue:
        return QStringLiteral("yes value");
    case Rule::EmptyText:
        return QStringLiteral("empty text");
    }
    return QStringLiteral("unknown");
}

QString BankIssue::toString() const
{
    const QString where = id ? QStringLiteral("%1 ID %2").arg(table).arg(*id) : table;
    return QStringLiteral("%1: %2: %3 [%4]")
        .arg(severity == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning"),
             where, message, ruleName(rule));
}
