#pragma once

#include "shell/ExamAttempt.h"

#include <QAbstractTableModel>
#include <QList>

// The attempts as table rows, newest first. Sorting uses SortRole, which gives numbers
// and date-times rather than their texts.
class AttemptTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Taken, Exam, Name, Score, Passed, TimeUsed, TestName, ColumnCount };
    static constexpr int SortRole = Qt::UserRole + 1;
    static constexpr int ExamKeyRole = Qt::UserRole + 2; // "full/1"

    explicit AttemptTableModel(QObject *parent = nullptr);

    void setAttempts(QList<ExamAttempt> attempts);
    const QList<ExamAttempt> &attempts() const { return m_attempts; }
    const ExamAttempt &attempt(int row) const { return m_attempts.at(row); }

    // "Exam #2", or "Demo exam #1" for the demo edition's exam.
    static QString examLabel(const QString &edition, int exam);
    static QString examKey(const QString &edition, int exam);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<ExamAttempt> m_attempts;
};
