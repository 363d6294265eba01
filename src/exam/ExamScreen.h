#pragma once

#include "exam/ExamCountdown.h"
#include "exam/ExamItem.h"
#include "exam/ReviewFlags.h"
#include "exam/TimeWarnings.h"
#include "shell/Screen.h"

#include <QFont>
#include <array>

class ClickableLabel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class RecordTableModel;
class RecordView;

// Form211: the exam screen, one for exams #1 to #3. Opening clears the exam's old marks,
// draws the questions and starts the countdown; the check boxes are bound to the exam
// table's marks, which the question view stores whenever it moves.
class ExamScreen : public Screen
{
    Q_OBJECT
public:
    static inline const QString screenName = QStringLiteral("Form211");

    explicit ExamScreen(AppContext &context);

    // The handlers of the screen's controls and of its clock; tests call them directly.
    void tick();                   // Timer1, once a second
    void togglePause();            // LblPause
    void nextQuestion();           // CmdNextQ
    void previousQuestion();       // cmdPrevQ
    void endExam();                // cmdEndExam, and the clock when the time is up
    void showAnswerControls();     // option buttons for "single_answer", else check boxes
    void selectOption(int answer); // Option1..Option4 clicked (1..4)
    void showExhibit();            // Picture1
    void showAnswer();             // Command1, "Show Answer Now !"

    // Beside the design's controls: the guarded End Exam, marks for review, the item review
    // and the answer keys.
    // cmdEndExam: asks first while questions are open; the box stands over the asker.
    void requestEndExam(QWidget *asker = nullptr);
    void setMarkedForReview(bool on); // chkMarkForReview
    void toggleMarkedForReview();     // its key
    void openItemReview();            // cmdItemReview
    void chooseAnswer(int answer);    // keys A-D and 1-4: a click on answer 1..4
    void goToQuestion(int number);    // 1..N, from the item review
    ExamItems items() const;          // every drawn question, the one on screen as shown
    bool isPaused() const;
    QString timeLeftText() const;
    TimeWarnings::Level timeWarning() const { return m_warnings.level(); }

    qint16 clockTicks() const { return m_countdown.ticks(); }
    QTimer *timer() const { return m_timer; }
    RecordView *questions() const { return m_questions; }

Q_SIGNALS:
    // After every tick and every pause or restart.
    void clockChanged();

protected:
    QWidget *createWindow() override;
    void load() override;
    void openRecordViews() override;
    void closedByFrame() override;
    void unloaded() override;
    void zoomed() override;

private:
    int exam() const;
    bool hasQuestions() const;
    // False when the draw was refused.
    bool openQuestions();
    void giveUp();
    void showQuestionNumber();
    void hideUnusedAnswers();
    // ExhibitPath := the current row's diagram1.
    const QString &takeExhibitPath();
    void noteExhibit();
    void createAdditions(QWidget *window);
    void showReviewMark();
    void showTimeWarning(TimeWarnings::Level level);
    qint64 currentId() const;

    ExamCountdown m_countdown; // lives as long as the instance
    QFont m_clockFont;
    ReviewFlags m_flags;     // the drawn questions' marks for review
    TimeWarnings m_warnings; // one set per exam, like the countdown

    QLineEdit *m_id = nullptr;
    QLineEdit *m_type = nullptr;
    QLabel *m_number = nullptr;
    QLabel *m_clock = nullptr;
    ClickableLabel *m_pause = nullptr;
    QPushButton *m_exhibit = nullptr;
    std::array<QCheckBox *, 4> m_checks{};
    std::array<QRadioButton *, 4> m_options{};
    std::array<QPlainTextEdit *, 4> m_answers{}; // text2 indexes 1, 2, 4, 5
    QTimer *m_timer = nullptr;
    RecordView *m_questions = nullptr; // iis
    RecordView *m_peek = nullptr;      // Data1
    QCheckBox *m_markForReview = nullptr;
    QLabel *m_timeNotice = nullptr;
    RecordTableModel *m_allMarks = nullptr; // every drawn row's marks, for the item review
    bool m_ended = false;                   // End Exam has run
    bool m_asking = false;                  // the End Exam question is open
};
