#pragma once

#include "exam/CountUpClock.h"
#include "shell/Screen.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QPlainTextEdit;
class QRadioButton;
class QTimer;
class RecordView;

// Form11, Form12, Form13: every question of an exam's key table with its correct marks,
// the explanation and a clock that counts up from the first opening. The screen is only
// ever hidden, so its question, number and clock survive until the program ends.
class ExamReviewBrowser : public Screen
{
    Q_OBJECT
public:
    ExamReviewBrowser(AppContext &context, int exam);

    static QString screenName(int exam);  // "Form11".."Form13"
    static QString caption(int exam);     // "Review - Exam #1"..
    static QString counterName(int exam); // "LblRec_Count11", "LblRec_Count22", ..

    // The handlers of the controls and of the clock; tests call them directly too.
    void tick();               // Timer1, once a second
    void nextQuestion();       // CmdNextQ
    void previousQuestion();   // cmdPrevQ
    void end();                // cmdEnd
    void showExhibit();        // Picture1
    void showAnswerControls(); // option buttons for "single_answer", else check boxes

    int exam() const { return m_exam; }
    qint16 questionNumber() const { return m_questionNumber; }
    qint16 clockTicks() const { return m_clock.ticks(); }
    QTimer *timer() const { return m_timer; }
    RecordView *questions() const { return m_questions; }

protected:
    QWidget *createWindow() override;
    void load() override;
    void closedByFrame() override;
    void unloaded() override;

private:
    bool hasRows() const;
    void showQuestionNumber();
    void afterMove();

    int m_exam;
    qint16 m_questionNumber = 0; // position of the question shown, from 1
    CountUpClock m_clock;        // lives as long as the instance

    QLabel *m_number = nullptr;
    QLabel *m_clockLabel = nullptr;
    QLineEdit *m_type = nullptr;
    QPushButton *m_exhibit = nullptr;
    std::array<QCheckBox *, 4> m_checks{};
    std::array<QRadioButton *, 4> m_options{};
    std::array<QPlainTextEdit *, 4> m_answers{};
    QTimer *m_timer = nullptr;
    RecordView *m_questions = nullptr; // iis
};
