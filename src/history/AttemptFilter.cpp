#include "history/AttemptFilter.h"

#include "history/AttemptTableModel.h"

AttemptFilter::AttemptFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(AttemptTableModel::SortRole);
}

void AttemptFilter::setExamKey(const QString &key)
{
    if (key == m_examKey)
        return;
    m_examKey = key;
    invalidateFilter();
}

void AttemptFilter::setNameText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_nameText)
        return;
    m_nameText = trimmed;
    invalidateFilter();
}

bool AttemptFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!m_examKey.isEmpty()) {
        const QModelIndex exam = source->index(sourceRow, AttemptTableModel::Exam, sourceParent);
        if (exam.data(AttemptTableModel::ExamKeyRole).toString() != m_examKey)
            return false;
    }
    if (!m_nameText.isEmpty()) {
        const QModelIndex name = source->index(sourceRow, AttemptTableModel::Name, sourceParent);
        if (!name.data().toString().contains(m_nameText, Qt::CaseInsensitive))
            return false;
    }
    return true;
}
