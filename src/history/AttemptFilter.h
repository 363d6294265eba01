#pragma once

#include <QSortFilterProxyModel>

// The attempts the History screen shows: one exam or all, and names containing a text
// (any case). Sorts on AttemptTableModel::SortRole.
class AttemptFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit AttemptFilter(QObject *parent = nullptr);

    // Empty: every exam.
    void setExamKey(const QString &key);
    void setNameText(const QString &text);
    // Whether a row of the source model passes the filters.
    bool acceptsSourceRow(int sourceRow) const { return filterAcceptsRow(sourceRow, {}); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_examKey;
    QString m_nameText;
};
