#include "bank/DynasetView.h"

#include "bank/BankFile.h"
#include "bank/JetSql.h"

DynasetView::DynasetView(std::shared_ptr<BankFile> file, const QString &table)
    : m_file(std::move(file)), m_table(table)
{
    SqliteStatement st =
        m_file->db().prepare(QStringLiteral("SELECT * FROM %1").arg(JetSql::quoteName(m_table)));
    for (int c = 0; c < st.columnCount(); ++c)
        m_columns << st.columnName(c);
}

bool DynasetView::findFirst(const QString &criteria)
{
    m_adding = false;
    SqliteStatement st = m_file->db().prepare(
        JetSql::criteriaQuery(m_table, criteria),
        QStringLiteral("FindFirst \"%1\" on table '%2'").arg(criteria, m_table));
    m_current = ResultRows::read(st, true, 1);
    m_noMatch = m_current.rowCount() == 0;
    return !m_noMatch;
}

QVariant DynasetView::value(const QString &column) const
{
    return m_current.firstRowValue(
        column, QStringLiteral("table '%1' of '%2'").arg(m_table, m_file->fileName()));
}

void DynasetView::addNew()
{
    m_adding = true;
    m_newValues = QVariantList(m_columns.size());
    m_newSet = QList<bool>(m_columns.size(), false);
}

int DynasetView::columnIndex(const QString &column) const
{
    const QString name = JetSql::unquoteName(column);
    for (int c = 0; c < m_columns.size(); ++c) {
        if (m_columns[c].compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    throw AppError(ErrorCode::ColumnNotFound,
                   QStringLiteral("Column '%1' not found in table '%2' of '%3'.")
                       .arg(column, m_table, m_file->fileName()));
}

void DynasetView::setValue(const QString &column, const QVariant &value)
{
    setValue(columnIndex(column), value);
}

void DynasetView::setValue(int position, const QVariant &value)
{
    if (!m_adding)
        throw AppError(ErrorCode::UpdateWithoutAddNew,
                       QStringLiteral("Table '%1' of '%2': set a value only after AddNew.")
                           .arg(m_table, m_file->fileName()));
    if (position < 0 || position >= m_columns.size())
        throw AppError(ErrorCode::ColumnNotFound,
                       QStringLiteral("Table '%1' of '%2' has no column at position %3.")
                           .arg(m_table, m_file->fileName())
                           .arg(position));
    m_newValues[position] = m_file->storedValue(value);
    m_newSet[position] = true;
}

void DynasetView::update()
{
    if (!m_adding)
        throw AppError(ErrorCode::UpdateWithoutAddNew,
                       QStringLiteral("Update without AddNew on table '%1' of '%2'.")
                           .arg(m_table, m_file->fileName()));
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (int c = 0; c < m_columns.size(); ++c) {
        if (!m_newSet[c])
            continue;
        names << JetSql::quoteName(m_columns[c]);
        marks << QStringLiteral("?");
        values << m_newValues[c];
    }
    const QString table = JetSql::quoteName(m_table);
    const QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(table, names.join(u','), marks.join(u','));
    SqliteStatement st = m_file->db().prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        st.bind(i + 1, values[i]);
    st.step();
    m_adding = false;
}
