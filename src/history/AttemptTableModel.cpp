#include "history/AttemptTableModel.h"

#include "history/AttemptCsv.h"

#include <QColor>
#include <QLocale>

AttemptTableModel::AttemptTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void AttemptTableModel::setAttempts(QList<ExamAttempt> attempts)
{
    beginResetModel();
    m_attempts = std::move(attempts);
    endResetModel();
}

QString AttemptTableModel::examLabel(const QString &edition, int exam)
{
    if (edition == QLatin1String("demo"))
        return QStringLiteral("Demo exam #%1").arg(exam);
    return QStringLiteral("Exam #%1").arg(exam);
}

QString AttemptTableModel::examKey(const QString &edition, int exam)
{
    return edition + u'/' + QString::number(exam);
}

int AttemptTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_attempts.size());
}

int AttemptTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AttemptTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_attempts.size())
        return {};
    const ExamAttempt &a = m_attempts[index.row()];
    if (role == ExamKeyRole)
        return examKey(a.edition, a.exam);
    if (role == SortRole) {
        switch (index.column()) {
        case Taken:
            return a.takenAt;
        case Score:
            return a.score;
        case Passed:
            return a.passed;
        case TimeUsed:
            return a.secondsUsed;
        default:
            return data(index, Qt::DisplayRole).toString().toCaseFolded();
        }
    }
    if (role == Qt::ForegroundRole && index.column() == Passed)
        return a.passed ? QColor(0x1B, 0x7A, 0x2E) : QColor(0xB0, 0x1E, 0x1E);
    if (role == Qt::TextAlignmentRole && (index.column() == Score || index.column() == TimeUsed))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Taken:
        return QLocale::system().toString(a.takenAt, QLocale::ShortFormat);
    case Exam:
        return examLabel(a.edition, a.exam);
    case Name:
        return a.candidateName;
    case Score:
        return QStringLiteral("%1/1000").arg(a.score);
    case Passed:
        return a.passed ? QStringLiteral("Passed") : QStringLiteral("Failed");
    case TimeUsed:
        return AttemptCsv::duration(a.secondsUsed);
    case TestName:
        return a.testName;
    default:
        return {};
    }
}

QVariant AttemptTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Taken:
        return QStringLiteral("Date and time");
    case Exam:
        return QStringLiteral("Exam");
    case Name:
        return QStringLiteral("Name");
    case Score:
        return QStringLiteral("Score");
    case Passed:
        return QStringLiteral("Result");
    case TimeUsed:
        return QStringLiteral("Time used");
    case TestName:
        return QStringLiteral("Test name");
    default:
        return {};
    }
}
