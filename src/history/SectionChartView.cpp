/*
 * Draws a SectionSummary as one horizontal bar set of percentages. Each call builds a new chart,
 * fills a single QBarSet and a category axis from the sections in reverse, and marks weak sections
 * by selecting their bars so they take the red selected colour. It then swaps the chart in and
 * deletes the previous one. The constructor shows an empty summary, so the view always holds a
 * chart.
 */
#include "history/SectionChartView.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QValueAxis>

namespace {

const QColor strongColour(0x4C, 0x9A, 0x5A);
const QColor weakColour(0xD0, 0x3A, 0x2F);

} // namespace

SectionChartView::SectionChartView(QWidget *parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    showSummary({});
}

void SectionChartView::showSummary(const SectionSummary &summary)
{
    auto *chart = new QChart;
    chart->legend()->hide();
    if (summary.attemptsUsed() == 0)
        chart->setTitle(QStringLiteral("Sections: no attempts yet"));
    else
        chart->setTitle(QStringLiteral("Sections over the last %1 attempt(s), weakest on top;"
                                       " red: under %2 % correct")
                            .arg(summary.attemptsUsed())
                            .arg(summary.weakBelowPercent()));

    auto *set = new QBarSet(QStringLiteral("% correct"));
    set->setColor(strongColour);
    // Selected bars are drawn in this colour; selection is how the weak bars come out red.
    set->setSelectedColor(weakColour);
    set->setLabelColor(Qt::black);
    QStringList names;
    // A horizontal bar chart draws its first category at the bottom: strongest first puts
    // the weakest on top.
    const QList<SectionSummary::Section> &sections = summary.sections();
    for (auto s = sections.crbegin(); s != sections.crend(); ++s) {
        names << s->name;
        set->append(s->percent);
    }
    // Bar i holds sections[size-1-i] because of the reversal above. Example: sections A (40 %,
    // weak) and B (80 %) give bars B, A, so bar 1 is selected.
    for (int i = 0; i < sections.size(); ++i)
        if (sections[sections.size() - 1 - i].weak)
            set->selectBar(i);

    auto *series = new QHorizontalBarSeries(chart);
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value %"));
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    chart->addSeries(series);

    auto *axisY = new QBarCategoryAxis(chart);
    axisY->append(names);
    auto *axisX = new QValueAxis(chart);
    axisX->setRange(0, 100);
    axisX->setLabelFormat(QStringLiteral("%d"));
    axisX->setTitleText(QStringLiteral("% correct"));
    axisX->setTickCount(6);
    chart->addAxis(axisY, Qt::AlignLeft);
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisY);
    series->attachAxis(axisX);

    // setChart gives up ownership of the chart it replaces, so the old one is deleted after the
    // swap.
    QChart *old = this->chart();
    setChart(chart);
    delete old;
}
