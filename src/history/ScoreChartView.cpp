#include "history/ScoreChartView.h"

#include "history/AttemptTableModel.h"

#include <QChart>
#include <QLineSeries>
#include <QMap>
#include <QPen>
#include <QValueAxis>

namespace {

// Markers help to count a few attempts and only clutter many.
constexpr int markerLimit = 40;

// 1, 2, 5, 10, 20, 50 ... so that at most about ten ticks stand on the axis.
int tickStep(int attempts)
{
    for (int step = 1;; step *= 10)
        for (int factor : {1, 2, 5})
            if (attempts / (step * factor) <= 10)
                return step * factor;
}

} // namespace

ScoreChartView::ScoreChartView(QWidget *parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    showAttempts({});
}

void ScoreChartView::showAttempts(const QList<ExamAttempt> &attempts)
{
    auto *chart = new QChart;
    chart->setTitle(attempts.isEmpty() ? QStringLiteral("Score over attempts: no attempts yet")
                                       : QStringLiteral("Score over attempts"));
    chart->legend()->setAlignment(Qt::AlignBottom);

    // Oldest first, one line per exam, keyed so that the lines come out in exam order.
    QMap<QString, QLineSeries *> lines;
    int longest = 1;
    int passScore = 700;
    for (auto a = attempts.crbegin(); a != attempts.crend(); ++a) {
        const QString key = AttemptTableModel::examKey(a->edition, a->exam);
        QLineSeries *&line = lines[key];
        if (!line) {
            line = new QLineSeries(chart);
            line->setName(AttemptTableModel::examLabel(a->edition, a->exam));
        }
        line->append(line->count() + 1, a->score);
        longest = qMax(longest, static_cast<int>(line->count()));
        if (a->passScore > 0)
            passScore = a->passScore;
    }

    auto *axisX = new QValueAxis(chart);
    axisX->setTitleText(QStringLiteral("Attempt"));
    axisX->setLabelFormat(QStringLiteral("%d"));
    // Whole attempt numbers on the ticks, about ten of them; half a step of margin keeps
    // the first and last markers whole.
    axisX->setRange(0.5, longest + 0.5);
    axisX->setTickType(QValueAxis::TicksDynamic);
    axisX->setTickAnchor(1);
    axisX->setTickInterval(tickStep(longest));
    auto *axisY = new QValueAxis(chart);
    axisY->setTitleText(QStringLiteral("Score"));
    axisY->setLabelFormat(QStringLiteral("%d"));
    axisY->setRange(0, 1000);
    axisY->setTickCount(6);
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);

    auto *passLine = new QLineSeries(chart);
    passLine->setName(QStringLiteral("Pass mark %1").arg(passScore));
    passLine->append(0.5, passScore);
    passLine->append(longest + 0.5, passScore);
    QPen dashed(QColor(0xC0, 0x00, 0x00));
    dashed.setStyle(Qt::DashLine);
    dashed.setWidth(2);
    passLine->setPen(dashed);

    for (QLineSeries *line : std::as_const(lines)) {
        line->setPointsVisible(line->count() <= markerLimit);
        chart->addSeries(line);
        line->attachAxis(axisX);
        line->attachAxis(axisY);
    }
    chart->addSeries(passLine);
    passLine->attachAxis(axisX);
    passLine->attachAxis(axisY);

    QChart *old = this->chart();
    setChart(chart);
    delete old;
}
