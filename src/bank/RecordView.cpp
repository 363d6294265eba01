#include "bank/RecordView.h"

#include "bank/AppError.h"
#include "bank/BankFile.h"
#include "bank/JetSql.h"
#include "bank/RecordTableModel.h"
#include "bank/ResultRows.h"
#include "bank/RowWriter.h"

#include <QMetaProperty>
#include <exception>

namespace {

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString describeControl(const QObject *control)
{
    if (!control)
        return QStringLiteral("(deleted control)");
    const QString name = control->objectName();
    return name.isEmpty() ? QString::fromLatin1(control->metaObject()->className()) : name;
}

} // namespace

RecordView::RecordView(const QString &fileName, Kind kind, QObject *parent)
    : QObject(parent), m_fileName(fileName), m_kind(kind)
{
}

RecordView::~RecordView()
{
    dropConnection();
}

void RecordView::setRecordSource(const QString &source)
{
    m_source = source;
}

bool RecordView::isOpen() const
{
    return m_rows != nullptr;
}

void RecordView::refresh()
{
    if (m_source.trimmed().isEmpty())
        throw AppError(
            ErrorCode::QueryFailed,
            QStringLiteral("The record view on '%1' has no record source.").arg(m_fileName));
    if (isOpen())
        storeChanges(); // a refresh leaves the current row like a move does
    m_adding = false;
    if (!m_file)
        m_file = std::make_unique<BankFile>(m_fileName, m_kind == Kind::ReadOnly
                                                            ? SqliteDatabase::Mode::ReadOnly
                                                            : SqliteDatabase::Mode::ReadWrite);
    const bool isTable = JetSql::isTableName(m_source);
    const bool withRowid = isTable && m_kind == Kind::Updatable;
    const QString sql = isTable
                            ? JetSql::recordSourceQuery(m_source, withRowid)
                            : JetSql::translate(m_source, [this] { return m_file->yesValue(); });
    auto rows = std::make_unique<ResultRows>();
    {
        // Snapshot and finalise at once: an open read would hold a lock on the shared file.
        SqliteStatement statement = m_file->db().prepare(sql, m_source);
        *rows = ResultRows::read(statement, withRowid);
    }

    // Everything that can fail comes before the swap, so a failed refresh changes nothing.
    QList<int> bindingColumns;
    for (Binding &binding : m_bindings)
        bindingColumns << (binding.control ? columnFor(binding, *rows) : -1);
    QList<QList<int>> modelColumns;
    m_models.removeIf([](const QPointer<RecordTableModel> &model) { return model.isNull(); });
    for (const QPointer<RecordTableModel> &model : std::as_const(m_models))
        modelColumns << model->columnIndexes(*rows);

    resetModels(true);
    m_rows = std::move(rows);
    m_table = isTable ? JetSql::tableName(m_source) : QString();
    m_position = m_rows->rowCount() > 0 ? 0 : -1;
    for (int i = 0; i < m_bindings.size(); ++i)
        m_bindings[i].index = bindingColumns[i];
    for (int i = 0; i < m_models.size(); ++i)
        m_models[i]->m_indexes = modelColumns[i];
    resetModels(false);

    if (m_rows->rowCount() == 0)
        clearControls();
    present();
    Q_EMIT currentRowChanged();
}

void RecordView::close()
{
    if (!m_rows && !m_file)
        return;
    std::exception_ptr failure;
    try {
        if (m_rows)
            storeChanges();
    } catch (...) {
        failure = std::current_exception();
    }
    dropConnection();
    if (failure)
        std::rethrow_exception(failure);
}

void RecordView::dropConnection()
{
    resetModels(true);
    m_rows.reset();
    m_file.reset();
    m_position = -1;
    m_adding = false;
    for (Binding &binding : m_bindings)
        binding.hasShown = false;
    resetModels(false);
}

void RecordView::moveFirst()
{
    requireOpen("MoveFirst");
    moveTo(recordCount() > 0 ? 0 : -1);
}

void RecordView::moveLast()
{
    requireOpen("MoveLast");
    moveTo(recordCount() - 1);
}

void RecordView::moveNext()
{
    requireOpen("MoveNext");
    moveTo(recordCount() == 0 ? -1 : qMin(m_position + 1, recordCount()));
}

void RecordView::movePrevious()
{
    requireOpen("MovePrevious");
    moveTo(qMax(m_position - 1, -1));
}

void RecordView::moveTo(int position)
{
    storeChanges();
    m_adding = false;
    m_position = position;
    present();
    Q_EMIT currentRowChanged();
}

bool RecordView::bof() const
{
    return recordCount() == 0 || m_position < 0;
}

bool RecordView::eof() const
{
    return recordCount() == 0 || m_position >= recordCount();
}

int RecordView::recordCount() const
{
    return m_rows ? m_rows->rowCount() : 0;
}

int RecordView::absolutePosition() const
{
    return hasCurrentRow() ? m_position : -1;
}

bool RecordView::hasCurrentRow() const
{
    return m_rows && m_position >= 0 && m_position < m_rows->rowCount();
}

void RecordView::requireOpen(const char *action) const
{
    if (!m_rows)
        throw AppError(
            ErrorCode::NoCurrentRow,
            QStringLiteral("%1: the record view on '%2' is not open (record source '%3').")
                .arg(QLatin1StringView(action), m_fileName, m_source));
}

int RecordView::columnCount() const
{
    return m_rows ? m_rows->columnCount() : 0;
}

QString RecordView::columnName(int position) const
{
    if (position < 0 || position >= columnCount())
        return {};
    return m_rows->column(position).name;
}

int RecordView::columnIndex(const QString &column) const
{
    const int index = m_rows->findColumn(column);
    if (index < 0)
        throw AppError(ErrorCode::ColumnNotFound,
                       QStringLiteral("Column '%1' not found in record source '%2' of '%3'.")
                           .arg(column, m_source, m_fileName));
    return index;
}

QVariant RecordView::value(const QString &column) const
{
    requireOpen("value");
    return value(columnIndex(column));
}

QVariant RecordView::value(int position) const
{
    requireOpen("value");
    if (position < 0 || position >= columnCount())
        throw AppError(ErrorCode::ColumnNotFound,
                       QStringLiteral("Record source '%1' of '%2' has no column at position %3.")
                           .arg(m_source, m_fileName)
                           .arg(position));
    if (!hasCurrentRow())
        throw AppError(ErrorCode::NoCurrentRow,
                       QStringLiteral("No current record in record source '%1' of '%2'.")
                           .arg(m_source, m_fileName));
    return m_rows->value(m_position, position);
}

bool RecordView::isYes(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (same(text, QStringLiteral("True")) || same(text, QStringLiteral("Yes")))
            return true;
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok && number != 0;
    }
    if (value.typeId() == QMetaType::Double)
        return value.toDouble() != 0;
    return value.toLongLong() != 0 || value.toBool();
}

void RecordView::addNew()
{
    requireOpen("AddNew");
    if (m_kind == Kind::ReadOnly)
        throw AppError(ErrorCode::BankWriteFailed,
                       QStringLiteral("The record view on '%1' (record source '%2') is read-only.")
                           .arg(m_fileName, m_source));
    if (m_table.isEmpty())
        throw AppError(ErrorCode::QueryFailed,
                       QStringLiteral("Rows can only be added to a table; record source '%1' of "
                                      "'%2' is a query.")
                           .arg(m_source, m_fileName));
    storeChanges();
    m_adding = true;
    m_newValues = QVariantList(columnCount());
    m_newSet = QList<bool>(columnCount(), false);
}

void RecordView::setValue(const QString &column, const QVariant &value)
{
    requireOpen("setValue");
    setValue(columnIndex(column), value);
}

void RecordView::setValue(int position, const QVariant &value)
{
    requireOpen("setValue");
    if (!m_adding)
        throw AppError(ErrorCode::UpdateWithoutAddNew,
                       QStringLiteral("Record source '%1' of '%2': set a value only after AddNew.")
                           .arg(m_source, m_fileName));
    if (position < 0 || position >= columnCount())
        throw AppError(ErrorCode::ColumnNotFound,
                       QStringLiteral("Record source '%1' of '%2' has no column at position %3.")
                           .arg(m_source, m_fileName)
                           .arg(position));
    m_newValues[position] = m_file->storedValue(value);
    m_newSet[position] = true;
}

void RecordView::update()
{
    requireOpen("Update");
    if (!m_adding)
        throw AppError(ErrorCode::UpdateWithoutAddNew,
                       QStringLiteral("Update without AddNew on record source '%1' of '%2'.")
                           .arg(m_source, m_fileName));
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (int c = 0; c < columnCount(); ++c) {
        if (!m_newSet[c])
            continue;
        names << JetSql::quoteName(m_rows->column(c).origin);
        marks << QStringLiteral("?");
        values << m_newValues[c];
    }
    const QString table = JetSql::quoteName(m_table);
    SqliteDatabase &db = m_file->db();
    {
        SqliteStatement insert =
            db.prepare(names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                       : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                             .arg(table, names.join(u','), marks.join(u',')));
        for (int i = 0; i < values.size(); ++i)
            insert.bind(i + 1, values[i]);
        insert.step();
    }
    m_adding = false;
    // Read the row back so the view holds what the file holds (defaults, automatic numbers).
    SqliteStatement added =
        db.prepare(QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid = ?").arg(table));
    added.bind(1, db.lastInsertRowid());
    const ResultRows row = ResultRows::read(added, true);
    const bool atEof = m_position >= recordCount();
    resetModels(true);
    m_rows->appendRows(row);
    if (atEof)
        m_position = recordCount();
    resetModels(false);
}

void RecordView::bind(QObject *control, const QString &column, const QByteArray &property)
{
    if (!control)
        throw AppError(ErrorCode::Unexpected,
                       QStringLiteral("No control given to bind to column '%1'.").arg(column));
    const QMetaObject *meta = control->metaObject();
    QByteArray name = property;
    if (name.isEmpty()) {
        for (const char *candidate : {"checked", "text", "plainText"}) {
            if (meta->indexOfProperty(candidate) >= 0) {
                name = candidate;
                break;
            }
        }
    }
    const int propertyIndex = name.isEmpty() ? -1 : meta->indexOfProperty(name.constData());
    if (propertyIndex < 0)
        throw AppError(ErrorCode::Unexpected,
                       QStringLiteral("Control '%1' has no property '%2' to show column '%3'.")
                           .arg(describeControl(control), QString::fromLatin1(name), column));
    Binding binding;
    binding.control = control;
    binding.column = column;
    binding.property = name;
    binding.propertyType = meta->property(propertyIndex).metaType().id();
    if (m_rows) {
        binding.index = columnFor(binding, *m_rows);
        if (hasCurrentRow())
            showIn(binding);
    }
    m_bindings.append(binding);
}

int RecordView::columnFor(const Binding &binding, const ResultRows &rows) const
{
    const int index = rows.findColumn(binding.column);
    if (index < 0)
        throw AppError(
            ErrorCode::ColumnNotFound,
            QStringLiteral("Column '%1' (bound to '%2') not found in record source "
                           "'%3' of '%4'.")
                .arg(binding.column, describeControl(binding.control), m_source, m_fileName));
    return index;
}

void RecordView::present()
{
    for (Binding &binding : m_bindings) {
        if (hasCurrentRow())
            showIn(binding);
        else
            binding.hasShown = false; // nothing shown, so nothing to write back
    }
}

void RecordView::showIn(Binding &binding)
{
    binding.hasShown = false;
    if (!binding.control || binding.index < 0)
        return;
    const QVariant stored = m_rows->value(m_position, binding.index);
    QVariant shown;
    if (binding.propertyType == QMetaType::Bool)
        shown = isYes(stored);
    else if (binding.propertyType == QMetaType::QString)
        shown = stored.isNull() ? QString() : stored.toString();
    else
        shown = stored;
    if (!binding.control->setProperty(binding.property.constData(), shown))
        throw AppError(
            ErrorCode::Unexpected,
            QStringLiteral("Control '%1' cannot show the value '%2' of column '%3'.")
                .arg(describeControl(binding.control), stored.toString(), binding.column));
    binding.shown = binding.control->property(binding.property.constData());
    binding.hasShown = true;
}

void RecordView::clearControls()
{
    for (Binding &binding : m_bindings) {
        if (binding.control)
            binding.control->setProperty(binding.property.constData(),
                                         QVariant(QMetaType(binding.propertyType)));
        binding.hasShown = false;
    }
}

void RecordView::storeChanges()
{
    if (m_kind == Kind::ReadOnly || !hasCurrentRow())
        return;
    QList<RowWriter::Change> changes;
    QList<int> changed;
    for (int i = 0; i < m_bindings.size(); ++i) {
        const Binding &binding = m_bindings[i];
        if (!binding.control || !binding.hasShown)
            continue;
        const QVariant now = binding.control->property(binding.property.constData());
        if (now == binding.shown)
            continue;
        changes.append(
            {binding.index, now, binding.propertyType == QMetaType::Bool, binding.column});
        changed.append(i);
    }
    if (changes.isEmpty())
        return;
    RowWriter(*m_file, *m_rows, m_source).write(m_position, changes);
    for (int i = 0; i < changed.size(); ++i)
        m_bindings[changed[i]].shown = changes[i].value;
    for (const QPointer<RecordTableModel> &model : std::as_const(m_models)) {
        if (model)
            model->allRowsChanged();
    }
}

void RecordView::attachModel(RecordTableModel *model)
{
    m_models.append(model);
}

void RecordView::resetModels(bool begin)
{
    for (const QPointer<RecordTableModel> &model : std::as_const(m_models)) {
        if (!model)
            continue;
        if (begin)
            model->beginReset();
        else
            model->endReset();
    }
}
