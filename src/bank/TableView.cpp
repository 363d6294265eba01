#include "bank/TableView.h"

#include "bank/BankFile.h"
#include "bank/JetSql.h"

TableView::TableView(std::shared_ptr<BankFile> file, const QString &table)
    : m_file(std::move(file)), m_table(table)
{
    // Fails here, naming the table, when it does not exist.
    m_file->db().prepare(QStringLiteral("SELECT * FROM %1").arg(JetSql::quoteName(m_table)));
}

void TableView::moveFirst()
{
    moveTo(false);
}

void TableView::moveLast()
{
    moveTo(true);
}

void TableView::moveTo(bool last)
{
    SqliteStatement st =
        m_file->db().prepare(QStringLiteral("SELECT * FROM %1 ORDER BY %2%3 LIMIT 1")
                                 .arg(JetSql::quoteName(m_table), orderColumn(),
                                      last ? QStringLiteral(" DESC") : QString()));
    m_current = ResultRows::read(st, false, 1);
    m_noMatch = false;
}

QString TableView::orderColumn() const
{
    return m_keyColumn.isEmpty() ? QStringLiteral("rowid") : JetSql::quoteName(m_keyColumn);
}

qint64 TableView::recordCount()
{
    SqliteStatement st = m_file->db().prepare(
        QStringLiteral("SELECT count(*) FROM %1").arg(JetSql::quoteName(m_table)));
    st.step();
    return st.value(0).toLongLong();
}

QVariant TableView::value(const QString &column) const
{
    return m_current.firstRowValue(
        column, QStringLiteral("table '%1' of '%2'").arg(m_table, m_file->fileName()));
}

void TableView::setIndex(const QString &indexName)
{
    SqliteDatabase &db = m_file->db();
    const QString table = JetSql::quoteName(m_table);
    QString key;
    if (indexName.compare(QLatin1StringView("primaryKey"), Qt::CaseInsensitive) == 0) {
        SqliteStatement info = db.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (info.step()) {
            if (info.value(5).toInt() == 1) // first column of the primary key
                key = info.value(1).toString();
        }
    } else {
        SqliteStatement list = db.prepare(QStringLiteral("PRAGMA index_list(%1)").arg(table));
        QString found;
        while (list.step()) {
            if (list.value(1).toString().compare(indexName, Qt::CaseInsensitive) == 0)
                found = list.value(1).toString();
        }
        if (!found.isEmpty()) {
            SqliteStatement info =
                db.prepare(QStringLiteral("PRAGMA index_info(%1)").arg(JetSql::quoteName(found)));
            if (info.step())
                key = info.value(2).toString();
        }
    }
    if (key.isEmpty())
        throw AppError(ErrorCode::IndexNotFound,
                       QStringLiteral("'%1' is not an index of table '%2' in '%3'.")
                           .arg(indexName, m_table, m_file->fileName()));
    m_keyColumn = key;
    m_seek.reset();
}

void TableView::seek(const QString &comparison, const QVariant &key)
{
    if (m_keyColumn.isEmpty())
        throw AppError(ErrorCode::IndexNotFound,
                       QStringLiteral("Seek on table '%1' of '%2' needs an index; set one first.")
                           .arg(m_table, m_file->fileName()));
    const QString op = comparison.trimmed();
    // "<" and "<=" find the nearest key below, the others the nearest key at or above.
    const bool descending = op == u"<" || op == u"<=";
    if (!descending && op != u"=" && op != u">=" && op != u">")
        throw AppError(ErrorCode::QueryFailed,
                       QStringLiteral("Seek on table '%1' does not know the comparison '%2'.")
                           .arg(m_table, comparison));
    if (!m_seek || m_seekComparison != op) {
        m_seek.reset();
        m_seek.emplace(m_file->db().prepare(
            QStringLiteral("SELECT * FROM %1 WHERE %2 %3 ? ORDER BY %2%4 LIMIT 1")
                .arg(JetSql::quoteName(m_table), JetSql::quoteName(m_keyColumn), op,
                     descending ? QStringLiteral(" DESC") : QString())));
        m_seekComparison = op;
    }
    m_seek->reset();
    m_seek->bind(1, key);
    m_current = ResultRows::read(*m_seek, false, 1);
    m_seek->reset(); // ends the read at once
    m_noMatch = !hasCurrentRow();
}
