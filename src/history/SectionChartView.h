#pragma once

#include "history/SectionSummary.h"

#include <QChartView>

// The section-wise percentages of the last attempts as bars, weakest at the top, sections
// under the pass ratio in red.
class SectionChartView : public QChartView
{
    Q_OBJECT
public:
    explicit SectionChartView(QWidget *parent = nullptr);

    void showSummary(const SectionSummary &summary);
};
