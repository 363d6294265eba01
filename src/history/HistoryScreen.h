#pragma once

#include "history/HistoryStore.h"
#include "shell/Screen.h"

#include <QPointer>

class AttemptFilter;
class AttemptTableModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ScoreChartView;
class SectionChartView;

// The exam history: every scored attempt in a sortable table filtered by exam and name,
// the score over attempts per exam against the pass mark, and the sections of the last
// attempts, weakest first. Exports what it shows as CSV and clears the history on request.
class HistoryScreen : public Screen
{
    Q_OBJECT
public:
    static inline const QString screenName = QStringLiteral("ExamHistory");

    // pathOf gives the history file each time the screen loads.
    HistoryScreen(AppContext &context, std::function<QString()> pathOf);

    // The buttons' actions; tests call them too.
    void exportCsv();
    void clearHistory();
    void closeScreen();

    // The attempts the filters let through, in the table's order.
    QList<ExamAttempt> shownAttempts() const;

protected:
    QWidget *createWindow() override;
    void load() override;
    void unloaded() override;

private:
    void reload();
    void fillExamFilter();
    void applyFilters();
    void updateCharts();

    std::function<QString()> m_pathOf;
    QPointer<QComboBox> m_examFilter;
    QPointer<QLineEdit> m_nameFilter;
    QPointer<QTableView> m_table;
    QPointer<QLabel> m_status;
    QPointer<QPushButton> m_export;
    QPointer<QPushButton> m_clear;
    QPointer<ScoreChartView> m_scoreChart;
    QPointer<SectionChartView> m_sectionChart;
    AttemptTableModel *m_model = nullptr; // owned by the window
    AttemptFilter *m_filter = nullptr;
};
