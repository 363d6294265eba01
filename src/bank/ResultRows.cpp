#include "bank/ResultRows.h"

#include "bank/JetSql.h"
#include "bank/SqliteDatabase.h"

namespace {

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The dot between qualifier and column, outside brackets; -1 when unqualified.
qsizetype qualifierDot(const QString &name)
{
    bool inBrackets = false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == u'[')
            inBrackets = true;
        else if (name[i] == u']')
            inBrackets = false;
        else if (name[i] == u'.' && !inBrackets)
            return i;
    }
    return -1;
}

} // namespace

ResultRows ResultRows::read(SqliteStatement &statement, bool leadingRowid, int maxRows)
{
    ResultRows out;
    out.m_hasRowids = leadingRowid;
    const int first = leadingRowid ? 1 : 0;
    const int count = statement.columnCount();
    out.m_columns.reserve(count - first);
    for (int c = first; c < count; ++c)
        out.m_columns.append(
            {statement.columnName(c), statement.originTable(c), statement.originColumn(c)});
    sqlite3_stmt *stmt = statement.handle();
    while ((maxRows < 0 || out.rowCount() < maxRows) && statement.step()) {
        if (out.m_rowCount == 0) {
            const qsizetype rows = maxRows < 0 ? 64 : maxRows;
            out.m_cells.reserve(qsizetype(count - first) * rows);
            out.m_bytes.reserve(qsizetype(count - first) * rows * 32);
        }
        for (int c = first; c < count; ++c) {
            Cell cell;
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                cell.type = Cell::Integer;
                cell.integer = sqlite3_column_int64(stmt, c);
                break;
            case SQLITE_FLOAT:
                cell.type = Cell::Real;
                cell.real = sqlite3_column_double(stmt, c);
                break;
            case SQLITE_TEXT: {
                const char *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
                cell = out.storeBytes(Cell::Text, text, sqlite3_column_bytes(stmt, c));
                break;
            }
            case SQLITE_BLOB: {
                const char *blob = static_cast<const char *>(sqlite3_column_blob(stmt, c));
                cell = out.storeBytes(Cell::Blob, blob, sqlite3_column_bytes(stmt, c));
                break;
            }
            default:
                break;
            }
            out.m_cells.append(cell);
        }
        if (leadingRowid)
            out.m_rowids.append(sqlite3_column_int64(stmt, 0));
        ++out.m_rowCount;
    }
    return out;
}

int ResultRows::findColumn(const QString &name) const
{
    const QString wanted = name.trimmed();
    for (int c = 0; c < columnCount(); ++c) {
        if (same(m_columns[c].name, wanted))
            return c;
    }
    const qsizetype dot = qualifierDot(wanted);
    if (dot < 0) {
        const QString bare = JetSql::unquoteName(wanted);
        for (int c = 0; c < columnCount(); ++c) {
            if (same(m_columns[c].name, bare))
                return c;
        }
        return -1;
    }
    const QString table = JetSql::unquoteName(wanted.left(dot));
    const QString column = JetSql::unquoteName(wanted.mid(dot + 1));
    for (int c = 0; c < columnCount(); ++c) {
        const Column &col = m_columns[c];
        if (same(col.table, table) && (same(col.origin, column) || same(col.name, column)))
            return c;
    }
    return -1;
}

ResultRows::Cell ResultRows::storeBytes(Cell::Type type, const char *data, qsizetype size)
{
    Cell cell;
    cell.type = type;
    cell.offset = m_bytes.size();
    cell.length = qint32(size);
    m_bytes.append(data, size);
    return cell;
}

QVariant ResultRows::value(int row, int column) const
{
    const Cell &c = m_cells.at(qsizetype(row) * m_columns.size() + column);
    switch (c.type) {
    case Cell::Integer:
        return QVariant(qlonglong(c.integer));
    case Cell::Real:
        return QVariant(c.real);
    case Cell::Text:
        return QVariant(QString::fromUtf8(m_bytes.constData() + c.offset, c.length));
    case Cell::Blob:
        return QVariant(QByteArray(m_bytes.constData() + c.offset, c.length));
    case Cell::Null:
        break;
    }
    return {};
}

QVariant ResultRows::firstRowValue(const QString &name, const QString &place) const
{
    if (m_rowCount == 0)
        throw AppError(ErrorCode::NoCurrentRow, QStringLiteral("No current record in %1.").arg(place));
    const int index = findColumn(name);
    if (index < 0)
        throw AppError(ErrorCode::ColumnNotFound,
                       QStringLiteral("Column '%1' not found in %2.").arg(name, place));
    return value(0, index);
}

void ResultRows::setValue(int row, int column, const QVariant &value)
{
    Cell updated;
    if (value.isValid() && !value.isNull()) {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            updated.type = Cell::Integer;
            updated.integer = value.toLongLong();
            break;
        case QMetaType::Double:
            updated.type = Cell::Real;
            updated.real = value.toDouble();
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            updated = storeBytes(Cell::Blob, bytes.constData(), bytes.size());
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            updated = storeBytes(Cell::Text, text.constData(), text.size());
        }
        }
    }
    cell(row, column) = updated;
}

void ResultRows::appendRows(const ResultRows &more)
{
    const qsizetype shift = m_bytes.size();
    m_bytes.append(more.m_bytes);
    for (Cell c : more.m_cells) {
        if (c.type == Cell::Text || c.type == Cell::Blob)
            c.offset += shift;
        m_cells.append(c);
    }
    m_rowids.append(more.m_rowids);
    m_rowCount += more.m_rowCount;
}
