#pragma once

#include "shell/ExamAttempt.h"

#include <QChartView>
#include <QList>

// The score over attempts, one line per exam, with the pass mark drawn across.
class ScoreChartView : public QChartView
{
    Q_OBJECT
public:
    explicit ScoreChartView(QWidget *parent = nullptr);

    // attempts newest first; each exam's line runs from its first attempt to its last.
    void showAttempts(const QList<ExamAttempt> &attempts);
};
