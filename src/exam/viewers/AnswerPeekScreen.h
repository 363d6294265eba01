#pragma once

#include "exam/CountUpClock.h"
#include "shell/Screen.h"

#include <QFont>
#include <array>

class QCheckBox;
class QLabel;
class QTimer;
class RecordView;

// Form5: the answer peek. Shows the key table's row of the question passed through showans,
// with its correct answers ticked and its explanation, and a clock of how long it has been
// open. It only reads: its record view never writes and its boxes take no input.
class AnswerPeekScreen : public Screen
{
    Q_OBJECT
public:
    static inline const QString screenName = QStringLiteral("Form5");

    explicit AnswerPeekScreen(AppContext &context);

    // The record source for exam 1..3: the key table's row of the question in showans.
    static QString peekQuery(int exam);

    // The handlers of the screen's clock and button; tests call them directly.
    void tick();         // Timer1, once a second
    void returnToExam(); // cmdEnd, and the window's own close button

    qint16 clockTicks() const { return m_clock.ticks(); }
    QTimer *timer() const { return m_timer; }
    RecordView *answerView() const { return m_view; }

protected:
    QWidget *createWindow() override;
    void load() override;
    void openRecordViews() override;
    void closedByFrame() override;
    void unloaded() override;
    void zoomed() override;

private:
    CountUpClock m_clock; // lives as long as the instance
    QFont m_clockFont;

    QLabel *m_clockLabel = nullptr;
    QTimer *m_timer = nullptr;
    RecordView *m_view = nullptr; // Data1
};
