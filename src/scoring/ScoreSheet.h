#pragma once

#include "report/ExamReport.h"
#include "scoring/ScoreResult.h"
#include "shell/AttemptRecorder.h"
#include "shell/Screen.h"

#include <QPointer>

class QLabel;
class QPushButton;
class ReadOnlyGrid;
class RecordView;

// Form3, the score sheet: scores the exam once when the instance is created, shows the
// result with the section-wise grids, prints, leads to the wrong-answer review and back,
// and on Exit clears the exam's marks and returns to the main window.
class ScoreSheet : public Screen
{
    Q_OBJECT
public:
    static inline const QString screenName = QStringLiteral("Form3");

    explicit ScoreSheet(AppContext &context);

    const ScoreResult &result() const { return m_result; }
    // What keeping this result in the history gave: the previous score, or why it failed.
    const AttemptRecorder::Outcome &recording() const { return m_recording; }

    // The buttons' actions (cmdPrint, CmdAnswers, CmdExit).
    void print();
    void viewWrongAnswers();
    void exitToMainMenu();
    // The score report with every missed question: saved as a PDF file, or printed.
    void saveReport();
    void printReport();
    // What the report holds, read afresh from the question bank.
    ExamReport report() const;

    // The wrong-answer review of an exam: Form41, Form42, Form43.
    static QString reviewScreen(int exam);
    // The file name the PDF fallback of printing offers.
    QString pdfName() const;
    QString reportPdfName() const;

protected:
    void initialise() override;
    QWidget *createWindow() override;
    void load() override;
    void openRecordViews() override;
    void closedByFrame() override;
    void unloaded() override;
    void zoomed() override;

private:
    QLabel *addLabel(QWidget *window, const QString &name, const QString &text, int left, int top,
                     int width, int height, const QFont &font);
    QPushButton *addButton(QWidget *window, const QString &name, const QString &caption, int top);
    // Shows a text of any length in a one-line label: smaller type, and elided at the end
    // when even that is too wide.
    static void showWhole(QLabel *label, const QString &text);
    void recordAttempt();
    void reportRecordingFailure();

    ScoreResult m_result;
    bool m_timedOut = false; // the clock, not the candidate, ended the exam
    AttemptRecorder::Outcome m_recording;
    bool m_recordingFailureShown = false;
    int m_secondsUsed = 0;

    QPointer<QLabel> m_picture;
    QPointer<QLabel> m_title;
    QPointer<QLabel> m_candidate;
    QPointer<QLabel> m_date;
    QPointer<QLabel> m_time;
    QPointer<QLabel> m_passScore;
    QPointer<QLabel> m_score;
    QPointer<QLabel> m_verdict;
    QPointer<QLabel> m_previousScore;
    QPointer<RecordView> m_categoryView;      // Data3 on cat
    QPointer<RecordView> m_categoryScoreView; // Data4 on cat_scores
};
