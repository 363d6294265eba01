#include "history/HistoryScreen.h"

#include "bank/AppError.h"
#include "history/AttemptCsv.h"
#include "history/AttemptFilter.h"
#include "history/AttemptTableModel.h"
#include "history/ScoreChartView.h"
#include "history/SectionChartView.h"
#include "history/SectionSummary.h"
#include "shell/AppContext.h"
#include "shell/AppInfo.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

HistoryScreen::HistoryScreen(AppContext &context, std::function<QString()> pathOf)
    : Screen(context, screenName, Kind::FullScreen), m_pathOf(std::move(pathOf))
{
}

QWidget *HistoryScreen::createWindow()
{
    auto *window = new QWidget;
    window->setWindowTitle(QStringLiteral("Exam History"));

    m_examFilter = new QComboBox(window);
    m_examFilter->setObjectName(QStringLiteral("examFilter"));
    m_examFilter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_nameFilter = new QLineEdit(window);
    m_nameFilter->setObjectName(QStringLiteral("nameFilter"));
    m_nameFilter->setPlaceholderText(QStringLiteral("Part of a name"));
    m_nameFilter->setClearButtonEnabled(true);
    auto *examLabel = new QLabel(QStringLiteral("E&xam:"), window);
    examLabel->setBuddy(m_examFilter);
    auto *nameLabel = new QLabel(QStringLiteral("&Name:"), window);
    nameLabel->setBuddy(m_nameFilter);

    m_export = new QPushButton(QStringLiteral("&Export CSV..."), window);
    m_export->setObjectName(QStringLiteral("exportCsvButton"));
    m_clear = new QPushButton(QStringLiteral("C&lear History..."), window);
    m_clear->setObjectName(QStringLiteral("clearHistoryButton"));
    auto *close = new QPushButton(QStringLiteral("&Close"), window);
    close->setObjectName(QStringLiteral("closeButton"));

    auto *filters = new QHBoxLayout;
    filters->addWidget(examLabel);
    filters->addWidget(m_examFilter);
    filters->addSpacing(12);
    filters->addWidget(nameLabel);
    filters->addWidget(m_nameFilter, 1);
    filters->addSpacing(24);
    filters->addWidget(m_export);
    filters->addWidget(m_clear);
    filters->addWidget(close);

    m_model = new AttemptTableModel(window);
    m_filter = new AttemptFilter(window);
    m_filter->setSourceModel(m_model);
    m_table = new QTableView(window);
    m_table->setObjectName(QStringLiteral("attemptTable"));
    m_table->setModel(m_filter);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(AttemptTableModel::Taken, Qt::DescendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    // Fixed row heights: measuring a thousand rows would cost the opening its budget.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(AttemptTableModel::Taken, 150);
    m_table->setColumnWidth(AttemptTableModel::Exam, 110);
    m_table->setColumnWidth(AttemptTableModel::Name, 170);
    m_table->setColumnWidth(AttemptTableModel::Score, 80);
    m_table->setColumnWidth(AttemptTableModel::Passed, 70);
    m_table->setColumnWidth(AttemptTableModel::TimeUsed, 80);

    m_scoreChart = new ScoreChartView(window);
    m_scoreChart->setObjectName(QStringLiteral("scoreChart"));
    m_sectionChart = new SectionChartView(window);
    m_sectionChart->setObjectName(QStringLiteral("sectionChart"));
    auto *charts = new QSplitter(Qt::Vertical, window);
    charts->addWidget(m_scoreChart);
    charts->addWidget(m_sectionChart);
    auto *split = new QSplitter(Qt::Horizontal, window);
    split->addWidget(m_table);
    split->addWidget(charts);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    split->setSizes({1000, 900});

    m_status = new QLabel(window);
    m_status->setObjectName(QStringLiteral("statusText"));

    auto *layout = new QVBoxLayout(window);
    layout->addLayout(filters);
    layout->addWidget(split, 1);
    layout->addWidget(m_status);

    connect(m_examFilter.data(), &QComboBox::currentIndexChanged, this,
            &HistoryScreen::applyFilters);
    connect(m_nameFilter.data(), &QLineEdit::textChanged, this, &HistoryScreen::applyFilters);
    connect(m_export.data(), &QPushButton::clicked, this, &HistoryScreen::exportCsv);
    connect(m_clear.data(), &QPushButton::clicked, this, &HistoryScreen::clearHistory);
    connect(close, &QPushButton::clicked, this, &HistoryScreen::closeScreen);
    return window;
}

void HistoryScreen::load()
{
    reload();
}

void HistoryScreen::reload()
{
    QList<ExamAttempt> attempts;
    try {
        attempts = HistoryStore(m_pathOf()).all();
    } catch (const AppError &error) {
        context().boxes().message(
            window(), AppInfo::title(),
            QStringLiteral("The exam history could not be read.\n%1").arg(error.description()),
            QMessageBox::Ok, MessageBoxes::Icon::Warning);
    }
    m_model->setAttempts(std::move(attempts));
    fillExamFilter();
    applyFilters();
}

void HistoryScreen::fillExamFilter()
{
    const QString kept = m_examFilter->currentData().toString();
    QSignalBlocker quiet(m_examFilter);
    m_examFilter->clear();
    m_examFilter->addItem(QStringLiteral("All exams"), QString());
    // Editions and exams in a fixed order: full before demo, exam numbers rising.
    QMap<QString, QString> exams;
    for (const ExamAttempt &a : m_model->attempts())
        exams.insert(AttemptTableModel::examKey(a.edition, a.exam),
                     AttemptTableModel::examLabel(a.edition, a.exam));
    for (auto e = exams.cbegin(); e != exams.cend(); ++e)
        m_examFilter->addItem(e.value(), e.key());
    m_examFilter->setCurrentIndex(qMax(0, m_examFilter->findData(kept)));
}

void HistoryScreen::applyFilters()
{
    if (!m_filter)
        return;
    m_filter->setExamKey(m_examFilter->currentData().toString());
    m_filter->setNameText(m_nameFilter->text());
    const int total = static_cast<int>(m_model->attempts().size());
    const int shown = m_filter->rowCount();
    m_status->setText(shown == total ? QStringLiteral("%1 attempt(s)").arg(total)
                                     : QStringLiteral("%1 of %2 attempt(s)").arg(shown).arg(total));
    m_export->setEnabled(shown > 0);
    m_clear->setEnabled(total > 0);
    updateCharts();
}

QList<ExamAttempt> HistoryScreen::shownAttempts() const
{
    QList<ExamAttempt> attempts;
    if (!m_filter)
        return attempts;
    attempts.reserve(m_filter->rowCount());
    for (int row = 0; row < m_filter->rowCount(); ++row)
        attempts.append(m_model->attempt(m_filter->mapToSource(m_filter->index(row, 0)).row()));
    return attempts;
}

void HistoryScreen::updateCharts()
{
    // The charts follow the filters but not the table's sort: always newest first.
    QList<ExamAttempt> newestFirst;
    const QList<ExamAttempt> &all = m_model->attempts();
    for (int row = 0; row < all.size(); ++row)
        if (m_filter->acceptsSourceRow(row))
            newestFirst.append(all[row]);
    m_scoreChart->showAttempts(newestFirst);
    m_sectionChart->showSummary(SectionSummary::of(newestFirst));
}

void HistoryScreen::exportCsv()
{
    const QList<ExamAttempt> attempts = shownAttempts();
    if (attempts.isEmpty())
        return;
    const QString path =
        context().boxes().saveFileName(window(), QStringLiteral("Export Exam History"),
                                       QDir::home().filePath(QStringLiteral("exam-history.csv")),
                                       QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(AttemptCsv::write(attempts)) < 0 ||
        !file.commit()) {
        context().boxes().message(window(), AppInfo::title(),
                                  QStringLiteral("The history could not be exported to '%1': %2")
                                      .arg(QDir::toNativeSeparators(path), file.errorString()),
                                  QMessageBox::Ok, MessageBoxes::Icon::Warning);
        return;
    }
    m_status->setText(QStringLiteral("%1 attempt(s) exported to %2")
                          .arg(attempts.size())
                          .arg(QDir::toNativeSeparators(path)));
}

void HistoryScreen::clearHistory()
{
    const int total = static_cast<int>(m_model->attempts().size());
    if (total == 0)
        return;
    const auto answer = context().boxes().message(
        window(), AppInfo::title(),
        QStringLiteral("Delete all %1 attempt(s) from the exam history? This cannot be undone.")
            .arg(total),
        QMessageBox::Yes | QMessageBox::No, MessageBoxes::Icon::Warning);
    if (answer != QMessageBox::Yes)
        return;
    try {
        HistoryStore(m_pathOf()).clear();
    } catch (const AppError &error) {
        context().boxes().message(
            window(), AppInfo::title(),
            QStringLiteral("The exam history could not be cleared.\n%1").arg(error.description()),
            QMessageBox::Ok, MessageBoxes::Icon::Warning);
    }
    reload();
}

void HistoryScreen::closeScreen()
{
    context().screens().close(screenName);
}

void HistoryScreen::unloaded()
{
    m_examFilter = nullptr;
    m_nameFilter = nullptr;
    m_table = nullptr;
    m_status = nullptr;
    m_export = m_clear = nullptr;
    m_scoreChart = nullptr;
    m_sectionChart = nullptr;
    m_model = nullptr;
    m_filter = nullptr;
}
